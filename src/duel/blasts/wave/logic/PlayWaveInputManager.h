/*
 * Declares the handler that takes the local player's wave from the bar to the duel facade. The
 * container builds it from the Inject list, then Initialize opens the subscriptions and Dispose
 * closes them and cancels the flows still waiting. Drag and click handlers share the private
 * helpers, and the fields keep what must survive between two events: the hovered cell, the raised
 * cards and the token sources. Services are held by reference, views and cards by handles that are
 * tested before use.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/CancellationGroup.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
class PlayCoordinatesService;
class PlayInputService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {
class PlayBoardCardsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {
class PlayWaveBallController;
class PlayWaveOrbsController;
class PlayWaveSparksController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic {

// The player's wave: a row or column from an orb (1), a cell (2) or a side of the board (3), dragged
// or clicked from the bar, then sent.
class PlayWaveInputManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayWaveInputManager";
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Direction = DTO::TcgCommon::BoardDirection;
    using Input = std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>;
    using Card = Root::Helpers::PlayCardDisplayer3D;

    using Inject = Platform::Deps<Root::Parameters::PlayBoardParameters, Core::Services::Duel::DuelStatusService,
                                  Root::Gameplay::Services::PlayBlastService, Root::Helpers::PlayInputService, Core::Services::Duel::DuelFacade,
                                  Root::UI::PlayUiService, Helpers::SlotSelection::PlaySlotSelectionService,
                                  Root::Parameters::Blasts::BlastWaveParameters, View::PlayWaveBallController, View::PlayWaveOrbsController,
                                  View::PlayWaveSparksController, World::Board::Cards::View::PlayBoardCardsController,
                                  Root::Helpers::PlayCoordinatesService, Root::Gameplay::Services::PlaySwapTurnService>;
    // Only stores its arguments and subscribes to nothing, so no event is handled before
    // Initialize. The services and parameters are kept as references and must outlive the manager.
    PlayWaveInputManager(const Root::Parameters::PlayBoardParameters& boardParams, Core::Services::Duel::DuelStatusService& status,
                         Root::Gameplay::Services::PlayBlastService& blast, Root::Helpers::PlayInputService& input,
                         Core::Services::Duel::DuelFacade& facade, Root::UI::PlayUiService& ui,
                         Helpers::SlotSelection::PlaySlotSelectionService& slotsSelection,
                         const Root::Parameters::Blasts::BlastWaveParameters& params, View::PlayWaveBallController& ball,
                         View::PlayWaveOrbsController& orbs, View::PlayWaveSparksController& sparks,
                         World::Board::Cards::View::PlayBoardCardsController& board, Root::Helpers::PlayCoordinatesService& coordinates,
                         Root::Gameplay::Services::PlaySwapTurnService& swapTurn);
    ~PlayWaveInputManager() override;

    // Can leave the input streams unopened: that waits for an init value showing that the player
    // owns the wave.
    void Initialize() override;
    // Stops the event streams, the raising and lowering of cards, the pending request's token and
    // a click still waiting for its pick.
    void Dispose() override;

    // The cards on the cell's four neighbours, above, below, left then right.
    std::vector<Card*> GetNeighbourCards(Coordinates cell) const;
    // A view of the live list, which is refilled when the hovered cell changes and emptied when
    // the aim ends. Its handles may have lost their cards, so test each before use.
    const std::vector<Platform::Handle<Card>>& Elevateds() const { return _elevateds; }

private:
    // Called for wave drags only, since the subscription filters on the attack's name; the input
    // is therefore not null here.
    void OnDrag(const Core::UI::DragEvent& evt, const Input& input);
    void OnClick(const Input& input);
    // Ends a drag or a click in progress without sending anything.
    void OnSwapTurn();
    // Takes the input by value, so the coroutine's own shared pointer keeps it alive across the
    // waits.
    Platform::Task<> ClickInputAsync(Input input, Platform::CancellationToken token);
    // The return value tells the caller whether it must bring the blasts bar back itself.
    bool TryTrigger(int level);
    // Level says which arguments count: both for 1, the coordinates for 2, the direction for 3.
    // The unused one holds a default.
    Platform::Task<> WaveAsync(Coordinates coordinates, Direction direction, int level, Platform::CancellationToken token);
    void ShowSparksAndOrbs(int level, bool areVisibles);
    void ShowElevateds();
    // Pass true only when the drag is over, since it also clears the ongoing input once the first
    // card is down.
    void HideElevateds(bool clearBlastInput);
    // Moves one card between its rest height and its raised height. The handle is taken by value
    // because the card may go away while the tween runs.
    Platform::Task<> SetElevatedAsync(Platform::Handle<Card> card, bool isElevated, bool clearBlastInput, Platform::CancellationToken token);

    // The rest height of cards comes from here; the extra height and the tilt of raised ones come
    // from _params.
    const Root::Parameters::PlayBoardParameters& _boardParams;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::Helpers::PlayInputService& _input;
    Core::Services::Duel::DuelFacade& _facade;
    Root::UI::PlayUiService& _ui;
    Helpers::SlotSelection::PlaySlotSelectionService& _slotsSelection;
    const Root::Parameters::Blasts::BlastWaveParameters& _params;
    // Views are received as references but kept as handles, because they may be gone while a flow
    // is still waiting.
    Platform::Handle<View::PlayWaveBallController> _ball;
    Platform::Handle<View::PlayWaveOrbsController> _orbs;
    Platform::Handle<View::PlayWaveSparksController> _sparks;
    Platform::Handle<World::Board::Cards::View::PlayBoardCardsController> _board;
    Root::Helpers::PlayCoordinatesService& _coordinates;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Set once and never cleared, so repeated init values cannot subscribe twice and handle each
    // drag double.
    bool _isSubscribed = false;
    // Separate from _clickToken: a swap of turn cancels the pick but leaves a request already sent
    // to finish.
    std::unique_ptr<Platform::CancellationTokenSource> _netToken;
    std::unique_ptr<Platform::CancellationTokenSource> _clickToken;
    // The cell whose neighbours are raised, empty when none is aimed at. It changes together with
    // _elevateds.
    std::optional<Coordinates> _hovered;
    // Holds the neighbours' cards, not the card on the hovered cell itself.
    std::vector<Platform::Handle<Card>> _elevateds;
    Core::Utils::CancellationGroup<const Card*> _elevationGroup;
    // Outlives the manager, so that a flow resumed after the scene went touches nothing freed.
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic
