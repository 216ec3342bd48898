// Helpers of the screen tests: a host link that records what the program posts, a private
// settings folder, a job folder with the sample claim, and the main window started on it.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/ProgramServices.h"
#include "platform/HostLink.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn {
class TfmMain;
}

namespace tn::test {

// The host's window handle the fake link finds.
inline constexpr platform::WindowHandle kHostHandle = 77;

class RecordingHostLink : public platform::HostLink {
  public:
    struct Post {
        platform::WindowHandle window;
        std::string name;  // the registered name of the message
        uint64_t wParam;
        int64_t lParam;
    };

    platform::MessageId RegisterWindowMessage(const std::string& name) override;
    std::string MessageName(platform::MessageId message) override;
    std::unique_ptr<platform::HostWindow> CreateWindow(const std::string& className,
                                                       const std::string& title) override;
    bool PostMessage(platform::WindowHandle window, platform::MessageId message, uint64_t wParam,
                     int64_t lParam) override;
    std::optional<int64_t> SendMessage(platform::WindowHandle, platform::MessageId, uint64_t,
                                       int64_t, std::chrono::milliseconds) override {
        return std::nullopt;
    }
    bool IsWindow(platform::WindowHandle window) override { return window == kHostHandle; }
    platform::WindowHandle FindWindowByPrefix(const std::string&, const std::string&) override {
        return kHostHandle;
    }

    // The posts of a message name.
    std::vector<Post> PostsOf(const std::string& name) const;

    std::map<std::string, platform::MessageId> ids;
    std::vector<Post> posts;
    std::vector<std::string> windows;  // class name and title of each window created
};

// What the program's services were asked.
struct ServiceLog {
    std::vector<int> help;
    std::vector<bool> prints;  // the form-is-valid flag of each print
    std::vector<std::string> previews;
};

// A run of the main window on a job folder holding the sample claim (or none).
class MainWindowFixture {
  public:
    MainWindowFixture();
    ~MainWindowFixture();

    // Starts the main window with the parameters (default: the job folder's 1234), shows it
    // and handles what was posted.
    TfmMain& Start(std::vector<std::string> parameters = {});
    TfmMain& Main() { return *main_; }
    std::string JobFile() const { return data_.File("1234.FRM"); }
    std::string DataDir() const { return data_.Path().string(); }
    void RemoveSample();

    TProgramServices Services();

    TempDir settings_;
    TempDir data_;
    ScopedEnv env_;
    RecordingDialogs dialogs_;
    RecordingHostLink link_;
    ServiceLog log_;
    std::unique_ptr<TfmMain> main_;
};

// Handles every posted event (screen messages included), repeatedly.
void HandlePosted();

// Finds a child of a widget by object name; fails the test when it is missing.
template <class T>
T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child) ADD_FAILURE() << "no child " << name;
    return child;
}

}  // namespace tn::test
