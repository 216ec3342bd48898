// The messages the screens post to the main window (next, previous or go to a screen, help,
// about, close, put the focus on a field). Posted, never sent: the main window handles them
// after the screen's own handler has returned, so a switch never frees a screen inside its
// own event handler.
#pragma once

#include <QEvent>
#include <QString>

class QObject;

namespace tn {

inline constexpr int kMsgClose = 0x0010;       // the close request
inline constexpr int kMsgFocusField = 0x7001;  // after a go-to: focus the field of a tag

class TScreenMessageEvent : public QEvent {
  public:
    static QEvent::Type EventType();

    TScreenMessageEvent(int message, quint64 wParam, qint64 lParam)
        : QEvent(EventType()), Message(message), WParam(wParam), LParam(lParam) {}

    int Message;
    quint64 WParam;
    qint64 LParam;
    QString Tag;  // kMsgFocusField: the ELS tag; LParam the occurrence (-1 none)
};

// Posts a message to the main window (any object that handles TScreenMessageEvent).
void PostScreenMessage(QObject* target, int message, quint64 wParam = 0, qint64 lParam = 0);
// Posts the request to put the focus on the control of an ELS tag, for the screen shown
// by then.
void PostFocusField(QObject* target, const QString& tag, int occurrence);

}  // namespace tn
