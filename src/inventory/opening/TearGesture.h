#pragma once

#include <optional>

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Logic {

// The tear across the front booster, from the colliders of its tear line the finger passes: a tear starts
// at either end, shows its progress on the booster's slider as the finger moves inwards, and finishes at
// the other end. The opening sequence feeds it every collider change of the held pointer and -1 for a
// release or a collider off the line, and applies what it answers.
class TearGesture {
public:
    static constexpr int NONE = -1;
    static constexpr float NOT_TORN = -1.0f;

    // What a drag changes: the slider value to show, if any, and whether the tear has just finished.
    struct Step {
        std::optional<float> Slider;
        bool Finished = false;
    };

    // A line of fewer than two colliders has no two ends: no tear ever starts on it.
    explicit TearGesture(int colliderCount) : _count(colliderCount) {}

    Step OnSlideColliderDrag(int index);
    // A new booster to tear: nothing started, nothing touched.
    void Reset();

    int StartSlidingIndex() const { return _startSlidingIndex; }
    int CurrentSlidingIndex() const { return _currentSlidingIndex; }
    bool SlideCutFinished() const { return _slideCutFinished; }

private:
    bool IsEnd(int index) const { return _count >= 2 && (index == 0 || index == _count - 1); }

    int _count;
    int _startSlidingIndex = NONE;
    int _currentSlidingIndex = NONE;
    bool _slideCutFinished = false;
};

inline TearGesture::Step TearGesture::OnSlideColliderDrag(int index) {
    Step step;
    // A finished tear has handed over to the opening: later drags change nothing.
    if (_slideCutFinished) return step;
    _currentSlidingIndex = index;
    if (index < 0 || index >= _count) {
        _currentSlidingIndex = NONE;
        _startSlidingIndex = NONE;
        step.Slider = NOT_TORN;
        return step;
    }
    if (_startSlidingIndex == NONE) {
        if (IsEnd(index)) _startSlidingIndex = index;
        return step;
    }
    const float count = static_cast<float>(_count);
    if (!IsEnd(index)) {
        step.Slider = _startSlidingIndex == 0 ? (static_cast<float>(index) + 1.0f) / count - 1.0f
                                              : 1.0f - (count - static_cast<float>(index)) / count;
        return step;
    }
    if (index == _startSlidingIndex) return step;
    _slideCutFinished = true;
    _startSlidingIndex = NONE;
    _currentSlidingIndex = NONE;
    step.Finished = true;
    return step;
}

inline void TearGesture::Reset() {
    _startSlidingIndex = NONE;
    _currentSlidingIndex = NONE;
    _slideCutFinished = false;
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Logic
