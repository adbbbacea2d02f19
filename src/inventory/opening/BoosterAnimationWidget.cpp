/*
 * Plays the opening of a wrapper by writing shader values to its two halves and moving transforms.
 * OpenAnimation leads: it starts the slide, the logo and the top half without waiting, then awaits
 * the card and the bottom half in turn. Each step is a tween from 0 to 1 whose callback holds a
 * Handle and tests it on every tick, so an object destroyed midway is skipped. Reset has to run
 * once before the first slide, because it records the resting place.
 */
#include "inventory/opening/BoosterAnimationWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Widget {

using namespace Platform;
using Utils::Easing;
using Utils::Interpolation;

void BoosterAnimationWidget::Start() {
    // Reading the materials gives each half its own copies: a clone's tear never shows on another wrapper.
    for (Renderer* half : {_parts.BoosterBottomRenderer.Get(), _parts.BoosterTopRenderer.Get()})
        if (half) half->GetMaterials();
}

// All six handles of Parts are listed; one added to Parts belongs here too, or a clone would keep
// driving the original's part.
void BoosterAnimationWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CardTransform, _parts.BoosterTopRenderer, _parts.BoosterBottomRenderer, _parts.CardRenderer, _parts.OpenVfx,
                 _parts.IdleVfx);
}

void BoosterAnimationWidget::SetFloatOf(Renderer* renderer, std::string_view property, float value) {
    // Accepts null, so callers can pass the result of Handle::Get straight in.
    if (!renderer) return;
    if (auto material = renderer->GetMaterial()) material->SetFloat(property, value);
}

// Both halves get the same value, so the tear and the logo match across the seam.
void BoosterAnimationWidget::SetHalves(std::string_view property, float value) {
    SetFloatOf(_parts.BoosterBottomRenderer.Get(), property, value);
    SetFloatOf(_parts.BoosterTopRenderer.Get(), property, value);
}

void BoosterAnimationWidget::SetBoosterTexture(std::shared_ptr<Texture> texture) {
    // The texture is copied for each half, not moved, since the second half still needs it.
    for (Renderer* half : {_parts.BoosterBottomRenderer.Get(), _parts.BoosterTopRenderer.Get()})
        if (auto material = half ? half->GetMaterial() : nullptr) material->SetTexture(MAIN_TEX, texture);
}

void BoosterAnimationWidget::SetCardBackTexture(std::shared_ptr<Texture> texture) {
    if (auto material = _parts.CardRenderer ? _parts.CardRenderer->GetMaterial() : nullptr) material->SetTexture(MAIN_TEX, std::move(texture));
}

void BoosterAnimationWidget::SetSliderValue(float value) { SetHalves(SLIDER, value); }

void BoosterAnimationWidget::SetLogoDissolve(float dissolve) { SetHalves(LOGO_DISSOLVE, dissolve); }

void BoosterAnimationWidget::SetIdleVfxActive(bool active) {
    if (auto* idle = _parts.IdleVfx.Get()) idle->SetActive(active);
}

void BoosterAnimationWidget::Reset() {
    Transform& transform = GetGameObject().GetTransform();
    // Taken once: a zero test would take a wrapper resting at the origin for one never reset, and capture
    // the place its slide left it instead.
    if (!_hasStartPosition) {
        _startPosition = transform.Position();
        _hasStartPosition = true;
    }
    SetLogoDissolve(0.0f);
    // Untorn is -1, not 0, unlike the two dissolve values, where 0 means whole.
    SetHalves(SLIDER, NOT_TORN);
    SetHalves(DISSOLVE, 0.0f);
    if (auto* open = _parts.OpenVfx.Get()) open->SetActive(false);
    if (auto* idle = _parts.IdleVfx.Get()) idle->SetActive(false);
    if (auto* card = _parts.CardTransform.Get()) card->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Changes nothing on the first call and undoes the slide on later ones: a wrapper resting at
    // the origin is brought back from (-12.5, -3, -6).
    transform.SetPosition(_startPosition);
}

