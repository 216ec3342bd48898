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

const TExitWatcher::TWatched* TExitWatcher::Holding(QWidget* widget) const {
    if (!widget) return nullptr;
    for (const TWatched& w : watched_)
        if (w.Control && (w.Control == widget || w.Control->isAncestorOf(widget))) return &w;
    return nullptr;
}

void TExitWatcher::FocusChanged(QWidget* old, QWidget* now) {
    if (!enabled_ || !old || !now) return;
    if (old->window() != now->window()) return;
    const TWatched* left = Holding(old);
    if (!left || left == Holding(now)) return;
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
