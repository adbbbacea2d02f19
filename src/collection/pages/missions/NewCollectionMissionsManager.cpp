/*
 * Runs the missions screen of the consulted set. Initialize starts a refresh that fetches the
 * mission status and the set summaries, builds the step track and fills the view, while header,
 * footer and quit handling are set up alongside. A click on a claimable step or on one of the
 * view's claim buttons leads to ClaimAsync, which claims for the whole set, shows the rewards and
 * refreshes again without rebuilding the track. The flows share the life token and check it after
 * their awaits, before touching the view.
 */
#include "collection/pages/missions/NewCollectionMissionsManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/NewCollectionSetsNetService.h"
#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"
#include "collection/pages/missions/NewCollectionMissionsService.h"
#include "collection/pages/missions/NewCollectionMissionsUIController.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "profile/NewProfileService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/CompositeFormat.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

using namespace Platform;
using DTO::TcgApi::FCardCollectionMissionStatus;
using DTO::TcgCommon::ECollectionMission;
using DTO::TcgCommon::RewardType;

namespace MissionsManagerParts {

// The result points into the given vector, so that vector has to outlive it; null means the
// mission is not in the list.
const FCardCollectionMissionStatus* Find(const std::vector<FCardCollectionMissionStatus>& statuses, ECollectionMission name) {
    const auto found = std::find_if(statuses.begin(), statuses.end(), [name](const auto& status) { return status.Name == name; });
    return found == statuses.end() ? nullptr : &*found;
}

bool AnyClaimable(const FCardCollectionMissionStatus& status) {
    const auto& thresholds = status.Thresholds;
    return thresholds && std::any_of(thresholds->begin(), thresholds->end(), [](const auto& threshold) { return threshold.CanClaim; });
}

// Looks at the first threshold alone: with thresholds {false, true} this gives false where
// AnyClaimable gives true. A null status or a missing or empty list counts as not claimable.
bool FirstClaimable(const FCardCollectionMissionStatus* status) {
    return status && status->Thresholds && !status->Thresholds->empty() && status->Thresholds->front().CanClaim;
}

// An empty key means there is no label for the type, and the caller then leaves the step's type
// text empty. RANDOM_CARDS lands there too, as its label comes from the reward itself.
std::string_view TypeKey(RewardType type) {
    switch (type) {
        case RewardType::BLASTS: return "collection/menus/sa";
        case RewardType::CHESTS: return "reward/chest/name";
        case RewardType::COSMETICS: return "reward/cosmetics/name";
        case RewardType::CURRENCIES: return "reward/currency/name";
        case RewardType::MINT_PASSES: return "reward/mint-pass/name";
        default: return {};
    }
}

}  // namespace MissionsManagerParts

NewCollectionMissionsManager::NewCollectionMissionsManager(
    NewCollectionMissionsUIController& view, NewCollectionMissionsService& missions, NewCollectionSetsNetService& setsNet,
    NewCollectionConsultationService& consultation, NewCollectionNavigationService& navigation, Services::Layout::LayoutService& layout,
    Transition::Loading::LoadingService& loading, Services::Cards::RewardDisplayService& rewards,
    Transition::NewReward::Service::NewRewardService& newReward, Transition::InfoReward::UI::InfoRewardService& infoReward,
    Transition::Profile::Service::NewProfileService& profile, Services::User::UserService& user,
    Services::Localization::LocalizationService& localization)
    : _view(view), _missions(missions), _setsNet(setsNet), _consultation(consultation), _navigation(navigation), _layout(layout),
      _loading(loading), _rewards(rewards), _newReward(newReward), _infoReward(infoReward), _profile(profile), _user(user),
      _localization(localization) {}

NewCollectionMissionsManager::~NewCollectionMissionsManager() { Dispose(); }

void NewCollectionMissionsManager::Initialize() {
    // The token source has to exist before the refresh below takes a token from it, and StartClaim
    // does nothing without it.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    const auto& set = _consultation.CurrentCardSet;
    if (set && set->SetData.Season && set->SetData.Set)
        RefreshStateAsync(*set->SetData.Season, *set->SetData.Set, true, _lifeToken->Token()).Forget();
    else
        Utils::Logging::Log::Error("no consulted set with a season and a set number: its missions cannot be shown", LOG);
    ShowLayout();
    SubscribeQuit();
    _disposables.Add(_view.OnProfileEvent().Subscribe([this](const Unit&) { OpenOwnProfile(); }));
    // Opening the profile gave up the quit subscription, so closing it takes the subscription back
    // and shows this screen's header and footer again.
    _disposables.Add(_profile.OnCloseProfileEvent().Subscribe([this](const Unit&) {
        SubscribeQuit();
        ShowLayout();
    }));
}

// The destructor calls this too, so it may run twice. Subscriptions end first, so no new click can
// start a claim, and then the running flows are cancelled.
void NewCollectionMissionsManager::Dispose() {
    _disposables.Dispose();
    _quit.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

void NewCollectionMissionsManager::ShowLayout() {
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    using enum Services::Layout::LayoutHeaderCurrency;
    const auto& set = _consultation.CurrentCardSet;
    // The title falls back to an empty string when no set is consulted, so the header with its
    // currencies shows in that case as well.
    _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        set ? set->Title : std::string(), Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru}));
}

void NewCollectionMissionsManager::SubscribeQuit() {
    // Releasing the old subscription first keeps it to one, so a single quit goes back a single
    // time.
    _quit.Dispose();
    _quit = _layout.QuitEvent().Subscribe([this](const Unit&) { _navigation.Back(); });
}

void NewCollectionMissionsManager::OpenOwnProfile() {
    const auto& set = _consultation.CurrentCardSet;
    // Season and set number fall back to 1 separately: a set with season 3 and no number opens the
    // profile with 3 and 1.
    const int season = set && set->SetData.Season ? *set->SetData.Season : 1;
    const int number = set && set->SetData.Set ? *set->SetData.Set : 1;
    _profile.OpenOwnProfile(Transition::Profile::Service::ProfileBundle(true, season, number));
    // The profile's quit must not also leave this screen; its close gives the quit back.
    _quit.Dispose();
}

