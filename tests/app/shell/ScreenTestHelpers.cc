/*
 * Supplies the fake host link and the main-window fixture that the screen tests run on.
 * RecordingHostLink hands out message ids from its own table and maps them back to names. It
 * records each created window as "class|title" and each post under its registered name, so PostsOf
 * can filter posts by name. MainWindowFixture points both settings variables at a temporary folder
 * and copies the sample claim into a job folder. Start then builds the main window with services
 * that write into the log and route host traffic through the link. HandlePosted drains Qt's queues
 * after start and again after the window is destroyed.
 */
#include "ScreenTestHelpers.h"

#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "app/shell/Main.h"

namespace tn::test {
namespace {

// A window that never receives anything: its descriptor is a pipe nobody writes to.
class QuietHostWindow : public platform::HostWindow {
  public:
    explicit QuietHostWindow(platform::WindowHandle handle) : handle_(handle) {
        // If pipe fails, both ends stay -1, WaitDescriptor returns -1 and the destructor closes
        // nothing.
        if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
    }
    ~QuietHostWindow() override {
        for (int fd : fds_)
            if (fd >= 0) close(fd);
    }
    platform::WindowHandle Handle() const override { return handle_; }
    void SetTitle(const std::string&) override {}
    int WaitDescriptor() const override { return fds_[0]; }
    int Dispatch(const platform::MessageHandler&) override { return 0; }
    bool WaitForMessage(std::chrono::milliseconds) override { return false; }

  private:
    platform::WindowHandle handle_;
    int fds_[2] = {-1, -1};
};

}  // namespace

platform::MessageId RecordingHostLink::RegisterWindowMessage(const std::string& name) {
    // emplace leaves an existing entry alone, so a repeated name keeps its first id. Ids count up
    // from 0xC000 by table size: the first name gets 0xC000, the second 0xC001.
    auto [it, added] = ids.emplace(name, 0xC000 + static_cast<platform::MessageId>(ids.size()));
    return it->second;
}

std::string RecordingHostLink::MessageName(platform::MessageId message) {
    // A linear reverse lookup. An unregistered id gives an empty name, and PostMessage then
    // records that post under "".
    for (const auto& [name, id] : ids)
        if (id == message) return name;
    return {};
}

std::unique_ptr<platform::HostWindow> RecordingHostLink::CreateWindow(const std::string& className,
                                                                      const std::string& title) {
    windows.push_back(className + "|" + title);
    // The handle is 0x100 plus the count after the push, so the first window gets 0x101, the
    // second 0x102.
    return std::make_unique<QuietHostWindow>(0x100 + static_cast<platform::WindowHandle>(windows.size()));
}

bool RecordingHostLink::PostMessage(platform::WindowHandle window, platform::MessageId message,
                                    uint64_t wParam, int64_t lParam) {
    posts.push_back({window, MessageName(message), wParam, lParam});
    return true;
}

std::vector<RecordingHostLink::Post> RecordingHostLink::PostsOf(const std::string& name) const {
    std::vector<Post> result;
    for (const Post& post : posts)
        if (post.name == name) result.push_back(post);
    return result;
}

MainWindowFixture::MainWindowFixture() {
    env_.Set("TN_USER_APPDATA", settings_.File("user"));
    env_.Set("TN_COMMON_APPDATA", settings_.File("common"));
    std::filesystem::copy_file(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM", JobFile());
}

MainWindowFixture::~MainWindowFixture() {
    // The window is reset explicitly so that the deferred deletions and posted events it leaves
    // behind are handled right after, while the link and log it points at still exist.
    main_.reset();
    HandlePosted();
}

void MainWindowFixture::RemoveSample() {
    std::filesystem::remove(JobFile());
}

TProgramServices MainWindowFixture::Services() {
    TProgramServices services;
    services.HostLink = &link_;
    // Every service lambda captures this, so the returned services must not outlive the fixture.
    services.ShowHelp = [this](int context) { log_.help.push_back(context); };
    services.Print = [this](const TPrintRequest& request) {
        log_.prints.push_back(request.FormIsValid);
    };
    services.PreparePrintPreview = [this](const std::string& job) { log_.previews.push_back(job); };
    return services;
}

TfmMain& MainWindowFixture::Start(std::vector<std::string> parameters) {
    if (parameters.empty()) parameters = {"RETURN=1234", "DIR=" + DataDir()};
    main_ = std::make_unique<TfmMain>(parameters, Services());
    main_->show();
    main_->activateWindow();
    HandlePosted();
    return *main_;
}

void HandlePosted() {
    // Five passes, because handling events can post new ones. Each pass sends posted events, then
    // explicitly runs deferred deletions, then processes anything else pending.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace tn::test
