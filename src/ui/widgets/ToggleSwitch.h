#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Common {

// A passive on/off switch: it reports clicks and changes only when its owner tells it to, so the owner
// may refuse a change or wait for the server first. The start value is taken when the switch is created,
// before any Start, so an owner that sets the state in its own Start keeps it.
class ToggleSwitch : public Platform::Behaviour {
public:
    static constexpr float ON_PIVOT_X = 0.35f;
    static constexpr float OFF_PIVOT_X = 1.5f;
    static constexpr float KNOB_DURATION = 0.3f;
    static constexpr float ICON_FADE_DURATION = 0.1f;
    static constexpr double SELECTED_ICON_DELAY = 0.2;

    ToggleSwitch() = default;
    ToggleSwitch(const ToggleSwitch& other)
        : Platform::Behaviour(other),
          _clickable(other._clickable),
          _startValue(other._startValue),
          _toggleHandle(other._toggleHandle),
          _firstIcon(other._firstIcon),
          _secondIcon(other._secondIcon),
          _selectedColor(other._selectedColor),
          _disableColor(other._disableColor),
          _isOn(other._isOn),
          _startPending(other._startPending) {}
    ~ToggleSwitch() override;

    void SetParts(Core::UI::Clickable* clickable, Platform::RectTransform* toggleHandle, Platform::Graphic* firstIcon,
                  Platform::Graphic* secondIcon) {
        _clickable = clickable;
        _toggleHandle = toggleHandle;
        _firstIcon = firstIcon;
        _secondIcon = secondIcon;
    }
    void SetStartValue(bool startValue) { _startValue = startValue; }
    void SetColors(Platform::Color selectedColor, Platform::Color disableColor) {
        _selectedColor = selectedColor;
        _disableColor = disableColor;
    }

    // One value per left click; empty without a clickable.
    Platform::Observable<Platform::Unit> ClickEvent() const;
    // The start value until it is applied or an owner sets the state.
    bool GetIsOn() const { return _isOn || (_startPending && _startValue); }
    void SetIsOn(bool state, bool instantSwitch = false);
    void Toggle() { SetIsOn(!GetIsOn(), false); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_clickable, _toggleHandle, _firstIcon, _secondIcon);
    }

private:
    void ApplyStartValue();
    void ShowInstant();
    Platform::Task<> AnimateAsync(bool state, Platform::CancellationToken token);

    Platform::Handle<Core::UI::Clickable> _clickable;
    bool _startValue = false;
    Platform::Handle<Platform::RectTransform> _toggleHandle;
    Platform::Handle<Platform::Graphic> _firstIcon;
    Platform::Handle<Platform::Graphic> _secondIcon;
    Platform::Color _selectedColor = Platform::Color::White();
    Platform::Color _disableColor = Platform::Color::White();
    bool _isOn = false;
    // Until the start value is applied or an owner sets the state.
    bool _startPending = true;
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
};

}  // namespace VMR::Core::Scenes::Common
