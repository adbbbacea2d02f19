/*
 * Fills in the reward tile. The handles to its parts sit in _parts, and each method resolves the
 * one it needs at the moment of the call and does nothing when it is gone. Setting a value and
 * showing its part are separate steps, so a caller does both.
 */
#include "cards/rewards/NewRewardWidget.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {

// Names each handle of Parts. A handle added to the struct must be added here too, or the
// remapping passes it by.
void NewRewardWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.DisplayerContainer, _parts.AmountContainer, _parts.Amount, _parts.BlockchainStateContainer,
                 _parts.BlockchainState, _parts.Title, _parts.Description, _parts.Button);
}

Platform::Observable<Platform::Unit> NewRewardWidget::ClickEvent() const {
    if (Platform::Button* button = _parts.Button.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

// Removes at most one copy per call. With children A and B, a first call destroys A; a second call
// in the same frame skips A, which is still listed, and destroys B.
void NewRewardWidget::ClearDisplayer() {
    Platform::RectTransform* container = _parts.DisplayerContainer.Get();
    if (!container) return;
    // A copy already on its way out stays a child until the frame ends: the next one is the one shown.
    for (int index = 0; index < container->ChildCount(); ++index) {
        Platform::GameObject& child = container->GetChild(index).GetGameObject();
        if (child.IsDestroyPending()) continue;
        Platform::Destroy(child);
        return;
    }
}

// Container and text are switched one by one because a template may have either without the other.
void NewRewardWidget::EnableAmount(bool show) {
    if (auto* container = _parts.AmountContainer.Get()) container->GetGameObject().SetActive(show);
    if (auto* amount = _parts.Amount.Get()) amount->GetGameObject().SetActive(show);
}

// Writes the number as it is, 1 and 0 included; hiding small amounts is up to the caller, through
// EnableAmount.
void NewRewardWidget::SetAmount(int amount) {
    if (auto* text = _parts.Amount.Get()) text->SetText(std::to_string(amount));
}

void NewRewardWidget::EnableBlockchainState(bool show) {
    if (auto* container = _parts.BlockchainStateContainer.Get()) container->GetGameObject().SetActive(show);
    if (auto* badge = _parts.BlockchainState.Get()) badge->GetGameObject().SetActive(show);
}

void NewRewardWidget::SetBlockchainState(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* image = _parts.BlockchainState.Get()) image->SetSprite(std::move(sprite));
}

void NewRewardWidget::SetTitle(const std::string& text) {
    if (auto* title = _parts.Title.Get()) title->SetText(text);
}

void NewRewardWidget::EnableTitle(bool show) {
    if (auto* title = _parts.Title.Get()) title->GetGameObject().SetActive(show);
}

// The description has no switch of its own, so a reused tile keeps the old text until this is
// called again.
void NewRewardWidget::SetDescription(const std::string& text) {
    if (auto* description = _parts.Description.Get()) description->SetText(text);
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
