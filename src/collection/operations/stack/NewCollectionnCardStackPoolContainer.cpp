/*
 * Binds the grid's reused entries to card copies and keeps each one current while it is bound.
 * Every binding gets a cancellation source for its painting and a disposable group for its mint
 * and lock events; the next binding of the same entry ends both before it makes new ones. Click
 * subscriptions are made once per entry and live as long as the container. Both maps are keyed by
 * the entry's address, so DestroyEntry has to remove an entry from them before that address can be
 * reused.
 */
#include "collection/operations/stack/NewCollectionnCardStackPoolContainer.h"

#include <optional>
#include <string>

#include "cards/DisplayCardsService.h"
#include "cards/LockCardService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "platform/engine/GameObject.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "wallet/MintCardService.h"
#include "wallet/MintInfoModel.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

using StackSources = Utils::Extensions::CancellationTokenSourceExtensions;
using Services::Cards::SquareCardUIDisplayer;

// In a destructor the call resolves to this class's own OnDestruction. After OnDestroy it runs a
// second time and finds both maps empty.
NewCollectionnCardStackPoolContainer::~NewCollectionnCardStackPoolContainer() { OnDestruction(); }

void NewCollectionnCardStackPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    // The services are optional: without the display service no card is painted, and without the
    // mint or lock service the matching events are not followed.
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
    _mint = container.TryResolve<Services::Blockchain::MintCardService>();
    _lock = container.TryResolve<Services::Cards::LockCardService>();
}

// Subscribes to the clicks once, when the entry is made, and not at each binding; otherwise a
// reused cell would report one click several times.
void NewCollectionnCardStackPoolContainer::CreateEntry(Entry& entry) {
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    auto* clickable = square ? square->GetParts().Clickable.Get() : nullptr;
    if (!clickable) return;
    // The entry's model at the time of the click: the cell is re-bound as the grid scrolls.
    Platform::Handle<Entry> handle(&entry);
    _life.Add(clickable->LeftClickEvent().Subscribe([this, handle](const Core::UI::ClickEvent&) {
        if (auto* shown = handle.Get()) _clickSubject->OnNext(shown->Model);
    }));
}

// Paints under the entry's current source, so ApplyModel has to store a fresh one first. Without a
// source, a square or the display service nothing is drawn.
void NewCollectionnCardStackPoolContainer::Paint(Entry& entry, const CardPtr& model) {
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    auto found = _tokenSources.find(&entry);
    if (!square || !_display || found == _tokenSources.end() || !found->second) return;
    _display->DisplayCardAsync(model, square, false, found->second->Token(), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
}

void NewCollectionnCardStackPoolContainer::ApplyModel(Entry& entry, const CardPtr& previousModel, const CardPtr& model) {
    (void)previousModel;
    // When a cell scrolls from copy A to copy B, A's events are dropped and A's paint is cancelled
    // here, before B gets its own group and source. A slow paint of A then holds a cancelled token
    // and not the one B paints under.
    if (auto found = _disposables.find(&entry); found != _disposables.end() && found->second) found->second->Dispose();
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) StackSources::CancelAndDispose(found->second);
    _tokenSources[&entry] = std::make_unique<Platform::CancellationTokenSource>();
    // The reference stays valid for the rest of the method, since a std::map does not move its
    // elements.
    auto& group = _disposables[&entry];
    group = std::make_unique<Platform::CompositeDisposable>();
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    // A null model ends here, with the old binding already released and an empty group and source
    // in its place.
    if (!square || !model) return;
    widget->GetGameObject().SetActive(true);
    Paint(entry, model);
    Platform::Handle<Entry> shown(&entry);
    Platform::Handle<SquareCardUIDisplayer> target(square);
    // The entry is re-bound to another copy before its group ends: each event checks the copy it was bound for.
    if (_mint)
        group->Add(_mint->MintEvent().Subscribe([this, shown, model](const Services::Blockchain::MintInfoModel& info) {
            Entry* current = shown.Get();
            // Compares the model by pointer and the event by uuid. A card without a uuid never
            // matches.
            if (!current || current->Model != model || !model->Uuid || info.CardUuid != *model->Uuid) return;
            // The model is shared with the list it came from, so the minted state is still there
            // when the copy is bound again after scrolling away.
            model->BlockchainState = DTO::TcgCommon::BlockchainState::MINTED;
            model->TokenId = info.TokenId;
            model->Numbering = info.Numbering;
            Paint(*current, model);
        }));
    if (_lock) {
        // Copied so that the lock handlers need not hold the model. They only switch the mark on
        // the square and leave the model as it is.
        const std::optional<std::string> uuid = model->Uuid;
        group->Add(_lock->LockEvent().Subscribe([target, uuid](const std::string& locked) {
            if (auto* card = target.Get(); card && uuid && locked == *uuid) card->ShowIsLocked(true);
        }));
        group->Add(_lock->UnlockEvent().Subscribe([target, uuid](const std::string& unlocked) {
            if (auto* card = target.Get(); card && uuid && unlocked == *uuid) card->ShowIsLocked(false);
        }));
    }
}

void NewCollectionnCardStackPoolContainer::DestroyEntry(Entry& entry) {
    if (auto found = _tokenSources.find(&entry); found != _tokenSources.end()) {
        StackSources::CancelAndDispose(found->second);
        // Erased and not just emptied, so that a later entry at the same address does not find the
        // old record.
        _tokenSources.erase(found);
    }
    if (auto found = _disposables.find(&entry); found != _disposables.end()) {
        if (found->second) found->second->Dispose();
        _disposables.erase(found);
    }
}

// Ends the clicks first, then the card events, and the painting last. The maps are cleared so that
// a repeated call has nothing left to release.
void NewCollectionnCardStackPoolContainer::OnDestruction() {
    _life.Dispose();
    for (auto& [entry, group] : _disposables)
        if (group) group->Dispose();
    _disposables.clear();
    for (auto& [entry, source] : _tokenSources) StackSources::CancelAndDispose(source);
    _tokenSources.clear();
}

void NewCollectionnCardStackPoolContainer::OnDestroy() {
    // Own subscriptions end before the base class takes its part down.
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
