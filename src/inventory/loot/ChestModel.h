#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::Loot::Models {

// The display model of one kind of chest, as far as reward tiles read it.
struct ChestModel {
    // The chest's type key: its catalogue name.
    std::string Type;
    std::string Name;
    // The reward icon.
    std::shared_ptr<Platform::Sprite> TransparencySprite;
};

}  // namespace VMR::Core::Scenes::Main::Loot::Models