Task<> BoosterAnimationWidget::OpenAnimation(bool isFirstBooster, int millisecondDelay, CancellationToken token) {
    // Tasks and tweens are locals, never temporaries of an awaited expression: the compiler destroys those
    // twice across a suspension.
    Task<> flight;
    Task<> bottom;
    // Dividing by 1000.0 keeps fractions: 250 ms becomes 0.25 s, where an integer division would
    // give 0. A zero or negative delay skips the wait.
    if (millisecondDelay > 0) co_await Delay(millisecondDelay / 1000.0, token);
    if (auto* open = _parts.OpenVfx.Get()) open->SetActive(true);
    // Not awaited, so the slide may outlast this task; the shared token still stops it.
    BackwardSlidingAnimation(token).Forget();
    if (isFirstBooster) DissolveLogoAnimation(token).Forget();
    TopDissolveAnimation(token).Forget();
    // Counted from here, the top half dissolves until 0.3 s and the logo until 0.5 s, the card
    // flies from 0.1 to 0.6 s, and the bottom half dissolves from 0.6 to 1.1 s.
    co_await Delay(CARD_AFTER_MS / 1000.0, token);
    flight = CardFlyingAnimation(token);
    co_await flight;
    bottom = BottomDissolveAnimation(token);
    co_await bottom;
}

Task<> BoosterAnimationWidget::BackwardSlidingAnimation(CancellationToken token) {
    Handle<Transform> transform(&GetGameObject().GetTransform());
    // Both ends are fixed at the start and every tick sets an absolute place between them, so
    // uneven frames add up no error.
    const Vector3 from = transform->Position();
    const Vector3 to = from + SLIDE_OFFSET;
    Interpolation::Progress progress = [transform, from, to](float t) {
        if (auto* moved = transform.Get()) moved->SetPosition(Vector3::Lerp(from, to, t));
    };
    Task<> tween = Interpolation::Async(std::move(progress), 0.0f, 1.0f, SLIDE_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

Task<> BoosterAnimationWidget::DissolveLogoAnimation(CancellationToken token) {
    // Holds the widget rather than a renderer, because the logo value goes to both halves through
    // SetLogoDissolve.
    Handle<BoosterAnimationWidget> self(this);
    Interpolation::Progress progress = [self](float t) {
        if (auto* widget = self.Get()) widget->SetLogoDissolve(t);
    };
    Task<> tween = Interpolation::Async(std::move(progress), 0.0f, 1.0f, LOGO_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

// Writes to the top renderer alone; SetHalves would make the bottom half vanish before the card
// has left.
Task<> BoosterAnimationWidget::TopDissolveAnimation(CancellationToken token) {
    Handle<Renderer> top = _parts.BoosterTopRenderer;
    Interpolation::Progress progress = [top](float t) { SetFloatOf(top.Get(), DISSOLVE, t); };
    Task<> tween = Interpolation::Async(std::move(progress), 0.0f, 1.0f, TOP_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

Task<> BoosterAnimationWidget::CardFlyingAnimation(CancellationToken token) {
    Handle<Transform> card = _parts.CardTransform;
    Interpolation::Progress progress = [card](float t) {
        // Local, so the card also follows its parent's movement. The cubic ease-in starts slowly:
        // after half the time, 0.25 s, the card has covered 30 * 0.125 = 3.75 units.
        if (auto* moved = card.Get()) moved->SetLocalPosition({0.0f, CARD_FLIGHT * t, 0.0f});
    };
    Task<> tween = Interpolation::Async(std::move(progress), 0.0f, 1.0f, CARD_SECONDS, Easing::EasingFunction::EaseInCubic, token);
    co_await tween;
}

// Uses the same shader property as the top half; the halves can differ because each has its own
// material copy. OpenAnimation awaits this step last, so its end is the end of the opening.
Task<> BoosterAnimationWidget::BottomDissolveAnimation(CancellationToken token) {
    Handle<Renderer> bottom = _parts.BoosterBottomRenderer;
    Interpolation::Progress progress = [bottom](float t) { SetFloatOf(bottom.Get(), DISSOLVE, t); };
    Task<> tween = Interpolation::Async(std::move(progress), 0.0f, 1.0f, BOTTOM_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Widget
