#pragma once

#include <memory>
#include <optional>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastFireballParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

class PlayFireballBallWidget;

// The fireball's three balls, one per level: the shown one glides toward the pointer's target each frame.
class PlayFireballBallController : public Platform::Behaviour {
public:
    using Parameters = Root::Parameters::Blasts::BlastFireballParameters;
    using InjectMethod = Platform::Deps<Parameters>;
    void Construct(const Parameters& parameters) { _parameters = &parameters; }

    PlayFireballBallController() = default;
    PlayFireballBallController(const PlayFireballBallController&) = delete;
    ~PlayFireballBallController() override;

    void SetWidgets(PlayFireballBallWidget& level1, PlayFireballBallWidget& level2, PlayFireballBallWidget& level3);

    // Level 2 and 3 have their own look; every other level shows level 1's.
    PlayFireballBallWidget* GetWidget(int level) const;
    void SetBallVisible(bool isVisible, int level);
    void SetBallPosition(Platform::Vector3 position, int level);
    void SetTargetPosition(std::optional<Platform::Vector3> target) { _target = target; }
    std::optional<Platform::Vector3> GetTargetPosition() const { return _target; }
    // The ball stops following the pointer and falls onto the position.
    void Impact(Platform::Vector3 position, int level);

protected:
    void OnDestroy() override;

private:
    Platform::Task<> GlideAsync(Platform::Handle<PlayFireballBallWidget> widget, Platform::CancellationToken token);

    const Parameters* _parameters = nullptr;
    Platform::Handle<PlayFireballBallWidget> _level1, _level2, _level3;
    std::optional<Platform::Vector3> _target;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
