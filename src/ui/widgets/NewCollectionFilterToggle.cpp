#include "ui/widgets/NewCollectionFilterToggle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

void NewCollectionFilterToggle::SetParts(Parts parts) {
    _parts = std::move(parts);
    Listen();
}

void NewCollectionFilterToggle::Listen() {
    _toggleSubscription.Dispose();
    auto* toggle = _parts.Toggle.Get();
    if (!toggle) return;
    // Only a notified change reaches here: the silent SetIsOn never loops back into a click.
    _toggleSubscription = toggle->OnValueChangedAsObservable().Subscribe([this](bool isOn) { _clicked.OnNext(isOn); });
}

void NewCollectionFilterToggle::SetIsOn(bool isOn) {
    if (auto* toggle = _parts.Toggle.Get()) toggle->SetIsOnWithoutNotify(isOn);
}

bool NewCollectionFilterToggle::IsOn() const {
    const auto* toggle = _parts.Toggle.Get();
    return toggle && toggle->IsOn();
}

void NewCollectionFilterToggle::SetSelected(bool state) {
    if (auto* glow = _parts.Glow.Get()) glow->SetActive(state);
    if (!_parts.Text.Get()) _parts.Text = GetGameObject().GetComponentInChildren<Platform::Text>(true);
    if (auto* text = _parts.Text.Get()) text->SetColor(state ? SELECT_COLOR : UNSELECT_COLOR);
    _enableState.OnNext(state);
}

void NewCollectionFilterToggle::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Toggle, _parts.Glow, _parts.Text);
    // A copy listens to its own control.
    Listen();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
