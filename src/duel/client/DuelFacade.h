#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The collaborators are held whole, so that any container binding of the facade builds.
#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/SpecialAttackInput.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/MessageSource.h"
#include "duel/client/PlayNetService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "duel/client/models/reconnection/DuelReconnectionData.h"
#include "duel/scene/grid/Coordinates.h"
#include "overlays/popup/PopupService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}  // namespace VMR::Core::Systems::Network

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {
class PlayActionsEnricher;
namespace Models {
class PlayCardModel;
}
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {
class PlayRuneInputModel;
}

namespace VMR::Core::Services::Duel {

class DuelMockService;
class DuelBootstrapService;
namespace Models::Protocol {
class DuelAction;
class DuelLobby;
class DuelMessage;
class DuelSupplement;
}  // namespace Models::Protocol

// The one pipe between the game server and the duel scene: socket pushes, command answers, the replay of a
// running duel, a spectated player's relayed events and developer mock messages all enter through Enqueue.
// Numbered messages are read one at a time in numbering order; the rest are read at once. Each read is
// checked against the running duel, held until its execute-at time, mapped and published.
class DuelFacade : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "DuelFacade";
    static constexpr double NUMERING_TIMEOUT = 10.0;

    using ActionPtr = std::shared_ptr<const Models::Protocol::DuelAction>;
    using SupplementPtr = std::shared_ptr<const Models::Protocol::DuelSupplement>;
    using LobbyPtr = std::shared_ptr<const Models::Protocol::DuelLobby>;
    using MessagePtr = std::shared_ptr<const Models::Protocol::DuelMessage>;
    using Enricher = Scenes::Main::Play::Root::Gameplay::PlayActionsEnricher;
    using Coordinates = Scenes::Main::Play::Utils::Grid::Coordinates;
    using RuneChoice = Scenes::Main::Play::Branches::Helpers::RuneInput::PlayRuneInputModel;
    using PlayCard = Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
    using Popups = Scenes::Context::Popup::PopupService;
    // A card uuid and whether it is sent back.
    using MulliganPair = std::pair<std::string, bool>;

    static constexpr std::string_view NOT_IN_DUEL = "PLAYER_IS_NOT_IN_A_DUEL";
    static constexpr std::string_view DUEL_ENDED_MESSAGE = "Your duel ended unexpectedly!";

    // The bootstrap is bound after the facade and holds it: it is looked up when a closed duel is quit.
    using Inject = Platform::Deps<User::UserService, Persistance::PersistanceService, Time::TimeService,
                                  Network::WebSocketService, DuelStatusService, Reconnection::ReconnectionService,
                                  Systems::Network::NetworkSystem, Mappers::DuelStepMapper,
                                  Mappers::DuelActionMapper, Mappers::DuelSupplementMapper,
                                  Mappers::DuelLobbyMapper, Popups, Platform::Lazy<DuelBootstrapService>,
                                  DuelParameters>;
    DuelFacade(User::UserService& user, Persistance::PersistanceService& persistance, Time::TimeService& time,
               Network::WebSocketService& ws, DuelStatusService& status,
               Reconnection::ReconnectionService& reconnection, Systems::Network::NetworkSystem& netSystem,
               Mappers::DuelStepMapper& stepMapper, Mappers::DuelActionMapper& actionMapper,
               Mappers::DuelSupplementMapper& supplementMapper, Mappers::DuelLobbyMapper& lobbyMapper,
               Popups& popup, Platform::Lazy<DuelBootstrapService> bootstrap, const DuelParameters& parameters);
    ~DuelFacade() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Observable<ActionPtr> ActionEvent() const { return _actionEvent.AsObservable(); }
    Platform::Observable<SupplementPtr> SupplementEvent() const { return _supplementEvent.AsObservable(); }
    Platform::Observable<LobbyPtr> LobbyEvent() const { return _lobbyEvent.AsObservable(); }
    // The error texts of failed play, discard, blast and surrender commands.
    Platform::Observable<std::string> MutationErrorEvent() const;

    // The duel scene's enricher while it lives; none once it is gone.
    void RegisterEnricher(Enricher* enricher) { _enricher = enricher; }
    // The duel scene's sub-scenes are loaded: a replay may release its actions.
    void SetPlayReady();
    // Resets everything that belongs to one duel.
    void Clear();

    void Enqueue(DTO::TcgGame::FGameMessage message, MessageSource source);
    static bool IsAffectedByNumbering(const Models::Protocol::DuelMessage& message);

    // Replays the stored history of a running duel: the steps at once, the actions and supplements once
    // the duel scene is ready.
    Platform::Task<> SetReconnectionAsync(Models::Reconnection::DuelReconnectionData data,
                                          Platform::CancellationToken token);
    // While held, numbered messages wait unread: a resumed duel's live pushes must not be read ahead of the
    // history its replay brings. The replay, Clear or a release ends the hold.
    void HoldForReplay(bool hold);
    // Developer runs only: switches mock mode on and enqueues the messages.
    void MockMessages(std::vector<DTO::TcgGame::FGameMessage> messages);
    // Developer runs only, in mock mode: publishes the actions as they are.
    void MockActions(const std::vector<std::shared_ptr<Models::Protocol::DuelAction>>& actions);

    virtual bool IsReconnecting() const { return _isReconnecting; }
    bool IsMock() const { return _isMock; }
    int32_t Numbering() const { return _numbering; }
    // A dequeuer run is reading or waiting for the next numbering.
    bool IsDequeuing() const { return _isDequeuing; }

    // The player's commands. Each is true when the server answered with at least one message and no
    // request-result probe among them failed; the answer's messages join the ordered pipeline.
    // Without a list no mulligan entry is sent.
    Platform::Task<bool> MulliganAsync(std::optional<std::vector<MulliganPair>> cards, bool isValidation,
                                       Platform::CancellationToken token);
    Platform::Task<bool> PlayCardAsync(std::string cardUuid, Coordinates position, const RuneChoice* rune,
                                       Platform::CancellationToken token);
    Platform::Task<bool> EndTurnAsync(Platform::CancellationToken token);
    Platform::Task<bool> DiscardAsync(std::string cardUuid, Platform::CancellationToken token);
    Platform::Task<bool> BlastFireballAsync(Coordinates position, int32_t blastLevel, Platform::CancellationToken token);
    Platform::Task<bool> BlastDroneAsync(Coordinates position1, Coordinates position2, int32_t blastLevel,
                                         Platform::CancellationToken token);
    Platform::Task<bool> BlastWaveAsync(std::optional<Coordinates> position,
                                        std::optional<DTO::TcgCommon::BoardDirection> direction, int32_t blastLevel,
                                        Platform::CancellationToken token);
    Platform::Task<bool> BlastHackPhase1Async(int32_t blastLevel, Platform::CancellationToken token);
    Platform::Task<bool> BlastHackPhase2Async(int32_t blastLevel, std::string cardUuid, std::optional<Coordinates> position,
                                              const RuneChoice* rune, Platform::CancellationToken token);
    Platform::Task<bool> BlastDrawOfFatePhase1Async(int32_t blastLevel, std::optional<DTO::TcgCommon::CardElement> element,
                                                    Platform::CancellationToken token);
    Platform::Task<bool> BlastDrawOfFatePhaseNAsync(int32_t blastLevel, int32_t phase, std::optional<Coordinates> position,
                                                    std::optional<bool> isDiscard, const RuneChoice* rune,
                                                    Platform::CancellationToken token);
    // Without cards no uuid list is sent.
    Platform::Task<bool> BlastDrawOfFateReorderAsync(int32_t blastLevel,
                                                     const std::vector<std::shared_ptr<PlayCard>>* cards,
                                                     Platform::CancellationToken token);
    Platform::Task<bool> EmoteAsync(std::string emoteId, Platform::CancellationToken token);
    Platform::Task<bool> SurrenderAsync(Platform::CancellationToken token);
    // Without an initialised duel: logs "No duel is initialized, can't pause!" and gives false.
    virtual Platform::Task<bool> PauseDuelAsync(Platform::CancellationToken cancellationToken);
    // Without an initialised duel: logs "No duel is initialized, can't resume!" and gives false.
    virtual Platform::Task<bool> ResumeDuelAsync(Platform::CancellationToken cancellationToken);

    // The running duel's uuid; empty before its initialise step.
    std::string GetDuelUuid() const;

    PlayNetService& Net() { return *_net; }
    DuelMockService& Mock() { return *_mock; }

protected:
    // For doubles of the facade that override what they use; nothing else of the facade works then.
    DuelFacade();

private:
    using Messages = std::optional<std::vector<DTO::TcgGame::FGameMessage>>;
    using Response = PlayNetService::Response;
    using MockSender = std::function<Platform::Task<std::optional<Response>>()>;
    using NetSender = std::function<Platform::Task<Response>()>;

    Platform::Task<> DequeueAsync(uint64_t run, Platform::CancellationToken token);
    // Waits up to the numbering time-out for the expected numbering; false when it did not come.
    Platform::Task<bool> WaitForNumberingAsync(int32_t expected, Platform::CancellationToken token);
    Platform::Task<> ReadAsync(MessagePtr message, Platform::CancellationToken token);
    Platform::Task<> ReadActionsAsync(const Models::Protocol::DuelMessage& message, Platform::CancellationToken token);
    void RelaySpectatorEvents(const Models::Protocol::DuelLobby& lobby);
    // Adds a numbered message to the table, or drops it as a duplicate or as stale.
    bool AddPending(MessagePtr wrapped);
    bool IsOfHeldDuel(const DTO::TcgGame::FGameMessage& message) const;
    // A checked message that names another duel than the one held; logged.
    bool IsOfAnotherDuel(const Models::Protocol::DuelMessage& message) const;
    void LogForeign(const std::string& known, const std::string& received) const;
    MessagePtr TakeNext();
    bool HasPendings() const { return !_pendings.empty() || !_unnumbereds.empty(); }
    void StartDequeuer();
    Platform::CancellationToken DequeueToken();
    // Sends a command (or has the mock answer it) and feeds back what it answered.
    Platform::Task<bool> CommandAsync(MockSender mock, NetSender send, Platform::CancellationToken token);
    Platform::Task<Messages> SubmitAsync(MockSender mock, NetSender send, Platform::CancellationToken token);
    Platform::Task<bool> SendAsync(bool isPause, Platform::CancellationToken token);
    Platform::Task<bool> SpecialAttackAsync(DTO::TcgGame::SpecialAttackInput input, Platform::CancellationToken token);
    // False for no message or a failed request-result probe. Messages of a duel cleared since the command
    // was sent are not enqueued.
    bool Process(const Messages& messages, bool enqueue = true);
    bool IsProbeSuccess(const DTO::TcgGame::FGameMessage& message);
    // A failed command may mean the server has closed the duel: once the messages in flight are read, a duel
    // that is still going is quit.
    Platform::Task<> CheckForDuelClosure(const Response* response, Platform::CancellationToken token);
    static bool IsMockAllowed();

    User::UserService* _user = nullptr;
    Persistance::PersistanceService* _persistance = nullptr;
    Time::TimeService* _time = nullptr;
    Network::WebSocketService* _ws = nullptr;
    DuelStatusService* _status = nullptr;
    Reconnection::ReconnectionService* _reconnection = nullptr;
    Systems::Network::NetworkSystem* _netSystem = nullptr;
    Mappers::DuelStepMapper* _stepMapper = nullptr;
    Mappers::DuelActionMapper* _actionMapper = nullptr;
    Mappers::DuelSupplementMapper* _supplementMapper = nullptr;
    Mappers::DuelLobbyMapper* _lobbyMapper = nullptr;
    Popups* _popup = nullptr;
    const DuelParameters* _parameters = nullptr;
    std::optional<Platform::Lazy<DuelBootstrapService>> _bootstrap;
    std::unique_ptr<PlayNetService> _net;
    std::unique_ptr<DuelMockService> _mock;
    Enricher* _enricher = nullptr;
    Utils::Logging::Log _log{LOG};
    Platform::Disposable _sub;

    Platform::Task<> _dequeueTask;
    std::unique_ptr<Platform::CancellationTokenSource> _dequeueToken;
    // The token of the latest run: a run whose token was cancelled is as good as ended.
    Platform::CancellationToken _runToken;
    uint64_t _run = 0;
    bool _isDequeuing = false;
    std::unordered_map<int32_t, MessagePtr> _pendings;
    // Messages numbered 0 (developer start, mock answers): read in the order they came.
    std::deque<MessagePtr> _unnumbereds;

    bool _isPlayReady = false;
    // A replay holds its actions back until the duel scene is ready; the gap window does not run meanwhile.
    bool _isHoldingReplay = false;
    bool _isHoldingForReplay = false;
    uint64_t _replay = 0;
    uint64_t _clears = 0;
    bool _isMock = false;
    bool _isReconnecting = false;
    // An end step was read: it may still be waiting for its delay in the duel status.
    bool _isEndRead = false;
    int32_t _numbering = 0;

    Platform::Subject<ActionPtr> _actionEvent;
    Platform::Subject<SupplementPtr> _supplementEvent;
    Platform::Subject<LobbyPtr> _lobbyEvent;
};

}  // namespace VMR::Core::Services::Duel
