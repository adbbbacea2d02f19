/*
 * Listens to the hand service, the duel facade and the play UI service, and turns what they report
 * into toasts shown by the view. Initialize makes the subscriptions and Dispose ends them. The
 * handlers pick a localisation key, and Alert looks up its text and passes it on. Text from the UI
 * service skips that lookup and goes to the view as it comes.
 */
#include "duel/hud/ui/toasts/PlayToastManager.h"

#include <string>
#include <vector>

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/ui/toasts/PlayToastController.h"
#include "duel/scene/services/HandError.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts {

using Root::Gameplay::Services::HandError;

PlayToastManager::PlayToastManager(Core::Services::Localization::LocalizationService& localization,
                                   Core::Services::Duel::DuelStatusService& status, Core::Services::Duel::DuelFacade& facade,
                                   Root::Gameplay::Services::PlayHandService& hand, Root::UI::PlayUiService& ui,
                                   PlayToastController& view)
    : _localization(localization), _status(status), _facade(facade), _hand(hand), _ui(ui), _view(&view) {}

void PlayToastManager::Initialize() {
    _disposables.Add(_hand.DeckSizeEvent().Subscribe([this](const int32_t& size) { OnDeckSize(size); }));
    _disposables.Add(_hand.OverflowEvent().Subscribe([this](const auto&) { Alert("play/toast/overflow"); }));
    _disposables.Add(_hand.ErrorEvent().Subscribe([this](const HandError& error) { OnHandError(error); }));
    _disposables.Add(_hand.Cards().ObserveAdd().Subscribe([this](const auto&) { OnCardAdded(); }));
    _disposables.Add(_facade.MutationErrorEvent().Subscribe([this](const std::string& error) { OnMutationError(error); }));
    _disposables.Add(_ui.ToastEvent().Subscribe([this](const std::string& text) {
        if (auto* view = _view.Get()) view->Alert(text);
    }));
}

void PlayToastManager::Dispose() { _disposables.Dispose(); }

void PlayToastManager::Alert(std::string_view key, const std::vector<std::string>& values) {
    if (auto* view = _view.Get()) view->Alert(_localization.Get(key, values));
}

void PlayToastManager::OnDeckSize(int32_t size) {
    // Sizes from 5 to 2 take the plural key, 1 and 0 the singular one; anything above 5 is not
    // announced.
    if (size > 5) return;
    Alert(size < 2 ? "play/hud/card-remaining-deck" : "play/hud/cards-remaining-deck", {std::to_string(size)});
}

void PlayToastManager::OnCardAdded() {
    const auto init = _status.Init().Value();
    // Without the initialise step or a positive limit there is nothing to compare with, and a
    // limit of 0 would otherwise raise a toast on every added card.
    if (!init || init->MaximumHandSize < 1) return;
    const auto count = static_cast<int32_t>(_hand.Cards().Count());
    // With a limit of 7, the card that brings the hand to 7 raises the toast, and so does one
    // added beyond it.
    if (count >= init->MaximumHandSize) Alert("play/hud/cards-in-hand", {std::to_string(count)});
}

void PlayToastManager::OnHandError(HandError error) {
    switch (error) {
        case HandError::NotEnoughPower: Alert("play/toast/not-enough-power"); break;
        // The first two refusals stay silent and the third and sixth show the toast, as the count
        // is never reset.
        case HandError::SlotOccupied:
            // Only every third: a player who keeps dropping on a full cell is not flooded.
            if (++_slotOccupiedCount % 3 == 0) Alert("play/toast/slot-occupied");
            break;
        default: break;
    }
}

void PlayToastManager::OnMutationError(const std::string& error) {
    if (error == "DUEL_NOT_ENOUGH_PLAYABLE_POWER") {
        Alert("play/toast/not-enough-power");
    } else if (error == "DECK_IS_EMPTY") {
        Alert("play/toast/empty-deck");
    } else {
        // An unknown code is only logged, so the player sees no toast for it.
        _log.Warning("Unknown mutation error: " + error);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts
