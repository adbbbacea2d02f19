/*
 * Keeps each pooled product cell tied to the design it currently shows. CreateEntry wires a cell's
 * clicks once, and ApplyModel runs for each binding: it ends what the previous binding started,
 * then paints and subscribes under a new token source and a new disposable. DestroyEntry ends the
 * binding of one cell and OnDestruction those of all. Both maps are keyed by the cell's address,
 * so a cell's records have to go before that address can be reused.
 */
#include "collection/pages/products/NewCollectionProductPoolContainer.h"

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/ProductUIDisplayer.h"
#include "collection/pages/ProductDetailsService.h"
#include "platform/engine/GameObject.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

using ProductPoolSources = Utils::Extensions::CancellationTokenSourceExtensions;

// OnDestroy may have run the same cleanup already, so OnDestruction has to bear a second call.
// From a destructor the call does not reach an override in a derived class.
NewCollectionProductPoolContainer::~NewCollectionProductPoolContainer() { OnDestruction(); }

void NewCollectionProductPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    // Either service may be absent, which leaves a null pointer that ApplyModel tests before use.
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
    _productDetails = container.TryResolve<ProductDetailsService>();
}

void NewCollectionProductPoolContainer::CreateEntry(NewCollectionProductPoolEntry& entry) {
    auto* product = entry.Displayer.Get();
    if (!product || !_life) return;
    // The entry's model at the time of the click: the cell is re-bound as the list scrolls.
    Platform::Handle<NewCollectionProductPoolEntry> handle(&entry);
    // The handle is looked up at each click, so a cell that has gone yields a null model instead
    // of a dangling reference.
    const auto shown = [handle]() -> ProductPtr {
        const auto* current = handle.Get();
        return current ? current->Model : nullptr;
    };
    if (auto* card = product->CardDisplayer(); card && card->Clickable())
        _life->Add(card->Clickable()->LeftClickEvent().Subscribe([this, shown](const Core::UI::ClickEvent&) {
            const auto model = shown();
            // A click on a cell without a model is still sent on, with a null card; listeners on
            // the lore, craft and merge streams have to expect null too.
            _click->OnNext(model ? model->CardModel : nullptr);
        }));
    _life->Add(product->LoreEvent().Subscribe([this, shown](const Platform::Unit&) {
        const auto model = shown();
        _clickLore->OnNext(model ? model->CardModel : nullptr);
    }));
    _life->Add(product->CraftEvent().Subscribe([this, shown](const Platform::Unit&) { _clickCraft->OnNext(shown()); }));
    _life->Add(product->MergeEvent().Subscribe([this, shown](const Platform::Unit&) { _clickMerge->OnNext(shown()); }));
    _life->Add(product->ShopEvent().Subscribe([this](const Platform::Unit&) { _clickShop->OnNext(Platform::Unit{}); }));
}

void NewCollectionProductPoolContainer::ApplyModel(NewCollectionProductPoolEntry& entry, const ProductPtr& previousModel,
                                                   const ProductPtr& model) {
    (void)previousModel;
    // Ending the old binding comes before the null test below, so binding a cell to no model also
    // stops its painting and its subscription.
    if (auto found = _disposables.find(&entry); found != _disposables.end() && found->second) found->second->Dispose();
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) ProductPoolSources::CancelAndDispose(found->second);
    auto& source = _tokenSources[&entry];
    // A cancelled source cannot be used again, so each binding gets a new one.
    source = std::make_unique<Platform::CancellationTokenSource>();
    auto& subscriptions = _disposables[&entry];
    subscriptions = std::make_unique<Platform::CompositeDisposable>();
    auto* product = entry.Displayer.Get();
    if (!product || !model) return;
    // The task is not awaited; the token is what ends it once the cell shows another design.
    if (_display && model->CardModel)
        _display
            ->DisplayCardAsync(model->CardModel, product->CardDisplayer(), false, source->Token(), std::nullopt, std::nullopt,
                               DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, true, false)
            .Forget();
    product->EnableCraft(model->CanAwaken);
    product->EnableMerge(model->CanMerge);
    product->EnableLore(model->CanClaimGold);
    product->EnableShop(model->InShop);
    if (!_productDetails) return;
    // Claimed from the design's page: this tile drops its tag without a refetch.
    Platform::Handle<Services::Cards::ProductUIDisplayer> view(product);
    subscriptions->Add(_productDetails->OnLoreClaimedEvent().Subscribe([model, view](const std::string& uuid) {
        if (!model->CardModel || model->CardModel->Uuid != uuid) return;
        // The model is changed along with the view, so the tag stays off when this model is bound
        // to a cell again. The captured shared pointer keeps the model alive until the binding is
        // disposed.
        model->CanClaimGold = false;
        if (auto* shownView = view.Get()) shownView->EnableLore(false);
    }));
}

void NewCollectionProductPoolContainer::DestroyEntry(NewCollectionProductPoolEntry& entry) {
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) {
        ProductPoolSources::CancelAndDispose(found->second);
        _tokenSources.erase(found);
    }
    if (auto found = _disposables.find(&entry); found != _disposables.end()) {
        if (found->second) found->second->Dispose();
        _disposables.erase(found);
    }
}

void NewCollectionProductPoolContainer::OnDestruction() {
    if (_life) _life->Dispose();
    // Clearing the maps leaves a second run with no bindings to end; only _life is disposed again.
    for (auto& [entry, disposables] : _disposables)
        if (disposables) disposables->Dispose();
    _disposables.clear();
    for (auto& [entry, source] : _tokenSources) ProductPoolSources::CancelAndDispose(source);
    _tokenSources.clear();
}

void NewCollectionProductPoolContainer::OnDestroy() {
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
