#include "collection/operations/selection/NewCollectionProfileSelectionCardsPoolContainer.h"

#include <optional>

#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/di/DiContainer.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

void NewCollectionProfileSelectionCardsPoolContainer::Construct(Platform::DiContainer& container) {
    Core::UI::BasePoolContainer<NewCollectionCardDisplayerPoolEntry, CardPtr>::Construct(container);
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
}

Core::UI::Clickable* NewCollectionProfileSelectionCardsPoolContainer::ClickableOf(NewCollectionCardDisplayerPoolEntry& entry) const {
    auto* card = entry.Displayer.Get();
    return card ? card->Clickable() : nullptr;
}

void NewCollectionProfileSelectionCardsPoolContainer::ApplyModel(NewCollectionCardDisplayerPoolEntry& entry, const CardPtr& previousModel,
                                                                 const CardPtr& model) {
    (void)previousModel;
    Rebind(entry);
    auto* card = entry.Displayer.Get();
    if (!card || !model || !_display) return;
    _display->DisplayCardAsync(model, card, false, PaintToken(entry), std::nullopt, std::nullopt, DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, true,
                               false)
        .Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
