/*
 * Holds what the bobbing loop needs: injected tuning, a target given through SetTarget, and the
 * source whose token stops it.
 */
#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Transition::Versus {

struct VersusWiggleParameters;

// Keeps one element bobbing between two heights and rocking a quarter cycle ahead, until the overlay goes.
class VersusWiggleController final : public Platform::MonoBehaviour {
public:
    // Stands in for a configured Duration of 0 or less; a small positive one such as 0.05 is used
    // as it is.
    static constexpr float MIN_DURATION = 0.1f;

    VersusWiggleController() = default;
    VersusWiggleController(const VersusWiggleController&) = delete;
    ~VersusWiggleController() override;

    using InjectMethod = Platform::Deps<VersusWiggleParameters>;
    void Construct(VersusWiggleParameters& params) { _params = &params; }
    // May be called after Awake: until then the cycles run without moving anything, and the next
    // one picks the target up.
    void SetTarget(Platform::RectTransform& target) { _target = Platform::Handle<Platform::RectTransform>(&target); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> WiggleAsync(Platform::CancellationToken token);

    VersusWiggleParameters* _params = nullptr;
    Platform::Handle<Platform::RectTransform> _target;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
