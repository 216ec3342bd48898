/*
 * Implements the program's half of the host messaging. Names are read from the registry and
 * registered through the host link, and every outgoing message goes through Post, which looks up
 * the receiving window anew each time. Incoming messages reach HandleMessage, which answers only
 * the host's job-number query.
 */
#include "app/shell/HostProtocol.h"

#include "app/shell/Settings.h"
#include "app/shell/UserDialogs.h"

namespace tn {

THostMessageNames ReadHostMessageNames(const platform::Registry& registry) {
    THostMessageNames names;
    names.Messaging = registry.ReadString(kTaxNorvikKey, "REGISTER_MESSAGE_NAME_1").value_or("");
    // An empty stored name falls back to the default here. For the start name only a missing value
    // does, so an empty start name stays empty and turns that message off.
    if (names.Messaging.empty()) names.Messaging = kDefaultMessagingName;
    names.Start =
        registry.ReadString(kTaxNorvikKey, "REGISTER_MESSAGE_NAME_2").value_or(kDefaultStartName);
    return names;
}

void THostProtocol::RegisterMessages() {
    const THostMessageNames names = ReadHostMessageNames(registry_);
    messaging_ = link_.RegisterWindowMessage(names.Messaging);
    // A zero start_ makes Post return false without searching for a receiver.
    start_ = names.Start.empty() ? 0 : link_.RegisterWindowMessage(names.Start);
}

platform::WindowHandle THostProtocol::FindReceiver() {
    const auto stored = registry_.ReadInteger(kTaxNorvikKey, "RECEIVER_HANDLE");
    // A stored handle may name a window that has since closed, so it is used only after IsWindow
    // confirms it. Zero or a dead handle falls back to the search by prefixes.
    if (stored && *stored != 0) {
        const auto handle = static_cast<platform::WindowHandle>(*stored);
        if (link_.IsWindow(handle)) return handle;
    }
    return link_.FindWindowByPrefix(kReceiverClassPrefix, kReceiverTitlePrefix);
}

bool THostProtocol::Post(platform::MessageId message, uint64_t wParam, int32_t jobNumber) {
    if (message == 0) return false;
    platform::WindowHandle receiver = 0;
    try {
        receiver = FindReceiver();
    } catch (const platform::HostLinkError&) {
        ShowMessage(TMessageKind::Information, kSendErrorMessage);
        return false;
    }
    return receiver != 0 && link_.PostMessage(receiver, message, wParam, jobNumber);
}

bool THostProtocol::PostStart(platform::WindowHandle mainWindow, int32_t jobNumber) {
    return Post(start_, mainWindow, jobNumber);
}

bool THostProtocol::PostSaved(int32_t jobNumber) {
    return Post(messaging_, MakeWParam(kMessagingSaved, 1), jobNumber);
}

bool THostProtocol::PostClosing(int32_t jobNumber, bool savedThisRun, bool readOnly) {
    // Saved this run and not read-only gives MakeWParam(2, 1) = 0x10002. A read-only run sends low
    // word 1 even after a save.
    const uint16_t low = savedThisRun && !readOnly ? kMessagingClosedAfterSave : kMessagingClosed;
    return Post(messaging_, MakeWParam(low, 1), jobNumber);
}

int64_t THostProtocol::HandleMessage(const platform::HostMessage& message,
                                     int32_t jobNumber) const {
    // Only a sent message expects a result, so a posted message with the same id and wParam is not
    // answered. The messaging_ != 0 test keeps an unregistered id from matching.
    if (message.message == messaging_ && messaging_ != 0 && message.sent &&
        message.wParam == kMessagingJobNumberQuery)
        return jobNumber;
    return 0;
}

}  // namespace tn
