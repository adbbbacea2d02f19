/*
 * Builds the requests that PopupManager reads and derives their flags from the arguments: the
 * constructor chosen decides whether the popup is quitable, and a text that is not blank asks for
 * its check box.
 */
#include "overlays/popup/logic/PopupRequest.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Scenes::Context::Popup::Logic {

namespace {
// Stores an empty list as nullopt, so a list that is present has at least one button.
std::optional<std::vector<PopupButton>> Present(const std::vector<PopupButton>& buttons) {
    if (buttons.empty()) return std::nullopt;
    return buttons;
}
}  // namespace

PopupRequest::PopupRequest(std::string title, std::string message, std::string warningMessage,
                           const std::vector<PopupButton>& buttons)
    : Title(std::move(title)), Message(std::move(message)), WarningMessage(std::move(warningMessage)),
      Buttons(Present(buttons)) {
    // Tests the member, because the parameter has already been moved from.
    IsCheckNeeded = !Utils::StringUtils::IsBlank(WarningMessage);
}

PopupRequest::PopupRequest(std::string title, std::string message, std::function<void()> quitCallback,
                           std::string warningMessage, const std::vector<PopupButton>& buttons)
    : PopupRequest(std::move(title), std::move(message), std::move(warningMessage), buttons) {
    // Set in the body, since a delegating constructor can't initialise members in its list.
    IsQuitable = true;
    QuitCallback = std::move(quitCallback);
}

PopupRequest::PopupRequest(std::string title, std::string message, std::string reminderMessage,
                           std::function<void(bool)> reminderCallback, std::function<void()> quitCallback,
                           const std::vector<PopupButton>& buttons)
    : Title(std::move(title)), Message(std::move(message)), ReminderMessage(std::move(reminderMessage)),
      Buttons(Present(buttons)), QuitCallback(std::move(quitCallback)), ReminderCallback(std::move(reminderCallback)) {
    IsQuitable = true;
    // WarningMessage and IsCheckNeeded keep their defaults here, as this constructor doesn't
    // delegate.
    IsReminderNeeded = !Utils::StringUtils::IsBlank(ReminderMessage);
}

}  // namespace VMR::Core::Scenes::Context::Popup::Logic
