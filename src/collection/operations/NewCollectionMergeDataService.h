#pragma once

#include <memory>
#include <vector>

#include "collection/operations/FooderCardModel.h"
#include "collection/operations/MergeTargetData.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::DTO::TcgApi {
struct FCardCraftPriceData;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service {

// The merge being prepared, for the merge scene's lifetime. Lists and prices compare by identity: each
// preview makes new ones, so each is published; the two variant flags compare by value.
class NewCollectionMergeDataService {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Fooders = std::shared_ptr<const std::vector<Logic::FooderCardModel>>;
    using PricePtr = std::shared_ptr<const DTO::TcgApi::FCardCraftPriceData>;
    using Cards = std::vector<CardPtr>;

    using Inject = Platform::Deps<>;
    NewCollectionMergeDataService() = default;

    void SetTarget(const Logic::MergeTargetData& target);
    // Every owned fodder the server proposed becomes the player's choice until they pick another.
    void SetFooders(Fooders fooders);
    void SetFoilTarget(bool isFoil) { _isTargetFoilRx->SetValue(isFoil); }
    void SetStateTarget(bool isEternal) { _isTargetEternalRx->SetValue(isEternal); }
    void SetPriceData(PricePtr priceData) { _priceRx->SetValue(std::move(priceData)); }
    // A picked copy takes the place of the first choice of its design (by IAN) and goes to the end.
    void AddManualFooder(const CardPtr& model);
    void ClearManualFooders() { _manualFooders->clear(); }

    const CardPtr& Target() const { return _target; }
    Platform::ReadOnlyReactiveProperty<Fooders> FoodersRx() const { return _foodersRx->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsTargetFoilRx() const { return _isTargetFoilRx->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsTargetEternalRx() const { return _isTargetEternalRx->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<PricePtr> PriceRx() const { return _priceRx->AsReadOnly(); }
    const Cards& ManualFooders() const { return *_manualFooders; }

private:
    CardPtr _target;
    std::unique_ptr<Platform::ReactiveProperty<Fooders>> _foodersRx = std::make_unique<Platform::ReactiveProperty<Fooders>>();
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isTargetFoilRx = std::make_unique<Platform::ReactiveProperty<bool>>(false);
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isTargetEternalRx = std::make_unique<Platform::ReactiveProperty<bool>>(false);
    std::unique_ptr<Platform::ReactiveProperty<PricePtr>> _priceRx = std::make_unique<Platform::ReactiveProperty<PricePtr>>();
    std::shared_ptr<Cards> _manualFooders = std::make_shared<Cards>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service
