/*
 * Keeps an on/off state per toggle, and lets a group hold its toggles to one choice. Turning a
 * toggle on goes through Set, which has the group call Set(false) on the others before the
 * toggle's own callback runs. Both sides refer to each other by handles, checked for null before
 * use, and a toggle joins its group in SetGroup or OnEnable.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"

namespace VMR::Platform {

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& toggle : _toggles) {
        if (Toggle* alive = toggle.Get(); alive && alive->IsOn()) on.push_back(alive);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool previous = _allowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to turn the last active toggle off.
    _allowSwitchOff = true;
    // Iterates over a copy, since callbacks run by Set may register or unregister toggles.
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const auto& toggle : toggles) {
        if (Toggle* alive = toggle.Get()) alive->Set(false, sendCallback);
    }
    _allowSwitchOff = previous;
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& existing : _toggles) {
        if (existing.Get() == &toggle) return;
    }
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Handles of toggles that no longer exist are dropped along the way.
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return !h.IsAlive() || h.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const auto& other : toggles) {
        Toggle* alive = other.Get();
        if (!alive || alive == &toggle) continue;
        alive->Set(false, sendCallback);
    }
}

// The copy shares the group handle but isn't registered; OnEnable does that.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), _isOn(other._isOn), _group(other._group), _graphic(other._graphic) {}

Toggle::~Toggle() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(_group);
    map.Remap(_graphic);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = Handle<ToggleGroup>(group);
    if (group) {
        group->Register(*this);
        if (_isOn && IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = Handle<Graphic>(graphic);
    ShowGraphic(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        // Enabling settles the group silently: the others go off without callbacks.
        if (_isOn) group->NotifyToggleOn(*this, false);
    }
    ShowGraphic(true);
}

void Toggle::Set(bool isOn, bool sendCallback) {
    if (_isOn == isOn) return;
    ToggleGroup* group = _group.Get();
    // The group keeps its last toggle on unless it may be switched off.
    if (!isOn && group && group->IsActiveAndEnabled() && !group->AllowSwitchOff() && IsActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* on : group->ActiveToggles()) otherOn = otherOn || on != this;
        if (!otherOn) return;
    }
    // Stored before the group is told, because the others' Set(false) looks for another toggle
    // that is on. With A on and B turning on, A finds B among the active toggles and may go off;
    // stored later, A would refuse and both would end up on.
    _isOn = isOn;
    if (isOn && group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) group->NotifyToggleOn(*this, sendCallback);
    ShowGraphic(false);
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Flip();
}

void Toggle::ShowGraphic(bool instant) {
    // The check graphic stays in place and only its alpha changes, over 0.1 or at once.
    if (Graphic* graphic = _graphic.Get()) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

}  // namespace VMR::Platform
