/*
 * Keeps the points in time that pace the start of a duel.
 */
#pragma once

#include <optional>

#include "contracts/game/records/FTimeLine.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

class DuelTimeline {
public:
    explicit DuelTimeline(const DTO::TcgGame::FTimeLine& record)
        : VersusEndAt(record.VersusEndAt), MulliganStartAt(record.MulliganStartAt), MulliganEndAt(record.MulliganEndAt) {}

    // When the versus screen ends.
    const Utils::DateTime VersusEndAt;
    // Either mulligan time may be absent on its own, so test both before working out a duration.
    const std::optional<Utils::DateTime> MulliganStartAt;
    const std::optional<Utils::DateTime> MulliganEndAt;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
