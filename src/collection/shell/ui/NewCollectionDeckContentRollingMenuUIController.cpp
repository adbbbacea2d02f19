/*
 * Adds copy, export and delete to the base menu by passing each button's click into a subject of
 * its own; the lifecycle overrides pair their own step with the base's.
 */
#include "collection/shell/ui/NewCollectionDeckContentRollingMenuUIController.h"

#include "overlays/audio/AudioService.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

void NewCollectionDeckContentRollingMenuUIController::Start() {
    // Wires the button that opens the menu, which this class does not do itself.
    NewCollectionBaseRollingMenu::Start();
    const auto forward = [this](Platform::Button* button, Platform::Subject<Platform::Unit>& subject) {
        // The captured subject belongs to this object, and the destructor disposes _buttons before
        // the subjects are freed.
        if (button) _buttons.Add(button->OnClickAsObservable().Subscribe([&subject](const Platform::Unit&) { subject.OnNext(Platform::Unit{}); }));
    };
    forward(_parts.CopyButton.Get(), *_copy);
    forward(_parts.ExportButton.Get(), *_export);
    forward(_parts.DeleteButton.Get(), *_delete);
}

void NewCollectionDeckContentRollingMenuUIController::OnDestroy() {
    _buttons.Dispose();
    NewCollectionBaseRollingMenu::OnDestroy();
}

void NewCollectionDeckContentRollingMenuUIController::EnableCopy(bool enable) {
    // The button stays visible and only stops taking clicks.
    if (auto* copy = _parts.CopyButton.Get()) copy->SetInteractable(enable);
}

void NewCollectionDeckContentRollingMenuUIController::RemapReferences(const Platform::ReferenceMap& map) {
    NewCollectionBaseRollingMenu::RemapReferences(map);
    map.RemapAll(_parts.CopyButton, _parts.ExportButton, _parts.DeleteButton);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
