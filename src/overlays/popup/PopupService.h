#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VMR::Core::Services::Popup {

// A popup button: its text and what pressing it does.
using PopupButton = std::pair<std::string, std::function<void()>>;

// Popups of the overlay layer. While a popup is shown, every new request is dropped. Built by the
// overlay subsystem.
class PopupService {
public:
    virtual ~PopupService() = default;
    virtual void Display(const std::string& message, const std::string& title, const std::vector<PopupButton>& buttons) = 0;
    // One button; the callback (may be empty) runs when it is pressed.
    virtual void Display(const std::string& message, const std::string& title, const std::string& buttonText,
                         std::function<void()> callback) = 0;
    // The closable popup: its close button, a background tap and the back key close it, then the quit
    // callback (may be empty) runs. Buttons may be empty.
    virtual void DisplayQuitable(const std::string& message, const std::string& title, std::function<void()> quitCallback,
                                 const std::vector<PopupButton>& buttons) = 0;
};

}  // namespace VMR::Core::Services::Popup
