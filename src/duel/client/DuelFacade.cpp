#include "duel/client/DuelFacade.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <sstream>
#include <utility>

#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "contracts/game/GameMessageReader.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelMockService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/PlayNetService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/DuelLobby.h"
#include "duel/client/models/protocol/DuelMessage.h"
#include "duel/client/models/extensions/DuelDtoExtensions.h"
#include "duel/client/models/protocol/DuelSupplement.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/gameplay/PlayActionsEnricher.h"
#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/JSON.h"
#include "utils/NumberText.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Duel {

namespace {

using DTO::TcgGame::FGameMessage;
using DTO::TcgGame::MessageTypes;
using Models::Protocol::DuelMessage;
using Utils::Extensions::CancellationTokenSourceExtensions;

std::string_view SourceName(MessageSource source) {
    switch (source) {
        case MessageSource::WebSocket: return "WebSocket";
        case MessageSource::GraphQL: return "GraphQL";
        case MessageSource::Reconnection: return "Reconnection";
        case MessageSource::Spectator: return "Spectator";
        case MessageSource::Mock: return "Mock";
    }
    return "Unknown";
}

bool SkipsDuelChecks(MessageSource source) { return source == MessageSource::Reconnection || source == MessageSource::Mock; }

// Clears a flag when the coroutine that set it ends, however it ends, unless a later run owns it by then
// or the facade is gone.
struct RunGuard {
    Platform::Lifetime Owner;
    bool& Flag;
    const uint64_t& Current;
    uint64_t Mine;
    ~RunGuard() {
        if (Owner.IsAlive() && Current == Mine) Flag = false;
    }
};

}  // namespace

DuelFacade::DuelFacade() = default;

DuelFacade::DuelFacade(User::UserService& user, Persistance::PersistanceService& persistance, Time::TimeService& time,
                       Network::WebSocketService& ws, DuelStatusService& status,
                       Reconnection::ReconnectionService& reconnection, Systems::Network::NetworkSystem& netSystem,
                       Mappers::DuelStepMapper& stepMapper, Mappers::DuelActionMapper& actionMapper,
                       Mappers::DuelSupplementMapper& supplementMapper, Mappers::DuelLobbyMapper& lobbyMapper,
                       Popups& popup, Platform::Lazy<DuelBootstrapService> bootstrap, const DuelParameters& parameters)
    : _user(&user),
      _persistance(&persistance),
      _time(&time),
      _ws(&ws),
      _status(&status),
      _reconnection(&reconnection),
      _netSystem(&netSystem),
      _stepMapper(&stepMapper),
      _actionMapper(&actionMapper),
      _supplementMapper(&supplementMapper),
      _lobbyMapper(&lobbyMapper),
      _popup(&popup),
      _parameters(&parameters),
      _bootstrap(std::move(bootstrap)) {}

DuelFacade::~DuelFacade() = default;

void DuelFacade::Initialize() {
    _net = std::make_unique<PlayNetService>(*_netSystem);
    _mock = std::make_unique<DuelMockService>(*_status);
    _sub = _ws->Game().TypedReceptionEvent().Subscribe(
        [this](const FGameMessage& message) { Enqueue(message, MessageSource::WebSocket); });
}

void DuelFacade::Dispose() {
    _sub.Dispose();
    _actionEvent.Dispose();
    _supplementEvent.Dispose();
    _lobbyEvent.Dispose();
    if (_net) _net->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_dequeueToken);
    _dequeueToken.reset();
}

Platform::Observable<std::string> DuelFacade::MutationErrorEvent() const {
    return _net ? _net->MutationErrorEvent() : Platform::Observable<std::string>();
}

void DuelFacade::SetPlayReady() { _isPlayReady = true; }

void DuelFacade::Clear() {
    ++_clears;
    _numbering = 0;
    _isMock = false;
    _isReconnecting = false;
    _isEndRead = false;
    _isPlayReady = false;
    _isHoldingReplay = false;
    _isHoldingForReplay = false;
    _pendings.clear();
    _unnumbereds.clear();
    CancellationTokenSourceExtensions::CancelAndDispose(_dequeueToken);
    _dequeueToken.reset();
}

Platform::CancellationToken DuelFacade::DequeueToken() {
    if (!_dequeueToken) _dequeueToken = std::make_unique<Platform::CancellationTokenSource>();
    return _dequeueToken->Token();
}

bool DuelFacade::IsAffectedByNumbering(const DuelMessage& message) {
    if (message.Source == MessageSource::Spectator) return false;
    switch (message.Type()) {
        case MessageTypes::ACTION:
        case MessageTypes::LOBBY:
        case MessageTypes::STEP:
            return true;
        case MessageTypes::SUPPLEMENT:
            return message.Message.Supplement &&
                   message.Message.Supplement->Type == DTO::TcgGame::SupplementTypes::CAPTURE_PREVIEW;
        case MessageTypes::PROBE:
            return false;
        default:
            // A type this build does not know still holds its place in the order, so that it cannot stall it.
            return true;
    }
}

void DuelFacade::Enqueue(FGameMessage message, MessageSource source) {
    if (message.Type == MessageTypes::PROBE) return;
    // Command answers and stored histories were not read by the game message reader.
    DTO::TcgGame::GameMessageReader::DropUnknown(message);
    if (Platform::Application::IsEditor()) {
        std::string json;
        Utils::JSON::TrySerialize(message, json, true);
        _log.Info("Enqueue from " + std::string(SourceName(source)) + " : " + Utils::Json::NameOrNumber(message.Type) +
                  " (MessageNumbering: " + std::to_string(message.Numbering) +
                  " / CurrentNumbering: " + std::to_string(_numbering) + ")\n" + json);
    }
    const bool isInit =
        message.Type == MessageTypes::STEP && message.Step && message.Step->Type == DTO::TcgGame::StepTypes::INIT;
    auto wrapped = std::make_shared<const DuelMessage>(std::move(message), source);
    const bool isNumbered = IsAffectedByNumbering(*wrapped);
    // Before the initialise rule below: another duel's message, its initialise step included, must neither
    // take this duel's order back to zero nor take a number this duel's own message needs.
    if (isNumbered && IsOfAnotherDuel(*wrapped)) return;
    // A new duel's numbers start over; once a duel is held, an initialise step of it that comes again is
    // stale like any number already read, and resetting would read the duel again from its start.
    if (isInit && !_status->IsDuelInitialized()) _numbering = 0;
    if (!isNumbered) {
        ReadAsync(std::move(wrapped), DequeueToken()).Forget();
        return;
    }
    if (!AddPending(std::move(wrapped))) return;
    if (_isHoldingForReplay) return;
    StartDequeuer();
}

void DuelFacade::StartDequeuer() {
    // A run whose token was cancelled by Clear never reads again: a new one takes over at once.
    if (_isDequeuing && !_runToken.IsCancellationRequested()) return;
    _runToken = DequeueToken();
    _isDequeuing = true;
    _dequeueTask = DequeueAsync(++_run, _runToken);
}

void DuelFacade::HoldForReplay(bool hold) {
    _isHoldingForReplay = hold;
    if (!hold && HasPendings()) StartDequeuer();
}

bool DuelFacade::IsOfAnotherDuel(const DuelMessage& message) const {
    if (SkipsDuelChecks(message.Source) || !_status->IsDuelInitialized()) return false;
    const auto& known = _status->Init().Value()->DuelUuid;
    const auto received = message.Message.DuelUuid.value_or("");
    if (known == received) return false;
    LogForeign(known, received);
    return true;
}

void DuelFacade::LogForeign(const std::string& known, const std::string& received) const {
    _log.Error("Received a message from an invalid duel (duel uuid mismatch), ignoring it!\nCurrent known duel is: " + known +
               "\nReceived message is from: " + received);
}

bool DuelFacade::IsOfHeldDuel(const FGameMessage& message) const {
    const auto& init = _status->Init().Value();
    return init && message.DuelUuid && *message.DuelUuid == init->DuelUuid;
}

