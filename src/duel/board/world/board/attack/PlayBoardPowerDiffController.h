/*
 * Declares the component that spawns floating power difference numbers. Construct and SetParts
 * must both have run before Spawn has any effect, and each spawned number then lives in its own
 * task under a shared token source.
 */
#pragma once

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Text;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayCaptureParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::View {

// Floats a battle's power difference above the defender's cell: a coloured number that rises and fades.
class PlayBoardPowerDiffController : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Root::Parameters::PlayCaptureParameters>;
    // Stores the address only, so the parameters must outlive the component and its running
    // animations.
    void Construct(Root::Parameters::PlayCaptureParameters& params) { _params = &params; }

    PlayBoardPowerDiffController() = default;
    PlayBoardPowerDiffController(const PlayBoardPowerDiffController&) = delete;
    ~PlayBoardPowerDiffController() override;

    // The template is cloned for each number, and the container becomes the clones' parent.
    void SetParts(Platform::Text& numberTemplate, Platform::Transform& container);
    Platform::Transform* Container() const { return _container.Get(); }

    // Returns at once; the number goes when its animation ends.
    void Spawn(int powerDiff, Platform::Vector3 position);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Holds the number by handle because it can be destroyed between two frames.
    Platform::Task<> AnimateAsync(Platform::Handle<Platform::Text> number, Platform::CancellationToken token);

    Root::Parameters::PlayCaptureParameters* _params = nullptr;
    Platform::Handle<Platform::Text> _template;
    Platform::Handle<Platform::Transform> _container;
    // Null until the first successful Spawn and again after OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::View
