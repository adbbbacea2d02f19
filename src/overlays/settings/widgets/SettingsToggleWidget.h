/*
 * Keeps an on/off state in one reactive boolean, which Set writes, IsActivated reads and
 * ToggleEvent reports to subscribers. Parts arrive through SetParts and are kept as handles, and
 * the destroy callback hands teardown to Release.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class Graphic;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Settings {

// The settings' own on/off switch: the knob slides 50 units right when on, and an overlay fades in.
class SettingsToggleWidget : public Platform::Behaviour {
public:
    // Distance in the knob's own units between the off and on positions.
    static constexpr float KNOB_OFFSET = 50.0f;
    static constexpr float ANIMATION_DURATION = 0.25f;

    SettingsToggleWidget() = default;
    // Written by hand because the unique_ptr to the token source cannot be copied, which would
    // otherwise delete the implicit copy constructor.
    SettingsToggleWidget(const SettingsToggleWidget& other);
    ~SettingsToggleWidget() override;

    void SetParts(Platform::RectTransform* dot, Platform::Graphic* overlay, Platform::Button* button);

    // The changes only, not the value current at subscription.
    Platform::Observable<bool> ToggleEvent() const { return _isActivated.AsObservable().Skip(1); }
    bool IsActivated() const { return _isActivated.Value(); }
    // Goes through the same property that ToggleEvent observes, so a change made from code is
    // reported too.
    void Set(bool isActivated) { _isActivated.SetValue(isActivated); }

protected:
    void Start() override;
    void OnDestroy() override { Release(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> AnimateAsync(bool isActivated, Platform::CancellationToken token);
    void Release();

    Platform::Handle<Platform::RectTransform> _dot;
    Platform::Handle<Platform::Graphic> _overlay;
    Platform::Handle<Platform::Button> _button;
    // Off until something sets it, so IsActivated gives false on a fresh widget.
    Platform::ReactiveProperty<bool> _isActivated{false};
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::Disposable _sub;
    uint64_t _pressListener = 0;
    bool _released = false;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
