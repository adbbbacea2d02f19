/*
 * Runs a dropdown over a fixed list of options. Awake wires the opening button and the loss of
 * focus, and Start wires the options. An option's click reaches Select, which reports the index,
 * shows the title and closes the panel. ShowOptions is the one place that moves the arrow, the
 * flag and the panel, so they stay in step.
 */
#include "collection/shell/ui/DropdownAnimationUIController.h"

#include <algorithm>

#include "collection/shell/ui/DropdownAnimationOption.h"
#include "collection/shell/ui/DropdownFocus.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

using namespace Platform;

void DropdownAnimationUIController::Awake() {
    if (auto* focus = _parts.FocusSelectable.Get())
        _subscriptions.Add(ObservableTriggers::OnDeselectAsObservable(*focus).Subscribe([this](const std::shared_ptr<BaseEventData>& data) {
            // A press on one of the options moves the focus too: the option's own click closes the panel.
            if (!data || !DropdownFocus::PressedInside(*data, _parts.OptionsPanel.Get())) ShowOptions(false);
        }));
    if (auto* button = _parts.DropdownButton.Get())
        _subscriptions.Add(button->OnClickAsObservable().Subscribe([this](const Unit&) { ShowOptions(!_isOpen); }));
    // Starts closed, whatever state the panel was placed in.
    ShowOptions(false);
}

void DropdownAnimationUIController::Start() {
    // The index is captured by value, so the option at position 2 calls Select(2) from then on; an
    // empty handle still uses up its position.
    for (size_t i = 0; i < _parts.Options.size(); ++i)
        if (auto* option = _parts.Options[i].Get()) option->ClickEvent.Add([this, i] { Select(static_cast<int>(i)); });
}

void DropdownAnimationUIController::Select(int index) {
    // Listeners run before the label changes, and a title they set themselves is then replaced by
    // the chosen option's.
    SelectOptionEvent.Raise(index);
    SetSelectedOption(index);
    ShowOptions(false);
}

void DropdownAnimationUIController::ShowOptions(bool state) {
    if (auto* arrow = _parts.Arrow.Get())
        arrow->GetTransform().SetLocalEulerAngles({0, 0, state ? ARROW_OPEN_DEGREES : ARROW_CLOSED_DEGREES});
    _isOpen = state;
    if (auto* panel = _parts.OptionsPanel.Get()) panel->SetActive(state);
}

void DropdownAnimationUIController::SetMaximumAnimation(int level) {
    const int last = static_cast<int>(_parts.Options.size()) - 1;
    // With 5 options, last is 4: level 2 unlocks 0 to 2 and locks 3 and 4, level 9 is capped at 4,
    // and level -1 locks them all.
    const int unlockedUpTo = std::min(level, last);
    for (int i = 0; i <= last; ++i)
        if (auto* option = _parts.Options[static_cast<size_t>(i)].Get()) option->LockOption(i > unlockedUpTo);
}

void DropdownAnimationUIController::SetSelectedOption(int index) {
    if (index < 0 || index >= static_cast<int>(_parts.Options.size())) return;
    auto* option = _parts.Options[static_cast<size_t>(index)].Get();
    // Changes the label only and raises no event, so a caller can show a selection without its
    // listeners running.
    if (auto* text = _parts.SelectedText.Get(); text && option) text->SetText(option->GetTitle());
}

void DropdownAnimationUIController::Enable(bool state) {
    if (auto* button = _parts.DropdownButton.Get()) button->SetInteractable(state);
    const std::shared_ptr<Material> material = state ? nullptr : _parts.GreyscaleMaterial;
    for (Image* image : {_parts.Background.Get(), _parts.Arrow.Get()})
        if (image) image->SetMaterial(material);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
