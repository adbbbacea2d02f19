/*
 * Fills and switches the parts of the reward view through handles, looking each one up at call
 * time; a part that is absent makes the call do nothing or return null. The single-reward page and
 * the recap page are separate containers, and nothing here keeps them exclusive, so the caller
 * switches both. Recap tiles are copies of one template: CreateRecapReward makes them and records
 * them in _widgets, ClearRecap destroys what is recorded. A caller that refills the recap
 * therefore clears it first, or the new tiles join the old ones.
 */
#include "missions/rewards/NewRewardUIController.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CarouselDots.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {

using namespace Platform;

namespace {

void SetShown(const Handle<RectTransform>& rect, bool show) {
    if (RectTransform* found = rect.Get()) found->GetGameObject().SetActive(show);
}

}  // namespace

NewRewardWidget* NewRewardUIController::RewardWidget() const { return _parts.RewardWidget.Get(); }

Scenes::Common::UI::CarouselDots* NewRewardUIController::Dots() const { return _parts.Dots.Get(); }

Observable<Unit> NewRewardUIController::ClickEvent() const {
    if (Button* button = _parts.Btn.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

// The template is a widget in the scene itself, so left on it would show as an extra tile.
void NewRewardUIController::Start() {
    if (NewRewardWidget* recapTemplate = _parts.RecapRewardTemplate.Get()) recapTemplate->GetGameObject().SetActive(false);
}

void NewRewardUIController::Show(bool show) { SetShown(_parts.MainContainer, show); }

void NewRewardUIController::ClearRecap() {
    if (!_widgets || _widgets->empty()) return;
    for (const Handle<NewRewardWidget>& widget : *_widgets) {
        NewRewardWidget* tile = widget.Get();
        // A tile that is already gone is skipped; its dead handle leaves the list with the clear
        // below.
        if (!tile) continue;
        // Out of the layout now: the destroy itself waits for the end of the frame.
        tile->GetGameObject().SetActive(false);
        Destroy(tile->GetGameObject());
    }
    // Without this, a second ClearRecap in the same frame could find the tiles still waiting to be
    // destroyed and destroy them again.
    _widgets->clear();
}

NewRewardWidget* NewRewardUIController::CreateRecapReward() {
    const NewRewardWidget* recapTemplate = _parts.RecapRewardTemplate.Get();
    RectTransform* container = _parts.RecapRewardContainer.Get();
    if (!recapTemplate || !container) return nullptr;
    // The injected service makes the copy once Construct has run; until then the platform's own
    // call does, with the same template and parent.
    NewRewardWidget& tile = _instantiation ? _instantiation->Instantiate(*recapTemplate, container)
                                           : Platform::Instantiate(*recapTemplate, container);
    // A copy taken after Start comes from a template that is switched off, so it is switched on
    // explicitly.
    tile.GetGameObject().SetActive(true);
    if (!_widgets) _widgets.emplace();
    _widgets->emplace_back(&tile);
    return &tile;
}

void NewRewardUIController::EnableSoloRewardContainer(bool enable) { SetShown(_parts.RewardMainContainer, enable); }

void NewRewardUIController::EnableRecap(bool enable) { SetShown(_parts.RecapMainContainer, enable); }

void NewRewardUIController::SetRewardName(const std::string& text) {
    if (Text* name = _parts.RewardName.Get()) name->SetText(text);
}

void NewRewardUIController::EnableUnlockCondition(bool enable) { SetShown(_parts.UnlockConditionContainer, enable); }

void NewRewardUIController::SetUnlockCondition(const std::string& text) {
    if (Text* condition = _parts.UnlockCondition.Get()) condition->SetText(text);
}

void NewRewardUIController::RemapReferences(const ReferenceMap& map) {
    // Lists every handle of Parts; one added there has to be added here too, or the map never
    // reaches it.
    map.RemapAll(_parts.RewardName, _parts.UnlockCondition, _parts.Btn, _parts.MainContainer, _parts.RewardMainContainer,
                 _parts.RecapMainContainer, _parts.UnlockConditionContainer, _parts.RecapRewardContainer,
                 _parts.RecapRewardTemplate, _parts.RewardWidget, _parts.Dots);
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
