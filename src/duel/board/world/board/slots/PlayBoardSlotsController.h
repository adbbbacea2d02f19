/*
 * Declares a board component that reports pointer activity per cell and takes visual commands per
 * cell. Hover and clicks leave through three subjects that outside code sees only as observables,
 * so it can listen but not publish. The commands name a cell by its coordinates, and the state of
 * each tile sits in a Slot held by the grid. Construct supplies the shared services and SetParts
 * the scene objects, and the two injected pointers are null until Construct has run.
 */
#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class BoxCollider;
class Material;
class MeshRenderer;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View {
class PlayBoardCapturesPreviewController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {

// The board's 16 tiles as pointer targets: a box collider per tile, the cells' world positions for the
// other board parts, hover and clicks per cell, and the tiles' sink and landing bounce.
class PlayBoardSlotsController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Hover = std::tuple<Coordinates, Platform::Vector3, bool>;
    static constexpr std::string_view LOG = "PlayBoardSlotsController";
    // Cells along one side: 4 x 4 gives the 16 tiles.
    static constexpr int32_t BOARD_SIZE = 4;
    static constexpr float ELEVATION_DURATION = 0.1f;

    // Cannot be copied, because Token is a unique_ptr. The grid stores shared pointers, so copying
    // a grid entry shares the one token and its tasks instead of duplicating them.
    struct Slot {
        Platform::Handle<Platform::MeshRenderer> Renderer;
        Platform::Handle<Platform::BoxCollider> Collider;
        std::unique_ptr<Platform::CancellationTokenSource> Token;
        Platform::Task<> ElevationTask;
        Platform::Task<> ImpactTack;
        // Has to be called explicitly: Slot declares no destructor, so dropping the last shared
        // pointer frees the members without running this.
        void Dispose();
    };

    using InjectMethod = Platform::Deps<Root::Parameters::PlayBoardParameters, Root::Helpers::PlayCoordinatesService>;
    // Keeps plain addresses and takes no ownership, so both objects must outlive this component.
    void Construct(Root::Parameters::PlayBoardParameters& boardParams, Root::Helpers::PlayCoordinatesService& coordinates) {
        _boardParams = &boardParams;
        _coordinates = &coordinates;
    }

    PlayBoardSlotsController();
    // Deleting the copy also suppresses the implicit move, so the subjects stay with the instance
    // that subscribers know.
    PlayBoardSlotsController(const PlayBoardSlotsController&) = delete;
    ~PlayBoardSlotsController() override;

    void SetParts(Captures::View::PlayBoardCapturesPreviewController* preview, Platform::Transform& meshesContainer,
                  Platform::Transform& collidersContainer, std::shared_ptr<Platform::Material> defaultMaterial,
                  std::shared_ptr<Platform::Material> controlledMaterial);

    // The three getters dereference their subject without a null test, so the subjects must exist
    // before the first subscription.
    Platform::Observable<Coordinates> LeftClickEvent() const { return _leftClickEvent->AsObservable(); }
    Platform::Observable<Coordinates> RightClickEvent() const { return _rightClickEvent->AsObservable(); }
    // The flag is true when the pointer enters a cell and false when it leaves;
    // PlayBoardSlotsManager uses the position only on entering.
    Platform::Observable<Hover> HoverEvent() const { return _hoverEvent->AsObservable(); }

    void SetElevated(const Coordinates& cell, bool isElevated);
    void Impact(const Coordinates& cell, Platform::Transform* card);
    void SetEmphasized(const Coordinates& cell, bool isEmphasized);
    Platform::MeshRenderer* GetMesh(const Coordinates& cell) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Hands out a mutable slot from a const method, which works because the grid holds pointers.
    // The caller gets no ownership.
    Slot* SlotAt(const Coordinates& cell) const;
    void Scan();

    Root::Parameters::PlayBoardParameters* _boardParams = nullptr;
    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Platform::Handle<Captures::View::PlayBoardCapturesPreviewController> _preview;
    Platform::Handle<Platform::Transform> _meshesContainer;
    Platform::Handle<Platform::Transform> _collidersContainer;
    std::shared_ptr<Platform::Material> _defaultMaterial;
    std::shared_ptr<Platform::Material> _controlledMaterial;
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<std::shared_ptr<Slot>>> _slots;
    std::unique_ptr<Platform::CompositeDisposable> _disposables;
    std::unique_ptr<Platform::Subject<Coordinates>> _leftClickEvent;
    std::unique_ptr<Platform::Subject<Coordinates>> _rightClickEvent;
    std::unique_ptr<Platform::Subject<Hover>> _hoverEvent;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View
