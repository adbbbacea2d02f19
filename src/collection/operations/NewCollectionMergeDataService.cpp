/*
 * Keeps the state of the merge being prepared: the target card, its two variant flags and the
 * copies chosen as fodder.
 */
#include "collection/operations/NewCollectionMergeDataService.h"

#include <algorithm>

#include "cards/CardModel.h"
#include "contracts/api/records/FCardCraftPriceData.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service {

// The card is stored before the flags are published, so a subscriber that reads Target() on a flag
// change already gets the new card.
void NewCollectionMergeDataService::SetTarget(const Logic::MergeTargetData& target) {
    _target = target.CardModel;
    _isTargetEternalRx->SetValue(target.IsEternal);
    _isTargetFoilRx->SetValue(target.IsFoil);
}

void NewCollectionMergeDataService::SetFooders(Fooders fooders) {
    // Published before the choices are rebuilt: a subscriber running inside this call still reads
    // the old ManualFooders().
    _foodersRx->SetValue(fooders);
    auto manual = std::make_shared<Cards>();
    if (fooders)
        for (const auto& fooder : *fooders)
            if (fooder.State == DTO::TcgCommon::GqlCraftingState::OWNED) manual->push_back(fooder.CardModel);
    _manualFooders = std::move(manual);
}

void NewCollectionMergeDataService::AddManualFooder(const CardPtr& model) {
    if (!model) return;
    auto manual = std::make_shared<Cards>(*_manualFooders);
    // Owned A1, B1 plus a pick A2 of A's design gives B1, A2.
    const auto same = std::find_if(manual->begin(), manual->end(),
                                   [&](const CardPtr& card) { return card && card->IAN == model->IAN; });
    if (same != manual->end()) manual->erase(same);
    manual->push_back(model);
    _manualFooders = std::move(manual);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service
