#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional {

// One alteration of a card after an update. Source is what altered the card, not a message source.
struct CardAlterationUpdate {
    CardAlterationUpdate(DTO::TcgCommon::AlterationType source, int32_t power,
                         std::vector<DTO::TcgCommon::CardElement> elements,
                         std::optional<int32_t> remainingTurnCount, std::optional<int32_t> level)
        : Source(source),
          Power(power),
          Elements(std::move(elements)),
          RemainingTurnCount(remainingTurnCount),
          Level(level) {}

    DTO::TcgCommon::AlterationType Source;
    int32_t Power;
    std::vector<DTO::TcgCommon::CardElement> Elements;
    std::optional<int32_t> RemainingTurnCount;
    std::optional<int32_t> Level;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional
