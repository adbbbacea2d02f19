#pragma once

#include <memory>
#include <string>

#include "collection/pages/ProductCardModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Vector2.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Cards {
class ProductUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

// One pooled cell of a set's product list: the design's card and its four tags.
class NewCollectionProductPoolEntry : public Core::UI::BasePoolEntry<std::shared_ptr<ProductCardModel>> {
public:
    using Base = Core::UI::BasePoolEntry<std::shared_ptr<ProductCardModel>>;

    NewCollectionProductPoolEntry() = default;
    NewCollectionProductPoolEntry(const NewCollectionProductPoolEntry& other) : Base(other), Displayer(other.Displayer) {}

    // A grid's entry template: a cell of `cellSize` under `parent`, anchored top-left as grid cells are,
    // holding the product view scaled to the cell.
    static NewCollectionProductPoolEntry& BuildTemplate(std::string name, Platform::Transform& parent, Platform::Vector2 cellSize);

    Platform::Handle<Services::Cards::ProductUIDisplayer> Displayer;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
