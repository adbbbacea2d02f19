/*
 * Animates one affinity crystal: it appears with a burst, idles with glow and electricity, and
 * cracks, glows and bursts apart when the link is lost. SetVisible is the entry point; it prepares
 * materials and colours for a show, cancels the animation under way and starts ShowAsync or
 * HideAsync. The two share the same materials and child objects, so one token governs both and
 * each checks it after every wait. Widgets are copied from a template, so their parts are handles
 * that must be remapped to the copy's own children.
 */
#include "duel/board/world/affinities/view/PlayAffinityCrystalWidget.h"

#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Interpolation;

// Gives the renderer's own material copy, or null when the renderer is unset or gone; callers test
// for null.
std::shared_ptr<Platform::Material> CrystalMaterialOf(const Platform::Handle<Platform::Renderer>& renderer) {
    return renderer ? renderer->GetMaterial() : nullptr;
}
void CrystalSetActive(const Platform::Handle<Platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// Clamps t, so an easing curve that overshoots cannot push a colour past its ends: from 0.2 to
// 0.6, t = 0.5 gives 0.4 and t = 1.2 gives 0.6.
Platform::Color CrystalLerp(Platform::Color a, Platform::Color b, float t) {
    const float k = Platform::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
// Returns a reference into parameters, so it is valid only as long as they are.
const Root::Parameters::PlayParticipantAffinityParameters& CrystalSide(const Root::Parameters::PlayAffinityParameters& parameters,
                                                                      bool isPlayer) {
    return isPlayer ? parameters.Player : parameters.Opponent;
}
}  // namespace

// Copies the part handles alone. The token and the flag for duplicated materials are not taken
// over, so a copy runs its own animation and makes its own materials. The handles still name the
// source's parts until RemapReferences has run.
PlayAffinityCrystalWidget::PlayAffinityCrystalWidget(const PlayAffinityCrystalWidget& other)
    : Behaviour(other),
      _idle(other._idle),
      _idleRenderer(other._idleRenderer),
      _idleParticlesRenderer(other._idleParticlesRenderer),
      _idleElectricityParticlesRenderer(other._idleElectricityParticlesRenderer),
      _idleElectricityFlashRenderer(other._idleElectricityFlashRenderer),
      _concord(other._concord),
      _appearance(other._appearance),
      _appearanceParticles(other._appearanceParticles),
      _appearanceParticlesRenderer(other._appearanceParticlesRenderer),
      _break(other._break),
      _breakLeftParticles(other._breakLeftParticles),
      _breakLeftParticlesRenderer(other._breakLeftParticlesRenderer),
      _breakRightParticlesRenderer(other._breakRightParticlesRenderer),
      _breakOutParticlesRenderer(other._breakOutParticlesRenderer) {}

PlayAffinityCrystalWidget::~PlayAffinityCrystalWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// A part may be null, since each use tests for it. A new part also has to be added to the copy
// constructor and to RemapReferences.
void PlayAffinityCrystalWidget::SetParts(const Parts& parts) {
    _idle = parts.Idle;
    _idleRenderer = parts.IdleRenderer;
    _idleParticlesRenderer = parts.IdleParticlesRenderer;
    _idleElectricityParticlesRenderer = parts.IdleElectricityParticlesRenderer;
    _idleElectricityFlashRenderer = parts.IdleElectricityFlashRenderer;
    _concord = parts.Concord;
    _appearance = parts.Appearance;
    _appearanceParticles = parts.AppearanceParticles;
    _appearanceParticlesRenderer = parts.AppearanceParticlesRenderer;
    _break = parts.Break;
    _breakLeftParticles = parts.BreakLeftParticles;
    _breakLeftParticlesRenderer = parts.BreakLeftParticlesRenderer;
    _breakRightParticlesRenderer = parts.BreakRightParticlesRenderer;
    _breakOutParticlesRenderer = parts.BreakOutParticlesRenderer;
}

// Points the copied handles at the copy's own children. Without it, a new crystal would animate
// the parts of the template it came from.
void PlayAffinityCrystalWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_idle, _idleRenderer, _idleParticlesRenderer, _idleElectricityParticlesRenderer, _idleElectricityFlashRenderer, _concord,
                 _appearance, _appearanceParticles, _appearanceParticlesRenderer, _break, _breakLeftParticles, _breakLeftParticlesRenderer,
                 _breakRightParticlesRenderer, _breakOutParticlesRenderer);
}

