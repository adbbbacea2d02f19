/*
 * Drives the reward overlay from three values of the service: experience, rank and a list of
 * rewards. Initialize subscribes to them, and a null value hides the view that belongs to it.
 * Clicks go to OnNext, which steps through single reward pages and a recap, then acknowledges the
 * list and asks the service for what comes next. The experience bar runs as a cancellable task,
 * the rank-up clip under a key that Dispose releases. Views are held as handles and looked up
 * again at each use, since they can go before the manager does.
 */
#include "missions/rewards/NewRewardManager.h"

#include <algorithm>

#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "missions/rewards/ExpUIController.h"
#include "missions/rewards/NewRewardService.h"
#include "missions/rewards/NewRewardUIController.h"
#include "missions/rewards/RankUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "shell/localization/LocalizationService.h"
#include "systems/video/system/VideosSystem.h"
#include "systems/video/system/VideosSystemExtensions.h"
#include "ui/widgets/CarouselDots.h"
#include "utils/CompositeFormat.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::NewReward::Logic {

using Services::Cards::NewRewardModelPtr;
using Utils::CompositeFormat;
using Utils::StringUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// A format that cannot be filled yields an empty text instead of an error.
std::string Fill(std::string_view format, const std::vector<std::string>& values) {
    return CompositeFormat::Format(format, values).value_or(std::string());
}

}  // namespace

NewRewardManager::NewRewardManager(Service::NewRewardService& service, Services::Cards::RewardDisplayService& display,
                                   Services::Localization::LocalizationService& localization,
                                   IRankIcons& rank, Systems::Video::VideosSystem& videos,
                                   UI::NewRewardUIController& ui, UI::ExpUIController& uiExp, UI::RankUIController& uiRank)
    : _service(service),
      _display(display),
      _localization(localization),
      _rank(rank),
      _videos(videos),
      _ui(&ui),
      _uiExp(&uiExp),
      _uiRank(&uiRank) {}

// Dispose may have run already, so it has to bear a second call; it resets the token and clears
// the video key for that reason.
NewRewardManager::~NewRewardManager() { Dispose(); }

void NewRewardManager::Initialize() {
    // Each value replays what it holds on subscription: the request on show appears as the scene starts.
    _lifeDisposables.Add(_service.ExpRx().Subscribe([this](const ExpPtr& exp) { DisplayExp(exp); }));
    // The handlers run inside Subscribe with the value held, so a null one hides its view right
    // here.
    _lifeDisposables.Add(_service.RankRx().Subscribe([this](const RankPtr& rank) { DisplayRank(rank); }));
    _lifeDisposables.Add(_service.RewardsRx().Subscribe([this](const std::shared_ptr<Models>& rewards) { OnRewardsUpdate(rewards); }));
    if (UI::NewRewardUIController* ui = _ui.Get())
        _lifeDisposables.Add(ui->ClickEvent().Subscribe([this](const Platform::Unit&) { OnNext(); }));
}

void NewRewardManager::Dispose() {
    // Subscriptions end first, so that no new value or click can start a display while the rest is
    // taken down.
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_expToken);
    _expToken.reset();
    // Its surface went with the scene; a clip still playing there would otherwise run to its end unseen.
    if (!_rankUpVideoKey.empty() && _videos.GetReader(_rankUpVideoKey)) _videos.Release(_rankUpVideoKey);
    // Cleared so that a later Dispose does not release the same key again.
    _rankUpVideoKey.clear();
}

// Switches the surface alone; a clip playing on it is not stopped by this.
void NewRewardManager::ShowVideoRenderer(bool show) {
    UI::RankUIController* uiRank = _uiRank.Get();
    if (Platform::RawImage* renderer = uiRank ? uiRank->VideoRenderer() : nullptr) renderer->GetGameObject().SetActive(show);
}

// --- Reward pages ---

void NewRewardManager::OnRewardsUpdate(const std::shared_ptr<Models>& rewards) {
    // Reset before the view is looked up, so the index never carries over from an earlier list.
    _rewardIndex = 0;
    UI::NewRewardUIController* ui = _ui.Get();
    if (!ui) return;
    // Returns before the video surface is touched: a null list must not hide a rank-up clip that
    // DisplayRank has just started.
    if (!rewards) {
        ui->Show(false);
        return;
    }
    ShowVideoRenderer(false);
    ui->Show(true);
    if (auto* dots = ui->Dots()) {
        // One dot per page and one for the recap; a single reward has neither, nor dots left from before.
        dots->Clear();
        // Three rewards within the page limit give 3 + 1 = 4 dots; a list longer than the limit
        // gets the limit plus one.
        if (rewards->size() > 1) dots->Initialize(static_cast<int>(std::min<size_t>(rewards->size(), MAX_SOLO_DISPLAY)) + 1);
    }
    // A list without entries shows the view but no page; the next click goes straight on to the
    // acknowledgement and Next.
    if (rewards->empty()) return;
    DisplayReward(rewards->at(static_cast<size_t>(_rewardIndex)));
}

// Shows one reward as a page of its own. The caller passes the entry at _rewardIndex, and the dot
// is chosen from that same index.
void NewRewardManager::DisplayReward(const NewRewardModelPtr& reward) {
    UI::NewRewardUIController* ui = _ui.Get();
    if (!ui) return;
    ui->EnableRecap(false);
    ui->EnableSoloRewardContainer(true);
    if (auto* dots = ui->Dots()) dots->SelectFocusDot(_rewardIndex);
    // Moved only after the dot is selected. From here it names the next page, and it moves even
    // for an empty entry, so a click can leave a blank page.
    ++_rewardIndex;

    UI::NewRewardWidget* widget = ui->RewardWidget();
    if (widget) widget->ClearDisplayer();
    _display.DisplayReward(reward, widget);
    if (!reward) {
        _log.Error("A reward list holds an empty entry; its page stays blank");
        // Name and condition are cleared because the widgets are reused and would still show those
        // of the page before.
        ui->SetRewardName("");
        ui->EnableUnlockCondition(false);
        return;
    }

    const std::string name = reward->Name.value_or("");
    // An amount of 0 or 1 shows the name alone; 3 of "Gem" reads "3 Gem".
    ui->SetRewardName(reward->Amount < 2 ? name : Fill("{0} {1}", {std::to_string(reward->Amount), name}));

    const bool isBlast = reward->Type == DTO::TcgCommon::RewardType::BLASTS;
    // Tests the list for null and for emptiness, as front() below needs at least one blast.
    const bool hasBlast = isBlast && reward->BlastRewardData && !reward->BlastRewardData->empty();
    if (isBlast && !hasBlast) _log.Error("A blast reward without its blast: no unlock condition to show");
    ui->EnableUnlockCondition(hasBlast);
    if (!hasBlast) return;
    const auto& blast = reward->BlastRewardData->front();
    // The text is looked up by special attack and level together, so each such pair needs its own
    // localization entry.
    const std::string key = Fill(BLAST_UNLOCK_KEY, {StringUtils::SanitizeEnum(blast.SpecialAttack), std::to_string(blast.Level)});
    ui->SetUnlockCondition(_localization.Get(key));
}

void NewRewardManager::DisplayRecap(const Models& rewards) {
    UI::NewRewardUIController* ui = _ui.Get();
    if (!ui) return;
    _hasSeenRecap = true;
    ui->EnableRecap(true);
    ui->EnableSoloRewardContainer(false);
    // The recap tiles are created anew below; without this those of an earlier recap would stay
    // beside them.
    ui->ClearRecap();
    // The index now equals the number of pages shown, which is the recap's dot: after three pages
    // it is 3, the fourth dot counted from 0.
    if (auto* dots = ui->Dots()) dots->SelectFocusDot(_rewardIndex);
    // Goes through the whole list, so rewards beyond the page limit, which had no page, appear
    // here.
    for (const NewRewardModelPtr& reward : rewards) _display.DisplayReward(reward, ui->CreateRecapReward());
}

// One click, one step. With no reward list, as when experience or rank is on show, it goes
// directly to Next.
void NewRewardManager::OnNext() {
    if (const std::shared_ptr<Models> rewards = _service.RewardsRx().Value()) {
        const auto count = static_cast<int>(rewards->size());
        // Both bounds are needed: the first keeps at() within the list, the second ends the single
        // pages of a long one.
        if (_rewardIndex < count && _rewardIndex < MAX_SOLO_DISPLAY) {
            DisplayReward(rewards->at(static_cast<size_t>(_rewardIndex)));
            return;
        }
        if (!_hasSeenRecap && count > 1) {
            DisplayRecap(*rewards);
            return;
        }
        // Leaving never waits for the server.
        _display.AcknowledgeRewardAsync(*rewards, {}).Forget();
    }
    _service.Next();
}

// --- Experience ---

