#pragma once

#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

// Tuning of the start-up checks ("data/NetCheckParameters.json"): no probe, version query or maintenance
// query holds the player longer than this, in seconds of the loop's unscaled clock.
struct NetCheckParameters {
    static constexpr std::string_view RECORD = "NetCheckParameters";

    double TimeLimitSeconds = 10.0;

    static const Utils::Json::RecordTable<NetCheckParameters>& JsonTable() {
        static const Utils::Json::RecordTable<NetCheckParameters> table{{
            Utils::Json::Field<&NetCheckParameters::TimeLimitSeconds>("TimeLimitSeconds").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
