/*
 * Draws one achievement: texts, icon, gauge, the look of its claim state and a changing set of
 * reward tiles. The tiles are copies of one of two hidden templates, chosen by the same flag that
 * picks the visible container, and their handles are remembered so that ClearRewards can remove
 * them. A reused entry has to be cleared before new tiles are created, because creation only
 * appends.
 */
#include "missions/success/ui/SuccessMissionUIWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Success::UI {

using namespace Platform;

namespace SuccessEntryParts {

void SetTextOf(const Handle<Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}

void ShowObject(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

}  // namespace SuccessEntryParts

// The templates are just originals to copy from, so they must not show up beside the real tiles.
void SuccessMissionUIWidget::Start() {
    if (auto* single = _parts.RewardTemplate.Get()) single->GetGameObject().SetActive(false);
    if (auto* multiple = _parts.MultipleRewardTemplate.Get()) multiple->GetGameObject().SetActive(false);
}

void SuccessMissionUIWidget::SetData(std::shared_ptr<Sprite> categoryIcon, const std::string& title, const std::string& totalStepCount,
                                     const std::string& desc, float fill, const std::string& currentProgress,
                                     const std::string& nextTreshold) {
    if (auto* icon = _parts.CategoryIcon.Get()) {
        // No picture rather than a blank square for a step without a category.
        icon->SetEnabled(categoryIcon != nullptr);
        // Moving comes last: a moved-from shared_ptr is null, and the test above would then switch
        // off every icon.
        icon->SetSprite(std::move(categoryIcon));
    }
    SuccessEntryParts::SetTextOf(_parts.Title, title);
    SuccessEntryParts::SetTextOf(_parts.TotalStepCount, totalStepCount);
    SuccessEntryParts::SetTextOf(_parts.Description, desc);
    SuccessEntryParts::SetTextOf(_parts.CurrentProgress, currentProgress);
    SuccessEntryParts::SetTextOf(_parts.NextTreshold, nextTreshold);
    // The fraction is passed on as it is, with no clamping here.
    if (auto* gauge = _parts.GaugeFill.Get()) gauge->SetFillAmount(fill);
}

// The two flags are applied independently. Claimable alone shows its background and the progress
// text; claimed alone shows its background, checkmark and finished text and hides the progress;
// with neither, only the progress text remains.
void SuccessMissionUIWidget::SetState(bool isClaimable, bool isClaimed) {
    SuccessEntryParts::ShowObject(_parts.ClaimableBackground, isClaimable);
    SuccessEntryParts::ShowObject(_parts.ClaimedBackground, isClaimed);
    SuccessEntryParts::ShowObject(_parts.ClaimedCheckmark, isClaimed);
    SuccessEntryParts::ShowObject(_parts.FinishedTextRect, isClaimed);
    SuccessEntryParts::ShowObject(_parts.ProgressContainerTextRect, !isClaimed);
}

// Exactly one container is asked to show. The count is the caller's business: the widget never
// compares it with the number of tiles.
void SuccessMissionUIWidget::ShowRewards(bool hasMoreThanTwoRewards) {
    SuccessEntryParts::ShowObject(_parts.MultipleRewardsContainer, hasMoreThanTwoRewards);
    SuccessEntryParts::ShowObject(_parts.RewardContainer, !hasMoreThanTwoRewards);
}

// Pass the same flag as to ShowRewards, so that the tile is built for the container on display.
// Returns null, with nothing created, if the template or its parent is missing. The caller gets
// the tile to fill in but does not own it; it lasts until ClearRewards.
NewReward::UI::NewRewardWidget* SuccessMissionUIWidget::CreateRewardDisplayer(bool hasMoreThanTwoRewards) {
    const auto* original = hasMoreThanTwoRewards ? _parts.MultipleRewardTemplate.Get() : _parts.RewardTemplate.Get();
    RectTransform* content = hasMoreThanTwoRewards ? _parts.MultipleRewardsContent.Get() : _parts.RewardContent.Get();
    if (!original || !content) return nullptr;
    auto& tile = Platform::Instantiate(*original, content);
    // Start switched the template off, so the copy is switched on explicitly.
    tile.GetGameObject().SetActive(true);
    _rewardWidgets.emplace_back(&tile);
    return &tile;
}

// Tiles that are already gone are skipped through their empty handles. Emptying the list at the
// end makes a second call do nothing.
void SuccessMissionUIWidget::ClearRewards() {
    for (const auto& handle : _rewardWidgets) {
        if (auto* tile = handle.Get()) {
            // Out of the layout at once: the destroy itself waits for the end of the frame.
            tile->GetGameObject().SetActive(false);
            Destroy(tile->GetGameObject());
        }
    }
    _rewardWidgets.clear();
}

// Without a button the result is a default Observable, which lets the list subscribe
// unconditionally.
Observable<Unit> SuccessMissionUIWidget::ClickEvent() const {
    if (auto* button = _parts.ClaimButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

void SuccessMissionUIWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.ClaimButton, _parts.RewardContainer, _parts.RewardContent, _parts.RewardTemplate, _parts.MultipleRewardsContainer,
                 _parts.MultipleRewardsContent, _parts.MultipleRewardTemplate, _parts.CategoryIcon, _parts.Title, _parts.TotalStepCount,
                 _parts.Description, _parts.CurrentProgress, _parts.NextTreshold, _parts.GaugeFill, _parts.ClaimableBackground,
                 _parts.ClaimedBackground, _parts.ClaimedCheckmark, _parts.FinishedTextRect, _parts.ProgressContainerTextRect);
    // A copied entry holds the copies of the original's tiles.
    for (auto& tile : _rewardWidgets) map.Remap(tile);
}

}  // namespace VMR::Core::Scenes::Transition::Success::UI