// Runs under the life token: once it is cancelled the view may be gone, so nothing is touched after.
Task<> NewCollectionMissionsManager::RefreshStateAsync(int season, int set, bool withSteps, CancellationToken token) {
    // The overlay is the application's: it comes off even when the screen has closed meanwhile.
    Transition::Loading::BlockingCover cover(_loading);
    // Both fetches finish before anything is painted, so a failure of either leaves the view as it
    // was. The token is checked after each, as the screen may close during the wait.
    auto status = co_await _missions.GetCollectionMissionsStatus(season, set, token);
    if (token.IsCancellationRequested()) co_return;
    auto sets = co_await _setsNet.GetSetsAsync(token);
    if (token.IsCancellationRequested()) co_return;
    // A missing status becomes an empty list, so the lookup of the main mission gives null and the
    // check further down ends the refresh.
    const auto statuses = status && status->MissionsStatus ? *status->MissionsStatus : std::vector<FCardCollectionMissionStatus>{};
    const auto* main = MissionsManagerParts::Find(statuses, ECollectionMission::ALL_CARDS);
    const auto summaries = sets.IsSuccess() ? sets.Data().value_or(std::vector<DTO::TcgApi::FCollectionSetSummary>{})
                                            : std::vector<DTO::TcgApi::FCollectionSetSummary>{};
    const auto& current = _consultation.CurrentCardSet;
    // Season and number do not suffice: a prestige set and a regular one may share both, so
    // IsPrestige has to match as well. Without a consulted set nothing matches, so getting past
    // the next check also means that current is not null.
    const auto summary = std::find_if(summaries.begin(), summaries.end(), [&current](const auto& candidate) {
        return current && current->SetData.Season && current->SetData.Set && candidate.Season == *current->SetData.Season &&
               candidate.Set == *current->SetData.Set && candidate.IsPrestige == current->IsPrestige;
    });
    // Without the track's status or the set's own summary there is nothing sound to show: as a failed fetch.
    if (!status || !sets.IsSuccess() || !main || summary == summaries.end()) {
        // Only data that arrived but does not fit is logged here; a failed fetch ends the refresh
        // without a message from this method.
        if (status && sets.IsSuccess())
            Utils::Logging::Log::Error(!main ? "the set's missions have no ALL_CARDS status" : "the set summaries lack the consulted set", LOG);
        co_return;
    }
    _view.SetGeneralClaimable(MissionsManagerParts::AnyClaimable(*main));
    // The track is built on the first refresh only. Building it again after a claim would add a
    // second row of steps and subscribe the claim buttons twice, so later refreshes just pass the
    // new flags on.
    if (withSteps) {
        // The coroutine gets its own copy of the status, so its loop does not depend on the list
        // that main points into.
        const FCardCollectionMissionStatus track = *main;
        co_await BuildStepsAsync(track, season, set, token);
        if (token.IsCancellationRequested()) co_return;
    } else {
        // One flag per threshold in the server's order, such as {false, true, false} when only the
        // second can be claimed; a missing list gives no flags.
        std::vector<bool> flags;
        if (main->Thresholds)
            for (const auto& threshold : *main->Thresholds) flags.push_back(threshold.CanClaim);
        _view.UpdateRewardsClaimableState(flags);
    }
    _view.SetFoilClaimable(MissionsManagerParts::FirstClaimable(MissionsManagerParts::Find(statuses, ECollectionMission::ALL_FOIL)));
    _view.SetGradeClaimable(MissionsManagerParts::FirstClaimable(MissionsManagerParts::Find(statuses, ECollectionMission::ALL_S)));
    // The set takes over the fresh summary before the view and the gauge read it; in the other
    // order they would show the old counts.
    current->UpdateSetOnRefresh(*summary);
    _view.RefreshSetInfos(*current);
    // Equal counts give a full gauge, which also covers 0 of 0 and so avoids a division by zero.
    // Otherwise 45 of 180 cards gives 0.25.
    const float fill = current->CardsCount == current->CardsMaxCount
                           ? 1.0f
                           : static_cast<float>(static_cast<double>(current->CardsCount) / static_cast<double>(current->CardsMaxCount));
    _view.SetGaugeFill(fill);
}

