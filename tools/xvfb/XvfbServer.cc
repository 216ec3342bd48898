/*
 * Starts Xvfb with posix_spawnp and learns its display number through a pipe that the child writes
 * to. The destructor stops the child with SIGTERM and reaps it, but only when the spawn succeeded.
 */
#include "tools/xvfb/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace tn::xvfb {

TXvfbServer::TXvfbServer(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Only the read end is close-on-exec, so Xvfb inherits the write end named by -displayfd.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // Xvfb writes the number of the display it took to the -displayfd descriptor.
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                     "0",    screen,       "-nolisten",            "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end is closed so that read sees end of file if Xvfb exits
    // without writing.
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    char c;
    // Each byte gets up to 10 s; a timeout, an error or end of file stops the loop with whatever
    // was read, which may be nothing.
    while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

TXvfbServer::~TXvfbServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

}  // namespace tn::xvfb
