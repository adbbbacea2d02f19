/*
 * Runs a dropdown whose options are cloned from a template at run time. CreateOption gives each
 * clone its position in _options, and the clone's callbacks pass that index on to the public
 * events. A click also updates the label, swaps the save and delete buttons and closes the panel.
 * Save, delete and add only raise events: the list itself changes in CreateOption and ClearOptions
 * alone.
 */
#include "collection/shell/ui/DropdownPresetUIController.h"

#include "collection/shell/ui/DropdownPresetOption.h"
#include "collection/shell/ui/DropdownFocus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

using namespace Platform;

void DropdownPresetUIController::Awake() {
    if (auto* focus = _parts.FocusSelectable.Get())
        _subscriptions.Add(ObservableTriggers::OnDeselectAsObservable(*focus).Subscribe([this](const std::shared_ptr<BaseEventData>& data) {
            // A press on one of the options moves the focus too: the option's own click closes the panel.
            if (!data || !DropdownFocus::PressedInside(*data, _parts.OptionsPanel.Get())) ShowOptions(false);
        }));
    if (auto* button = _parts.DropdownButton.Get())
        _subscriptions.Add(button->OnClickAsObservable().Subscribe([this](const Unit&) { ShowOptions(!_isOpen); }));
    if (auto* add = _parts.AddPresetButton.Get())
        _subscriptions.Add(add->OnClickAsObservable().Subscribe([this](const Unit&) {
            // Listeners run while the panel is still open; it closes once they return.
            AddPresetEvent.Raise();
            ShowOptions(false);
        }));
    ShowOptions(false);
    // The template serves only as a source for clones, so it is hidden; CreateOption activates
    // each clone itself.
    if (auto* optionTemplate = _parts.OptionTemplate.Get()) optionTemplate->GetGameObject().SetActive(false);
}

void DropdownPresetUIController::ShowOptions(bool state) {
    if (auto* arrow = _parts.Arrow.Get())
        arrow->GetTransform().SetLocalEulerAngles({0, 0, state ? ARROW_OPEN_DEGREES : ARROW_CLOSED_DEGREES});
    _isOpen = state;
    if (auto* panel = _parts.OptionsPanel.Get()) panel->SetActive(state);
}

DropdownPresetOption* DropdownPresetUIController::CreateOption(const std::string& name, bool disableDelete) {
    const auto* optionTemplate = _parts.OptionTemplate.Get();
    auto* panel = _parts.OptionsPanel.Get();
    // Checked before anything is cloned, so a failed call leaves the list and the panel as they
    // were.
    if (!_instantiation || !optionTemplate || !panel) return nullptr;
    DropdownPresetOption& option = _instantiation->Instantiate(*optionTemplate, &panel->GetTransform());
    option.SetTitle(name);
    // The size before the append is the new option's index: with two options present, the third
    // gets 2. The callbacks keep that number for good, so options must not shift position while
    // they live.
    const int index = static_cast<int>(_options.size());
    option.ClickEvent.Add([this, index] { Select(index); });
    option.DeleteEvent.Add([this, index] { OnDeleteOption(index); });
    option.SaveEvent.Add([this, index] { OnSaveOption(index); });
    option.GetGameObject().SetActive(true);
    // This lasts for option 0, which SetSelected skips; for later options SetSelected decides anew
    // whether delete shows.
    if (disableDelete) option.EnableDelete(false);
    _options.emplace_back(&option);
    // Repeated for each option, because the clone has just become a new child of the panel.
    if (auto* addRow = _parts.AddPresetRow.Get()) addRow->GetTransform().SetAsLastSibling();
    return &option;
}

void DropdownPresetUIController::Select(int index) {
    SelectOptionEvent.Raise(index);
    SetSelected(index);
    ShowOptions(false);
}

void DropdownPresetUIController::SetSelected(int index) {
    if (index >= 0 && index < static_cast<int>(_options.size()))
        if (auto* option = _options[static_cast<size_t>(index)].Get()) SetSelectedText(option->GetTitle());
    // With 3 options, index 2 gives option 1 delete and option 2 save. Index 0, or one out of
    // range such as -1, gives both of them delete.
    for (size_t i = 1; i < _options.size(); ++i) {
        auto* option = _options[i].Get();
        if (!option) continue;
        const bool selected = static_cast<int>(i) == index;
        option->EnableSave(selected);
        option->EnableDelete(!selected);
    }
}

void DropdownPresetUIController::ClearOptions() {
    for (auto& option : _options)
        if (auto* live = option.Get()) Platform::Destroy(live->GetGameObject());
    // Indices start again from 0 with the next CreateOption.
    _options.clear();
}

void DropdownPresetUIController::SetSelectedText(const std::string& text) {
    if (auto* selected = _parts.SelectedText.Get()) selected->SetText(text);
}

void DropdownPresetUIController::EnableAddPreset(bool state) {
    if (auto* addRow = _parts.AddPresetRow.Get()) addRow->SetActive(state);
}

void DropdownPresetUIController::Enable(bool state) {
    if (auto* button = _parts.DropdownButton.Get()) button->SetInteractable(state);
    const std::shared_ptr<Material> material = state ? nullptr : _parts.GreyscaleMaterial;
    for (Image* image : {_parts.Background.Get(), _parts.Arrow.Get()})
        if (image) image->SetMaterial(material);
}

std::vector<DropdownPresetOption*> DropdownPresetUIController::Options() const {
    std::vector<DropdownPresetOption*> options;
    // Empty handles are skipped, so a position in the result can differ from the index that the
    // events report.
    for (const auto& option : _options)
        if (auto* live = option.Get()) options.push_back(live);
    return options;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