// Creates the start step and then one widget per threshold, waiting for each reward in turn, so
// the steps appear in the order of the list.
Task<> NewCollectionMissionsManager::BuildStepsAsync(FCardCollectionMissionStatus main, int season, int set, CancellationToken token) {
    // The general button goes off while the track is built and comes back with the first claimable
    // step that is ready.
    _view.SetGeneralClaimable(false);
    if (auto* start = _view.CreateWidget()) {
        // The start step is no mission: it is painted as claimed, reads 0%, hides its reward and
        // gets no subscriptions, so it cannot start a claim.
        start->Set(false, true, std::string(START_THRESHOLD), std::string(), false);
        start->ShowReward(false);
    }
    // Only steps with a reward take a turn: the first is mirrored, the second is not, the third is
    // again.
    bool mirror = true;
    const auto thresholds = main.Thresholds.value_or(std::vector<DTO::TcgApi::FCardCollectionMissionThreshold>{});
    for (const auto& threshold : thresholds) {
        auto* step = _view.CreateWidget();
        if (!step) co_return;
        // The widget may be destroyed while its reward is being made, so the raw pointer is not
        // used across the wait; the handle is resolved again afterwards and null ends the build.
        Handle<NewCollectionMissionRewardWidget> stepHandle(step);
        Services::Cards::NewRewardModelPtr reward;
        if (threshold.Reward) {
            auto potential = *threshold.Reward;
            reward = co_await _rewards.CreateRewardAsync(std::move(potential), token);
        }
        if (token.IsCancellationRequested()) co_return;
        step = stepHandle.Get();
        if (!step) co_return;
        if (!reward) continue;
        // A threshold of 25 reads "25%"; if formatting fails the text is empty.
        const std::string text = Utils::CompositeFormat::Format(THRESHOLD_FORMAT, {std::to_string(threshold.Threshold)}).value_or("");
        std::string type;
        // For random cards the reward's name becomes the type label and its description takes the
        // name's place. This has to come before DisplayReward and SetRewardData, since tile and
        // details use the same model.
        if (reward->Type == RewardType::RANDOM_CARDS) {
            type = reward->Name.value_or("");
            reward->Name = reward->Description;
        } else if (reward->Type == RewardType::CURRENCIES && reward->Name && !reward->Name->empty()) {
            // The currency's own name says what the step gives; "Currency" alone does not.
            type = *reward->Name;
        } else if (const std::string_view key = MissionsManagerParts::TypeKey(reward->Type); !key.empty()) {
            type = _localization.Get(key);
        }
        if (auto* tile = step->GetParts().RewardDisplayer.Get()) _rewards.DisplayReward(reward, tile);
        step->Set(threshold.CanClaim, threshold.AlreadyClaimed, text, type, mirror);
        step->SetRewardData(reward);
        mirror = !mirror;
        // The step only signals the click; the claim names season and set but no threshold, so it
        // does the same from any step. The subscription ends with the manager's Dispose.
        _disposables.Add(step->ClaimMissionRewardsEvent().Subscribe([this, season, set](const Unit&) { StartClaim(season, set); }));
        _disposables.Add(step->ShowRewardInfosEvent().Subscribe([this](const Services::Cards::NewRewardModelPtr& shown) {
            if (shown) _infoReward.DisplayInfoReward(shown);
        }));
        if (threshold.CanClaim) _view.SetGeneralClaimable(true);
    }
    // These three buttons are wired after the loop, when the steps are in place, and run the same
    // claim for the whole set as a step does.
    _disposables.Add(_view.OnClaimGeneralEvent().Subscribe([this, season, set](const Unit&) { StartClaim(season, set); }));
    _disposables.Add(_view.OnClaimFoilEvent().Subscribe([this, season, set](const Unit&) { StartClaim(season, set); }));
    _disposables.Add(_view.OnClaimGradeEvent().Subscribe([this, season, set](const Unit&) { StartClaim(season, set); }));
}

// Before Initialize there is no token source, and the call does nothing.
void NewCollectionMissionsManager::StartClaim(int season, int set) {
    if (_lifeToken) ClaimAsync(season, set, _lifeToken->Token()).Forget();
}

Task<> NewCollectionMissionsManager::ClaimAsync(int season, int set, CancellationToken token) {
    Transition::Loading::BlockingCover cover(_loading);
    auto result = co_await _missions.ClaimCollectionMission(season, set, token);
    // Closed by hand once the server has answered; otherwise the cover would stay on while the
    // rewards are created below.
    cover.Close();
    if (token.IsCancellationRequested()) co_return;
    // An empty result stands for a failed claim or one without data, and the view keeps its
    // claimable marks.
    if (!result) co_return;
    _view.ClearClaimableNotifications();
    auto granted = result->Rewards.value_or(std::vector<DTO::TcgApi::FGrantedReward>{});
    auto rewards = co_await _rewards.CreateRewardsAsync(std::move(granted), token);
    if (token.IsCancellationRequested()) co_return;
    // Specific cards move to the front and both groups keep their order: currency, card A, chest,
    // card B becomes card A, card B, currency, chest. Null entries go with the second group.
    std::stable_partition(rewards.begin(), rewards.end(),
                          [](const auto& reward) { return reward && reward->Type == RewardType::SPECIFIC_CARDS; });
    // Started for the player, not for the screen: they outlive it.
    _newReward.DisplayRewardsAsync(std::move(rewards), CancellationToken{}, true).Forget();
    _user.RefreshAsync(CancellationToken{}).Forget();
    _view.OnClaimSucceed();
    // Fetches the state after the claim under the life token. It passes false for the steps, so
    // the existing widgets are updated and their subscriptions stay single.
    RefreshStateAsync(season, set, false, token).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
