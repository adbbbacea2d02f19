/*
 * Ties a ball widget to the point it should follow. The owner supplies the widget and parameters,
 * shows the ball, then updates the target as often as it likes while a private coroutine does the
 * moving.
 */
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
struct BlastWaveParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

class PlayWaveBallWidget;

// The wave's ball: while shown it glides each frame toward the target the drag gives.
class PlayWaveBallController : public Platform::Behaviour {
public:
    using Parameters = Root::Parameters::Blasts::BlastWaveParameters;
    using InjectMethod = Platform::Deps<Parameters>;
    void Construct(const Parameters& parameters) { _parameters = &parameters; }

    PlayWaveBallController() = default;
    PlayWaveBallController(const PlayWaveBallController&) = delete;
    ~PlayWaveBallController() override;

    void SetWidget(PlayWaveBallWidget& ball);
    PlayWaveBallWidget* GetWidget() const;

    void SetBallVisible(bool isVisible, int level);
    // Moves the ball at once and leaves the target alone, so with a target set the glide carries
    // on from the new place.
    void SetBallPosition(Platform::Vector3 position);
    // An empty target parks the ball where it is; the loop keeps running and resumes the glide
    // when a target returns.
    void SetTargetPosition(std::optional<Platform::Vector3> target) { _target = target; }
    std::optional<Platform::Vector3> GetTargetPosition() const { return _target; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> GlideAsync(Platform::CancellationToken token);

    // Not owned, so it must outlive this component; while null, the loop runs without moving the
    // ball.
    const Parameters* _parameters = nullptr;
    Platform::Handle<PlayWaveBallWidget> _ball;
    std::optional<Platform::Vector3> _target;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
