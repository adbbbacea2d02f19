/*
 * Passes a toggle control's changes on as click events and draws the selected look separately.
 * Listen ties the control to the click stream and runs again whenever the parts change or are
 * remapped. SetIsOn is silent, while SetSelected publishes each call, even when the state is the
 * same.
 */
#include "collection/filters/NewCollectionFilterToggle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters::UI {

using namespace Platform;

void NewCollectionFilterToggle::SetParts(Parts parts) {
    _parts = std::move(parts);
    Listen();
}

void NewCollectionFilterToggle::Listen() {
    // Both SetParts and a remap come here, so the earlier subscription goes first; otherwise one
    // click could be reported twice.
    _toggleSubscription.Dispose();
    auto* toggle = _parts.Toggle.Get();
    if (!toggle) return;
    // Only a notified change reaches here: the silent SetIsOn never loops back into a click.
    _toggleSubscription = toggle->OnValueChangedAsObservable().Subscribe([this](const bool& isOn) { _clicked.OnNext(isOn); });
}

void NewCollectionFilterToggle::SetIsOn(bool isOn) {
    if (auto* toggle = _parts.Toggle.Get()) toggle->SetIsOnWithoutNotify(isOn);
}

void NewCollectionFilterToggle::SetSelected(bool state) {
    if (auto* glow = _parts.Glow.Get()) glow->SetActive(state);
    // A label found here is kept in the parts, so later calls skip the search.
    if (!_parts.Text) {
        if (auto* found = GetComponentInChildren<Text>(true)) _parts.Text = found;
    }
    if (auto* text = _parts.Text.Get()) text->SetColor(state ? SELECT_COLOR : UNSELECT_COLOR);
    _selected.OnNext(state);
}

void NewCollectionFilterToggle::SetIsOnAndSelected(bool state) {
    SetIsOn(state);
    SetSelected(state);
}

void NewCollectionFilterToggle::OnDestroy() { _toggleSubscription.Dispose(); }

void NewCollectionFilterToggle::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Toggle, _parts.Glow, _parts.Text);
    // A copy listens to its own control.
    Listen();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters::UI
