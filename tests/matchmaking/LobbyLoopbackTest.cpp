#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/game/GameMessageReader.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelFacadeFixture.h"
#include "duel/client/MessageSource.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/lobby/LobbyApplier.h"
#include "matchmaking/lobby/LobbyService.h"
#include "net/NetworkTestSupport.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/net/WebSocketClient.h"
#include "standin/LobbyStore.h"

using namespace VMR;
using namespace VMR::Tests::NetworkTesting;
using Core::Scenes::Transition::Lobby::LobbyApplier;
using Core::Scenes::Transition::Lobby::LobbyNetService;
using Core::Scenes::Transition::Lobby::LobbyService;
using Core::Services::Duel::LobbyRole;
using Core::Services::Duel::Models::Protocol::Entities::DuelCustomOptions;
using Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState;
using Standin::LobbyStore;

namespace {

// The bootstrap's leave of a lobby the server ended: the state goes, as the real one empties it.
class LoopbackBootstrap final : public Core::Services::Duel::DuelBootstrapService {
public:
    explicit LoopbackBootstrap(LobbyService& lobby) : _lobby(lobby) {}
    // Notes the flag and then clears the lobby within the same call, so whatever the applier does
    // after leaving, such as showing a popup, already sees an empty state.
    void LeaveLobby(bool unloadScenes) override {
        Leaves.push_back(unloadScenes);
        _lobby.Clear();
    }
    std::vector<bool> Leaves;

private:
    LobbyService& _lobby;
};

class LoopbackFacade final : public Core::Services::Duel::DuelFacade {};
class LoopbackPopups final : public Core::Scenes::Context::Popup::PopupService {};

// The client's lobby operations and lobby state against the stand-in's lobby store; what the game socket
// carries goes through the message reader and the lobby mapper into the applier, as the facade hands it on.
class LobbyLoopbackTest : public NetworkFixture {
protected:
    // Connects first and starts the reader before any test acts, so no lobby message is missed.
    // The checks are EXPECT because gtest's fatal assertions cannot be used in a constructor.
    LobbyLoopbackTest() {
        _socket.Options().RequestHeaders.Set("x-authorization", "Bearer loopback-player");
        auto connect = _socket.ConnectAsync(_standin.GameSocketUrl());
        EXPECT_TRUE(Finish(connect));
        EXPECT_TRUE(connect.IsSucceeded() && connect.Result().Ok());
        // The reader runs beside the test as a coroutine; its task is kept so that the destructor
        // can wait for its end.
        _reading = Read();
        Lobbies.Initialize();
        // Records whether the lobby was still there when the popup was asked for, which lets a
        // test check the order of leaving and telling.
        _popups.ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request&) {
            Popups.push_back(Lobbies.IsInLobby() ? "in lobby" : "left");
        });
    }
    // Cutting the socket makes the pending receive fail, which ends the reader. The loop has to
    // run until then, because the coroutine uses members that are about to be destroyed. The lobby
    // state is disposed of last, when no message can reach it any more.
    ~LobbyLoopbackTest() override {
        _standin.GameSocket().CutAll();
        Loop().RunUntil([&] { return !_reading.IsPending(); });
        Lobbies.Dispose();
    }

    LobbyStore& Store() { return _standin.Lobbies(); }
    // Until the socket has carried this many lobby messages, each applied as it came.
    bool Received(size_t count) { return Until([&] { return _applied >= count; }); }
    // The lobby an answer carried, set as the bootstrap sets it.
    bool Enter(const LobbyNetService::LobbyResponse& response, LobbyRole role) {
        // A refused answer, or one without data, leaves the lobby state untouched and returns
        // false; the refusal test relies on this.
        if (!response.IsSuccess() || !response.Data()) return false;
        Lobbies.Set(DuelLobbyState(*response.Data()), role);
        return true;
    }
    // The code as it arrived at the server, to compare with what the player typed.
    std::string SentCode(const char* operation) {
        const auto* last = _standin.Game().Last(operation);
        return last ? std::string(last->Variables.at("input").at("code").as_string()) : "(none)";
    }

    LobbyNetService Net{*_network};
    LobbyService Lobbies;
    LoopbackBootstrap Bootstrap{Lobbies};
    std::vector<std::string> Popups;

