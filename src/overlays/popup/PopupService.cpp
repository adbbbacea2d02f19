/*
 * Turns each form of popup call into one request and offers it through the show event. Calls with
 * (text, action) pairs first mark their buttons as emphasised and go on to the variant with
 * triples; every variant ends in Offer. Offer publishes the request and reads its shown mark
 * straight afterwards, so the answer depends on a subscriber that does its work during the call,
 * as PopupManager::OnPopup does. No request is kept here between calls, and whether a popup is
 * visible is tracked by the manager.
 */
#include "overlays/popup/PopupService.h"

namespace VMR::Core::Scenes::Context::Popup {

using Logic::PopupButton;
using Logic::PopupRequest;

// Differs from ButtonsOf for an empty input, which gives nullopt here and an empty vector there.
std::optional<std::vector<PopupButton>> PopupService::ButtonsFromTuples(const std::vector<PopupButtonTriple>& buttons) {
    if (buttons.empty()) return std::nullopt;
    return ButtonsOf(buttons);
}

// Keeps the order and copies names and callbacks, so the caller's list may go away once the call
// returns.
std::vector<PopupButton> PopupService::ButtonsOf(const std::vector<PopupButtonTriple>& buttons) {
    std::vector<PopupButton> converted;
    converted.reserve(buttons.size());
    for (const auto& [name, callback, isEmphasized] : buttons) converted.emplace_back(name, callback, isEmphasized);
    return converted;
}

std::vector<PopupButtonTriple> PopupService::Emphasized(const std::vector<PopupButtonPair>& buttons) {
    std::vector<PopupButtonTriple> triples;
    triples.reserve(buttons.size());
    for (const auto& [name, callback] : buttons) triples.emplace_back(name, callback, true);
    return triples;
}

bool PopupService::Offer(PopupRequest request) {
    // Shared, because the subscriber receives the same object and sets IsShown on it; a copy would
    // leave the mark here unset.
    auto offered = std::make_shared<PopupRequest>(std::move(request));
    // With no subscriber nothing sets IsShown, so the request counts as dropped.
    _showEvent.OnNext(offered);
    if (offered->IsShown) return true;
    // Callers that wait on a button learn from the result; the log says which popup never showed.
    _log.Warning("Popup dropped, another one is visible or the popup layer is not loaded: \"" + offered->Title + "\"");
    return false;
}

bool PopupService::Display(const std::string& message, const std::string& title, const std::string& buttonText,
                           std::function<void()> callback) {
    // The one button is emphasised, like those made from pairs.
    return DisplayVariant(message, title, {PopupButtonTriple(buttonText, std::move(callback), true)});
}

bool PopupService::Display(const std::string& message, const std::string& title, const std::vector<PopupButtonPair>& buttons) {
    return DisplayVariant(message, title, Emphasized(buttons));
}

bool PopupService::DisplayVariant(const std::string& message, const std::string& title,
                                  const std::vector<PopupButtonTriple>& buttons) {
    // The type of the third argument picks the constructor: a string is the warning text, a
    // function the quit callback.
    return Offer(PopupRequest(title, message, std::string(), ButtonsOf(buttons)));
}

bool PopupService::DisplayWarning(const std::string& message, const std::string& title, const std::string& warningMessage,
                                  const std::vector<PopupButtonPair>& buttons) {
    return DisplayWarningVariant(message, title, warningMessage, Emphasized(buttons));
}

bool PopupService::DisplayWarningVariant(const std::string& message, const std::string& title,
                                         const std::string& warningMessage, const std::vector<PopupButtonTriple>& buttons) {
    return Offer(PopupRequest(title, message, warningMessage, ButtonsOf(buttons)));
}

bool PopupService::DisplayWarningQuitable(const std::string& message, const std::string& title,
                                          const std::string& warningMessage, std::function<void()> quitCallback,
                                          const std::vector<PopupButtonPair>& buttons) {
    return DisplayWarningQuitableVariant(message, title, warningMessage, std::move(quitCallback), Emphasized(buttons));
}

bool PopupService::DisplayWarningQuitableVariant(const std::string& message, const std::string& title,
                                                 const std::string& warningMessage, std::function<void()> quitCallback,
                                                 const std::vector<PopupButtonTriple>& buttons) {
    // The quit callback comes before the warning text here, which selects the constructor that
    // makes the popup quitable. An empty callback still gives a quit button, since that
    // constructor sets IsQuitable regardless and PopupManager tests the callback before calling
    // it.
    return Offer(PopupRequest(title, message, std::move(quitCallback), warningMessage, ButtonsOf(buttons)));
}

bool PopupService::DisplayReminderQuitable(const std::string& title, const std::string& message,
                                           const std::string& reminderMessage, std::function<void(bool)> reminderCallback,
                                           std::function<void()> quitCallback, const std::vector<PopupButtonPair>& buttons) {
    return DisplayReminderQuitableVariant(title, message, reminderMessage, std::move(reminderCallback),
                                          std::move(quitCallback), Emphasized(buttons));
}

bool PopupService::DisplayReminderQuitableVariant(const std::string& title, const std::string& message,
                                                  const std::string& reminderMessage,
                                                  std::function<void(bool)> reminderCallback,
                                                  std::function<void()> quitCallback,
                                                  const std::vector<PopupButtonTriple>& buttons) {
    // Title and message trade places only in this method's parameters; the request takes the title
    // first in every constructor.
    return Offer(PopupRequest(title, message, reminderMessage, std::move(reminderCallback), std::move(quitCallback),
                              ButtonsOf(buttons)));
}

bool PopupService::DisplayQuitable(const std::string& message, const std::string& title,
                                   std::function<void()> quitCallback, const std::vector<PopupButtonPair>& buttons) {
    return DisplayQuitableVariant(message, title, std::move(quitCallback), Emphasized(buttons));
}

bool PopupService::DisplayQuitableVariant(const std::string& message, const std::string& title,
                                          std::function<void()> quitCallback, const std::vector<PopupButtonTriple>& buttons) {
    return Offer(PopupRequest(title, message, std::move(quitCallback), std::string(), ButtonsOf(buttons)));
}

// Only a signal: PopupManager::Hide does the closing, and logs an error if no popup is visible.
void PopupService::Hide() { _hideEvent.OnNext(Platform::Unit{}); }

}  // namespace VMR::Core::Scenes::Context::Popup
