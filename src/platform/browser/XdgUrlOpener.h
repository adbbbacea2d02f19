#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/browser/IUrlOpener.h"

namespace VMR::Platform {

// Opens links with the desktop's opener program, started directly with an argument vector (never
// through a shell), so an address can never become a command. The program runs detached; finished ones
// are reaped on the next call and at destruction.
class XdgUrlOpener final : public IUrlOpener {
public:
    static constexpr const char* Program = "xdg-open";

    // Starts a program from an argument vector (argv[0] is looked up on PATH); returns the child's id or
    // -1. Tests replace it so no program is ever started.
    using Spawner = std::function<pid_t(const std::vector<std::string>& arguments)>;

    XdgUrlOpener();
    explicit XdgUrlOpener(Spawner spawner);
    ~XdgUrlOpener() override;
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;

    bool OpenUrl(const std::string& url) override;

    static std::vector<std::string> Arguments(const std::string& url) { return {Program, url}; }
    static pid_t SpawnDetached(const std::vector<std::string>& arguments);

private:
    void Reap();

    Spawner _spawner;
    std::vector<pid_t> _children;
};

}  // namespace VMR::Platform
