/*
 * Starts Xvfb as a child process and reads the display number it chose from a pipe; the destructor
 * ends and reaps it. Failures on the way leave a reason in Skip().
 */
#include "support/XServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

XServer::XServer() {
    const char* binary = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(binary)) {
        _skip = "Xvfb is not installed (Debian xvfb)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        _skip = "no pipe for Xvfb";
        return;
    }
    // The child inherits the pipe's write end under this same number, as pipe() sets no
    // close-on-exec flag.
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, binary, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        pid = 0;
        _skip = "Xvfb cannot be started";
    }
    _pid = pid;
    // Without this copy open, a child that dies ends the pipe at once instead of leaving poll to
    // wait ten seconds.
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    while (_pid && poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number.push_back(c);
    }
    close(fds[0]);
    if (_pid && number.empty()) _skip = "Xvfb did not report its display";
    // A report of "99" and a line end becomes ":99".
    if (!number.empty()) _display = ":" + number;
}

XServer::~XServer() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
}

XServer& XServer::Shared() {
    static XServer server;
    return server;
}
