/*
 * Shows, hides and fades the parts of a single drone by animating shader properties on its
 * materials. Beam and hider go through FadeObjectAsync, which wraps the float tween of
 * SetVisibleAsync with switching the object on or off; the cell glow has its own path because it
 * fades a colour. Each of these paths calls DuplicateMaterials before it reads a material, so that
 * the tween writes to this drone's copies.
 */
#include "duel/blasts/drone/view/PlayDroneWidget.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {

namespace {
constexpr float DRONE_FADE_DURATION = 0.5f;
}

void PlayDroneWidget::RemapReferences(const Platform::ReferenceMap& map) {
    // The copy constructor takes the part handles as they are, so a fresh copy still points at the
    // source's parts until they are mapped to its own.
    map.RemapAll(_parts.Drone, _parts.GreySmoke, _parts.BlueSmoke, _parts.Beam, _parts.Slot, _parts.Hidder);
}

void PlayDroneWidget::ShowDrone() {
    if (_parts.Drone) _parts.Drone->GetGameObject().SetActive(true);
}

void PlayDroneWidget::ShowParticles(bool isGrey, float shift) {
    auto* smoke = (isGrey ? _parts.GreySmoke : _parts.BlueSmoke).Get();
    if (!smoke) return;
    auto position = smoke->Position();
    position.y += shift;
    // The shift is added to the current position, not to a stored origin, so repeated calls add
    // up: two calls with -1.5 move the smoke down by 3.
    smoke->SetPosition(position);
    smoke->GetGameObject().SetActive(true);
}

// The template's shared materials are never touched: each drone fades copies of its own.
void PlayDroneWidget::DuplicateMaterials() {
    // Copying twice would put new materials on the renderers while a running fade still writes to
    // the earlier ones.
    if (_materialsDuplicated) return;
    _materialsDuplicated = true;
    for (auto* renderer : {_parts.Beam.Get(), _parts.Slot.Get(), _parts.Hidder.Get()}) {
        if (!renderer) continue;
        if (const auto shared = renderer->SharedMaterial()) renderer->SetSharedMaterial(shared->Copy());
    }
    // The glow's full colour is kept before a fade can darken it, since SetSlotVisibleAsync needs
    // it as the goal when it shows the slot again.
    if (auto* slot = _parts.Slot.Get(); slot && slot->SharedMaterial()) _slotColor = slot->SharedMaterial()->GetColor(EMISSION_COLOR);
}

Platform::Task<> PlayDroneWidget::SetVisibleAsync(bool isVisible, std::string_view property, Platform::Handle<Platform::MeshRenderer> renderer,
                                                  Platform::CancellationToken token) {
    DuplicateMaterials();
    if (!renderer || !renderer->SharedMaterial()) co_return;
    const auto material = renderer->SharedMaterial();
    // A string_view does not own its text, so the callback gets a string of its own that lasts as
    // long as the tween.
    const std::string name(property);
    // Starting from the present value lets a fade be reversed halfway without a jump: from 0.4 to
    // hidden, half progress gives 0.2.
    const float start = material->GetFloat(name);
    const float end = isVisible ? 1.0f : 0.0f;
    Core::Utils::Interpolation::Progress step = [material, name, start, end](float p) { material->SetFloat(name, start + (end - start) * p); };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, DRONE_FADE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

Platform::Task<> PlayDroneWidget::FadeObjectAsync(bool isVisible, std::string_view property, Platform::Handle<Platform::MeshRenderer> renderer,
                                                  Platform::CancellationToken token) {
    // The object must be active before it fades in, and may be switched off only after the fade
    // out, or the fade would not be seen. A cancelled fade out leaves it active.
    if (isVisible && renderer) renderer->GetGameObject().SetActive(true);
    auto fade = SetVisibleAsync(isVisible, property, renderer, token);
    co_await fade;
    if (!isVisible && renderer && !token.IsCancellationRequested()) renderer->GetGameObject().SetActive(false);
}

Platform::Task<> PlayDroneWidget::SetBeamVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto fade = FadeObjectAsync(isVisible, TRANSPARENCY, _parts.Beam, token);
    co_await fade;
}

Platform::Task<> PlayDroneWidget::SetHidderVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto fade = FadeObjectAsync(isVisible, VISIBILITY, _parts.Hidder, token);
    co_await fade;
}

Platform::Task<> PlayDroneWidget::SetSlotVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    DuplicateMaterials();
    const Platform::Handle<Platform::MeshRenderer> slot = _parts.Slot;
    if (!slot || !slot->SharedMaterial()) co_return;
    if (isVisible) slot->GetGameObject().SetActive(true);
    const auto material = slot->SharedMaterial();
    const Platform::Color start = material->GetColor(EMISSION_COLOR);
    // Hidden means black emission with full alpha: a red part of 0.8 is at 0.4 at half progress.
    // Showing goes back to the stored colour.
    const Platform::Color end = isVisible ? _slotColor : Platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
    Core::Utils::Interpolation::Progress step = [material, start, end](float p) {
        material->SetColor(EMISSION_COLOR, start + (end - start) * p);
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, DRONE_FADE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    if (!isVisible && slot && !token.IsCancellationRequested()) slot->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View
