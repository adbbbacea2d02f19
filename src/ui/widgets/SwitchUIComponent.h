/*
 * Holds the switch's state and parts and routes its inputs into SetValue. A click flips IsEnabled
 * through SwitchValue, while Start applies the stored value once, so anyone subscribed by then
 * receives the initial state as well. The subject and the token source are left out when copying.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Common::UI {

// An on/off switch that flips itself on a click and reports every value it applies, unchanged ones too.
class SwitchUIComponent : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    // The knob rests at local x = 30 when on and -30 when off, a full travel of 60.
    static constexpr float KNOB_X = 30.0f;
    static constexpr float SLIDE_DURATION = 0.1f;

    SwitchUIComponent() = default;
    // The value is copied with the colours and handles, so the copy's Start applies the state the
    // source had.
    SwitchUIComponent(const SwitchUIComponent& other)
        : Platform::Behaviour(other),
          Platform::IPointerClickHandler(other),
          IsEnabled(other.IsEnabled),
          _enabledText(other._enabledText),
          _disabledText(other._disabledText),
          _enabledColor(other._enabledColor),
          _disabledColor(other._disabledColor),
          _state(other._state) {}
    ~SwitchUIComponent() override;

    void SetParts(Platform::Text* enabledText, Platform::Text* disabledText, Platform::Transform* state,
                  Platform::Color enabledColor, Platform::Color disabledColor) {
        _enabledText = enabledText;
        _disabledText = disabledText;
        _state = state;
        _enabledColor = enabledColor;
        _disabledColor = disabledColor;
    }

    // Writing this directly changes neither colours nor knob and notifies nobody; before Start it
    // sets the value that Start applies.
    bool IsEnabled = false;
    Platform::Observable<bool> OnIsEnabledChangeEvent() const { return _changed.AsObservable(); }

    void SetValue(bool isEnabled);
    void SwitchValue() { SetValue(!IsEnabled); }
    void OnPointerClick(Platform::PointerEventData&) override { SwitchValue(); }

protected:
    void Start() override { SetValue(IsEnabled); }
    void OnDestroy() override;
    // Covers the handles the copy constructor takes over; a new handle field needs a place in
    // both.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_enabledText, _disabledText, _state);
    }

private:
    Platform::Handle<Platform::Text> _enabledText;
    Platform::Handle<Platform::Text> _disabledText;
    Platform::Color _enabledColor = Platform::Color::White();
    Platform::Color _disabledColor = Platform::Color::White();
    Platform::Handle<Platform::Transform> _state;
    Platform::Subject<bool> _changed;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
};

}  // namespace VMR::Core::Scenes::Common::UI
