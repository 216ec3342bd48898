/*
 * A socket notifier on the host window's wait descriptor fires when a message waits, and Deliver
 * passes the stored handler to the window's Dispatch. The notifier is the pump's child and is
 * freed with it.
 */
#include "app/shell/HostWindowPump.h"

#include <QSocketNotifier>

namespace tn {

THostWindowPump::THostWindowPump(platform::HostWindow& window, platform::MessageHandler handler,
                                 QObject* parent)
    : QObject(parent),
      window_(window),
      handler_(std::move(handler)),
      notifier_(new QSocketNotifier(window.WaitDescriptor(), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &THostWindowPump::Deliver);
}

void THostWindowPump::Deliver() {
    window_.Dispatch(handler_);
}

}  // namespace tn
