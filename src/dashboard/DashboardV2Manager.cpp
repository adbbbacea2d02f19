/*
 * Runs the home screen from entry to exit. Initialize starts the fetch, wires service streams and
 * view events to handlers, then launches the carousel build, which waits on its own for the
 * information. A user carried by that information goes into the user service and comes back
 * through its stream to OnUserUpdate, so the header is drawn in one place. The carousel handlers
 * share _gamemodes and _index, and OnPlay reads both to decide what opens. Coroutines run under
 * tokens that Dispose cancels.
 */
#include "dashboard/DashboardV2Manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "account/ClaimableService.h"
#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "contracts/helpers/StringUtils.h"
#include "dashboard/DashboardNetService.h"
#include "dashboard/GamemodeWidget.h"
#include "duel/client/DuelBootstrapService.h"
#include "missions/event/HappeningEventService.h"
#include "missions/success/SuccessService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "profile/NewProfileService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/session/UserModel.h"
#include "shop/NewShopService.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/pointer/Swippable.h"
#include "utils/RichTextEscape.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"
#include "wallet/VmrTokenService.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using DTO::TcgCommon::DuelType;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

namespace DashboardRootRules {

// A mission group with a completed mission whose reward waits.
bool HasClaimable(const std::optional<DTO::TcgApi::FMissionGroupStatus>& group) {
    // A missing group or mission list counts as nothing to claim, which turns the dot off. With
    // one mission completed and claimed and another completed but unclaimed, the second makes the
    // result true.
    if (!group || !group->MissionsStatus) return false;
    return std::any_of(group->MissionsStatus->begin(), group->MissionsStatus->end(),
                       [](const auto& mission) { return mission.Completed && !mission.RewardClaimed; });
}

// An absent preview or mail list reads as no unread mail; otherwise a single unread mail is
// enough.
bool HasUnread(const std::optional<DTO::TcgApi::FInAppMailFindManyPreview>& mails) {
    if (!mails || !mails->InAppMails) return false;
    return std::any_of(mails->InAppMails->begin(), mails->InAppMails->end(), [](const auto& mail) { return !mail.Read; });
}

// The task does no work: staying incomplete for the given time is its whole use.
// OnClickChangeGamemode keeps it in _delayTask and refuses a change until it has completed.
Task<> GuardAsync(double seconds, CancellationToken token) { co_await Delay(seconds, false, std::move(token)); }

}  // namespace DashboardRootRules

// Only stores the references. Subscriptions, tokens and the animation queue wait for Initialize,
// so constructing the manager has no effect on the screen.
DashboardV2Manager::DashboardV2Manager(UI::DashboardV2UIController& ui, DashboardService& dashboard, DashboardNetService& net,
                                       Services::User::UserService& user, Services::Navigation::NavigationService& nav,
                                       Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                                       Services::SystemInfo::SystemInfoService& systemInfo,
                                       Services::Persistance::PersistanceService& persistance, Transition::Loading::LoadingService& loading,
                                       Services::Claimable::ClaimableService& claimable, DiContainer& container)
    : _ui(ui), _dashboard(dashboard), _net(net), _user(user), _nav(nav), _localization(localization), _layout(layout),
      _systemInfo(systemInfo), _persistance(persistance), _loading(loading), _claimable(claimable), _container(container) {}

// Cancels whatever sources are still held, which matters when the manager is destroyed without
// Dispose having run. After Dispose both pointers are already empty.
DashboardV2Manager::~DashboardV2Manager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_userToken);
}

// Looks the service up at the moment of use, and a null result means the feature is absent here.
// Callers test the pointer and then skip the action, log a warning or show a default, so a new
// caller has to do the same.
template <class T>
T* DashboardV2Manager::Find() const {
    return _container.TryResolve<T>();
}

