// Delivers a host window's messages inside the Qt event loop: whenever a message waits, the
// handler runs on the user-interface thread, and a sent message gets its result as the answer.
#pragma once

#include <QObject>

#include "platform/HostLink.h"

class QSocketNotifier;

namespace tn {

class THostWindowPump : public QObject {
    Q_OBJECT

  public:
    // The window must outlive the pump.
    THostWindowPump(platform::HostWindow& window, platform::MessageHandler handler,
                    QObject* parent = nullptr);

  private:
    void Deliver();

    platform::HostWindow& window_;
    platform::MessageHandler handler_;
    QSocketNotifier* notifier_;
};

}  // namespace tn
