/*
 * Runs one visit to the leaderboard: it sends the requests together, fills the podium and the
 * ranked list as each is ready, and builds the rewards tab and the player's own panel once all
 * have answered. Initialize starts the visit and Dispose cancels it. The coroutines share the
 * visit's token and check it after their awaits, because the manager or its views may be gone by
 * then. The refresh countdown has a token source of its own. Sprites are cached by id for the
 * length of a visit.
 */
#include "profile/leaderboard/LeaderboardManager.h"

#include <chrono>
#include <utility>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "profile/NewProfileNetService.h"
#include "profile/leaderboard/LeaderboardNetService.h"
#include "profile/leaderboard/RankBackgroundLibrary.h"
#include "profile/leaderboard/RankColorLibrary.h"
#include "profile/leaderboard/ui/LeaderboardRewardsController.h"
#include "profile/leaderboard/ui/LeaderboardUIController.h"
#include "profile/rank/RankService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/JSON.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"
#include "utils/json/EnumTable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Leaderboard::Logic {

using namespace Platform;
using DTO::TcgApi::FLeaderboardUser;
using DTO::TcgApi::LeaderboardPosition;
using DTO::TcgApi::LeaderboardType;
using DTO::TcgCommon::ERating;
using Model::RankModel;
using Model::RankModelPtr;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Services::Rank::RankName;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

namespace LeaderboardManagerTexts {

// The tier names, looked up once per visit.
constexpr std::pair<ERating, const char*> RATING_KEYS[] = {
    {ERating::UNRANKED, "dashboard/leaderboard/unranked"}, {ERating::BRONZE, "dashboard/leaderboard/bronze"},
    {ERating::SILVER, "dashboard/leaderboard/silver"},     {ERating::GOLD, "dashboard/leaderboard/gold"},
    {ERating::DIAMOND, "dashboard/leaderboard/diamond"},   {ERating::PLATINUM, "dashboard/leaderboard/platinum"},
    {ERating::CHAMPION, "dashboard/leaderboard/champion"},
};

// The tier of the same name; a rating outside the enumeration is unranked.
RankName RankNameOf(ERating rating) {
    // The two enumerations are matched by name, so their numeric values need not agree: GOLD
    // becomes the text "GOLD" and then RankName::GOLD.
    return Utils::Json::EnumFromName<RankName>(Utils::Json::EnumToName(rating)).value_or(RankName::UNRANKED);
}

// Replaces the first {0} and no later one; "TOP {0}" with "50" gives "TOP 50". A format without
// the placeholder comes back unchanged.
std::string Fill(std::string format, const std::string& value) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace LeaderboardManagerTexts

LeaderboardManager::LeaderboardManager(Services::Navigation::NavigationService& nav, UI::LeaderboardUIController& leaderboardController,
                                       Service::LeaderboardNetService& net, Services::User::UserService& user,
                                       Services::Addressables::AccountAssetsService& asset,
                                       Services::Addressables::AddressablesService& addressablesService,
                                       Services::Localization::LocalizationService& localization,
                                       Transition::Profile::Service::NewProfileNetService& profilNet,
                                       Services::Cards::RewardDisplayService& rewardService, Services::Rank::RankService& rankService,
                                       Services::Addressables::IconLibrary& icon, RankColorLibrary& rankColor,
                                       RankBackgroundLibrary& backgroundLibrary, Services::Time::TimeService& time,
                                       Services::Layout::LayoutService& layout, UI::LeaderboardRewardsController& leaderboardRewardsController)
    : _nav(nav), _leaderboardController(leaderboardController), _net(net), _user(user), _asset(asset),
      _addressablesService(addressablesService), _localization(localization), _profilNet(profilNet), _rewardService(rewardService),
      _rankService(rankService), _icon(icon), _rankColor(rankColor), _backgroundLibrary(backgroundLibrary), _time(time), _layout(layout),
      _leaderboardRewardsController(leaderboardRewardsController) {}

// Cancels here as well as in Dispose, so loads still waiting see a cancelled token even if the
// manager is destroyed without Dispose.
LeaderboardManager::~LeaderboardManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    CancellationTokenSourceExtensions::CancelAndDispose(_leaderboardCooldownTokenSource);
}

