/*
 * Loads the achievements and their filter counts, turns the answers into display models and
 * publishes them through two reactive values. Each refresh renews a cancellation source and starts
 * a detached task, so a load overtaken by a newer one publishes nothing. Claims run apart from the
 * loads: they show what was granted and raise MissionClaimedEvent but do not reload the list
 * themselves. DisplayMissions works in the other direction and writes one model into a row's
 * widget.
 */
#include "missions/success/SuccessService.h"

#include <algorithm>

#include "account/UserService.h"
#include "assets/libraries/MissionExtrasLibrary.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "missions/daily/NewMissionService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "missions/success/SuccessNetService.h"
#include "missions/success/ui/SuccessMissionUIWidget.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "platform/engine/GameObject.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Success::Logic {

using DTO::TcgApi::FMissionStatus;
using DTO::TcgApi::FPotentialReward;
using Main::Mission::Service::NewMissionService;
using Utils::Extensions::CancellationTokenSourceExtensions;

SuccessService::~SuccessService() {
    // The refresh tasks are detached and may resume later; with their tokens cancelled they return
    // before they touch the reactive values.
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_generalCountToken);
}

void SuccessService::RefreshSuccessMissions(const SuccessMissionsFilterModel& filter) {
    _refreshToken = CancellationTokenSourceExtensions::Renew(_refreshToken);
    RefreshSuccessMissionFilterCount();
    // The coroutine takes the filter by value, so the caller's object need not outlive this call.
    RefreshSuccessMissionsAsync(filter, _refreshToken->Token()).Forget();
}

void SuccessService::RefreshSuccessMissionFilterCount() {
    // The counts have a source of their own, so refreshing them alone does not cancel a list load
    // in progress.
    _generalCountToken = CancellationTokenSourceExtensions::Renew(_generalCountToken);
    RefreshSuccessMissionFilterCountAsync(_generalCountToken->Token()).Forget();
}

Platform::Task<> SuccessService::RefreshSuccessMissionFilterCountAsync(Platform::CancellationToken token) {
    const auto response = co_await _net.GetSuccessMissionFilterCountAsync(token);
    // On failure the last counts stay in place, unlike the list, where a failed load publishes
    // null.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    _filterCountRx.SetValue(std::make_shared<const DTO::TcgApi::FMissionGeneralCount>(*response.Data()));
}

Platform::Task<> SuccessService::RefreshSuccessMissionsAsync(SuccessMissionsFilterModel filter, Platform::CancellationToken token) {
    Loading::BlockingCover cover(_loading);
    SuccessMissionsGroupPtr group;
    bool mappingFailed = false;
    try {
        group = co_await GetSuccessMissionsAsync(filter, token);
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is expected and not logged; the token check below then ends the task
        // without publishing.
        group = nullptr;
    } catch (const std::exception& error) {
        // A step whose rewards cannot be built ends the load like a failed request: the cover must not stay.
        _log.Error(std::string("Failed to build the achievements' rewards: ") + error.what());
        mappingFailed = true;
    }
    // A cancelled load still closes the cover, even while a newer one runs.
    cover.Close();
    if (token.IsCancellationRequested()) co_return;
    // Null tells subscribers that the load failed. The forced notification matters when the value
    // does not change, as with two failures in a row.
    _missionsRx.SetValueAndForceNotify(mappingFailed ? nullptr : group);
}

