#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// A card back as offered to the player and as carried by a deck; its id is also its asset key.
struct CardBackModel {
    static constexpr const char* DEFAULT_ID = "card-back-s1-1";

    std::shared_ptr<Platform::Sprite> CardBackSprite;
    std::string Id;
    bool IsLocked = false;
    std::string Name;
    std::string Description;
    std::string UnlockCondition;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
