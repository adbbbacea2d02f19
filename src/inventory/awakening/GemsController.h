#pragma once

#include <array>

#include "platform/engine/Engine.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

// The five gems of the reveal: gem i flies from its start point to its slot, the three arrays parallel.
// Only the first n gems of a card's grade take part; the others stay hidden.
class GemsController : public Platform::Behaviour {
public:
    static constexpr int GEM_COUNT = 5;
    using Points = std::array<Platform::Handle<Platform::Transform>, GEM_COUNT>;
    struct Parts {
        Points Gems;
        Points Slots;
        Points StartSlots;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetGemsPositionToStart(int gemCount);
    // Each gem moves during its own 1/n of the tween, eased in, the windows staggered over the rest.
    void SetGemsAnimationNormalizedTime(float normalizedTime, int gemCount);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
