#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Transition::Versus {

struct VersusExplosionParameters;

// The match-found burst: two burst layers grow and show, the platform jumps, the scene shakes and the board
// flashes. A tap on the platform makes it jump on its own, with a sound.
class VersusExplosionController final : public Platform::MonoBehaviour {
public:
    struct Parts {
        Platform::Image* Foreground = nullptr;
        Platform::Image* Background = nullptr;
        Platform::Image* BoardExplosion = nullptr;
        Platform::RectTransform* JumpTarget = nullptr;
        Platform::Transform* ShakeTarget = nullptr;
        Platform::Button* Button = nullptr;
    };

    VersusExplosionController() = default;
    VersusExplosionController(const VersusExplosionController&) = delete;
    ~VersusExplosionController() override;

    using InjectMethod = Platform::Deps<Services::Audio::AudioService, VersusExplosionParameters>;
    void Construct(Services::Audio::AudioService& audio, VersusExplosionParameters& params) {
        _audio = &audio;
        _params = &params;
    }
    void SetParts(const Parts& parts);

    // Always from the hidden state; stops a running click jump.
    Platform::Task<> ExplodeAwaitable();
    // Ignored, without a sound, while the previous tap's jump runs.
    void OnClick();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> AnimateAsync(Platform::CancellationToken token);
    Platform::Task<> ExplodeAsync(Platform::CancellationToken token);
    Platform::Task<> JumpAsync(bool useDelay, Platform::CancellationToken token);
    Platform::Task<> ShakeAsync(Platform::CancellationToken token);
    Platform::Task<> BoardAsync(Platform::CancellationToken token);
    bool IsClickJumping() const;

    Services::Audio::AudioService* _audio = nullptr;
    VersusExplosionParameters* _params = nullptr;
    Platform::Handle<Platform::Image> _foreground;
    Platform::Handle<Platform::Image> _background;
    Platform::Handle<Platform::Image> _boardExplosion;
    Platform::Handle<Platform::RectTransform> _jumpTarget;
    Platform::Handle<Platform::Transform> _shakeTarget;
    Platform::Handle<Platform::Button> _buttom;
    std::unique_ptr<Platform::CancellationTokenSource> _animationToken;
    std::unique_ptr<Platform::CancellationTokenSource> _clickToken;
    Platform::Task<> _clickTask;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
