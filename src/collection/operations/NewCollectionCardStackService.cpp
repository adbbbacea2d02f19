/*
 * Opens and closes the card stack: it stores how the stack was opened, then starts the move to its
 * scene without waiting for it to finish.
 */
#include "collection/operations/NewCollectionCardStackService.h"

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionCardStackService::OpenCardStack(std::string ian, int count, bool isStandard, bool forceCraftTabWhenItemDetails,
                                                  bool canShred, bool craftToAlt, bool replaceScene) {
    // The previous design's copies go before the new ian is set, so the two are not seen together.
    _cardsRx->SetValue(nullptr);
    CurrentCardStackIan = std::move(ian);
    CurrentCardIsStandard = isStandard;
    ForceCraftTabWhenItemDetails = forceCraftTabWhenItemDetails;
    CanShred = canShred;
    CraftToAlt = craftToAlt;
    _consultation.SetCurrentOpenedCardCount(count);
    const std::string scene(NewCollectionConsts::NEW_COLLECTION_CARD_STACK_SCENE);
    if (replaceScene)
        _navigation.ReplaceAsync(scene).Forget();
    else
        _navigation.PushAsync(scene).Forget();
}

void NewCollectionCardStackService::CloseCardStack() {
    // Subscribers called during OnNext still read the craft-tab flag as it was.
    _closeCardStackEvent.OnNext(Platform::Unit{});
    ForceCraftTabWhenItemDetails = false;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
