/*
 * Launches cards towards board cells without giving the caller anything to wait on: Put returns
 * while the flight goes on. Construct supplies the services and SetSpline the path, and both have
 * to come before the first Put, which does nothing without the path or the board parameters.
 * Sound, slot impact and side colours are each skipped if their service is not set.
 */
#pragma once

#include <memory>

#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Spline.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class SplineContainer;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
struct PlayGlowParameters;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {
class PlayBoardSlotsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {

// Flies a new board card to its cell along two legs (over the board from the opponent's side, then into
// the cell), turning it face up on the way; it glows in its side's colours once it lands.
class PlayBoardSplineController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Displayer = Root::Helpers::PlayCardDisplayer3D;

    using InjectMethod = Platform::Deps<Services::Audio::AudioService, Services::Persistance::PersistanceService,
                                        Root::Parameters::PlayBoardParameters, Root::Parameters::PlayGlowParameters,
                                        Slots::View::PlayBoardSlotsController>;
    // Keeps plain addresses and owns nothing, so the services must outlive this component and its
    // flights.
    void Construct(Services::Audio::AudioService& audio, Services::Persistance::PersistanceService& persistance,
                   Root::Parameters::PlayBoardParameters& params, Root::Parameters::PlayGlowParameters& glow,
                   Slots::View::PlayBoardSlotsController& slots) {
        _audio = &audio;
        _persistance = &persistance;
        _params = &params;
        _glow = &glow;
        _slots = &slots;
    }

    PlayBoardSplineController() = default;
    PlayBoardSplineController(const PlayBoardSplineController&) = delete;
    ~PlayBoardSplineController() override;

    // The container needs at least two splines, the first for the approach and the second for the
    // descent into the cell. It is held by handle, so its destruction is noticed during a flight.
    void SetSpline(Platform::SplineContainer& spline);
    // Starts the flight and returns at once.
    void Put(Displayer& target, Platform::Vector3 position, const Coordinates& coordinates, bool isControlled);

protected:
    // Cancels the flights under way, which then end without landing effects.
    void OnDestroy() override;

private:
    // The arguments are by value so that they stay valid across the waits. The card comes as a
    // handle, which lets the flight end quietly if the card is destroyed in the air.
    Platform::Task<> FlyAsync(Platform::Handle<Displayer> target, Platform::Spline secondLeg, Coordinates coordinates, bool isControlled,
                              Platform::CancellationToken token);
    Platform::Task<> HalfTurnAsync(Platform::Handle<Displayer> target, Platform::CancellationToken token);

    Services::Audio::AudioService* _audio = nullptr;
    Services::Persistance::PersistanceService* _persistance = nullptr;
    Root::Parameters::PlayBoardParameters* _params = nullptr;
    Root::Parameters::PlayGlowParameters* _glow = nullptr;
    Slots::View::PlayBoardSlotsController* _slots = nullptr;
    Platform::Handle<Platform::SplineContainer> _spline;
    // One source for all flights, created by the first Put; cancelling it stops them together.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View
