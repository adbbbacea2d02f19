/*
 * Leads the player from the end step of a duel to the recap. Initialize subscribes to the duel
 * status and starts a side flow that loads the avatar for the view. Each end value starts
 * EndAsync, which plays the victory or defeat presentation, waits for the result, shows the gain
 * pages through DisplayResultAsync and finally calls FillRecap. The two flows have their own
 * cancellation sources: a new end value replaces that of the end flow, and Dispose cancels both.
 */
#include "matchmaking/end/PlayEndManager.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "duel/scene/parameters/PlayEndVictoryParameters.h"
#include "matchmaking/end/PlayEndController.h"
#include "matchmaking/end/PlayEndRecapController.h"
#include "matchmaking/end/PlayEndViewParameters.h"
#include "missions/rewards/ExpInfoModel.h"
#include "missions/rewards/NewRewardService.h"
#include "missions/rewards/RankInfoModel.h"
#include "overlays/audio/AudioService.h"
#include "platform/loop/Time.h"
#include "profile/rank/RankService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/JSON.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::End {

using DTO::TcgCommon::DuelResultType;
using ::VMR::Core::Utils::StringUtils;
using ::VMR::Core::Utils::Extensions::CancellationTokenSourceExtensions;

// Just stores what it is given; subscriptions and flows start in Initialize.
PlayEndManager::PlayEndManager(Services::Localization::LocalizationService& localization, Services::Audio::AudioService& audio,
                               Services::Addressables::AccountAssetsService& assets, Services::Duel::DuelBootstrapService& bootstrap,
                               Services::Duel::DuelStatusService& status, PlayEndController& view,
                               Services::Cards::RewardDisplayService& reward, Transition::NewReward::Service::NewRewardService& display,
                               Services::Rank::RankService& rank, Services::User::UserService& user,
                               const Root::Parameters::PlayEndVictoryParameters& victoryParams,
                               const Root::Parameters::PlayEndDefeatParameters& defeatParams, const PlayEndViewParameters& viewParams)
    : _localization(localization),
      _audio(audio),
      _assets(assets),
      _bootstrap(bootstrap),
      _status(status),
      _view(view),
      _reward(reward),
      _display(display),
      _rank(rank),
      _user(user),
      _victoryParams(victoryParams),
      _defeatParams(defeatParams),
      _viewParams(viewParams) {}

PlayEndManager::~PlayEndManager() = default;

// Position of a rank in RANK_ORDER, or -1 when it is not listed. An unlisted rank therefore
// compares below the listed ones: going from -1 to 0 counts as a rise.
int PlayEndManager::RankIndex(DTO::TcgCommon::ERating rank) {
    const auto found = std::find(RANK_ORDER.begin(), RANK_ORDER.end(), rank);
    return found == RANK_ORDER.end() ? -1 : static_cast<int>(found - RANK_ORDER.begin());
}

void PlayEndManager::Initialize() {
    // The end value comes at once: a scene added for an end step starts its flow here.
    _disposables.Add(_status.End().Subscribe([this](const Services::Duel::DuelStatusService::EndValue& end) { OnEnd(end); }));
    // The flow polls the result itself.
    _disposables.Add(_status.Result().Subscribe([](const ResultPtr&) {}));
    // OnEnd may already have run by now, inside the first subscription, so it must not rely on
    // what is set up from here on.
    _disposables.Add(_view.QuitEvent().Subscribe([this](const Platform::Unit&) { OnQuitClicked(); }));
    _disposables.Add(_view.PlayAgainEvent().Subscribe([this](const Platform::Unit&) { OnPlayAgainClicked(); }));
    _initToken = std::make_unique<Platform::CancellationTokenSource>();
    // Nobody awaits this flow; its token is the way to stop it.
    InitializeAsync(_initToken->Token()).Forget();
}

void PlayEndManager::Dispose() {
    // The subscriptions go first, so that no end value can start a new flow after the tokens are
    // cancelled.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_initToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_endToken);
    _initToken.reset();
    _endToken.reset();
}

