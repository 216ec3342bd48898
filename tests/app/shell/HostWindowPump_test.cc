/*
 * Tests THostWindowPump, which passes messages arriving at a host window to a handler inside the
 * Qt event loop. A posted message only reaches the handler, while a sent query gets the handler's
 * return value back in the sending thread.
 */
#include "app/shell/HostWindowPump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn {
namespace {
using namespace std::chrono_literals;

// Runs the event loop until the condition holds or five seconds pass.
bool ProcessEventsUntil(const std::function<bool()>& done) {
    // Polls in slices of up to 20 ms with 5 ms sleeps. Returning the final check lets the caller
    // tell success from a timeout.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

TEST(HostWindowPumpTest, MessagesAreHandledInTheEventLoop) {
    test::TempDir dir;
    // The system link runs with XDG_RUNTIME_DIR set to a fresh temporary directory for this test.
    test::ScopedEnv env("XDG_RUNTIME_DIR", dir.Path().string());
    auto link = platform::CreateSystemHostLink();
    auto window = link->CreateWindow("TfmMain", "Tax Norvik");
    const platform::MessageId m = link->RegisterWindowMessage("NorvikCentralMessaging");
    std::vector<platform::HostMessage> got;
    THostWindowPump pump(*window, [&](const platform::HostMessage& message) -> int64_t {
        got.push_back(message);
        // Only sent messages get an answer that matters; for posted ones the result is ignored.
        return message.sent ? 4321 : 0;
    });

    ASSERT_TRUE(link->PostMessage(window->Handle(), m, 0x10004, 7));
    ASSERT_TRUE(ProcessEventsUntil([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].wParam, 0x10004u);

    // A query from another thread (the host) is answered while the loop runs.
    std::atomic<bool> finished{false};
    std::optional<int64_t> answer;
    // SendMessage blocks this thread until the main thread, still pumping events below, handles
    // the query, or until the 5 s limit passes.
    std::thread host([&] {
        auto hostLink = platform::CreateSystemHostLink();
        answer = hostLink->SendMessage(window->Handle(), m, 3, 0, 5s);
        // finished is atomic because the main thread polls it. answer is read only after join.
        finished = true;
    });
    EXPECT_TRUE(ProcessEventsUntil([&] { return finished.load(); }));
    host.join();
    EXPECT_EQ(answer, 4321);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].sent);
}

}  // namespace
}  // namespace tn
