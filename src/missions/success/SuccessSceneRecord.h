#pragma once

#include <string>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::Success {

// What the editor set on the achievements scene's views ("data/SuccessScene.json"): the steps panel's
// colours, each red, green, blue and alpha, and the sprite-sheet name of an entry's claimed mark.
struct SuccessSceneRecord {
    static constexpr const char* FILE = "SuccessScene.json";

    std::vector<float> CompletedColor;
    std::vector<float> NormalArrowColor;
    std::vector<float> CurrentStepArrowColor;
    std::vector<float> CompletedStepArrowColor;
    std::string ClaimedCheckmark;

    static const Utils::Json::RecordTable<SuccessSceneRecord>& JsonTable() {
        static const Utils::Json::RecordTable<SuccessSceneRecord> table{{
            Utils::Json::Field<&SuccessSceneRecord::CompletedColor>("CompletedColor").Required(),
            Utils::Json::Field<&SuccessSceneRecord::NormalArrowColor>("NormalArrowColor").Required(),
            Utils::Json::Field<&SuccessSceneRecord::CurrentStepArrowColor>("CurrentStepArrowColor").Required(),
            Utils::Json::Field<&SuccessSceneRecord::CompletedStepArrowColor>("CompletedStepArrowColor").Required(),
            Utils::Json::Field<&SuccessSceneRecord::ClaimedCheckmark>("ClaimedCheckmark").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Scenes::Transition::Success
