/*
 * Builds the grid's cell template and keeps the displayer handle right when that template is
 * copied. The product view is made at one fixed size and scaled as a whole to fit the cell, so its
 * inner layout need not know the cell's size.
 */
#include "collection/pages/products/NewCollectionProductPoolEntry.h"

#include <algorithm>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/ProductUIDisplayer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

namespace ProductCellLayout {

// The product view is laid out at this size; cells of other sizes scale it.
constexpr Platform::Vector2 PRODUCT{300.0f, 500.0f};

const Services::Cards::CardViewSettings& Settings() {
    // Made on the first call and shared by later ones; being static, it outlives the views that
    // may refer to it.
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

}  // namespace ProductCellLayout

NewCollectionProductPoolEntry& NewCollectionProductPoolEntry::BuildTemplate(std::string name, Platform::Transform& parent,
                                                                            Platform::Vector2 cellSize) {
    Platform::RectTransform& cell = Platform::RectTransform::Create(std::move(name), parent);
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetSizeDelta(cellSize);
    auto& product = Services::Cards::CardViewTemplates::BuildProduct("Product", cell, ProductCellLayout::Settings());
    // The smaller ratio keeps the proportions and fits both ways: a 150 by 300 cell gives 0.5 and
    // 0.6, so the view is drawn at 150 by 250.
    const float scale = std::min(cellSize.x / ProductCellLayout::PRODUCT.x, cellSize.y / ProductCellLayout::PRODUCT.y);
    product.GetTransform().SetLocalScale({scale, scale, 1.0f});
    // A grid tile: the card's name and power stay readable, its small print goes.
    if (auto* card = product.CardDisplayer()) Services::Cards::CardViewTemplates::ShowAsThumbnail(*card, scale, true);
    auto& entry = cell.GetGameObject().AddComponent<NewCollectionProductPoolEntry>();
    entry.Displayer = &product;
    entry.SetContent(&product.GetGameObject());
    return entry;
}

void NewCollectionProductPoolEntry::RemapReferences(const Platform::ReferenceMap& map) {
    Base::RemapReferences(map);
    // Copying an entry copies the handle as it stands, still aimed at the template's displayer;
    // the map turns it to the copy's own.
    map.RemapAll(Displayer);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
