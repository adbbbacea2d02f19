#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Context::Overlay {

// Put on a scene's root by a screen whose own information lies in the developer label's corner: while the
// root is active, the label goes to this point of the screen (0..1 on each axis), pinned by that same point.
class DeveloperLabelSpot : public Platform::Behaviour {
public:
    void SetAnchor(Platform::Vector2 anchor) {
        _anchor = anchor;
        ++changes;
    }
    Platform::Vector2 Anchor() const { return _anchor; }
    // Moves whenever a spot starts or stops running or is moved: while it and the loaded scenes stand
    // still, the label's place stands still too.
    static std::uint64_t Changes() { return changes; }

protected:
    void OnEnable() override { ++changes; }
    void OnDisable() override { ++changes; }

private:
    static inline std::uint64_t changes = 0;
    Platform::Vector2 _anchor{0.0f, 0.0f};
};

}  // namespace VMR::Core::Scenes::Context::Overlay
