/*
 * Runs the achievements overlay as a loop around the service: Initialize subscribes to the views
 * and the service, then requests the list with the current filters, and OnMissionsUpdate rebuilds
 * every entry from the group that comes back. Filter changes and finished claims never edit the
 * entries; they only request the list again. A click on an entry either claims it or opens the
 * steps panel, which reads the service's latest group. The header and footer change with whichever
 * panel is open, through _bars, and Dispose restores them and ends the subscriptions, whose
 * callbacks hold a bare pointer to this manager.
 */
#include "missions/success/SuccessManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "assets/libraries/MissionExtrasLibrary.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/success/SuccessService.h"
#include "missions/success/ui/SuccessMissionPool.h"
#include "missions/success/ui/SuccessMissionUIController.h"
#include "missions/success/ui/SuccessSubMissionWidget.h"
#include "missions/success/ui/SuccessSubMissionsUIController.h"
#include "overlays/layout/LayoutBarsKeeper.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Success::Logic {

using namespace Platform;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace SuccessSteps {

constexpr std::string_view SUCCESS_TITLE = "profile/header/success";
constexpr std::string_view FILTERS_TITLE = "collection/filters";

int GoalOr(const SuccessMissionModel& step, int missing) { return step.Goal.Count.value_or(missing); }

// Ascending goal counts, equal ones in the server's order.
std::vector<SuccessMissionModelPtr> ByGoal(std::vector<SuccessMissionModelPtr> steps, int missing) {
    std::stable_sort(steps.begin(), steps.end(),
                     [missing](const SuccessMissionModelPtr& a, const SuccessMissionModelPtr& b) { return GoalOr(*a, missing) < GoalOr(*b, missing); });
    return steps;
}

std::vector<SuccessMissionModelPtr> Copies(const std::vector<SuccessMissionModelPtr>& steps) {
    std::vector<SuccessMissionModelPtr> copies;
    for (const auto& step : steps)
        if (step) copies.push_back(std::make_shared<SuccessMissionModel>(*step));
    return copies;
}

std::string TitleWithPosition(const std::string& title, size_t position) {
    std::string text = "{0} ({1})";
    // A title "Win duels" at position 2 reads "Win duels (2)".
    text.replace(text.find("{0}"), 3, title);
    text.replace(text.find("{1}"), 3, std::to_string(position));
    return text;
}

}  // namespace SuccessSteps

// Covers a manager destroyed without Dispose; after Dispose both tokens are already empty.
SuccessManager::~SuccessManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_claimToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_claimAllToken);
}

void SuccessManager::Initialize() {
    _scene = &_ui.GetGameObject().GetScene();
    _filters = SuccessMissionsFilterModel{};
    _lifeDisposables.Add(_service.MissionsRx().Subscribe([this](const SuccessMissionsGroupPtr& group) { OnMissionsUpdate(group); }));
    _lifeDisposables.Add(_service.MissionClaimedEvent.Subscribe([this](const bool&) { OnMissionClaimed(); }));
    // Without a pool there are no entries to click, and the rest of the overlay still works.
    if (auto* pool = _ui.Pooler())
        _lifeDisposables.Add(pool->ClickEvent.Subscribe([this](const SuccessMissionModelPtr& model) { OnClickMissionAsync(model).Forget(); }));
    _lifeDisposables.Add(_ui.ClaimAllEvent().Subscribe([this](const Unit&) { ClaimAllAsync(); }));
    _lifeDisposables.Add(_ui.StatusFilterChangedEvent().Subscribe([this](const SuccessStatusFilter& value) { OnStatusFilterChanged(value); }));
    _lifeDisposables.Add(_ui.CategoryFilterChangedEvent().Subscribe(
        [this](const DTO::TcgCommon::MissionGeneralCategory& value) { OnCategoryFilterChanged(value); }));
    _lifeDisposables.Add(_ui.OpenFiltersEvent().Subscribe([this](const Unit&) { OnOpenFilters(true); }));
    _lifeDisposables.Add(_ui.ConfirmFiltersEvent().Subscribe([this](const Unit&) { OnOpenFilters(false); }));
    // ShowSteps takes the footer away, so closing its panel has to bring it back.
    _lifeDisposables.Add(_subMissionsUI.OnCloseEvent().Subscribe([this](const Unit&) { ShowQuitFooter(); }));
    _sceneBackDisposable = _backService.Subscribe([this] { OnQuit(); });
    // Made before the first ShowQuitFooter, which silently does nothing without it.
    _bars = std::make_unique<Services::Layout::LayoutBarsKeeper>(_layout);
    _bars->ShowHeader(std::make_shared<LayoutHeaderModel>(
        _localization.Get(SuccessSteps::SUCCESS_TITLE),
        LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones,
                                      LayoutHeaderCurrency::Vudoru}));
    ShowQuitFooter();
    _lifeDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    // Requested last, so that the subscriptions and the bars are in place when the list arrives.
    _service.RefreshSuccessMissions(_filters);
}

