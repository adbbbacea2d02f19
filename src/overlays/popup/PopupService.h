/*
 * Declares the entry point through which the client shows and hides its modal popup, and the two
 * events that link it to the popup layer. Callers use the display forms while the popup layer
 * subscribes to the events, so neither has to hold the other. Apart from the single-button form,
 * the forms come in twos: one takes pairs, whose buttons all become emphasised, and one takes
 * triples, which choose the emphasis per button. Quitable forms add a quit button and a back
 * action, warning and reminder forms a check box.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "overlays/popup/logic/PopupRequest.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "shell/prompt/IPopupPresenter.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Context::Popup {

// A button given as (text, action): always emphasised.
using PopupButtonPair = Services::Prompt::IPopupPresenter::Button;
// A button given as (text, action, emphasised).
using PopupButtonTriple = std::tuple<std::string, std::function<void()>, bool>;

// The one modal popup of the client. Every form builds a request and offers it to the popup layer at once;
// it returns whether the popup was shown. While a popup is visible, or before the popup scene listens,
// the request is dropped (with a warning), never queued.
class PopupService : public Services::Prompt::IPopupPresenter {
public:
    static constexpr std::string_view LOG = "PopupService";
    using Request = std::shared_ptr<Logic::PopupRequest>;

    ~PopupService() override = default;

    // Emits during the call that offers the request. A subscriber that shows it has to set IsShown
    // on the shared request before returning, or the caller is told that it was dropped.
    Platform::Observable<Request> ShowEvent() const { return _showEvent.AsObservable(); }
    // Asks for the popup to close; it does not report that the view has closed.
    Platform::Observable<Platform::Unit> HideEvent() const { return _hideEvent.AsObservable(); }

    bool Display(const std::string& message, const std::string& title, const std::string& buttonText,
                 std::function<void()> callback) override;
    bool Display(const std::string& message, const std::string& title, const std::vector<PopupButtonPair>& buttons) override;
    bool DisplayVariant(const std::string& message, const std::string& title, const std::vector<PopupButtonTriple>& buttons);
    // The check box is wanted only if warningMessage is not blank; a blank one gives a popup
    // without it.
    bool DisplayWarning(const std::string& message, const std::string& title, const std::string& warningMessage,
                        const std::vector<PopupButtonPair>& buttons);
    bool DisplayWarningVariant(const std::string& message, const std::string& title, const std::string& warningMessage,
                               const std::vector<PopupButtonTriple>& buttons);
    // quitCallback runs when the quit button or the back action closes the popup, after the hide
    // has been started; it may be empty.
    bool DisplayWarningQuitable(const std::string& message, const std::string& title, const std::string& warningMessage,
                                std::function<void()> quitCallback, const std::vector<PopupButtonPair>& buttons);
    bool DisplayWarningQuitableVariant(const std::string& message, const std::string& title,
                                       const std::string& warningMessage, std::function<void()> quitCallback,
                                       const std::vector<PopupButtonTriple>& buttons);
    // These two take the title first.
    bool DisplayReminderQuitable(const std::string& title, const std::string& message, const std::string& reminderMessage,
                                 std::function<void(bool)> reminderCallback, std::function<void()> quitCallback,
                                 const std::vector<PopupButtonPair>& buttons);
    // reminderCallback reaches the view only if reminderMessage is not blank.
    bool DisplayReminderQuitableVariant(const std::string& title, const std::string& message,
                                        const std::string& reminderMessage, std::function<void(bool)> reminderCallback,
                                        std::function<void()> quitCallback, const std::vector<PopupButtonTriple>& buttons);
    bool DisplayQuitable(const std::string& message, const std::string& title, std::function<void()> quitCallback,
                         const std::vector<PopupButtonPair>& buttons) override;
    bool DisplayQuitableVariant(const std::string& message, const std::string& title, std::function<void()> quitCallback,
                                const std::vector<PopupButtonTriple>& buttons);
    void Hide();

    // Absent for no button.
    static std::optional<std::vector<Logic::PopupButton>> ButtonsFromTuples(const std::vector<PopupButtonTriple>& buttons);

private:
    static std::vector<PopupButtonTriple> Emphasized(const std::vector<PopupButtonPair>& buttons);
    static std::vector<Logic::PopupButton> ButtonsOf(const std::vector<PopupButtonTriple>& buttons);
    // Takes the request by value and moves it into shared ownership with the subscribers.
    bool Offer(Logic::PopupRequest request);

    // Private, so that only this class can emit; the getters above give out the subscribing side.
    Platform::Subject<Request> _showEvent;
    Platform::Subject<Platform::Unit> _hideEvent;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Context::Popup
