/*
 * Feeds the live event popup from three sources: dashboard information for the rank, event values
 * for the texts, reward and countdown, and mission fetches for the detailed row and the steps.
 * Initialize subscribes to them and starts the first fetch. Results are kept in _eventReward,
 * _focused and _steps, and ShowEventReward and ShowMission paint them, either when a result
 * arrives or when the view announces its panel. A claim ends in a new fetch, which brings back the
 * server's state. _lifeToken bounds the work from Initialize to Dispose, and _refreshToken bounds
 * a single mission fetch.
 */
#include "dashboard/MissionEventManager.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/api/ApiEnums.h"
#include "contracts/api/records/FMissionGroupStatus.h"
#include "contracts/api/records/FUserDashboardInformation.h"
#include "contracts/helpers/StringUtils.h"
#include "dashboard/DashboardService.h"
#include "dashboard/MissionEventPopupUIController.h"
#include "dashboard/StepWidget.h"
#include "missions/daily/MissionsNetService.h"
#include "missions/daily/NewMissionService.h"
#include "missions/daily/NewMissionWidget.h"
#include "missions/event/HappeningEventService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Clock.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"
#include "profile/rank/RankService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shop/NewShopService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using DTO::TcgApi::FMissionStatus;
using Mission::Logic::MissionModelV2Ptr;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace MissionEventTexts {

// Chosen by IsCompleted alone, so a claimed mission keeps the completed colour.
constexpr Color COMPLETED_GAUGE = Color::FromBytes(24, 240, 147, 255);
constexpr Color OPEN_GAUGE = Color::FromBytes(13, 225, 244, 255);

// A mission that comes without a goal count counts as goal 0.
int GoalOf(const FMissionStatus& status) { return status.Goal && status.Goal->Count ? *status.Goal->Count : 0; }

}  // namespace MissionEventTexts

// Stores references and nothing more; subscriptions and fetches wait for Initialize. The services
// must outlive the manager.
MissionEventManager::MissionEventManager(Mission::Service::MissionsNetService& net, Mission::Service::NewMissionService& missions,
                                         UI::MissionEventPopupUIController& view, Services::Cards::RewardDisplayService& rewards,
                                         Services::Instantiation::InstantiationService& instantiation,
                                         Transition::InfoReward::UI::InfoRewardService& infoReward,
                                         Transition::NewReward::Service::NewRewardService& newReward, Services::User::UserService& user,
                                         Services::Event::HappeningEventService& events, Services::Localization::LocalizationService& localization,
                                         DashboardService& dashboard, Services::Navigation::NavigationService& navigation,
                                         Services::Navigation::Back::BackService& back, DiContainer& container)
    : _net(net),
      _missions(missions),
      _view(view),
      _rewards(rewards),
      _instantiation(instantiation),
      _infoReward(infoReward),
      _newReward(newReward),
      _user(user),
      _events(events),
      _localization(localization),
      _dashboard(dashboard),
      _navigation(navigation),
      _back(back),
      _container(container) {}

// Covers an end without Dispose: the coroutines use this after their awaits, and the cancelled
// token is what makes them return before they touch it.
MissionEventManager::~MissionEventManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

// Resolved at each call and null when the container has no such service, so every caller needs a
// branch for its absence.
template <class T>
T* MissionEventManager::Find() const {
    return _container.TryResolve<T>();
}

// Without the time service the countdown runs on the device's clock.
Utils::DateTime MissionEventManager::ServerNow() const {
    if (auto* time = Find<Services::Time::TimeService>()) return time->ServerUtcNow();
    return std::chrono::time_point_cast<Utils::Ticks>(Platform::SystemClock::UtcNow());
}

