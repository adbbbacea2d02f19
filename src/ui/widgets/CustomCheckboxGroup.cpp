#include "ui/widgets/CustomCheckboxGroup.h"

#include "platform/rx/Observable.h"
#include "ui/widgets/CustomCheckbox.h"

namespace VMR::Core::UI {

void CustomCheckboxGroup::Start() {
    if (!_checkboxes.empty()) Subscribe();
}

void CustomCheckboxGroup::Subscribe() {
    for (const auto& handle : _checkboxes) {
        CustomCheckbox* box = handle.Get();
        if (!box) continue;
        _disposables.Add(box->IsChecked().AsObservable().Skip(1).Subscribe([this, box](const bool& isChecked) {
            if (isChecked) OnChecked(box);
        }));
    }
}

// The others' unchecking must not come back to the group, so it listens again only afterwards.
void CustomCheckboxGroup::OnChecked(const CustomCheckbox* checked) {
    _disposables.Clear();
    for (const auto& handle : _checkboxes) {
        CustomCheckbox* box = handle.Get();
        if (box && box != checked) box->SetChecked(false);
    }
    Subscribe();
}

}  // namespace VMR::Core::UI