bool DuelFacade::AddPending(MessagePtr wrapped) {
    const int32_t numbering = wrapped->Numbering();
    if (numbering == 0 && _numbering == 0) {
        _unnumbereds.push_back(std::move(wrapped));
        return true;
    }
    if (_numbering != 0 && numbering <= _numbering) {
        _log.Info("Dropping message with numbering " + std::to_string(numbering) + ", already read (current numbering: " +
                  std::to_string(_numbering) + ")");
        return false;
    }
    const auto pending = _pendings.find(numbering);
    if (pending == _pendings.end()) {
        _pendings.emplace(numbering, std::move(wrapped));
        return true;
    }
    // A message of another duel must not keep this duel's own message of that numbering out.
    if (_status->IsDuelInitialized() && !IsOfHeldDuel(pending->second->Message) && IsOfHeldDuel(wrapped->Message)) {
        _log.Info("Replacing pending message with numbering " + std::to_string(numbering) + " of another duel");
        pending->second = std::move(wrapped);
        return true;
    }
    _log.Info("Dropping message with numbering " + std::to_string(numbering) + ", already pending");
    return false;
}

DuelFacade::MessagePtr DuelFacade::TakeNext() {
    if (!_unnumbereds.empty()) {
        auto next = std::move(_unnumbereds.front());
        _unnumbereds.pop_front();
        return next;
    }
    if (_pendings.empty()) return nullptr;
    auto smallest = _pendings.begin();
    for (auto it = _pendings.begin(); it != _pendings.end(); ++it)
        if (it->first < smallest->first) smallest = it;
    auto next = std::move(smallest->second);
    _pendings.erase(smallest);
    return next;
}