// The life token is made before the first subscription because the information handler needs it to
// start the champion video and skips the video without it. The carousel build comes last, once the
// handlers it relies on, such as the failure flag's, are in place.
void DashboardV2Manager::Initialize() {
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Arena));
    _layout.ShowHeader(nullptr);
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _dashboard.FetchDashboard();
    _lifeDisposables.Add(
        _dashboard.DashboardInformationRx().Subscribe([this](const DashboardInformationPtr& info) { OnDashboardInformationUpdate(info); }));
    // CreateGamemodeAsync polls this flag beside the information itself. Without it a failed fetch
    // would leave the build waiting, with its loading cover up.
    _lifeDisposables.Add(_dashboard.FetchFailedEvent().Subscribe([this](const Unit&) { _fetchFailed = true; }));
    if (auto* bootstrap = Find<Services::Duel::DuelBootstrapService>()) {
        _lifeDisposables.Add(bootstrap->LeaveQueueEvent().Subscribe([this](const Unit&) { OnLeaveQueue(); }));
        _lifeDisposables.Add(bootstrap->LeaveLobbyEvent().Subscribe([this](const Unit&) { OnLeaveQueue(); }));
    }
    // The view may have no swipe area; the carousel is then driven by the two arrow buttons alone.
    if (auto* swipes = _ui.Swippable()) {
        _lifeDisposables.Add(swipes->SwipeEvent().Subscribe([this](const Vector2& dir) { OnSwipe(dir); }));
        _lifeDisposables.Add(swipes->DragEvent().Subscribe([this](const Core::UI::DragEvent& drag) { OnDrag(drag); }));
    }
    _lifeDisposables.Add(_ui.MailEvent().Subscribe([this](const Unit&) { OnMailClicked(); }));
    _lifeDisposables.Add(_ui.ArkEvent().Subscribe([this](const Unit&) { OnMoreCurrency(true); }));
    _lifeDisposables.Add(_ui.MoreTokenEvent().Subscribe([this](const Unit&) { OnMoreCurrency(false); }));
    _lifeDisposables.Add(_ui.MissionEvent().Subscribe([this](const Unit&) { OnMissionClicked(); }));
    _lifeDisposables.Add(_ui.LeaderboardEvent().Subscribe([this](const Unit&) { OnLeaderboardClicked(); }));
    _lifeDisposables.Add(_ui.ProfileEvent().Subscribe([this](const Unit&) { OnProfileClicked(); }));
    _lifeDisposables.Add(_ui.LeftSwitchEvent().Subscribe([this](const Unit&) { OnClickChangeGamemode(true); }));
    _lifeDisposables.Add(_ui.RightSwitchEvent().Subscribe([this](const Unit&) { OnClickChangeGamemode(false); }));
    _lifeDisposables.Add(_ui.PlayEvent().Subscribe([this](const Unit&) { OnPlay(); }));
    _lifeDisposables.Add(_user.CurrentUserRx().Subscribe([this](const Services::User::UserService::UserPtr& user) { OnUserUpdate(user); }));
    // With no token service nothing would ever write the balance, so the else branch draws the
    // zero once by hand.
    if (auto* tokens = Find<Services::Blockchain::VmrTokenService>()) {
        _lifeDisposables.Add(tokens->VmrTokenAccountInfoRx().Subscribe(
            [this](const Services::Blockchain::VmrTokenService::AccountPtr& info) { OnVmrTokenUpdate(info.get()); }));
    } else {
        OnVmrTokenUpdate(nullptr);
    }
    if (auto* success = Find<Transition::Success::Logic::SuccessService>()) {
        // Only a claim of every mission at once clears the achievements for sure.
        _lifeDisposables.Add(success->MissionClaimedEvent.AsObservable().Where([](const bool& all) { return all; }).Subscribe([this](const bool&) {
            _ui.EnableSuccessNotif(false);
        }));
    }
    // The queue holds the view by reference: the view outlives the scene's container, which ends the queue.
    _animQueue = std::make_unique<Utils::AsyncQueue<UI::DashboardV2UIController::AnimData>>(
        [ui = &_ui](UI::DashboardV2UIController::AnimData data, CancellationToken token) { return ui->AnimPanelAsync(std::move(data), std::move(token)); });
    // System information that has not loaded hides the leaderboard just as a disabled ranked mode
    // does. It is read once here, after the subscriptions, so it overrides what a null dashboard
    // value delivered while subscribing would have set.
    const auto* infos = _systemInfo.GetSystemInfos();
    _ui.EnableLeaderboard(infos && infos->RankedEnabled);
    // Blank until the build knows which mode is selected and writes its name.
    _ui.SetTitle("");
    CreateGamemodeAsync(_lifeToken->Token()).Forget();
}

// Subscriptions go first so that no event reaches a handler during the teardown. The token
// pointers are then emptied as well as cancelled, because the retry callback and the arrow handler
// take a null _lifeToken to mean that the screen is over.
void DashboardV2Manager::Dispose() {
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_userToken);
    _lifeToken.reset();
    _userToken.reset();
    if (_animQueue) _animQueue->Dispose();
    // The mode is stored by its enum name, so renaming an enum value loses the players' saved
    // choice. If the list was never built the check fails and the earlier stored choice is kept.
    if (_index >= 0 && _index < static_cast<int>(_gamemodes.size())) {
        _persistance.Set(Services::Persistance::PersistanceService::DeviceSettings::LastGamemode,
                         std::string(Utils::Json::EnumToName(_gamemodes[static_cast<size_t>(_index)])), true);
    }
}

// Null information hides the leaderboard button and leaves the dots, the claims and the banner as
// they were.
void DashboardV2Manager::OnDashboardInformationUpdate(const DashboardInformationPtr& info) {
    if (!info) {
        _ui.EnableLeaderboard(false);
        return;
    }
    // The query may leave the user out: the player is still signed in, so the current one stays.
    if (info->UserFindCurrent) _user.Set(info->UserFindCurrent);
    // The three dots are rewritten on each arrival, so a group or mail list left out of the
    // information clears its dot.
    _ui.EnableMissionNotif(DashboardRootRules::HasClaimable(info->DailyMission));
    _ui.EnableSuccessNotif(DashboardRootRules::HasClaimable(info->GeneralMission));
    _ui.EnableMailNotif(DashboardRootRules::HasUnread(info->InAppMailFindMany));
    // Unlike the dots, an absent claim status leaves the claimable service's current value alone.
    if (info->DailyGoldClaim) _claimable.SetCanClaimDailyArk(info->DailyGoldClaim->CanClaim);
    if (info->DailyCraftingStoneStaticClaim) _claimable.SetCanClaimDailyStone(info->DailyCraftingStoneStaticClaim->CanClaim);
    // An absent message and an empty one both hide the banner, so a message that has been
    // withdrawn disappears with the next information.
    if (!info->SystemMessage || info->SystemMessage->empty()) {
        _ui.EnableMaintenance(false);
    } else {
        _ui.EnableMaintenance(true);
        _ui.SetMaintenanceText(*info->SystemMessage);
    }
    if (info->ChampionNotification && _lifeToken) DisplayChampionAsync(_lifeToken->Token()).Forget();
}

// Plays the video to its end, then offers the popup, then acknowledges the rank-up. If the screen
// ends during the video the coroutine returns before the acknowledgement, so nothing is reported
// as seen.
Task<> DashboardV2Manager::DisplayChampionAsync(CancellationToken token) {
    auto* videos = Find<Systems::Video::VideosSystem>();
    const std::string key(CHAMPION_VIDEO);
    if (videos) {
        auto prepare = videos->PrepareAsync(key, false, 0, 0, false, true, true, true, {}, {});
        co_await prepare;
        // The screen may have been left while the video was prepared; past that point the view
        // must not be touched.
        if (token.IsCancellationRequested()) co_return;
        _ui.EnableChampion(true);
        auto* surface = _ui.GetParts().VideoRenderer.Get();
        if (surface) {
            videos->Bind(key, surface, {});
            videos->Play(key);
            surface->GetGameObject().SetActive(true);
        }
        // Named: a temporary awaiter holding the predicate would not outlive the suspension safely.
        auto stopped = WaitUntil([videos, key] { return !videos->IsPlaying(key); }, token);
        co_await stopped;
    } else {
        Log::Warning("no video system: the champion rank-up shows only its popup", LOG);
    }
    if (token.IsCancellationRequested()) co_return;
    // Reached with or without a video system, so the overlay is closed on both paths before the
    // popup appears.
    _ui.EnableChampion(false);
    if (auto* surface = _ui.GetParts().VideoRenderer.Get()) surface->GetGameObject().SetActive(false);
    if (auto* popups = Find<Context::Popup::PopupService>()) {
        // The button captures the navigation service and not this manager, because the popup can
        // still be open once the home screen is gone.
        Services::Navigation::NavigationService* nav = &_nav;
        popups->DisplayVariant(_localization.Get("dashboard/leaderboard/champion-rank-up/description"),
                               _localization.Get("dashboard/leaderboard/champion-rank-up/title"),
                               {{_localization.Get("common/cancel"), nullptr, false},
                                {_localization.Get("common/redirection/leaderboard"),
                                 [nav] { nav->Push(std::string(LEADERBOARD_SCENE)); }, true}});
    }
    // Sent with the request for the popup, whether or not the popup service shows it.
    _net.AcknowledgeChampionAsync({}).Forget();
}

// Redraws the player's header only when something visible has changed. Signing out forgets what
// was shown and cancels the avatar load, so the next user is drawn in full even if it is the same
// one.
void DashboardV2Manager::OnUserUpdate(const std::shared_ptr<const Models::UserModel>& user) {
    if (!user) {
        _userShown.reset();
        _userToken = CancellationTokenSourceExtensions::Renew(_userToken);
        return;
    }
    // The values fill UserShown by position, so their order must match its fields. Language and
    // text readiness are included because the level title, the tooltip and the quantity suffix
    // depend on them: the same user arriving after a language change is drawn again.
    UserShown shown{user->Username,      user->Level,         user->CurrentLevelPercent,      user->Rir,
                    user->LevelExpTotal, user->NextLevelExpRequired, user->AvatarId, _localization.CurrentLanguage(),
                    _localization.IsReady()};
    // An empty _userShown equals no user, so the first arrival always passes.
    if (shown == _userShown) return;
    _userShown = std::move(shown);
    // Cancels the avatar load of the previous arrival, which could otherwise finish late and
    // replace the newer picture.
    _userToken = CancellationTokenSourceExtensions::Renew(_userToken);
    // The name is the player's own text: escaping makes any markup in it show as plain characters.
    _ui.SetUsername(Utils::RichTextEscape::Escape(user->Username));
    _ui.SetLevel(user->Level);
    // The percentage becomes a fraction for the bar: 45 gives 0.45.
    _ui.SetXpProgress(static_cast<float>(user->CurrentLevelPercent) / 100.0f);
    _ui.SetArkCount(Utils::StringUtils::FormatShortenQuantity(static_cast<float>(user->Rir), _localization.CurrentCulture(),
                                                              _localization.GetQuantitySuffix()));
    const std::string title = Utils::StringUtils::ToUpper(_localization.Get("collection/blast-menu/level", {std::to_string(user->Level)}));
    // The tooltip's second number is the sum of the experience gained and the experience required:
    // a total of 300 with 200 required shows 300 and 500.
    const std::string description =
        _localization.Get("dashboard/experience/tooltip/1",
                          {std::to_string(user->LevelExpTotal), std::to_string(user->LevelExpTotal + user->NextLevelExpRequired)}) +
        "\n\n" + _localization.Get("dashboard/experience/tooltip/2");
    _ui.SetTooltipData(title, description);
    SetAvatarAsync(user->AvatarId.value_or(""), _userToken->Token()).Forget();
}

// The id is taken by value because the caller passes a temporary that would be gone once the
// coroutine suspends.
Task<> DashboardV2Manager::SetAvatarAsync(std::string id, CancellationToken token) {
    auto* assets = Find<Services::Addressables::AccountAssetsService>();
    if (!assets) co_return;
    auto sprite = co_await assets->GetAvatarAsync(std::move(id), token);
    // Stops a picture that was overtaken by a newer user, and also one that arrives after Dispose,
    // since both cancel this token.
    if (token.IsCancellationRequested()) co_return;
    _ui.SetAvatar(std::move(sprite));
}

