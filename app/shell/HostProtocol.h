// The program's side of the host contract: the start message, the save and closing messages,
// finding the host's receiving window, and the answer to the host's job-number query.
//
// Messages to the host are posted, never awaited; lParam is always the job number.
//   start      wParam = the main window's handle               (before the form is loaded)
//   messaging  wParam = low word 4, high word 1                (after every save)
//   messaging  wParam = low word 2 (saved this run and not read-only) else 1, high word 1
//                                                              (when the main window closes)
#pragma once

#include <cstdint>
#include <string>

#include "platform/HostLink.h"
#include "platform/Registry.h"

namespace tn {

inline constexpr const char* kDefaultMessagingName = "NorvikCentralMessaging";
inline constexpr const char* kDefaultStartName = "NorvikModuleStartMessage";
inline constexpr const char* kReceiverClassPrefix = "TApplication";
inline constexpr const char* kReceiverTitlePrefix = "Norvik Central";
inline constexpr const char* kSendErrorMessage =
    "Error sending \"Tax Module Closing\" message to Norvik Central";

// The wParam words of the messaging message.
inline constexpr uint16_t kMessagingSaved = 4;
inline constexpr uint16_t kMessagingClosed = 1;
inline constexpr uint16_t kMessagingClosedAfterSave = 2;
inline constexpr uint16_t kMessagingJobNumberQuery = 3;
inline constexpr uint64_t MakeWParam(uint16_t low, uint16_t high) {
    return static_cast<uint64_t>(low) | (static_cast<uint64_t>(high) << 16);
}

// The names of the two registered messages from the registry: "REGISTER_MESSAGE_NAME_1"
// (messaging; empty or missing gives the default) and "REGISTER_MESSAGE_NAME_2" (start;
// missing gives the default).
struct THostMessageNames {
    std::string Messaging;
    std::string Start;
};
THostMessageNames ReadHostMessageNames(const platform::Registry& registry);

class THostProtocol {
  public:
    // Uses the link and the registry for the run; both must outlive the protocol.
    THostProtocol(platform::HostLink& link, const platform::Registry& registry)
        : link_(link), registry_(registry) {}

    // Reads the two names and registers both messages. An empty start message name registers
    // nothing, and the start message is then not sent. HostLinkError (an ETaxError, so start-up
    // reports it) when registering fails.
    void RegisterMessages();
    platform::MessageId MessagingMessage() const { return messaging_; }
    platform::MessageId StartMessage() const { return start_; }

    // Each returns whether the message was handed to a receiver. With no receiver nothing is
    // sent; when the windows cannot be searched the user is told kSendErrorMessage.
    bool PostStart(platform::WindowHandle mainWindow, int32_t jobNumber);
    bool PostSaved(int32_t jobNumber);
    bool PostClosing(int32_t jobNumber, bool savedThisRun, bool readOnly);

    // The host's window: "RECEIVER_HANDLE" (read anew each time) when it names a live window,
    // else the first window of class "TApplication..." titled "Norvik Central..."; 0 when
    // none. HostLinkError when the windows cannot be searched.
    platform::WindowHandle FindReceiver();

    // The main window's result for a message: a sent messaging message with wParam 3 is
    // answered with the job number; every other message is swallowed (result 0).
    int64_t HandleMessage(const platform::HostMessage& message, int32_t jobNumber) const;

  private:
    bool Post(platform::MessageId message, uint64_t wParam, int32_t jobNumber);

    platform::HostLink& link_;
    const platform::Registry& registry_;
    platform::MessageId messaging_ = 0;
    platform::MessageId start_ = 0;
};

}  // namespace tn
