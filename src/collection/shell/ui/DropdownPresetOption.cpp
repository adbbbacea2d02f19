/*
 * Forwards the clicks of three buttons to three callback lists, and gives access to the title and
 * to the visibility of the save and delete buttons.
 */
#include "collection/shell/ui/DropdownPresetOption.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

void DropdownPresetOption::Awake() {
    const auto forward = [this](Platform::Button* button, DropdownCallbacks<>& event) {
        // The event is captured by reference. That holds because it is a member of this same
        // option, and the destructor ends the subscriptions before the members go.
        if (button) _subscriptions.Add(button->OnClickAsObservable().Subscribe([&event](const Platform::Unit&) { event.Raise(); }));
    };
    forward(_parts.Button.Get(), ClickEvent);
    forward(_parts.SaveButton.Get(), SaveEvent);
    forward(_parts.DeleteButton.Get(), DeleteEvent);
}

void DropdownPresetOption::SetTitle(const std::string& title) {
    if (auto* text = _parts.Title.Get()) text->SetText(title);
}

std::string DropdownPresetOption::GetTitle() const {
    const auto* title = _parts.Title.Get();
    return title ? title->GetText() : std::string();
}

void DropdownPresetOption::EnableSave(bool state) {
    // Shows or hides the whole button object instead of greying it out, so save and delete can
    // take turns in the row.
    if (auto* save = _parts.SaveButton.Get()) save->GetGameObject().SetActive(state);
}

void DropdownPresetOption::EnableDelete(bool state) {
    if (auto* remove = _parts.DeleteButton.Get()) remove->GetGameObject().SetActive(state);
}

void DropdownPresetOption::RemapReferences(const Platform::ReferenceMap& map) {
    // A handle added to Parts must be listed here as well to be remapped.
    map.RemapAll(_parts.Button, _parts.SaveButton, _parts.DeleteButton, _parts.Title);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