void MissionEventManager::Initialize() {
    // Comes before the subscriptions because OnEventUpdate and Refresh return at once without it;
    // an event delivered during Subscribe would otherwise be dropped.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _lifeDisposables.Add(_dashboard.DashboardInformationRx().Subscribe(
        [this](const DashboardInformationPtr& information) { OnDashboardInfoUpdate(information.get()); }));
    // The spinner stays until a mission fetch succeeds, the button stays hidden until an event
    // arrives. Both are set before the event subscription, so an event delivered at once can show
    // the button without being overruled here.
    _view.EnableSpinner(true);
    _view.EnableEventBtn(false);
    _lifeDisposables.Add(_view.CloseEvent().Subscribe([this](const Unit&) { OnClose(); }));
    _lifeDisposables.Add(_view.LeaderboardEvent().Subscribe([this](const Unit&) { OnLeaderboard(); }));
    _lifeDisposables.Add(_view.OpenEvent().Subscribe([this](const Unit&) { OnOpen(); }));
    _lifeDisposables.Add(_view.ShopEvent().Subscribe([this](const Unit&) { OnShop(); }));
    // Paints what arrived before the panel existed. Each call returns early when its result has
    // not come yet, and the later arrival then paints itself.
    _lifeDisposables.Add(_view.MadeEvent().Subscribe([this](const Unit&) {
        ShowEventReward();
        ShowMission();
    }));
    // A null event is skipped, leaving the earlier texts and countdown in place.
    _lifeDisposables.Add(_events.EventRx().Subscribe([this](const Services::Event::EventInformationsPtr& event) {
        if (event) OnEventUpdate(*event);
    }));
    Refresh();
}

// Resetting _lifeToken also switches off Refresh, OnEventUpdate and OnClaimMission, which all test
// it first, so a late call starts no new work.
void MissionEventManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    _refreshToken.reset();
    _lifeDisposables.Dispose();
    _missionDisposables.Dispose();
    _eventDisposables.Dispose();
    _backDisposable.Dispose();
}

void MissionEventManager::OnDashboardInfoUpdate(const DTO::TcgApi::FUserDashboardInformation* information) {
    // Without a current era rank the view keeps the rank it already has.
    if (!information || !information->UserGetProfileStatsV2 || !information->UserGetProfileStatsV2->CurrentEraRank) return;
    const auto& rank = *information->UserGetProfileStatsV2->CurrentEraRank;
    auto* ranks = Find<Services::Rank::RankService>();
    // A null icon is allowed: SetRank hides the image for it.
    auto icon = ranks ? ranks->GetRankIcon(rank.Rank) : nullptr;
    // An unranked player gets a dash in place of a points number.
    const std::string points = rank.Rank == DTO::TcgCommon::ERating::UNRANKED ? "-" : std::to_string(rank.Points);
    const std::string tier =
        Utils::StringUtils::ToUpper(_localization.Get(std::string(TIER_KEY_STEM) + Utils::StringUtils::SanitizeEnum(rank.Rank, true)));
    _view.SetRank(std::move(icon), points, tier);
}

// The three texts share one localization stem built from the event's name, so a new event needs
// its keys under that stem.
void MissionEventManager::OnEventUpdate(const DTO::TcgApi::FEventInformations& event) {
    if (!_lifeToken) return;
    const std::string stem = "event/" + Utils::StringUtils::SanitizeEnum(event.EventName.value_or(""), true);
    _view.SetTitlePopup(Utils::StringUtils::ToUpper(_localization.Get(stem + "/name")));
    _view.SetTitle(_localization.Get(stem + "/information/top-section"));
    _view.SetDescription(_localization.Get(stem + "/information/middle-section"));
    // A missing reward list is passed on as an empty one instead of being skipped, because the
    // call also silences the previous event's tile.
    DisplayEventRewardAsync(event.DuelExclusiveRewards.value_or(std::vector<DTO::TcgApi::FPotentialReward>{}), _lifeToken->Token()).Forget();
    // The raised number retires the running countdown: when a second event raises it from 1 to 2,
    // the first countdown finds 1 != 2 on its next round and ends.
    UpdateEventTimeAsync(event.EventEndDate, ++_countdownGeneration, _lifeToken->Token()).Forget();
    _view.EnableEventBtn(true);
}

