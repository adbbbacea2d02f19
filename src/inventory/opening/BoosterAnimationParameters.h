#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

// One booster look, keyed by a chest type.
struct BoosterAnimationParameters {
    std::string Key;
    std::shared_ptr<Platform::Texture> BoosterTexture;
    std::shared_ptr<Platform::Texture> CardBackTexture;
    Platform::Color BackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color ParticlesColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color GodRaysColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color BoosterDissolveStrokeColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Brighter than white on purpose: the outline blooms.
    Platform::Color BoosterOutlineColor{1.5f, 1.5f, 1.5f, 1.0f};
};

// One chest look, keyed by a chest type; its booster part is the booster entry named by BoosterKey.
struct ChestAnimationParameters {
    std::string Key;
    std::string BoosterKey;
    bool Extended = false;
    Platform::Color NeonLineColor;
    // None keeps the chest's own material.
    std::shared_ptr<Platform::Material> ChestMaterial;
    std::string StartAnimSoundAudioEvent;
    std::string OpenDoorsSoundAudioEvent;
    std::string DoorsParticlesSoundAudioEvent;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
