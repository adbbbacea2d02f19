/*
 * Holds one alteration as a fixed record: its fields are set in the constructor and cannot change,
 * so a different alteration needs a new object.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// One alteration acting on a duel card, made field by field from a card update's entry.
class PlayAlterationModel {
public:
    // The list is taken by value and moved into its field, which spares a temporary the copy.
    PlayAlterationModel(DTO::TcgCommon::AlterationType source, int32_t power,
                        std::vector<DTO::TcgCommon::CardElement> elements, std::optional<int32_t> remainingTurnCount,
                        std::optional<int32_t> level)
        : Source(source),
          Power(power),
          Elements(std::move(elements)),
          RemainingTurnCount(remainingTurnCount),
          Level(level) {}

    const DTO::TcgCommon::AlterationType Source;
    const int32_t Power;
    // Being const, it is copied even when the model is moved.
    const std::vector<DTO::TcgCommon::CardElement> Elements;
    const std::optional<int32_t> RemainingTurnCount;
    const std::optional<int32_t> Level;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