// Renew swaps in a fresh source, so an older end flow does not go on next to the new one. EndAsync
// takes the end value by value, as it outlives this callback and its reference.
void PlayEndManager::OnEnd(const Services::Duel::DuelStatusService::EndValue& end) {
    _endToken = CancellationTokenSourceExtensions::Renew(_endToken);
    EndAsync(end, _endToken->Token()).Forget();
}

void PlayEndManager::OnQuitClicked() { _bootstrap.Quit(); }

// Play again leaves as Quit does: the player starts the next duel from the home screen.
void PlayEndManager::OnPlayAgainClicked() { _bootstrap.Quit(); }

// Loads the player's avatar and frame for the view, independently of the end flow. A sprite that
// fails to load is logged and still passed on as null, so the other one is shown all the same.
// Without a player the view is left as it is.
Platform::Task<> PlayEndManager::InitializeAsync(Platform::CancellationToken token) {
    // The player is read from the initialise step, so the flow has to wait until that step has
    // arrived.
    co_await Platform::WaitUntil([this] { return _status.IsDuelInitialized(); }, token);
    const auto init = _status.Init().Value();
    const auto player = init ? init->Player : nullptr;
    if (!player) {
        _log.Error("Initialize player is null!");
        co_return;
    }
    auto avatarLoad = _assets.GetAvatarAsync(player->AvatarId, token);
    const SpritePtr avatar = co_await avatarLoad;
    auto frameLoad = _assets.GetAvatarFrameAsync(player->AvatarFrameId, token);
    const SpritePtr frame = co_await frameLoad;
    if (!avatar) _log.Error("Failed to load avatar sprite!");
    if (!frame) _log.Error("Failed to load frame sprite!");
    _view.SetAvatar(avatar, frame);
}

// Decides on the rank page; the result must not be null. A ranked result without a rank is treated
// as unranked, because the page reads the rank's fields.
bool PlayEndManager::ShowsRank(const ResultPtr& result) {
    if (!result->IsRanked) return false;
    if (result->Rank) return true;
    _log.Warning("The result is ranked but carries no rank: shown as unranked");
    return false;
}

Platform::Task<> PlayEndManager::EndAsync(Services::Duel::DuelStatusService::EndValue end, Platform::CancellationToken token) {
    // The status was cleared: the cancellation of the older flow was all there was to do.
    if (!end) co_return;
    // The same word ends both text keys, so one win type can read differently for the winner and
    // the loser.
    const std::string resultWord = StringUtils::SanitizeEnum(end->Result);
    const std::string resultText = _localization.Get("play/victory/" + resultWord);
    const std::string reasonText = _localization.Get("play/victory-type/" + StringUtils::SanitizeEnum(end->WinType) + "/" + resultWord);
    // Hidden while the presentation plays. It comes back below when the result is late or has
    // nothing to show; otherwise the recap takes over.
    _view.EnableQuitBtn(false);
    // Whatever is not a victory, a draw included, takes the defeat sound and presentation. A draw
    // differs in its texts here and in its title on the recap.
    if (end->Result == DuelResultType::VICTORY) {
        _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_end_victory, std::nullopt, 0.0f);
        auto presentation = _view.VictoryAsync(_victoryParams, resultText, reasonText, token);
        co_await presentation;
    } else {
        _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_end_defeat, std::nullopt, 0.0f);
        auto presentation = _view.DefeatAsync(_defeatParams, resultText, reasonText, token);
        co_await presentation;
    }
    // A newer end value or Dispose may have come during the presentation; going on would show
    // pages for an end that no longer counts.
    if (token.IsCancellationRequested()) co_return;

    // Stays null when there is no player; the pages and the recap are then given a null avatar. It
    // is loaded here since the initialise flow hands its sprite to the view and keeps none.
    SpritePtr avatar;
    const auto init = _status.Init().Value();
    if (init && init->Player) {
        auto avatarLoad = _assets.GetAvatarAsync(init->Player->AvatarId, token);
        avatar = co_await avatarLoad;
    }

    // A result that never comes must not hold the player: after the time limit the quit button shows,
    // and a late result still gets its pages and recap.
    const double waitStart = Platform::Time::UnscaledTime();
    // Counted in unscaled time, so a slowed or stopped game clock does not stretch the wait. It
    // starts after the presentation and the avatar load: begun at 100 s with a limit of 10, it
    // ends at 110 s or when the result arrives.
    const double limit = _viewParams.ResultTimeout;
    std::function<bool()> resultOrLimit = [this, waitStart, limit] {
        return _status.Result().Value() != nullptr || Platform::Time::UnscaledTime() - waitStart >= limit;
    };
    co_await Platform::WaitUntil(std::move(resultOrLimit), token);
    // The wait ends for either reason, so the result is looked at again: still null means that the
    // limit ran out.
    if (!_status.Result().Value()) {
        _view.EnableQuitBtn(true);
        _log.Warning("No result step after " + std::to_string(static_cast<int>(limit)) + " s: the player may quit");
        // This wait has no limit, as the player can already leave by the quit button.
        co_await Platform::WaitUntil([this] { return _status.Result().Value() != nullptr; }, token);
    }
    const ResultPtr result = _status.Result().Value();
    // Without a gain there are neither pages nor a recap; the end screen stays up and the quit
    // button is the way on.
    if (!result->ShouldBeDisplayed()) {
        _view.EnableQuitBtn(true);
        _log.Info("End result has no gain, skip!");
        co_return;
    }
    // The pages come before the recap, which is filled once the last of them is done.
    auto pages = DisplayResultAsync(result, avatar, token);
    co_await pages;
    if (token.IsCancellationRequested()) co_return;
    FillRecap(result, avatar, end->Result);
}