// Starts a visit from a clean state: new subscriptions, a new token source and empty sprite
// caches. The global view shows first, under an empty title, until InitializeAsync knows the real
// one.
void LeaderboardManager::Initialize() {
    _subs = std::make_unique<CompositeDisposable>();
    _tokenSource = std::make_unique<CancellationTokenSource>();
    _avatarSprites.clear();
    _frameSprites.clear();
    _saSprites.clear();
    _leaderboardController.SetPlayerViewVisible(false);
    _leaderboardController.SetGlobalViewVisible(true);
    ShowHeader(std::string());
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    _subs->Add(_layout.ClickEvent()
                   .Where([](const Services::Layout::LayoutClickType& type) { return type == Services::Layout::LayoutClickType::Quit; })
                   .Subscribe([this](const Services::Layout::LayoutClickType&) { _nav.Pop(); }));
    // Must be filled before the loading starts: RankNameText reads this map for the podium, the
    // reward tiers and the player's title, and gives an empty text for a rating that is not in it.
    for (const auto& [rating, key] : LeaderboardManagerTexts::RATING_KEYS) _localizedEratingNames[rating] = _localization.Get(key);
    if (auto* toggle = _leaderboardController.ViewToggleSwitch())
        _subs->Add(toggle->ClickEvent().Subscribe([this](const Unit&) { OnSwitchView(); }));
    // Started last, when the token, the caches and the tier names it relies on are in place. The
    // task is kept in a field and not awaited, so Initialize returns while the requests run.
    _loadingTask = InitializeAsync(_tokenSource->Token());
    _loadingTask.Forget();
}

// Cancels the loading and the countdown before dropping the subscriptions. A coroutine that
// resumes later sees its cancelled token and leaves without touching the views.
void LeaderboardManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    CancellationTokenSourceExtensions::CancelAndDispose(_leaderboardCooldownTokenSource);
    if (_subs) _subs->Dispose();
}

void LeaderboardManager::ShowHeader(const std::string& title) {
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        title, LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones,
                                             LayoutHeaderCurrency::Vudoru}));
}

// Looks the rating up without adding an entry, and returns an empty text when it is unknown.
std::string LeaderboardManager::RankNameText(ERating rating) const {
    const auto found = _localizedEratingNames.find(rating);
    return found == _localizedEratingNames.end() ? std::string() : found->second;
}

