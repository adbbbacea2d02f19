/*
 * Numbers the dropdowns for their draw order and, with AutomaticClose on, subscribes to their open
 * states so that opening one closes the one before it.
 */
#include "ui/widgets/CustomDropdownGroup.h"

#include "ui/widgets/CustomDropdown.h"

namespace VMR::Core::UI {

void CustomDropdownGroup::Start() {
    if (_dropdowns.empty()) return;
    const int count = static_cast<int>(_dropdowns.size());
    // Three dropdowns get 0, 1, 2, or 3, 2, 1 when inverted. A missing one is skipped but still
    // uses up its number.
    for (int i = 0; i < count; ++i) {
        CustomDropdown* dropdown = _dropdowns[static_cast<size_t>(i)].Get();
        if (!dropdown) continue;
        // Inverted, the dropdowns higher in the list draw above the ones after them.
        dropdown->DropdownIndex = InvertIndexesOrder ? count - i : i;
        if (!AutomaticClose) continue;
        Platform::Handle<CustomDropdown> handle(dropdown);
        _disposables.Add(dropdown->IsOpened().Subscribe([this, handle](const bool& isOpened) {
            if (isOpened) {
                CustomDropdown* previous = _openedDropdown.Get();
                // Closing notifies this same handler for the previous dropdown, which resets
                // _openedDropdown before the new handle is stored below.
                if (previous && !(handle == _openedDropdown)) previous->SetOpened(false);
                _openedDropdown = handle;
            } else if (handle == _openedDropdown) {
                _openedDropdown.Reset();
            }
        }));
    }
}

}  // namespace VMR::Core::UI
