#pragma once

#include "collection/operations/NewCollectionCardDisplayerPoolEntry.h"
#include "collection/operations/selection/CardsSelectionGridContainer.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// A grid of full cards, each painted in its plain skin.
class NewCollectionProfileSelectionCardsPoolContainer : public CardsSelectionGridContainer<NewCollectionCardDisplayerPoolEntry> {
public:
    using Base = CardsSelectionGridContainer<NewCollectionCardDisplayerPoolEntry>;
    NewCollectionProfileSelectionCardsPoolContainer() = default;
    NewCollectionProfileSelectionCardsPoolContainer(const NewCollectionProfileSelectionCardsPoolContainer& other) : Base(other) {}

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

protected:
    Core::UI::Clickable* ClickableOf(NewCollectionCardDisplayerPoolEntry& entry) const override;
    void ApplyModel(NewCollectionCardDisplayerPoolEntry& entry, const CardPtr& previousModel, const CardPtr& model) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
