/*
 * Maps each board cell to its root widget and holds the templates, container and services needed
 * to make one. Construct and SetTemplates must come before roots are first shown, because creation
 * gives up without them.
 */
#pragma once

#include <memory>
#include <vector>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayTotemsParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {

class PlayRootWidget;

// The roots on the board, one widget per cell that ever had some, made from a model picked at random.
class PlayRootsController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    using InjectMethod = Platform::Deps<Root::Helpers::PlayCoordinatesService, Root::Parameters::PlayTotemsParameters>;
    void Construct(Root::Helpers::PlayCoordinatesService& coordinates, Root::Parameters::PlayTotemsParameters& params) {
        _coordinates = &coordinates;
        _params = &params;
    }

    PlayRootsController() = default;
    PlayRootsController(const PlayRootsController&) = delete;

    void SetTemplates(std::vector<Platform::Handle<PlayRootWidget>> templates, Platform::Transform& container);
    // Repeating the same state starts another fade towards the same alpha but makes no second
    // widget.
    void SetVisible(const Coordinates& position, bool isVisible);
    // The widget at the cell, or nothing.
    PlayRootWidget* Get(const Coordinates& position) const;

protected:
    void Start() override;

private:
    // Stores the new widget in the grid itself. On failure it returns null and leaves the cell
    // empty, so a later request to show roots tries again.
    PlayRootWidget* Create(const Coordinates& position);

    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    // Handed to each new widget, which keeps the pointer, so it must outlive them.
    Root::Parameters::PlayTotemsParameters* _params = nullptr;
    std::vector<Platform::Handle<PlayRootWidget>> _templates;
    Platform::Handle<Platform::Transform> _container;
    // Empty until the first SetVisible, and Get returns null until then.
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayRootWidget>>> _roots;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots
