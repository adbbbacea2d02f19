/*
 * Shows what a discard would give and drives a 3D vortex placed under the zone. One visibility
 * factor fades and scales the panel and the vortex together, while the swirl strength is written
 * to the vortex material and read back from it, so the widget keeps no copy of its own. The vortex
 * is placed by casting a ray from the zone's screen position onto the board. Parts are looked up
 * through their handles at call time, and a missing one is skipped.
 */
#include "duel/hud/ui/footer/discard/PlayFooterDiscardWidget.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Layers.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Discard {

PlayFooterDiscardWidget::PlayFooterDiscardWidget() = default;
PlayFooterDiscardWidget::~PlayFooterDiscardWidget() = default;

Platform::Observable<bool> PlayFooterDiscardWidget::HoverEvent() const {
    if (auto* hover = _parts.Hover.Get()) return hover->IsHovered().AsObservable();
    // Without the hover part the caller still gets an observable it can subscribe to; it just
    // never emits.
    return Platform::Observable<bool>([](Platform::Observer<bool>) { return Platform::Disposable(); });
}

Platform::Observable<Platform::Unit> PlayFooterDiscardWidget::ClickEvent() const {
    if (auto* click = _parts.Click.Get()) return click->ObservableClickEvent();
    return Platform::Observable<Platform::Unit>([](Platform::Observer<Platform::Unit>) { return Platform::Disposable(); });
}

void PlayFooterDiscardWidget::Set(bool canDiscard, int gain, DTO::TcgCommon::DuelDiscardRessource gainUnit) {
    if (auto* text = _parts.ValueText.Get()) {
        text->SetText("+" + std::to_string(gain));
        text->SetColor(canDiscard ? _look.EnabledTextColor : _look.DisabledTextColor);
    }
    if (auto* panel = _parts.ValuePanel.Get()) panel->SetColor(canDiscard ? _look.EnabledPanelColor : _look.DisabledPanelColor);
    if (auto* icon = _parts.ValueIcon.Get()) {
        // Starts from the current colour so that only alpha changes and the icon keeps its tint.
        auto color = icon->GetColor();
        color.a = canDiscard ? 1.0f : DISABLED_ICON_ALPHA;
        icon->SetColor(color);
        // Any unit other than PLAYABLE_POWER falls back to the health icon.
        auto sprite = gainUnit == DTO::TcgCommon::DuelDiscardRessource::PLAYABLE_POWER ? _look.PlayablePowerIcon : _look.HealthIcon;
        // The null test must come before the move below, which empties sprite.
        icon->GetGameObject().SetActive(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }
}

void PlayFooterDiscardWidget::SetVisibility(float visibility) {
    if (auto* group = _parts.Group.Get()) {
        group->SetAlpha(visibility);
        group->GetTransform().SetLocalScale({visibility, visibility, visibility});
    }
    if (auto* vortex = _parts.Vortex.Get()) {
        // With a maximum scale of 3, visibility 0.5 gives 1.5. At 0 the vortex object is also
        // switched off, unlike the panel above.
        const float scale = visibility * _look.VortexMaxScale;
        vortex->SetLocalScale({scale, scale, scale});
        vortex->GetGameObject().SetActive(visibility > 0.0f);
    }
}

void PlayFooterDiscardWidget::SetVortexPower(float normalized) {
    if (!_parts.VortexMaterial) return;
    const float n = std::clamp(normalized, 0.0f, 1.0f);
    // With powers 2 at rest and 6 when triggered, 0.25 writes 2 + 0.25 * 4 = 3.
    _parts.VortexMaterial->SetFloat(VORTEX_POWER, _look.VortexDefaultPower + n * (_look.VortexTriggerPower - _look.VortexDefaultPower));
}

float PlayFooterDiscardWidget::GetVortexPower() const {
    if (!_parts.VortexMaterial) return 0.0f;
    const float range = _look.VortexTriggerPower - _look.VortexDefaultPower;
    // Equal powers would divide by zero. Otherwise this reverses SetVortexPower: with powers 2 and
    // 6, a stored 3 reads as (3 - 2) / 4 = 0.25. The result is not clamped.
    if (range == 0.0f) return 0.0f;
    return (_parts.VortexMaterial->GetFloat(VORTEX_POWER) - _look.VortexDefaultPower) / range;
}

Platform::Vector3 PlayFooterDiscardWidget::UpdateVortexPosition() {
    auto* vortex = _parts.Vortex.Get();
    // The main camera is looked up on first use and kept, and looked up again only if the handle
    // is empty.
    if (!_cam) _cam = Platform::Camera::Main();
    auto* click = _parts.Click.Get();
    if (vortex && _cam && click) {
        // The zone sits on an overlay canvas, whose world units are screen pixels.
        const auto ray = _cam->ScreenPointToRay(click->GetTransform().Position());
        Platform::RaycastHit hit;
        // The mask restricts the ray to the board limit layer, so colliders on other layers cannot
        // catch it and shift the vortex.
        const int mask = Platform::LayerMask::GetMask({Core::Utils::Layers::BOARD_LIMIT});
        if (Platform::Physics::Raycast(ray, hit, Platform::Physics::MaxDistance, mask))
            vortex->SetPosition({hit.point.x, _look.VortexAltitude, hit.point.z});
    }
    return VortexPosition();
}

Platform::Vector3 PlayFooterDiscardWidget::VortexPosition() const {
    const auto* vortex = _parts.Vortex.Get();
    return vortex ? vortex->Position() : Platform::Vector3{};
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Discard
