/*
 * Builds the template cells a grid pools: a plain one that holds a full card, and one with a lock
 * mark on top. Both go through BuildCell, which makes the cell's size and the card's scale agree,
 * and both keep a handle to the card's displayer and name the card's object as the entry's
 * content. RemapReferences passes those handles through the given map, and SetLocked switches the
 * mark.
 */
#include "collection/operations/NewCollectionCardDisplayerPoolEntry.h"

#include <algorithm>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/operations/NewCollectionFullCardSelectionLockWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

namespace FullCardCellLayout {

// The full card is laid out at this size; cells of other sizes scale it.
constexpr Platform::Vector2 CARD{300.0f, 420.0f};

// Made on the first call and kept for the program's life, so the cells share one transparent
// sprite and the reference handed to BuildNewCard stays valid.
const Services::Cards::CardViewSettings& Settings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

// A cell anchored top-left, as grid cells are, with the scaled full card.
Services::Cards::NewCardUIDisplayer& BuildCell(Platform::RectTransform& cell, Platform::Vector2 cellSize) {
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetSizeDelta(cellSize);
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("Card", cell, Settings());
    // The smaller ratio lets the whole card fit without distortion. A 150 by 252 cell gives 0.5
    // and 0.6, so the card is scaled by 0.5 to 150 by 210 and 42 units of height stay free.
    const float scale = std::min(cellSize.x / CARD.x, cellSize.y / CARD.y);
    card.GetTransform().SetLocalScale({scale, scale, 1.0f});
    return card;
}

}  // namespace FullCardCellLayout

NewCollectionCardDisplayerPoolEntry& NewCollectionCardDisplayerPoolEntry::BuildTemplate(std::string name, Platform::Transform& parent,
                                                                                        Platform::Vector2 cellSize) {
    Platform::RectTransform& cell = Platform::RectTransform::Create(std::move(name), parent);
    auto& card = FullCardCellLayout::BuildCell(cell, cellSize);
    auto& entry = cell.GetGameObject().AddComponent<NewCollectionCardDisplayerPoolEntry>();
    entry.Displayer = &card;
    entry.SetContent(&card.GetGameObject());
    return entry;
}

NewCollectionFullCardSelectionLockWidget& NewCollectionFullCardSelectionLockWidget::BuildTemplate(std::string name,
                                                                                                  Platform::Transform& parent,
                                                                                                  Platform::Vector2 cellSize) {
    Platform::RectTransform& cell = Platform::RectTransform::Create(std::move(name), parent);
    auto& card = FullCardCellLayout::BuildCell(cell, cellSize);
    Platform::RectTransform& locked = Platform::RectTransform::Create("LockedContainer", cell);
    // Made after the card under the same cell, so the mark draws over it. Size and offset both
    // come from the width, which keeps the mark square and equally far from both edges: a cell 200
    // wide gives a side of 50 and offsets of 30 left and down from the top right corner.
    locked.SetAnchors({1, 1}, {1, 1});
    locked.SetSizeDelta({cellSize.x * 0.25f, cellSize.x * 0.25f});
    locked.SetAnchoredPosition({-cellSize.x * 0.15f, -cellSize.x * 0.15f});
    auto& mark = locked.GetGameObject().AddComponent<Platform::Image>();
    mark.SetColor({0.10f, 0.10f, 0.12f, 0.9f});
    // Taps pass through the mark to what lies beneath it.
    mark.SetRaycastTarget(false);
    locked.GetGameObject().SetActive(false);
    auto& entry = cell.GetGameObject().AddComponent<NewCollectionFullCardSelectionLockWidget>();
    entry.Displayer = &card;
    entry.SetLockedContainer(&locked.GetGameObject());
    // The content is the card alone; the mark is its sibling, so it is not part of the content.
    entry.SetContent(&card.GetGameObject());
    return entry;
}

void NewCollectionCardDisplayerPoolEntry::RemapReferences(const Platform::ReferenceMap& map) {
    Base::RemapReferences(map);
    map.RemapAll(Displayer);
}

void NewCollectionFullCardSelectionLockWidget::RemapReferences(const Platform::ReferenceMap& map) {
    Base::RemapReferences(map);
    map.RemapAll(Displayer, _lockedContainer);
}

void NewCollectionFullCardSelectionLockWidget::SetLocked(bool isLocked) {
    // Without a container the call does nothing.
    if (auto* container = _lockedContainer.Get()) container->SetActive(isLocked);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
