/*
 * Declares the vignette's switch and its settings. The image should be set before the first
 * SetPulsing, because without one the animation ends at once.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
class Image;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers {

// The full-screen vignette that pulses over the player's last seconds of a turn.
class PlayVignetteController : public Platform::Behaviour {
public:
    // Length of either fade, whatever alpha it starts from.
    static constexpr float FADE_SECONDS = 0.5f;

    PlayVignetteController();
    ~PlayVignetteController() override;

    void SetImage(Platform::Image& image) { _vignette = &image; }
    // Radians of pulse phase per second.
    void SetSpeed(float speed) { _speed = speed; }
    // Null if no image was set or it has since been destroyed.
    Platform::Image* Image() const { return _vignette.Get(); }

    void SetPulsing(bool isPulsing);
    // Reports the last request, so it is already false while the fade-out is still running.
    bool IsPulsing() const { return _isPulsing; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> AnimateAsync(bool isPulsing, Platform::CancellationToken token);
    void SetAlpha(float alpha);

    Platform::Handle<Platform::Image> _vignette;
    // At 1 radian per second a full pulse takes about 6.28 seconds.
    float _speed = 1.0f;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isPulsing = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers
