#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Image;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Versus {

struct VersusBackgroundParameters;

// The backdrop of the versus overlay: the foreground slides up from below, the centre piece rises to the
// middle and the backdrop fades in; a hide runs the same backwards with its own delays.
class VersusBackgroundController final : public Platform::MonoBehaviour {
public:
    struct Parts {
        Platform::Image* Foreground = nullptr;
        Platform::Image* Background = nullptr;
        Platform::RectTransform* Center = nullptr;
    };

    VersusBackgroundController() = default;
    VersusBackgroundController(const VersusBackgroundController&) = delete;
    ~VersusBackgroundController() override;

    using InjectMethod = Platform::Deps<VersusBackgroundParameters>;
    void Construct(VersusBackgroundParameters& params) { _params = &params; }
    void SetParts(const Parts& parts);

    // Completes at once when the target is already the one asked for; a new target cuts the running one.
    Platform::Task<> ShowAwaitable(bool isVisible);
    void Hide();
    bool IsVisible() const { return _isVisible; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowForegroundAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowCenterAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowBackgroundAsync(bool isVisible, Platform::CancellationToken token);

    VersusBackgroundParameters* _params = nullptr;
    Platform::Handle<Platform::Image> _foreground;
    Platform::Handle<Platform::Image> _background;
    Platform::Handle<Platform::RectTransform> _center;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isVisible = false;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
