/*
 * Declares an on/off widget and the group that ties several of them together. Both public setters
 * of the state funnel into the private Set and differ just in whether listeners are told. Toggle
 * and ToggleGroup are friends, so the group can reach Set and a toggle can reach Register,
 * Unregister and NotifyToggleOn without these becoming public.
 */
#pragma once

#include <vector>

#include "platform/rx/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

class Graphic;
class Toggle;

// At most one toggle of the group is on; with switch-off allowed, none may be.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    // Copies the setting but not the members: the copy starts with an empty list, as the toggles
    // registered with the other group are not its own.
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), _allowSwitchOff(other._allowSwitchOff) {}

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);

    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

// An on/off selectable: a click flips it (unless its group keeps it on); its graphic (the check mark)
// shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    // Written by hand because UiEvent cannot be copied, which rules out a defaulted copy;
    // listeners stay with the source toggle.
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }
    // The stream ends quietly when the toggle, and with it the event, is destroyed.
    Observable<bool> OnValueChangedAsObservable() { return _onValueChanged.AsObservable(); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool isOn, bool sendCallback);
    void Flip();
    void ShowGraphic(bool instant);

    bool _isOn = true;
    Handle<ToggleGroup> _group;
    Handle<Graphic> _graphic;
    UiEvent<bool> _onValueChanged;
};

}  // namespace VMR::Platform
