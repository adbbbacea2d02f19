/*
 * Declares the component that maps board cells to totem widgets and animates them. Construct and
 * SetTemplates must both have run before a totem can be created. After that, SetVisible and
 * MoveOrSwap are the two ways to change the board; both start their animation and return without
 * waiting for it.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayTotemsParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

class PlayTotemWidget;

// The totems on the board, one widget per cell that ever had one, made from a model picked at random.
class PlayTotemsController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlayTotemsController";
    using Coordinates = Play::Utils::Grid::Coordinates;

    using InjectMethod = Platform::Deps<Root::Helpers::PlayCoordinatesService, Root::Parameters::PlayTotemsParameters>;
    void Construct(Root::Helpers::PlayCoordinatesService& coordinates, Root::Parameters::PlayTotemsParameters& params) {
        // Only the addresses are kept, so both objects must outlive this component.
        _coordinates = &coordinates;
        _params = &params;
    }

    PlayTotemsController() = default;
    PlayTotemsController(const PlayTotemsController&) = delete;
    ~PlayTotemsController() override;

    void SetTemplates(std::vector<Platform::Handle<PlayTotemWidget>> templates, Platform::Transform& container);

    void SetVisible(const Coordinates& position, bool isVisible);
    // The widget at the cell, or nothing.
    PlayTotemWidget* Get(const Coordinates& position);
    // Handles a plain move and a swap alike, since an empty target cell just trades places with
    // the occupied one.
    void MoveOrSwap(const Coordinates& from, const Coordinates& to);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Returns null when no widget could be made; on success the widget is already stored in its
    // cell.
    PlayTotemWidget* Create(const Coordinates& position);
    Platform::Task<> MoveOrSwapAsync(Coordinates from, Coordinates to, Platform::CancellationToken token);
    Platform::Task<> LerpToAsync(Platform::Handle<PlayTotemWidget> widget, Coordinates to, Platform::CancellationToken token);

    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Root::Parameters::PlayTotemsParameters* _params = nullptr;
    // Handles to the models that Create copies; an empty list means no totem appears.
    std::vector<Platform::Handle<PlayTotemWidget>> _templates;
    Platform::Handle<Platform::Transform> _container;
    // Null until the first SetVisible, and until then moves do nothing and Get logs an error.
    // Hidden widgets keep their cell.
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayTotemWidget>>> _totems;
    // Null until the first move; one source covers all slides.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
