#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewShop::Content::Vip::View {

// The player's VIP level, in a gold look for a member and a grey one otherwise, with the button to the
// VIP programme page. Whoever shows the content drives it.
class NewShopVipController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> Level;
        Platform::Handle<Platform::GameObject> Grey;
        Platform::Handle<Platform::GameObject> Gold;
        Platform::Handle<Platform::Button> PortalBtn;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetLevel(const std::string& level);
    // One look at a time: gold for true, grey for false.
    void EnableGold(bool state);
    Platform::Observable<Platform::Unit> PortalEvent() const;

protected:
    // Until a content says otherwise the player is shown as no member.
    void Awake() override { EnableGold(false); }

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Vip::View
