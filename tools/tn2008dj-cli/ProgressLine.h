// The progress line of a long batch run on a terminal: "checked 1200 of 11000 forms", drawn
// over itself on standard error once the run has taken a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace tn::cli {

class TProgressLine {
  public:
    using TClock = std::chrono::steady_clock;

    // enabled: standard error is a terminal. sharesTerminal: standard output goes to a
    // terminal too, so the line is taken away before other output is written.
    TProgressLine(std::ostream& err, std::size_t total, bool enabled, bool sharesTerminal);

    // Draws the line when the run has lasted a second, at most ten times a second.
    void Update(std::size_t done) { Update(done, TClock::now() - start_); }
    void Update(std::size_t done, TClock::duration elapsed);
    // Call before writing to standard output.
    void BeforeOutput();
    // Takes the line away for good (the run has ended).
    void Finish();

  private:
    void Erase();

    std::ostream& err_;
    std::size_t total_;
    bool enabled_;
    bool sharesTerminal_;
    TClock::time_point start_ = TClock::now();
    bool drawn_ = false;
    TClock::duration lastDrawn_{};
    std::size_t shownLength_ = 0;  // 0 when no line is shown
};

}  // namespace tn::cli