Task<> MissionEventManager::DisplayEventRewardAsync(std::vector<DTO::TcgApi::FPotentialReward> rewards, CancellationToken token) {
    // Done before the await, so the old tile stops answering taps while the new rewards are being
    // built.
    _eventDisposables.Clear();
    _eventRewardFollowed = false;
    auto building = _rewards.CreateRewardsAsync(std::move(rewards), token);
    const auto models = co_await building;
    // The token is tested before any member is used, since the manager may have ended during the
    // await.
    if (token.IsCancellationRequested() || models.empty() || !models.front()) co_return;
    // Only the first reward is ever shown.
    _eventReward = models.front();
    _eventRewardFollowed = true;
    // Before the panel is made there is no tile to paint; the MadeEvent handler does it then.
    if (_view.IsMade()) ShowEventReward();
}

void MissionEventManager::ShowEventReward() {
    auto* tile = _view.RewardWidget();
    if (!tile || !_eventReward) return;
    _rewards.DisplayReward(_eventReward, tile);
    // A kept reward from an earlier event is painted again here but gets no tap handler.
    if (!_eventRewardFollowed) return;
    // The handler holds its own pointer to the reward, so a tap opens the one painted even after
    // _eventReward has moved on.
    _eventDisposables.Add(tile->ClickEvent().Subscribe([this, first = _eventReward](const Unit&) { _infoReward.DisplayInfoReward(first); }));
}

Task<> MissionEventManager::UpdateEventTimeAsync(Utils::DateTime end, int generation, CancellationToken token) {
    const auto suffix = _localization.GetDurationShortenedSuffix();
    // Clamped so that an event already over starts from zero, not from a negative duration. The
    // label is then written once and the loop ends after the first wait.
    auto remaining = std::max(end - ServerNow(), Utils::Ticks::zero());
    while (true) {
        // Tested before each write, so an overtaken countdown cannot overwrite the newer event's
        // time.
        if (generation != _countdownGeneration) co_return;
        _view.SetTimeRemaining(Utils::StringUtils::FormatTimeShortened(std::chrono::duration_cast<std::chrono::milliseconds>(remaining),
                                                                       _localization.CurrentCulture(), suffix));
        auto wait = Delay(1.0, token);
        co_await wait;
        if (token.IsCancellationRequested()) co_return;
        // Measured from the clock again, not counted down, so late wake-ups do not add up. With
        // 2.5 s left and waits of one second, the label gets 2.5, 1.5 and 0.5, and the next value,
        // -0.5, ends the loop.
        remaining = end - ServerNow();
        // Past the end the label keeps its last text.
        if (remaining < Utils::Ticks::zero()) co_return;
    }
}

void MissionEventManager::Refresh() {
    // Does nothing before Initialize or after Dispose.
    if (!_lifeToken) return;
    _refreshToken = CancellationTokenSourceExtensions::Renew(_refreshToken);
    FetchMissionAsync(_refreshToken->Token()).Forget();
}

