#pragma once

#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Mission {

// What the editor set on the daily missions scene's views ("data/NewMissionScene.json"): the sprite-sheet
// names of the tile backgrounds and of the chest's lock and claimed marks.
struct NewMissionSceneRecord {
    static constexpr const char* FILE = "NewMissionScene.json";

    std::string DefaultBg;
    std::string ClaimableBg;
    std::string ClaimedBg;
    std::string LockIcon;
    std::string ClaimedIcon;

    static const Utils::Json::RecordTable<NewMissionSceneRecord>& JsonTable() {
        static const Utils::Json::RecordTable<NewMissionSceneRecord> table{{
            Utils::Json::Field<&NewMissionSceneRecord::DefaultBg>("DefaultBg").Required(),
            Utils::Json::Field<&NewMissionSceneRecord::ClaimableBg>("ClaimableBg").Required(),
            Utils::Json::Field<&NewMissionSceneRecord::ClaimedBg>("ClaimedBg").Required(),
            Utils::Json::Field<&NewMissionSceneRecord::LockIcon>("LockIcon").Required(),
            Utils::Json::Field<&NewMissionSceneRecord::ClaimedIcon>("ClaimedIcon").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Scenes::Main::Mission
