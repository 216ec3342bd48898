/*
 * Draws a progress line on standard error that starts with a carriage return and is redrawn over
 * itself. Drawing begins after a quiet first second and is throttled by the time of the last draw.
 * shownLength_ records what is on screen, so a shorter line or an erase can blank it.
 */
#include "tools/tn2008dj-cli/ProgressLine.h"

#include <ostream>

namespace tn::cli {

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
}  // namespace

TProgressLine::TProgressLine(std::ostream& err, std::size_t total, bool enabled,
                             bool sharesTerminal)
    : err_(err), total_(total), enabled_(enabled), sharesTerminal_(sharesTerminal) {}

void TProgressLine::Update(std::size_t done, TClock::duration elapsed) {
    if (!enabled_ || elapsed < kQuietStart) return;
    // The first draw skips the throttle, because lastDrawn_ has no meaning before it.
    if (drawn_ && elapsed - lastDrawn_ < kRedrawEvery) return;
    drawn_ = true;
    lastDrawn_ = elapsed;
    const std::string line =
        "checked " + std::to_string(done) + " of " + std::to_string(total_) + " files";
    // The new line covers the old one; spaces cover what a longer old line leaves.
    std::string text = "\r" + line;
    // After "checked 10 of 11 files", the shorter "checked 9 of 11 files" gets one trailing space.
    if (line.size() < shownLength_) text += std::string(shownLength_ - line.size(), ' ');
    err_ << text << std::flush;
    shownLength_ = line.size();
}

void TProgressLine::BeforeOutput() {
    if (sharesTerminal_) Erase();
}

void TProgressLine::Finish() {
    Erase();
}

void TProgressLine::Erase() {
    if (shownLength_ == 0) return;
    err_ << '\r' << std::string(shownLength_, ' ') << '\r' << std::flush;
    shownLength_ = 0;
}

}  // namespace tn::cli
