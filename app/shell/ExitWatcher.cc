#include "app/shell/ExitWatcher.h"

#include <QApplication>
#include <QWidget>

namespace tn {

TExitWatcher::TExitWatcher(QWidget* screen) : QObject(screen), screen_(screen) {
    connect(qApp, &QApplication::focusChanged, this, &TExitWatcher::FocusChanged);
}

void TExitWatcher::Watch(QWidget* control, std::function<void()> onExit) {
    watched_.push_back({control, std::move(onExit)});
}

TExitWatcher::TWatched* TExitWatcher::Holding(QWidget* widget) {
    if (!widget) return nullptr;
    for (TWatched& w : watched_)
        if (w.Control && (w.Control == widget || w.Control->isAncestorOf(widget))) return &w;
    return nullptr;
}

void TExitWatcher::FocusChanged(QWidget* old, QWidget* now) {
    if (!enabled_ || !now) return;
    TWatched* entered = Holding(now);
    if (!old || old->window() != now->window()) {
        // The window got the focus back (or got it first): whatever holds it is entered.
        if (entered) entered->Entered = true;
        return;
    }
    TWatched* left = Holding(old);
    if (entered) entered->Entered = true;
    // Qt reports a focus change only once it stands: when a control refusing its exit takes
    // the focus back at once, the control the focus passed through is reported left without
    // having been reported entered, and that is no leaving.
    if (!left || left == entered || !left->Entered) return;
    left->Entered = false;
    // A copy: the handler may change what is watched.
    const std::function<void()> onExit = left->OnExit;
    if (onExit) onExit();
}

bool TExitWatcher::ExitFocused() {
    const TWatched* holding = Holding(screen_->window()->focusWidget());
    if (!holding || !enabled_) return false;
    const std::function<void()> onExit = holding->OnExit;
    if (onExit) onExit();
    return true;
}

}  // namespace tn
