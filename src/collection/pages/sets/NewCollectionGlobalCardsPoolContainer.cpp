/*
 * Binds pooled grid cells to card models and merges the clicks on them into one stream of models.
 * A cell passes through CreateEntry, ApplyModel and DestroyEntry, and maps keyed by its address
 * hold its click subscription, cancellation source and disposables in between. Rebinding replaces
 * the source and the disposables but keeps the click subscription. Both OnDestroy and the
 * destructor go through OnDestruction, which empties the maps.
 */
#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"

#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/GameObject.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

using GlobalCardsSources = Utils::Extensions::CancellationTokenSourceExtensions;

// Inside a destructor the virtual call resolves to this class's own version, which the base
// destructor could no longer reach. If OnDestroy has already run, the maps are empty and the loops
// do nothing.
NewCollectionGlobalCardsPoolContainer::~NewCollectionGlobalCardsPoolContainer() { OnDestruction(); }

void NewCollectionGlobalCardsPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    // The service may be absent: _display then stays null, and ApplyModel activates the cells
    // without painting them.
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
}

void NewCollectionGlobalCardsPoolContainer::CreateEntry(NewCollectionCardDisplayerPoolEntry& entry) {
    auto* displayer = entry.Displayer.Get();
    auto* clickable = displayer ? displayer->Clickable() : nullptr;
    if (!clickable) return;
    // The entry's model at the time of the click: the cell is re-bound as the list scrolls.
    Platform::Handle<NewCollectionCardDisplayerPoolEntry> handle(&entry);
    _clicks[&entry] = clickable->LeftClickEvent().Subscribe([this, handle](const Core::UI::ClickEvent&) {
        if (auto* shown = handle.Get()) _clickSubject->OnNext(shown->Model);
    });
}

void NewCollectionGlobalCardsPoolContainer::ApplyModel(NewCollectionCardDisplayerPoolEntry& entry, const CardPtr& previousModel,
                                                        const CardPtr& model) {
    (void)previousModel;
    // The earlier binding is stopped before the null check further down, so a cell given a null
    // model also stops painting its old card.
    if (auto found = _disposables.find(&entry); found != _disposables.end() && found->second) found->second->Dispose();
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) GlobalCardsSources::CancelAndDispose(found->second);
    auto& source = _tokenSources[&entry];
    source = std::make_unique<Platform::CancellationTokenSource>();
    _disposables[&entry] = std::make_unique<Platform::CompositeDisposable>();
    auto* displayer = entry.Displayer.Get();
    if (!displayer || !model) return;
    displayer->GetGameObject().SetActive(true);
    if (_display)
        _display->DisplayCardAsync(model, displayer, false, source->Token(), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
}

// The keys are raw addresses, so the erasing matters: an entry later created at the same address
// would otherwise meet the state of the old one.
void NewCollectionGlobalCardsPoolContainer::DestroyEntry(NewCollectionCardDisplayerPoolEntry& entry) {
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) {
        GlobalCardsSources::CancelAndDispose(found->second);
        _tokenSources.erase(found);
    }
    if (auto found = _disposables.find(&entry); found != _disposables.end()) {
        if (found->second) found->second->Dispose();
        _disposables.erase(found);
    }
    if (auto found = _clicks.find(&entry); found != _clicks.end()) {
        found->second.Dispose();
        _clicks.erase(found);
    }
}

void NewCollectionGlobalCardsPoolContainer::OnDestruction() {
    for (auto& [entry, disposables] : _disposables)
        if (disposables) disposables->Dispose();
    _disposables.clear();
    for (auto& [entry, source] : _tokenSources) GlobalCardsSources::CancelAndDispose(source);
    _tokenSources.clear();
    for (auto& [entry, click] : _clicks) click.Dispose();
    _clicks.clear();
}

void NewCollectionGlobalCardsPoolContainer::OnDestroy() {
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
