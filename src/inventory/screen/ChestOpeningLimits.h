#pragma once

#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

// How long a chest opening waits for the server ("data/ChestOpeningLimits.json"): the pause between two
// content requests and between two user refreshes of the legacy chest, and the bound of both waits, in
// tries and in seconds of the game clock, whichever comes first.
struct ChestOpeningLimits {
    static constexpr std::string_view RECORD = "ChestOpeningLimits";
    static constexpr std::string_view FILE = "ChestOpeningLimits.json";

    double ContentRetrySeconds = 2.0;
    double LegacyRetrySeconds = 1.0;
    int MaxTries = 150;
    double MaxWaitSeconds = 300.0;

    // The record under the read-only data folder; the defaults above, after one error line naming the
    // file, when it is missing or invalid or a value is not positive.
    static ChestOpeningLimits LoadOrDefault();

    static const Utils::Json::RecordTable<ChestOpeningLimits>& JsonTable();
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
