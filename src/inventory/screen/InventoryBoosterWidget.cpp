/*
 * Writes one chest's data into its carousel panel, skipping any part that is missing, and gives
 * the carousel the rectangle it moves.
 */
#include "inventory/screen/InventoryBoosterWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

void InventoryBoosterWidget::SetIcon(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> material) {
    if (auto* icon = _parts.Icon.Get()) {
        // No picture rather than a blank square: shards and chests the content lacks have none.
        icon->SetEnabled(sprite != nullptr);
        // The null test above has to come before this move, which may leave the pointer empty.
        icon->SetSprite(std::move(sprite));
        icon->SetMaterial(std::move(material));
    }
}

void InventoryBoosterWidget::SetCount(int count) {
    if (auto* text = _parts.Count.Get()) text->SetText(std::to_string(count));
}

void InventoryBoosterWidget::SetName(const std::string& name) {
    if (auto* text = _parts.Name.Get()) text->SetText(name);
}

// Independent of SetIcon: showing the mark does not hide the icon, so the caller sets both.
void InventoryBoosterWidget::ShowUnknown(bool unknown) {
    if (auto* mark = _parts.UnknownMark.Get()) mark->GetGameObject().SetActive(unknown);
}

// Looked up on each call; the carousel checks the result for null before moving the panel.
RectTransform* InventoryBoosterWidget::Rect() { return RectTransform::Of(&GetGameObject().GetTransform()); }

// Names all four handles of Parts; a handle added there has to join this list to be remapped.
void InventoryBoosterWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Icon, _parts.Count, _parts.Name, _parts.UnknownMark); }

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