Task<> MissionEventManager::FetchMissionAsync(CancellationToken token) {
    // Claim and reward taps go off before the request, so the row cannot claim on data that is
    // about to be replaced. They come back when a fetch gets as far as choosing a mission.
    _missionDisposables.Clear();
    _focusedFollowed = false;
    auto asked = _net.GetMissionsStatusAsync(DTO::TcgCommon::MissionType::EVENT, token);
    const auto response = co_await asked;
    // A failed or cancelled fetch leaves the spinner, the steps and the painted mission as they
    // were.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    _view.EnableSpinner(false);
    _view.ClearStep();
    _steps.clear();
    std::vector<FMissionStatus> statuses = response.Data()->MissionsStatus.value_or(std::vector<FMissionStatus>{});
    // The notification is lit by any mission that is completed but not yet claimed, not just the
    // one shown in detail.
    const bool claimable =
        std::any_of(statuses.begin(), statuses.end(), [](const FMissionStatus& status) { return status.Completed && !status.RewardClaimed; });
    _view.EnableEventNotif(claimable);
    // With no missions the steps are already gone, while _focused keeps the mission of an earlier
    // fetch.
    if (statuses.empty()) co_return;

    // Missions without a count first; equal counts keep the server's order.
    std::stable_sort(statuses.begin(), statuses.end(), [](const FMissionStatus& left, const FMissionStatus& right) {
        // Counts of 30, none and 10 are ordered none, 10, 30. Two missions without a count compare
        // as equal, which the sort needs for a consistent order.
        const bool leftCounted = left.Goal && left.Goal->Count;
        const bool rightCounted = right.Goal && right.Goal->Count;
        if (leftCounted != rightCounted) return !leftCounted;
        return leftCounted && *left.Goal->Count < *right.Goal->Count;
    });
    std::vector<Task<MissionModelV2Ptr>> mapping;
    mapping.reserve(statuses.size());
    // Mapped after the sort and awaited in the same order, so models[i] and statuses[i] are the
    // same mission; the focus index below relies on that.
    for (const auto& status : statuses) mapping.push_back(_missions.MapMissionAsync(status, token));
    std::vector<MissionModelV2Ptr> models;
    models.reserve(mapping.size());
    for (auto& task : mapping) {
        auto mapped = std::move(task);
        models.push_back(co_await mapped);
    }
    // One check after all the awaits is enough, as the loop above touches no member.
    if (token.IsCancellationRequested()) co_return;

    // F stays 0 when every mission is claimed.
    size_t focus = 0;
    MissionModelV2Ptr focused;
    // Takes the first unclaimed mission in goal order: claimed flags of true, false, false give
    // focus 1. A null model is passed over.
    for (size_t i = 0; i < models.size(); ++i) {
        if (models[i] && !models[i]->IsClaimed) {
            focused = models[i];
            focus = i;
            break;
        }
    }
    // All claimed: the last one shows, and no step is marked as seen.
    if (!focused) focused = models.back();
    if (!focused) co_return;

    _focused = focused;
    _focusedFollowed = true;
    _steps.reserve(statuses.size());
    // See needs both the focus index and an unclaimed reward. With claimed, open, open it is set
    // on index 1 alone; with all claimed, index 0 matches the focus but its claimed flag keeps See
    // off.
    for (size_t i = 0; i < statuses.size(); ++i)
        _steps.push_back({i == focus && !statuses[i].RewardClaimed, statuses[i].RewardClaimed, MissionEventTexts::GoalOf(statuses[i])});
    if (_view.IsMade()) ShowMission();
}

void MissionEventManager::ShowMission() {
    if (!_focused) return;
    // A copy of the pointer keeps the model alive for the whole call.
    const MissionModelV2Ptr focused = _focused;
    // Without a row the detail is skipped, but the steps are still painted.
    if (auto* row = _view.MissionWidget()) {
        row->SetTitle(focused->Title);
        row->SetDescription(focused->Description);
        // The model's own goal: with every mission claimed the index stays 0 while the last one shows.
        row->SetCompletion(Mission::Service::NewMissionService::ProgressText(*focused));
        row->SetJauge(Mission::Service::NewMissionService::GaugeFill(*focused));
        row->EnableReroll(false);
        // A completed mission uses the claimed or claimable background; an open one uses the
        // default, whatever its claimed flag says.
        row->SetBackground(focused->IsCompleted ? (focused->IsClaimed ? _view.ClaimedBg : _view.ClaimableBg) : _view.DefaultBg);
        row->SetClaimInteractable(focused->IsCompleted && !focused->IsClaimed);
        row->EnableClaimed(focused->IsClaimed);
        row->SetJaugeColor(focused->IsCompleted ? MissionEventTexts::COMPLETED_GAUGE : MissionEventTexts::OPEN_GAUGE);
        // When a later fetch has begun, the row is painted without handlers. The handler carries
        // its own uuid, so it claims the mission that was painted.
        if (_focusedFollowed)
            _missionDisposables.Add(row->ClaimEvent().Subscribe([this, uuid = focused->Uuid](const Unit&) { OnClaimMission(uuid); }));

        for (auto& widget : _widgets)
            if (auto* live = widget.Get()) {
                // Destroy takes effect later, so the old tiles are hidden first and do not sit
                // beside the new ones.
                live->GetGameObject().SetActive(false);
                Destroy(live->GetGameObject());
            }
        _widgets.clear();
        auto* rewardTemplate = row->RewardTemplate();
        auto* container = row->RewardContainer();
        if (rewardTemplate && container) {
            for (const auto& reward : focused->Rewards) {
                auto& tile = _instantiation.Instantiate(*rewardTemplate, container);
                tile.GetGameObject().SetActive(true);
                _widgets.emplace_back(&tile);
                _rewards.DisplayReward(reward, &tile);
                if (_focusedFollowed)
                    _missionDisposables.Add(
                        tile.ClickEvent().Subscribe([this, reward](const Unit&) { _infoReward.DisplayInfoReward(reward); }));
            }
        }
    }

    const auto steps = _view.CreateSteps(static_cast<int>(_steps.size()));
    // Bounded by both sizes because CreateSteps returns an empty list when it lacks its template
    // or container. It appends to the row, so the fetch's ClearStep must have run before.
    for (size_t i = 0; i < steps.size() && i < _steps.size(); ++i) {
        steps[i]->EnableSee(_steps[i].See);
        steps[i]->EnableClaimed(_steps[i].Claimed);
        steps[i]->SetGoal(_steps[i].Goal);
    }
}

