#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Platform {
class MeshRenderer;
class ParticleSystem;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

// The reveal's three stages, each driven by a 0-1 time: the first light, the crystals and the final
// burst. The reveal mesh's "_Add" climbs from -1 to 0 across the three, a quarter or a half each.
class CardRevealController : public Platform::Behaviour {
public:
    static constexpr float CENTER_MAX_RATE = 5000.0f;
    static constexpr float CENTER_MAX_RADIUS = 15.5f;
    static constexpr const char* ADD_PROPERTY = "_Add";

    struct Parts {
        Platform::Handle<Platform::MeshRenderer> MeshRenderer;
        Platform::Handle<Platform::ParticleSystem> NorrhavenParticleSystem;
        Platform::Handle<Platform::ParticleSystem> GradeParticleSystem;
        Platform::Handle<Platform::ParticleSystem> CenterParticleSystem;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetNorrhavenRevealNormalizedTime(float normalizedTime);
    void SetCrystalsRevealNormalizedTime(float normalizedTime);
    // The burst swells to its full rate at half time and dies away, its radius closing in the second half.
    void SetFinalCardRevealNormalizedTime(float normalizedTime);
    void SetAddParameter(float add);
    void ResetReveal();

protected:
    // The scene starts in the reveal's start state.
    void Awake() override { ResetReveal(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
