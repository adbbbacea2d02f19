/*
 * Switches the pending-payment panel on and off and passes on its cancel clicks, looking up each
 * part again on every call.
 */
#include "shop/purchase/NewShopPendingPaymentPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy {

void NewShopPendingPaymentPopupController::Show(bool state) {
    if (auto* panel = _parts.Panel.Get()) panel->SetActive(state);
}

bool NewShopPendingPaymentPopupController::IsShown() const {
    const auto* panel = _parts.Panel.Get();
    // A missing panel counts as hidden, matching Show, which does nothing without one.
    return panel && panel->ActiveSelf();
}

Platform::Observable<Platform::Unit> NewShopPendingPaymentPopupController::CancelEvent() const {
    if (auto* cancel = _parts.Cancel.Get()) return cancel->OnClickAsObservable();
    // Without a button the caller gets a default observable, so it has no null to check.
    return Platform::Observable<Platform::Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy
