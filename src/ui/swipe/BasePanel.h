#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/swipe/SwipeEnums.h"

namespace VMR::Core::Scenes::Common::Swipe::Panel {

// One rectangle moved by a swipe: its value at rest, the value the current swipe leads to, and how far
// it has followed the finger (0 at rest).
template <class T>
class BasePanel {
public:
    using List = std::vector<std::unique_ptr<BasePanel<T>>>;

    virtual ~BasePanel() = default;

    Platform::Handle<Platform::RectTransform> RectPanel;
    int Index = 0;
    T StartState{};
    T EndState{};
    float ProgressNormalized = 0.0f;

    virtual T Get() const = 0;
    virtual void Set(const T& value) = 0;
    virtual T Lerp(const T& start, const T& end, float progress) const = 0;
    // Where this panel goes when the whole list moves one step in that direction.
    virtual T GetDestination(Models::SwipeDirection direction, const List& panels) const = 0;
};

}  // namespace VMR::Core::Scenes::Common::Swipe::Panel
