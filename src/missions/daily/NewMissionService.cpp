#include "missions/daily/NewMissionService.h"

#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Mission::Service {

using Logic::MissionModelV2;
using Logic::MissionModelV2Ptr;

std::string NewMissionService::GoalText(const DTO::TcgApi::FMissionGoal& goal,
                                        const Services::Localization::LocalizationService& localization) {
    if (goal.Count) return std::to_string(*goal.Count);
    if (goal.Rank) return localization.Get(std::string(RANK_KEY_STEM) + Utils::StringUtils::SanitizeEnum(*goal.Rank, true));
    return {};
}

Platform::Task<MissionModelV2Ptr> NewMissionService::MapMissionAsync(DTO::TcgApi::FMissionStatus status, Platform::CancellationToken token) {
    auto model = std::make_shared<MissionModelV2>();
    model->Rewards = co_await _rewards.CreateRewardsAsync(status.Rewards.value_or(std::vector<DTO::TcgApi::FPotentialReward>{}), token);
    const DTO::TcgApi::FMissionGoal goal = status.Goal.value_or(DTO::TcgApi::FMissionGoal{});
    const std::string goalText = GoalText(goal, _localization);
    const std::string stem = std::string(KEY_STEM) + Utils::StringUtils::SanitizeEnum(status.MissionId.value_or(""), true);
    model->Uuid = status.MissionUuid.value_or("");
    model->Id = status.MissionId.value_or("");
    model->Title = _localization.Get(stem + "/title", {goalText});
    model->Description = _localization.Get(stem + "/description", {goalText});
    model->Goal = goal;
    model->CurrentProgress = status.Advancement.value_or(0);
    model->TotalProgress = goal.Count.value_or(0);
    model->PercentCompletion = Percent(model->CurrentProgress, model->TotalProgress);
    model->RewardGroupExp = status.RewardGroupExp;
    model->IsClaimed = status.RewardClaimed;
    model->IsCompleted = status.Completed;
    co_return model;
}

}  // namespace VMR::Core::Scenes::Main::Mission::Service