// Null stands for no account or no token service, and both are shown as "0".
void DashboardV2Manager::OnVmrTokenUpdate(const Services::Blockchain::TokenAccountInfo* info) {
    _ui.SetTokenCount(info ? info->BalanceUi.ToString() : "0");
}

// Serves leaving the queue and leaving the lobby alike: both put back the footer that Initialize
// showed.
void DashboardV2Manager::OnLeaveQueue() { _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Arena)); }

void DashboardV2Manager::OnMailClicked() { _nav.Push(std::string(INBOX_SCENE)); }
void DashboardV2Manager::OnMissionClicked() { _nav.Push(std::string(MISSION_SCENE)); }
void DashboardV2Manager::OnLeaderboardClicked() { _nav.Push(std::string(LEADERBOARD_SCENE)); }

void DashboardV2Manager::OnProfileClicked() {
    if (auto* profile = Find<Transition::Profile::Service::NewProfileService>()) {
        profile->OpenOwnProfile(std::nullopt);
    } else {
        Log::Warning("no profile service: the profile stays closed", LOG);
    }
}

// True opens the shop at its Ark section, false opens the token page in the web view. When the
// service for the chosen side is absent the tap does nothing.
void DashboardV2Manager::OnMoreCurrency(bool isArk) {
    if (isArk) {
        if (auto* shop = Find<Services::Shop::NewShopService>()) shop->OpenShop(DTO::TcgApi::EShopSection::CURRENCY_ARK);
        return;
    }
    if (auto* web = Find<Services::WebView::WebViewService>()) web->Open(Utils::URLUtils::TOKEN(), {});
}

// ---- Game-mode carousel ----

GamemodeType DashboardV2Manager::QueueToGamemode(DuelType duel) {
    // Queue types without a case of their own become Ranked, so a newly added type appears as a
    // Ranked entry until it is mapped here.
    switch (duel) {
        case DuelType::AI:
            return GamemodeType::AI;
        case DuelType::EVENT:
            return GamemodeType::Event;
        case DuelType::FRIENDLY:
            return GamemodeType::Custom;
        case DuelType::PVE:
            return GamemodeType::Adventure;
        default:
            return GamemodeType::Ranked;
    }
}

// Empty when there is no event service, no current event or no event name. Both key builders below
// test for that before putting the name in the middle of a key.
std::string DashboardV2Manager::CurrentEventName() const {
    auto* events = Find<Services::Event::HappeningEventService>();
    const auto event = events ? events->EventRx().Value() : nullptr;
    if (!event) return "";
    return Utils::StringUtils::SanitizeEnum(event->EventName.value_or(""), true);
}

// An Event entry with no known event yields an empty key. AI uses the "raid" text, so the keys
// cannot be derived from the enum names.
std::string DashboardV2Manager::GetGamemodeLocalizationKey(GamemodeType type) const {
    switch (type) {
        case GamemodeType::Custom:
            return "game-mode-selection/custom";
        case GamemodeType::AI:
            return "game-mode-selection/raid";
        case GamemodeType::Adventure:
            return "game-mode-selection/adventure";
        case GamemodeType::Event: {
            const std::string name = CurrentEventName();
            return name.empty() ? std::string() : "event/" + name + "/name";
        }
        default:
            return "game-mode-selection/ranked";
    }
}

// For modes other than Event the key is built from the enum name itself, so renaming a value also
// changes which artwork is requested.
std::string DashboardV2Manager::GetGamemodeArtworkKey(GamemodeType type) const {
    if (type == GamemodeType::Event) {
        const std::string name = CurrentEventName();
        return name.empty() ? std::string(EVENT_FALLBACK_ARTWORK) : "dashboard-" + name + "-artwork";
    }
    return "dashboard-" + Utils::StringUtils::SanitizeEnum(type, true) + "-artwork";
}

