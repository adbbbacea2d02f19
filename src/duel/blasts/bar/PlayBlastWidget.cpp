/*
 * Shows one blast's button on the bar and passes its clicks and drags on to whoever subscribes.
 * The setters write straight to the UI parts and keep no state, and a part whose handle is empty
 * is skipped, so a layout may leave some out.
 */
#include "duel/blasts/bar/PlayBlastWidget.h"

#include <string>

#include "duel/hud/ui/common/PlayBumper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Draggable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {

// A part missing from this list would not be remapped along with the rest.
void PlayBlastWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Icon, _parts.CostBackground, _parts.CostText, _parts.LevelText, _parts.LockIcon, _parts.CountBackground,
                 _parts.CountText, _parts.Button, _parts.Drag, _parts.Bumper);
}

// Without a button the caller still gets an observable, a default one.
Platform::Observable<Platform::Unit> PlayBlastWidget::ClickEvent() const {
    if (auto* button = _parts.Button.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

// Drags with other mouse buttons are filtered out here, so subscribers needn't check.
Platform::Observable<Core::UI::DragEvent> PlayBlastWidget::DragEvent() const {
    if (auto* drag = _parts.Drag.Get())
        return drag->DragEvent().Where([](const Core::UI::DragEvent& evt) { return evt.IsLeftButton(); });
    return Platform::Observable<Core::UI::DragEvent>();
}

void PlayBlastWidget::SetBlast(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(std::move(sprite));
}

void PlayBlastWidget::SetCost(int cost) {
    if (auto* text = _parts.CostText.Get()) text->SetText(std::to_string(cost));
}

void PlayBlastWidget::SetLevel(int level) {
    if (auto* text = _parts.LevelText.Get()) text->SetText(std::to_string(level));
}

void PlayBlastWidget::SetCostColor(Platform::Color color) {
    if (auto* text = _parts.CostText.Get()) text->SetColor(color);
}

// The icon and the cost's background share one material, hence no move on the first use.
void PlayBlastWidget::SetMaterial(std::shared_ptr<Platform::Material> material) {
    if (auto* icon = _parts.Icon.Get()) icon->SetMaterial(material);
    if (auto* background = _parts.CostBackground.Get()) background->SetMaterial(material);
}

void PlayBlastWidget::SetLocked(bool isLocked) {
    if (auto* lock = _parts.LockIcon.Get()) lock->GetGameObject().SetActive(isLocked);
}

// The graphic's raycast target follows the flag, so a disabled button stops catching the pointer
// too.
void PlayBlastWidget::SetInteractable(bool isInteractable) {
    auto* button = _parts.Button.Get();
    if (!button) return;
    button->SetInteractable(isInteractable);
    if (auto* graphic = button->TargetGraphic()) graphic->SetRaycastTarget(isInteractable);
}

// A negative count hides the badge, while 0 still shows: -1 is written to the text, but its
// background is switched off.
void PlayBlastWidget::SetCount(int count) {
    if (auto* text = _parts.CountText.Get()) text->SetText(std::to_string(count));
    if (auto* background = _parts.CountBackground.Get()) background->GetGameObject().SetActive(count >= 0);
}

void PlayBlastWidget::Bump() {
    if (auto* bumper = _parts.Bumper.Get()) bumper->Bump();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View