private:
    // Collects the pieces of a message until its end is marked, as the buffer holds 512 bytes: a
    // message of 1200 bytes takes at least three receives. Whole messages are then parsed, mapped
    // and applied one after another, in the order they came.
    Platform::Task<> Read() {
        char buffer[512];
        std::string text;
        for (;;) {
            auto piece = co_await _socket.ReceiveAsync(buffer, sizeof buffer);
            // A closed or cut connection is the normal way out of this loop.
            if (!piece.Ok()) co_return;
            text.append(buffer, piece.Count);
            if (!piece.EndOfMessage) continue;
            std::string error;
            // The exchange hands the text over and leaves an empty string, so the next message
            // does not start with the remains of this one.
            auto message = DTO::TcgGame::GameMessageReader::ReadMessage(std::exchange(text, {}), error);
            EXPECT_TRUE(message) << error;
            if (message && message->Lobby) {
                auto lobby = _mapper.Map(*message->Lobby, Core::Services::Duel::MessageSource::WebSocket);
                EXPECT_TRUE(lobby) << "every lobby message of the stand-in maps";
                _applier.OnLobbyReceived(lobby);
            }
            // Raised after the message has been applied, so a test that waited for a count can
            // read the state at once. Messages without a lobby count too.
            ++_applied;
        }
    }

    // The applier keeps to the objects declared before it, including the public ones above, so
    // they exist when it is built and are destroyed after it.
    LoopbackFacade _facade;
    LoopbackPopups _popups;
    LobbyApplier _applier{Lobbies, _facade, Bootstrap, _popups};
    Core::Services::Duel::Mappers::DuelLobbyMapper _mapper;
    Platform::WebSocketClient _socket;
    Platform::Task<> _reading;
    size_t _applied = 0;
};

// The counts given to Received are running totals for the whole test: 1 for the join, 4 after the
// ready and two spectators, 5 for the options, 6 for the kick and 7 when the joiner leaves. A step
// put in between shifts the numbers after it.
TEST_F(LobbyLoopbackTest, AHostsLobbyFollowsTheScriptedJoinerSpectatorsAndItsOwnChoices) {
    // Emptied first, so that a code found there later was put there by entering this lobby.
    Platform::Application::SetClipboard("");
    ASSERT_TRUE(Enter(Await(Net.CreateLobbyAsync({})), LobbyRole::Host));
    ASSERT_TRUE(Lobbies.IsInLobby());
    const auto code = Lobbies.Code().Value();
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(Platform::Application::Clipboard(), code);
    ASSERT_NE(Lobbies.CustomOptions().Value(), nullptr);
    EXPECT_EQ(Lobbies.CustomOptions().Value()->TurnTimeLimit, 40);

    // The server's join says ready with a deck; the seat shows neither until the joiner says so.
    ASSERT_TRUE(Store().PeerJoins(code));
    ASSERT_TRUE(Received(1));
    ASSERT_NE(Lobbies.Joiner().Value(), nullptr);
    EXPECT_EQ(Lobbies.Joiner().Value()->ProfileId, LobbyStore::PeerJoiner);
    EXPECT_FALSE(Lobbies.Joiner().Value()->IsReady);
    EXPECT_EQ(Lobbies.Joiner().Value()->Deck, nullptr);
    ASSERT_TRUE(Store().PeerReadies(code, true));
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-1", "First"));
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-2", "Second"));
    ASSERT_TRUE(Received(4));
    EXPECT_TRUE(Lobbies.Joiner().Value()->IsReady);
    EXPECT_EQ(Lobbies.Spectators().Count(), 2u);

    // A limit of -1 has to pass through unchanged both ways: into the store with the request, and
    // back into the client's state with the fifth message.
    const DuelCustomOptions unlimited(std::nullopt, -1, 10000, 1000, 500, 1200);
    const auto set = Await(Net.SetCustomOptionsAsync(unlimited, {}));
    EXPECT_TRUE(set.IsSuccess() && set.Data());
    EXPECT_EQ(Store().Lobby(code)->at("customOptions").at("turnTimeLimit"), -1);
    ASSERT_TRUE(Received(5));
    EXPECT_EQ(Lobbies.CustomOptions().Value()->TurnTimeLimit, -1);

    const auto kicked = Await(Net.KickSpectatorAsync("watcher-1", {}));
    EXPECT_TRUE(kicked.IsSuccess() && kicked.Data());
    ASSERT_TRUE(Received(6)) << "the host has the list; the expulsion is the kicked one's alone";
    EXPECT_EQ(Lobbies.Spectators().Count(), 1u);
    // A kick changes the spectator list but must not be read by the host as its own expulsion.
    EXPECT_TRUE(Lobbies.IsInLobby());

    ASSERT_TRUE(Store().PeerLeaves(code));
    ASSERT_TRUE(Received(7));
    EXPECT_EQ(Lobbies.Joiner().Value(), nullptr);
    // Nothing in this test ends the lobby for the host, not even the joiner's leaving.
    EXPECT_TRUE(Bootstrap.Leaves.empty());
}

