/*
 * Passes display values on to the scene objects of one mission tile and exposes its button clicks
 * as streams. Each setter looks its part up through a handle at the moment of the call and does
 * nothing if the part is absent, so a tile with fewer parts still works. No mission state is
 * stored here: the caller sets text, gauge, background and button state separately and keeps them
 * consistent.
 */
#include "missions/daily/NewMissionWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Mission::UI {

using namespace Platform;

// Hides the template so that only the reward tiles made from it are seen, even on a tile whose
// template was left active.
void NewMissionWidget::Start() {
    if (auto* reward = _parts.RewardTemplate.Get()) reward->GetGameObject().SetActive(false);
}

void NewMissionWidget::SetTitle(const std::string& text) {
    if (auto* title = _parts.Title.Get()) title->SetText(text);
}

void NewMissionWidget::SetDescription(const std::string& text) {
    if (auto* description = _parts.Description.Get()) description->SetText(text);
}

void NewMissionWidget::SetCompletion(const std::string& text) {
    if (auto* completion = _parts.Completion.Get()) completion->SetText(text);
}

// Moves only the right anchor, as a fraction of the parent's width: 0.25 makes the fill end a
// quarter of the way along the track. The anchor is read first so that its y survives. The value
// isn't clamped, so callers pass 0 to 1.
void NewMissionWidget::SetJauge(float fillAmount) {
    auto* fill = _parts.Fill.Get();
    if (!fill) return;
    if (auto* rect = RectTransform::Of(&fill->GetTransform())) {
        Vector2 anchor = rect->AnchorMax();
        anchor.x = fillAmount;
        rect->SetAnchorMax(anchor);
    }
}

void NewMissionWidget::SetJaugeColor(Color color) {
    if (auto* fill = _parts.Fill.Get()) fill->SetColor(color);
}

void NewMissionWidget::SetBackground(std::shared_ptr<Sprite> sprite) {
    if (auto* background = _parts.Background.Get()) background->SetSprite(std::move(sprite));
}

void NewMissionWidget::SetClaimInteractable(bool interactable) {
    if (auto* button = _parts.ClaimButton.Get()) button->SetInteractable(interactable);
}

// Leaves the claim button as it is; SetClaimInteractable is a separate call.
void NewMissionWidget::EnableClaimed(bool enable) {
    if (auto* claimed = _parts.Claimed.Get()) claimed->SetActive(enable);
}

void NewMissionWidget::EnableReroll(bool enable) {
    if (auto* reroll = _parts.RerollContainer.Get()) reroll->SetActive(enable);
}

void NewMissionWidget::EnableRerollFill(bool enable) {
    if (auto* fill = _parts.RerollFill.Get()) fill->SetActive(enable);
}

// The stream is that of the button held at the time of the call. Without a button the caller still
// gets an observable object and needs no null check.
Observable<Unit> NewMissionWidget::ClaimEvent() const {
    if (auto* button = _parts.ClaimButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

Observable<Unit> NewMissionWidget::RerollEvent() const {
    if (auto* button = _parts.RerollButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

RectTransform* NewMissionWidget::RewardContainer() const { return _parts.RewardContainer.Get(); }

Transition::NewReward::UI::NewRewardWidget* NewMissionWidget::RewardTemplate() const { return _parts.RewardTemplate.Get(); }

// Covers all twelve handles of Parts. One added there has to be added here too, or it would keep
// pointing at its old target.
void NewMissionWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Title, _parts.Description, _parts.Completion, _parts.Background, _parts.Fill, _parts.RerollContainer, _parts.RerollFill,
                 _parts.RerollButton, _parts.ClaimButton, _parts.Claimed, _parts.RewardContainer, _parts.RewardTemplate);
}

}  // namespace VMR::Core::Scenes::Main::Mission::UI
