// When the user leaves a control that is not an entry control (those report their own
// leaving): the focus moves from the control (or a part of it, such as a grid's cell editor)
// to another control of the same window. A dialog, a pop-up or another window taking the
// focus is not leaving: the control is left only when the focus moves on inside its window
// (so an error box does not run the check it shows). Nor is a control left that the focus
// only passed through: an entry control refusing its exit takes the focus back from the
// control the user was moving to, which never had it as far as the user is concerned. The
// screens write a group of fields back into the form when one of its controls is left.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace tn {

class TExitWatcher : public QObject {
    Q_OBJECT

  public:
    // Watches controls of the screen (which owns the watcher).
    explicit TExitWatcher(QWidget* screen);

    // Calls onExit whenever the user leaves the control.
    void Watch(QWidget* control, std::function<void()> onExit);
    // Runs the leaving of the watched control that holds the focus of the screen's window,
    // also while that window is not active (as if the user left it); false when the focus is
    // in none of them.
    bool ExitFocused();
    // While disabled nothing is reported (a screen being freed).
    void SetEnabled(bool enabled) { enabled_ = enabled; }

  private:
    struct TWatched {
        QPointer<QWidget> Control;
        std::function<void()> OnExit;
        bool Entered = false;  // the focus came into the control and stayed
    };
    void FocusChanged(QWidget* old, QWidget* now);
    TWatched* Holding(QWidget* widget);

    QWidget* screen_;
    std::vector<TWatched> watched_;
    bool enabled_ = true;
};

}  // namespace tn
