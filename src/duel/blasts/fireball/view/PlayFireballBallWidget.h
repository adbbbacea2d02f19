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
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastFireballParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

// One level's look of the fireball: the ball that is dragged and falls, and the impact effect under it.
class PlayFireballBallWidget : public Platform::Behaviour {
public:
    PlayFireballBallWidget() = default;
    PlayFireballBallWidget(const PlayFireballBallWidget& other) : Behaviour(other), _ball(other._ball), _impact(other._impact) {}
    ~PlayFireballBallWidget() override;

    void SetParts(Platform::Transform& ball, Platform::Transform& impact);

    // The same visibility twice runs nothing the second time.
    void SetBallVisible(bool isVisible);
    bool IsBallVisible() const { return _isBallVisible; }
    void SetBallPosition(Platform::Vector3 position);
    Platform::Vector3 GetBallPosition() const;
    float GetBallScale() const;
    // The ball falls from its altitude above the position onto it, then the impact plays there.
    void Impact(Platform::Vector3 position, int level, const Root::Parameters::Blasts::BlastFireballParameters& parameters);

    Platform::Transform* GetBall() const { return _ball.Get(); }
    Platform::Transform* GetImpact() const { return _impact.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> ScaleAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ImpactAsync(Platform::Vector3 position, int level,
                                 const Root::Parameters::Blasts::BlastFireballParameters& parameters,
                                 Platform::CancellationToken token);

    Platform::Handle<Platform::Transform> _ball;
    Platform::Handle<Platform::Transform> _impact;
    std::unique_ptr<Platform::CancellationTokenSource> _ballToken;
    std::unique_ptr<Platform::CancellationTokenSource> _impactToken;
    bool _isBallVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
