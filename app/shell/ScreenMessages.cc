/*
 * Delivers screen messages to the main window as posted Qt events of one registered custom type;
 * the event queue takes ownership of each event allocated here.
 */
#include "app/shell/ScreenMessages.h"

#include <QCoreApplication>

namespace tn {

QEvent::Type TScreenMessageEvent::EventType() {
    // Registered on the first call only, so every TScreenMessageEvent carries the same type value.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostScreenMessage(QObject* target, int message, quint64 wParam, qint64 lParam) {
    if (!target) return;
    QCoreApplication::postEvent(target, new TScreenMessageEvent(message, wParam, lParam));
}

void PostFocusField(QObject* target, const QString& tag, int occurrence) {
    if (!target) return;
    auto* event = new TScreenMessageEvent(kMsgFocusField, 0, occurrence);
    event->Tag = tag;
    QCoreApplication::postEvent(target, event);
}

}  // namespace tn
