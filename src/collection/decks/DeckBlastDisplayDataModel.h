#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class GameObject;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// What one blast of the carousel shows: per level, in the server's order, its icon, its lock and its
// detail card. Index i is the level of slot i, so the server lists each blast's levels from level 1 up.
struct DeckBlastDisplayDataModel {
    DTO::TcgCommon::SpecialAttack Blast = DTO::TcgCommon::SpecialAttack::SA_NONE;
    std::string Title;
    std::vector<std::shared_ptr<Platform::Sprite>> Icons;
    std::vector<bool> Locked;
    std::vector<Platform::Handle<Platform::GameObject>> Details;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
