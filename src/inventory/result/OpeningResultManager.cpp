/*
 * Runs the end of a chest opening as one coroutine, from fetching the transition bundle to
 * removing the scene. Initialize starts RunAsync, which splits the rewards, waits for the overlays
 * and the summary's button in turn, and then hands over to the collection progress. ShowSummary
 * fills the panel from _models and makes each card clickable. Dispose ends it all: it sends the
 * acknowledgement, drops the subscriptions and cancels the token that RunAsync was given.
 */
#include "inventory/result/OpeningResultManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "cards/CardModel.h"
#include "cards/chests/ChestModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "inventory/result/CardSingleOverviewService.h"
#include "inventory/result/CollectionProgressService.h"
#include "inventory/result/GridBoosterController.h"
#include "inventory/result/OpeningPoolContainer.h"
#include "inventory/result/OpeningResultSummary.h"
#include "inventory/result/OpeningResultUIController.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/loading/LoadingService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

using namespace Platform;
using DTO::TcgCommon::RewardType;
using Utils::Extensions::CancellationTokenSourceExtensions;

// The services are kept as references and must outlive the manager. The two scene components are
// kept as handles, because they can be gone while the manager still runs, so they are looked up
// again at each use.
OpeningResultManager::OpeningResultManager(Services::Navigation::NavigationService& nav, Services::Localization::LocalizationService& localization,
                                           Loading::LoadingService& loading, Services::Audio::AudioService& audio,
                                           Inbox::Services::AcknowledgeNetService& acknowledge, NewReward::Service::NewRewardService& rewards,
                                           CollectionProgress::CollectionProgressService& progress,
                                           CardSingleOverview::CardSingleOverviewService& overview, OpeningResultUIController& ui,
                                           GridBoosterController& booster)
    : _nav(nav),
      _localization(localization),
      _loading(loading),
      _audio(audio),
      _acknowledge(acknowledge),
      _rewards(rewards),
      _progress(progress),
      _overview(overview),
      _ui(&ui),
      _booster(&booster) {}

OpeningResultManager::~OpeningResultManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
}

void OpeningResultManager::Initialize() {
    // Must come before RunAsync: the path without a bundle already needs _scene to remove it.
    if (auto* ui = _ui.Get()) _scene = &ui->GetGameObject().GetScene();
    _tokenSource = std::make_unique<CancellationTokenSource>();
    RunAsync(_tokenSource->Token()).Forget();
}

void OpeningResultManager::SplitRewards(const Rewards& all, Rewards& cardRewards, Rewards& otherRewards) {
    for (const auto& reward : all) {
        // Null rewards are dropped, so the two lists together may be shorter than the input. For a
        // random cards reward, a null and a reward of another type, each list ends up with one.
        if (!reward) continue;
        const bool isCard = reward->Type == RewardType::RANDOM_CARDS || reward->Type == RewardType::SPECIFIC_CARDS;
        (isCard ? cardRewards : otherRewards).push_back(reward);
    }
}

std::string OpeningResultManager::TotalText(int count, const std::string& cardWord) {
    return "<color=#0DE1F4>+" + std::to_string(count) + "</color> " + cardWord;
}

Task<> OpeningResultManager::RunAsync(CancellationToken token) {
    // Locals of the whole sequence live at its top: the frame keeps them across every wait.
    auto clicked = std::make_shared<bool>(false);
    // The condition owns the flag and a lifetime marker instead of using this, so it can still be
    // tested once the manager has gone. Either outcome ends the wait.
    std::function<bool()> clickedOrGone = [clicked, owner = Platform::LifetimeOf(*this)] { return owner.HasGone() || *clicked; };
    Rewards cardRewards;
    Rewards otherRewards;
    Task<> cardsShown;
    Task<> othersShown;
    BundlePtr bundle = co_await _nav.GetTransitionBundleAsync<BundlePtr>(std::string(SCENE));
    if (!bundle) {
        _log.Error("Error no bundle received");
        _loading.Hide();
        // Nothing to show: a caller waiting for the scene to go would wait for ever.
        RemoveOwnScene();
        co_return;
    }
    // Dispose cancels this token, so a scene unloaded during the bundle wait stops here, before
    // _bundle is set.
    if (token.IsCancellationRequested()) co_return;
    _bundle = bundle;
    // A missing list counts as an empty one, and an empty one skips the summary and its wait.
    _models = bundle->AllCardModels.value_or(std::vector<std::shared_ptr<Services::Cards::CardModel>>{});
    SplitRewards(bundle->Rewards.value_or(Rewards{}), cardRewards, otherRewards);

    // The reward overlays and the button are waited for without the screen's token, but a screen
    // unloaded meanwhile goes no further: its views and this manager are gone.
    if (!cardRewards.empty() && !bundle->ShowSummaryOnly) {
        cardsShown = _rewards.DisplayRewardsAsync(cardRewards, {}, true);
        co_await cardsShown;
    }
    if (!_models.empty()) {
        ShowSummary(bundle->CloseButtonKeyOrDefault());
        if (auto* button = _ui.Get() ? _ui->OpenBtn() : nullptr) {
            // The first click only: later ones change nothing.
            _disposables.Add(button->OnClickAsObservable().Take(1).Subscribe([clicked](const Unit&) { *clicked = true; }));
        }
        co_await WaitUntil(clickedOrGone);
    }
    // ShowSummaryOnly leaves out both reward overlays, here and above, but not the collection
    // progress below.
    if (!otherRewards.empty() && !bundle->ShowSummaryOnly) {
        othersShown = _rewards.DisplayRewardsAsync(otherRewards, {}, true);
        co_await othersShown;
    }
    if (bundle->CollectionsStats && !bundle->CollectionsStats->empty()) {
        // Started without waiting, so the scene's removal does not depend on the player closing
        // the progress.
        _progress.DisplayCollectionProgressAsync(*bundle->CollectionsStats, {}, true).Forget();
    }
    RemoveOwnScene();
    _loading.Hide();
}

