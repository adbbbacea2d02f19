/*
 * Coordinates a list of dropdowns through their DropdownIndex and IsOpened. The list and both
 * flags are read in Start, so they have to be set before it; changing them later does not renumber
 * or resubscribe.
 */
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::UI {

class CustomDropdown;

// Dropdowns that draw in list order when open, and of which one at a time stays open.
class CustomDropdownGroup : public Platform::Behaviour {
public:
    CustomDropdownGroup() = default;
    // The opened dropdown and the subscriptions are not copied; a copy begins with none open and
    // subscribes in its own Start.
    CustomDropdownGroup(const CustomDropdownGroup& other)
        : Platform::Behaviour(other),
          InvertIndexesOrder(other.InvertIndexesOrder),
          AutomaticClose(other.AutomaticClose),
          _dropdowns(other._dropdowns) {}

    bool InvertIndexesOrder = false;
    bool AutomaticClose = true;

    void SetDropdowns(std::vector<Platform::Handle<CustomDropdown>> dropdowns) { _dropdowns = std::move(dropdowns); }
    // Null while none is open, and also whenever AutomaticClose was off at Start, since nothing
    // tracks the open states then.
    CustomDropdown* OpenedDropdown() const { return _openedDropdown.Get(); }

protected:
    void Start() override;
    void OnDestroy() override { _disposables.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_dropdowns, _openedDropdown); }

private:
    std::vector<Platform::Handle<CustomDropdown>> _dropdowns;
    Platform::Handle<CustomDropdown> _openedDropdown;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::UI
