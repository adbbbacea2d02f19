/*
 * Turns a button's click into ClickEvent and shows the lock state, skipping whichever part is
 * missing.
 */
#include "collection/shell/ui/DropdownAnimationOption.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

void DropdownAnimationOption::Awake() {
    if (auto* button = _parts.Button.Get())
        _subscriptions.Add(button->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { ClickEvent.Raise(); }));
}

// True disables the button and shows the lock icon, false does the opposite, so the look and the
// behaviour change together.
void DropdownAnimationOption::LockOption(bool state) {
    if (auto* button = _parts.Button.Get()) button->SetInteractable(!state);
    if (auto* lock = _parts.LockIcon.Get()) lock->SetActive(state);
}

std::string DropdownAnimationOption::GetTitle() const {
    const auto* title = _parts.Title.Get();
    return title ? title->GetText() : std::string();
}

void DropdownAnimationOption::RemapReferences(const Platform::ReferenceMap& map) {
    // Lists each handle in Parts; one added there must be added here to be remapped.
    map.RemapAll(_parts.Button, _parts.LockIcon, _parts.Title);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