// Stops the animation together with the object, before a later step can reach its parts.
void PlayAffinityCrystalWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Colours are set on a show only, so a crystal that breaks keeps the look it had. On a hide,
// isPlayer picks the side whose colours the glow after the crack uses. The parameters are held by
// reference during the animation and must outlive it.
void PlayAffinityCrystalWidget::SetVisible(bool isVisible, const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer,
                                           bool isConcord) {
    if (isVisible) {
        DuplicateMaterials();
        ApplyColors(parameters, isPlayer);
    }
    // Cancels the previous animation before a new one starts; otherwise a show and a hide could
    // write to the same materials in turn.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    if (isVisible)
        ShowAsync(parameters, isPlayer, isConcord, _token->Token()).Forget();
    else
        HideAsync(parameters, isPlayer, _token->Token()).Forget();
}

void PlayAffinityCrystalWidget::DuplicateMaterials() {
    // Runs on the first show only, so the flash keeps its seed when the crystal comes back.
    if (_isMaterialsDuplicationDone) return;
    _isMaterialsDuplicationDone = true;
    // Reading a renderer's material gives it its own copy.
    for (auto* renderer : {_idleRenderer.Get(), _idleParticlesRenderer.Get(), _idleElectricityParticlesRenderer.Get(),
                           _idleElectricityFlashRenderer.Get(), _appearanceParticlesRenderer.Get(), _breakLeftParticlesRenderer.Get(),
                           _breakRightParticlesRenderer.Get(), _concord.Get()})
        if (renderer) (void)renderer->GetMaterial();
    // A random whole number as seed, so that crystals side by side need not flash in step.
    if (auto flash = CrystalMaterialOf(_idleElectricityFlashRenderer)) flash->SetFloat(SEED, static_cast<float>(Platform::Random::Range(0, 100)));
}

void PlayAffinityCrystalWidget::ApplyColors(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer) {
    const auto& side = CrystalSide(parameters, isPlayer);
    if (auto m = CrystalMaterialOf(_idleParticlesRenderer)) m->SetColor(COLOR, side.CrystalGlow);
    if (auto m = CrystalMaterialOf(_idleElectricityParticlesRenderer)) m->SetColor(COLOR, side.SlotElectricityEmissive);
    if (auto m = CrystalMaterialOf(_idleElectricityFlashRenderer)) {
        m->SetColor(COLOR, side.SlotElectricityBase);
        m->SetColor(EMISSIVE, side.SlotElectricityEmissive);
    }
    if (auto m = CrystalMaterialOf(_breakOutParticlesRenderer)) m->SetColor(COLOR, side.CrystalDefaultCrack);
    // Undoes an earlier break.
    for (const auto* renderer : {&_idleRenderer, &_appearanceParticlesRenderer, &_breakLeftParticlesRenderer, &_breakRightParticlesRenderer})
        if (auto m = CrystalMaterialOf(*renderer)) {
            // A finished break leaves the crack, the transparency and the emissive colour at the
            // end of their curves, so a crystal that is shown again would otherwise start out
            // broken.
            m->SetFloat(CRACK, 0.0f);
            m->SetFloat(TRANSPARENCY, 1.0f);
            m->SetColor(BASE_COLOR, side.CrystalDefaultBase);
            m->SetColor(EMISSIVE_COLOR, side.CrystalDefaultEmissive);
            m->SetColor(CRACK_COLOR, side.CrystalDefaultCrack);
        }
}

// Fades the base colour from its default to its climax while the appearance burst plays, then
// swaps the burst for the idle crystal and fades the concord overlay in or out.
Platform::Task<> PlayAffinityCrystalWidget::ShowAsync(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer,
                                                      bool isConcord, Platform::CancellationToken token) {
    const auto& side = CrystalSide(parameters, isPlayer);
    // Everything goes off before the root comes on, so that turning the appearance on afterwards
    // starts its burst anew, even when an earlier show was cut short.
    CrystalSetActive(_idle, false);
    CrystalSetActive(_appearance, false);
    CrystalSetActive(_break, false);
    GetGameObject().SetActive(true);
    CrystalSetActive(_appearance, true);
    const auto appearance = CrystalMaterialOf(_appearanceParticlesRenderer);
    const auto from = side.CrystalDefaultBase;
    const auto to = side.CrystalClimaxBase;
    const auto easing = parameters.AppearanceColorEasing;
    // Captures values and the shared material, not this, so a step that runs after the widget is
    // gone touches none of its members.
    Interpolation::Progress step = [appearance, from, to, easing](float t) {
        if (appearance) appearance->SetColor(BASE_COLOR, CrystalLerp(from, to, easing.Evaluate(t)));
    };
    // Ties the colour change to the burst's length, 0.5 seconds in the built template; without
    // particles it takes no time.
    const float duration = _appearanceParticles ? _appearanceParticles->Main.Duration : 0.0f;
    // The widget can be destroyed during the wait, so the handle is tested before a member is used
    // again. The token test stops a show that a newer call has replaced.
    const Platform::Handle<PlayAffinityCrystalWidget> self(this);
    co_await Interpolation::Async(step, 0.0f, 1.0f, duration, Core::Utils::Easing::EasingFunction::Linear, token);
    if (!self || token.IsCancellationRequested()) co_return;
    CrystalSetActive(_idle, true);
    CrystalSetActive(_appearance, false);
    // HideAsync switches the glow's own object off, and turning on its parent would not bring it
    // back.
    if (_idleParticlesRenderer) _idleParticlesRenderer->GetGameObject().SetActive(true);
    auto concord = ShowConcordAsync(isConcord, token);
    co_await concord;
}

