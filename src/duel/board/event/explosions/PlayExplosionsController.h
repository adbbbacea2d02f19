/*
 * Keeps the template, container and coordinates from which explosion copies are made, plus the
 * token source their waits share. Construct and SetTemplate must precede PlayAt, which otherwise
 * returns without showing anything.
 */
#pragma once

#include <memory>

#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions {

class PlayExplosionWidget;

// Plays a copy of the explosion at a cell and destroys it once its particles stop; copies may overlap.
class PlayExplosionsController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    using InjectMethod = Platform::Deps<Root::Helpers::PlayCoordinatesService>;
    void Construct(Root::Helpers::PlayCoordinatesService& coordinates) { _coordinates = &coordinates; }

    PlayExplosionsController() = default;
    PlayExplosionsController(const PlayExplosionsController&) = delete;
    ~PlayExplosionsController() override;

    void SetTemplate(PlayExplosionWidget& model, Platform::Transform& container);
    // Calls do not interrupt each other: two for the same cell give two copies, each with its own
    // end.
    void PlayAt(const Coordinates& position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Takes a handle, not a reference, because the widget may be destroyed while the wait is
    // suspended.
    Platform::Task<> AwaitAndDestroyAsync(Platform::Handle<PlayExplosionWidget> widget, Platform::CancellationToken token);

    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Platform::Handle<PlayExplosionWidget> _template;
    Platform::Handle<Platform::Transform> _container;
    // Empty until the first PlayAt and again after OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions
