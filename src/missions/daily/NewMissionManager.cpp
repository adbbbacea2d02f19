/*
 * Drives the daily missions screen: it loads the group's status, shows it on the view, sends
 * claims and counts down to the reset. Initialize subscribes to the buttons and starts the first
 * reload; a reload builds the tiles, their buttons lead to a claim, and a finished claim starts
 * the next reload. Reloads run on _refreshToken, claims and the countdown on _lifeToken, so a new
 * reload does not disturb a claim. _groupStatus keeps the last status received, which the group
 * claim needs. Code that resumes after a wait has to test its token before touching the view.
 */
#include "missions/daily/NewMissionManager.h"

#include <chrono>
#include <utility>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "missions/daily/MissionsNetService.h"
#include "missions/daily/NewMissionService.h"
#include "missions/daily/NewMissionUIController.h"
#include "missions/daily/NewMissionWidget.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/CompositeFormat.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"

namespace VMR::Core::Scenes::Main::Mission::Logic {

using namespace Platform;
using DTO::TcgCommon::MissionType;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace NewMissionTexts {

// Both placeholders must be in the format, as replace throws std::out_of_range when find has found
// nothing. Only the first of each is filled: "{0}/{1}" with 30 and 100 gives "30/100".
std::string Fill(const char* format, const std::string& first, const std::string& second) {
    std::string text = format;
    text.replace(text.find("{0}"), 3, first);
    text.replace(text.find("{1}"), 3, second);
    return text;
}

}  // namespace NewMissionTexts

NewMissionManager::NewMissionManager(Service::MissionsNetService& net, Service::NewMissionService& missions,
                                     Services::Localization::LocalizationService& localization, Services::Navigation::NavigationService& nav,
                                     Services::Instantiation::InstantiationService& instantiation, Services::Layout::LayoutService& layout,
                                     Transition::Loading::LoadingService& loading, Services::Addressables::IconLibrary& icons,
                                     Services::Cards::RewardDisplayService& rewards, Services::User::UserService& user,
                                     Services::Time::TimeService& time, Services::SystemInfo::SystemInfoService& systemInfo,
                                     Loot::Service::ChestExtrasService& chests, Transition::NewReward::Service::NewRewardService& newReward,
                                     Transition::InfoReward::UI::InfoRewardService& infoReward, UI::NewMissionUIController& ui)
    : _net(net), _missions(missions), _localization(localization), _nav(nav), _instantiation(instantiation), _layout(layout),
      _loading(loading), _icons(icons), _rewards(rewards), _user(user), _time(time), _systemInfo(systemInfo), _chests(chests),
      _newReward(newReward), _infoReward(infoReward), _ui(ui) {}

NewMissionManager::~NewMissionManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_rerollToken);
}

void NewMissionManager::Initialize() {
    // Has to exist first: the countdown takes its token below, and StartClaim refuses claims while
    // it is missing.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _lifeDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _lifeDisposables.Add(_ui.ClaimAllEvent().Subscribe([this](const Unit&) { OnClaimAll(); }));
    _lifeDisposables.Add(_ui.CollectEvent().Subscribe([this](const Unit&) { OnClaimGroup(); }));
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        Utils::StringUtils::ToUpper(_localization.Get("mission/daily-missions")),
        LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones,
                                      LayoutHeaderCurrency::Vudoru}));
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    Refresh(false);
    CountdownAsync(_lifeToken->Token()).Forget();
    // Before the first answer: the bar starts empty.
    _ui.SetProgressBar(0.0f);
}

void NewMissionManager::Dispose() {
    // Subscriptions go before the tokens, so a click cannot start a claim halfway through.
    _lifeDisposables.Dispose();
    _tileDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_rerollToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    // StartClaim tests for an empty _lifeToken, so the pointers are cleared as well as cancelled.
    _lifeToken.reset();
    _rerollToken.reset();
    _refreshToken.reset();
}

// Starts a reload on a renewed source and does not wait for it. ReloadAsync tests the token after
// each of its waits, so a cancelled reload stops before it writes older data to the view.
void NewMissionManager::Refresh(bool interpolate) {
    _refreshToken = CancellationTokenSourceExtensions::Renew(_refreshToken);
    ReloadAsync(interpolate, _refreshToken->Token()).Forget();
}

float NewMissionManager::GroupFill(const DTO::TcgApi::FMissionGroupStatus& group) {
    // A goal of 0 or less has no segments to fill: the group is either done or not.
    if (group.ExpGoal <= 0) return group.Complete ? 1.0f : 0.0f;
    // Cast before dividing, since whole numbers would give 0 for 50 of 200 instead of 0.25. The
    // result is not capped: 240 of 200 gives 1.2.
    return static_cast<float>(group.ExpGain) / static_cast<float>(group.ExpGoal);
}

using Transition::Loading::BlockingCover;

// Fills the screen in stages: status, collect button and segments, chest, masks, bar, then tiles.
// A failed status request leaves the screen as it was, while a later failure keeps what was
// already set.
Task<> NewMissionManager::ReloadAsync(bool interpolate, CancellationToken token) {
    // The overlay outlives the scene: however the reload ends, its scene's end included, the cover closes.
    BlockingCover cover(_loading);
    const auto response = co_await _net.GetMissionsStatusAsync(MissionType::DAILY, token);
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    // Kept past this call for OnClaimGroup. The reference below points into this member, which
    // another reload overwrites in place, so after a wait it may be read only once the token has
    // been tested.
    _groupStatus = *response.Data();
    const DTO::TcgApi::FMissionGroupStatus& group = *_groupStatus;
    const bool locked = !group.Complete;
    const bool claimed = group.RewardClaimed > 0;
    const size_t thresholds = group.RewardsThresholds ? group.RewardsThresholds->size() : 0;
    // RewardClaimed is compared with the number of thresholds: a complete group with 3 can be
    // collected at 2 claimed but not at 3. The max matters for a negative count, as -1 cast to
    // size_t would be a huge number and disable the button.
    const bool collectable = group.Complete && static_cast<size_t>(std::max(group.RewardClaimed, 0)) < thresholds;
    _ui.EnableCollectBtn(collectable);
    _ui.SetProgressGroup(NewMissionTexts::Fill(group.Complete ? "{0}/{1}" : "<color=#ffffff>{0}</color>/{1}", std::to_string(group.ExpGain),
                                               std::to_string(group.ExpGoal)));
    _ui.ClearSeparators();
    _ui.CreateSeparators(group.ExpGoal);

    // A group without chests shows no chest picture; the rest of the screen does not depend on it.
    std::optional<DTO::TcgApi::FGqlCardChestPreview> chest;
    if (group.RewardsChests && !group.RewardsChests->empty() && !group.RewardsChests->front().empty())
        chest = group.RewardsChests->front().front();
    if (chest) {
        Loot::Service::ChestExtrasService::ChestModelPtr model;
        try {
            model = co_await _chests.GetChestModelForShopAsync(chest);
        } catch (const OperationCanceledException&) {
        } catch (const std::exception& error) {
            Utils::Logging::Log::Error(std::string("Failed to build the group's chest: ") + error.what(), LOG);
        }
        // The chest call takes no token, so the reload tests its own here. A chest that failed for
        // another reason leaves model empty, and the reload goes on without its icon.
        if (token.IsCancellationRequested()) co_return;
        _ui.SetChestIcon(model ? model->TransparencySprite : nullptr);
    } else {
        _ui.SetChestIcon(nullptr);
    }
    _ui.EnableLock(locked);
    _ui.EnableClaimed(claimed);
    // Leaves the chest unmasked only for a complete group with nothing claimed yet.
    _ui.EnableChestMask(locked || claimed);

    bool anyClaimable = false;
    if (group.MissionsStatus)
        for (const auto& mission : *group.MissionsStatus) anyClaimable = anyClaimable || (mission.Completed && !mission.RewardClaimed);
    _ui.SetClaimAllInteractable(anyClaimable);
    _ui.SetChestState(_icons.GetIconSprite(Services::Addressables::IconType::Static),
                      Utils::StringUtils::ToUpper(_localization.Get("cards-template/blockchain-state/non-mintable")));

    const float fill = GroupFill(group);
    if (interpolate) {
        // The tween can outlive this coroutine, so it captures a pointer to the view rather than a
        // reference to a local, and the token is what stops it.
        UI::NewMissionUIController* ui = &_ui;
        Utils::Interpolation::Async(
            [ui](float value) {
                ui->SetProgressBar(value);
                // The colour follows the moving value and changes as the bar reaches 1, while the
                // direct path goes by Complete.
                ui->SetProgressBarColor(value >= 1.0f ? COMPLETE_COLOR : PROGRESS_COLOR);
            },
            _ui.GetProgress(), fill, BAR_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, token)
            .Forget();
    } else {
        _ui.SetProgressBar(fill);
        _ui.SetProgressBarColor(group.Complete ? COMPLETE_COLOR : PROGRESS_COLOR);
    }

    if (!group.MissionsStatus || group.MissionsStatus->empty()) {
        // An answer without missions empties the list, so tiles of an earlier one do not stay.
        _tileDisposables.Clear();
        _ui.ClearWidgets();
        co_return;
    }
    std::vector<Task<MissionModelV2Ptr>> mappings;
    mappings.reserve(group.MissionsStatus->size());
    for (const auto& mission : *group.MissionsStatus) mappings.push_back(_missions.MapMissionAsync(mission, token));
    std::vector<MissionModelV2Ptr> models;
    bool failed = false;
    try {
        models = co_await WhenAll(std::move(mappings));
    } catch (const OperationCanceledException&) {
        failed = true;
    } catch (const std::exception& error) {
        // The cover must not stay over the screen for a reward that cannot be shown.
        Utils::Logging::Log::Error(std::string("Failed to build the daily missions' rewards: ") + error.what(), LOG);
        failed = true;
    }
    // Returning here keeps the earlier tiles, although the chest and buttons already show the new
    // status.
    if (failed || token.IsCancellationRequested()) co_return;
    ShowMissions(models);
}

void NewMissionManager::ShowMissions(const std::vector<MissionModelV2Ptr>& models) {
    // Subscriptions go first, as they belong to events of the tiles removed next.
    _tileDisposables.Clear();
    _ui.ClearWidgets();
    for (const MissionModelV2Ptr& model : models) {
        // A missing model costs one tile; a view that cannot create a tile ends the list.
        if (!model) continue;
        UI::NewMissionWidget* tile = _ui.CreateMission();
        if (!tile) return;
        tile->SetTitle(model->Title);
        tile->SetDescription(model->Description);
        tile->SetCompletion(Service::NewMissionService::ProgressText(*model));
        tile->SetJauge(Service::NewMissionService::GaugeFill(*model));
        tile->EnableReroll(false);
        tile->SetBackground(model->IsCompleted ? (model->IsClaimed ? _ui.ClaimedBg : _ui.ClaimableBg) : _ui.DefaultBg);
        tile->SetClaimInteractable(model->IsCompleted && !model->IsClaimed);
        tile->EnableClaimed(model->IsClaimed);
        tile->SetJaugeColor(model->IsCompleted ? COMPLETE_COLOR : GAUGE_COLOR);
        // The uuid is copied into the handler because the click can come after the models are
        // gone.
        _tileDisposables.Add(tile->ClaimEvent().Subscribe([this, uuid = model->Uuid](const Unit&) { OnClaimMission(uuid); }));
        const auto* rewardTemplate = tile->RewardTemplate();
        RectTransform* container = tile->RewardContainer();
        if (!rewardTemplate || !container) continue;
        for (const auto& reward : model->Rewards) {
            auto& rewardTile = _instantiation.Instantiate(*rewardTemplate, container);
            rewardTile.GetGameObject().SetActive(true);
            _rewards.DisplayReward(reward, &rewardTile);
            // The handler holds the shared reward pointer, which keeps the reward alive for as
            // long as the subscription does.
            _tileDisposables.Add(rewardTile.ClickEvent().Subscribe([this, reward](const Unit&) { _infoReward.DisplayInfoReward(reward); }));
        }
    }
}

void NewMissionManager::OnQuit() { _nav.Pop(); }

void NewMissionManager::OnClaimAll() { StartClaim(ClaimKind::All, {}); }

void NewMissionManager::OnClaimGroup() {
    if (!_groupStatus) return;
    StartClaim(ClaimKind::Group, _groupStatus->GroupUuid.value_or(""));
}

void NewMissionManager::OnClaimMission(const std::string& uuid) { StartClaim(ClaimKind::Mission, uuid); }

void NewMissionManager::StartClaim(ClaimKind kind, std::string uuid) {
    // One claim at a time, whatever its kind: clicks during a pending claim are dropped, not
    // queued.
    if (Utils::Extensions::TaskExtensions::IsPending(_missionTask) || !_lifeToken) return;
    _missionTask = ClaimAsync(kind, std::move(uuid), _lifeToken->Token());
}

Task<> NewMissionManager::ClaimAsync(ClaimKind kind, std::string uuid, CancellationToken token) {
    // Global services: a claim whose scene ended still closes the overlay and refreshes the player, even one
    // that unwinds at its screen's end (a group's chest only once granted, which an unwound claim never knows).
    Services::User::UserService& user = _user;
    BlockingCover cover(_loading);
    Services::User::RefreshOnUnwind unwound(user);
    if (kind == ClaimKind::Group) unwound.Dismiss();
    Service::MissionsNetService::Response<Granted> response;
    switch (kind) {
        case ClaimKind::Mission: response = co_await _net.MissionClaimRewardAsync(std::move(uuid), token); break;
        case ClaimKind::Group: response = co_await _net.MissionGroupClaimReward(std::move(uuid), token); break;
        case ClaimKind::All: response = co_await _net.MissionClaimAllRewardsAsync(MissionType::DAILY, token); break;
    }
    const bool success = response.IsSuccess();
    // Read once after the wait. When it is true the manager may be gone, so the lines below use
    // members only when it is false and otherwise keep to the locals. The player's refresh then
    // gets a default token, since this one is already cancelled.
    const bool ended = token.IsCancellationRequested();
    // The answer is in, so the refresh is decided below and the guard must not add a second one.
    unwound.Dismiss();
    // Not awaited: the cover closes and the refreshes start without waiting for the rewards to be
    // dismissed.
    if (success && !ended) _newReward.DisplayRewardsAsync(*response.Data(), token, true).Forget();
    cover.Close();
    // The group's chest refreshes the player only once it was granted.
    if (kind != ClaimKind::Group || success) user.RefreshAsync(ended ? CancellationToken{} : token).Forget();
    if (ended) co_return;
    // Also runs after a refused claim, so the screen catches up with the server; the bar moves
    // from where it stands.
    Refresh(true);
}

Task<> NewMissionManager::CountdownAsync(CancellationToken token) {
    const auto suffix = _localization.GetDurationShortenedSuffix();
    while (!token.IsCancellationRequested()) {
        if (const auto* infos = _systemInfo.GetSystemInfos()) {
            // A reset at 00:00 with a server time of 22:30 leaves 1.5 hours, formatted from
            // 5,400,000 milliseconds; exactly zero is still shown.
            const auto remaining = infos->DailyMissionReset - _time.ServerUtcNow();
            // Past the reset the last text stays: the screen does not reload by itself.
            if (remaining < Utils::Ticks::zero()) co_return;
            _ui.SetTime(Utils::StringUtils::FormatTimeShortened(std::chrono::duration_cast<std::chrono::milliseconds>(remaining),
                                                                _localization.CurrentCulture(), suffix));
        }
        // Also reached while there is no system information yet, so the loop tries again on the
        // next frame instead of spinning.
        co_await NextFrame(token);
    }
}

}  // namespace VMR::Core::Scenes::Main::Mission::Logic
