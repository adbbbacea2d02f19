/*
 * Passes the slot button's clicks on as the widget's own event and paints the emote's picture.
 */
#include "profile/ui/EmoteSlotWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

void EmoteSlotWidget::Start() {
    // The button is read once, here, so it must be assigned before Start; without one the slot
    // simply never reports a click.
    if (auto* button = _slotBtn.Get())
        _clickSubscription = button->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _clickEvent->OnNext(Platform::Unit{}); });
}

void EmoteSlotWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_slotBtn, _art); }

void EmoteSlotWidget::EnableArt(bool enable) {
    // Switches the picture's object and leaves its sprite in place. SetArt in turn does not show a
    // hidden picture, so filling a slot may take both calls.
    if (auto* art = _art.Get()) art->GetGameObject().SetActive(enable);
}

void EmoteSlotWidget::SetArt(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* art = _art.Get()) art->SetSprite(std::move(sprite));
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
