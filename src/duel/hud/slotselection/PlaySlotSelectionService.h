#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/hud/slotselection/PlaySlotSelectionPoolOperator.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
class PlayInputService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBoardService;
class PlayTotemsService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
struct PlayBlastSlotsParameters;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {

class PlaySlotSelectionController;

// Lets the player pick one board cell among offered ones: marks them and answers the cell under the
// pointer at the next release of the primary button, or no cell. One selection at a time: a newer one,
// a turn swap or the scene's end makes the running one answer no cell. Never ends cancelled.
class PlaySlotSelectionService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlaySlotSelectionService";

    using Coordinates = Play::Utils::Grid::Coordinates;
    using Pool = std::optional<std::vector<Coordinates>>;
    using CardValue = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;
    using TotemValue = std::shared_ptr<const Root::Gameplay::Models::PlayTotemModel>;
    using CardPredicate = std::function<bool(const CardValue&)>;
    using TotemPredicate = std::function<bool(const TotemValue&)>;
    using SpecialAttack = DTO::TcgCommon::SpecialAttack;

    using Inject = Platform::Deps<Root::Helpers::PlayCoordinatesService, Root::Helpers::PlayInputService,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayBoardService,
                                  Root::Gameplay::Services::PlayTotemsService,
                                  Root::Gameplay::Services::PlaySwapTurnService, Root::Parameters::PlayBoardParameters,
                                  Root::Parameters::PlayBlastSlotsParameters, PlaySlotSelectionController>;
    PlaySlotSelectionService(Root::Helpers::PlayCoordinatesService& coordinates, Root::Helpers::PlayInputService& input,
                             Core::Services::Duel::DuelStatusService& status,
                             Root::Gameplay::Services::PlayBoardService& board,
                             Root::Gameplay::Services::PlayTotemsService& totems,
                             Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                             const Root::Parameters::PlayBoardParameters& boardParameters,
                             const Root::Parameters::PlayBlastSlotsParameters& blastSlots,
                             PlaySlotSelectionController& view);
    ~PlaySlotSelectionService() override;

    void Initialize() override;
    void Dispose() override;

    bool IsSelecting() const { return _state->IsSelecting; }

    // `blast` only chooses the markers' look.
    Platform::Task<std::optional<Coordinates>> SelectAmongstAwaitable(SpecialAttack blast, Pool positions);
    Platform::Task<std::optional<Coordinates>> SelectWithPredicateAwaitable(SpecialAttack blast,
                                                                            CardPredicate predicate);
    Platform::Task<std::optional<Coordinates>> SelectWithPredicatesAwaitable(SpecialAttack blast,
                                                                             CardPredicate cardPredicate,
                                                                             TotemPredicate totemPredicate,
                                                                             PlaySlotSelectionPoolOperator op);

    // An empty side gives the other side whatever the operator (the server decides what such a target
    // means); an unknown operator gives no pool.
    Pool CombinePools(const Pool& cards, const Pool& totems, PlaySlotSelectionPoolOperator op) const;

private:
    // Outlives the service, so that a selection resumed after the scene went touches nothing freed.
    struct State {
        bool IsAlive = true;
        bool IsSelecting = false;
        uint64_t Selection = 0;
    };

    Platform::Task<> CreateMarkersAsync(Platform::CancellationToken token);
    void RenewSelectionToken();

    Root::Helpers::PlayCoordinatesService& _coordinates;
    Root::Helpers::PlayInputService& _input;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlayTotemsService& _totems;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    const Root::Parameters::PlayBoardParameters& _boardParameters;
    const Root::Parameters::PlayBlastSlotsParameters& _blastSlots;
    PlaySlotSelectionController& _view;
    Core::Utils::Logging::Log _log{LOG};
    Platform::Disposable _sub;
    std::unique_ptr<Platform::CancellationTokenSource> _initToken;
    std::unique_ptr<Platform::CancellationTokenSource> _selectionToken;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection
