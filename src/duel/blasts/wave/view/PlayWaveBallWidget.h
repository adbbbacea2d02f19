/*
 * Adds a circle that depends on the level to the common blast ball. SetBallVisible is the route
 * that updates the circle, while SetBallVisibleAsync goes straight to the base class's scaling and
 * takes no level.
 */
#pragma once

#include "duel/blasts/PlayBlastBall.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

// The dragged wave's ball; its ring shows only at level 2.
class PlayWaveBallWidget : public PlayBlastBallWidget {
public:
    PlayWaveBallWidget() = default;
    PlayWaveBallWidget(const PlayWaveBallWidget&) = delete;
    ~PlayWaveBallWidget() override;

    void SetParts(Platform::Transform& ball, Platform::Transform& circle);

    void SetBallVisible(bool isVisible, int level);
    Platform::Task<> SetBallVisibleAsync(bool isVisible, Platform::CancellationToken token) { return ScaleAsync(isVisible, token); }

    Platform::Transform* GetCircle() const { return _circle.Get(); }

private:
    // Empty until SetParts runs; SetBallVisible then skips the circle step.
    Platform::Handle<Platform::Transform> _circle;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
