#pragma once

#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Utils {

// The game's displayed name (card copyright captions, sign-in texts), shipped as data/GameInfo.json.
struct GameInfo {
    static constexpr std::string_view FILE_NAME = "GameInfo.json";

    std::string GameName;

    static const Json::RecordTable<GameInfo>& JsonTable() {
        static const Json::RecordTable<GameInfo> table{{
            Json::Field<&GameInfo::GameName>("GameName").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Utils
