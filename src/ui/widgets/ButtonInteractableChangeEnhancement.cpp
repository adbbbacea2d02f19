/*
 * Extends the button's state change to the graphics below it. Start gathers them once, and each
 * later transition runs the base button first, then picks the colour of the new state and fades
 * every gathered graphic that still exists.
 */
#include "ui/widgets/ButtonInteractableChangeEnhancement.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common::UI {

// At start rather than on waking: the target graphic is set after the button is added.
void ButtonInteractableChangeEnhancement::Start() {
    Platform::Button::Start();
    Collect();
}

void ButtonInteractableChangeEnhancement::Collect() {
    _collected = true;
    // Emptied first, so a repeated gathering adds no duplicates.
    _childGraphics.clear();
    const Platform::Graphic* target = TargetGraphic();
    // Compared by object rather than by graphic: the base button already tints the target.
    const Platform::GameObject* targetObject = target ? &target->GetGameObject() : nullptr;
    for (Platform::Graphic* graphic : GetGameObject().GetComponentsInChildren<Platform::Graphic>(true))
        if (&graphic->GetGameObject() != targetObject) _childGraphics.emplace_back(graphic);
}

void ButtonInteractableChangeEnhancement::DoStateTransition(SelectionState state, bool instant) {
    Platform::Button::DoStateTransition(state, instant);
    // Transitions that arrive before Start reach the base button alone, as there are no gathered
    // graphics yet.
    if (!_collected) return;
    const Platform::ColorBlock& colors = Colors();
    Platform::Color color = Platform::Color::White();
    switch (state) {
        case SelectionState::Normal: color = colors.NormalColor; break;
        case SelectionState::Highlighted: color = colors.HighlightedColor; break;
        case SelectionState::Pressed: color = colors.PressedColor; break;
        case SelectionState::Selected: color = colors.SelectedColor; break;
        case SelectionState::Disabled: color = colors.DisabledColor; break;
    }
    // An instant change uses the same fade with a duration of 0.
    const float duration = instant ? 0.0f : colors.FadeDuration;
    for (auto& handle : _childGraphics) {
        Platform::Graphic* graphic = handle.Get();
        // A child destroyed since the gathering is skipped.
        if (!graphic) continue;
        graphic->SetRendererAlpha(color.a * colors.ColorMultiplier);
        graphic->CrossFadeColor(color, duration, true, true);
    }
}

}  // namespace VMR::Core::Scenes::Common::UI
