/*
 * Holds the parts of the enlarged card's view and turns clicks on its quit button into an event
 * that others subscribe to.
 */
#include "inventory/result/CardSingleOverviewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

void CardSingleOverviewController::Awake() {
    // Without a quit button the event never fires.
    if (auto* button = _parts.QuitBtn.Get()) button->OnClick().AddListener([this] { _quitEvent.OnNext(Platform::Unit{}); });
}

void CardSingleOverviewController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.CanvasGroup, _parts.DisplayerContainer, _parts.QuitBtn);
}

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