Task<> DashboardV2Manager::CreateGamemodeAsync(CancellationToken token) {
    // The overlay outlives the scene: a build ended by the scene's end closes it without touching the manager.
    Transition::Loading::BlockingCover cover(_loading);
    // The event is fetched before anything else because the title and artwork keys of an Event
    // entry are built from its name further down.
    if (auto* events = Find<Services::Event::HappeningEventService>()) {
        auto fetch = events->FetchEventAwaitable();
        co_await fetch;
    }
    if (token.IsCancellationRequested()) co_return;
    auto arrived = WaitUntil([this] { return _dashboard.DashboardInformationRx().Value() != nullptr || _fetchFailed; }, token);
    co_await arrived;
    const DashboardInformationPtr info = _dashboard.DashboardInformationRx().Value();
    if (!info) {
        // The cover closes as the coroutine returns, which uncovers the retry popup. _gamemodes
        // stays empty, so the arrows, drags and Play do nothing until a retry succeeds.
        OfferRetry();
        co_return;
    }
    // Custom is there from the start, so the list is never empty and index 0 is always valid
    // below.
    std::vector<GamemodeType> modes{GamemodeType::Custom};
    // Each queue is inserted at its own position, which keeps the queues' order and pushes Custom
    // to the end. PVE then EVENT gives Adventure, Custom after the first step and Adventure,
    // Event, Custom after the second.
    if (info->AvailableMatchmakingQueues) {
        const auto& queues = *info->AvailableMatchmakingQueues;
        for (size_t i = 0; i < queues.size(); ++i) modes.insert(modes.begin() + static_cast<std::ptrdiff_t>(i), QueueToGamemode(queues[i]));
    }
    _gamemodes = modes;
    const auto stored = _persistance.GetEnum<GamemodeType>(Services::Persistance::PersistanceService::DeviceSettings::LastGamemode,
                                                           GamemodeType::Ranked);
    // A stored mode that is not offered now leaves _index at 0, the first entry. If a mode is
    // listed twice, the first one is selected.
    if (auto found = std::find(_gamemodes.begin(), _gamemodes.end(), stored); found != _gamemodes.end())
        _index = static_cast<int>(found - _gamemodes.begin());
    _ui.SetTitle(_localization.Get(GetGamemodeLocalizationKey(_gamemodes[static_cast<size_t>(_index)])));
    _ui.ClearWidgets();
    // Sized to the modes up front: without the addressables service the entries stay null and the
    // cards are still created.
    std::vector<std::shared_ptr<Sprite>> sprites(_gamemodes.size());
    if (auto* addressables = Find<Services::Addressables::AddressablesService>()) {
        // All loads are requested before the first is awaited, and the results are collected in
        // list order, so sprites[i] belongs to _gamemodes[i].
        std::vector<Task<std::shared_ptr<Sprite>>> loads;
        loads.reserve(_gamemodes.size());
        for (GamemodeType mode : _gamemodes) loads.push_back(addressables->GetSingleAsync<Sprite>(GetGamemodeArtworkKey(mode), true));
        for (size_t i = 0; i < loads.size(); ++i) sprites[i] = co_await loads[i];
    }
    // The loads may outlast the screen, so the view gets no cards once the token is cancelled.
    if (token.IsCancellationRequested()) co_return;
    auto cards = _ui.CreateGamemodes(static_cast<int>(_gamemodes.size()));
    for (size_t i = 0; i < cards.size() && i < sprites.size(); ++i) cards[i]->SetIcon(sprites[i]);
    _ui.SelectIndex(_index);
    std::string names;
    for (GamemodeType mode : _gamemodes) names += (names.empty() ? "" : ", ") + std::string(Utils::Json::EnumToName(mode));
    Log::Info("the game modes: " + names, LOG);
}

