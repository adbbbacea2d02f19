/*
 * Holds one card and a handle to the view it was clicked on while the overlay scene is up, and
 * drops both on closing.
 */
#include "inventory/result/CardSingleOverviewService.h"

#include <string>

#include "cards/display/NewCardUIDisplayer.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

void CardSingleOverviewService::Open(CardPtr model, Platform::Handle<Services::Cards::NewCardUIDisplayer> source) {
    if (!model || !source.Get()) {
        _log.Error("[CardSingleOverviewService.Open] Null argument not admitted");
        return;
    }
    // Stored before the scene is requested, so both are in place by the time the overlay starts.
    _cardModel = std::move(model);
    _sourceDisplayer = source;
    _nav.AddTransitionSceneAsync(std::string(SCENE)).Forget();
}

void CardSingleOverviewService::Close() {
    _cardModel.reset();
    _sourceDisplayer = {};
    _nav.RemoveTransitionSceneAsync(std::string(SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
