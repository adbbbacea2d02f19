/*
 * Turns clicks on the achievements screen into events and writes header texts, button state and
 * panel visibility back to it. Start builds the two filter rows from the parts and subscribes to
 * their toggles; a toggle click then settles its row and publishes the chosen value. The claim-all
 * click is only exposed as an event, and the task that answers it comes back through
 * AntiSpamClaimAll. Missing parts are skipped without an error.
 */
#include "missions/success/ui/SuccessMissionUIController.h"

#include "missions/success/ui/SuccessMissionPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/pointer/ButtonExtensions.h"
#include "ui/widgets/NewCollectionFilterToggle.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Success::UI {

using namespace Platform;

namespace SuccessListParts {

void SetLabel(const Handle<Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}

// A missing button gives a default Observable, so callers such as Start can subscribe without
// testing for null.
Observable<Unit> ClicksOf(const Handle<Button>& handle) {
    if (auto* button = handle.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

// Every toggle of a row set silently to whether it holds the value.
template <class Value>
void SelectOnly(const std::vector<std::pair<Value, Handle<SuccessMissionUIController::FilterToggle>>>& row, Value value) {
    // With the value DUEL, the DUEL toggle is set on and PLAYER, CARDS and CRAFTING are set off.
    // The clicked toggle is set as well, so clicking the selected one again leaves it on.
    for (const auto& [key, handle] : row)
        if (auto* toggle = handle.Get()) toggle->SetIsOnAndSelected(key == value);
}

}  // namespace SuccessListParts

// The claim token is cancelled here and not in OnDestroy, which only ends the subscriptions.
SuccessMissionUIController::~SuccessMissionUIController() {
    _viewDisposables.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_tokenClaimAll);
}

// The parts have to be in place by now: the rows copy their handles, and the subscriptions are
// made on the buttons found at this moment. No filter is selected or published here.
void SuccessMissionUIController::Start() {
    _statusBtnMap = {{StatusFilter::ALL, _parts.StatusAllFilterButton},
                     {StatusFilter::CLAIMABLE, _parts.StatusInProgressFilterButton},
                     {StatusFilter::COMPLETED, _parts.StatusFinishedFilterButton}};
    _categoryBtnMap = {{Category::DUEL, _parts.DuelCategoryFilterButton},
                       {Category::PLAYER, _parts.ProfileCatergoryFilterButton},
                       {Category::CARDS, _parts.CardsCategoryFilterButton},
                       {Category::CRAFTING, _parts.CraftingCategoryFilterButton}};
    for (const auto& [key, handle] : _statusBtnMap) {
        if (auto* toggle = handle.Get()) {
            // A lambda cannot capture a structured binding before C++20, so the key goes through a
            // plain local, which the callback then owns by value.
            const StatusFilter value = key;
            _viewDisposables.Add(toggle->ToggleClickedEvent().Subscribe([this, value](const bool& on) { OnClickStatus(value, on); }));
        }
    }
    for (const auto& [key, handle] : _categoryBtnMap) {
        if (auto* toggle = handle.Get()) {
            const Category value = key;
            _viewDisposables.Add(toggle->ToggleClickedEvent().Subscribe([this, value](const bool& on) { OnClickCategory(value, on); }));
        }
    }
    // Confirming only closes the panel. The filters were already published one by one as their
    // toggles were clicked.
    _viewDisposables.Add(OpenFiltersEvent().Subscribe([this](const Unit&) { ShowFilters(true); }));
    _viewDisposables.Add(ConfirmFiltersEvent().Subscribe([this](const Unit&) { ShowFilters(false); }));
}

void SuccessMissionUIController::OnDestroy() { _viewDisposables.Dispose(); }

void SuccessMissionUIController::EnableContainer(bool enable) {
    if (auto* container = _parts.Container.Get()) container->SetActive(enable);
}

void SuccessMissionUIController::SetHeader(const std::string& achieved, const std::string& total, const std::string& points,
                                           const std::string& maxPoints) {
    SuccessListParts::SetLabel(_parts.CurrentAchievedMission, achieved);
    SuccessListParts::SetLabel(_parts.MaxMissionCount, total);
    SuccessListParts::SetLabel(_parts.CurrentAchievementsPoints, points);
    SuccessListParts::SetLabel(_parts.MaxAchievementsPoints, maxPoints);
}

void SuccessMissionUIController::EnableClaimAllButton(bool enable) {
    if (auto* button = _parts.ClaimAllButton.Get()) button->SetInteractable(enable);
}

void SuccessMissionUIController::ShowFilters(bool show) {
    if (auto* panel = _parts.FiltersPanel.Get()) panel->SetActive(show);
}

// The row is settled before the value goes out, so subscribers that look at the toggles find the
// new selection. A click on the value already selected is published again.
void SuccessMissionUIController::OnClickStatus(StatusFilter value, bool enabled) {
    (void)enabled;
    SuccessListParts::SelectOnly(_statusBtnMap, value);
    _onStatusFilterChanged.OnNext(value);
}

void SuccessMissionUIController::OnClickCategory(Category value, bool enabled) {
    (void)enabled;
    SuccessListParts::SelectOnly(_categoryBtnMap, value);
    _onCategoryFilterChanged.OnNext(value);
}

// Without a button there is nothing to shut, so the task is just let go. Otherwise it is moved
// into the button helper and must not be used here afterwards.
void SuccessMissionUIController::AntiSpamClaimAll(Task<> task) {
    auto* button = _parts.ClaimAllButton.Get();
    if (!button) {
        task.Forget();
        return;
    }
    // Made at the first claim and kept for the later ones, so a single cancel in the destructor
    // reaches whichever claim is still running.
    if (!_tokenClaimAll) _tokenClaimAll = std::make_unique<CancellationTokenSource>();
    Core::UI::ButtonExtensions::AntiSpamAsync(*button, std::move(task), _tokenClaimAll->Token(), false).Forget();
}

Observable<Unit> SuccessMissionUIController::ClaimAllEvent() const { return SuccessListParts::ClicksOf(_parts.ClaimAllButton); }
Observable<Unit> SuccessMissionUIController::OpenFiltersEvent() const { return SuccessListParts::ClicksOf(_parts.FiltersButton); }
Observable<Unit> SuccessMissionUIController::ConfirmFiltersEvent() const { return SuccessListParts::ClicksOf(_parts.ConfirmBtn); }

// Only the parts are remapped. The filter rows need no entry here, because a copy starts with
// empty rows and fills them from its remapped parts in Start.
void SuccessMissionUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CurrentAchievedMission, _parts.MaxMissionCount, _parts.CurrentAchievementsPoints, _parts.MaxAchievementsPoints,
                 _parts.ClaimAllButton, _parts.Container, _parts.Pooler, _parts.FiltersButton, _parts.FiltersPanel, _parts.ConfirmBtn,
                 _parts.StatusAllFilterButton, _parts.StatusInProgressFilterButton, _parts.StatusFinishedFilterButton,
                 _parts.DuelCategoryFilterButton, _parts.ProfileCatergoryFilterButton, _parts.CardsCategoryFilterButton,
                 _parts.CraftingCategoryFilterButton);
}

}  // namespace VMR::Core::Scenes::Transition::Success::UI
