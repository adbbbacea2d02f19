/*
 * Declares a scene component that makes toast texts from a template under a container and animates
 * each one as a task tied to a cancellation token. Construct and SetParts supply the parameters
 * and parts that Spawn works with.
 */
#pragma once

#include <memory>
#include <string>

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
struct PlayAffinityParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

// The floating text at a link's midpoint saying it was created or removed; it rises, fades and goes.
class PlayAffinityToastsController : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Root::Parameters::PlayAffinityParameters>;
    // Keeps only the address, so the parameters must outlive this component; _params is null until
    // this has run.
    void Construct(Root::Parameters::PlayAffinityParameters& params) { _params = &params; }

    PlayAffinityToastsController() = default;
    // The token source has a single owner, so a copy could not share it.
    PlayAffinityToastsController(const PlayAffinityToastsController&) = delete;
    ~PlayAffinityToastsController() override;

    void SetParts(Platform::Text& textTemplate, Platform::Transform& container);
    void Spawn(bool isCreation, const std::string& text, const Platform::Vector3& position);
    Platform::Transform* Container() const { return _container.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Takes a handle rather than a reference because the text may be destroyed while the task is
    // waiting.
    Platform::Task<> AnimateAsync(Platform::Handle<Platform::Text> text, Platform::CancellationToken token);

    Root::Parameters::PlayAffinityParameters* _params = nullptr;
    Platform::Handle<Platform::Text> _template;
    Platform::Handle<Platform::Transform> _container;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
