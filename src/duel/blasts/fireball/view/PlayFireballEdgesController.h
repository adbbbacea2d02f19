#pragma once

#include <memory>
#include <vector>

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
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastFireballParameters;
}
namespace VMR::Core::Scenes::Main::Play::Utils::Grid {
template <class T>
class ArrayGrid;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

class PlayFireballEdgesWidget;

// The glowing outlines the fireball marks its cells with, one per board cell, and the one around the
// whole board for level 3.
class PlayFireballEdgesController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Parameters = Root::Parameters::Blasts::BlastFireballParameters;
    using InjectMethod = Platform::Deps<Root::Helpers::PlayCoordinatesService, Parameters>;
    void Construct(Root::Helpers::PlayCoordinatesService& coordinates, const Parameters& parameters) {
        _coordinates = &coordinates;
        _parameters = &parameters;
    }

    PlayFireballEdgesController();
    PlayFireballEdgesController(const PlayFireballEdgesController&) = delete;
    ~PlayFireballEdgesController() override;

    void SetParts(PlayFireballEdgesWidget& boardEdges, Platform::Transform& slotEdgesContainer, PlayFireballEdgesWidget& slotEdgesTemplate);

    // The listed cells rise to the hover height, all others go down; none lowers all.
    void ShowSlotsEdges(const std::vector<Coordinates>& positions);
    void ShowBoardEdges(bool isVisible);
    // A pulse once the ball has landed; nothing without a cell or the board.
    void Impact(bool impactBoard, const std::vector<Coordinates>& slots);

    // Absent until the cells' positions are known.
    PlayFireballEdgesWidget* GetSlot(const Coordinates& cell) const;
    PlayFireballEdgesWidget* GetBoardEdges() const { return _boardEdges.Get(); }
    bool IsPlaced() const { return _slots != nullptr; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Change {
        Platform::Handle<PlayFireballEdgesWidget> Widget;
        float From = 0.0f;
    };
    // Builds the cells' outlines where the board's cells stand, once their positions are measured.
    void Place();
    Platform::Task<> SlotsAsync(std::vector<Change> raised, std::vector<Change> lowered, float hover, Platform::CancellationToken token);
    Platform::Task<> BoardAsync(float end, Platform::CancellationToken token);
    Platform::Task<> ImpactAsync(bool impactBoard, std::vector<Platform::Handle<PlayFireballEdgesWidget>> widgets,
                                 Platform::CancellationToken token);

    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    const Parameters* _parameters = nullptr;
    Platform::Handle<PlayFireballEdgesWidget> _boardEdges;
    Platform::Handle<Platform::Transform> _slotEdgesContainer;
    Platform::Handle<PlayFireballEdgesWidget> _slotEdgesTemplate;
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayFireballEdgesWidget>>> _slots;
    // The cells the last hover tween raised, in board order.
    std::vector<Coordinates> _shownSlots;
    std::unique_ptr<Platform::CancellationTokenSource> _slotsToken;
    std::unique_ptr<Platform::CancellationTokenSource> _boardToken;
    std::unique_ptr<Platform::CancellationTokenSource> _impactToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
