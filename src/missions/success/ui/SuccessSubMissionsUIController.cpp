/*
 * Fills the steps panel and manages the objects it creates from hidden templates. SetData writes
 * the header, CreateRewardDisplayer adds reward tiles, and CreateSubMission is called once per
 * step, in display order, with isLast set on the final one. Before the panel is filled again,
 * ResetWidgets frees the step widgets for reuse and ClearRewards destroys tiles and separators.
 * Step widgets thus stay in _subMissionsWidgets across openings, while the other two lists start
 * empty each time.
 */
#include "missions/success/ui/SuccessSubMissionsUIController.h"

#include "cards/rewards/NewRewardWidget.h"
#include "missions/success/ui/SuccessSubMissionWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Success::UI {

using namespace Platform;

namespace SuccessStepsParts {

// An unset or vanished label is skipped, so the panel works without some of its texts.
void WriteLabel(const Handle<Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}

void ShowPart(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

// Out of the layout at once: the destroy itself waits for the end of the frame.
void DropObject(GameObject& object) {
    object.SetActive(false);
    Destroy(object);
}

}  // namespace SuccessStepsParts

// Hides the three templates, whose copies are switched on when created, and closes the panel. An
// EnableContainer(true) made before this runs is therefore undone.
void SuccessSubMissionsUIController::Start() {
    if (auto* tile = _parts.RewardTemplate.Get()) tile->GetGameObject().SetActive(false);
    if (auto* widget = _parts.WidgetTemplate.Get()) widget->GetGameObject().SetActive(false);
    SuccessStepsParts::ShowPart(_parts.SeparatorTemplate, false);
    EnableContainer(false);
    // The handler captures this, so the subscription must not outlive the panel; OnDestroy and the
    // destructor both dispose of it.
    if (auto* quit = _parts.QuitBtn.Get())
        _quitSubscription = quit->OnClickAsObservable().Subscribe([this](const Unit&) { EnableContainer(false); });
}

void SuccessSubMissionsUIController::EnableContainer(bool enable) { SuccessStepsParts::ShowPart(_parts.Container, enable); }

void SuccessSubMissionsUIController::SetData(const std::string& title, const std::string& desc, float fill, const std::string& currentTreshold,
                                             const std::string& targetTreshold, const std::string& currentStep,
                                             const std::string& totalStepCount, bool isAllClaimed) {
    SuccessStepsParts::WriteLabel(_parts.Title, title);
    SuccessStepsParts::WriteLabel(_parts.Desc, desc);
    SuccessStepsParts::WriteLabel(_parts.CurrentTreshold, currentTreshold);
    SuccessStepsParts::WriteLabel(_parts.TargetTreshold, targetTreshold);
    SuccessStepsParts::WriteLabel(_parts.CurrentStep, currentStep);
    SuccessStepsParts::WriteLabel(_parts.TotalStepCount, totalStepCount);
    if (auto* gauge = _parts.GaugeFill.Get()) gauge->SetFillAmount(fill);
    // Written in both cases, so a panel reused for an unfinished achievement returns to white.
    if (auto* step = _parts.CurrentStep.Get()) step->SetColor(isAllClaimed ? _parts.CompletedColor : Color::White());
    // Only a fully claimed achievement recolours its threshold; otherwise it keeps the editor's colour.
    if (isAllClaimed)
        if (auto* threshold = _parts.CurrentTreshold.Get()) threshold->SetColor(_parts.CompletedColor);
    // The rewards and the all-claimed mark exclude each other: exactly one of the two is switched
    // on.
    if (auto* rewards = _parts.RewardsContainer.Get()) rewards->GetGameObject().SetActive(!isAllClaimed);
    SuccessStepsParts::ShowPart(_parts.AllRewardsClaimedContainer, isAllClaimed);
}

NewReward::UI::NewRewardWidget* SuccessSubMissionsUIController::CreateRewardDisplayer() {
    const auto* original = _parts.RewardTemplate.Get();
    RectTransform* container = _parts.RewardsContainer.Get();
    if (!original || !container) return nullptr;
    auto& tile = Platform::Instantiate(*original, container);
    tile.GetGameObject().SetActive(true);
    // Kept so that ClearRewards can find the tile again; one created elsewhere would stay in the
    // container.
    _rewardWidgets.emplace_back(&tile);
    return &tile;
}

// Separators go here too, although CreateSubMission makes them, because ResetWidgets merely hides
// them.
void SuccessSubMissionsUIController::ClearRewards() {
    for (const auto& handle : _rewardWidgets)
        if (auto* tile = handle.Get()) SuccessStepsParts::DropObject(tile->GetGameObject());
    for (const auto& handle : _separators)
        if (auto* separator = handle.Get()) SuccessStepsParts::DropObject(*separator);
    _rewardWidgets.clear();
    _separators.clear();
}

// Clears IsInitialized on the step widgets, which makes them available to CreateSubMission.
// Without this call, each new step would get a fresh copy and the old ones would stay on show.
void SuccessSubMissionsUIController::ResetWidgets() {
    for (const auto& handle : _subMissionsWidgets)
        if (auto* widget = handle.Get()) widget->ResetWidget();
    for (const auto& handle : _separators)
        if (auto* separator = handle.Get()) separator->SetActive(false);
}

SuccessSubMissionWidget* SuccessSubMissionsUIController::CreateSubMission(bool isLast) {
    RectTransform* container = _parts.SubMissionsContainer.Get();
    if (!container) return nullptr;
    SuccessSubMissionWidget* widget = nullptr;
    for (const auto& handle : _subMissionsWidgets) {
        // Handles whose widget was destroyed are passed over, as are widgets already taken for
        // this opening.
        if (auto* candidate = handle.Get(); candidate && !candidate->IsInitialized) {
            widget = candidate;
            break;
        }
    }
    if (widget) {
        // Restores the order among the siblings. After an opening with three steps, one with two
        // moves the first widget to the end, adds a separator, then moves the second behind it;
        // the third stays hidden in front of them.
        widget->GetTransform().SetAsLastSibling();
    } else {
        const auto* original = _parts.WidgetTemplate.Get();
        if (!original) return nullptr;
        widget = &Platform::Instantiate(*original, container);
        _subMissionsWidgets.emplace_back(widget);
    }
    // Taken until the panel is reset, even before it is painted.
    widget->IsInitialized = true;
    // Needed for new and reused widgets alike: the template was hidden by Start, and a freed
    // widget by ResetWidget.
    widget->EnableWidget(true);
    // Three steps give two separators; without a separator template the steps simply follow each
    // other.
    if (!isLast) {
        if (const auto* original = _parts.SeparatorTemplate.Get()) {
            GameObject& separator = Platform::Instantiate(*original, container);
            separator.SetActive(true);
            _separators.emplace_back(&separator);
        }
    }
    return widget;
}

// Gives the caller the same clicks that close the panel through Start's own subscription. Without
// a quit button the result is a default Observable.
Observable<Unit> SuccessSubMissionsUIController::OnCloseEvent() const {
    if (auto* quit = _parts.QuitBtn.Get()) return quit->OnClickAsObservable();
    return Observable<Unit>();
}

// Covers the handles in Parts; CompletedColor is a plain value, and the lists are not carried over
// by the copy constructor.
void SuccessSubMissionsUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Title, _parts.Desc, _parts.CurrentTreshold, _parts.TargetTreshold, _parts.CurrentStep,
                 _parts.TotalStepCount, _parts.GaugeFill, _parts.RewardTemplate, _parts.RewardsContainer, _parts.AllRewardsClaimedContainer,
                 _parts.WidgetTemplate, _parts.SeparatorTemplate, _parts.SubMissionsContainer, _parts.QuitBtn);
}

}  // namespace VMR::Core::Scenes::Transition::Success::UI
