/*
 * Maps a server mission status to the model that a tile shows, and derives the tile's progress
 * text and gauge fill from that model. Optional fields of the status get defaults on the way, so
 * the model holds plain values. The goal stays in the model because both display helpers ask
 * whether it has a count.
 */
#include "missions/daily/NewMissionService.h"

#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Mission::Service {

using Logic::MissionModelV2;
using Logic::MissionModelV2Ptr;

std::string NewMissionService::GoalText(const DTO::TcgApi::FMissionGoal& goal,
                                        const Services::Localization::LocalizationService& localization) {
    // Tests whether a count is present, not its value: a count of 0 gives "0" and the rank is not
    // looked at.
    if (goal.Count) return std::to_string(*goal.Count);
    if (goal.Rank) return localization.Get(std::string(RANK_KEY_STEM) + Utils::StringUtils::SanitizeEnum(*goal.Rank, true));
    return {};
}

Platform::Task<MissionModelV2Ptr> NewMissionService::MapMissionAsync(DTO::TcgApi::FMissionStatus status, Platform::CancellationToken token) {
    auto model = std::make_shared<MissionModelV2>();
    // A missing reward list counts as an empty one. The status was taken by value, so the fields
    // read after this await are still valid.
    model->Rewards = co_await _rewards.CreateRewardsAsync(status.Rewards.value_or(std::vector<DTO::TcgApi::FPotentialReward>{}), token);
    const DTO::TcgApi::FMissionGoal goal = status.Goal.value_or(DTO::TcgApi::FMissionGoal{});
    const std::string goalText = GoalText(goal, _localization);
    const std::string stem = std::string(KEY_STEM) + Utils::StringUtils::SanitizeEnum(status.MissionId.value_or(""), true);
    model->Uuid = status.MissionUuid.value_or("");
    model->Id = status.MissionId.value_or("");
    model->Title = _localization.Get(stem + "/title", {goalText});
    model->Description = _localization.Get(stem + "/description", {goalText});
    model->Goal = goal;
    // With an advancement of 4 and a count of 10 the percentage is 40, the gauge fill 0.4 and the
    // text "4/10". Without a count the total is 0, and Percent returns 0.
    model->CurrentProgress = status.Advancement.value_or(0);
    model->TotalProgress = goal.Count.value_or(0);
    model->PercentCompletion = Percent(model->CurrentProgress, model->TotalProgress);
    model->RewardGroupExp = status.RewardGroupExp;
    model->IsClaimed = status.RewardClaimed;
    model->IsCompleted = status.Completed;
    co_return model;
}

std::string NewMissionService::ProgressText(const MissionModelV2& model) {
    if (!model.Goal.Count) return {};
    const std::string current = std::to_string(model.CurrentProgress);
    const std::string total = std::to_string(model.TotalProgress);
    if (model.IsCompleted) return current + "/" + total;
    return "<color=#ffffff>" + current + "</color><color=#0DE1F4>/" + total + "</color>";
}

float NewMissionService::GaugeFill(const MissionModelV2& model) {
    if (!model.Goal.Count) return model.IsCompleted ? 1.0f : 0.0f;
    return model.PercentCompletion / 100.0f;
}

}  // namespace VMR::Core::Scenes::Main::Mission::Service
