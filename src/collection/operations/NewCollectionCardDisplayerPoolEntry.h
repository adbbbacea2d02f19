#pragma once

#include <memory>
#include <string>

#include "cards/CardModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Vector2.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// One pooled cell of an owned-copies grid, shown as a full card. The grids bind and paint it.
class NewCollectionCardDisplayerPoolEntry : public Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>> {
public:
    using Base = Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>>;

    NewCollectionCardDisplayerPoolEntry() = default;
    NewCollectionCardDisplayerPoolEntry(const NewCollectionCardDisplayerPoolEntry& other) : Base(other), Displayer(other.Displayer) {}

    // A grid's entry template: a cell of `cellSize` under `parent` (anchored top-left, as grid cells are)
    // holding the full card scaled to the cell, which is also the entry's content.
    static NewCollectionCardDisplayerPoolEntry& BuildTemplate(std::string name, Platform::Transform& parent, Platform::Vector2 cellSize);

    Platform::Handle<Services::Cards::NewCardUIDisplayer> Displayer;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
