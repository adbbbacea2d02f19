/*
 * Passes the redeem popup's button presses out as observables and leaves the decisions to the
 * subscriber. The redeem press is relayed through a subject this object owns, while the open and
 * quit streams are built from the buttons on each call, so SetParts has to run before those two
 * are requested.
 */
#include "shop/popups/NewShopRedeemPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem {

using namespace Platform;

void NewShopRedeemPopupController::SetParts(Parts parts) {
    _parts = std::move(parts);
    // A second call drops the earlier button's subscription first, so one press is not reported
    // twice.
    _redeemClick.Dispose();
    if (auto* redeem = _parts.RedeemButton.Get())
        _redeemClick = redeem->OnClickAsObservable().Subscribe([this](const Unit&) {
            // The field is looked up at press time; if it is missing, the event still fires with
            // an empty code.
            auto* field = _parts.InputField.Get();
            _redeemEvent.OnNext(field ? field->GetText() : std::string());
        });
}

void NewShopRedeemPopupController::OnDestroy() {
    _redeemClick.Dispose();
    _redeemEvent.Dispose();
}

Observable<Unit> NewShopRedeemPopupController::OpenRedeemEvent() const {
    if (auto* open = _parts.OpenRedeemButton.Get()) return open->OnClickAsObservable();
    return Observable<Unit>();
}

Observable<Unit> NewShopRedeemPopupController::QuitEvent() const {
    auto* quit = _parts.QuitButton.Get();
    auto* background = _parts.BackgroundButton.Get();
    return (quit ? quit->OnClickAsObservable() : Observable<Unit>()).Merge(background ? background->OnClickAsObservable() : Observable<Unit>());
}

void NewShopRedeemPopupController::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

void NewShopRedeemPopupController::ClearInput() {
    if (auto* field = _parts.InputField.Get()) field->SetText("");
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem
