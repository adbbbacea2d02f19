#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy {

// The panel over the buy popup while a money payment is pending, with its cancel button.
class NewShopPendingPaymentPopupController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Panel;
        Platform::Handle<Platform::Button> Cancel;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Show(bool state);
    bool IsShown() const;
    Platform::Observable<Platform::Unit> CancelEvent() const;

protected:
    void Awake() override { Show(false); }

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy
