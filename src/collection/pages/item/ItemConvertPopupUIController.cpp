/*
 * Turns the popup's serialized handles into two click streams and a handful of setters for price,
 * refresh time and visibility. It holds no state beyond those handles and makes no decision
 * itself: callers push in finished texts and subscribe to the events. Each access resolves its
 * handle first, so a part that is not set is skipped.
 */
#include "collection/pages/item/ItemConvertPopupUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

namespace ConvertPopupParts {

// A missing button yields a default observable, so CancelEvent can merge both sources without
// testing either handle.
Platform::Observable<Platform::Unit> Clicks(const Platform::Handle<Platform::Button>& part) {
    if (auto* found = part.Get()) return found->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

}  // namespace ConvertPopupParts

Platform::Observable<Platform::Unit> ItemConvertPopupUIController::ConfirmEvent() const { return ConvertPopupParts::Clicks(_parts.ConfirmButton); }

Platform::Observable<Platform::Unit> ItemConvertPopupUIController::CancelEvent() const {
    return ConvertPopupParts::Clicks(_parts.CancelButton).Merge(ConvertPopupParts::Clicks(_parts.BackgroundButton));
}

void ItemConvertPopupUIController::Show(bool shown) {
    if (auto* container = _parts.Container.Get()) container->SetActive(shown);
}

void ItemConvertPopupUIController::SetMintPrice(const std::string& text) {
    if (auto* price = _parts.PriceText.Get()) price->SetText(text);
}

void ItemConvertPopupUIController::SetRefreshTime(const std::string& text) {
    if (auto* refresh = _parts.RefreshTimeText.Get()) refresh->SetText(text);
}

// Switches the label's whole game object; SetRefreshTime only writes the text and does not make it
// visible.
void ItemConvertPopupUIController::EnableRefreshTime(bool shown) {
    if (auto* refresh = _parts.RefreshTimeText.Get()) refresh->GetGameObject().SetActive(shown);
}

void ItemConvertPopupUIController::SetConfirmInteractable(bool on) {
    if (auto* confirm = _parts.ConfirmButton.Get()) confirm->SetInteractable(on);
}

// Lists all six handles of Parts. A handle added there must be added here too, or it is left out
// of the remapping.
void ItemConvertPopupUIController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.ConfirmButton, _parts.CancelButton, _parts.BackgroundButton, _parts.PriceText, _parts.RefreshTimeText);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
