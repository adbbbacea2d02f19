#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// One blast of a deck. In a deck's list Level is the slot index (the blast level minus 1); in the
// automatic deck's request it is the level itself.
struct SAModel {
    DTO::TcgCommon::SpecialAttack Id = DTO::TcgCommon::SpecialAttack::SA_NONE;
    std::shared_ptr<Platform::Sprite> Icon;
    int32_t Level = 0;
    bool IsAvailable = false;
    std::string Title;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
