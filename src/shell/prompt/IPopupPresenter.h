#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VMR::Core::Services::Prompt {

// The modal popup as the base services know it; the popup layer that shows it sits above the shell.
class IPopupPresenter {
public:
    // A button given as (text, action).
    using Button = std::pair<std::string, std::function<void()>>;

    virtual ~IPopupPresenter() = default;
    // Each returns whether the popup was shown; a request that cannot be shown now is dropped.
    virtual bool Display(const std::string& message, const std::string& title, const std::string& buttonText,
                         std::function<void()> callback) = 0;
    virtual bool Display(const std::string& message, const std::string& title, const std::vector<Button>& buttons) = 0;
    virtual bool DisplayQuitable(const std::string& message, const std::string& title, std::function<void()> quitCallback,
                                 const std::vector<Button>& buttons) = 0;
};

}  // namespace VMR::Core::Services::Prompt
