/*
 * Builds readable paths through the transform tree and shakes transforms over several frames. Both
 * shakes are coroutines that make one step per frame until their time is up or the token is
 * cancelled. A guard in the coroutine records the start position, supplies the target for each
 * step and restores the position when it is destroyed.
 */
#include "utils/extensions/TransformExtensions.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Utils::Extensions {

std::string TransformExtensions::GetHierarchyPath(const Platform::Transform& transform, bool includeSceneName) {
    std::vector<const Platform::Transform*> chain;
    for (const auto* node = &transform; node; node = node->Parent()) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The test is on the path so far, so a root with an empty name adds no leading slash.
        if (!path.empty()) path += "/";
        path += (*it)->GetGameObject().Name();
    }
    if (includeSceneName) path += " (" + transform.GetGameObject().GetScene().Name() + ")";
    return path;
}

namespace {
float FrameTime() { return static_cast<float>(Platform::PlayerLoop::Current().GetTime().DeltaTime); }

// Puts a shaken transform back where it started however the shake ends: done, cancelled mid-frame or failed.
class ShakeOriginGuard {
public:
    explicit ShakeOriginGuard(Platform::Transform& transform) : _held(transform), _origin(transform.Position()) {}
    ShakeOriginGuard(const ShakeOriginGuard&) = delete;
    ShakeOriginGuard& operator=(const ShakeOriginGuard&) = delete;
    ~ShakeOriginGuard() {
        // The transform may have been destroyed during the shake; the handle then gives null and
        // nothing is restored.
        if (auto* target = _held.Get()) target->SetPosition(_origin);
    }
    Platform::Transform* Target() const { return _held.Get(); }
    Platform::Vector3 Origin() const { return _origin; }

private:
    Platform::Handle<Platform::Transform> _held;
    Platform::Vector3 _origin;
};
}  // namespace

Platform::Task<> TransformExtensions::RawShakeAsync(Platform::Transform& transform, Platform::Vector3 direction, float duration,
                                                    float magnitude, Platform::CancellationToken token) {
    // Must come before the first step, since it takes the current position as the origin. After
    // this line the reference parameter is not used again, because its object may vanish between
    // frames.
    const ShakeOriginGuard guard(transform);
    const auto origin = guard.Origin();
    float elapsed = 0.0f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        elapsed += FrameTime();
        const float r = Platform::Random::Range(-1.0f, 1.0f);
        // Each step starts from the origin, so offsets do not add up. The length of `direction`
        // counts too: length 1, magnitude 2 and r 0.5 move it by 1.
        if (auto* target = guard.Target()) target->SetPosition(origin + direction * magnitude * r);
        co_await Platform::NextFrame(token);
    }
}

Platform::Task<> TransformExtensions::PerlinShakeAsync(Platform::Transform& transform, float duration, float frequency,
                                                       float magnitude, bool applyDamping, Platform::CancellationToken token) {
    const ShakeOriginGuard guard(transform);
    const auto origin = guard.Origin();
    // Separate random starting points let the two axes follow different stretches of the noise.
    const float ox = Platform::Random::Range(0.0f, 1000.0f);
    const float oy = Platform::Random::Range(0.0f, 1000.0f);
    float elapsed = 0.0f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        elapsed += FrameTime();
        const float nx = Platform::Mathf::PerlinNoise(ox + elapsed * frequency, 0.0f);
        const float ny = Platform::Mathf::PerlinNoise(oy + elapsed * frequency, 0.0f);
        // Falls from 1 towards 0: 0.5 s into a 2 s shake it is 0.75. The loop is entered only for
        // a positive duration, so the division is by a nonzero number.
        const float damping = applyDamping ? 1.0f - elapsed / duration : 1.0f;
        // Maps noise from 0..1 to -1..1: 0.75 with magnitude 4 gives an offset of 2.
        const Platform::Vector3 offset{(2.0f * nx - 1.0f) * magnitude, (2.0f * ny - 1.0f) * magnitude, 0.0f};
        if (auto* target = guard.Target()) target->SetPosition(origin + offset * damping);
        co_await Platform::NextFrame(token);
    }
}

}  // namespace VMR::Core::Utils::Extensions
