// A small program that speaks the host contract the way the form program does, for the
// two-process test of norvik-host-sim: it reads the host's parameters, announces its window
// with the start message, answers the job-number query, saves once and closes.
//
//   tn-protocol-peer RETURN=<job> DIR=<folder> [READONLY]
// With TN_PEER_WAIT_QUERY=1 it waits (up to 10 s) for the job-number query before saving.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/shell/HostProtocol.h"
#include "app/shell/StartupParameters.h"
#include "engine/text/Errors.h"

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    setvbuf(stdout, nullptr, _IOLBF, 0);
    tn::SetStartupParameters(std::vector<std::string>(argv + 1, argv + argc));
    const tn::TStartupParameters run = tn::GetStartupParameters();
    try {
        const int32_t job = tn::JobNumberValue(run.JobNo);
        auto link = tn::platform::CreateSystemHostLink();
        auto window =
            link->CreateWindow("TfmMain", "Tax Norvik 2008 (DJ) - " + tn::FormFileName(run));
        const auto registry = tn::platform::Registry::CurrentUser();
        tn::THostProtocol protocol(*link, registry);
        protocol.RegisterMessages();
        std::printf("peer window %u\n", window->Handle());
        protocol.PostStart(window->Handle(), job);

        const char* wait = std::getenv("TN_PEER_WAIT_QUERY");
        bool answered = !(wait && std::string(wait) == "1");
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!answered && std::chrono::steady_clock::now() < deadline) {
            if (!window->WaitForMessage(100ms)) continue;
            window->Dispatch([&](const tn::platform::HostMessage& m) {
                const int64_t result = protocol.HandleMessage(m, job);
                if (m.sent && result == job) answered = true;
                return result;
            });
        }
        protocol.PostSaved(job);
        protocol.PostClosing(job, true, run.ReadOnly);
        return answered ? 0 : 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tn-protocol-peer: %s\n", e.what());
        return 2;
    }
}
