/*
 * Starts a desktop program for each accepted address and does not wait for it. The started process
 * ids are kept in _children, and finished ones are collected at the next OpenUrl or on
 * destruction.
 */
#include "platform/browser/XdgUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/browser/UrlPolicy.h"
#include "platform/core/PlatformLog.h"

extern char** environ;

namespace VMR::Platform {

XdgUrlOpener::XdgUrlOpener() : XdgUrlOpener(&XdgUrlOpener::SpawnDetached) {}

XdgUrlOpener::XdgUrlOpener(Spawner spawner) : _spawner(std::move(spawner)) {}

XdgUrlOpener::~XdgUrlOpener() { Reap(); }

bool XdgUrlOpener::OpenUrl(const std::string& url) {
    Reap();
    // Checked here too: this opener may be called directly, not only through SystemBrowser.
    if (!UrlPolicy::IsOpenable(url)) {
        PlatformLog::Error("XdgUrlOpener: refused to open an address that is not http or https");
        return false;
    }
    const pid_t child = _spawner(Arguments(url));
    if (child < 0) {
        PlatformLog::Error(std::string("XdgUrlOpener: cannot start ") + Program);
        return false;
    }
    // A spawner may return 0 for a start with no process to track. It is not stored, since waitpid
    // with 0 would wait for any child in the process group.
    if (child > 0) _children.push_back(child);
    return true;
}

pid_t XdgUrlOpener::SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return -1;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into the caller's strings, which must stay unchanged until the spawn
    // returns.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The opener gets no stdin and none of the client's other descriptors (sockets, files).
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Closes everything from descriptor 3 up; stdout and stderr stay shared with the client.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = -1;
    const int result = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The error number is the return value, so errno is not consulted.
    if (result != 0) {
        PlatformLog::Error(std::string("XdgUrlOpener: ") + std::strerror(result));
        return -1;
    }
    return child;
}

void XdgUrlOpener::Reap() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        // With WNOHANG a running child gives 0 and stays in the list. ECHILD means there is no
        // such child left to wait for, so its id is dropped.
        return done == child || (done < 0 && errno == ECHILD);
    });
}

}  // namespace VMR::Platform
