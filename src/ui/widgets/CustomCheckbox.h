/*
 * Shows one object while checked and another while unchecked. The button is handed to the base
 * class, and the state arrives through OnCheckedChanged, so the two object handles are all that is
 * stored here.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/widgets/CheckableWidget.h"

namespace VMR::Core::UI {

// A box that a press checks or unchecks while it is interactable.
class CustomCheckbox : public CheckableWidget {
public:
    CustomCheckbox() = default;
    CustomCheckbox(const CustomCheckbox& other)
        : CheckableWidget(other), _checked(other._checked), _unchecked(other._unchecked) {}

    void SetParts(Platform::GameObject* checkedObject, Platform::GameObject* uncheckedObject, Platform::Button* button) {
        _checked = checkedObject;
        _unchecked = uncheckedObject;
        SetButton(button);
    }

protected:
    // Either object may be missing; the other one is still switched.
    void OnCheckedChanged(bool isChecked) override {
        if (Platform::GameObject* shown = _checked.Get()) shown->SetActive(isChecked);
        if (Platform::GameObject* shown = _unchecked.Get()) shown->SetActive(!isChecked);
    }
    void RemapReferences(const Platform::ReferenceMap& map) override {
        // The base class has references of its own, so the map must be passed on as well as
        // applied to the two handles here.
        CheckableWidget::RemapReferences(map);
        map.RemapAll(_checked, _unchecked);
    }

private:
    Platform::Handle<Platform::GameObject> _checked;
    Platform::Handle<Platform::GameObject> _unchecked;
};

}  // namespace VMR::Core::UI