Platform::Task<SuccessMissionsGroupPtr> SuccessService::GetSuccessMissionsAsync(SuccessMissionsFilterModel filter,
                                                                                Platform::CancellationToken token) {
    // The filter is a parameter held in this coroutine's frame, so its address stays valid across
    // the await.
    const auto response = co_await _net.GetSuccessMissionsStatusAsync(&filter, token);
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return nullptr;
    const auto& status = *response.Data();
    auto group = std::make_shared<SuccessMissionsGroupModel>();
    const auto [tier, percentage] =
        GetTierInfo(static_cast<float>(status.ExpGain), status.RewardsThresholds ? &*status.RewardsThresholds : nullptr);
    group->Uuid = status.GroupUuid.value_or("");
    group->CurrentProgress = status.ExpGain;
    group->MaxProgress = status.ExpGoal;
    group->Tier = tier;
    group->PercentageProgress = percentage;
    // Without thresholds the maximum is 1 while the tier is -1; a list that is present but empty
    // gives 0.
    group->TierMax = status.RewardsThresholds ? static_cast<int32_t>(status.RewardsThresholds->size()) : 1;
    group->CountRewardClaimed = status.RewardClaimed;
    if (!status.MissionsStatus) co_return group;

    const auto& statuses = *status.MissionsStatus;
    std::vector<Platform::Task<SuccessMissionModelPtr>> mappings;
    mappings.reserve(statuses.size());
    for (const FMissionStatus& step : statuses) {
        // Counts the statuses with the same mission id, the step itself included. Ids A, B, A give
        // 2, 1, 2, which becomes each model's TotalStepCount.
        const auto count = std::count_if(statuses.begin(), statuses.end(),
                                         [&](const FMissionStatus& other) { return other.MissionId == step.MissionId; });
        mappings.push_back(MapMissionAsync(step, static_cast<int>(count), token));
    }
    // The results come in the order of the tasks, which the grouping below relies on to keep the
    // server's order. An exception from a mapping passes through here to
    // RefreshSuccessMissionsAsync.
    const std::vector<SuccessMissionModelPtr> models = co_await Platform::WhenAll(std::move(mappings));
    auto& missions = group->Missions.emplace();
    for (const auto& model : models) missions[model->Id].push_back(model);
    // Needs the finished groups, so it cannot be done while mapping. For A, B, A both steps of A
    // are marked and B is not.
    for (auto& [id, steps] : missions)
        for (auto& step : steps) step->IsStepMission = steps.size() > 1;
    co_return group;
}

// Takes the status by value because the task outlives the loop step that started it. Absent
// optional fields become empty texts or 0.
Platform::Task<SuccessMissionModelPtr> SuccessService::MapMissionAsync(FMissionStatus status, int count, Platform::CancellationToken token) {
    auto model = std::make_shared<SuccessMissionModel>();
    std::vector<FPotentialReward> rewards = status.Rewards.value_or(std::vector<FPotentialReward>{});
    // The step's achievement points are shown as its last reward.
    if (status.RewardGroupExp > 0) {
        // A RewardGroupExp of 50 becomes one currency reward with Count 50 and a MISSION_POINT
        // amount of 50.
        FPotentialReward points;
        points.Type = DTO::TcgCommon::RewardType::CURRENCIES;
        points.Count = status.RewardGroupExp;
        DTO::TcgApi::FPotentialRewardCurrency currency;
        currency.Type = DTO::TcgCommon::CurrencyType::MISSION_POINT;
        currency.Amount = status.RewardGroupExp;
        points.Payload.emplace().PotentialCurrencies.emplace().push_back(currency);
        rewards.push_back(std::move(points));
    }
    model->Rewards = co_await _rewards.CreateRewardsAsync(std::move(rewards), token);
    const DTO::TcgApi::FMissionGoal goal = status.Goal.value_or(DTO::TcgApi::FMissionGoal{});
    // Title and description share this key stem, built from the sanitised mission id; the
    // description also takes the goal's text as its argument.
    const std::string stem =
        std::string(NewMissionService::KEY_STEM) + Utils::StringUtils::SanitizeEnum(status.MissionId.value_or(""), true);
    model->Title = _localization.Get(stem + "/title");
    model->Description = _localization.Get(stem + "/description", {NewMissionService::GoalText(goal, _localization)});
    model->Uuid = status.MissionUuid.value_or("");
    model->Id = status.MissionId.value_or("");
    model->Goal = goal;
    model->CurrentProgress = status.Advancement.value_or(0);
    model->TotalProgress = goal.Count.value_or(0);
    model->TotalStepCount = count;
    model->PercentCompletion = NewMissionService::Percent(model->CurrentProgress, model->TotalProgress);
    model->RewardGroupExp = status.RewardGroupExp;
    model->IsClaimed = status.RewardClaimed;
    model->IsCompleted = status.Completed;
    model->Category = status.Category;
    if (status.Category) model->CategoryIcon = _extras.GetMissionCategorySprite(*status.Category);
    co_return model;
}