// Builds the reward models first, then shows up to three pages in a fixed order: experience, rank,
// rewards. Each page is awaited before the next one opens, and a cancelled token ends the run
// between them.
Platform::Task<> PlayEndManager::DisplayResultAsync(ResultPtr result, SpritePtr avatar, Platform::CancellationToken token) {
    std::vector<Services::Cards::RewardDisplayService::Granted> granted;
    if (result->Rewarded && !result->Rewarded->empty() && !::VMR::Core::Utils::JSON::TryRemap(*result->Rewarded, granted)) {
        _log.Warning("The granted rewards could not be read: only the gems and the chest are shown");
        // A failed remap may have filled part of the list; clearing it keeps half-read rewards off
        // the page.
        granted.clear();
    }
    auto creating = _reward.CreateRewardsAsync(granted, token);
    auto created = co_await creating;
    Transition::NewReward::Service::NewRewardService::Models rewards;
    // Models that came back null are dropped, so that the empty check at the end counts real
    // rewards.
    for (auto& model : created)
        if (model) rewards.push_back(std::move(model));
    // A gain of 0 or less adds no gem reward.
    if (result->FreeGemsGain >= 1) {
        auto gems = _reward.CreateRewardFromCurrencyAsync(DTO::TcgCommon::CurrencyType::VUDORU, result->FreeGemsGain, true, token);
        if (auto model = co_await gems) rewards.push_back(std::move(model));
    }
    // The chest type is optional, and a blank one counts as no chest. Its amount is fixed at 1.
    if (result->ChestTypeGain && !StringUtils::IsBlank(*result->ChestTypeGain)) {
        auto chest = _reward.CreateRewardFromChestAsync(*result->ChestTypeGain, 1, true, token);
        if (auto model = co_await chest) rewards.push_back(std::move(model));
    }
    // Checked before the first page, since the models above may have taken a while to create.
    if (token.IsCancellationRequested()) co_return;

    // The player of the initialise step holds the level and rank from before the result, which the
    // pages compare with the new ones.
    const auto init = _status.Init().Value();
    const auto player = init ? init->Player : nullptr;
    const auto user = _user.CurrentUserRx().Value();
    auto exp = std::make_shared<Transition::NewReward::Logic::ExpInfoModel>();
    exp->Avatar = avatar;
    // Without the player of the initialise step the bar starts at the result's own level.
    exp->StartLevel = player ? player->Level : result->Level;
    exp->EndLevel = result->Level;
    // Percents become fractions here. With a player at level 4, a user at 80 percent and a result
    // of level 5 at 10 percent, the page gets level 4 at 0.8 to level 5 at 0.1. Without a user the
    // start is 0.
    exp->StartPercentage = user ? user->CurrentLevelPercent / 100.0f : 0.0f;
    exp->EndPercentage = result->LevelPercent / 100.0f;
    exp->ExpGained = result->LevelExpGain;
    // No experience gained means no page, though the model is filled either way.
    if (result->LevelExpGain >= 1) {
        auto page = _display.DisplayExpAsync(exp, token, false);
        co_await page;
        if (token.IsCancellationRequested()) co_return;
    }

    if (ShowsRank(result)) {
        auto rank = std::make_shared<Transition::NewReward::Logic::RankInfoModel>();
        rank->Rank = result->Rank->Rank;
        rank->Points = result->Rank->Points;
        rank->PointsGained = result->MmrGain;
        // True for a rise alone: an equal or lower index gives false, and so does a player without
        // an earlier rank.
        rank->IsRankUp = player && player->Rank && RankIndex(result->Rank->Rank) > RankIndex(player->Rank->Rank);
        rank->HasBeenProtected = result->HasBeenProtectedFromRatingLoss;
        rank->ProtectedForTheNextNRanked = result->ProtectedForTheNextNRanked;
        auto page = _display.DisplayRankAsync(rank, token, false);
        co_await page;
        if (token.IsCancellationRequested()) co_return;
    }

    if (rewards.empty()) {
        // The earlier pages left the overlay open.
        _display.Close();
    } else {
        // The last page passes true where the earlier two pass false, and Close is not called on
        // this path.
        auto page = _display.DisplayRewardsAsync(std::move(rewards), token, true);
        co_await page;
    }
}

