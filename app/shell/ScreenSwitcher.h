// Which screen the main window shows and how it moves to another one: the requested index,
// the shown index, the switching guard, and the switch itself over a small host interface
// (the main window), so the rules are tested without widgets.
//
// Exactly one screen exists at a time: a switch frees the shown screen before it creates the
// requested one. The guard stops a second switch from starting while one is under way (a
// message handled inside a modal box the switch shows).
#pragma once

#include <string>

namespace tn {

// The private messages the screens post to the main window.
inline constexpr int kMsgNextScreen = 1026;  // wParam 0: next; else go to screen lParam
inline constexpr int kMsgPrevScreen = 1027;
inline constexpr int kMsgHelp = 1045;   // help at context 0
inline constexpr int kMsgAbout = 1046;  // the about box

class TScreenHost {
  public:
    virtual ~TScreenHost() = default;
    virtual bool HasShownScreen() const = 0;
    // Asks the shown screen whether it may close; when it agrees, frees it and returns true.
    virtual bool CloseShownScreen() = 0;
    // Creates and shows screen n; returns the error text, empty on success.
    virtual std::string CreateScreen(int n) = 0;
    virtual void ShowSwitchError(const std::string& text) = 0;
    // After every switch: select the tree node of the index and update the status bar.
    virtual void ScreenSwitched(int index) = 0;
};

class TScreenSwitcher {
  public:
    // The screen indexes run from 0 to lastIndex; Next and Prev wrap around them.
    explicit TScreenSwitcher(int lastIndex) : lastIndex_(lastIndex) {}

    int Requested() const { return requested_; }
    int Shown() const { return shown_; }  // -1: none
    bool Switching() const { return switching_; }

    void Request(int index) { requested_ = index; }
    // Requested + 1, past the last screen back to 0.
    void RequestNext();
    // Requested - 1, below 0 round to the last screen.
    void RequestPrevious();

    // Shows the requested screen, unless it is already shown or a switch is under way. When
    // the shown screen refuses to close, it stays and the request falls back to it; a request
    // made while a switch is under way is dropped. An error of the host escapes after the
    // guard is cleared.
    void Switch(TScreenHost& host);

    // The shown screen is gone without a switch (the window's screens were reset).
    void Reset();

  private:
    int lastIndex_;
    int requested_ = 0;
    int shown_ = -1;
    bool switching_ = false;
};

}  // namespace tn
