#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

enum class CosmeticType : int { Avatar = 0, Frame = 1, Insignia = 2, EndTurnAttack = 3, Emote = 4, CardBack = 5, BlastGauge = 6 };

// One item of a cosmetic list, as fetched.
struct CosmeticModel {
    std::string Name;
    std::string Desc;
    std::string Unlock;
    CosmeticType Type = CosmeticType::Avatar;
    // An insignia's level; 0 for the other kinds.
    int Level = 0;
    std::string Id;
    bool IsOwned = false;
    // Null when no picture was found.
    std::shared_ptr<Platform::Sprite> Sprite;
    std::string PreviewVideoKey;
    // The server's selection at the time of the fetch.
    bool IsSelected = false;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
