/*
 * Binds card models to square entries: clicks are wired once per entry, while the paint and the
 * selected mark are renewed for each model. `ApplyModel` starts from `Rebind`, which ends what the
 * previous model had running.
 */
#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"

#include <optional>

#include "cards/DisplayCardsService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

using Services::Cards::SquareCardUIDisplayer;

// Either service may be null after this. `ApplyModel` then skips the painting or the selected mark
// and still does the rest.
void NewCollectionCardsSelectionBasePoolContainer::Construct(Platform::DiContainer& container) {
    Core::UI::BasePoolContainer<NewCollectionSquarePoolEntry, CardPtr>::Construct(container);
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
    _selection = container.TryResolve<NewCollectionCardsSelectionService>();
}

Core::UI::Clickable* NewCollectionCardsSelectionBasePoolContainer::ClickableOf(NewCollectionSquarePoolEntry& entry) const {
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    return square ? square->GetParts().Clickable.Get() : nullptr;
}

void NewCollectionCardsSelectionBasePoolContainer::CreateEntry(NewCollectionSquarePoolEntry& entry) {
    Base::CreateEntry(entry);
    // Subscribed once for the entry's life, not per binding, so re-binding neither drops nor
    // doubles the add clicks.
    if (auto* add = entry.AddControl.Get())
        KeepForLife(add->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _addSubject->OnNext(Platform::Unit{}); }));
}

void NewCollectionCardsSelectionBasePoolContainer::ApplyModel(NewCollectionSquarePoolEntry& entry, const CardPtr& previousModel,
                                                              const CardPtr& model) {
    (void)previousModel;
    // Comes before the early returns, so an entry that turns empty also stops its old paint.
    // `PaintToken` below reads the token source created here.
    auto& group = Rebind(entry);
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    if (!square) return;
    if (auto* add = entry.AddControl.Get()) add->GetGameObject().SetActive(!model);
    square->GetGameObject().SetActive(model != nullptr);
    if (!model) return;
    if (_display)
        _display->DisplayCardAsync(model, square, false, PaintToken(entry), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
    if (!_selection) return;
    Platform::Handle<SquareCardUIDisplayer> target(square);
    // The group ends this subscription at the next binding. A null list leaves the mark as it was,
    // and since `Holds` compares `Uuid`, a model without one is never marked.
    group.Add(_selection->SelectedCardsRx().Subscribe([target, model](const CardsPtr& selected) {
        if (!selected) return;
        if (auto* card = target.Get()) card->EnableSelected(Holds(*selected, model));
    }));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
