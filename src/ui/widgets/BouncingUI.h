#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

// Floats an element up and down (or left and right) on a smoothed sine wave, on unscaled time.
class BouncingUI : public Platform::Behaviour {
public:
    enum class Axis { Vertical = 0, Horizontal = 1 };

    BouncingUI() = default;
    BouncingUI(const BouncingUI& other) = default;

    Platform::Handle<Platform::RectTransform> Target;
    float Amplitude = 12.0f;
    // Turns per second.
    float Frequency = 0.3f;
    Axis BounceAxis = Axis::Vertical;
    bool RandomOffset = false;
    float SmoothTime = 0.05f;

protected:
    void Start() override;
    void Update() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(Target); }

private:
    Platform::Vector2 _initialAnchoredPos;
    float _timeOffset = 0.0f;
    float _currentOffset = 0.0f;
    float _velocity = 0.0f;
    bool _ready = false;
};

}  // namespace VMR::Core::Scenes::Common::UI
