// Window messages between the program and its host, as Windows offers them to top-level
// windows: registered messages (a name gives the same number in every process of the user),
// posting a message (number, wParam, lParam) to a window handle without waiting, testing that
// a handle is live, finding the first window whose class name and title begin with given
// texts, and sending a message that waits for the receiver's result.
//
// Linux: every window is a datagram endpoint (a Unix socket) in the user's private runtime
// folder ($XDG_RUNTIME_DIR/TaxNorvik, else /tmp/TaxNorvik-<uid>; mode 0700 and owned by the
// user, or it is not used), named by its handle, with a note of its class name and title
// beside it. A receiver drops, unread, every datagram from another user and every malformed
// one; nothing a peer sends is ever used as a path, a command or a format. Endpoints of
// processes that have died are skipped and removed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/Errors.h"

namespace tn::platform {

// A window handle; 0 is none.
using WindowHandle = uint32_t;
// A registered message number (0xC000..0xFFFF); 0 is none.
using MessageId = uint32_t;

struct HostMessage {
    MessageId message = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    // True when the sender waits for the result (a sent message); false for a posted one.
    bool sent = false;
};

// The link's folder cannot be used (missing, not private) or the system refused a resource.
class HostLinkError : public ETaxError {
  public:
    using ETaxError::ETaxError;
    const char* ClassName() const noexcept override { return "HostLinkError"; }
};

// A window's result for a message; used only when the message was sent.
using MessageHandler = std::function<int64_t(const HostMessage&)>;

// A top-level window others can find and send messages to. Removed when destroyed.
class HostWindow {
  public:
    virtual ~HostWindow() = default;

    virtual WindowHandle Handle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;

    // A file descriptor that becomes readable when a message waits (for poll() or a
    // QSocketNotifier); owned by the window.
    virtual int WaitDescriptor() const = 0;

    // Hands every message waiting now to the handler, without blocking; a sent message gets the
    // handler's result as its answer. Returns the number of messages handled.
    virtual int Dispatch(const MessageHandler& handler) = 0;

    // Waits up to the timeout for a message to arrive; true when one waits.
    virtual bool WaitForMessage(std::chrono::milliseconds timeout) = 0;
};

class HostLink {
  public:
    virtual ~HostLink() = default;

    // The number of the message of that name (names compare without regard to ASCII case);
    // the same in every process of the user. HostLinkError when it cannot be registered.
    virtual MessageId RegisterWindowMessage(const std::string& name) = 0;
    // The name a number was registered under; empty when none.
    virtual std::string MessageName(MessageId message) = 0;

    // A new top-level window. HostLinkError when it cannot be created.
    virtual std::unique_ptr<HostWindow> CreateWindow(const std::string& className,
                                                     const std::string& title) = 0;

    // Queues the message for the window and returns at once; false when the window is gone
    // or its queue is full.
    virtual bool PostMessage(WindowHandle window, MessageId message, uint64_t wParam,
                             int64_t lParam) = 0;
    // Delivers the message and waits up to the timeout for the window's result; none when the
    // window is gone or does not answer in time.
    virtual std::optional<int64_t> SendMessage(WindowHandle window, MessageId message,
                                               uint64_t wParam, int64_t lParam,
                                               std::chrono::milliseconds timeout) = 0;

    // Whether the handle names a live window.
    virtual bool IsWindow(WindowHandle window) = 0;
    // The first live window (in order of handles) whose class name and title begin with the
    // given texts; 0 when there is none. HostLinkError when the windows cannot be searched.
    virtual WindowHandle FindWindowByPrefix(const std::string& classPrefix,
                                            const std::string& titlePrefix) = 0;
};

// The link of the current user's session. The folder is checked (and created) on first use.
std::unique_ptr<HostLink> CreateSystemHostLink();

// The folder the system link uses.
std::string HostLinkFolder();

}  // namespace tn::platform
