/*
 * Start records the resting position and the phase, and Update moves the target round that
 * position along a damped sine wave.
 */
#include "ui/widgets/BouncingUI.h"

#include <cmath>
#include <numbers>

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace VMR::Core::Scenes::Common::UI {

// Taken at start rather than on creation: the element's parts are set after it is added.
void BouncingUI::Start() {
    if (!Target) Target = Platform::RectTransform::Of(&GetTransform());
    if (Platform::RectTransform* target = Target.Get()) _initialAnchoredPos = target->AnchoredPosition();
    // Added to the time in seconds: at 0.3 turns per second, the range up to about 6.28 spreads
    // elements over some 1.9 turns.
    _timeOffset = RandomOffset ? Platform::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>) : 0.0f;
    _ready = true;
}

void BouncingUI::Update() {
    Platform::RectTransform* target = Target.Get();
    if (!_ready || !target) return;
    const float time = static_cast<float>(Platform::Time::UnscaledTime());
    // With amplitude 12, frequency 0.3 and no offset, the goal peaks at 12 after a quarter turn,
    // about 0.83 seconds.
    const float goal = Amplitude * std::sin((time + _timeOffset) * Frequency * 2.0f * std::numbers::pi_v<float>);
    _currentOffset = Platform::Mathf::SmoothDamp(_currentOffset, goal, _velocity, SmoothTime,
                                                 static_cast<float>(Platform::Time::UnscaledDeltaTime()));
    // Built from the resting position each frame, so offsets never add up into a drift.
    Platform::Vector2 position = _initialAnchoredPos;
    if (BounceAxis == Axis::Vertical)
        position.y += _currentOffset;
    else
        position.x += _currentOffset;
    target->SetAnchoredPosition(position);
}

}  // namespace VMR::Core::Scenes::Common::UI
