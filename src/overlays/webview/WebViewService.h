#pragma once

#include <string>
#include <vector>

namespace VMR::Core::Services::WebView {

// Web pages in front of the game. Built by the overlay subsystem.
class WebViewService {
public:
    virtual ~WebViewService() = default;
    // A portal address is opened through the portal's sign-on when someone is signed in; any other
    // address directly, with the parameters appended.
    virtual void Open(const std::string& url, const std::vector<std::string>& urlParameters) = 0;
};

}  // namespace VMR::Core::Services::WebView
