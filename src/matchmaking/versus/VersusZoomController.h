#pragma once

#include <memory>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Versus {

struct VersusZoomParameters;

// The closing zoom: everything grows and fades while radial streaks come in; the effects go off once the
// streaks are fully in.
class VersusZoomController final : public Platform::MonoBehaviour {
public:
    struct Parts {
        Platform::CanvasGroup* Group = nullptr;
        Platform::Image* RadialZoom = nullptr;
        std::vector<Platform::GameObject*> Fxs;
    };

    VersusZoomController() = default;
    VersusZoomController(const VersusZoomController&) = delete;
    ~VersusZoomController() override;

    using InjectMethod = Platform::Deps<VersusZoomParameters>;
    void Construct(VersusZoomParameters& params) { _params = &params; }
    void SetParts(const Parts& parts);

    // From the reset state each time.
    Platform::Task<> ZoomAwaitable();
    // Full size, opaque, no streaks, effects on.
    void Hide();

protected:
    void OnDestroy() override;

private:
    Platform::Task<> AnimationAsync(Platform::CancellationToken token);
    Platform::Task<> ZoomAsync(Platform::CancellationToken token);
    Platform::Task<> RadialZoomAsync(Platform::CancellationToken token);
    Platform::Task<> AlphaAsync(Platform::CancellationToken token);
    void SetFxsActive(bool active);

    VersusZoomParameters* _params = nullptr;
    Platform::Handle<Platform::CanvasGroup> _group;
    Platform::Handle<Platform::Image> _radialZoom;
    std::vector<Platform::Handle<Platform::GameObject>> _fxs;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
