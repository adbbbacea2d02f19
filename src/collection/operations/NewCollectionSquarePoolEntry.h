#pragma once

#include <memory>
#include <string>

#include "cards/CardModel.h"
#include "collection/operations/SquareSelectionWidget.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Vector2.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Platform {
class Button;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// One pooled cell of an owned-copies grid, shown as a square card. The grids bind and paint it; the
// entry only carries its widget.
class NewCollectionSquarePoolEntry : public Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>> {
public:
    using Base = Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>>;

    NewCollectionSquarePoolEntry() = default;
    NewCollectionSquarePoolEntry(const NewCollectionSquarePoolEntry& other)
        : Base(other), Displayer(other.Displayer), AddControl(other.AddControl) {}

    // A grid's entry template: a cell of `cellSize` under `parent` (anchored top-left, as grid cells
    // are) holding its square widget, which is also the entry's content.
    static NewCollectionSquarePoolEntry& BuildTemplate(std::string name, Platform::Transform& parent, Platform::Vector2 cellSize);

    Platform::Handle<SquareSelectionWidget> Displayer;
    // Optional: the control an empty entry shows in grids that offer to add a card there.
    Platform::Handle<Platform::Button> AddControl;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