void OpeningResultManager::RemoveOwnScene() {
    if (auto* scene = _scene.Get()) _nav.RemoveTransitionSceneAsync(*scene).Forget();
}

void OpeningResultManager::ShowSummary(std::string_view buttonKey) {
    auto* ui = _ui.Get();
    if (!ui) return;
    ui->SetOpenButtonText(_localization.Get(buttonKey));
    const auto sorted = OpeningResultSummary::Sort(_models);
    const auto summary = OpeningResultSummary::Count(_models);
    // Rows is indexed by the UI's Row values, so both have to keep the same order and the same
    // number of rows.
    for (int row = 0; row < OpeningResultUIController::RowCount; ++row)
        ui->SetRow(static_cast<OpeningResultUIController::Row>(row), summary.Rows[static_cast<size_t>(row)]);
    ui->ShowSeparator(summary.ShowsSeparator());
    ui->SetTotal(TotalText(summary.Total, _localization.Get("common/card")));
    if (auto* pooler = ui->Pooler()) {
        // Set before Fill, so entries created while filling are caught. The loop afterwards picks
        // up those that existed already; an entry met both ways is subscribed once, as
        // SubscribeCardClick checks for it.
        pooler->SetEntryCreated([this](OpeningPoolEntry& entry) { SubscribeCardClick(entry); });
        pooler->Fill(sorted);
        for (const auto& handle : pooler->GetEntries())
            if (auto* entry = handle.Get()) SubscribeCardClick(*entry);
    }
    if (auto* booster = _booster.Get()) booster->EnableBoosterPanel(false);
    ui->ShowSummaryPanel();
}

void OpeningResultManager::SubscribeCardClick(OpeningPoolEntry& entry) {
    auto* card = entry.Card.Get();
    auto* clickable = card ? card->Clickable() : nullptr;
    if (!clickable) return;
    // The click handler keeps a handle, not the pointer, and looks the entry up again at each
    // click.
    Handle<OpeningPoolEntry> held(&entry);
    // Once per entry: a second subscription would enlarge the card twice for one click.
    if (std::find(_clickableEntries.begin(), _clickableEntries.end(), held) != _clickableEntries.end()) return;
    _clickableEntries.push_back(held);
    // The model the entry shows when clicked: the pool moves entries to other cards as it scrolls.
    _disposables.Add(clickable->ClickEvent().Subscribe([this, held](const UI::ClickEvent&) {
        auto* clicked = held.Get();
        if (!clicked || !clicked->Model) return;
        _overview.Open(clicked->Model, clicked->Card);
    }));
}

void OpeningResultManager::Dispose() {
    // Lets a second call pass without restarting the music or sending the acknowledgement again.
    if (_disposed) return;
    _disposed = true;
    _audio.PlayMusic(Services::Audio::AudioMusics::bgm_hl_menu, Services::Audio::AudioLoopTransition::Fade);
    if (_tokenSourceAck) _tokenSourceAck->Cancel();
    _tokenSourceAck = std::make_shared<CancellationTokenSource>();
    // Only an opening whose bundle arrived and carries a chest with stash data is acknowledged.
    // The uuid is copied into the task, which may run on after _bundle is released.
    if (_bundle && _bundle->Chest && _bundle->Chest->StashData) {
        AcknowledgeAsync(_acknowledge, _bundle->Chest->StashData->OpeningResultUuid, _tokenSourceAck).Forget();
    }
    // The click handlers capture this, so they are dropped while the manager is still whole.
    _disposables.Dispose();
    if (auto* pooler = _ui.Get() ? _ui->Pooler() : nullptr) {
        // The callback captures this as well. It is cleared before the pooler is disposed, so the
        // grid cannot call back into a manager that is ending.
        pooler->SetEntryCreated(nullptr);
        pooler->Dispose();
    }
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    // Leaves a null source for the destructor, which repeats the cancel call for a manager that
    // was never disposed.
    _tokenSource.reset();
}

// Static, with the uuid by value and the source shared, so the coroutine frame reads nothing from
// the manager after it starts.
Task<> OpeningResultManager::AcknowledgeAsync(Inbox::Services::AcknowledgeNetService& acknowledge, std::string uuid,
                                              std::shared_ptr<CancellationTokenSource> source) {
    // The outcome is not looked at: the server is told once per unload, whatever it answers.
    Task<Inbox::Services::AcknowledgeNetService::Response> sent = acknowledge.BulkAcknowledgeAsync(std::move(uuid), source->Token());
    co_await sent;
    source->Cancel();
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
