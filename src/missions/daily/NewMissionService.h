#pragma once

#include <string>

#include "contracts/api/records/FMissionGoal.h"
#include "contracts/api/records/FMissionStatus.h"
#include "missions/daily/MissionModelV2.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Main::Mission::Service {

// Turns one server mission status into the screen's model, its texts and reward models included. Keeps
// no state, so mappings of one group may run side by side.
class NewMissionService {
public:
    static constexpr const char* KEY_STEM = "missions/";
    static constexpr const char* RANK_KEY_STEM = "dashboard/leaderboard/";

    using Inject = Platform::Deps<Services::Cards::RewardDisplayService, Services::Localization::LocalizationService>;
    NewMissionService(Services::Cards::RewardDisplayService& rewards, Services::Localization::LocalizationService& localization)
        : _rewards(rewards), _localization(localization) {}

    // Fails when a reward model cannot be built; no model is returned then.
    Platform::Task<Logic::MissionModelV2Ptr> MapMissionAsync(DTO::TcgApi::FMissionStatus status, Platform::CancellationToken token);

    // The goal's count as a number, else its rank tier's localised name, else the empty text.
    static std::string GoalText(const DTO::TcgApi::FMissionGoal& goal, const Services::Localization::LocalizationService& localization);
    // 100 × current / total; 0 for no total, never a division by it.
    static float Percent(int current, int total) {
        return total != 0 ? static_cast<float>(current) / static_cast<float>(total) * 100.0f : 0.0f;
    }

    // A tile's progress "current/goal", the current part white and the goal cyan until completed. A goal
    // without a count (a rank to reach) has no fraction: "0/0" would read as done, or as broken.
    static std::string ProgressText(const Logic::MissionModelV2& model);
    // The tile's gauge fill; a goal without a count fills it only once completed.
    static float GaugeFill(const Logic::MissionModelV2& model);

private:
    Services::Cards::RewardDisplayService& _rewards;
    Services::Localization::LocalizationService& _localization;
};

}  // namespace VMR::Core::Scenes::Main::Mission::Service
