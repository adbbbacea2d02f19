#pragma once

#include "collection/operations/NewCollectionFullCardSelectionLockWidget.h"
#include "collection/operations/selection/CardsSelectionGridContainer.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// The lock grid: full cards whose lock marker shows the state each copy will have once the selection is
// validated, so a selected copy shows the other state than its own.
class NewCollectionGlobalLockSelectionCardsPoolContainer : public CardsSelectionGridContainer<NewCollectionFullCardSelectionLockWidget> {
public:
    using Base = CardsSelectionGridContainer<NewCollectionFullCardSelectionLockWidget>;
    NewCollectionGlobalLockSelectionCardsPoolContainer() = default;
    NewCollectionGlobalLockSelectionCardsPoolContainer(const NewCollectionGlobalLockSelectionCardsPoolContainer& other) : Base(other) {}

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

protected:
    Core::UI::Clickable* ClickableOf(NewCollectionFullCardSelectionLockWidget& entry) const override;
    void ApplyModel(NewCollectionFullCardSelectionLockWidget& entry, const CardPtr& previousModel, const CardPtr& model) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
