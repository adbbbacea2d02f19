/*
 * Paints one step, builds its reward tiles from a hidden template and undoes both so that the
 * widget can show another step. SetData shows the widget, sets texts, icons and arrow, and dims
 * the step unless it is the current one. Dimming reaches what is shown at that moment, so tiles
 * created after SetData keep their full colours. Between two dimmed steps ResetWidget has to run:
 * ApplyDarkMode records the present colours as the originals, and would otherwise record dimmed
 * ones.
 */
#include "missions/success/ui/SuccessSubMissionWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Success::UI {

using namespace Platform;

// The tiles and the dimming belong to the original: a copy starts as a fresh step.
SuccessSubMissionWidget::SuccessSubMissionWidget(const SuccessSubMissionWidget& other) : Behaviour(other), _parts(other._parts) {}

void SuccessSubMissionWidget::Start() {
    if (auto* tile = _parts.RewardTemplate.Get()) tile->GetGameObject().SetActive(false);
}

// Stores the colours without repainting; they show from the next SetData on.
void SuccessSubMissionWidget::SetArrowColors(Color normal, Color current, Color completed) {
    _parts.NormalArrowColor = normal;
    _parts.CurrentStepArrowColor = current;
    _parts.CompletedStepArrowColor = completed;
}

void SuccessSubMissionWidget::SetData(const std::string& points, bool isCompleted, bool isCurrent) {
    IsInitialized = true;
    // Must come before any dimming: ShownUnder also tests the widget's own object, so a hidden
    // widget would have nothing dimmed.
    EnableWidget(true);
    if (auto* text = _parts.SucessPoints.Get()) {
        text->SetText(points);
        // The current step uses the normal colour here too; its own colour goes to the arrow
        // alone.
        text->SetColor(isCompleted ? _parts.CompletedStepArrowColor : _parts.NormalArrowColor);
    }
    if (auto* icon = _parts.ActualIcon.Get()) icon->SetActive(!isCompleted);
    if (auto* icon = _parts.CompletedIcon.Get()) icon->SetActive(isCompleted);
    auto* arrow = _parts.Arrow.Get();
    // Completion wins: with both flags set, the step is painted as completed and isCurrent is
    // ignored.
    if (isCompleted) {
        // Dimmed first, so the arrow keeps its full completed colour.
        ApplyDarkMode();
        if (arrow) arrow->SetColor(_parts.CompletedStepArrowColor);
    } else if (isCurrent) {
        if (arrow) arrow->SetColor(_parts.CurrentStepArrowColor);
    } else {
        // Coloured before dimming, so a normal colour of 1.0 per channel shows as 0.6 and is
        // recorded as 1.0.
        if (arrow) arrow->SetColor(_parts.NormalArrowColor);
        ApplyDarkMode();
    }
}

NewReward::UI::NewRewardWidget* SuccessSubMissionWidget::CreateRewardDisplayer() {
    const auto* original = _parts.RewardTemplate.Get();
    RectTransform* container = _parts.RewardContainer.Get();
    // Callers have to expect null when the template or the container is gone.
    if (!original || !container) return nullptr;
    auto& tile = Platform::Instantiate(*original, container);
    tile.GetGameObject().SetActive(true);
    _rewardWidgets.emplace_back(&tile);
    return &tile;
}

void SuccessSubMissionWidget::ResetWidget() {
    IsInitialized = false;
    EnableWidget(false);
    for (const auto& handle : _rewardWidgets) {
        if (auto* tile = handle.Get()) {
            // Hidden at once, because the destroy waits for the end of the frame.
            tile->GetGameObject().SetActive(false);
            Destroy(tile->GetGameObject());
        }
    }
    _rewardWidgets.clear();
    ResetDarkMode();
}

void SuccessSubMissionWidget::EnableWidget(bool enable) { GetGameObject().SetActive(enable); }

namespace SuccessStepDimming {

// Shown within the widget: the panel around it may still be hidden while it is painted.
bool ShownUnder(const GameObject& object, const GameObject& root) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (!at->GetGameObject().ActiveSelf()) return false;
        if (&at->GetGameObject() == &root) return true;
    }
    // The walk passed the top of the hierarchy without meeting root, so the object is not part of
    // the widget.
    return false;
}

}  // namespace SuccessStepDimming

void SuccessSubMissionWidget::ApplyDarkMode() {
    _originalColors.clear();
    for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>(true)) {
        if (!dynamic_cast<Image*>(graphic) && !dynamic_cast<Text*>(graphic)) continue;
        if (!SuccessStepDimming::ShownUnder(graphic->GetGameObject(), GetGameObject())) continue;
        const Color original = graphic->GetColor();
        _originalColors.emplace_back(graphic, original);
        // Alpha is kept, so transparency does not change: (1.0, 0.5, 0.2, 0.8) becomes (0.6, 0.3,
        // 0.12, 0.8).
        graphic->SetColor({original.r * DARK_FACTOR, original.g * DARK_FACTOR, original.b * DARK_FACTOR, original.a});
    }
}

// Puts back the recorded colours, overwriting any set since the dimming; graphics destroyed
// meanwhile are skipped. A second call finds an empty list and does nothing.
void SuccessSubMissionWidget::ResetDarkMode() {
    for (auto& [handle, color] : _originalColors)
        if (auto* graphic = handle.Get()) graphic->SetColor(color);
    _originalColors.clear();
}

void SuccessSubMissionWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Arrow, _parts.SucessPoints, _parts.ActualIcon, _parts.CompletedIcon, _parts.RewardContainer, _parts.RewardTemplate);
}

}  // namespace VMR::Core::Scenes::Transition::Success::UI