// Runs in stages: the crack grows, the emissive colour moves to its afterbreak value, then the
// idle crystal gives way to the break bursts, whose two halves fade. An interruption ends it at
// the next check and leaves the rest to the newer animation.
Platform::Task<> PlayAffinityCrystalWidget::HideAsync(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer,
                                                      Platform::CancellationToken token) {
    const auto& side = CrystalSide(parameters, isPlayer);
    if (_idleParticlesRenderer) _idleParticlesRenderer->GetGameObject().SetActive(false);
    // Not awaited, so the overlay fades while the crack grows. It shares the token and is
    // cancelled with the rest.
    ShowConcordAsync(false, token).Forget();
    const auto idle = CrystalMaterialOf(_idleRenderer);
    const Platform::Handle<PlayAffinityCrystalWidget> self(this);
    const auto breakEasing = parameters.BreakEasing;
    Interpolation::Progress crack = [idle, breakEasing](float t) {
        if (idle) idle->SetFloat(CRACK, breakEasing.Evaluate(t));
    };
    co_await Interpolation::Async(crack, 0.0f, 1.0f, parameters.BreakDuration, Core::Utils::Easing::EasingFunction::Linear, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // ApplyColors set this same colour on the show, so for the same side the glow starts without a
    // jump.
    const auto from = side.CrystalDefaultEmissive;
    const auto to = side.CrystalAfterbreak;
    const auto afterEasing = parameters.AfterbreakEasing;
    Interpolation::Progress glow = [idle, from, to, afterEasing](float t) {
        if (idle) idle->SetColor(EMISSIVE_COLOR, CrystalLerp(from, to, afterEasing.Evaluate(t)));
    };
    co_await Interpolation::Async(glow, 0.0f, 1.0f, parameters.AfterbreakDuration, Core::Utils::Easing::EasingFunction::Linear, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // The idle crystal and the break bursts trade places at once; activation is what starts the
    // bursts.
    CrystalSetActive(_idle, false);
    CrystalSetActive(_break, true);
    const auto left = CrystalMaterialOf(_breakLeftParticlesRenderer);
    const auto right = CrystalMaterialOf(_breakRightParticlesRenderer);
    // The curve alone sets the course of the transparency: t runs from 0 to 1, so it must fall for
    // the halves to vanish.
    const auto fadeEasing = parameters.FadeEasing;
    Interpolation::Progress fade = [left, right, fadeEasing](float t) {
        for (const auto& m : {left, right})
            if (m) m->SetFloat(TRANSPARENCY, fadeEasing.Evaluate(t));
    };
    const float duration = _breakLeftParticles ? _breakLeftParticles->Main.Duration : 0.0f;
    co_await Interpolation::Async(fade, 0.0f, 1.0f, duration, Core::Utils::Easing::EasingFunction::Linear, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // The root goes off last, because it carries the bursts. A cancelled hide does not get here,
    // so a show that replaced it keeps its object on.
    GetGameObject().SetActive(false);
}

// Starts from the present opacity, so a fade that was cut short goes on from there: at 0.6 and
// hiding, the halfway point is 0.3. After the wait no member is used, so it needs no test of the
// widget.
Platform::Task<> PlayAffinityCrystalWidget::ShowConcordAsync(bool isVisible, Platform::CancellationToken token) {
    const auto overlay = CrystalMaterialOf(_concord);
    if (!overlay) co_return;
    const float start = overlay->GetFloat(OPACITY);
    const float end = isVisible ? 1.0f : 0.0f;
    // Already at the target, so there is no wait; this is the usual case for a link without
    // concord.
    if (start == end) co_return;
    Interpolation::Progress step = [overlay, start, end](float t) { overlay->SetFloat(OPACITY, start + (end - start) * Platform::Mathf::Clamp01(t)); };
    co_await Interpolation::Async(step, 0.0f, 1.0f, CONCORD_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