// Returns the number of thresholds reached and the fill of the whole bar, in which each band has
// the same width whatever its span. With thresholds 10, 30, 60 and 20 points, the first one above
// is 30: index 1, halfway from 10 to 30, so (1 + 0.5) / 3 = 0.5. The list must be in ascending
// order, as the search stops at the first larger value.
std::pair<int, float> SuccessService::GetTierInfo(float points, const std::vector<int>* thresholds) {
    if (!thresholds || thresholds->empty()) return {-1, -1.0f};
    const auto& list = *thresholds;
    const int count = static_cast<int>(list.size());
    int index = count;
    for (int i = 0; i < count; ++i) {
        // A threshold met exactly counts as reached: 30 points in 10, 30, 60 give index 2 and a
        // fill of 2/3.
        if (static_cast<float>(list[i]) > points) {
            index = i;
            break;
        }
    }
    if (count == 1) {
        // A single threshold is divided by directly, so 0 is answered like a missing list. With 50
        // and 20 points the result is tier 0 and 0.4.
        if (list[0] == 0) return {-1, -1.0f};
        return {index, points / static_cast<float>(list[0])};
    }
    // At or past the last threshold every band is full.
    if (index >= count) return {count, 1.0f};
    const float lower = index == 0 ? 0.0f : static_cast<float>(list[index - 1]);
    const float upper = static_cast<float>(list[index]);
    // Only points below zero under a first threshold of 0 meet an empty band.
    const float within = upper > lower ? (points - lower) / (upper - lower) : 0.0f;
    return {index, (static_cast<float>(index) + within) / static_cast<float>(count)};
}

Platform::Task<> SuccessService::ClaimMissionAsync(std::string uuid, Platform::CancellationToken token) {
    Loading::BlockingCover cover(_loading);
    auto response = co_await _net.MissionClaimRewardAsync(std::move(uuid), token);
    // Closed before the result is handled, so the cover does not lie over the rewards shown next.
    cover.Close();
    co_await HandleClaimResultAsync(std::move(response), false, token);
}

Platform::Task<> SuccessService::ClaimAllAsync(Platform::CancellationToken token) {
    Loading::BlockingCover cover(_loading);
    auto response = co_await _net.MissionClaimAllRewardsAsync(token);
    cover.Close();
    co_await HandleClaimResultAsync(std::move(response), true, token);
}

Platform::Task<> SuccessService::HandleClaimResultAsync(ClaimResponse response, bool isClaimAll, Platform::CancellationToken token) {
    // A failed claim ends here without the event, so listeners hear only of claims that went
    // through.
    if (!response.IsSuccess()) co_return;
    _user.RefreshAsync(token).Forget();
    const auto rewards = co_await _rewards.CreateRewardsAsync(*response.Data(), token);
    // The display is not awaited, so the event below goes out while the rewards may still be on
    // screen. An empty grant shows nothing but still raises the event.
    if (!rewards.empty()) _newReward.DisplayRewardsAsync(Services::Cards::RewardUtils::MergeRewards(rewards), token, true).Forget();
    MissionClaimedEvent.OnNext(isClaimAll);
}

void SuccessService::DisplayMissions(UI::SuccessMissionUIWidget* item, const SuccessMissionModelPtr& model) {
    if (!item || !model) return;
    // The model holds a percentage and the gauge wants a fraction: 40 becomes 0.4.
    item->SetData(model->CategoryIcon, model->Title, std::to_string(model->TotalStepCount), model->Description,
                  model->PercentCompletion / 100.0f, std::to_string(model->CurrentProgress), std::to_string(model->TotalProgress));
    item->GetGameObject().SetName(model->Title + model->Uuid);
    item->SetState(model->IsCompleted, model->IsClaimed);
    // Rows come from a pool and may still hold the tiles of another step, so these go before new
    // ones are made.
    item->ClearRewards();
    if (model->Rewards.empty()) return;
    // More than two rewards: the wider container, with the first two only.
    const bool many = model->Rewards.size() > 2;
    item->ShowRewards(many);
    // With three rewards of which the last is the achievement points, the first two are shown and
    // the points are left out.
    const size_t shown = many ? 2 : model->Rewards.size();
    for (size_t i = 0; i < shown; ++i) {
        const Services::Cards::NewRewardModelPtr& reward = model->Rewards[i];
        auto* tile = item->CreateRewardDisplayer(many);
        if (!tile) return;
        _rewards.DisplayReward(reward, tile);
        // Subscribed for the tile's life: the tile's button goes with it.
        tile->ClickEvent().Subscribe([this, reward](const Platform::Unit&) { _infoReward.DisplayInfoReward(reward); });
    }
}

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
