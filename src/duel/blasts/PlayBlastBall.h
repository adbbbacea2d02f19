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

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

// The dragged ball of a blast (the fireball's, the wave's): it grows in from where it stands or shrinks
// away in a quarter second, and shrunk away it is deactivated. It starts at scale zero.
class PlayBlastBallWidget : public Platform::Behaviour {
public:
    void SetBallPosition(Platform::Vector3 position);
    Platform::Vector3 GetBallPosition() const;
    float GetBallScale() const;
    bool IsBallVisible() const { return _isBallVisible; }
    Platform::Transform* GetBall() const { return _ball.Get(); }

protected:
    PlayBlastBallWidget() = default;
    // A copy shares the ball until its references are remapped; it runs no tween of the original.
    PlayBlastBallWidget(const PlayBlastBallWidget& other) : Behaviour(other), _ball(other._ball) {}
    ~PlayBlastBallWidget() override;

    void SetBall(Platform::Transform& ball) { _ball = ball; }
    // Runs the scale tween under a fresh source; false, and nothing runs, when the ball is already so.
    bool ShowBall(bool isVisible);
    // Stops the running scale tween.
    void CancelBall();
    Platform::Task<> ScaleAsync(bool isVisible, Platform::CancellationToken token);

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Transform> _ball;
    std::unique_ptr<Platform::CancellationTokenSource> _ballToken;
    bool _isBallVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
