#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "overlays/popup/logic/PopupButton.h"

namespace VMR::Core::Scenes::Context::Popup::Logic {

// The content of one popup.
class PopupRequest {
public:
    // Not closable; the warning box is shown, and must be ticked, when the warning is not blank.
    PopupRequest(std::string title, std::string message, std::string warningMessage, const std::vector<PopupButton>& buttons);
    // The same, closable: the quit callback runs after a close by the close button, background or back key.
    PopupRequest(std::string title, std::string message, std::function<void()> quitCallback, std::string warningMessage,
                 const std::vector<PopupButton>& buttons);
    // Closable, with a reminder box whose new state goes to the reminder callback on each click.
    PopupRequest(std::string title, std::string message, std::string reminderMessage,
                 std::function<void(bool)> reminderCallback, std::function<void()> quitCallback,
                 const std::vector<PopupButton>& buttons);

    std::string Title;
    std::string Message;
    std::string WarningMessage;
    std::string ReminderMessage;
    // Absent when the request has no button.
    std::optional<std::vector<PopupButton>> Buttons;
    bool IsQuitable = false;
    bool IsCheckNeeded = false;
    bool IsReminderNeeded = false;
    std::function<void()> QuitCallback;
    std::function<void(bool)> ReminderCallback;

    // Set by the popup layer when it takes the request; a request nobody took was dropped.
    bool IsShown = false;
};

}  // namespace VMR::Core::Scenes::Context::Popup::Logic
