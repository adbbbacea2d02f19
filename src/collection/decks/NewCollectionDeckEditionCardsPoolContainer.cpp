/*
 * Binds the cells of a recycled card grid to cards and keeps their marks in step with the deck
 * being edited. CreateEntry hooks a cell's click once, ApplyModel repaints the cell and renews its
 * subscriptions when it is bound again, and DestroyEntry drops what both have stored. Three maps
 * keyed by the entry's address hold the click, the painting's token source and the mark
 * subscriptions, so one cell can be ended without touching the others. Marks come in from the
 * edition service's selected list; clicks go out through the subject.
 */
#include "collection/decks/NewCollectionDeckEditionCardsPoolContainer.h"

#include <algorithm>
#include <optional>

#include "cards/DisplayCardsService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "platform/engine/GameObject.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Services::Cards::SquareCardUIDisplayer;

// Inside a destructor this call resolves to the class's own override; OnDestroy may have run it
// already.
NewCollectionDeckEditionCardsPoolContainer::~NewCollectionDeckEditionCardsPoolContainer() { OnDestruction(); }

void NewCollectionDeckEditionCardsPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    // Either may be absent: ApplyModel then skips the marks or the painting, while clicks still
    // work.
    _service = container.TryResolve<NewCollectionDeckEditionService>();
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
}

void NewCollectionDeckEditionCardsPoolContainer::CreateEntry(Entry& entry) {
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    auto* clickable = square ? square->GetParts().Clickable.Get() : nullptr;
    if (!clickable) return;
    // The entry's model at the time of the click: the cell is re-bound as the grid scrolls.
    Platform::Handle<Entry> handle(&entry);
    _clicks[&entry] = clickable->LeftClickEvent().Subscribe([this, handle](const Core::UI::ClickEvent&) {
        if (auto* shown = handle.Get()) _clickSubject->OnNext(shown->Model);
    });
}

void NewCollectionDeckEditionCardsPoolContainer::ApplyModel(Entry& entry, const CardPtr& previousModel, const CardPtr& model) {
    (void)previousModel;
    // The old binding ends before the null check below, so a cell given no model keeps neither a
    // running painting nor the marks of its former card.
    if (auto found = _disposables.find(&entry); found != _disposables.end() && found->second) found->second->Dispose();
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) Extensions::CancelAndDispose(found->second);
    auto& source = _tokenSources[&entry];
    source = std::make_unique<Platform::CancellationTokenSource>();
    auto& disposables = _disposables[&entry];
    disposables = std::make_unique<Platform::CompositeDisposable>();
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    if (!square || !model) return;
    widget->GetGameObject().SetActive(true);
    // The token belongs to this binding, so the next ApplyModel or DestroyEntry cancels a painting
    // still under way.
    if (_display)
        _display->DisplayCardAsync(model, square, false, source->Token(), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
    if (!_service) return;
    Platform::Handle<SquareCardUIDisplayer> shown(square);
    // Copied so that the callbacks compare against the card bound here, not against whatever the
    // entry shows later.
    const auto uuid = model->Uuid;
    const auto root = model->RootIAN;
    disposables->Add(_service->SelectedCardsRx().Subscribe([this, shown, uuid, root](const NewCollectionDeckEditionService::CardList& list) {
        auto* target = shown.Get();
        if (!target || !list) return;
        // Say the deck holds print A, and the grid shows A and B of one root and C of another: A's
        // cell takes the selected mark, B's takes the swap mark and C's takes neither. A card
        // without a root gets no swap mark.
        const bool selected =
            std::any_of(list->begin(), list->end(), [&uuid](const CardPtr& card) { return card && card->Uuid == uuid; });
        target->EnableSelected(selected);
        if (selected) {
            target->EnableSwap(false);
            // The other prints of this design in view would now replace it.
            for (const auto& handle : GetEntries()) {
                auto* other = handle.Get();
                if (!other || !other->Model || !root) continue;
                if (other->Model->Uuid == uuid || other->Model->RootIAN != root) continue;
                auto* otherSquare = other->Displayer ? other->Displayer->Square() : nullptr;
                if (!otherSquare) continue;
                _log.Info("Enable Swap");
                otherSquare->EnableSwap(true);
            }
            return;
        }
        const bool sameRoot =
            root && std::any_of(list->begin(), list->end(), [&root](const CardPtr& card) { return card && card->RootIAN == root; });
        target->EnableSwap(sameRoot);
    }));
    // Once a card leaves the deck, cells bound to its root have nothing to replace and lose the
    // swap mark.
    disposables->Add(_service->OnRemoveCardFromSelected().Subscribe([shown, root](const CardPtr& removed) {
        auto* target = shown.Get();
        if (target && removed && root && removed->RootIAN == root) target->EnableSwap(false);
    }));
}

void NewCollectionDeckEditionCardsPoolContainer::DestroyEntry(Entry& entry) {
    // Erased as well as ended: the keys are bare addresses, and a later entry at the same address
    // must not find this one's state.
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

// Emptying the maps makes a second run, from OnDestroy or the destructor, find nothing to do.
void NewCollectionDeckEditionCardsPoolContainer::OnDestruction() {
    for (auto& [entry, disposables] : _disposables)
        if (disposables) disposables->Dispose();
    _disposables.clear();
    for (auto& [entry, source] : _tokenSources) Extensions::CancelAndDispose(source);
    _tokenSources.clear();
    for (auto& [entry, click] : _clicks) click.Dispose();
    _clicks.clear();
}

void NewCollectionDeckEditionCardsPoolContainer::OnDestroy() {
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
