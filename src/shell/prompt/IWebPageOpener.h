#pragma once

#include <string>

namespace VMR::Core::Services::Prompt {

// Opens a web page for the base services; the web view that does it sits above the shell.
class IWebPageOpener {
public:
    virtual ~IWebPageOpener() = default;
    // Returns at once, the page opening in the background.
    virtual void OpenPage(const std::string& url) = 0;
};

}  // namespace VMR::Core::Services::Prompt
