/*
 * Stands between the pooled grid and the page that shows it. The protected overrides act on a cell
 * as it is made, bound or dropped, and the page listens to the five click streams. The services
 * are borrowed and stay null until Construct finds them, while the subjects, the click
 * subscriptions and the records of each cell's binding are owned here and end with the container.
 */
#pragma once

#include <map>
#include <memory>

#include "collection/pages/products/NewCollectionProductPoolEntry.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "ui/pooling/GridPoolContainer.h"

namespace VMR::Core::Services::Cards {
class CardModel;
class DisplayCardsService;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Main::NewCollection {
class ProductDetailsService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

// The set's designs in a virtualised grid. Each binding paints under its own source, so a re-bound cell
// stops painting the design it no longer shows; the tag clicks carry the cell's model at click time.
class NewCollectionProductPoolContainer
    : public Core::UI::GridPoolContainer<NewCollectionProductPoolEntry, std::shared_ptr<ProductCardModel>> {
public:
    using ProductPtr = std::shared_ptr<ProductCardModel>;
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Base = Core::UI::GridPoolContainer<NewCollectionProductPoolEntry, ProductPtr>;

    NewCollectionProductPoolContainer() = default;
    // The copy takes the service pointers but no live state: subjects, subscriptions and maps
    // start fresh from their member initialisers. A listener on the original therefore hears
    // nothing from the copy and has to subscribe to it separately.
    NewCollectionProductPoolContainer(const NewCollectionProductPoolContainer& other)
        : Base(other), _display(other._display), _productDetails(other._productDetails) {}
    ~NewCollectionProductPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    // Has to run before cells are bound: without the display service a binding still sets the tags
    // but paints no card.
    void Construct(Platform::DiContainer& container);

    Platform::Observable<CardPtr> ClickEvent() const { return _click->AsObservable(); }
    Platform::Observable<CardPtr> ClickLoreEvent() const { return _clickLore->AsObservable(); }
    Platform::Observable<ProductPtr> ClickCraftEvent() const { return _clickCraft->AsObservable(); }
    Platform::Observable<ProductPtr> ClickMergeEvent() const { return _clickMerge->AsObservable(); }
    // Carries no product, unlike the other four streams.
    Platform::Observable<Platform::Unit> ClickShopEvent() const { return _clickShop->AsObservable(); }

protected:
    void ApplyModel(NewCollectionProductPoolEntry& entry, const ProductPtr& previousModel, const ProductPtr& model) override;
    void CreateEntry(NewCollectionProductPoolEntry& entry) override;
    void DestroyEntry(NewCollectionProductPoolEntry& entry) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    using EntryKey = const NewCollectionProductPoolEntry*;

    Services::Cards::DisplayCardsService* _display = nullptr;
    ProductDetailsService* _productDetails = nullptr;
    // Holds the click subscriptions of all cells together, since CreateEntry adds them once per
    // cell and a new binding leaves them in place. Their callbacks use this container, so it has
    // to be disposed no later than the subjects below.
    std::unique_ptr<Platform::CompositeDisposable> _life = std::make_unique<Platform::CompositeDisposable>();
    // The address serves only as identity and is not dereferenced through the map. A cell has at
    // most one source, replaced at each binding.
    std::map<EntryKey, std::unique_ptr<Platform::CancellationTokenSource>> _tokenSources;
    std::map<EntryKey, std::unique_ptr<Platform::CompositeDisposable>> _disposables;
    std::unique_ptr<Platform::Subject<CardPtr>> _click = std::make_unique<Platform::Subject<CardPtr>>();
    std::unique_ptr<Platform::Subject<CardPtr>> _clickLore = std::make_unique<Platform::Subject<CardPtr>>();
    std::unique_ptr<Platform::Subject<ProductPtr>> _clickCraft = std::make_unique<Platform::Subject<ProductPtr>>();
    std::unique_ptr<Platform::Subject<ProductPtr>> _clickMerge = std::make_unique<Platform::Subject<ProductPtr>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _clickShop = std::make_unique<Platform::Subject<Platform::Unit>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
