#pragma once

#include <memory>
#include <string>

#include "platform/browser/IUrlOpener.h"

namespace VMR::Platform {

// The one way client code opens a link in the system browser. The opener behind it is the desktop's
// (`XdgUrlOpener`) unless a test or the composition root installs another; refused addresses never reach
// it.
class SystemBrowser {
public:
    static bool OpenUrl(const std::string& url);

    // Installs an opener for as long as the returned guard lives; the previous one comes back after.
    class Override {
    public:
        explicit Override(IUrlOpener& opener);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        IUrlOpener* _previous;
    };

private:
    static IUrlOpener*& Installed();
};

}  // namespace VMR::Platform
