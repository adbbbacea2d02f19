/*
 * Builds numbered duel messages, feeds them to a real DuelFacade inside a dependency container,
 * and records what comes out. The message builders fill in only the payload that fits the type,
 * and a test passes the result to Enqueue. The facade and the duel status then publish to the
 * subscriptions made in Watch, which append short words to one journal that tests compare as a
 * whole. Reconnection, bootstrap and popups are replaced by recorders that the fixture owns and
 * binds by instance, so tests read their counters directly. Bindings have to be complete before
 * StartContainer runs, and Watch follows the start because it resolves the facade.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "account/NetworkStatusService.h"
#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "account/WebSocketService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/DuelLobby.h"
#include "duel/client/models/protocol/DuelSupplement.h"
#include "net/NetworkTestSupport.h"
#include "net/websocket/WebSocketSecrets.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Reachability.h"
#include "platform/di/Di.h"
#include "shell/persistance/PersistanceService.h"
#include "support/FakeUserService.h"
#include "utils/DateTime.h"

namespace VMR::Tests::DuelTesting {

using namespace NetworkTesting;
using Core::Services::Duel::DuelFacade;
using Core::Services::Duel::DuelStatusService;
using Core::Services::Duel::MessageSource;
using DTO::TcgGame::FGameMessage;
using DTO::TcgGame::MessageTypes;

constexpr const char* DUEL = "duel-4c1f";
constexpr const char* OTHER_DUEL = "duel-9e77";
constexpr const char* LOCAL = "prf-7f3a21";
constexpr const char* OPPONENT = "prf-09bc44";

// A message of the duel with its number and nothing in it yet.
inline FGameMessage Envelope(MessageTypes type, int32_t numbering, const char* duel) {
    // Sets neither a payload nor an ExecuteAt; a test that needs a delayed message sets the time
    // on the finished message.
    FGameMessage message;
    message.Type = type;
    message.DuelUuid = duel;
    message.Numbering = numbering;
    return message;
}

// One action message whose actions are deck-size updates: each published action names its size, so the
// journal shows what was read and in which order.
inline FGameMessage Action(int32_t numbering, std::vector<int32_t> sizes = {}, const char* duel = DUEL) {
    // Without sizes the numbering doubles as the deck size, so Action(5) is journalled as "a5" and
    // Action(5, {51, 52}) as "a51" then "a52". An empty list therefore cannot produce a message
    // without actions; a test that wants one has to clear Actions afterwards.
    if (sizes.empty()) sizes.push_back(numbering);
    FGameMessage message = Envelope(MessageTypes::ACTION, numbering, duel);
    message.Actions.emplace();
    for (const auto size : sizes) {
        DTO::TcgGame::FActionMessage action;
        action.Type = DTO::TcgCommon::ActionTypes::DECK_SIZE_UPDATE;
        action.InitiatorProfileId = LOCAL;
        action.DeckSizeUpdate = DTO::TcgGame::FDeckSizeUpdateAction{.Size = size};
        message.Actions->push_back(std::move(action));
    }
    return message;
}

// Fills the one payload that belongs to the type. A type outside the four cases gets a step with
// its Type set and no payload.
inline FGameMessage Step(int32_t numbering, DTO::TcgGame::StepTypes type, const char* duel = DUEL) {
    FGameMessage message = Envelope(MessageTypes::STEP, numbering, duel);
    DTO::TcgGame::FStepMessage step;
    step.Type = type;
    switch (type) {
        case DTO::TcgGame::StepTypes::INIT: {
            DTO::TcgGame::FInitializeStep init;
            init.DuelUuid = duel;
            // Both players are given, with the local profile as Player, so the initialise step
            // names the same profile that SignIn uses.
            init.Player.emplace();
            init.Player->ProfileId = LOCAL;
            init.Opponent.emplace();
            init.Opponent->ProfileId = OPPONENT;
            step.Initialize = std::move(init);
            break;
        }
        case DTO::TcgGame::StepTypes::MULLIGAN:
            step.Mulligan.emplace();
            break;
        case DTO::TcgGame::StepTypes::START:
            step.Start.emplace();
            break;
        case DTO::TcgGame::StepTypes::END:
            step.End.emplace();
            break;
        default:
            break;
    }
    message.Step = std::move(step);
    return message;
}

// EMOTE gets an emote sent by the other side; every other type gets an empty captures preview. The
// numbering matters only where the facade orders the supplement: an emote numbered 0 still
// publishes, while a preview waits its turn.
inline FGameMessage Supplement(int32_t numbering, DTO::TcgGame::SupplementTypes type, const char* duel = DUEL) {
    FGameMessage message = Envelope(MessageTypes::SUPPLEMENT, numbering, duel);
    DTO::TcgGame::FSupplementMessage supplement;
    supplement.Type = type;
    if (type == DTO::TcgGame::SupplementTypes::EMOTE) {
        supplement.Emote = DTO::TcgGame::FEmoteSupplement{.EmoteId = "emote-wave", .IsYours = false};
    } else {
        supplement.CapturesPreview.emplace();
    }
    message.Supplement = std::move(supplement);
    return message;
}

inline FGameMessage Probe(int32_t numbering, DTO::TcgGame::ProbeTypes type) {
    FGameMessage message = Envelope(MessageTypes::PROBE, numbering, DUEL);
    DTO::TcgGame::FProbeMessage probe;
    probe.Type = type;
    // Only REQUEST_RESULT carries a payload here; a PING is complete with its type alone.
    if (type == DTO::TcgGame::ProbeTypes::REQUEST_RESULT) probe.RequestResult = DTO::TcgGame::FRequestResultProbe{.Success = true};
    message.Probe = probe;
    return message;
}

// Counts the reconnections the facade asks for.
class RecordingReconnection final : public Core::Services::Reconnection::ReconnectionService {
public:
    // The base needs a container, but the override below replaces the call the tests count, so a
    // placeholder container is passed.
    RecordingReconnection() : ReconnectionService(UnusedContainer()) {}
    // Nothing is reconnected or sent again. After a timeout a test has to enqueue the missing
    // number itself.
    void Reconnect() override { ++Count; }
    int Count = 0;
};

// Counts the quits the facade asks for; no flow of its own.
class RecordingBootstrap final : public Core::Services::Duel::DuelBootstrapService {
public:
    // The three start calls report failure without joining or resuming anything, so a test that
    // needs a resumed duel sets that state through SetResumed.
    Platform::Task<bool> JoinQueueAwaitable(bool) override { co_return false; }
    Platform::Task<bool> StartReconnectionDuelAwaitable(bool) override { co_return false; }
    Platform::Task<bool> StartReconnectionLobbyAwaitable(bool) override { co_return false; }
    void Quit() override { ++Quits; }
    void Clear() override {}
    // The duel counts as resumed, as the reconnection flow leaves it.
    void SetResumed(bool value) { SetIsReconnection(value); }
    int Quits = 0;
};

// The real popup service with a layer that shows every request it can: "title|message|first button".
class ShownPopups final : public Core::Scenes::Context::Popup::PopupService {
public:
    ShownPopups() {
        _sub = ShowEvent().Subscribe([this](const Request& request) {
            // The button list may be null or empty. The recorded line then ends with a bare
            // separator, as in "title|message|".
            const auto* first = request->Buttons && !request->Buttons->empty() ? &request->Buttons->front() : nullptr;
            // Recorded before CanShow is looked at, so Shown also holds the requests that were
            // refused.
            Shown.push_back(request->Title + "|" + request->Message + "|" + (first ? first->Name : ""));
            if (!CanShow) return;
            // Marks the request itself, so the code that raised it can tell a shown popup from a
            // refused one.
            request->IsShown = true;
            // Replaced by each popup shown, and left empty when that popup has no button, so check
            // it before calling. A refused popup leaves the callback of the earlier one in place.
            Press = first ? first->ClickCallback : nullptr;
        });
    }
    // The handler captures this, and the members it writes are destroyed before the base class, so
    // the subscription has to end here.
    ~ShownPopups() override { _sub.Dispose(); }
    // False: the layer refuses every popup, as when another one is up.
    bool CanShow = true;
    std::vector<std::string> Shown;
    // The first button of the last popup shown.
    std::function<void()> Press;

private:
    Platform::Disposable _sub;
};

// The facade with its real collaborators on a loopback stand-in, the card converter and the reconnection
// service excepted; every publication of the facade and of the duel status lands in one journal.
class DuelFacadeFixture : public NetworkFixture {
protected:
    // Without start, a derived fixture binds what it adds (its own bootstrap among them) and then calls
    // StartContainer. With the real recovery, the derived fixture binds the reconnection service itself.
    explicit DuelFacadeFixture(bool start = true, bool realRecovery = false) {
        // Reachability is global state, set before any service starts and reset in the destructor
        // so that it does not leak into the next test.
        Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // EXPECT rather than ASSERT, because a constructor cannot use the fatal macros: they
        // return a value-less result from the function.
        EXPECT_TRUE(Core::Systems::Network::WebSocket::WebSocketSecrets::TryParse(_standin.SecretsJson(), _secrets));
        _container.Bind<NetworkConfig>().FromInstance(_config);
        _container.Bind<Core::Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(_secrets);
        _container.Bind<NetworkSystem>().FromInstance(*_network);
        _container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(_credentials);
        _container.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(_persistance);
        // One fake answers for both types, and Users() relies on this binding for its cast.
        _container.Bind<Core::Services::User::UserService>().To<FakeUserService>().AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        _container.Bind<Core::Services::Cards::NetCardService>().To<FakeNetCardService>();
        _container.Bind<Core::Services::Duel::DuelParameters>().FromInstance(Parameters);
        if (!realRecovery) _container.Bind<Core::Services::Reconnection::ReconnectionService>().FromInstance(Reconnection);
        _container.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups);
        // Bound only when the fixture starts by itself. A derived fixture that passes start as
        // false supplies its own bootstrap, under both types if it needs game resumption.
        if (start) _container.Bind<Core::Services::Duel::DuelBootstrapService>().FromInstance(Bootstrap).AlsoAs<Core::Services::Reconnection::IGameResumption>();
        _container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>().AsSingle();
        _container.BindInterfacesAndSelfTo<DuelStatusService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelStatus>().AlsoAs<Core::Services::Reconnection::IDuelReset>();
        _container.BindInterfacesAndSelfTo<Core::Services::Network::NetworkStatusService>().AsSingle();
        _container.BindInterfacesAndSelfTo<Core::Services::Network::WebSocketService>().AsSingle();
        _container.BindInterfacesAndSelfTo<Core::Services::Time::TimeService>().AsSingle().AlsoAs<VMR::Core::Services::Time::IServerClock>();
        _container.Bind<Core::Services::Duel::Mappers::DuelStepMapper>().AsSingle();
        _container.Bind<Core::Services::Duel::Mappers::DuelActionMapper>().AsSingle();
        _container.Bind<Core::Services::Duel::Mappers::DuelSupplementMapper>().AsSingle();
        _container.Bind<Core::Services::Duel::Mappers::DuelLobbyMapper>().AsSingle();
        _container.BindInterfacesAndSelfTo<DuelFacade>().AsSingle();
        if (start) StartContainer();
    }
    // The container is attached to the loop before it starts. Call this once: a second Watch would
    // subscribe again and double each journal entry.
    void StartContainer() {
        _container.AttachToLoop(Loop().Loop());
        _container.Start();
        Watch();
    }
    Platform::DiContainer& Container() { return _container; }
    ~DuelFacadeFixture() override {
        // The order matters. Subscriptions go first, so nothing published during disposal reaches
        // the journal. The container is disposed only if it was started, since a derived fixture
        // may not have got that far. The five frames then let work left on the loop run while the
        // fixture's members still exist.
        _subscriptions.Dispose();
        if (_container.IsStarted()) _container.Dispose();
        Loop().StepFrames(5);
        Platform::Reachability::Set(std::nullopt);
    }

    DuelFacade& Facade() { return _container.Resolve<DuelFacade>(); }
    DuelStatusService& Status() { return _container.Resolve<DuelStatusService>(); }
    Core::Services::Network::WebSocketService& Sockets() { return _container.Resolve<Core::Services::Network::WebSocketService>(); }
    Core::Services::Persistance::PersistanceService& Persistance() {
        return _container.Resolve<Core::Services::Persistance::PersistanceService>();
    }
    // The cast is unchecked and holds only while the constructor binds UserService to
    // FakeUserService.
    FakeUserService& Users() { return static_cast<FakeUserService&>(_container.Resolve<Core::Services::User::UserService>()); }

    // A message that is next in order and has no delay is read before this returns, so tests can
    // check the journal without stepping the loop.
    void Enqueue(FGameMessage message, MessageSource source = MessageSource::WebSocket) {
        Facade().Enqueue(std::move(message), source);
    }
    // A duel whose initialise step carries the numbering, so that the order stands at it.
    void StartAt(int32_t numbering) {
        // After StartAt(4) the next number read is 5. To start over within one test, call
        // Facade().Clear() first, or the step counts as a repeat of the held duel and is dropped.
        Enqueue(Step(numbering, DTO::TcgGame::StepTypes::INIT));
        // A failed ASSERT leaves only this helper; the calling test goes on, with the journal not
        // cleared.
        ASSERT_EQ(Facade().Numbering(), numbering);
        // Removes the "init" entry, so that expectations list only what the test itself enqueued.
        Journal.clear();
    }
    // Signs the local user in and waits for the account settings, where the spectated id is kept.
    void SignIn() {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        // The same profile that Step puts in as Player, so the signed-in user is a participant of
        // the test duel.
        user->ProfileId = LOCAL;
        Users().SetUser(user);
        ASSERT_TRUE(Until([&] { return Persistance().AccountSettingsReady(); }, 200));
        Loop().StepFrames(30);
    }

    // Matches a part of the line and counts Error entries only; the same text logged at another
    // level does not count.
    size_t Errors(std::string_view text) const {
        return static_cast<size_t>(std::count_if(_log.Lines.begin(), _log.Lines.end(), [&](const auto& entry) {
            return entry.first == Platform::LogLevel::Error && entry.second.find(text) != std::string::npos;
        }));
    }

    // Holds "a" plus a size, "action", "emote", "preview", "lobby", "init", "mulligan" or "start",
    // in order of publication. An end step leaves no entry, so tests ask the duel status for it.
    std::vector<std::string> Journal;
    // The recorders are bound by instance and declared before the container, so they are destroyed
    // after it and outlive the services that use them.
    RecordingReconnection Reconnection;
    ShownPopups Popups;
    RecordingBootstrap Bootstrap;
    // Read by the duel status through a reference: a test may change it before the end step arrives.
    Core::Services::Duel::DuelParameters Parameters;

private:
    void Watch() {
        auto& facade = Facade();
        _subscriptions.Add(facade.ActionEvent().Subscribe([this](const DuelFacade::ActionPtr& action) {
            // A null action, or one that is not a deck-size update, is written as plain "action"
            // and so still shows up.
            const auto deck = action ? action->DeckSizeUpdate() : nullptr;
            Journal.push_back(deck ? "a" + std::to_string(deck->DeckSize) : "action");
        }));
        _subscriptions.Add(facade.SupplementEvent().Subscribe([this](const DuelFacade::SupplementPtr& supplement) {
            Journal.push_back(supplement->Type == DTO::TcgGame::SupplementTypes::EMOTE ? "emote" : "preview");
        }));
        _subscriptions.Add(facade.LobbyEvent().Subscribe([this](const DuelFacade::LobbyPtr&) { Journal.push_back("lobby"); }));
        auto& status = Status();
        _subscriptions.Add(status.Init().Subscribe([this](const DuelStatusService::InitValue& step) {
            // The status streams can carry an empty value when no step is held; only a real step
            // is journalled.
            if (step) Journal.push_back("init");
        }));
        _subscriptions.Add(status.Mulligan().Subscribe([this](const DuelStatusService::MulliganValue& step) {
            if (step) Journal.push_back("mulligan");
        }));
        _subscriptions.Add(status.Start().Subscribe([this](const DuelStatusService::StartValue& step) {
            if (step) Journal.push_back("start");
        }));
    }

    Core::Systems::Network::WebSocket::WebSocketSecrets _secrets;
    Platform::DiContainer _container;
    // Declared last and so destroyed first, before the container whose services it is subscribed
    // to.
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Tests::DuelTesting
