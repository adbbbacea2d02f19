/*
 * Checks an address against UrlPolicy, then hands it to the installed opener or, when none is
 * installed, to the desktop's.
 */
#include "platform/browser/SystemBrowser.h"

#include "platform/browser/UrlPolicy.h"
#include "platform/browser/XdgUrlOpener.h"
#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

// Returns a reference so that Override can replace the pointer as well as read it.
IUrlOpener*& SystemBrowser::Installed() {
    static IUrlOpener* opener = nullptr;
    return opener;
}

bool SystemBrowser::OpenUrl(const std::string& url) {
    std::string reason;
    if (!UrlPolicy::IsOpenable(url, &reason)) {
        // The address is not logged: it may carry a one-time code.
        PlatformLog::Error("SystemBrowser: refused to open an address: " + reason);
        return false;
    }
    if (IUrlOpener* opener = Installed()) return opener->OpenUrl(url);
    static XdgUrlOpener desktop;
    return desktop.OpenUrl(url);
}

// The old opener is saved before the new one goes in, so nested guards must end in reverse order.
SystemBrowser::Override::Override(IUrlOpener& opener) : _previous(Installed()) { Installed() = &opener; }

SystemBrowser::Override::~Override() { Installed() = _previous; }

}  // namespace VMR::Platform