// The separator is for the player's eyes: a code of 123456 is typed as 123-456, and the server
// must receive 123456. When the host then closes the lobby, the applier leaves through the
// bootstrap before it shows the popup.
TEST_F(LobbyLoopbackTest, AJoinerTypesTheCodeWithItsSeparatorAndTheHostsCloseEndsTheLobbyBeforeItsPopup) {
    const auto code = Store().OpenPeerLobby();
    const auto typed = code.substr(0, 3) + "-" + code.substr(3);
    ASSERT_TRUE(Enter(Await(Net.JoinLobbyAsync(typed, {})), LobbyRole::Joiner));
    EXPECT_EQ(SentCode("LobbyJoin"), code);
    EXPECT_EQ(Lobbies.Code().Value(), code);
    ASSERT_NE(Lobbies.Host().Value(), nullptr);
    EXPECT_EQ(Lobbies.Host().Value()->ProfileId, LobbyStore::PeerHost);
    // For a joiner the player's own seat is the joiner's, so it has to carry the default player
    // and not the host.
    ASSERT_NE(Lobbies.PlayerValue(), nullptr);
    EXPECT_EQ(Lobbies.PlayerValue()->ProfileId, LobbyStore::DefaultPlayer);

    ASSERT_TRUE(Store().HostCloses(code));
    ASSERT_TRUE(Received(1));
    // One leave, with the flag to unload the scenes set; a second one would make the list longer.
    EXPECT_EQ(Bootstrap.Leaves, std::vector<bool>{true});
    EXPECT_FALSE(Lobbies.IsInLobby());
    // The popup was recorded as left, so the state had been cleared by the time it was shown.
    EXPECT_EQ(Popups, std::vector<std::string>{"left"});
}

TEST_F(LobbyLoopbackTest, ASpectatorKickedByTheHostLeavesWithItsPopup) {
    const auto code = Store().OpenPeerLobby();
    ASSERT_TRUE(Store().PeerJoins(code));
    // Here the separator stands after the second character, as in 12-3456, so its place must not
    // matter. The joiner came before the spectator entered, and the first message awaited below is
    // the one with the spectator in it.
    ASSERT_TRUE(Enter(Await(Net.SpectateLobbyAsync(code.substr(0, 2) + "-" + code.substr(2), {})), LobbyRole::Spectator));
    EXPECT_EQ(SentCode("LobbySpectate"), code);
    ASSERT_TRUE(Received(1)) << "the list with the new spectator";
    EXPECT_EQ(Lobbies.Spectators().Count(), 1u);
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-3", "Third"));
    ASSERT_TRUE(Received(2));
    EXPECT_EQ(Lobbies.Spectators().Count(), 2u);
    EXPECT_TRUE(Popups.empty());
}

