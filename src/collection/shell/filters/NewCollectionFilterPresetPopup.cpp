/*
 * Ties the three buttons of a naming popup to three events, raising the event first and hiding the
 * popup after it, and skips any part whose handle is empty.
 */
#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

void NewCollectionFilterPresetPopup::Start() {
    if (auto* accept = _parts.AcceptButton.Get())
        _subscriptions.Add(accept->OnClickAsObservable().Subscribe([this](const Platform::Unit&) {
            // The text must be read before Show, which empties the field. Without a field the name
            // is an empty string.
            const auto* field = _parts.InputField.Get();
            OnAcceptEvent.Raise(field ? field->GetText() : std::string());
            // Runs after the listeners, so one that reopens the popup from its handler would see
            // it closed again.
            Show(false);
        }));
    if (auto* cancel = _parts.CancelButton.Get())
        _subscriptions.Add(cancel->OnClickAsObservable().Subscribe([this](const Platform::Unit&) {
            OnCancelEvent.Raise();
            Show(false);
        }));
    if (auto* quit = _parts.QuitButton.Get())
        _subscriptions.Add(quit->OnClickAsObservable().Subscribe([this](const Platform::Unit&) {
            OnQuitEvent.Raise();
            Show(false);
        }));
    // The popup starts hidden, with an empty field.
    Show(false);
}

void NewCollectionFilterPresetPopup::Show(bool state) {
    if (auto* container = _parts.Container.Get()) container->SetActive(state);
    // Set without notifying, so clearing is not taken for typing.
    if (auto* field = _parts.InputField.Get()) field->SetTextWithoutNotify(std::string());
}

bool NewCollectionFilterPresetPopup::IsShown() const {
    const auto* container = _parts.Container.Get();
    return container && container->ActiveSelf();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
