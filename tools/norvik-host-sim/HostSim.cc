/*
 * Implements the run and query commands of the host simulator. Run points the application-data
 * folders at the settings folder through environment variables, opens a host link and a window,
 * and registers the messaging and start message names. It then writes the registry and
 * settings-file values naming that window, spawns the program, and logs every message the window
 * receives until the program exits. The environment is set before any settings are written or the
 * child is spawned, and the window must exist before PrepareSettings can record its handle. Query
 * repeats only the registration part and reads the messaging name back from the registry.
 */
#include "tools/norvik-host-sim/HostSim.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Folders.h"
#include "platform/HostLink.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

extern char** environ;

namespace tn::hostsim {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Registry::SectionOf maps this key to a section of the current user's registry file, and Query
// reads the messaging name back from the same key.
constexpr const char* kKey = "Software\\TaxNorvik";
constexpr const char* kMessagingDefault = "NorvikCentralMessaging";
constexpr auto kQueryTimeout = 5s;

// If fs::absolute fails, the text is returned unchanged; otherwise it is normalized, e.g.
// "cfg/../s" from /home/x gives /home/x/s.
std::string AbsoluteFolder(const std::string& folder) {
    std::error_code ec;
    const fs::path path = fs::absolute(folder, ec);
    return ec ? folder : path.lexically_normal().string();
}

// Overwrite is 1, so values inherited from the caller's environment are replaced; the spawned
// program gets them through environ, e.g. settings "s" from /home/x gives /home/x/s/user and
// /home/x/s/common.
void UseSettingsFolder(const std::string& settingsFolder) {
    const std::string root = AbsoluteFolder(settingsFolder);
    setenv("TN_USER_APPDATA", (root + "/user").c_str(), 1);
    setenv("TN_COMMON_APPDATA", (root + "/common").c_str(), 1);
}

// Host windows answer no query of their own; the program's messages are what we log.
int64_t LogMessage(platform::HostLink& link, const platform::HostMessage& m) {
    // Falls back to the numeric id when the link has no name for the message.
    std::string name = link.MessageName(m.message);
    if (name.empty()) name = "message " + std::to_string(m.message);
    // wParam is printed whole and as its low and high 16-bit words, e.g. 0x00020005 prints low=5
    // high=2.
    std::printf("%s wparam=%llu low=%u high=%u lparam=%lld\n", name.c_str(),
                static_cast<unsigned long long>(m.wParam), static_cast<unsigned>(m.wParam & 0xFFFF),
                static_cast<unsigned>((m.wParam >> 16) & 0xFFFF), static_cast<long long>(m.lParam));
    // Every dispatched message is answered with 0.
    return 0;
}

void PrintQuery(platform::HostLink& link, platform::MessageId messaging, unsigned window) {
    // Sends wParam 3 with lParam 0 and waits at most kQueryTimeout (5 s); an empty result is
    // printed as no answer.
    const auto answer = link.SendMessage(window, messaging, 3, 0, kQueryTimeout);
    if (answer)
        std::printf("query %u wparam=3 -> %lld\n", window, static_cast<long long>(*answer));
    else
        std::printf("query %u wparam=3 -> no answer\n", window);
}

// A normal exit keeps its code, death by signal 9 gives 137, and any other status gives 2.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 2;
}

}  // namespace

// Writes the registry values first, then the user and common settings files. An IniFileError
// becomes the returned text, and values written before it stay written.
std::string PrepareSettings(const RunOptions& options, unsigned windowHandle) {
    try {
        platform::IniFile registry(platform::Registry::CurrentUser().FileName());
        const std::string section = platform::Registry::SectionOf(kKey);
        registry.WriteString(section, "REGISTER_MESSAGE_NAME_1", options.messagingName);
        registry.WriteString(section, "REGISTER_MESSAGE_NAME_2", options.startName);
        std::string receiver = options.receiverHandle;
        // An empty option writes this window's handle in decimal, and "none" writes an empty
        // value.
        if (receiver.empty()) receiver = std::to_string(windowHandle);
        if (receiver == "none") receiver.clear();  // no usable value: found by class and title
        registry.WriteString(section, "RECEIVER_HANDLE", receiver);
        // Empty optional values are skipped, so whatever the file already holds for them is left.
        if (!options.softwareProvider.empty())
            registry.WriteString(section, "SoftwareProvider", options.softwareProvider);
        if (!options.kestraneDll.empty())
            registry.WriteString(section, "KestraneDLL", options.kestraneDll);

        platform::IniFile user(platform::UserSettingsFolder() + "/NorvikCentral.ini");
        for (const auto& s : options.userIni) user.WriteString(s.section, s.key, s.value);
        platform::IniFile common(platform::CommonSettingsFolder() + "/NorvikCentral_AllUsers.ini");
        for (const auto& s : options.commonIni) common.WriteString(s.section, s.key, s.value);
    } catch (const platform::IniFileError& e) {
        return e.what();
    }
    return std::string();
}

