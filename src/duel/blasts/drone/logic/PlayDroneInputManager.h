/*
 * Declares the input side of the drone blast, from click to command. The container calls
 * Initialize to subscribe and Dispose to end the subscriptions and cancel the running input.
 * Between them, OnClick starts DroneInputAsync, which awaits SelectSlotsAsync and sends its
 * result. The subscriptions and the current token source are the state that Dispose has to
 * release.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "duel/scene/grid/Coordinates.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
class PlayBoardService;
class PlayTotemsService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionController;
class PlaySlotSelectionService;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic {

// The player's drone: a click, then the cell to take and the cell to take it to, then the command.
class PlayDroneInputManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayDroneInputManager";
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Input = std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>;
    using Sound = Core::Services::Audio::AudioPlaySounds;

    // The order matters: First and Second go to the command in this order, and at level 2 First is
    // the occupied cell and Second the free one.
    struct SlotsSelection {
        Coordinates First;
        Coordinates Second;
    };

    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade, Core::Services::Audio::AudioService, Core::Services::Duel::DuelStatusService,
                                  Root::Gameplay::Services::PlayBlastService, Root::Gameplay::Services::PlayBoardService,
                                  Root::Gameplay::Services::PlayTotemsService, Helpers::SlotSelection::PlaySlotSelectionService,
                                  Helpers::SlotSelection::PlaySlotSelectionController>;
    // Takes the services in the order in which Inject lists them; keep the two lists in step when
    // adding one.
    PlayDroneInputManager(Core::Services::Duel::DuelFacade& facade, Core::Services::Audio::AudioService& audio,
                          Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                          Root::Gameplay::Services::PlayBoardService& board, Root::Gameplay::Services::PlayTotemsService& totems,
                          Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                          Helpers::SlotSelection::PlaySlotSelectionController& slots);
    ~PlayDroneInputManager() override;

    void Initialize() override;
    void Dispose() override;

    // The first or second pool of a level, before the first pick is taken out.
    std::vector<Coordinates> GetCoordinatesPool(int level, bool isFirst) const;

private:
    void OnClick(const Input& input);
    // Runs unawaited after OnClick returns, so its arguments are values and not references.
    Platform::Task<> DroneInputAsync(Input input, Platform::CancellationToken token);
    // Gives nullopt when a pool is empty or a pick yields no cell.
    Platform::Task<std::optional<SlotsSelection>> SelectSlotsAsync(int level, Sound firstSound, Sound secondSound);
    // Does nothing when the slots controller is gone.
    void SetSelected(const Coordinates& cell, bool isVisible);

    // The services are held by reference and not owned, so they must outlive this object and any
    // run still in progress.
    Core::Services::Duel::DuelFacade& _facade;
    Core::Services::Audio::AudioService& _audio;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlayTotemsService& _totems;
    Helpers::SlotSelection::PlaySlotSelectionService& _slotSelection;
    // A handle, unlike the references above, because this view can be missing; it is looked up
    // again for each mark.
    Platform::Handle<Helpers::SlotSelection::PlaySlotSelectionController> _slots;
    Core::Utils::Logging::Log _log{LOG};
    // Holds the status subscription and, once the blast is found to be owned, the click
    // subscription added from inside it.
    Platform::CompositeDisposable _disposables;
    // Set once and not reset, so the click subscription is made at most once per object.
    bool _isSubscribed = false;
    // Null until the first click and again after Dispose; each click replaces it through Renew.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic
