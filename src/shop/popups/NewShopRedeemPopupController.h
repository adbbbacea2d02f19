#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class InputField;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem {

// The gift-code popup: one field and its redeem button, and the shop's button that opens it.
class NewShopRedeemPopupController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::InputField> InputField;
        Platform::Handle<Platform::Button> RedeemButton;
        Platform::Handle<Platform::Button> OpenRedeemButton;
        Platform::Handle<Platform::Button> QuitButton;
        Platform::Handle<Platform::Button> BackgroundButton;
    };
    NewShopRedeemPopupController() = default;
    NewShopRedeemPopupController(const NewShopRedeemPopupController&) = delete;
    ~NewShopRedeemPopupController() override { _redeemClick.Dispose(); }
    // Wires the redeem button at once: the popup is placed hidden and may never start before it is used.
    void SetParts(Parts parts);

    // The field's text as it stands when the redeem button is pressed.
    Platform::Observable<std::string> RedeemEvent() const { return _redeemEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> OpenRedeemEvent() const;
    // The quit button and the background.
    Platform::Observable<Platform::Unit> QuitEvent() const;
    void SetVisible(bool visible);
    void ClearInput();

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Platform::Disposable _redeemClick;
    Platform::Subject<std::string> _redeemEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Redeem