std::string LeaderboardManager::SetColorText(std::string_view color, std::string_view text) {
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

// Compares the squared distance over the four channels, alpha included, so WHITE_TOLERANCE is a
// squared value too. Two colours that differ by 0.1 in red alone are about 0.01 apart by this
// measure.
bool LeaderboardManager::SameColor(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < WHITE_TOLERANCE;
}

bool LeaderboardManager::GetIsRanked() const {
    // No rank this era reads as unranked.
    return _userProfileStats && _userProfileStats->CurrentEraRank && _userProfileStats->CurrentEraRank->Rank != ERating::UNRANKED;
}

void LeaderboardManager::OnBackClicked() { _nav.Pop(); }

// The switch being on means the global view. If it was on, it goes off, the player view shows and
// the header takes the player's title; if it was off, the reverse. Both titles are set during
// loading, which is why the switch stays hidden until then.
void LeaderboardManager::OnSwitchView() {
    auto* toggle = _leaderboardController.ViewToggleSwitch();
    if (!toggle) return;
    const bool wasOn = toggle->GetIsOn();
    toggle->SetIsOn(!wasOn);
    _leaderboardController.SetPlayerViewVisible(wasOn);
    _leaderboardController.SetGlobalViewVisible(!wasOn);
    ShowHeader(wasOn ? _playerViewHeaderTitle : _globalViewHeaderTitle);
}

// Loads the whole scene. The spinner goes and the switch appears at the very end, so any early
// return leaves the spinner on and the switch hidden.
Task<> LeaderboardManager::InitializeAsync(CancellationToken token) {
    if (auto* spinner = _leaderboardController.LoadingSpinner()) spinner->SetActive(true);
    if (auto* toggle = _leaderboardController.ViewToggleSwitch()) toggle->GetGameObject().SetActive(false);
    // Without a signed-in user the statistics are requested with an empty id.
    const std::string uuid = _user.CurrentUserRx().Value() ? _user.CurrentUserRx().Value()->Uuid : std::string();
    auto tier = GetPlayerCurrentERatingAsync(token);
    auto stats = _net.UserGetPublicProfileStatsAsync(uuid, token);
    auto global = _net.LeaderboardGetGlobalDataAsync(token);
    auto rewards = _net.LeaderboardUserFindRewardsAsync(token);
    auto podium = GetAndSetTop3RanksAsync(token);
    auto list = GetAndSetTop100RanksAsync(token);
    // The podium and list tasks fill their views themselves; the other four hand back results,
    // which are read below once all six have finished.
    auto all = WhenAll(tier, stats, global, rewards, podium, list);
    co_await all;
    // Checked before the first write to a member, since the visit may have ended during the wait.
    if (token.IsCancellationRequested()) co_return;
    _currentPlayerERating = tier.Result();
    _userProfileStats = stats.Result().Data();
    _leaderboardGlobalData = global.Result().Data();
    _leaderboardReward = rewards.Result().Data();
    // What loaded stays on screen, with the spinner: nothing below can be built without these.
    const char* missing = !_userProfileStats        ? "the player's public statistics"
                          : !_leaderboardGlobalData ? "the global data"
                          : !_leaderboardReward     ? "the rewards preview"
                                                    : nullptr;
    if (missing) {
        Log::Error(std::string("The leaderboard cannot load without ") + missing, LOG);
        co_return;
    }
    // Must come before the rewards tab is built, because the Champion tier there shows this same
    // title. A ChampionCount of 100 gives "TOP 100".
    _globalViewHeaderTitle = LeaderboardManagerTexts::Fill("TOP {0}", std::to_string(_leaderboardGlobalData->ChampionCount));
    auto tab = InitializeRewardTabAsync(token);
    const bool built = co_await tab;
    // The tab reports false when the visit was cancelled while it was being built.
    if (!built || token.IsCancellationRequested()) co_return;
    ShowHeader(_globalViewHeaderTitle);
    if (auto* toggle = _leaderboardController.ViewToggleSwitch()) toggle->GetGameObject().SetActive(true);
    if (auto* spinner = _leaderboardController.LoadingSpinner()) spinner->SetActive(false);
}

// Gives the tier that is marked as the player's own in the rewards list. A failed, cancelled or
// empty answer counts as Bronze, unlike a good answer without a rank record, which is unranked.
// The player's panel does not use this value: it reads the public statistics.
Task<ERating> LeaderboardManager::GetPlayerCurrentERatingAsync(CancellationToken token) {
    auto request = _profilNet.UserGetProfileStatsAsync();
    const auto response = co_await request;
    if (!response.IsSuccess() || token.IsCancellationRequested() || !response.Data()) co_return ERating::BRONZE;
    // A player without a ranked duel this era has no rank record: unranked.
    const auto& rank = response.Data()->CurrentEraRank;
    co_return rank ? rank->Rank : ERating::UNRANKED;
}

Task<> LeaderboardManager::GetAndSetTop3RanksAsync(CancellationToken token) {
    auto top = GetTop3RankAsync(token);
    const std::optional<RankModels> rows = co_await top;
    if (token.IsCancellationRequested()) co_return;
    // A null pointer tells the view that there are no podium rows; an answer with no users arrives
    // as an empty list instead.
    _leaderboardController.SetTop3PlayerRanks(rows ? &*rows : nullptr);
}

Task<std::optional<LeaderboardManager::RankModels>> LeaderboardManager::GetTop3RankAsync(CancellationToken token) {
    auto request = _net.LeaderboardUserFindTop3Async(token, LeaderboardType::WEEK_CURRENT, 0);
    const auto response = co_await request;
    if (token.IsCancellationRequested() || !response.Data()) co_return std::nullopt;
    std::vector<FLeaderboardUser> users = response.Data()->Users.value_or(std::vector<FLeaderboardUser>{});
    auto mapping = ParseToRankModelListAsync(users);
    RankModels rows = co_await mapping;
    if (token.IsCancellationRequested()) co_return std::nullopt;
    // Row i belongs to user i, so the tier name can be taken from the same index. A row is null
    // when its user could not be converted. The name is set here for the podium alone; rows of the
    // long list keep theirs unset.
    for (size_t i = 0; i < rows.size() && i < users.size(); ++i)
        if (rows[i]) rows[i]->RankName = RankNameText(users[i].Rank ? users[i].Rank->Rank : ERating::UNRANKED);
    co_return rows;
}

Task<> LeaderboardManager::GetAndSetTop100RanksAsync(CancellationToken token) {
    auto rating = GetRatingAsync(token);
    std::optional<RankModels> rows = co_await rating;
    if (!rows || token.IsCancellationRequested()) co_return;
    // The first three are the podium's.
    RankModels listed;
    // The size is checked first because stepping past the end of a shorter list would be
    // undefined. With a podium of three, five rows leave two, and three or fewer leave an empty
    // list, which is still handed to the view.
    if (rows->size() > static_cast<size_t>(PODIUM_SIZE)) listed.assign(rows->begin() + PODIUM_SIZE, rows->end());
    _leaderboardController.SetRanks(&listed);
}

// Fetches the top Champion players of the current week and starts the refresh countdown from the
// same answer. Returns nothing on failure or cancellation, and the caller then leaves the list
// view as it is.
Task<std::optional<LeaderboardManager::RankModels>> LeaderboardManager::GetRatingAsync(CancellationToken token) {
    const std::string position(Utils::Json::EnumToName(LeaderboardPosition::TOP));
    auto request = _net.LeaderboardUserFindManyAsync(TOP_LIMIT, LeaderboardPosition::TOP, ERating::CHAMPION, token, LeaderboardType::WEEK_CURRENT, 0);
    const auto response = co_await request;
    if (token.IsCancellationRequested()) co_return std::nullopt;
    const std::string what = "[Leaderboard] Getting " + std::to_string(TOP_LIMIT) + " users " + position;
    if (!response.Data()) {
        Log::Error(what + " failed", LOG);
        co_return std::nullopt;
    }
    Log::Info(what + " success", LOG);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    // One countdown at a time: while one is pending, another answer does not restart it. It starts
    // before the rows are built, so the remaining time can show while the pictures still load.
    if (!Utils::Extensions::TaskExtensions::IsPending(_taskCooldown)) {
        _leaderboardCooldownTokenSource = CancellationTokenSourceExtensions::Renew(_leaderboardCooldownTokenSource);
        _taskCooldown = RefreshCooldownAsync(response.Data()->NextSnapshotAt, _leaderboardCooldownTokenSource->Token());
        _taskCooldown.Forget();
    }
    auto mapping = ParseToRankModelListAsync(response.Data()->Users.value_or(std::vector<FLeaderboardUser>{}));
    RankModels rows = co_await mapping;
    if (token.IsCancellationRequested()) co_return std::nullopt;
    co_return rows;
}

// Builds one row. The plain values and the backgrounds are set before the first await; the three
// pictures then load one after another. The user is taken by value because the coroutine needs it
// after it has been suspended. On cancellation the row is returned with the pictures it has so
// far.
Task<RankModelPtr> LeaderboardManager::ParseToRankModelAsync(FLeaderboardUser user) {
    auto model = std::make_shared<RankModel>();
    model->UserUuid = user.UserUuid.value_or(std::string());
    model->Username = user.Username.value_or(std::string());
    model->RankedDuelLostCount = user.RankedDuelLostCount;
    model->RankedDuelDrawCount = user.RankedDuelDrawCount;
    model->RankedDuelWonCount = user.RankedDuelWonCount;
    model->Level = user.Level;
    model->Points = user.Rank ? user.Rank->Points : 0;
    model->Ranking = user.RankNumber;
    const RankName name = LeaderboardManagerTexts::RankNameOf(user.Rank ? user.Rank->Rank : ERating::UNRANKED);
    // Both the even and the odd look are stored, because the row's place in the list is not known
    // here.
    model->Background.BackgroundEvenSprite = _backgroundLibrary.GetSprite(name, true);
    model->Background.BackgroundOddSprite = _backgroundLibrary.GetSprite(name, false);
    model->Background.EvenOpacity = _backgroundLibrary.GetOpacity(name, true);
    model->Background.OddOpacity = _backgroundLibrary.GetOpacity(name, false);
    // The token of the visit: a row finished after the scene closed touches nothing of the manager.
    const CancellationToken token = _tokenSource ? _tokenSource->Token() : CancellationToken{};
    // The emptiness check guards back(), which takes the last entry of the list. A player without
    // entries gets a row without this picture.
    if (user.RankedMostPlayedSas && !user.RankedMostPlayedSas->empty()) {
        auto blast = GetSASpriteAsync(Utils::StringUtils::SanitizeEnum(user.RankedMostPlayedSas->back().Name, true));
        model->SASprite = co_await blast;
        if (token.IsCancellationRequested()) co_return model;
    }
    auto avatar = GetUserAvatarAsync(user.AvatarId.value_or(std::string()));
    model->AvatarSprite = co_await avatar;
    if (token.IsCancellationRequested()) co_return model;
    auto frame = GetUserFrameAsync(user.AvatarFrameId.value_or(std::string()));
    model->FrameSprite = co_await frame;
    co_return model;
}

// Converts a record of another type to a leaderboard user through JSON and returns the row, or
// null if the conversion fails. The null second argument does nothing but select this overload.
template <class T>
Task<RankModelPtr> LeaderboardManager::ParseToRankModelAsync(T record, std::nullptr_t) {
    FLeaderboardUser user;
    if (!Utils::JSON::TryRemap(record, user)) co_return nullptr;
    auto mapping = ParseToRankModelAsync(std::move(user));
    co_return co_await mapping;
}

// The same conversion, but the row goes to the callback. If the record cannot be converted the
// callback is not called, so the caller must have a default ready; the list builder below has null
// slots for this.
template <class T>
Task<> LeaderboardManager::ParseToRankModelAsync(T record, std::function<void(RankModelPtr)> callback) {
    FLeaderboardUser user;
    if (!Utils::JSON::TryRemap(record, user)) co_return;
    auto mapping = ParseToRankModelAsync(std::move(user));
    RankModelPtr row = co_await mapping;
    callback(std::move(row));
}

Task<LeaderboardManager::RankModels> LeaderboardManager::ParseToRankModelListAsync(std::vector<FLeaderboardUser> users) {
    // One slot per user: rows built at the same time keep the users' order.
    auto rows = std::make_shared<RankModels>(users.size());
    std::vector<Task<>> mappings;
    mappings.reserve(users.size());
    // Each callback holds the shared vector, so the slots live as long as any row is still being
    // built. If the second of three users is ready first, its row goes to slot 1 and the order
    // stays right.
    for (size_t i = 0; i < users.size(); ++i)
        mappings.push_back(ParseToRankModelAsync(users[i], std::function<void(RankModelPtr)>([rows, i](RankModelPtr row) { (*rows)[i] = std::move(row); })));
    auto all = WhenAll(std::move(mappings));
    co_await all;
    co_return *rows;
}

// Serves the avatar from the visit's cache, or loads it and then stores it. An empty id gives null
// without a request. A null result is stored as well, so that id is not asked for again during the
// visit. Rows that ask for the same id before the first load ends each start their own.
Task<LeaderboardManager::SpritePtr> LeaderboardManager::GetUserAvatarAsync(std::string id) {
    if (id.empty()) co_return nullptr;
    if (const auto found = _avatarSprites.find(id); found != _avatarSprites.end()) co_return found->second;
    const CancellationToken token = _tokenSource ? _tokenSource->Token() : CancellationToken{};
    auto load = _asset.GetAvatarAsync(id);
    SpritePtr sprite = co_await load;
    // The token was copied before the await, so this test does not touch the manager, which may be
    // gone. Storing after a cancellation could also put an old picture in the cache of the next
    // visit.
    if (!token.IsCancellationRequested()) _avatarSprites[id] = sprite;
    co_return sprite;
}

// Follows the avatar's steps, with a cache of its own, so an avatar and a frame with the same id
// cannot be mixed up.
Task<LeaderboardManager::SpritePtr> LeaderboardManager::GetUserFrameAsync(std::string id) {
    if (id.empty()) co_return nullptr;
    if (const auto found = _frameSprites.find(id); found != _frameSprites.end()) co_return found->second;
    const CancellationToken token = _tokenSource ? _tokenSource->Token() : CancellationToken{};
    auto load = _asset.GetAvatarFrameAsync(id);
    SpritePtr sprite = co_await load;
    if (!token.IsCancellationRequested()) _frameSprites[id] = sprite;
    co_return sprite;
}

// The key is the cleaned-up name made in ParseToRankModelAsync, and the picture comes from the
// general asset service instead of the account's.
Task<LeaderboardManager::SpritePtr> LeaderboardManager::GetSASpriteAsync(std::string key) {
    if (key.empty()) co_return nullptr;
    if (const auto found = _saSprites.find(key); found != _saSprites.end()) co_return found->second;
    const CancellationToken token = _tokenSource ? _tokenSource->Token() : CancellationToken{};
    auto load = _addressablesService.GetSingleAsync<Sprite>(key, true);
    SpritePtr sprite = co_await load;
    if (!token.IsCancellationRequested()) _saSprites[key] = sprite;
    co_return sprite;
}

// The reward tiers come first, then the header. Returns false on cancellation alone; an answer
// without tiers still gets its header and counts as built.
Task<bool> LeaderboardManager::InitializeRewardTabAsync(CancellationToken token) {
    auto rows = InitRewardModelsAsync(token);
    co_await rows;
    if (token.IsCancellationRequested()) co_return false;
    InitRewardHeader();
    co_return true;
}

Task<> LeaderboardManager::InitRewardModelsAsync(CancellationToken token) {
    if (!_leaderboardReward || !_leaderboardReward->RewardsByRank) co_return;
    // A copy, because the loop waits for rewards in its body and the member could be replaced
    // meanwhile. The tiers are handled one at a time, so they are added to the view in the order
    // of the answer.
    const auto tiers = *_leaderboardReward->RewardsByRank;
    for (const DTO::TcgApi::FLeaderboardRewards& tier : tiers) {
        if (tier.Rank == ERating::UNRANKED) continue;
        const auto odds = tier.Rewards.value_or(std::vector<DTO::TcgApi::FLeaderboardRewardsOdds>{});
        std::vector<DTO::TcgApi::FPotentialReward> potential;
        potential.reserve(odds.size());
        // An entry without a reward still adds an empty one, so that position i means the same
        // entry in the request, in the odds and in the models.
        for (const auto& entry : odds) potential.push_back(entry.Reward.value_or(DTO::TcgApi::FPotentialReward{}));
        auto creation = _rewardService.CreateRewardsAsync(std::move(potential), token);
        const auto models = co_await creation;
        if (token.IsCancellationRequested()) co_return;
        std::vector<Model::LeaderboardRewardModel> rewards;
        // Pairs each model with its odds by position and stops at the shorter list: three models
        // against four odds give three rewards.
        for (size_t i = 0; i < models.size() && i < odds.size(); ++i) rewards.push_back({models[i], odds[i].Odd, odds[i].Additional});
        const RankName name = LeaderboardManagerTexts::RankNameOf(tier.Rank);
        Color color = _rankColor.GetColor(name);
        // A tier whose colour is white, within the tolerance, is shown in the unranked colour
        // instead.
        if (SameColor(color, Color(1.0f, 1.0f, 1.0f, 1.0f))) color = _rankColor.GetColor(RankName::UNRANKED);
        const auto& gradients = _leaderboardController.RankTitleColorGradients();
        const int index = static_cast<int>(tier.Rank);
        // The tier's numeric value is the index into the view's gradients, so their order must
        // follow the ERating enumeration. An index outside the list, such as 7 with seven
        // gradients, gets a default gradient.
        const VertexGradient gradient = index >= 0 && static_cast<size_t>(index) < gradients.size() ? gradients[static_cast<size_t>(index)] : VertexGradient{};
        _leaderboardRewardsController.AddRankReward(_rankService.GetRankIcon(tier.Rank), color, RankNameText(tier.Rank), rewards,
                                                    tier.Rank == _currentPlayerERating, &_icon,
                                                    tier.Rank == ERating::CHAMPION ? _globalViewHeaderTitle : std::string(), gradient);
    }
}

// Fills the player's panel, the rewards header and the title of the player view from the public
// statistics. No rank record counts as unranked with 0 points.
void LeaderboardManager::InitRewardHeader() {
    const auto& current = _userProfileStats ? _userProfileStats->CurrentEraRank : std::nullopt;
    const ERating rank = current ? current->Rank : ERating::UNRANKED;
    const int points = current ? current->Points : 0;
    auto icon = _rankService.GetRankIcon(rank);
    // Hidden first, so each early return below leaves it hidden; it is shown again only when a
    // tier above has been found.
    _leaderboardRewardsController.SetNextRankPointsVisible(false);
    if (!GetIsRanked()) {
        _leaderboardController.SetYouPanelInfos(false, nullptr, nullptr);
        _playerViewHeaderTitle = _localization.Get("dashboard/leaderboard/unranked");
        _leaderboardRewardsController.SetUnrankedData(icon);
        return;
    }
    _playerViewHeaderTitle = SetColorText(PLAYER_TITLE_COLOR, RankNameText(rank));
    const std::string total = std::to_string(points);
    _leaderboardController.SetYouPanelInfos(true, icon, &total);
    _leaderboardRewardsController.SetHeaderData(icon, total);
    // These two tiers show no points target, whatever the thresholds say.
    if (rank == ERating::CHAMPION || rank == ERating::DIAMOND) return;
    if (!_leaderboardGlobalData || !_leaderboardGlobalData->RankThresholds) return;
    const auto& thresholds = *_leaderboardGlobalData->RankThresholds;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i].Rank != rank) continue;
        // Lowest tier first: the next entry is the tier above.
        if (i + 1 < thresholds.size()) {
            // The target is the total needed for the next tier, not the points still missing. If
            // the player's tier is followed by one with MinPoints 200, the text is "200" even when
            // the player has 150. The last entry has no successor and shows nothing.
            _leaderboardRewardsController.SetNextRankPointsText(std::to_string(thresholds[i + 1].MinPoints));
            _leaderboardRewardsController.SetNextRankPointsVisible(true);
        }
        return;
    }
}

// Rewrites the remaining time every COOLDOWN_SECONDS until the snapshot time is reached or the
// token is cancelled. The difference is taken from the server's clock on each pass, so delays that
// run long do not add up.
Task<> LeaderboardManager::RefreshCooldownAsync(Utils::DateTime nextSnapshotAt, CancellationToken token) {
    const auto suffix = _localization.GetDurationShortenedSuffix();
    while (!token.IsCancellationRequested()) {
        const auto remaining = nextSnapshotAt - _time.ServerUtcNow();
        // The text keeps its last value: nothing reloads at the snapshot.
        if (remaining <= Utils::Ticks::zero()) break;
        _leaderboardController.SetRefreshCooldown(Utils::StringUtils::FormatTimeShortened(
            std::chrono::duration_cast<std::chrono::milliseconds>(remaining), _localization.CurrentCulture(), suffix));
        co_await Delay(COOLDOWN_SECONDS, true, token);
    }
    // After a cancellation the members must be left alone: the manager may be gone, or the field
    // may already hold the source of a newer countdown. The source is disposed here only when the
    // countdown ran to its end.
    if (token.IsCancellationRequested()) co_return;
    if (_leaderboardCooldownTokenSource) _leaderboardCooldownTokenSource->Dispose();
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Logic
