#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

// The dragged wave's ball; its ring shows only at level 2.
class PlayWaveBallWidget : public Platform::Behaviour {
public:
    PlayWaveBallWidget() = default;
    PlayWaveBallWidget(const PlayWaveBallWidget&) = delete;
    ~PlayWaveBallWidget() override;

    void SetParts(Platform::Transform& ball, Platform::Transform& circle);

    void SetBallVisible(bool isVisible, int level);
    void SetBallPosition(Platform::Vector3 position);
    Platform::Vector3 GetBallPosition() const;
    Platform::Task<> SetBallVisibleAsync(bool isVisible, Platform::CancellationToken token);

    bool IsBallVisible() const { return _isBallVisible; }
    Platform::Transform* GetBall() const { return _ball.Get(); }
    Platform::Transform* GetCircle() const { return _circle.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Handle<Platform::Transform> _ball;
    Platform::Handle<Platform::Transform> _circle;
    std::unique_ptr<Platform::CancellationTokenSource> _ballToken;
    bool _isBallVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
