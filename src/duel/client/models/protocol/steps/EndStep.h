/*
 * Holds the outcome of a finished duel, taken from the server's record in the constructor so that
 * later readers need not deal with the record.
 */
#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FEndStep.h"
#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

// The duel is over.
class EndStep {
public:
    EndStep(const DTO::TcgGame::FEndStep& record, MessageSource source)
        : Source(source), Result(record.Result), WinType(record.WinType),
          WinnerProfileId(record.WinnerProfileId.value_or("")) {}

    const MessageSource Source;
    // The local side's result.
    const DTO::TcgCommon::DuelResultType Result;
    const DTO::TcgCommon::DuelWinType WinType;
    // Empty when the record names no winner, so test it before using it as an id.
    const std::string WinnerProfileId;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