void SuccessManager::Dispose() {
    if (_bars) _bars->Restore();
    _lifeDisposables.Dispose();
    _sceneBackDisposable.Dispose();
    _filtersBackDisposable.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_claimAllToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_claimToken);
    // Emptied so that the destructor finds nothing left to cancel.
    _claimAllToken.reset();
    _claimToken.reset();
}

void SuccessManager::OnQuit() {
    // Neither task is awaited: the profile scene is requested without waiting for the removal, and
    // also when this scene is already gone.
    if (auto* scene = _scene.Get()) _nav.RemoveTransitionSceneAsync(*scene).Forget();
    _nav.AddTransitionSceneAsync(std::string(PROFILE_SCENE)).Forget();
}

void SuccessManager::ShowQuitFooter() {
    // A real footer model holding no value, unlike the null pointer passed while the filters or
    // the steps are open.
    if (_bars) _bars->ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
}

void SuccessManager::ShowTitle(std::string_view key) {
    // The counters stay as they are shown now.
    std::optional<LayoutHeaderModel::Currencies> currencies;
    if (const auto& shown = _layout.Header().Value()) currencies = shown->VisibleCurrencies;
    if (_bars) _bars->ShowHeader(std::make_shared<LayoutHeaderModel>(_localization.Get(key), currencies));
}

void SuccessManager::OnOpenFilters(bool open) {
    _ui.ShowFilters(open);
    if (open) {
        ShowTitle(SuccessSteps::FILTERS_TITLE);
        if (_bars) _bars->ShowFooter(nullptr);
        // Dropping the earlier subscription first keeps a repeated open from leaving two of them
        // behind.
        _filtersBackDisposable.Dispose();
        _filtersBackDisposable = _backService.Subscribe([this] { OnOpenFilters(false); });
        return;
    }
    ShowTitle(SuccessSteps::SUCCESS_TITLE);
    // Leaves this manager with only the scene's own back subscription, the one that quits.
    _filtersBackDisposable.Dispose();
    _filtersBackDisposable = Disposable();
    ShowQuitFooter();
}

void SuccessManager::OnStatusFilterChanged(SuccessStatusFilter value) {
    // The category chosen earlier stays in _filters and goes out with the same request.
    _filters.Status = value;
    _service.RefreshSuccessMissions(_filters);
}

void SuccessManager::OnCategoryFilterChanged(DTO::TcgCommon::MissionGeneralCategory value) {
    _filters.Category = value;
    _service.RefreshSuccessMissions(_filters);
}

void SuccessManager::OnMissionClaimed() { _service.RefreshSuccessMissions(_filters); }

void SuccessManager::ClaimAllAsync() {
    _claimAllToken = CancellationTokenSourceExtensions::Renew(_claimAllToken);
    // The running task is handed to the view instead of being awaited here.
    _ui.AntiSpamClaimAll(_service.ClaimAllAsync(_claimAllToken->Token()));
}

// Expects steps without nulls. With goals 10 claimed, 20 completed and 30 still open, the answer
// is the step of 20 at position 2. Once 30 is completed too, all count as done and the answer is
// 30 at position 3, even while 20 is unclaimed.
std::pair<SuccessMissionModelPtr, size_t> SuccessManager::ShownStep(const std::vector<SuccessMissionModelPtr>& steps) {
    const auto ordered = SuccessSteps::ByGoal(steps, 0);
    if (ordered.empty()) return {nullptr, 0};
    const bool allDone = std::all_of(ordered.begin(), ordered.end(), [](const auto& step) { return step->IsClaimed || step->IsCompleted; });
    if (allDone) return {ordered.back(), ordered.size()};
    for (size_t i = 0; i < ordered.size(); ++i)
        if (!ordered[i]->IsClaimed) return {ordered[i], i + 1};
    return {ordered.back(), ordered.size()};
}

void SuccessManager::OnMissionsUpdate(const SuccessMissionsGroupPtr& group) {
    auto* pool = _ui.Pooler();
    // Cleared before the group is checked, so an absent group leaves an empty list; the header and
    // the claim button then keep their last state.
    if (pool) pool->ClearEntries();
    if (!group || !group->Missions) return;
    size_t achieved = 0;
    size_t total = 0;
    bool claimable = false;
    for (const auto& [id, steps] : *group->Missions) {
        (void)id;
        for (const auto& step : steps) {
            if (!step) continue;
            // Counts steps, not achievements: one achievement of three steps and one of a single
            // step make a total of 4.
            ++total;
            if (step->IsCompleted) ++achieved;
            if (step->IsCompleted && !step->IsClaimed) claimable = true;
        }
    }
    _ui.SetHeader(std::to_string(achieved), std::to_string(total), std::to_string(group->CurrentProgress), std::to_string(group->MaxProgress));
    // One claimable step is enough, even if its achievement's entry shows a different step.
    _ui.EnableClaimAllButton(claimable);
    std::vector<SuccessMissionModelPtr> shown;
    for (const auto& [id, steps] : *group->Missions) {
        (void)id;
        // Nulls go first, because ShownStep dereferences each step and the size decides below
        // whether the title gets a number.
        std::vector<SuccessMissionModelPtr> present;
        for (const auto& step : steps)
            if (step) present.push_back(step);
        const auto [chosen, position] = ShownStep(present);
        if (!chosen) continue;
        // The title and icon are changed on a copy, as the original belongs to the service's
        // group; otherwise a second pass over the same model would add the position again.
        auto copy = std::make_shared<SuccessMissionModel>(*chosen);
        if (present.size() > 1) copy->Title = SuccessSteps::TitleWithPosition(copy->Title, position);
        if (copy->Category) copy->CategoryIcon = _extras.GetMissionCategorySprite(*copy->Category);
        shown.push_back(std::move(copy));
    }
    // Shown first: the pool sizes itself on the visible list.
    _ui.EnableContainer(true);
    if (pool) pool->Fill(shown);
}

