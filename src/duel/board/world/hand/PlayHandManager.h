/*
 * Declares the link between the hand's fan, the duel's services and the pointer. Changes of the
 * hand arrive through OnAdd, OnRemove, OnReplace and OnMove, while pointer input arrives as a
 * Selection, or as a cell for a board click. TryPlay and TryDiscard are the plain entries to the
 * two commands, and their Async counterparts carry the waiting part under a cancellation token.
 * Handlers and coroutines share the current selection, the parked uuid and the token sources, so a
 * change to one of these fields has to be checked against code that resumes after a wait.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "duel/board/world/hand/DragBuffer.h"
#include "duel/board/world/hand/PlayHandSelectionModel.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/CancellationGroup.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
// The services are held by reference, so a declared name is enough here, and a source file that
// calls one includes its header. Namespace and spelling must match the definition exactly,
// Persistance included: a differing name would compile here as a new, unrelated type and fail
// where it is used.
class AudioService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
class DuelBootstrapService;
class DuelFacade;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
class PlayBoardService;
class PlayTotemsService;
class PlaySwapTurnService;
class PlayParticipantsService;
class PlayBlastService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
class PlayCardDetailsService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::UI
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayInputService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayHandParameters;
struct PlayGlowParameters;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {
class PlayRuneInputService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {
class PlayAssetsService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer {
class PlayTransferService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {
class PlayBoardSlotsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {
class PlayHandController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic {

// Keeps the fan in step with the hand state and turns clicks and drags on hand cards into the duel's two
// hand commands, a play on a cell and a discard into the vortex. It checks only what answers at once (a
// totem, the power, an empty cell, the turn); the server decides the rest. Cards are followed by uuid: a
// removal or a sort while a command waits moves the indices, never the card a command names.
class PlayHandManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayHandManager";
    // Equals PlayHandWidget::HOME_DURATION, 0.25: a vortex reset and a flight home that start
    // together also end together. Changing one of the two alone lets the effect outlast the flight
    // or stop before it.
    static constexpr float VORTEX_RESET_DURATION = 0.25f;
    using CardValue = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;
    using Selection = View::PlayHandSelectionModel;
    using Coordinates = Play::Utils::Grid::Coordinates;

    // What the discard vortex does to a card at a distance from it.
    struct VortexDeformation {
        // The defaults describe an untouched card: no strength, full opacity, nothing dissolved.
        // Dissolve 0 is the opposite end from the 1 at which the widget's destroy animation stops.
        float Strength = 0.0f;
        float Alpha = 1.0f;
        float Dissolve = 0.0f;
    };
    static VortexDeformation GetVortexDeformation(const Root::Parameters::PlayHandParameters& params, float distance);

    using Inject = Platform::Deps<Services::Audio::AudioService, Services::Persistance::PersistanceService, Services::Cards::DisplayCardsService,
                                  Root::UI::PlayCardDetailsService, World::Helpers::PlayAssetsService, Services::Duel::DuelStatusService,
                                  Services::Duel::DuelBootstrapService, Services::Duel::DuelFacade, Root::Gameplay::Services::PlayHandService,
                                  Root::Gameplay::Services::PlayBoardService, Root::Gameplay::Services::PlayTotemsService,
                                  Root::Gameplay::Services::PlaySwapTurnService, Root::Gameplay::Services::PlayParticipantsService,
                                  Root::UI::PlayUiService, Root::Helpers::PlayInputService, Root::Gameplay::Services::PlayBlastService,
                                  Branches::Helpers::RuneInput::PlayRuneInputService, Transfer::PlayTransferService,
                                  Root::Parameters::PlayHandParameters, Root::Parameters::PlayGlowParameters, View::PlayHandController,
                                  Board::Slots::View::PlayBoardSlotsController>;
    // The order of the parameters is the order of the types in Inject, from AudioService to
    // PlayBoardSlotsController. A new dependency goes into the same place in both lists, along
    // with a reference member below. The manager owns none of these objects, so they must outlive
    // it.
    PlayHandManager(Services::Audio::AudioService& audio, Services::Persistance::PersistanceService& persistance,
                    Services::Cards::DisplayCardsService& display, Root::UI::PlayCardDetailsService& details,
                    World::Helpers::PlayAssetsService& assets, Services::Duel::DuelStatusService& status,
                    Services::Duel::DuelBootstrapService& bootstrap, Services::Duel::DuelFacade& facade,
                    Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBoardService& board,
                    Root::Gameplay::Services::PlayTotemsService& totems, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                    Root::Gameplay::Services::PlayParticipantsService& participants, Root::UI::PlayUiService& ui,
                    Root::Helpers::PlayInputService& input, Root::Gameplay::Services::PlayBlastService& blasts,
                    Branches::Helpers::RuneInput::PlayRuneInputService& runeInput, Transfer::PlayTransferService& transfer,
                    Root::Parameters::PlayHandParameters& handParams, Root::Parameters::PlayGlowParameters& glow,
                    View::PlayHandController& view, Board::Slots::View::PlayBoardSlotsController& slots);
    ~PlayHandManager() override;

    void Initialize() override;
    void Dispose() override;

    bool IsSelectionPossible() const;
    // Empty while nothing is selected. The reference shows the live field, so its content changes
    // with the next selection; a caller that waits before using it needs a copy.
    const std::optional<Selection>& Selected() const { return _selected; }
    bool IsCommandPending() const;

private:
    void OnAdd(int32_t index, const CardValue& card);
    // Removal and replacement pass the card without an index, so the slot has to be found from the
    // card itself. OnAdd carries the place of insertion, and OnMove the place after the move but
    // not the one before it.
    void OnRemove(const CardValue& card);
    void OnReplace(const CardValue& card);
    void OnMove(int32_t newIndex, const CardValue& card);
    void OnSelection(const Selection& selection);
    void OnCardDetails(const Selection& selection);
    void OnBoardClicked(const Coordinates& cell);
    void OnDiscardClicked();
    void CheckVisibility();
    void RefreshGlow();
    bool IsGlowing(const Root::Gameplay::Models::PlayCardModel& card) const;
    void Paint(const CardValue& card, Root::Helpers::PlayCardDisplayer3D& displayer);
    void Select(const Selection& selection);
    void Deselect();
    void TryPlay(const Coordinates& cell, const Selection& selection);
    void TryDiscard(const Selection& selection);
    void FinishAction(bool success, const std::string& cardUuid);
    void DeformWithVortex(Root::Helpers::PlayCardDisplayer3D& card);

    // Cell and selection are taken by value, so that the coroutine's frame owns them. A reference
    // could lead to _selected, and clearing that field during the wait would pull the card's name
    // from under the running command.
    Platform::Task<> TryPlayAsync(Coordinates cell, Selection selection, Platform::CancellationToken token);
    Platform::Task<> TryDiscardAsync(Selection selection, Platform::CancellationToken token);
    // Cards are passed as handles and not as the reference DeformWithVortex takes: a card may be
    // destroyed while a coroutine is suspended, and a handle can be tested again after the wait,
    // where a reference would dangle.
    Platform::Task<> MoveSelectionToPointerAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card, Platform::CancellationToken token);
    Platform::Task<> ResetVortexDeformationAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card, Platform::CancellationToken token);
    Platform::Task<> CompleteVortexDeformationAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card, Platform::CancellationToken token);
    Platform::Task<> SetBackSideAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card, Platform::CancellationToken token);
    Platform::CancellationToken Lifetime() const;

    Services::Audio::AudioService& _audio;
    Services::Persistance::PersistanceService& _persistance;
    Services::Cards::DisplayCardsService& _display;
    Root::UI::PlayCardDetailsService& _details;
    World::Helpers::PlayAssetsService& _assets;
    Services::Duel::DuelStatusService& _status;
    Services::Duel::DuelBootstrapService& _bootstrap;
    Services::Duel::DuelFacade& _facade;
    Root::Gameplay::Services::PlayHandService& _hand;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlayTotemsService& _totems;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Root::Gameplay::Services::PlayParticipantsService& _participants;
    Root::UI::PlayUiService& _ui;
    Root::Helpers::PlayInputService& _input;
    Root::Gameplay::Services::PlayBlastService& _blasts;
    Branches::Helpers::RuneInput::PlayRuneInputService& _runeInput;
    Transfer::PlayTransferService& _transfer;
    Root::Parameters::PlayHandParameters& _handParams;
    Root::Parameters::PlayGlowParameters& _glow;
    View::PlayHandController& _view;
    Board::Slots::View::PlayBoardSlotsController& _slots;

    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _lifetimeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _moveSelectionToken;
    // Members are destroyed in reverse order of declaration, so the tasks go before the token
    // sources, and _disposables goes after both. A field added here takes its place in that order.
    Platform::Task<> _turnTask;
    Platform::Task<> _moveSelectionTask;
    // Keyed by string, so a shift of the hand's indices leaves the keys valid.
    Core::Utils::CancellationGroup<std::string> _displayGroup;
    DragBuffer _dragBuffer;
    std::optional<Selection> _selected;
    // The card handed to the transfer for the running command: no deselection may take it back.
    std::optional<std::string> _parkedUuid;
    bool _ended = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic
