/*
 * Eases colours, scale and a background's alpha towards targets that the pointer events set. Awake
 * records the resting colours and scale and clears the inert flag; until then the handlers do
 * nothing. Each accepted event changes the targets and calls StartTransition, which cancels the
 * running coroutines and starts a new one from the current values. Hover events then start a
 * background fade on the same new token, so the next transition ends both.
 */
#include "ui/pointer/ButtonStatesEnhancement.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::UI {

namespace {
// Straight-line distance over the four channels, alpha included: gaps of 0.006 in red and 0.008 in
// alpha give 0.01.
float ColorDistance(Platform::Color a, Platform::Color b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    const float al = a.a - b.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

float DeltaTime(const Platform::Component& component) {
    return static_cast<float>(component.GetGameObject().GetEngine().Loop().GetTime().DeltaTime);
}
}  // namespace

// Takes over the settings only. Tints, scales, the selectable, the token and the inert flag start
// at their defaults, so the copy records its own resting state in its own Awake.
ButtonStatesEnhancement::ButtonStatesEnhancement(const ButtonStatesEnhancement& other)
    : Platform::Behaviour(other),
      Platform::IPointerEnterHandler(other),
      Platform::IPointerExitHandler(other),
      Platform::IPointerDownHandler(other),
      Platform::IPointerUpHandler(other),
      _graphicsToColor(other._graphicsToColor),
      _backgroundOnHover(other._backgroundOnHover),
      _backgroundCanvasGroup(other._backgroundCanvasGroup),
      _hoverColor(other._hoverColor),
      _pressedScale(other._pressedScale),
      _scaleLerpSpeed(other._scaleLerpSpeed),
      _colorLerpSpeed(other._colorLerpSpeed) {}

// TransitionAsync reads members of this object on each pass, so its token has to be cancelled
// before they go.
ButtonStatesEnhancement::~ButtonStatesEnhancement() {
    if (_transitionToken) _transitionToken->Cancel();
}

void ButtonStatesEnhancement::SetGraphicsToColor(std::vector<Platform::Graphic*> graphics) {
    _graphicsToColor.clear();
    for (Platform::Graphic* graphic : graphics) _graphicsToColor.emplace_back(graphic);
}

void ButtonStatesEnhancement::SetBackground(Platform::GameObject* background, Platform::CanvasGroup* group) {
    _backgroundOnHover = background;
    _backgroundCanvasGroup = group;
}

void ButtonStatesEnhancement::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(_graphicsToColor);
    map.RemapAll(_backgroundOnHover, _backgroundCanvasGroup);
}

// Either early return leaves the component inert, with no graphic, scale or background touched.
void ButtonStatesEnhancement::Awake() {
    _target = GetComponent<Platform::Selectable>();
    if (!_target) {
        SetEnabled(false);
        return;
    }
    if (!_backgroundOnHover || !_backgroundCanvasGroup) {
        _log.Error("A background object and its canvas group are needed: " +
                   Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform(), false));
        return;
    }
    // An explicit list replaces the search; only an empty one pulls in the graphics found on the
    // object and its children.
    if (_graphicsToColor.empty()) {
        for (Platform::Graphic* graphic : GetGameObject().GetComponentsInChildren<Platform::Graphic>(false)) {
            _graphicsToColor.emplace_back(graphic);
        }
    }
    for (const auto& handle : _graphicsToColor) {
        Platform::Graphic* graphic = handle.Get();
        // A graphic listed twice gets one tint, otherwise it would be blended twice a frame and
        // reach its colour sooner than the rest.
        if (!graphic || Find(graphic)) continue;
        _tints.push_back({handle, graphic->GetColor(), graphic->GetColor()});
    }
    // Recorded before any easing has run, so this is the true resting size that release and exit
    // return to.
    _originalScale = GetTransform().LocalScale();
    _targetScale = _originalScale;
    _backgroundCanvasGroup->SetAlpha(0.0f);
    _backgroundOnHover->SetActive(false);
    // Cleared last, once all that the handlers rely on is in place.
    _inert = false;
}

ButtonStatesEnhancement::Tint* ButtonStatesEnhancement::Find(const Platform::Graphic* graphic) {
    for (Tint& tint : _tints) {
        if (tint.Graphic.Get() == graphic) return &tint;
    }
    return nullptr;
}

bool ButtonStatesEnhancement::Ready() const { return !_inert && _target && _target->Interactable(); }

void ButtonStatesEnhancement::OnPointerEnter(Platform::PointerEventData&) {
    if (!Ready()) return;
    for (Tint& tint : _tints) tint.Target = _hoverColor;
    // Has to come before the fade, which takes its token from the source created here; with the
    // former one it would be cancelled from the start.
    StartTransition();
    if (Platform::GameObject* background = _backgroundOnHover.Get()) background->SetActive(true);
    FadeBackgroundAsync(1.0f, _transitionToken->Token()).Forget();
}

void ButtonStatesEnhancement::OnPointerExit(Platform::PointerEventData&) {
    if (!Ready()) return;
    for (Tint& tint : _tints) tint.Target = tint.Original;
    // Leaving also undoes a press, so an element left while held down grows back without waiting
    // for the release.
    _targetScale = _originalScale;
    StartTransition();
    FadeBackgroundAsync(0.0f, _transitionToken->Token()).Forget();
}

void ButtonStatesEnhancement::OnPointerDown(Platform::PointerEventData&) {
    if (!Ready()) return;
    // Computed from the resting scale and not the current one, so repeated presses do not add up:
    // with a resting scale of 1 and a factor of 0.95 the target is 0.95 each time.
    _targetScale = _originalScale * _pressedScale;
    StartTransition();
}

void ButtonStatesEnhancement::OnPointerUp(Platform::PointerEventData&) {
    if (!Ready()) return;
    _targetScale = _originalScale;
    StartTransition();
}

void ButtonStatesEnhancement::StartTransition() {
    if (_transitionToken) _transitionToken->Cancel();
    _transitionToken = std::make_unique<Platform::CancellationTokenSource>();
    TransitionAsync(_transitionToken->Token()).Forget();
}

Platform::Task<> ButtonStatesEnhancement::TransitionAsync(Platform::CancellationToken token) {
    // Checked before any member is used, because the frame wait below does not end on cancellation
    // and the component may have been destroyed during it.
    while (!token.IsCancellationRequested()) {
        const float dt = DeltaTime(*this);
        Platform::Transform& transform = GetTransform();
        // Closes a share of the remaining gap each frame. At speed 10 a 0.02 s frame closes 20 %,
        // so 1 moves to 0.99 on the way to 0.95; a 0.2 s frame would give 2 and is clamped to 1,
        // which lands on the target without overshooting.
        transform.SetLocalScale(
            Platform::Vector3::Lerp(transform.LocalScale(), _targetScale, std::clamp(dt * _scaleLerpSpeed, 0.0f, 1.0f)));
        bool colorsReached = true;
        for (Tint& tint : _tints) {
            Platform::Graphic* graphic = tint.Graphic.Get();
            // A destroyed graphic is passed over and does not hold up the end of the transition.
            if (!graphic) continue;
            graphic->SetColor(
                Platform::Color::Lerp(graphic->GetColor(), tint.Target, std::clamp(dt * _colorLerpSpeed, 0.0f, 1.0f)));
            colorsReached = colorsReached && ColorDistance(graphic->GetColor(), tint.Target) <= COLOR_TOLERANCE;
        }
        if (Platform::Vector3::Distance(transform.LocalScale(), _targetScale) < SCALE_TOLERANCE && colorsReached) co_return;
        co_await Platform::NextFrame();
    }
}

// Works on its own copy of the handle and takes the frame time from the group, so it does not
// depend on this component staying alive.
Platform::Task<> ButtonStatesEnhancement::FadeBackgroundAsync(float target, Platform::CancellationToken token) {
    Platform::Handle<Platform::CanvasGroup> group = _backgroundCanvasGroup;
    if (!group) co_return;
    // Starts from the alpha of the moment, so a fade that replaces an unfinished one does not
    // jump.
    const float start = group->Alpha();
    float elapsed = 0.0f;
    while (true) {
        if (!group) co_return;
        // Tested before the cancellation, so a fade that has used up its time still ends exactly
        // on the target. With 0.06 s frames from 0 to 1 the alpha goes 0.4, 0.8, 1, and the next
        // pass finishes here.
        if (elapsed >= BACKGROUND_FADE_SECONDS) {
            group->SetAlpha(target);
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        elapsed += DeltaTime(group.Value());
        group->SetAlpha(start + (target - start) * std::clamp(elapsed / BACKGROUND_FADE_SECONDS, 0.0f, 1.0f));
        co_await Platform::NextFrame();
    }
}

void ButtonStatesEnhancement::OnDisable() {
    // Without a completed Awake there are no resting values to put back.
    if (_inert) return;
    if (_transitionToken) _transitionToken->Cancel();
    // Colours are set at once instead of eased, since the running transition has just been
    // cancelled.
    for (Tint& tint : _tints) {
        tint.Target = tint.Original;
        if (Platform::Graphic* graphic = tint.Graphic.Get()) graphic->SetColor(tint.Original);
    }
    if (Platform::CanvasGroup* group = _backgroundCanvasGroup.Get()) group->SetAlpha(0.0f);
}

void ButtonStatesEnhancement::OnDestroy() {
    if (_transitionToken) _transitionToken->Cancel();
}

}  // namespace VMR::Core::UI