// Puts the recap in place of the end view with the figures the pages have just shown. The result
// must not be null. The view is hidden even when there is no recap to fill.
void PlayEndManager::FillRecap(const ResultPtr& result, const SpritePtr& avatar, DuelResultType outcome) {
    auto* recap = _view.Recap();
    _view.Hide();
    if (!recap) return;
    recap->Show(true);
    // A draw gets its own title here, although its presentation was that of a defeat.
    recap->SetTitle(outcome == DuelResultType::DEFEAT ? PlayEndRecapController::Title::Defeat
                    : outcome == DuelResultType::DRAW ? PlayEndRecapController::Title::Draw
                                                      : PlayEndRecapController::Title::Victory);
    recap->SetExpInfo(avatar, result->Level, result->LevelPercent / 100.0f, result->LevelExpGain, false);
    // The same test as ShowsRank, without its warning: DisplayResultAsync has already logged it
    // for this result.
    const bool showsRank = result->IsRanked && result->Rank;
    recap->EnableRankContainer(showsRank);
    // Both extras are switched off by hand, so nothing is left over from an earlier recap. The
    // return also keeps the code below from reading a rank that is not there.
    if (!showsRank) {
        recap->EnableRankUp(false);
        recap->EnableShield(false);
        return;
    }
    recap->SetRankInfo(_rank.GetRankIcon(result->Rank->Rank), result->Rank->Points, result->MmrGain);
    const auto init = _status.Init().Value();
    const auto player = init ? init->Player : nullptr;
    // Any change of tier, a fall included, names the tier the player is in now.
    const bool changed = player && player->Rank && player->Rank->Rank != result->Rank->Rank;
    // Wider than IsRankUp on the rank page, which is true for a rise alone. Without an earlier
    // rank to compare with, it stays off.
    recap->EnableRankUp(changed);
    const std::string rankName = _localization.Get("dashboard/leaderboard/" + StringUtils::SanitizeEnum(result->Rank->Rank));
    // The text is set even when the container was just switched off, so its content does not
    // depend on the flag.
    recap->SetRankUp(_localization.Get("play/victory/new-rank", {rankName}));
    recap->EnableShield(result->HasBeenProtectedFromRatingLoss);
    // Two texts with an empty line between them, the second one coloured by a rich-text tag. The
    // number of protected ranked games fills the placeholder of the second: a value of 3 is passed
    // as "3".
    recap->SetShieldTooltipText(_localization.Get("play/victory/mmr-shield/tooltip/top") + "\n\n<color=#0DE1F4>" +
                                _localization.Get("play/victory/mmr-shield/tooltip/bottom",
                                                  {std::to_string(result->ProtectedForTheNextNRanked)}) +
                                "</color>");
}

}  // namespace VMR::Core::Scenes::Main::Play::End