void NewRewardManager::DisplayExp(const ExpPtr& exp) {
    // Renewed before the early returns, so that a null value as well as a new gain takes over from
    // a bar still filling.
    _expToken = CancellationTokenSourceExtensions::Renew(_expToken);
    UI::ExpUIController* uiExp = _uiExp.Get();
    if (!uiExp) return;
    if (!exp) {
        uiExp->Show(false);
        return;
    }
    ShowVideoRenderer(false);
    uiExp->Show(true);
    DisplayExpAsync(exp, _expToken->Token()).Forget();
}

Platform::Task<> NewRewardManager::DisplayExpAsync(ExpPtr exp, Platform::CancellationToken token) {
    // A copy of the handle kept in the coroutine: the view may be destroyed during a wait, and a
    // raw pointer would not show that.
    Platform::Handle<UI::ExpUIController> view = _uiExp;
    UI::ExpUIController* ui = view.Get();
    if (!exp || !ui) co_return;
    ui->SetAvatar(exp->Avatar);
    ui->SetExpGained(Fill("{0}xp", {std::to_string(exp->ExpGained)}));
    ui->SetExpFill(exp->StartPercentage);
    // The progress callback below can turn the text on but never off, so one left from an earlier
    // gain is hidden here.
    ui->EnableLevelUp(false);
    const auto progress = [view](float fill) {
        UI::ExpUIController* shown = view.Get();
        if (!shown) return;
        shown->SetExpFill(fill);
        // Once full, a level was gained: the text stays for the rest of the display.
        if (fill >= 1.0f) shown->EnableLevelUp(true);
    };
    // A long long: the last level may be the largest int.
    for (long long level = exp->StartLevel; level <= exp->EndLevel && !token.IsCancellationRequested(); ++level) {
        // Looked up again for each level, since the wait at the end of the last round may have
        // outlived the view.
        ui = view.Get();
        if (!ui) co_return;
        ui->SetLevel(static_cast<int>(level));
        // From level 4 at 0.6 to level 6 at 0.3 the bar runs 0.6 to 1, then 0 to 1, then 0 to 0.3.
        // Within a single level it runs from the start to the end fraction in one step.
        const float from = level == exp->StartLevel ? exp->StartPercentage : 0.0f;
        const float to = level == exp->EndLevel ? exp->EndPercentage : 1.0f;
        // Awaited in turn, so the levels fill one after another, each over the same time however
        // short its stretch.
        co_await Utils::Interpolation::Async(progress, from, to, LEVEL_BAR_SECONDS, Utils::Easing::EasingFunction::Linear, token);
    }
}

// --- Rank ---

void NewRewardManager::DisplayRank(const RankPtr& rank) {
    UI::RankUIController* uiRank = _uiRank.Get();
    if (!uiRank) return;
    if (!rank) {
        // The surface is switched apart from the view, so hiding the view does not stand in for
        // this.
        ShowVideoRenderer(false);
        uiRank->Show(false);
        return;
    }
    uiRank->SetRankIcon(_rank.GetRankIcon(rank->Rank));
    uiRank->SetPoints(rank->Points);
    uiRank->SetPointsGained(rank->PointsGained);
    uiRank->EnableRankUp(rank->IsRankUp);
    uiRank->EnableShield(rank->HasBeenProtected);
    // The number of protected games goes into the second localized text as its argument; the
    // colour tag wraps that text alone.
    uiRank->SetShieldTooltipText(_localization.Get(SHIELD_TOOLTIP_TOP_KEY) + "\n\n<color=#0DE1F4>" +
                                 _localization.Get(SHIELD_TOOLTIP_BOTTOM_KEY, {std::to_string(rank->ProtectedForTheNextNRanked)}) +
                                 "</color>");
    uiRank->Show(true);
    if (!rank->IsRankUp) {
        // Hides the surface that an earlier rank up may have left on.
        ShowVideoRenderer(false);
        return;
    }
    // The tier's name becomes part of the video key, so a rating without a name has to stop here,
    // before a key is built.
    const std::string tier = StringUtils::SanitizeEnum(rank->Rank);
    if (tier.empty()) {
        _log.Error("A rank up to a tier outside the ratings: no video to play");
        ShowVideoRenderer(false);
        return;
    }
    ShowVideoRenderer(true);
    // Remembered because playback is not awaited: Dispose needs the key to find and release the
    // clip.
    _rankUpVideoKey = std::string(RANK_UP_VIDEO_PREFIX) + tier;
    Systems::Video::VideosSystemExtensions::PlayOnAsync(_videos, uiRank->VideoRenderer(), _rankUpVideoKey, false, 0, true, true,
                                                        true, true, true, false, nullptr, {})
        .Forget();
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::Logic
