/*
 * Drives the animated logo through one shared state, the floats and colours of its material. The
 * async methods only write that state, step by step over time, and LateUpdate copies it to the
 * strokes, the name and the canvas group. Animations of different keys can therefore overlap,
 * while two that write the same key at once overwrite each other. The tweens capture this
 * controller, so it has to outlive them.
 */
#include "account/init/ui/InitVarrowController.h"

#include <algorithm>

#include "account/init/InitAnimationParams.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Init::UI {

namespace {

using Logic::VarrowMaterialKeys;
using Utils::Easing;
using Utils::Interpolation;

// Does not clamp t, so the caller has to; a channel going from 4 to 1 gives 2.5 at t = 0.5, which
// Displayable later cuts to 1.
Platform::Color Lerp(Platform::Color from, Platform::Color to, float t) {
    return {from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b),
            from.a + t * (to.a - from.a)};
}

// High dynamic range colours are shown at their displayable part.
Platform::Color Displayable(Platform::Color color) {
    return {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f),
            std::clamp(color.a, 0.0f, 1.0f)};
}

}  // namespace

void InitVarrowController::SetImage(Platform::Image& image) {
    _image = image;
    if (!image.GetMaterial()) image.SetMaterial(Platform::Material::Create("InitVarrow"));
}

Platform::RectTransform* InitVarrowController::ShakeTarget() const {
    auto* image = _image.Get();
    return image ? Platform::RectTransform::Of(&image->GetTransform()) : nullptr;
}

std::string InitVarrowController::GetKey(VarrowMaterialKeys key) {
    switch (key) {
        case VarrowMaterialKeys::FirstProgress: return "_FirstProgress";
        case VarrowMaterialKeys::SecondProgress: return "_SecondProgress";
        case VarrowMaterialKeys::ThirdProgress: return "_ThirdProgress";
        case VarrowMaterialKeys::Disappear: return "_Disappear";
    }
    // Reached only by a value outside the four keys, such as a number cast to the enum; it then
    // counts as the first progress.
    return "_FirstProgress";
}

void InitVarrowController::SetFloat(const std::string& name, float value) {
    if (auto* material = GetMaterial()) material->SetFloat(name, value);
}

void InitVarrowController::SetImageActivated(bool activated) {
    auto* image = _image.Get();
    if (!image) return;
    image->GetGameObject().SetActive(activated);
    // Hiding leaves the material as it is; the reset comes with the next showing.
    if (!activated) return;
    SetFloat("_FirstProgress", 0.0f);
    SetFloat("_SecondProgress", 0.0f);
    SetFloat("_ThirdProgress", 0.0f);
    // 1 is fully visible here, despite the key's name.
    SetFloat("_Disappear", 1.0f);
    // Copies the reset to the parts at once instead of leaving the old progress on them until the
    // next late update.
    LateUpdate();
}

Platform::Task<> InitVarrowController::ApplyAsync(const Logic::VarrowAnimationKeyFrame& keyFrame,
                                                  Platform::CancellationToken token) {
    // Key, curve and duration are copied before the delay, so the key frame is not read again
    // after it.
    const std::string key = GetKey(keyFrame.Param);
    const Platform::AnimationCurve easing = keyFrame.Easing;
    const float duration = keyFrame.Duration;
    if (keyFrame.Delay > 0.0f) co_await Platform::Delay(keyFrame.Delay, token);
    // The tween runs linearly because the key frame's curve does the shaping; a second easing
    // would distort it.
    auto tween = Interpolation::Async([this, key, easing](float p) { SetFloat(key, easing.Evaluate(p)); }, 0.0f, 1.0f,
                                      duration, Easing::EasingFunction::Linear, token);
    co_await tween;
}

Platform::Task<> InitVarrowController::DecreaseHdrIntensityAsync(const Logic::InitAnimationParams& anim, float duration,
                                                                 Platform::CancellationToken token) {
    auto tween = Interpolation::Async(
        [this, curve = anim.HdrCurve, blue = std::pair(anim.HdrBlueStart, anim.HdrBlueEnd),
         orange = std::pair(anim.HdrOrangeStart, anim.HdrOrangeEnd)](float p) {
            auto* material = GetMaterial();
            if (!material) return;
            // Keeps each channel between its start and end even where the curve overshoots, say at
            // 1.1.
            const float t = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
            material->SetColor("_ColorBlue", Lerp(blue.first, blue.second, t));
            material->SetColor("_ColorOrange", Lerp(orange.first, orange.second, t));
        },
        0.0f, 1.0f, duration, Easing::EasingFunction::Linear, token);
    co_await tween;
}

// Fades only the name, since LateUpdate reads that float for nothing else; it starts from 1
// whatever the current value is.
Platform::Task<> InitVarrowController::HideLogoAsync(float duration, Platform::CancellationToken token) {
    auto tween = Interpolation::Async([this](float value) { SetFloat("_ThirdProgress", value); }, 1.0f, 0.0f, duration,
                                      Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

void InitVarrowController::LateUpdate() {
    const auto* material = GetMaterial();
    if (!material) return;
    if (auto* stroke = _parts.BlueStroke.Get()) {
        stroke->SetFillAmount(std::clamp(material->GetFloat("_FirstProgress"), 0.0f, 1.0f));
        stroke->SetColor(Displayable(material->GetColor("_ColorBlue")));
    }
    if (auto* stroke = _parts.OrangeStroke.Get()) {
        stroke->SetFillAmount(std::clamp(material->GetFloat("_SecondProgress"), 0.0f, 1.0f));
        stroke->SetColor(Displayable(material->GetColor("_ColorOrange")));
    }
    if (auto* name = _parts.Name.Get()) {
        Platform::Color color = name->GetColor();
        color.a = std::clamp(material->GetFloat("_ThirdProgress"), 0.0f, 1.0f);
        name->SetColor(color);
    }
    if (auto* group = _parts.Group.Get()) group->SetAlpha(std::clamp(material->GetFloat("_Disappear"), 0.0f, 1.0f));
}

}  // namespace VMR::Core::Scenes::Main::Init::UI
