/*
 * Offers the orbs around the board as one unit: show or hide them together, then ask which is
 * hovered, by position or by cell and direction. The parts and injected dependencies have to
 * arrive before placement can happen. Placement is private and retried from the update callback,
 * so callers have no build step to call.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

class PlayWaveOrbWidget;

// The sixteen orbs at both ends of every row and column, each naming the edge cell beside it and the
// direction across the board.
class PlayWaveOrbsController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Direction = DTO::TcgCommon::BoardDirection;
    using Parameters = Root::Parameters::Blasts::BlastWaveParameters;
    using InjectMethod = Platform::Deps<Parameters, Root::Helpers::PlayCoordinatesService>;
    // Both are kept as pointers without ownership, so they must outlive this component.
    void Construct(const Parameters& parameters, Root::Helpers::PlayCoordinatesService& coordinates) {
        _params = &parameters;
        _coordinates = &coordinates;
    }

    // Keeps the cell and direction next to the widget, so a hover can be answered without working
    // them out from positions. The entry stays in the list even if its widget is destroyed, so
    // check the handle before use.
    struct Orb {
        Platform::Handle<PlayWaveOrbWidget> Widget;
        Coordinates Cell;
        DTO::TcgCommon::BoardDirection Direction;
    };

    PlayWaveOrbsController() = default;
    PlayWaveOrbsController(const PlayWaveOrbsController&) = delete;
    ~PlayWaveOrbsController() override;

    void SetParts(PlayWaveOrbWidget& orbTemplate, Platform::Transform& columns, Platform::Transform& lines, Platform::Transform& distortions);

    // Starts an animation and returns without waiting for its end; when hiding, the orbs stay
    // active until they have shrunk.
    void SetVisible(bool isVisible);
    bool GetHoveredPosition(Platform::Vector3& position) const;
    bool GetHoveredCoordinates(Coordinates& coordinates, Direction& direction) const;

    // Columns first (before row 0, after row 3), then rows; empty until the cells are measured.
    const std::vector<Orb>& Orbs() const { return _orbs; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Place();
    PlayWaveOrbWidget& Spawn(Coordinates cell, Direction direction, Platform::Vector3 position, Platform::Transform* parent);
    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);
    // Null when no orb is hovered.
    const Orb* Hovered() const;

    const Parameters* _params = nullptr;
    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Platform::Handle<PlayWaveOrbWidget> _orbTemplate;
    // Parents for the column orbs, the row orbs and the strips. Without the last one, orbs are
    // still placed but their strips are not set up.
    Platform::Handle<Platform::Transform> _columnsContainer, _linesContainer, _distortionsContainer;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::vector<Orb> _orbs;
    // Set when placement begins and not cleared afterwards, so the orbs are spawned once.
    bool _placed = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
