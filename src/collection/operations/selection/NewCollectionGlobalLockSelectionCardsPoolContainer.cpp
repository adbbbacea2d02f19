/*
 * Fills the lock grid's entries: it paints the card, shows its lock state, then keeps the marker
 * in step with the selection. Each entry's subscription goes into the group that Rebind returns
 * for it.
 */
#include "collection/operations/selection/NewCollectionGlobalLockSelectionCardsPoolContainer.h"

#include <optional>

#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "platform/di/DiContainer.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

void NewCollectionGlobalLockSelectionCardsPoolContainer::Construct(Platform::DiContainer& container) {
    Core::UI::BasePoolContainer<NewCollectionFullCardSelectionLockWidget, CardPtr>::Construct(container);
    // Both services are optional: without the first no card is painted, without the second the
    // marker keeps the card's own state.
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
    _selection = container.TryResolve<NewCollectionCardsSelectionService>();
}

Core::UI::Clickable* NewCollectionGlobalLockSelectionCardsPoolContainer::ClickableOf(NewCollectionFullCardSelectionLockWidget& entry) const {
    auto* card = entry.Displayer.Get();
    return card ? card->Clickable() : nullptr;
}

void NewCollectionGlobalLockSelectionCardsPoolContainer::ApplyModel(NewCollectionFullCardSelectionLockWidget& entry,
                                                                    const CardPtr& previousModel, const CardPtr& model) {
    (void)previousModel;
    // Comes before the early return, so an entry given no model is rebound too.
    auto& group = Rebind(entry);
    auto* card = entry.Displayer.Get();
    if (!card || !model) return;
    if (_display)
        _display->DisplayCardAsync(model, card, false, PaintToken(entry), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
    entry.SetLocked(model->IsLocked);
    if (!_selection) return;
    // The callback may run after the entry is gone, so it holds a handle and checks it; the
    // captured model stays alive with the callback.
    Platform::Handle<NewCollectionFullCardSelectionLockWidget> target(&entry);
    group.Add(_selection->SelectedCardsRx().Subscribe([target, model](const CardsPtr& selected) {
        if (!selected) return;
        // Selection flips the marker: a locked card that is selected gives true != true and shows
        // unlocked, an unlocked one shows locked.
        if (auto* shown = target.Get()) shown->SetLocked(model->IsLocked != Holds(*selected, model));
    }));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
