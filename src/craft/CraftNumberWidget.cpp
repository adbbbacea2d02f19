/*
 * Paints one number of the rank wheel and switches it between three backgrounds, either at once or
 * by a fade. A change of background first renews the token source, then sets the end state
 * directly or starts a task that blends from the present colours. The fade works on copied handles
 * and leaves the final activation undone when it has been cancelled, since a newer change then
 * owns the images.
 */
#include "craft/CraftNumberWidget.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

using namespace Platform;
using Utils::Easing;
using Utils::Extensions::CancellationTokenSourceExtensions;

CraftNumberWidget::~CraftNumberWidget() = default;

// Without a button this gives a stream that never emits and returns an empty subscription, so
// callers can subscribe without a check.
Observable<Unit> CraftNumberWidget::ClickEvent() const {
    if (Button* button = _parts.Button.Get())
        return button->OnClickAsObservable();
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

void CraftNumberWidget::SetNumberText(const std::string& numberText) {
    if (Text* text = _parts.NumberText.Get())
        text->SetText(numberText);
}

void CraftNumberWidget::SetBackgroundType(BackgroundType backgroundType, bool instant) {
    // Renewed ahead of the branch, so the instant path replaces the token as well. A fade that
    // went on under the earlier token would write its alphas over the state set here.
    _tokenSource = CancellationTokenSourceExtensions::Renew(_tokenSource);
    if (instant) {
        SetBackgroundTypeSync(backgroundType);
        return;
    }
    SetBackgroundTypeAsync(backgroundType, _tokenSource->Token()).Forget();
}

// The last return is white and is reached just by a value outside the enum; a new background needs
// a case here and in ImageOf.
Color CraftNumberWidget::GetNumberColor(BackgroundType bgType) const {
    switch (bgType) {
        case BackgroundType::blue:
            return _parts.BlueBgTextColor;
        case BackgroundType::clearBlue:
            return _parts.ClearBlueBgTextColor;
        case BackgroundType::yellow:
            return _parts.YellowBgTextColor;
    }
    return Color{1, 1, 1, 1};
}

// The indices have to match the values of BackgroundType, because both setters compare the loop
// index with the cast enum value.
Image* CraftNumberWidget::ImageOf(int index) const {
    switch (index) {
        case 0:
            return _parts.BlueBackgroundImg.Get();
        case 1:
            return _parts.ClearBlueBackgroundImg.Get();
        case 2:
            return _parts.YellowBackgroundImg.Get();
        default:
            return nullptr;
    }
}

// With yellow, value 2, images 0 and 1 get alpha 0 and are switched off, and image 2 gets alpha 1
// and is switched on. Missing images are skipped.
void CraftNumberWidget::SetBackgroundTypeSync(BackgroundType type) {
    if (Text* text = _parts.NumberText.Get())
        text->SetColor(GetNumberColor(type));
    for (int i = 0; i < 3; ++i) {
        Image* image = ImageOf(i);
        if (!image)
            continue;
        const bool chosen = i == static_cast<int>(type);
        Color color = image->GetColor();
        color.a = chosen ? 1.0f : 0.0f;
        image->SetColor(color);
        image->GetGameObject().SetActive(chosen);
    }
}

Task<> CraftNumberWidget::SetBackgroundTypeAsync(BackgroundType type, CancellationToken token) {
    Text* text = _parts.NumberText.Get();
    // Starts from the colours on screen, not from those of the previous type, so a fade that
    // interrupts another does not jump.
    const Color startColor = text ? text->GetColor() : Color{1, 1, 1, 1};
    const Color endColor = GetNumberColor(type);
    std::array<float, 3> startAlpha{};
    std::array<float, 3> endAlpha{};
    for (int i = 0; i < 3; ++i) {
        Image* image = ImageOf(i);
        startAlpha[i] = image ? image->GetColor().a : 0.0f;
        endAlpha[i] = i == static_cast<int>(type) ? 1.0f : 0.0f;
        // The images must all be active during the blend, or the one fading in would stay unseen.
        if (image)
            image->GetGameObject().SetActive(true);
    }
    // Handles, not pointers: the widget may be destroyed while its fade runs.
    Handle<Text> textHandle = _parts.NumberText;
    std::array<Handle<Image>, 3> images{_parts.BlueBackgroundImg, _parts.ClearBlueBackgroundImg,
                                        _parts.YellowBackgroundImg};
    // Captures by value and does not use this, so a step stays valid after the widget is gone; the
    // handles then yield null and are skipped.
    Utils::Interpolation::Progress step1 = [=](float value) {
        const float t = Mathf::Clamp01(value);
        if (Text* label = textHandle.Get()) {
            label->SetColor(Color{startColor.r + (endColor.r - startColor.r) * t,
                                  startColor.g + (endColor.g - startColor.g) * t,
                                  startColor.b + (endColor.b - startColor.b) * t,
                                  startColor.a + (endColor.a - startColor.a) * t});
        }
        for (int i = 0; i < 3; ++i) {
            Image* image = images[i].Get();
            if (!image)
                continue;
            Color color = image->GetColor();
            // An image caught at alpha 0.4 on its way to 1 stands at 0.4 + 0.6 * 0.5 = 0.7 when t
            // is 0.5.
            color.a = startAlpha[i] + (endAlpha[i] - startAlpha[i]) * t;
            image->SetColor(color);
        }
    };
    co_await Utils::Interpolation::Async(std::move(step1), 0.0f, 1.0f, COLOR_SWITCH_DURATION,
                                         Easing::EasingFunction::EaseOutQuint, token);
    // A cancelled fade must not reach the loop below, which would switch off images that a newer
    // fade is using.
    if (token.IsCancellationRequested())
        co_return;
    for (int i = 0; i < 3; ++i) {
        if (Image* image = images[i].Get())
            image->GetGameObject().SetActive(i == static_cast<int>(type));
    }
}

// Sets the rotation anew on each call, so the wheel does not have to tell its numbers that it has
// turned.
void CraftNumberWidget::LateUpdate() {
    if (Platform::Text* text = _parts.NumberText.Get()) text->GetTransform().SetRotation(Platform::Quaternion::Identity());
}

// Ends a fade in progress together with the widget.
void CraftNumberWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
}

// The copy constructor copies the handles as they are, so a clone would paint its template's
// images until they are remapped. A new handle in Parts has to be added here too.
void CraftNumberWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.BlueBackgroundImg, _parts.ClearBlueBackgroundImg, _parts.YellowBackgroundImg,
                 _parts.NumberText, _parts.Button);
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
