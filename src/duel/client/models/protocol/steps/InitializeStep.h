#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FInitializeStep.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/entities/DuelPveStage.h"
#include "duel/client/models/protocol/entities/DuelTimeline.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

// The duel was created: everything the duel scene needs to set itself up.
class InitializeStep {
public:
    InitializeStep(const DTO::TcgGame::FInitializeStep& record, MessageSource source);

    const MessageSource Source;
    const std::string DuelUuid;
    // The local side (the spectated player when spectating); absent when the server left it out.
    const std::shared_ptr<const Entities::DuelParticipant> Player;
    const std::shared_ptr<const Entities::DuelParticipant> Opponent;
    const DTO::TcgCommon::DuelMode DuelMode;
    const DTO::TcgCommon::DuelType DuelType;
    const std::shared_ptr<const Entities::DuelCustomOptions> CustomOptions;
    const bool YouStart;
    const bool PlayerAllowedToPlay;
    const std::optional<int32_t> TurnToAllowSurrender;
    const bool PlayerCanAuto;
    const bool PlayerCanSpeedUpAnimation;
    const int32_t MaximumHandSize;
    const std::shared_ptr<const Entities::DuelTimeline> TimeLine;
    // Present in PvE duels.
    const std::shared_ptr<const Entities::DuelPveStage> PveStage;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
