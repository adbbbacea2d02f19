/*
 * Plays the slot effect of one cell: a reflection value sweeps across the material while
 * electricity particles play, then both effect objects are switched off. SetVisible is the entry
 * point; it refreshes the colours, ignores repeated states, cancels the previous run and starts
 * ShowAsync as a detached task. The direction functions give that task its start value, end value
 * and rotation. Since the task can outlive the widget, it checks a handle to the widget and the
 * token after each wait.
 */
#include "duel/board/world/affinities/view/PlayAffinitySlotWidget.h"

#include <functional>

#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

// Covers a widget that is destroyed without OnDestroy having run; after OnDestroy the pointer is
// already null.
PlayAffinitySlotWidget::~PlayAffinitySlotWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayAffinitySlotWidget::SetParts(Platform::Renderer& reflect, Platform::ParticleSystem& electricity, Platform::Renderer& electricityRenderer) {
    _reflectRenderer = reflect;
    _electricityAppearanceParticles = electricity;
    _electricityAppearanceRenderer = electricityRenderer;
}

// Points the handles of a copied widget at the copy's own objects. Without it the copy would go on
// driving the template's renderers. A new handle field must be added here as well.
void PlayAffinitySlotWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_reflectRenderer, _electricityAppearanceParticles, _electricityAppearanceRenderer);
}

void PlayAffinitySlotWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Start value of the sweep. Left and Bottom run from -1 to 1, Right and Top from 1 to -1. Any
// other direction gives 0 here and in GetEnd, so the reflection doesn't move.
float PlayAffinitySlotWidget::GetStart(Direction direction) {
    switch (direction) {
        case Direction::Left: return -1.0f;
        case Direction::Right: return 1.0f;
        case Direction::Top: return 1.0f;
        case Direction::Bottom: return -1.0f;
        default: return 0.0f;
    }
}

float PlayAffinitySlotWidget::GetEnd(Direction direction) {
    switch (direction) {
        case Direction::Left: return 1.0f;
        case Direction::Right: return -1.0f;
        case Direction::Top: return -1.0f;
        case Direction::Bottom: return 1.0f;
        default: return 0.0f;
    }
}

// Acts as a switch for the shader: 1 for the vertical directions, 0 for the rest.
float PlayAffinitySlotWidget::GetRotation(Direction direction) {
    return direction == Direction::Top || direction == Direction::Bottom ? 1.0f : 0.0f;
}

void PlayAffinitySlotWidget::SetVisible(bool isVisible, const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer,
                                        Direction direction) {
    // A shown slot still takes the colours of the last change that touched it.
    if (isVisible) {
        // Must come before ApplyColors, so that the materials are prepared before the first colour
        // is written.
        DuplicateMaterials();
        ApplyColors(parameters, isPlayer);
    }
    // A repeated show ends here with new colours but no second sweep, even if the direction has
    // changed.
    if (isVisible == _isVisible) return;
    _isVisible = isVisible;
    // The old run has to be cancelled before a new one starts. Otherwise its last lines would
    // switch off the effect objects that the new run is using.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (!isVisible) {
        Hide();
        return;
    }
    _token = std::make_unique<Platform::CancellationTokenSource>();
    ShowAsync(parameters, direction, _token->Token()).Forget();
}

void PlayAffinitySlotWidget::Hide() { GetGameObject().SetActive(false); }

void PlayAffinitySlotWidget::DuplicateMaterials() {
    if (_isMaterialsDuplicationDone) return;
    // Set before the work, so the seed is drawn once per widget and stays the same across later
    // shows.
    _isMaterialsDuplicationDone = true;
    // The result is dropped because the call is made for its effect on the renderer.
    if (_reflectRenderer) (void)_reflectRenderer->GetMaterial();
    if (_electricityAppearanceRenderer)
        if (auto m = _electricityAppearanceRenderer->GetMaterial()) m->SetFloat(SEED, static_cast<float>(Platform::Random::Range(0, 100)));
}

void PlayAffinitySlotWidget::ApplyColors(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer) {
    // One flag selects the whole colour set, so the reflection and the electricity can't end up on
    // different sides.
    const auto& side = isPlayer ? parameters.Player : parameters.Opponent;
    if (_reflectRenderer)
        if (auto m = _reflectRenderer->GetMaterial()) m->SetColor(COLOR, side.SlotReflect);
    if (_electricityAppearanceRenderer)
        if (auto m = _electricityAppearanceRenderer->GetMaterial()) {
            m->SetColor(COLOR, side.SlotElectricityBase);
            m->SetColor(EMISSIVE, side.SlotElectricityEmissive);
        }
}

Platform::Task<> PlayAffinitySlotWidget::ShowAsync(const Root::Parameters::PlayAffinityParameters& parameters, Direction direction,
                                                   Platform::CancellationToken token) {
    // A finished run leaves these objects off, so each show has to switch them on again.
    if (_electricityAppearanceParticles) _electricityAppearanceParticles->GetGameObject().SetActive(true);
    if (_reflectRenderer) _reflectRenderer->GetGameObject().SetActive(true);
    GetGameObject().SetActive(true);
    const float start = GetStart(direction);
    const float end = GetEnd(direction);
    const auto reflect = _reflectRenderer ? _reflectRenderer->GetMaterial() : nullptr;
    if (reflect) reflect->SetFloat(ROTATION, GetRotation(direction));
    const auto easing = parameters.ReflectEasing;
    Core::Utils::Interpolation::Progress step = [reflect, start, end, easing](float t) {
        // With Left, an eased value of 0.25 gives -1 + 2 * 0.25 = -0.5; with Right it gives 1 - 2
        // * 0.25 = 0.5. The clamp keeps a curve that overshoots within the start and end values.
        // Everything is captured by value, so the step touches neither the widget nor parameters.
        if (reflect) reflect->SetFloat(REFLECT, start + (end - start) * Platform::Mathf::Clamp01(easing.Evaluate(t)));
    };
    // After a wait, this may point to a destroyed widget. The handle lives in the coroutine frame
    // and can be tested without touching the widget.
    const Platform::Handle<PlayAffinitySlotWidget> self(this);
    // Time advances linearly because the curve from parameters already shapes the motion inside
    // step; a second easing here would distort it.
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, parameters.ReflectDuration, Core::Utils::Easing::EasingFunction::Linear, token);
    if (!self || token.IsCancellationRequested()) co_return;
    const auto particles = _electricityAppearanceParticles;
    // Works on a copied handle and not on the member, so it stays valid if the widget goes away.
    // Missing or destroyed particles count as ended, which keeps the wait from hanging.
    std::function<bool()> ended = [particles] { return !particles || !particles->IsPlaying(); };
    co_await Platform::WaitUntil(ended, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // _isVisible stays true after this, so the effect plays again only after a hide and a new
    // show.
    if (_electricityAppearanceParticles) _electricityAppearanceParticles->GetGameObject().SetActive(false);
    if (_reflectRenderer) _reflectRenderer->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
