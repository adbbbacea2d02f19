#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

class Graphic;

struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1.0f);
    Color PressedColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 1.0f);
    Color SelectedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1.0f);
    Color DisabledColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f);
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
};

// Base of the widgets a player operates: interactable (its own switch and every canvas group above),
// a selection state from hover, press and selection, and a transition that tints the target graphic.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The switch and the canvas groups above allow interaction.
    virtual bool IsInteractable() const;
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    // The state hook: the default tints the target graphic for the state.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    // A left-button event on an active, enabled and interactable widget: the only kind that moves a value.
    bool TakesLeftPress(const PointerEventData& eventData) const;
    void RemapReferences(const ReferenceMap& map) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override { EvaluateAndTransition(); }

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Handle<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace VMR::Platform
