#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The blast a slot offers when the player clicks or drags it. Compared by identity where it is observed.
class PlayBlastInput {
public:
    PlayBlastInput(DTO::TcgCommon::SpecialAttack name, int32_t level) : Name(name), Level(level) {}

    const DTO::TcgCommon::SpecialAttack Name;
    const int32_t Level;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
