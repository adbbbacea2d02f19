#pragma once

#include <memory>
#include <string>

#include "inventory/opening/DisplayAnimationType.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset {

// One display product: the chest type it serves (exact text), its box variant and its three pictures.
struct DisplayAnimationModel {
    std::string Key;
    DisplayAnimationType AnimationType = DisplayAnimationType::DISPLAY_24;
    std::shared_ptr<Platform::Texture> DisplayTexture;
    // The boosters inside the box and the one the player tears.
    std::shared_ptr<Platform::Texture> Booster1Texture;
    std::shared_ptr<Platform::Texture> CardBackTexture;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset
