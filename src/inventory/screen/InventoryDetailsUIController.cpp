/*
 * Puts values and visibility on the widgets of the details panel. Each setter resolves a handle
 * from _parts and does nothing when it yields null, so a panel with a part missing still works
 * with the rest. No item is remembered here: the caller has to set each row for each item, or the
 * last one's values stay.
 */
#include "inventory/screen/InventoryDetailsUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

namespace DetailsView {

// Both helpers accept null, so the setters below can pass on what Get() returns without a check of
// their own.
void EnableObject(GameObject* object, bool state) {
    if (object) object->SetActive(state);
}
void SetLabel(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace DetailsView

void InventoryDetailsUIController::Show(bool state) { DetailsView::EnableObject(_parts.Main.Get(), state); }
void InventoryDetailsUIController::SetIcon(std::shared_ptr<Sprite> sprite) {
    if (auto* icon = _parts.Icon.Get()) {
        // The null test has to come before the move, which empties sprite. Without a sprite the
        // image is switched off.
        icon->SetEnabled(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }
}
void InventoryDetailsUIController::SetName(const std::string& text) { DetailsView::SetLabel(_parts.Name.Get(), text); }
void InventoryDetailsUIController::SetDescription(const std::string& text) { DetailsView::SetLabel(_parts.Description.Get(), text); }
void InventoryDetailsUIController::SetCount(int count) { DetailsView::SetLabel(_parts.Count.Get(), std::to_string(count)); }
void InventoryDetailsUIController::SetNumbering(const std::string& text) { DetailsView::SetLabel(_parts.Numbering.Get(), text); }
void InventoryDetailsUIController::EnableCount(bool state) { DetailsView::EnableObject(_parts.CountRow.Get(), state); }
void InventoryDetailsUIController::EnableNumbering(bool state) { DetailsView::EnableObject(_parts.NumberingRow.Get(), state); }
void InventoryDetailsUIController::EnableCollectionButton(bool state) {
    // The handle refers to the Button component, so visibility goes through the object it sits on.
    if (auto* button = _parts.CollectionButton.Get()) button->GetGameObject().SetActive(state);
}
void InventoryDetailsUIController::EnableMarketplaceButton(bool state) {
    if (auto* button = _parts.MarketplaceButton.Get()) button->GetGameObject().SetActive(state);
}

// A handle added to Parts has to be added here too, or it is left out when references are
// remapped.
void InventoryDetailsUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Main, _parts.Icon, _parts.Name, _parts.Description, _parts.CountRow, _parts.Count, _parts.NumberingRow,
                 _parts.Numbering, _parts.CollectionButton, _parts.MarketplaceButton);
}

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
