/*
 * Holds the PvE side of a duel's start: the mode and, if there is one, the raid.
 */
#pragma once

#include <memory>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FInitializeStepPveStage.h"
#include "duel/client/models/protocol/entities/DuelRaid.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

class DuelPveStage {
public:
    // Unpacks the raid field by field, since DuelRaid has no constructor from a record. Its absent
    // texts become "", but an absent raid becomes null.
    explicit DuelPveStage(const DTO::TcgGame::FInitializeStepPveStage& record)
        : Mode(record.Mode),
          Raid(record.Raid ? std::make_shared<const DuelRaid>(record.Raid->Ian.value_or(""), record.Raid->Uuid.value_or(""),
                                                              record.Raid->CurrentHP, record.Raid->Name.value_or(""))
                           : nullptr) {}

    const DTO::TcgCommon::PveMode Mode;
    // Absent when the server sent no raid.
    const std::shared_ptr<const DuelRaid> Raid;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
