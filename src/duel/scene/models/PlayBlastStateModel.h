#pragma once

#include <cstdint>
#include <optional>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// One blast slot of a side. An empty slot is SA_NONE at level 0.
class PlayBlastStateModel {
public:
    PlayBlastStateModel(DTO::TcgCommon::SpecialAttack name, int32_t level, int32_t count,
                        std::optional<bool> isAvailable)
        : Name(name), Level(level), Count(count), IsAvailable(isAvailable) {}

    PlayBlastStateModel WithCount(int32_t count) const { return {Name, Level, count, IsAvailable}; }
    PlayBlastStateModel WithAvailable(std::optional<bool> isAvailable) const {
        return {Name, Level, Count, isAvailable};
    }

    const DTO::TcgCommon::SpecialAttack Name;
    const int32_t Level;
    // Uses left.
    const int32_t Count;
    // Absent for a slot the server has never told about.
    const std::optional<bool> IsAvailable;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