Platform::Task<bool> DuelFacade::WaitForNumberingAsync(int32_t expected, Platform::CancellationToken token) {
    // Real time, not the wall clock: a clock change must not stretch or cut the window.
    double deadline = Platform::Time::RealtimeSinceStartup() + NUMERING_TIMEOUT;
    while (!_pendings.contains(expected) && !token.IsCancellationRequested()) {
        const double now = Platform::Time::RealtimeSinceStartup();
        if (_isHoldingReplay) {
            deadline = now + NUMERING_TIMEOUT;
        } else if (now >= deadline) {
            break;
        }
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    co_return _pendings.contains(expected);
}

Platform::Task<> DuelFacade::DequeueAsync(uint64_t run, Platform::CancellationToken token) {
    RunGuard guard{Platform::LifetimeOf(*this), _isDequeuing, _run, run};
    while (!token.IsCancellationRequested()) {
        MessagePtr taken;
        if (_numbering != 0) {
            // Fixed for this wait: an initialise step enqueued meanwhile does not change what it waits for.
            const int32_t expected = _numbering + 1;
            if (!_pendings.contains(expected)) {
                bool arrived = false;
                try {
                    auto waiting = WaitForNumberingAsync(expected, token);
                    arrived = co_await waiting;
                } catch (const Platform::OperationCanceledException&) {
                    co_return;
                }
                if (token.IsCancellationRequested()) co_return;
                if (!arrived) {
                    std::vector<int32_t> keys;
                    keys.reserve(_pendings.size());
                    for (const auto& [key, value] : _pendings) keys.push_back(key);
                    std::sort(keys.begin(), keys.end());
                    std::string waiting;
                    for (const auto key : keys) waiting += (waiting.empty() ? "" : ", ") + std::to_string(key);
                    _log.Error("Timeout while waiting for message with numbering " + std::to_string(expected) +
                               ", will reconnect! (waiting numberings: " + waiting + ")");
                    _reconnection->Reconnect();
                    co_return;
                }
            }
            const auto entry = _pendings.find(expected);
            taken = std::move(entry->second);
            _pendings.erase(entry);
        } else {
            taken = TakeNext();
        }
        if (!taken) co_return;
        try {
            // A read that completes at once resumes here inline: messages in order cost no frame.
            auto reading = ReadAsync(taken, token);
            co_await reading;
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        } catch (const Platform::OwnerGoneException&) {
            // Not a failed read: the facade has gone, and nothing here may log or read it.
            throw;
        } catch (const std::exception& failure) {
            Utils::Logging::Log::Error("Failed to read message with numbering " + std::to_string(taken->Numbering()) +
                                           " of type " + Utils::Json::NameOrNumber(taken->Type()) + ": " + failure.what(),
                                       LOG);
        } catch (...) {
            Utils::Logging::Log::Error("Failed to read message with numbering " + std::to_string(taken->Numbering()) +
                                           " of type " + Utils::Json::NameOrNumber(taken->Type()) + "!",
                                       LOG);
        }
        if (!HasPendings()) co_return;
    }
}

Platform::Task<> DuelFacade::ReadAsync(MessagePtr message, Platform::CancellationToken token) {
    if (!message) {
        _log.Error("Cannot read a null message!");
        co_return;
    }
    const auto type = message->Type();
    const auto source = message->Source;
    const auto& game = message->Message;
    if (!SkipsDuelChecks(source) && _status->IsDuelInitialized()) {
        const auto& known = _status->Init().Value()->DuelUuid;
        const auto received = game.DuelUuid.value_or("");
        // Its numbering is left alone: taking it would make this duel's own message of that number stale.
        if (known != received) {
            LogForeign(known, received);
            co_return;
        }
    }
    if (IsAffectedByNumbering(*message)) {
        _numbering = message->Numbering();
        _log.Info("Applying message with numbering " + std::to_string(_numbering));
    }
    if (!SkipsDuelChecks(source) && game.ExecuteAt) {
        float seconds = _time->SecondsFromNow(*game.ExecuteAt);
        if (seconds > _parameters->MaxExecuteDelay) {
            _log.Warning("Message execution time is " + Utils::SecondsText(seconds) + " seconds away, it waits " +
                         Utils::SecondsText(_parameters->MaxExecuteDelay) + " seconds only!");
            seconds = _parameters->MaxExecuteDelay;
        }
        _log.Info("Message treatment will be delayed of " + Utils::SecondsText(seconds) + " seconds!");
        if (seconds > 0) {
            auto delay = Platform::Delay(seconds, false, token);
            co_await delay;
        }
    }
    switch (type) {
        case MessageTypes::ACTION: {
            auto actions = ReadActionsAsync(*message, token);
            co_await actions;
            break;
        }
        case MessageTypes::LOBBY: {
            const auto lobby = game.Lobby ? _lobbyMapper->Map(*game.Lobby, source) : nullptr;
            if (!lobby) {
                _log.Error("Failed to map lobby!");
                break;
            }
            _lobbyEvent.OnNext(lobby);
            if (lobby->Type == DTO::TcgGame::LobbyTypes::SPECTATOR_EVENTS) {
                RelaySpectatorEvents(*lobby);
            } else {
                _log.Info("Lobby type is not spectator events, facade job is finished!");
            }
            break;
        }
        case MessageTypes::PROBE:
            break;
        case MessageTypes::STEP: {
            const auto* record = game.Step ? &*game.Step : nullptr;
            auto mapping = _stepMapper->MapAsync(record, source, token);
            auto step = co_await mapping;
            if (!step) {
                _log.Error("Failed to map step!");
                break;
            }
            if (step->Type == DTO::TcgGame::StepTypes::END) _isEndRead = true;
            _status->SetStepAsync(std::move(step), token).Forget();
            break;
        }
        case MessageTypes::SUPPLEMENT: {
            const auto supplement = game.Supplement ? _supplementMapper->Map(*game.Supplement, source) : nullptr;
            if (!supplement) {
                _log.Error("Failed to map supplement!");
                break;
            }
            _supplementEvent.OnNext(supplement);
            break;
        }
        default:
            _log.Error("Unknown message type received!");
            break;
    }
}

Platform::Task<> DuelFacade::ReadActionsAsync(const DuelMessage& message, Platform::CancellationToken token) {
    const auto& actions = message.Message.Actions;
    if (!actions || actions->empty()) {
        _log.Info("Received an empty " + Utils::Json::NameOrNumber(message.Type()) + " message!");
        co_return;
    }
    for (const auto& record : *actions) {
        auto mapping = _actionMapper->MapAsync(record, message.Source, token);
        auto action = co_await mapping;
        if (_enricher) _enricher->Enrich(action, *actions);
        if (!action) {
            _log.Error("Failed to map action of type " + Utils::Json::NameOrNumber(record.Type));
            continue;
        }
        _actionEvent.OnNext(std::move(action));
    }
}

void DuelFacade::RelaySpectatorEvents(const Models::Protocol::DuelLobby& lobby) {
    const auto payload = lobby.SpectatorEvents();
    if (!payload || !payload->Events || payload->Events->empty()) {
        _log.Info("Received a spectator events that is null or empty after mapping!");
        return;
    }
    const auto& events = *payload->Events;
    auto id = _persistance->GetString(Persistance::PersistanceService::AccountSettings::SpectatedPlayerProfileId, "");
    const Models::Protocol::Lobby::SpectatorEvents* chosen = nullptr;
    if (std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        _log.Info("No spectated profileId found, using default!");
        chosen = &events.front();
        id = chosen->PlayerProfileId;
        _persistance->Set(Persistance::PersistanceService::AccountSettings::SpectatedPlayerProfileId, id, true);
    } else {
        for (const auto& entry : events) {
            if (entry.PlayerProfileId == id) {
                chosen = &entry;
                break;
            }
        }
    }
    if (!chosen || !chosen->ParsedEvents || chosen->ParsedEvents->empty()) {
        _log.Info("Events for spectated player " + id + " are null or empty!");
        return;
    }
    // Copied first: a relayed read may publish a lobby event whose subscriber drops this one.
    const auto relayed = *chosen->ParsedEvents;
    _log.Info("Will enqueue " + std::to_string(relayed.size()) + " events!");
    for (const auto& event : relayed) Enqueue(event, MessageSource::Spectator);
}

Platform::Task<> DuelFacade::SetReconnectionAsync(Models::Reconnection::DuelReconnectionData data,
                                                  Platform::CancellationToken token) {
    // A replay of a flow already superseded would take the newer replay's flags and read its history twice.
    token.ThrowIfCancellationRequested();
    const Platform::Lifetime owner = Platform::LifetimeOf(*this);
    const uint64_t replay = ++_replay;
    _isReconnecting = true;
    RunGuard reconnecting{owner, _isReconnecting, _replay, replay};
    // The history goes in now; live pushes held meanwhile join it by their numbers, and a replay that
    // brings nothing lets them be read.
    _isHoldingForReplay = false;
    struct Release {
        DuelFacade& Facade;
        Platform::Lifetime Owner;
        ~Release() {
            if (Owner.IsAlive() && Facade.HasPendings()) Facade.StartDequeuer();
        }
    } release{*this, owner};
    _status->SetRole(data.Role());
    std::string profileId;
    if (data.Role() == DuelRole::Spectator) {
        profileId = _persistance->GetString(Persistance::PersistanceService::AccountSettings::SpectatedPlayerProfileId, "");
    } else if (const auto& user = _user->CurrentUserRx().Value()) {
        profileId = user->ProfileId;
    }
    // Moved out rather than copied: a stored duel is hundreds of messages of kilobytes each, and this
    // replay is the only reader of the data it owns.
    auto taken = data.TakePlayer(profileId);
    if (!taken) {
        _log.Error("Reconnection data doesn't contain player profileId!");
        co_return;
    }
    auto& player = *taken;
    if (!player.IsValid()) {
        _log.Error("Player reconnection data are null!");
        co_return;
    }
    if (!player.Steps || player.Steps->empty()) co_return;
    for (auto& step : *player.Steps) Enqueue(std::move(step), MessageSource::Reconnection);
    {
        _isHoldingReplay = true;
        RunGuard holding{owner, _isHoldingReplay, _replay, replay};
        // A clear belongs to the next duel: this history must not reach it.
        const uint64_t clears = _clears;
        auto ready = Platform::WaitUntil([this, owner, clears] { return owner.HasGone() || _isPlayReady || _clears != clears; }, token);
        co_await ready;
        if (_clears != clears) co_return;
        if (player.Actions)
            for (auto& action : *player.Actions) Enqueue(std::move(action), MessageSource::Reconnection);
        if (player.Supplements)
            for (auto& supplement : *player.Supplements) Enqueue(std::move(supplement), MessageSource::Reconnection);
    }
}

bool DuelFacade::IsMockAllowed() { return Platform::Application::IsEditor() && !Utils::Env::EnvUtils::IsLive(); }

void DuelFacade::MockMessages(std::vector<FGameMessage> messages) {
    if (!IsMockAllowed()) {
        _log.Warning("Mock messages are for development runs only, ignoring them!");
        return;
    }
    if (messages.empty()) return;
    _isMock = true;
    for (auto& message : messages) Enqueue(std::move(message), MessageSource::Mock);
}

void DuelFacade::MockActions(const std::vector<std::shared_ptr<Models::Protocol::DuelAction>>& actions) {
    if (!IsMockAllowed()) {
        _log.Warning("Mock actions are for development runs only, ignoring them!");
        return;
    }
    if (!_isMock || actions.empty()) return;
    for (const auto& action : actions) _actionEvent.OnNext(action);
}

std::string DuelFacade::GetDuelUuid() const {
    const auto& init = _status->Init().Value();
    return init ? init->DuelUuid : std::string();
}

bool DuelFacade::IsProbeSuccess(const FGameMessage& message) {
    if (message.Type != MessageTypes::PROBE || !message.Probe ||
        message.Probe->Type != DTO::TcgGame::ProbeTypes::REQUEST_RESULT)
        return true;
    const bool success = message.Probe->RequestResult && message.Probe->RequestResult->Success;
    if (!success) _log.Error("Received a failure from request result probe!");
    return success;
}

bool DuelFacade::Process(const Messages& messages, bool enqueue) {
    if (!messages || messages->empty()) return false;
    const auto source = _isMock ? MessageSource::Mock : MessageSource::GraphQL;
    bool result = true;
    for (const auto& message : *messages) {
        if (enqueue) Enqueue(message, source);
        // Only the first failing probe is told.
        if (result) result = IsProbeSuccess(message);
    }
    return result;
}

Platform::Task<> DuelFacade::CheckForDuelClosure(const Response* response, Platform::CancellationToken token) {
    if (!_status->IsDuelOngoing() || _status->Role() == DuelRole::Spectator) co_return;
    // Not a success: a reply with data but no selected field counts too.
    if (!response || response->IsSuccess() || !response->HasErrors()) co_return;
    const auto& errors = *response->Errors();
    if (std::none_of(errors.begin(), errors.end(), [](const auto& error) { return error.Message == NOT_IN_DUEL; }))
        co_return;
    // The end step may be among the messages in flight.
    // It polls past the facade's end too: it reads the facade only while that lives.
    auto reading = Platform::WaitWhile([this, owner = Platform::LifetimeOf(*this)] { return owner.IsAlive() && _isDequeuing; }, token);
    co_await reading;
    // An end step read but still in its delay ends the duel all the same.
    if (_status->IsDuelOngoing() && !_isEndRead) {
        _log.Error("Missed duel end client side leading to a corrupted state, will quit!");
        if (_bootstrap) (*_bootstrap)->Quit();
        if (_popup) _popup->Display(std::string(DUEL_ENDED_MESSAGE), "", "Ok", nullptr);
    } else {
        _log.Info("Duel end received while waiting for dequeue task to finish, error was expected!");
    }
}

Platform::Task<DuelFacade::Messages> DuelFacade::SubmitAsync(MockSender mock, NetSender send,
                                                             Platform::CancellationToken token) {
    std::optional<Response> response;
    if (_isMock) {
        if (mock) {
            auto answering = mock();
            response = co_await answering;
        }
    } else if (send) {
        auto sending = send();
        response = co_await sending;
    }
    if (response && response->IsSuccess()) co_return response->Data();
    auto closure = CheckForDuelClosure(response ? &*response : nullptr, token);
    co_await closure;
    co_return std::nullopt;
}

Platform::Task<bool> DuelFacade::CommandAsync(MockSender mock, NetSender send, Platform::CancellationToken token) {
    const uint64_t clears = _clears;
    auto submitting = SubmitAsync(std::move(mock), std::move(send), token);
    const auto messages = co_await submitting;
    // After a clear these messages would be read ahead of a resumed duel's history, which brings them again.
    co_return Process(messages, _clears == clears);
}

Platform::Task<bool> DuelFacade::MulliganAsync(std::optional<std::vector<MulliganPair>> cards, bool isValidation,
                                               Platform::CancellationToken token) {
    DTO::TcgGame::MulliganInput input;
    input.DuelUuid = GetDuelUuid();
    input.Validate = isValidation;
    if (cards) {
        input.MulliganState.emplace();
        input.MulliganState->reserve(cards->size());
        for (auto& [uuid, discard] : *cards) input.MulliganState->push_back({.CardUuid = std::move(uuid), .Discard = discard});
    }
    return CommandAsync(nullptr, [this, input, token]() { return _net->MulliganAsync(input, token); }, token);
}

Platform::Task<bool> DuelFacade::PlayCardAsync(std::string cardUuid, Coordinates position, const RuneChoice* rune,
                                               Platform::CancellationToken token) {
    using Models::Extensions::DuelDtoExtensions;
    DTO::TcgGame::PlayCardInput input{.CardUuid = std::move(cardUuid),
                                      .DuelUuid = GetDuelUuid(),
                                      .Position = DuelDtoExtensions::ToDTO(position),
                                      .RuneInput = DuelDtoExtensions::ToDTO(rune)};
    return CommandAsync([this, input, token]() { return _mock->MockPlayCardAsync(input, token); },
                        [this, input, token]() { return _net->PlayCardAsync(input, token); }, token);
}

Platform::Task<bool> DuelFacade::EndTurnAsync(Platform::CancellationToken token) {
    DTO::TcgGame::DuelEndTurnInput input{.DuelUuid = GetDuelUuid()};
    return CommandAsync([this, input, token]() { return _mock->MockEndTurnAsync(input, token); },
                        [this, input, token]() { return _net->EndTurnAsync(input, token); }, token);
}

Platform::Task<bool> DuelFacade::DiscardAsync(std::string cardUuid, Platform::CancellationToken token) {
    DTO::TcgGame::DiscardInput input{.CardUuid = std::move(cardUuid), .DuelUuid = GetDuelUuid()};
    return CommandAsync([this, input, token]() { return _mock->MockDiscardAsync(input, token); },
                        [this, input, token]() { return _net->DiscardAsync(input, token); }, token);
}

Platform::Task<bool> DuelFacade::SpecialAttackAsync(DTO::TcgGame::SpecialAttackInput input,
                                                    Platform::CancellationToken token) {
    input.DuelUuid = GetDuelUuid();
    return CommandAsync([this, input, token]() { return _mock->MockBlastAsync(input, token); },
                        [this, input, token]() { return _net->SpecialAttackAsync(input, token); }, token);
}

namespace {
DTO::TcgGame::SpecialAttackInput Blast(DTO::TcgCommon::SpecialAttack name, int32_t phase, int32_t level) {
    DTO::TcgGame::SpecialAttackInput input;
    input.SpecialAttackName = name;
    input.Phase = phase;
    input.SpecialAttackLevel = level;
    return input;
}
}  // namespace

Platform::Task<bool> DuelFacade::BlastFireballAsync(Coordinates position, int32_t blastLevel,
                                                    Platform::CancellationToken token) {
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_FIREBALL, 1, blastLevel);
    input.FireBall = DTO::TcgGame::SaFireBallInput{.TargetPosition = Models::Extensions::DuelDtoExtensions::ToDTO(position)};
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastDroneAsync(Coordinates position1, Coordinates position2, int32_t blastLevel,
                                                 Platform::CancellationToken token) {
    using Models::Extensions::DuelDtoExtensions;
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_DRONE_COMMAND, 1, blastLevel);
    input.Drone = DTO::TcgGame::SaDroneInput{.Target1Position = DuelDtoExtensions::ToDTO(position1),
                                             .Target2Position = DuelDtoExtensions::ToDTO(position2)};
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastWaveAsync(std::optional<Coordinates> position,
                                                std::optional<DTO::TcgCommon::BoardDirection> direction,
                                                int32_t blastLevel, Platform::CancellationToken token) {
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_GRAVITATIONAL_WAVE, 1, blastLevel);
    input.Wave = DTO::TcgGame::SaWaveInput{.Direction = direction,
                                           .TargetPosition = Models::Extensions::DuelDtoExtensions::ToDTO(position)};
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastHackPhase1Async(int32_t blastLevel, Platform::CancellationToken token) {
    return SpecialAttackAsync(Blast(DTO::TcgCommon::SpecialAttack::SA_HACK, 1, blastLevel), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastHackPhase2Async(int32_t blastLevel, std::string cardUuid,
                                                      std::optional<Coordinates> position, const RuneChoice* rune,
                                                      Platform::CancellationToken token) {
    using Models::Extensions::DuelDtoExtensions;
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_HACK, 2, blastLevel);
    input.Hack = DTO::TcgGame::SaHackInput{.CardUuid = std::move(cardUuid),
                                           .Position = DuelDtoExtensions::ToDTO(position),
                                           .RuneInput = DuelDtoExtensions::ToDTO(rune)};
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastDrawOfFatePhase1Async(int32_t blastLevel,
                                                            std::optional<DTO::TcgCommon::CardElement> element,
                                                            Platform::CancellationToken token) {
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE, 1, blastLevel);
    input.DrawOfFate = DTO::TcgGame::SaDrawOfFateInput{.Element = element};
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastDrawOfFatePhaseNAsync(int32_t blastLevel, int32_t phase,
                                                            std::optional<Coordinates> position,
                                                            std::optional<bool> isDiscard, const RuneChoice* rune,
                                                            Platform::CancellationToken token) {
    using Models::Extensions::DuelDtoExtensions;
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE, phase, blastLevel);
    input.DrawOfFate = DTO::TcgGame::SaDrawOfFateInput{.Discard = isDiscard,
                                                       .Position = DuelDtoExtensions::ToDTO(position),
                                                       .RuneInput = DuelDtoExtensions::ToDTO(rune)};
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::BlastDrawOfFateReorderAsync(int32_t blastLevel,
                                                             const std::vector<std::shared_ptr<PlayCard>>* cards,
                                                             Platform::CancellationToken token) {
    auto input = Blast(DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE, 2, blastLevel);
    input.DrawOfFate.emplace();
    if (cards && !cards->empty()) {
        input.DrawOfFate->CardUuids.emplace();
        input.DrawOfFate->CardUuids->reserve(cards->size());
        for (const auto& card : *cards)
            if (card) input.DrawOfFate->CardUuids->push_back(card->Uuid().value_or(""));
    }
    return SpecialAttackAsync(std::move(input), std::move(token));
}

Platform::Task<bool> DuelFacade::EmoteAsync(std::string emoteId, Platform::CancellationToken token) {
    DTO::TcgGame::SendEmoteInput input{.DuelUuid = GetDuelUuid(), .EmoteId = std::move(emoteId)};
    return CommandAsync([this, input, token]() { return _mock->MockEmoteAsync(input, token); },
                        [this, input, token]() { return _net->EmoteAsync(input, token); }, token);
}

Platform::Task<bool> DuelFacade::SurrenderAsync(Platform::CancellationToken token) {
    DTO::TcgGame::DuelSurrenderInput input{.DuelUuid = GetDuelUuid()};
    return CommandAsync([this, input, token]() { return _mock->MockSurrenderAsync(input, token); },
                        [this, input, token]() { return _net->SurrenderAsync(input, token); }, token);
}

Platform::Task<bool> DuelFacade::SendAsync(bool isPause, Platform::CancellationToken token) {
    if (!_status->IsDuelInitialized()) {
        _log.Info(isPause ? "No duel is initialized, can't pause!" : "No duel is initialized, can't resume!");
        co_return false;
    }
    _log.Info(isPause ? "Duel pause!" : "Duel resume!");
    // Neither command has a mock answer.
    auto sending = CommandAsync(nullptr,
                                [this, isPause, token]() { return isPause ? _net->PauseAsync(token) : _net->ResumeAsync(token); },
                                token);
    co_return co_await sending;
}

Platform::Task<bool> DuelFacade::PauseDuelAsync(Platform::CancellationToken cancellationToken) {
    return SendAsync(true, std::move(cancellationToken));
}

Platform::Task<bool> DuelFacade::ResumeDuelAsync(Platform::CancellationToken cancellationToken) {
    return SendAsync(false, std::move(cancellationToken));
}

}  // namespace VMR::Core::Services::Duel
