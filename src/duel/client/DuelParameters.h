#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Duel {

// Editor-set tuning of the duel client: the wait before an end step is published, the win types published
// at once, and the longest wait of a message for its execution time.
struct DuelParameters {
    static constexpr std::string_view LOG = "DuelParameters";

    std::vector<DTO::TcgCommon::DuelWinType> NotDelayeds;
    // Seconds of game time.
    float EndDelay = 0;
    // Seconds of game time: an execution time further away (a wrong server or device clock) is waited for
    // this long only, so that no clock error can hold the duel.
    float MaxExecuteDelay = 10;

    // The record in the file; absent, with one error line naming the file, when it is missing, invalid or
    // names a win type this build does not know.
    static std::optional<DuelParameters> Load(const std::string& path);

    static const Utils::Json::RecordTable<DuelParameters>& JsonTable();
};

}  // namespace VMR::Core::Services::Duel
