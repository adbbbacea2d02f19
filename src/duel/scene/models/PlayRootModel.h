/*
 * Carries the identity, type and turn countdown of one root as a record with const fields; a
 * changed countdown needs a newly constructed model with the same uuid.
 */
#pragma once

#include <cstdint>
#include <string>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// A root on the board.
class PlayRootModel {
public:
    PlayRootModel(std::string uuid, DTO::TcgCommon::RootType type, int32_t turnLeftBeforeTransformation)
        : Uuid(std::move(uuid)), Type(type), TurnLeftBeforeTransformation(turnLeftBeforeTransformation) {}

    const std::string Uuid;
    const DTO::TcgCommon::RootType Type;
    const int32_t TurnLeftBeforeTransformation;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