bool MissionEventManager::IsClaiming() const { return Utils::Extensions::TaskExtensions::IsPending(_missionTask); }

void MissionEventManager::OnClaimMission(const std::string& uuid) {
    // One claim at a time: a second tap is ignored while the first is pending.
    if (IsClaiming() || !_lifeToken) return;
    // Uses the life token, so a Refresh in the meantime does not cancel the claim.
    _missionTask = ClaimMissionAsync(uuid, _lifeToken->Token());
}

Task<> MissionEventManager::ClaimMissionAsync(std::string uuid, CancellationToken token) {
    // Held here: the user refresh still runs for a claim whose scene ended, one unwound at its end included.
    Services::User::UserService& user = _user;
    Services::User::RefreshOnUnwind unwound(user);
    auto claimed = _net.MissionClaimRewardAsync(std::move(uuid), token);
    const auto response = co_await claimed;
    // From here the explicit refresh below does the guard's work; without the dismissal the user
    // would be refreshed twice.
    unwound.Dismiss();
    // Once this is true no member may be used any more, which is why the rest works with locals
    // and returns before Refresh.
    const bool ended = token.IsCancellationRequested();
    if (response.IsSuccess() && !ended && response.Data()) _newReward.DisplayRewardsAsync(*response.Data(), token, true).Forget();
    // Runs after a failed claim too. For an ended scene it gets a fresh token, as the cancelled
    // one would stop the refresh.
    user.RefreshAsync(ended ? CancellationToken{} : token).Forget();
    if (ended) co_return;
    Refresh();
}

void MissionEventManager::OnOpen() {
    // Dropping the earlier back handler first leaves a single one when the popup is opened twice.
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { OnClose(); });
    // The first opening makes the panel inside this call, and MadeEvent paints the kept results
    // before it is shown.
    _view.Show(true);
}

void MissionEventManager::OnClose() {
    // Serves the close buttons and the back action alike; a handler left behind would go on taking
    // back presses for a hidden popup.
    _backDisposable.Dispose();
    _view.Show(false);
}

void MissionEventManager::OnShop() {
    // The shop is optional here: without it the tap is logged and the popup stays as it is.
    if (auto* shop = Find<Services::Shop::NewShopService>()) shop->OpenShop(DTO::TcgApi::EShopSection::EVENT);
    else Utils::Logging::Log::Error("No shop service: the event's shop section cannot open", LOG);
}

void MissionEventManager::OnLeaderboard() { _navigation.Push(std::string(Services::Navigation::SceneUtils::LEADERBOARD_SCENE)); }

}  // namespace VMR::Core::Scenes::Main::Dashboard