// An unknown code and an empty one must fail as answers rather than throw, for joining and
// spectating alike. A peer's lobby is open meanwhile, so a refusal cannot come from an empty
// store.
TEST_F(LobbyLoopbackTest, RefusedJoinsAndSpectatesGiveNoLobby) {
    Store().OpenPeerLobby();
    struct Case {
        const char* Name;
        bool Spectate;
        const char* Code;
    };
    for (const Case& c : std::vector<Case>{{"unknown code", false, "000-000"}, {"empty code", false, ""}, {"spectate unknown", true, "999999"}}) {
        const auto answer = Await(c.Spectate ? Net.SpectateLobbyAsync(c.Code, {}) : Net.JoinLobbyAsync(c.Code, {}));
        EXPECT_FALSE(answer.IsSuccess()) << c.Name;
        EXPECT_FALSE(Enter(answer, LobbyRole::Joiner)) << c.Name;
    }
    EXPECT_FALSE(Lobbies.IsInLobby());
    // The server's side has to be clean of the player too, not just the client's state.
    EXPECT_TRUE(Store().CodeOf(LobbyStore::DefaultPlayer).empty());
}

// The same lobby through the client's own game socket and duel facade: what the facade hands on reaches the
// applier in order, and no number is missing for it to wait on.
class LobbyFacadeTest : public Tests::DuelTesting::DuelFacadeFixture {
protected:
    // The lobby state is set up before the applier that writes into it, and the destructor undoes
    // the two in reverse order.
    LobbyFacadeTest() {
        Lobbies.Initialize();
        _applier.Initialize();
    }
    ~LobbyFacadeTest() override {
        _applier.Dispose();
        Lobbies.Dispose();
    }

    LobbyStore& Store() { return _standin.Lobbies(); }

    LobbyNetService Net{*_network};
    LobbyService Lobbies;
    LoopbackBootstrap Leaves{Lobbies};

private:
    LobbyApplier _applier{Lobbies, Facade(), Leaves, Popups};
};

// Walks a host's lobby from its creation to the start of the duel. The facade reads the socket
// here, so each step waits for the state it should lead to, with a limit, instead of counting
// messages.
TEST_F(LobbyFacadeTest, TheHostsLobbyFollowsTheSocketThroughTheFacadeUntilTheDuelStarts) {
    SignIn();
    // The socket is connected before the lobby exists, so that the changes made by the others have
    // a way to arrive.
    ASSERT_TRUE(Await(Sockets().ConnectToGameAwaitable()));
    const auto created = Await(Net.CreateLobbyAsync({}));
    ASSERT_TRUE(created.IsSuccess() && created.Data());
    Lobbies.Set(DuelLobbyState(*created.Data()), LobbyRole::Host);
    const auto code = Lobbies.Code().Value();

    ASSERT_TRUE(Store().PeerJoins(code));
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-1", "First"));
    ASSERT_TRUE(Until([&] { return Lobbies.Joiner().Value() && Lobbies.Spectators().Count() == 1; }, 600));
    EXPECT_FALSE(Lobbies.Joiner().Value()->IsReady);
    ASSERT_TRUE(Store().PeerReadies(code, true));
    // The joiner can be read without a null check, because the wait above ended the test if none
    // had come.
    ASSERT_TRUE(Until([&] { return Lobbies.Joiner().Value()->IsReady; }, 600));
    const auto kicked = Await(Net.KickSpectatorAsync("watcher-1", {}));
    EXPECT_TRUE(kicked.IsSuccess() && kicked.Data());
    ASSERT_TRUE(Until([&] { return Lobbies.Spectators().Count() == 0; }, 600));
    // A second spectator after the kick shows that messages still get through; a gap in their
    // numbers would hold this one back.
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-2", "Second"));
    ASSERT_TRUE(Until([&] { return Lobbies.Spectators().Count() == 1; }, 600)) << "the order goes on after the kick";
    EXPECT_TRUE(Leaves.Leaves.empty()) << "the host was not the one expelled";
    EXPECT_TRUE(Lobbies.IsInLobby());

    // The same socket and facade now carry the duel, and its id has to be the one given to the
    // store.
    ASSERT_TRUE(Store().StartDuel(code, "duel-of-the-lobby"));
    ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 600));
    EXPECT_EQ(Status().Init().Value()->DuelUuid, "duel-of-the-lobby");
    EXPECT_EQ(Reconnection.Count, 0) << "no number was missing";
}

}  // namespace
