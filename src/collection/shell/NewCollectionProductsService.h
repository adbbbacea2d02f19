#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductCardModel.h"
#include "craft/ICraftCollection.h"
#include "platform/di/Roles.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

// The set whose products are listed, that list, and the order to fetch the cards again.
class NewCollectionProductsService : public Craft::ICraftSetCards {
public:
    using Products = std::shared_ptr<const std::vector<ProductCardModel>>;

    using Inject = Platform::Deps<NewCollectionNavigationService>;
    explicit NewCollectionProductsService(NewCollectionNavigationService& navigation) : _navigation(navigation) {}

    void OpenSerie(std::shared_ptr<NewCollectionSetModel> set);
    // The absent list goes out before the set list loads, so no branch shows the old set's products.
    void CloseSerie();
    void SetProducts(Products models) { _productsRx->SetValue(std::move(models)); }
    void RefreshCards() override { _refetchCardsEvent.OnNext(Platform::Unit{}); }
    // Once a set mission is claimed: the flags read as known and false, not as unknown.
    void ClearClaimableMissionsRewardsFlags();

    Platform::ReadOnlyReactiveProperty<Products> ProductsRx() const { return _productsRx->AsReadOnly(); }
    Platform::Observable<Platform::Unit> RefetchCardsEvent() const { return _refetchCardsEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> ClearClaimableFlagsEvent() const { return _clearClaimableFlagsEvent.AsObservable(); }
    const std::shared_ptr<NewCollectionSetModel>& CurrentSet() const { return _currentSet; }
    std::optional<int> CurrentSetCardsMaxCount() const override {
        return _currentSet ? std::optional<int>(_currentSet->CardsMaxCount) : std::nullopt;
    }

private:
    NewCollectionNavigationService& _navigation;
    std::shared_ptr<NewCollectionSetModel> _currentSet;
    std::unique_ptr<Platform::ReactiveProperty<Products>> _productsRx =
        std::make_unique<Platform::ReactiveProperty<Products>>(std::make_shared<const std::vector<ProductCardModel>>());
    Platform::Subject<Platform::Unit> _refetchCardsEvent;
    Platform::Subject<Platform::Unit> _clearClaimableFlagsEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
