#pragma once

#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "collection/operations/selection/CardsSelectionGridContainer.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// The square grid of the selection: each copy as a square card whose selected mark follows the
// selection. An empty entry hides its card and offers the add control when it has one.
class NewCollectionCardsSelectionBasePoolContainer : public CardsSelectionGridContainer<NewCollectionSquarePoolEntry> {
public:
    using Base = CardsSelectionGridContainer<NewCollectionSquarePoolEntry>;
    NewCollectionCardsSelectionBasePoolContainer() = default;
    NewCollectionCardsSelectionBasePoolContainer(const NewCollectionCardsSelectionBasePoolContainer& other) : Base(other) {}

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

protected:
    Core::UI::Clickable* ClickableOf(NewCollectionSquarePoolEntry& entry) const override;
    void CreateEntry(NewCollectionSquarePoolEntry& entry) override;
    void ApplyModel(NewCollectionSquarePoolEntry& entry, const CardPtr& previousModel, const CardPtr& model) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
