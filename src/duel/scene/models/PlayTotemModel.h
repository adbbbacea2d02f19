#pragma once

#include <cstdint>
#include <string>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// A totem on the board. Never changed in place: a health change stores a new model.
class PlayTotemModel {
public:
    PlayTotemModel(std::string uuid, DTO::TcgCommon::TotemType type, int32_t health)
        : Uuid(std::move(uuid)), Type(type), Health(health) {}

    PlayTotemModel WithHealth(int32_t health) const { return PlayTotemModel(Uuid, Type, health); }

    const std::string Uuid;
    const DTO::TcgCommon::TotemType Type;
    const int32_t Health;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
