/*
 * Declares the class that plays drone blasts on the board, with one playback task for each of the
 * three levels. A trigger enters through OnBlast as a shared pointer, BlastAsync takes one such
 * trigger with a cancellation token, and the level tasks take the payload with the same kind of
 * token. The queue's items are triggers too, which lets drones play in turn instead of over one
 * another. Initialize and Dispose bracket the working life, and the two public queries change
 * nothing in the manager.
 */
#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/AsyncQueue.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {
class DronePayload;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayBlastTriggerModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {
class PlayBoardCardsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {
class PlayTotemsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {
class PlayDroneController;
class PlayDroneSplineController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic {

// The board's totems, when the duel's mode has them.
struct PlayDroneTotems {
    Platform::Handle<Event::Totems::View::PlayTotemsController> Totems;
};

// Plays every drone action, either side's, one after the other; the board's updates wait meanwhile.
class PlayDroneManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayDroneManager";
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Trigger = std::shared_ptr<const Root::Gameplay::Models::PlayBlastTriggerModel>;
    using DronePayload = Core::Services::Duel::Models::Protocol::Actions::Blasts::DronePayload;
    static constexpr float TOTEM_OFFSET = 0.75f;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Root::Helpers::PlayCoordinatesService, Root::Gameplay::Services::PlayBlastService,
                                  View::PlayDroneController, World::Board::Cards::View::PlayBoardCardsController, View::PlayDroneSplineController,
                                  PlayDroneTotems>;
    // The parameters follow the order of the Inject list above, which names the types the
    // container has to supply, so a dependency added to one must be added to the other at the same
    // place.
    PlayDroneManager(Core::Services::Audio::AudioService& audio, Root::Helpers::PlayCoordinatesService& coordinates,
                     Root::Gameplay::Services::PlayBlastService& blast, View::PlayDroneController& drones,
                     World::Board::Cards::View::PlayBoardCardsController& boardCards, View::PlayDroneSplineController& spline,
                     const PlayDroneTotems& totems);

    void Initialize() override;
    void Dispose() override;

    Platform::Handle<Platform::Transform> GetTarget(Coordinates position) const;
    Platform::Vector3 GetAltitudeOffset(Coordinates coordinates) const;

private:
    void OnBlast(const Trigger& blast);
    // The trigger comes by value, so the coroutine holds its own share of the model and keeps it
    // alive across suspensions, even after the caller has dropped its pointer.
    Platform::Task<> BlastAsync(Trigger blast, Platform::CancellationToken token);
    // The level tasks take the payload by reference and do not keep it alive: the caller must hold
    // its owner until the awaited task has ended.
    Platform::Task<> DroneLevel1Async(const DronePayload& blast, Platform::CancellationToken token);
    Platform::Task<> DroneLevel2Async(const DronePayload& blast, Platform::CancellationToken token);
    Platform::Task<> DroneLevel3Async(const DronePayload& blast, Platform::CancellationToken token);

    Core::Services::Audio::AudioService& _audio;
    Root::Helpers::PlayCoordinatesService& _coordinates;
    Root::Gameplay::Services::PlayBlastService& _blast;
    // Scene objects arrive as references but are kept as handles, which can be tested again after
    // a suspension, when the object may be gone. The three services above stay plain references
    // and must outlive the manager.
    Platform::Handle<View::PlayDroneController> _drones;
    Platform::Handle<World::Board::Cards::View::PlayBoardCardsController> _boardCards;
    Platform::Handle<View::PlayDroneSplineController> _spline;
    Platform::Handle<Event::Totems::View::PlayTotemsController> _totems;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _sub;
    // The items are shared pointers, so a trigger that waits its turn keeps its model alive.
    std::unique_ptr<Core::Utils::AsyncQueue<Trigger>> _queue;
    // A playback cut by Dispose gives the flag back there: its own end never comes.
    bool _isPlaying = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic
