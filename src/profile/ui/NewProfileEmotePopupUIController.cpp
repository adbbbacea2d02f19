/*
 * Turns taps on the quit button and the emote slots into the page's two events, and switches the
 * page and its loader on or off. Start subscribes to the parts it finds at that moment, so
 * SetParts has to come first; an empty handle is skipped.
 */
#include "profile/ui/NewProfileEmotePopupUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "profile/ui/CosmeticPoolContainer.h"
#include "profile/ui/EmoteSlotWidget.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

void NewProfileEmotePopupUIController::Start() {
    if (auto* quit = _parts.QuitBtn.Get())
        _lifeDisposables.Add(quit->OnClickAsObservable().Subscribe([this](const Unit&) { _quitEvent->OnNext(Unit{}); }));
    for (size_t i = 0; i < _parts.Slots.size(); ++i) {
        // Captured by value, so each tap reports its own position: the third slot publishes 2,
        // even when the second handle is empty and skipped.
        const int index = static_cast<int>(i);
        if (auto* slot = _parts.Slots[i].Get())
            _lifeDisposables.Add(slot->ClickEvent().Subscribe([this, index](const Unit&) { _clickOnSlotEvent->OnNext(index); }));
    }
}

void NewProfileEmotePopupUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.QuitBtn, _parts.EmotePooler, _parts.EmoteLoader);
    // The slots sit in a vector, so they are remapped one by one.
    for (auto& slot : _parts.Slots) map.Remap(slot);
}

void NewProfileEmotePopupUIController::Show(bool show) {
    if (auto* container = _parts.Container.Get()) container->SetActive(show);
}

void NewProfileEmotePopupUIController::EnableEmoteLoader(bool enable) {
    if (auto* loader = _parts.EmoteLoader.Get()) loader->SetActive(enable);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
