#pragma once

#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "collection/operations/selection/CardsSelectionGridContainer.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// The selected cards, as full-art squares: a standard card shows its rank and gauge, the others their
// grade.
class NewCollectionSelectedCardsPoolContainer : public CardsSelectionGridContainer<NewCollectionSquarePoolEntry> {
public:
    static constexpr int MAX_RANK = 5;
    using Base = CardsSelectionGridContainer<NewCollectionSquarePoolEntry>;
    NewCollectionSelectedCardsPoolContainer() = default;
    NewCollectionSelectedCardsPoolContainer(const NewCollectionSelectedCardsPoolContainer& other) : Base(other) {}

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

protected:
    Core::UI::Clickable* ClickableOf(NewCollectionSquarePoolEntry& entry) const override;
    void ApplyModel(NewCollectionSquarePoolEntry& entry, const CardPtr& previousModel, const CardPtr& model) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
