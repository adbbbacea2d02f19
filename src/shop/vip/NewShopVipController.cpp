/*
 * Writes the VIP state into the widget's parts, looking each one up through its handle at call
 * time and skipping a part that is not there.
 */
#include "shop/vip/NewShopVipController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Vip::View {

void NewShopVipController::SetLevel(const std::string& level) {
    if (auto* text = _parts.Level.Get()) text->SetText(level);
}

void NewShopVipController::EnableGold(bool state) {
    if (auto* gold = _parts.Gold.Get()) gold->SetActive(state);
    if (auto* grey = _parts.Grey.Get()) grey->SetActive(!state);
}

// Without a button the caller gets a default-constructed observable, so the return type needs no
// null case.
Platform::Observable<Platform::Unit> NewShopVipController::PortalEvent() const {
    if (auto* button = _parts.PortalBtn.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Vip::View
