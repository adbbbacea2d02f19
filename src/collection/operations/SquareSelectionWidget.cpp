/*
 * Builds a square card inside a cell-sized root and scales it to fit. The handle stored by `Build`
 * is what `Square` later hands to the grids.
 */
#include "collection/operations/SquareSelectionWidget.h"

#include <algorithm>

#include "cards/display/CardViewTemplates.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

namespace SquareSelectionLayout {

// The square card is laid out at this size; cells of other sizes scale it.
constexpr float SQUARE_SIDE = 160.0f;

}  // namespace SquareSelectionLayout

SquareSelectionWidget& SquareSelectionWidget::Build(std::string name, Platform::Transform& parent, Platform::Vector2 cellSize) {
    Platform::RectTransform& root = Platform::RectTransform::Create(std::move(name), parent);
    root.SetSizeDelta(cellSize);
    auto& square = Services::Cards::CardViewTemplates::BuildSquare("Square", root);
    // The shorter side decides, so the square fits without distortion: a 200 by 120 cell gives 120
    // / 160 = 0.75, a card 120 wide and high.
    const float scale = std::min(cellSize.x, cellSize.y) / SquareSelectionLayout::SQUARE_SIDE;
    square.GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto& widget = root.GetGameObject().AddComponent<SquareSelectionWidget>();
    widget.SquareDisplayer = &square;
    return widget;
}

// A copied widget starts with the source's handle, and without this step it would go on painting
// the source's card.
void SquareSelectionWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(SquareDisplayer); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
