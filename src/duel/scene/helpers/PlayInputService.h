#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PreviewFilter.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/ReactiveProperty.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Camera;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBoardService;
class PlayTotemsService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The board slot under the pointer, and where a dragged card or a blast preview shows: on the hovered
// slot when it suits the filter, else at the world point under the pointer.
class PlayInputService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayInputService";

    using Slot = std::shared_ptr<const PlayInputModel>;

    using Inject =
        Platform::Deps<Gameplay::Services::PlayBoardService, Gameplay::Services::PlayTotemsService>;
    PlayInputService(Gameplay::Services::PlayBoardService& board,
                     Gameplay::Services::PlayTotemsService& totem);
    ~PlayInputService() override;

    void Initialize() override;
    void Dispose() override;

    // Absent while no slot is hovered; compared by identity, so every SetSlot publishes.
    Platform::ReadOnlyReactiveProperty<Slot> HoveredSlot() const { return _hoveredSlot->AsReadOnly(); }
    void SetSlot(const Play::Utils::Grid::Coordinates& coordinates, const Platform::Vector3& position);
    void ClearSlot();

    Platform::Vector3 GetPreviewPosition(PreviewFilter filter, bool& isConformToFilter);
    Platform::Vector3 GetPreviewPosition(PreviewFilter filter);
    // The world point under the pointer on the default ray-cast layers; the zero vector when nothing is hit
    // or there is no main camera (logged; looked for again on the next call).
    Platform::Vector3 GetRaycastHit();

private:
    bool Conforms(PreviewFilter filter, const Play::Utils::Grid::Coordinates& cell) const;

    Gameplay::Services::PlayBoardService& _board;
    Gameplay::Services::PlayTotemsService& _totem;
    Core::Utils::Logging::Log _log{LOG};
    Platform::Handle<Platform::Camera> _cam;
    std::unique_ptr<Platform::ReactiveProperty<Slot>> _hoveredSlot;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
