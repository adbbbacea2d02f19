/*
 * Turns a stage's normalized time into particle state and one material parameter. The stage
 * setters keep no progress of their own and write ranges that join end to end, -1 to -0.5, -0.5 to
 * -0.25 and -0.25 to 0, so calling them in stage order keeps the parameter continuous.
 */
#include "inventory/awakening/CardRevealController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using namespace Platform;

namespace {

float RevealClamp(float t) { return std::clamp(t, 0.0f, 1.0f); }

void RevealSetActive(const Handle<ParticleSystem>& effect, bool active) {
    if (ParticleSystem* system = effect.Get()) system->GetGameObject().SetActive(active);
}

}  // namespace

void CardRevealController::SetNorrhavenRevealNormalizedTime(float t) {
    // Time 0 keeps the effect off and anything above turns it on; reaching 1 does not turn it off
    // again.
    RevealSetActive(_parts.NorrhavenParticleSystem, t > 0.0f);
    SetAddParameter(RevealClamp(t) * 0.5f - 1.0f);
}

void CardRevealController::SetCrystalsRevealNormalizedTime(float t) {
    RevealSetActive(_parts.GradeParticleSystem, t > 0.0f);
    SetAddParameter(RevealClamp(t) * 0.25f - 0.5f);
}

void CardRevealController::SetFinalCardRevealNormalizedTime(float t) {
    if (ParticleSystem* center = _parts.CenterParticleSystem.Get()) {
        // One cosine period from -180 to 180 degrees: t = 0 gives -1 and a rate of 0, t = 0.5
        // gives 1 and 5000, t = 1 gives 0 again.
        const float degrees = 360.0f * t - 180.0f;
        center->Emission.RateOverTime = (0.5f + 0.5f * std::cos(degrees * std::numbers::pi_v<float> / 180.0f)) * CENTER_MAX_RATE;
        // Stays 0 up to half time, so the radius holds at 15.5; t = 0.75 gives 0.5 and a radius of
        // 7.75.
        const float closing = RevealClamp((t - 0.5f) / 0.5f);
        center->Shape.Radius = (1.0f - closing) * CENTER_MAX_RADIUS;
    }
    SetAddParameter(RevealClamp(t) * 0.25f - 0.25f);
}

void CardRevealController::SetAddParameter(float add) {
    MeshRenderer* renderer = _parts.MeshRenderer.Get();
    if (!renderer) return;
    for (const auto& material : renderer->GetMaterials())
        if (material) material->SetFloat(ADD_PROPERTY, add);
}

void CardRevealController::ResetReveal() {
    RevealSetActive(_parts.NorrhavenParticleSystem, false);
    RevealSetActive(_parts.GradeParticleSystem, false);
    if (ParticleSystem* center = _parts.CenterParticleSystem.Get()) {
        center->Emission.RateOverTime = 0.0f;
        center->Shape.Radius = CENTER_MAX_RADIUS;
    }
    SetAddParameter(-1.0f);
}

void CardRevealController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.MeshRenderer, _parts.NorrhavenParticleSystem, _parts.GradeParticleSystem, _parts.CenterParticleSystem);
}

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