// Without a popup service no retry is offered, and the carousel stays empty for this visit.
void DashboardV2Manager::OfferRetry() {
    auto* popups = Find<Context::Popup::PopupService>();
    if (!popups) return;
    popups->DisplayVariant(_localization.Get("dashboard/fetch-failed/description"), _localization.Get("dashboard/fetch-failed/title"),
                           {{_localization.Get("common/retry"),
                             // The popup outlives the home screen: a late tap finds it gone.
                             WhileAlive(*this,
                                        [this] {
                                            // The manager can still exist after Dispose; the empty
                                            // token then keeps a late tap from starting a fetch.
                                            if (!_lifeToken) return;
                                            // Cleared before the fetch: a flag left set would end
                                            // the new build's wait at once, and clearing it
                                            // afterwards could wipe out a failure reported during
                                            // the call.
                                            _fetchFailed = false;
                                            _dashboard.FetchDashboard();
                                            CreateGamemodeAsync(_lifeToken->Token()).Forget();
                                        }),
                             true}});
}

// Steps to the neighbouring mode and wraps at both ends: with three modes, left from 0 gives 2 and
// right from 2 gives 0. A request is dropped, not queued, while the guard of the previous one is
// running.
void DashboardV2Manager::OnClickChangeGamemode(bool isLeft) {
    if (_gamemodes.empty() || !_delayTask.IsCompleted() || !_lifeToken) return;
    const int count = static_cast<int>(_gamemodes.size());
    _index = isLeft ? (_index - 1 < 0 ? count - 1 : _index - 1) : (_index + 1) % count;
    if (_animQueue) _animQueue->Enqueue({isLeft, _localization.Get(GetGamemodeLocalizationKey(_gamemodes[static_cast<size_t>(_index)]))});
    _delayTask = DashboardRootRules::GuardAsync(CHANGE_GUARD_SECONDS, _lifeToken->Token());
}

// An x of exactly 1 steps like the left arrow, any other direction like the right one. This relies
// on swipes arriving as whole unit directions.
void DashboardV2Manager::OnSwipe(Vector2 dir) { OnClickChangeGamemode(dir.x == 1.0f); }

// While the finger moves, pending animations are cleared so they do not compete with the cards
// following it. The selected mode changes only when the drag ends.
void DashboardV2Manager::OnDrag(const Core::UI::DragEvent& drag) {
    if (_gamemodes.empty()) return;
    if (drag.Phase == Core::UI::DragPhase::End) {
        // The cards snap to their nearest slots: the one that lands in the middle is the mode Play starts.
        const std::vector<float> pivots = _ui.CardPivots();
        // A pivot from 0 up to but not including 1 counts as the middle. Pivots of -1.5, -0.5 and
        // 0.5 floor to -2, -1 and 0, which selects position 2. If none qualifies, _index keeps its
        // value.
        for (size_t position = 0; position < pivots.size() && position < _gamemodes.size(); ++position)
            if (std::floor(pivots[position]) == 0.0f) _index = static_cast<int>(position);
        // No direction is given because the cards have already been moved by hand; the entry
        // carries the title of the mode they settled on.
        if (_animQueue)
            _animQueue->Enqueue({std::nullopt, _localization.Get(GetGamemodeLocalizationKey(_gamemodes[static_cast<size_t>(_index)]))});
    } else {
        if (_animQueue) _animQueue->Clear();
        _ui.MovePanels(drag.Step.x);
    }
    _ui.SetNavBtnInteractable(false);
}

void DashboardV2Manager::OnPlay() {
    if (_gamemodes.empty() || _index < 0 || _index >= static_cast<int>(_gamemodes.size())) return;
    const GamemodeType mode = _gamemodes[static_cast<size_t>(_index)];
    // Written before Show, so whoever reacts to the event can already read the chosen mode.
    _dashboard.Mode = mode;
    Log::Info("Play on " + std::string(Utils::Json::EnumToName(mode)), LOG);
    switch (mode) {
        // Ranked and Event open the same arena view; only the Mode set above tells them apart.
        case GamemodeType::Ranked:
        case GamemodeType::Event:
            _dashboard.Show(DashboardShowEvent::Arena);
            break;
        case GamemodeType::Custom:
            if (auto* bootstrap = Find<Services::Duel::DuelBootstrapService>()) {
                bootstrap->StartLobbyAwaitable().Forget();
            } else {
                Log::Warning("no duel bootstrap: the lobby does not open", LOG);
            }
            break;
        default:
            break;
    }
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
