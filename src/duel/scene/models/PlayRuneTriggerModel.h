#pragma once

#include <cstdint>
#include <optional>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
class RuneAction;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// A rune the server reports as triggered; copied, not shared.
struct PlayRuneTriggerModel {
    PlayRuneTriggerModel(DTO::TcgCommon::ECardRune name, int32_t level,
                         std::optional<Play::Utils::Grid::Coordinates> effectPosition)
        : Name(name), Level(level), EffectPosition(effectPosition) {}
    // The effect cell is the one the enricher set on the action, when it set one.
    explicit PlayRuneTriggerModel(const Core::Services::Duel::Models::Protocol::Actions::RuneAction& action);

    DTO::TcgCommon::ECardRune Name;
    int32_t Level;
    // The cell where the effect shows, when there is one.
    std::optional<Play::Utils::Grid::Coordinates> EffectPosition;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