int Run(const RunOptions& options) {
    UseSettingsFolder(options.settingsFolder);
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) {
        // Errors from create_directories go into ec, so a failure does not throw here.
        dataDir = AbsoluteFolder(options.settingsFolder) + "/data";
        std::error_code ec;
        fs::create_directories(dataDir, ec);
    }

    // The host registers what it writes to the registry; an empty messaging name makes the
    // program fall back to the default, and an empty start name means no start message.
    const std::string messagingName =
        options.messagingName.empty() ? kMessagingDefault : options.messagingName;
    std::unique_ptr<platform::HostLink> link;
    std::unique_ptr<platform::HostWindow> window;
    // start stays 0 without a start name, so the handler never treats a message as the start
    // message.
    platform::MessageId messaging = 0, start = 0;
    try {
        link = platform::CreateSystemHostLink();
        window = link->CreateWindow("TApplication", "Norvik Central");
        messaging = link->RegisterWindowMessage(messagingName);
        if (!options.startName.empty()) start = link->RegisterWindowMessage(options.startName);
    } catch (const platform::HostLinkError& e) {
        std::fprintf(stderr, "norvik-host-sim: %s\n", e.what());
        return 2;
    }
    // Runs after the window exists, because RECEIVER_HANDLE defaults to its handle.
    if (const std::string error = PrepareSettings(options, window->Handle()); !error.empty()) {
        std::fprintf(stderr, "norvik-host-sim: %s\n", error.c_str());
        return 2;
    }
    std::printf("host window %u\n", window->Handle());

    // E.g. {"prog", "RETURN=1234", "DIR=/home/x/s/data", "READONLY", extras...}; argv points into
    // these strings, so args must outlive the spawn.
    std::vector<std::string> args{options.program, "RETURN=" + options.jobNo, "DIR=" + dataDir};
    if (options.readOnly) args.emplace_back("READONLY");
    for (const auto& extra : options.extraArguments) args.push_back(extra);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Flushed so lines printed so far come before anything the child writes.
    std::fflush(stdout);
    pid_t child = 0;
    // A program name without '/' is looked up on PATH with posix_spawnp; otherwise it is used as a
    // path.
    const bool search = options.program.find('/') == std::string::npos;
    const int error = search ? posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)
                             : posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number instead of setting errno, hence strerror(error).
    if (error != 0) {
        std::fprintf(stderr, "norvik-host-sim: cannot start %s: %s\n", options.program.c_str(),
                     std::strerror(error));
        return 2;
    }
    std::printf("started %s RETURN=%s DIR=%s%s\n", options.program.c_str(), options.jobNo.c_str(),
                dataDir.c_str(), options.readOnly ? " READONLY" : "");

    // The handler only collects windows named by start messages; the queries are sent after
    // Dispatch returns.
    std::vector<unsigned> toQuery;
    auto handle = [&](const platform::HostMessage& m) {
        if (options.query && start != 0 && m.message == start)
            toQuery.push_back(static_cast<unsigned>(m.wParam));
        return LogMessage(*link, m);
    };
    int status = 0;
    // Polls about every 100 ms: wait, dispatch, send the collected queries, then check the child
    // without blocking.
    for (;;) {
        window->WaitForMessage(100ms);
        window->Dispatch(handle);
        for (const unsigned w : toQuery) PrintQuery(*link, messaging, w);
        toQuery.clear();
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) {
            // With the usual wait-status encoding, 2 << 8 decodes as exit code 2.
            status = 2 << 8;
            break;
        }
    }
    // Messages the program posted just before it ended.
    while (window->WaitForMessage(200ms) && window->Dispatch(handle) > 0) {
    }
    // The drain above ends when 200 ms pass with no message or a dispatch handles none.
    const int code = ExitCodeOf(status);
    std::printf("exit %d\n", code);
    return code;
}

// Missing or empty REGISTER_MESSAGE_NAME_1 falls back to the default, as in Run.
int Query(const std::string& settingsFolder, unsigned window) {
    UseSettingsFolder(settingsFolder);
    try {
        auto link = platform::CreateSystemHostLink();
        const auto name =
            platform::Registry::CurrentUser().ReadString(kKey, "REGISTER_MESSAGE_NAME_1");
        const platform::MessageId messaging =
            link->RegisterWindowMessage(name && !name->empty() ? *name : kMessagingDefault);
        PrintQuery(*link, messaging, window);
    } catch (const platform::HostLinkError& e) {
        std::fprintf(stderr, "norvik-host-sim: %s\n", e.what());
        return 2;
    }
    return 0;
}

}  // namespace tn::hostsim
