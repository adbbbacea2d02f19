#pragma once

#include <memory>
#include <string>

#include "overlays/audio/AudioUiSounds.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

enum class ShredRewardType { STATIC_STONES = 0, ETERNAL_STONES = 1, VUDORU = 2, ARK = 3 };

// One reward line of a shred as a panel lists it.
struct ShredReward {
    ShredReward(ShredRewardType type, std::string name, std::shared_ptr<Platform::Sprite> icon, std::string quantity,
                Services::Audio::AudioUiSounds audioSound)
        : Type(type), Name(std::move(name)), Icon(std::move(icon)), Quantity(std::move(quantity)), AudioSound(audioSound) {}

    ShredRewardType Type;
    std::string Name;
    std::shared_ptr<Platform::Sprite> Icon;
    // Already formatted for display.
    std::string Quantity;
    Services::Audio::AudioUiSounds AudioSound;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
