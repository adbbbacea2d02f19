#pragma once

#include <memory>

#include "duel/blasts/PlayBlastBall.h"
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
class PlayFireballBallWidget : public PlayBlastBallWidget {
public:
    PlayFireballBallWidget() = default;
    PlayFireballBallWidget(const PlayFireballBallWidget& other) : PlayBlastBallWidget(other), _impact(other._impact) {}
    ~PlayFireballBallWidget() override;

    void SetParts(Platform::Transform& ball, Platform::Transform& impact);

    // The same visibility twice runs nothing the second time.
    void SetBallVisible(bool isVisible) { ShowBall(isVisible); }
    // The ball falls from its altitude above the position onto it, then the impact plays there.
    void Impact(Platform::Vector3 position, int level, const Root::Parameters::Blasts::BlastFireballParameters& parameters);

    Platform::Transform* GetImpact() const { return _impact.Get(); }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> ImpactAsync(Platform::Vector3 position, int level,
                                 const Root::Parameters::Blasts::BlastFireballParameters& parameters,
                                 Platform::CancellationToken token);

    Platform::Handle<Platform::Transform> _impact;
    std::unique_ptr<Platform::CancellationTokenSource> _impactToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
