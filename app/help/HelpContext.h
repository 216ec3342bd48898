// Help context numbers of widgets: every window, screen and control may carry one. A help
// request for a widget (F1, the title-bar help button) opens the context of the widget or,
// when it has none, of its nearest parent that has one.
#pragma once

class QWidget;

namespace tn {

// The dynamic property that holds a widget's help context.
inline constexpr const char* kHelpContextProperty = "helpContext";

void SetHelpContext(QWidget* widget, int context);
// The widget's own context, 0 when it has none.
int OwnHelpContext(const QWidget* widget);
// The context a help request on widget opens: its own, else its nearest parent's (across
// windows, as a dialog's owner), else 0. Null gives 0.
int HelpContextOf(const QWidget* widget);

}  // namespace tn
