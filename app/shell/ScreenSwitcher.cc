/*
 * Keeps the switching rules over the host interface. The request moves wrap around the index
 * range. A switch closes the shown screen, creates the target and reports the result through the
 * host, in that order, under a flag that refuses nested switches.
 */
#include "app/shell/ScreenSwitcher.h"

namespace tn {

void TScreenSwitcher::RequestNext() {
    ++requested_;
    // For example with lastIndex_ 2, a requested 2 becomes 3 and wraps to 0.
    if (requested_ > lastIndex_) requested_ = 0;
}

void TScreenSwitcher::RequestPrevious() {
    --requested_;
    if (requested_ < 0) requested_ = lastIndex_;
}

void TScreenSwitcher::Switch(TScreenHost& host) {
    if (requested_ == shown_ || switching_) return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    };
    // The target is copied because a message handled during the host calls below can change
    // requested_.
    const int target = requested_;
    {
        Guard guard(switching_);
        bool closed = true;
        if (host.HasShownScreen()) closed = host.CloseShownScreen();
        if (closed) {
            // Cleared before creation, so a failed creation leaves no screen shown rather than
            // naming the one just freed.
            shown_ = -1;
            const std::string error = host.CreateScreen(target);
            if (error.empty()) {
                shown_ = target;
            } else {
                host.ShowSwitchError(error);
            }
        }
        // A request made while switching was refused with its switch; a screen that would
        // not close stays the requested one.
        requested_ = closed ? target : shown_;
    }
    // Called after the guard's scope has ended, so the host may start a new switch from here.
    host.ScreenSwitched(requested_);
}

void TScreenSwitcher::Reset() {
    shown_ = -1;
    // Clearing the flag lets switching resume even when the reset comes during a switch.
    switching_ = false;
}

}  // namespace tn
