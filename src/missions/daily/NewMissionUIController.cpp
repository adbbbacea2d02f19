/*
 * Holds the view side of the missions screen: it copies tiles and separators from templates,
 * writes texts, sprites and the bar's fill into the scene, and exposes button presses as
 * observables. Elements are reached through handles that are resolved on each use and skipped when
 * empty, so a missing or destroyed part makes a setter do nothing. The copies it makes are
 * remembered in two lists, which the Clear methods destroy and empty. No mission rules are decided
 * here; the caller passes in finished values.
 */
#include "missions/daily/NewMissionUIController.h"

#include <cstdint>

#include "missions/daily/NewMissionWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Mission::UI {

using namespace Platform;

namespace NewMissionViewParts {

// A missing button yields a default observable, so callers get an object back in either case and
// need no null check.
Observable<Unit> ClicksOf(const Handle<Button>& handle) {
    if (auto* button = handle.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

void ShowPart(const Handle<Image>& image, bool shown) {
    if (auto* part = image.Get()) part->GetGameObject().SetActive(shown);
}

}  // namespace NewMissionViewParts

// Hides the two templates themselves. Copies made from them afterwards start out inactive, which
// is why CreateMission and CreateSeparators activate what they create.
void NewMissionUIController::Start() {
    if (auto* mission = _parts.MissionTemplate.Get()) mission->GetGameObject().SetActive(false);
    if (auto* separator = _parts.SeparatorTemplate.Get()) separator->GetGameObject().SetActive(false);
}

Observable<Unit> NewMissionUIController::ClaimAllEvent() const { return NewMissionViewParts::ClicksOf(_parts.ClaimAllButton); }
Observable<Unit> NewMissionUIController::CollectEvent() const { return NewMissionViewParts::ClicksOf(_parts.CollectGroupButton); }
Observable<Unit> NewMissionUIController::RerollEvent() const { return NewMissionViewParts::ClicksOf(_parts.RerollButton); }
Observable<Unit> NewMissionUIController::CancelRerollEvent() const { return NewMissionViewParts::ClicksOf(_parts.CancelRerollButton); }
Observable<Unit> NewMissionUIController::ConfirmRerollEvent() const { return NewMissionViewParts::ClicksOf(_parts.ConfirmRerollButton); }

// Returns null when the template or the container is gone, so the caller must check before filling
// the tile. The tile stays under this object's control: ClearWidgets destroys it, and a pointer
// kept beyond that call dangles.
NewMissionWidget* NewMissionUIController::CreateMission() {
    const NewMissionWidget* mission = _parts.MissionTemplate.Get();
    RectTransform* container = _parts.MissionContainer.Get();
    if (!mission || !container) return nullptr;
    NewMissionWidget& tile = _instantiation ? _instantiation->Instantiate(*mission, container) : Platform::Instantiate(*mission, container);
    tile.GetGameObject().SetActive(true);
    _missions.emplace_back(&tile);
    return &tile;
}

void NewMissionUIController::ClearWidgets() {
    for (const auto& handle : _missions) {
        if (auto* tile = handle.Get()) {
            // Out of the layout at once: the destroy itself waits for the end of the frame.
            tile->GetGameObject().SetActive(false);
            Destroy(tile->GetGameObject());
        }
    }
    _missions.clear();
}

// Adds marks without removing earlier ones, so ClearSeparators has to run first when the goal
// changes.
void NewMissionUIController::CreateSeparators(int amount) {
    const RectTransform* separator = _parts.SeparatorTemplate.Get();
    RectTransform* container = _parts.SeparatorContainer.Get();
    if (!separator || !container) return;
    // A large goal marks every step-th point instead, so the bar never holds more than MAX_SEGMENTS parts.
    const int64_t step = amount > MAX_SEGMENTS ? 1 + (static_cast<int64_t>(amount) - 1) / MAX_SEGMENTS : 1;
    // Starts at step and stops before amount, so neither end of the bar gets a mark: 10 points
    // give nine marks, from 0.1 to 0.9, and an amount of 1 or less gives none. The 64-bit counter
    // cannot overflow when step is added near the largest int.
    for (int64_t i = step; i < amount; i += step) {
        RectTransform& copy = _instantiation ? _instantiation->Instantiate(*separator, container) : Platform::Instantiate(*separator, container);
        const float at = static_cast<float>(i) / static_cast<float>(amount);
        copy.SetAnchorMin({at, copy.AnchorMin().y});
        copy.SetAnchorMax({at, copy.AnchorMax().y});
        copy.GetGameObject().SetActive(true);
        _separators.emplace_back(&copy);
    }
}

void NewMissionUIController::ClearSeparators() {
    for (const auto& handle : _separators) {
        if (auto* separator = handle.Get()) {
            separator->GetGameObject().SetActive(false);
            Destroy(separator->GetGameObject());
        }
    }
    _separators.clear();
}

void NewMissionUIController::SetProgressBar(float fillAmount) {
    // Stored before the bar is looked up, so the value follows the latest call even when there is
    // no bar to paint.
    _progress = fillAmount;
    auto* bar = _parts.BarGroup.Get();
    if (!bar) return;
    if (Material* material = bar->GetMaterial()) {
        material->SetFloat(FILL_PROPERTY, fillAmount);
        // The fill is a property inside the material, not of the image, so the image has to be
        // told that its material changed.
        bar->SetMaterialDirty();
    }
}

void NewMissionUIController::SetProgressBarColor(Color color) {
    if (auto* bar = _parts.BarGroup.Get()) bar->SetColor(color);
}

void NewMissionUIController::SetProgressGroup(const std::string& text) {
    if (auto* progress = _parts.ProgressGroup.Get()) progress->SetText(text);
}

void NewMissionUIController::SetTime(const std::string& text) {
    if (auto* time = _parts.TimeRemaining.Get()) time->SetText(text);
}

void NewMissionUIController::EnableCollectBtn(bool enable) {
    if (auto* collect = _parts.CollectGroupButton.Get()) collect->GetGameObject().SetActive(enable);
}

void NewMissionUIController::SetChestIcon(std::shared_ptr<Sprite> sprite) {
    // No picture rather than a blank square: a group may come without a chest.
    if (auto* chest = _parts.Chest.Get()) {
        chest->SetSprite(sprite);
        chest->GetGameObject().SetActive(sprite != nullptr);
    }
    // The move has to come last, since the chest above still needs the sprite. Chest and mask end
    // up with the same picture.
    if (auto* mask = _parts.ChestMask.Get()) mask->SetSprite(std::move(sprite));
}

void NewMissionUIController::SetChestState(std::shared_ptr<Sprite> icon, const std::string& text) {
    if (auto* state = _parts.StateChestIcon.Get()) {
        state->SetSprite(std::move(icon));
        state->GetGameObject().SetActive(true);
    }
    if (auto* label = _parts.StateChest.Get()) label->SetText(text);
}

// The mask is shown only if it already has a sprite; otherwise it would be a plain dark square.
// Call SetChestIcon first, because a sprite that arrives later does not switch the mask on.
void NewMissionUIController::EnableChestMask(bool enable) {
    const auto* mask = _parts.ChestMask.Get();
    NewMissionViewParts::ShowPart(_parts.ChestMask, enable && mask && mask->GetSprite());
}
void NewMissionUIController::EnableClaimed(bool enable) { NewMissionViewParts::ShowPart(_parts.ClaimedIcon, enable); }
void NewMissionUIController::EnableLock(bool enable) { NewMissionViewParts::ShowPart(_parts.LockIcon, enable); }

void NewMissionUIController::SetClaimAllInteractable(bool interactable) {
    if (auto* button = _parts.ClaimAllButton.Get()) button->SetInteractable(interactable);
    // The alpha is just the look of a disabled button; the line above is what stops the presses.
    if (auto* group = _parts.ClaimAllGroup.Get()) group->SetAlpha(interactable ? 1.0f : 0.5f);
}

void NewMissionUIController::SetConfirmRerollInteractable(bool interactable) {
    if (auto* button = _parts.ConfirmRerollButton.Get()) button->SetInteractable(interactable);
}

void NewMissionUIController::SetConfirmRerollText(const std::string& text) {
    if (auto* label = _parts.ConfirmRerollText.Get()) label->SetText(text);
}

// Fades between the missions and the reroll panel while sliding the mission area. It starts from
// the values now on screen, so a switch begun halfway through another does not jump: from a panel
// alpha of 0.4 back to 0, t = 0.5 gives 0.2.
Task<> NewMissionUIController::SwitchState(bool isRerolling, CancellationToken token) {
    CanvasGroup* reroll = _parts.RerollGroup.Get();
    CanvasGroup* reward = _parts.RewardGroup.Get();
    RectTransform* block = _parts.MissionMainContainer.Get();
    const float rerollFrom = reroll ? reroll->Alpha() : 0.0f;
    const float rewardFrom = reward ? reward->Alpha() : 1.0f;
    const float blockFrom = block ? block->AnchoredPosition().y : 0.0f;
    const float rerollTo = isRerolling ? 1.0f : 0.0f;
    const float rewardTo = isRerolling ? 0.0f : 1.0f;
    const float blockTo = isRerolling ? 600.0f : 240.0f;
    // Handles and not the raw pointers go into the callback, because an element can be destroyed
    // while the animation is suspended. Each step looks it up again and skips it if it is gone.
    Handle<CanvasGroup> rerollHandle(reroll);
    Handle<CanvasGroup> rewardHandle(reward);
    Handle<RectTransform> blockHandle(block);
    co_await Utils::Interpolation::Async(
        [=](float t) {
            if (auto* group = rerollHandle.Get()) group->SetAlpha(rerollFrom + (rerollTo - rerollFrom) * t);
            if (auto* group = rewardHandle.Get()) group->SetAlpha(rewardFrom + (rewardTo - rewardFrom) * t);
            // Reads x afresh on every step, so the slide drives y alone and leaves a change of x
            // by others in place.
            if (auto* rect = blockHandle.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, blockFrom + (blockTo - blockFrom) * t});
        },
        0.0f, 1.0f, SWITCH_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, std::move(token));
}

// Passes the handles of _parts through the map, but not the lists of created tiles and separators.
// A handle added to Parts belongs here as well, or it would keep pointing at its former target.
void NewMissionUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.MissionContainer, _parts.MissionTemplate, _parts.MissionMainContainer, _parts.BarGroup, _parts.SeparatorContainer,
                 _parts.SeparatorTemplate, _parts.ProgressGroup, _parts.Chest, _parts.ChestMask, _parts.LockIcon, _parts.ClaimedIcon,
                 _parts.StateChestIcon, _parts.StateChest, _parts.TimeRemaining, _parts.ClaimAllButton, _parts.ClaimAllGroup,
                 _parts.CollectGroupButton, _parts.RerollButton, _parts.CancelRerollButton, _parts.ConfirmRerollButton,
                 _parts.ConfirmRerollText, _parts.RewardGroup, _parts.RerollGroup);
}

}  // namespace VMR::Core::Scenes::Main::Mission::UI
