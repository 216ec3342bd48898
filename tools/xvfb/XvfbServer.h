// An X server of its own (Xvfb) on the first free display, for tests and benchmarks that run
// the real program on X11: started by the constructor, stopped by the destructor.
#pragma once

#include <sys/types.h>

#include <string>

namespace tn::xvfb {

class TXvfbServer {
  public:
    // Starts Xvfb with one screen of the given size and waits up to 10 s for its display
    // number. Display() stays empty when Xvfb is missing or did not start.
    explicit TXvfbServer(const std::string& screen = "1024x768x24");
    ~TXvfbServer();
    TXvfbServer(const TXvfbServer&) = delete;
    TXvfbServer& operator=(const TXvfbServer&) = delete;

    // ":N", or empty.
    const std::string& Display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace tn::xvfb
