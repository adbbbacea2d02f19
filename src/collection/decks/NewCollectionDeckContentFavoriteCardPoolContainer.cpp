/*
 * Binds the deck's cards to reusable grid cells and keeps three things per cell, keyed by its
 * address: a cancellation source for the painting, the subscriptions that mark the showcased card,
 * and the click subscription. The first two are replaced on each ApplyModel, while the click lasts
 * from CreateEntry to DestroyEntry. OnDestruction ends whatever is left.
 */
#include "collection/decks/NewCollectionDeckContentFavoriteCardPoolContainer.h"

#include <optional>
#include <string>

#include "cards/DisplayCardsService.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "platform/engine/GameObject.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

namespace FavoriteCardPoolMarks {

// No card gives no id, so a deck without a showcased card leaves every cell whose card has an id
// unmarked.
std::optional<std::string> UuidOf(const std::shared_ptr<Services::Cards::CardModel>& card) { return card ? card->Uuid : std::nullopt; }

}  // namespace FavoriteCardPoolMarks

// Runs the cleanup again after OnDestroy without harm, as the maps are empty by then.
NewCollectionDeckContentFavoriteCardPoolContainer::~NewCollectionDeckContentFavoriteCardPoolContainer() { OnDestruction(); }

// Either service may be null afterwards; ApplyModel then skips the painting or the marking.
void NewCollectionDeckContentFavoriteCardPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    _service = container.TryResolve<NewCollectionDeckContentService>();
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
}

// Subscribes once per cell, not per card. A cell without a displayer or clickable reports no
// clicks.
void NewCollectionDeckContentFavoriteCardPoolContainer::CreateEntry(CardForSelectionPoolEntry& entry) {
    auto* displayer = entry.Displayer.Get();
    auto* clickable = displayer ? displayer->GetParts().Clickable.Get() : nullptr;
    if (!clickable) return;
    // The entry's model at the time of the click: the cell is re-bound as the list scrolls.
    Platform::Handle<CardForSelectionPoolEntry> handle(&entry);
    _clicks[&entry] = clickable->LeftClickEvent().Subscribe([this, handle](const Core::UI::ClickEvent&) {
        if (auto* shown = handle.Get()) _clickSubject->OnNext(shown->Model);
    });
}

void NewCollectionDeckContentFavoriteCardPoolContainer::ApplyModel(CardForSelectionPoolEntry& entry, const CardPtr& previousModel,
                                                                   const CardPtr& model) {
    (void)previousModel;
    // The old binding ends before the new one starts: its callbacks hold the previous card's id
    // and would go on marking this cell for it.
    if (auto found = _disposables.find(&entry); found != _disposables.end() && found->second) found->second->Dispose();
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) Extensions::CancelAndDispose(found->second);
    auto& source = _tokenSources[&entry];
    source = std::make_unique<Platform::CancellationTokenSource>();
    auto& disposables = _disposables[&entry];
    disposables = std::make_unique<Platform::CompositeDisposable>();
    auto* displayer = entry.Displayer.Get();
    if (!displayer || !model) return;
    displayer->GetGameObject().SetActive(true);
    // Nobody awaits the painting, so the token is the only hold on it here.
    if (_display)
        _display->DisplayCardAsync(model, displayer, false, source->Token(), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
    if (!_service) return;
    // A handle, because the callbacks can fire after the displayer is gone. The id is copied so
    // they need not keep the model.
    Platform::Handle<Services::Cards::CardForSelectionUIDisplayer> shown(displayer);
    const auto uuid = model->Uuid;
    disposables->Add(_service->DeckModel().Subscribe([shown, uuid](const NewCollectionDeckContentService::DeckPtr& deck) {
        auto* target = shown.Get();
        if (!deck || !target) return;
        target->EnableSelected(FavoriteCardPoolMarks::UuidOf(deck->ShowcasedCard) == uuid);
    }));
    // Moves the mark on a pick without waiting for a new deck: if B is picked over A, A's cell
    // compares false and B's true. A null card changes nothing.
    disposables->Add(_service->ShowcasedCardChangedEvent().Subscribe([shown, uuid](const CardPtr& card) {
        auto* target = shown.Get();
        if (!card || !target) return;
        target->EnableSelected(card->Uuid == uuid);
    }));
}

// Entries are erased, not just disposed, since a later cell could be created at the same address
// and would find them.
void NewCollectionDeckContentFavoriteCardPoolContainer::DestroyEntry(CardForSelectionPoolEntry& entry) {
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) {
        Extensions::CancelAndDispose(found->second);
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

void NewCollectionDeckContentFavoriteCardPoolContainer::OnDestruction() {
    for (auto& [entry, disposables] : _disposables)
        if (disposables) disposables->Dispose();
    _disposables.clear();
    for (auto& [entry, source] : _tokenSources) Extensions::CancelAndDispose(source);
    _tokenSources.clear();
    for (auto& [entry, click] : _clicks) click.Dispose();
    _clicks.clear();
}

// The cells' callbacks use this object, so they are ended before the base tears down.
void NewCollectionDeckContentFavoriteCardPoolContainer::OnDestroy() {
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
