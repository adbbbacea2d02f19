/*
 * Passes the sprites, the tilt and the tear on to the avatar widget and pops the widget in by
 * scale. The widget is fetched anew in each call, and without one the calls do nothing.
 */
#include "matchmaking/end/PlayEndAvatarController.h"

#include "matchmaking/end/PlayEndAvatarWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

void PlayEndAvatarController::RemapReferences(const ReferenceMap& map) { map.Remap(_parts.Widget); }

void PlayEndAvatarController::SetSprites(std::shared_ptr<Sprite> avatar, std::shared_ptr<Sprite> frame) {
    auto* widget = Widget();
    if (!widget) return;
    widget->SetSprites(std::move(avatar), std::move(frame));
    widget->SetRotation(TILT_DEGREES);
}

void PlayEndAvatarController::SetVarrowed(bool isVarrowed) {
    if (auto* widget = Widget()) widget->SetVarrow(isVarrowed ? TORN : 0.0f);
}

Task<> PlayEndAvatarController::ShowAsync(CancellationToken token) {
    auto* widget = Widget();
    if (!widget) co_return;
    // The scale goes to zero before the object is switched on, so it cannot flash at full size.
    // The tear is closed as well, so one set before this call is lost.
    widget->SetVarrow(0);
    widget->GetGameObject().GetTransform().SetLocalScale({0, 0, 0});
    widget->GetGameObject().SetActive(true);
    Handle<PlayEndAvatarWidget> target(widget);
    ::VMR::Core::Utils::Interpolation::Progress scale = [target, curve = _parts.Curve](float p) {
        if (auto* avatar = target.Get()) {
            const float value = curve.Evaluate(p);
            avatar->GetGameObject().GetTransform().SetLocalScale({value, value, value});
        }
    };
    // The tween itself runs linear because the curve already shapes p; a second easing would bend
    // the motion twice.
    Task<> tween = ::VMR::Core::Utils::Interpolation::Async(std::move(scale), 0.0f, 1.0f, _parts.Duration, ::VMR::Core::Utils::Easing::EasingFunction::Linear, token);
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Main::Play::End