// Taken by value, so the coroutine holds its own share of the model across the await instead of
// relying on the subscriber's reference.
Task<> SuccessManager::OnClickMissionAsync(SuccessMissionModelPtr model) {
    if (!model) co_return;
    // Claiming comes before opening: a completed, unclaimed entry is claimed even when it has
    // several steps, and its panel opens only on a click after that.
    if (model->IsCompleted && !model->IsClaimed) {
        _claimToken = CancellationTokenSourceExtensions::Renew(_claimToken);
        // A cancelled claim, as when Dispose runs in the middle of it, ends quietly; other
        // exceptions leave the coroutine.
        try {
            co_await _service.ClaimMissionAsync(model->Uuid, _claimToken->Token());
        } catch (const OperationCanceledException&) {
        }
        co_return;
    }
    if (!model->IsStepMission) co_return;
    ShowSteps(model);
}

void SuccessManager::ShowSteps(const SuccessMissionModelPtr& model) {
    const SuccessMissionsGroupPtr group = _service.MissionsRx().Value();
    if (!group || !group->Missions) return;
    // The clicked entry carries only one step, so the whole set is looked up again by its id. If
    // the list has changed and no longer holds it, no panel opens.
    const auto* found = group->Missions->Find(model->Id);
    if (!found) return;
    const auto steps = SuccessSteps::Copies(*found);
    if (steps.empty()) return;
    constexpr int LAST = std::numeric_limits<int>::max();
    // Steps without a goal sort last, and read as a goal of 0.
    const auto byGoal = SuccessSteps::ByGoal(steps, LAST);
    const bool allCompleted = std::all_of(steps.begin(), steps.end(), [](const auto& step) { return step->IsCompleted; });
    // Position by goal of the first uncompleted step, or the step count when all are completed.
    // Goals 5 done, 10 and 20 open give "2" of "3".
    size_t currentNumber = steps.size();
    if (!allCompleted) {
        for (size_t i = 0; i < byGoal.size(); ++i) {
            if (!byGoal[i]->IsCompleted) {
                currentNumber = i + 1;
                break;
            }
        }
    }
    // Uncompleted steps come first and completed ones after them, both by goal: 5 done, 10 and 20
    // open are listed as 10, 20, 5. The number above is taken from the plain goal order, so this
    // reordering does not affect it.
    std::vector<SuccessMissionModelPtr> display;
    for (const auto& step : byGoal)
        if (!step->IsCompleted) display.push_back(step);
    for (const auto& step : byGoal)
        if (step->IsCompleted) display.push_back(step);
    _subMissionsUI.ClearRewards();
    const bool allClaimed = allCompleted && std::all_of(steps.begin(), steps.end(), [](const auto& step) { return step->IsClaimed; });
    // The percentage is passed as a fraction, 40 as 0.4.
    _subMissionsUI.SetData(model->Title, model->Description, model->PercentCompletion / 100.0f, std::to_string(model->CurrentProgress),
                           std::to_string(model->TotalProgress), std::to_string(currentNumber), std::to_string(steps.size()), allClaimed);
    for (const auto& reward : model->Rewards) {
        if (auto* tile = _subMissionsUI.CreateRewardDisplayer()) _rewardDisplay.DisplayReward(reward, tile);
    }
    _subMissionsUI.ResetWidgets();
    SuccessMissionModelPtr current;
    for (const auto& step : display) {
        // Chosen by progress against the goal, not by the completed flag. With progress 7 on goals
        // 10 and 20, the step of 10 is current; if no step is below its goal, current stays null
        // and no row is marked.
        if (step->CurrentProgress < SuccessSteps::GoalOr(*step, 0)) {
            current = step;
            break;
        }
    }
    for (size_t i = 0; i < display.size(); ++i) {
        const auto& step = display[i];
        // The flag is true for the last row only: with three steps, at index 2.
        auto* widget = _subMissionsUI.CreateSubMission(i + 1 == display.size());
        // A row that can't be made ends the list, but the panel still opens with the rows made so
        // far.
        if (!widget) break;
        for (const auto& reward : step->Rewards)
            if (auto* tile = widget->CreateRewardDisplayer()) _rewardDisplay.DisplayReward(reward, tile);
        widget->SetData(std::to_string(SuccessSteps::GoalOr(*step, 0)), step->IsCompleted, step == current);
    }
    // Shown only once the rows are filled in.
    _subMissionsUI.EnableContainer(true);
    if (_bars) _bars->ShowFooter(nullptr);
}

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
