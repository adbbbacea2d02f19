#pragma once

#include <memory>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Camera;
class CanvasGroup;
class Image;
class Material;
class Sprite;
class Text;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
class Hoverable;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Discard {

// The zone a selected card is discarded on: what discarding gives, and the 3D vortex over the board
// that swirls harder while the zone is hovered.
class PlayFooterDiscardWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view VORTEX_POWER = "_Power";
    static constexpr float DISABLED_ICON_ALPHA = 0.25f;

    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Core::UI::Hoverable> Hover;
        Platform::Handle<Core::UI::Clickable> Click;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> ValueText;
        Platform::Handle<Platform::Image> ValuePanel;
        Platform::Handle<Platform::Image> ValueIcon;
        Platform::Handle<Platform::Transform> Vortex;
        std::shared_ptr<Platform::Material> VortexMaterial;
    };
    struct Look {
        std::shared_ptr<Platform::Sprite> HealthIcon;
        std::shared_ptr<Platform::Sprite> PlayablePowerIcon;
        Platform::Color EnabledTextColor = Platform::Color::White();
        Platform::Color EnabledPanelColor = Platform::Color::White();
        Platform::Color DisabledTextColor = Platform::Color::White();
        Platform::Color DisabledPanelColor = Platform::Color::White();
        float VortexAltitude = 0.0f;
        float VortexMaxScale = 1.0f;
        float VortexDefaultPower = 0.0f;
        float VortexTriggerPower = 1.0f;
    };

    PlayFooterDiscardWidget();
    ~PlayFooterDiscardWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetLook(Look look) { _look = std::move(look); }
    const Parts& GetParts() const { return _parts; }
    const Look& GetLook() const { return _look; }

    Platform::Observable<bool> HoverEvent() const;
    Platform::Observable<Platform::Unit> ClickEvent() const;

    void Set(bool canDiscard, int gain, DTO::TcgCommon::DuelDiscardRessource gainUnit);
    void SetVisibility(float visibility);
    // n from 0 (at rest) to 1 (emphasised), clamped.
    void SetVortexPower(float normalized);
    // The material's power read back onto 0..1; 0 when both powers are the same.
    float GetVortexPower() const;
    // Over the board limit under the zone, at the vortex's altitude; unchanged when nothing is hit.
    Platform::Vector3 UpdateVortexPosition();
    Platform::Vector3 VortexPosition() const;

private:
    Parts _parts;
    Look _look;
    Platform::Handle<Platform::Camera> _cam;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Discard
