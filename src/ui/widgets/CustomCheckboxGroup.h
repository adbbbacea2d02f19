/*
 * Links checkboxes through subscriptions to their checked state. Start subscribes, and a box that
 * becomes checked reaches OnChecked, which drops the subscriptions, unchecks the other boxes and
 * subscribes again.
 */
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::UI {

class CustomCheckbox;

// Keeps at most one of its boxes checked: checking one unchecks the others.
class CustomCheckboxGroup : public Platform::Behaviour {
public:
    CustomCheckboxGroup() = default;
    CustomCheckboxGroup(const CustomCheckboxGroup& other) : Platform::Behaviour(other), _checkboxes(other._checkboxes) {}

    // Stores the handles without subscribing, so the list has to be set before Start to be
    // listened to from the beginning.
    void SetCheckboxes(std::vector<Platform::Handle<CustomCheckbox>> checkboxes) { _checkboxes = std::move(checkboxes); }

protected:
    void Start() override;
    void OnDestroy() override { _disposables.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_checkboxes); }

private:
    void Subscribe();
    void OnChecked(const CustomCheckbox* checked);

    std::vector<Platform::Handle<CustomCheckbox>> _checkboxes;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::UI
