#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "standin/Standin.h"
#include "support/NetTest.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
namespace json = boost::json;
using Standin::LobbyStore;

// A token identifies the player on both ways in: requests and sockets carry it as a Bearer value,
// and the fixture ties it to a profile id.
constexpr const char* HOST_TOKEN = "lobby-host-token";
constexpr const char* GUEST_TOKEN = "lobby-guest-token";
constexpr const char* HOST = "lobby-host";
constexpr const char* GUEST = "lobby-guest";

// Text that is not JSON fails the expectation and gives a null value instead of an exception. A
// caller that goes on to read a member of that null does throw.
json::value ParseLobbyText(const std::string& text) {
    boost::system::error_code ec;
    auto value = json::parse(text, ec);
    EXPECT_FALSE(ec) << text;
    return value;
}

// One player's game socket, reading every message into a list.
class LobbyTestSocket {
public:
    // Starts the connection without waiting for it. The header has to be set before ConnectAsync,
    // because it travels with the opening handshake. The socket uses x-authorization where the
    // HTTP requests use Authorization.
    LobbyTestSocket(const std::string& url, const char* token) {
        _client.Options().RequestHeaders.Set("x-authorization", std::string("Bearer ") + token);
        _connect = _client.ConnectAsync(url);
    }
    Task<WebSocketResult>& Connecting() { return _connect; }
    // Call this once the connection is up. The task is kept so that IsReading can tell whether the
    // loop still runs, which the fixture waits for before it destroys the socket.
    void Listen() { _reading = Read(); }
    bool IsReading() const { return _reading.IsPending(); }
    // The lobby types read, in order ("STEP" for a step).
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const auto& message : Messages) {
            // A lobby message has LOBBY as its outer type, which would make them look alike, so
            // the type inside its lobby part is taken. A message without that part, such as a
            // step, gives its outer type.
            const auto& object = message.as_object();
            types.emplace_back(object.contains("lobby") ? object.at("lobby").at("type").as_string() : object.at("type").as_string());
        }
        return types;
    }
    std::vector<json::value> Messages;

private:
    // Pieces are gathered until the end-of-message mark, so a message longer than the buffer is
    // parsed whole: 1,200 bytes need at least three reads, for example 512, 512 and 176. A failed
    // receive, as after a cut connection, ends the loop. The coroutine works on this object's
    // members, so the object must outlive it.
    Task<> Read() {
        char buffer[512];
        std::string text;
        for (;;) {
            auto piece = co_await _client.ReceiveAsync(buffer, sizeof buffer);
            if (!piece.Ok()) co_return;
            text.append(buffer, piece.Count);
            // The exchange hands the text over and leaves an empty one, so the next message does
            // not start with the remains of this one.
            if (piece.EndOfMessage) Messages.push_back(ParseLobbyText(std::exchange(text, {})));
        }
    }
    // Declared before the two tasks that work on it, and so destroyed after them.
    WebSocketClient _client;
    Task<WebSocketResult> _connect;
    Task<> _reading;
};

using Types = std::vector<std::string>;

class LobbyStoreTest : public NetTest {
protected:
    // The server works on the test loop's own io context, so a test has to keep running the loop
    // for answers and pushes to come.
    LobbyStoreTest() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        // The markup in this name is what the first test looks for to see that names are sent
        // without escaping.
        Lobbies().SetPlayer(HOST_TOKEN, HOST, "Host <b>One</b>");
        Lobbies().SetPlayer(GUEST_TOKEN, GUEST, "Guest");
    }
    // A reader that is still waiting uses its socket object, so the connections are cut and the
    // loop runs until the readers have ended, before the members go. Without sockets the condition
    // holds at once.
    ~LobbyStoreTest() override {
        _standin.GameSocket().CutAll();
        Loop().RunUntil([&] {
            return std::none_of(_sockets.begin(), _sockets.end(), [](const auto& socket) { return socket->IsReading(); });
        });
    }

    LobbyStore& Lobbies() { return _standin.Lobbies(); }

    // Posts one mutation and returns the whole reply. The tests vary the operation name, the token
    // and the variables, while the query text keeps one fixed shape. A request that fails gives
    // null after a failed expectation, and Answer would throw on that null.
    json::value Game(const std::string& operation, const char* token, json::value variables = json::object{}) {
        const auto body = json::serialize(json::object{
            {"query", "mutation " + operation + " { x }"}, {"operationName", operation}, {"variables", std::move(variables)}});
        auto request = HttpRequest::Post(_standin.GameGraphQLUrl(), body, "application/json");
        request.Headers.Set("Authorization", std::string("Bearer ") + token);
        auto task = _http.SendAsync(std::move(request));
        EXPECT_TRUE(Finish(task));
        return task.IsSucceeded() ? ParseLobbyText(task.Result().Body) : json::value{};
    }
    // The answer's data field, or its first error's code.
    static json::value Answer(const json::value& reply, const std::string& field) {
        const auto& object = reply.as_object();
        // Errors are looked at first, so a refusal comes back as a plain code string and one
        // comparison serves both outcomes. Without errors, a field that is null is returned as
        // null, which is how a player in no lobby shows, while a field that is absent throws.
        if (const auto* errors = object.if_contains("errors")) return errors->at(0).at("extensions").at("code");
        return object.at("data").at(field);
    }
    // Wraps the fields as the one variable the operations take: {"code": "1"} becomes {"input":
    // {"code": "1"}}.
    static json::object Input(json::object input) { return json::object{{"input", std::move(input)}}; }

    // The list owns the socket. The returned pointer stays valid when more are added, because the
    // list holds pointers and not the sockets themselves.
    LobbyTestSocket* Connect(const char* token) {
        auto& socket = _sockets.emplace_back(std::make_unique<LobbyTestSocket>(_standin.GameSocketUrl(), token));
        EXPECT_TRUE(Finish(socket->Connecting()));
        EXPECT_TRUE(socket->Connecting().Result().Ok());
        socket->Listen();
        return socket.get();
    }
    // A refusal arrives as a string and not as an object, and it gives an empty code here, so the
    // caller has to check for that where it matters.
    std::string Create(const char* token = HOST_TOKEN) {
        const auto lobby = Answer(Game("LobbyCreate", token, Input({{"type", "FRIENDLY"}})), "lobbyCreate");
        return lobby.is_object() ? std::string(lobby.at("lobby").at("code").as_string()) : std::string();
    }
    void Settle() { Loop().RunUntil([] { return false; }, 20); }

    Standin::Standin _standin;
    HttpClient _http;
    std::vector<std::unique_ptr<LobbyTestSocket>> _sockets;
};

// Six hooks that succeed make six messages for the host: the peer's join and ready, two spectators
// in, one out, and the peer's leave. The two hooks that are refused send nothing, or the count and
// the numbering would not fit.
TEST_F(LobbyStoreTest, AHostSeesTheScriptedJoinerAndSpectatorsComeAndGoInNumberedMessages) {
    auto* host = Connect(HOST_TOKEN);
    const auto created = Answer(Game("LobbyCreate", HOST_TOKEN, Input({{"type", "FRIENDLY"}})), "lobbyCreate");
    const std::string code(created.at("lobby").at("code").as_string());
    EXPECT_EQ(code.size(), 6u);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) << code;
    EXPECT_EQ(created.at("spectatorCountMax"), LobbyStore::SpectatorCountMax);
    EXPECT_EQ(created.at("lobby").at("host").at("profileId"), HOST);
    EXPECT_TRUE(created.at("lobby").at("joiner").is_null());
    // The guest's lobby is made just to compare the codes; the events below all go to the host's.
    EXPECT_NE(Create(GUEST_TOKEN), code) << "each lobby has its code";

    ASSERT_TRUE(Lobbies().PeerJoins(code));
    EXPECT_FALSE(Lobbies().PeerJoins(code)) << "the seat is taken";
    ASSERT_TRUE(Lobbies().PeerReadies(code, true));
    ASSERT_TRUE(Lobbies().SpectatorComes(code, "spectator-1", "First"));
    ASSERT_TRUE(Lobbies().SpectatorComes(code, "spectator-2", "Second"));
    ASSERT_TRUE(Lobbies().SpectatorGoes(code, "spectator-1"));
    EXPECT_FALSE(Lobbies().SpectatorGoes(code, "spectator-1")) << "gone already";
    ASSERT_TRUE(Lobbies().PeerLeaves(code));
    ASSERT_TRUE(Until([&] { return host->Messages.size() == 6; }));
    EXPECT_EQ(host->Types(), (Types{"PLAYER_JOIN", "PLAYER_UPDATED_READY", "SPECTATOR_LIST_UPDATE", "SPECTATOR_LIST_UPDATE",
                                    "SPECTATOR_LIST_UPDATE", "PLAYER_LEFT"}));
    // Numbers start at 1, so the message at index 0 carries 1 and the one at index 5 carries 6.
    for (size_t i = 0; i < host->Messages.size(); ++i) {
        EXPECT_EQ(host->Messages[i].at("type"), "LOBBY");
        EXPECT_EQ(host->Messages[i].at("numbering"), static_cast<int64_t>(i + 1)) << "numbered in the lobby's order";
    }
    const auto& joined = host->Messages[0].at("lobby").at("playerJoined").at("joiner");
    EXPECT_EQ(joined.at("profileId"), LobbyStore::PeerJoiner);
    // The key has to match the server's spelling letter for letter, as at() throws for a key that
    // is not there.
    EXPECT_EQ(host->Messages[1].at("lobby").at("playerUdpatedReady"), (json::object{{"playerProfileId", LobbyStore::PeerJoiner}, {"ready", true}}));
    // Index 4 is the update after spectator-1 left. It carries the whole list that remains and not
    // just the change, so a client can replace its list with it.
    const auto& list = host->Messages[4].at("lobby").at("spectatorListUpdate");
    EXPECT_EQ(list.at("spectators"), (json::array{{{"userProfileId", "spectator-2"}, {"username", "Second"}}}));
    EXPECT_EQ(list.at("spectatorCount"), 1);
    EXPECT_EQ(list.at("reason"), "LEAVE");

    // The state given on request has to agree with what the pushes told: the seat is free again
    // and one spectator is left.
    const auto state = Answer(Game("LobbyGetState", HOST_TOKEN), "lobbyGetState");
    EXPECT_EQ(state.at("code"), json::value(code));
    EXPECT_TRUE(state.at("joiner").is_null());
    EXPECT_EQ(state.at("spectators").as_array().size(), 1u);
    EXPECT_EQ(state.at("host").at("username"), "Host <b>One</b>") << "names go out as players chose them";
}

// Both members hear the same first five messages. They part at the sixth, where the kicked guest
// gets its expulsion and the host a new spectator list.
TEST_F(LobbyStoreTest, TheHostsChoicesReachEveryMemberAndAKickTellsTheSpectatorFirst) {
    const auto code = Create();
    auto* host = Connect(HOST_TOKEN);
    auto* guest = Connect(GUEST_TOKEN);
    ASSERT_EQ(Answer(Game("LobbySpectate", GUEST_TOKEN, Input({{"code", code}})), "lobbySpectate").at("lobby").at("code"), json::value(code));
    ASSERT_TRUE(Lobbies().PeerJoins(code));
    // The deck comes before the ready request, because readiness without a deck is refused.
    EXPECT_EQ(Answer(Game("LobbySelectDeck", HOST_TOKEN, Input({{"deckUuid", "deck-7"}})), "lobbySelectDeck"), (json::object{{"success", true}}));
    EXPECT_EQ(Answer(Game("LobbyUpdateReady", HOST_TOKEN, Input({{"ready", true}})), "lobbyUpdateReady"), (json::object{{"success", true}}));
    // The value -1 is accepted here and has to come back unchanged, both in the push and in the
    // lobby's state.
    EXPECT_EQ(Answer(Game("LobbySelectCustomOptions", HOST_TOKEN, Input({{"turnTimeLimit", -1}})), "lobbySelectCustomOptions"),
              (json::object{{"success", true}}));
    EXPECT_EQ(Answer(Game("LobbyKickSpectator", HOST_TOKEN, Input({{"userProfileIdToKick", GUEST}})), "lobbyKickSpectator"),
              (json::object{{"success", true}}));
    const Types seen{"SPECTATOR_LIST_UPDATE", "PLAYER_JOIN", "PLAYER_SELECTED_DECK", "PLAYER_UPDATED_READY", "PLAYER_SELECTED_CUSTOM_OPTIONS",
                     "SPECTATOR_EXPULSED"};
    ASSERT_TRUE(Until([&] { return host->Messages.size() == 6 && guest->Messages.size() == 6; }));
    EXPECT_EQ(guest->Types(), seen) << "the kicked spectator hears nothing after its expulsion";
    auto hostSeen = seen;
    // Replacing just the last entry of a copy keeps the first five tied to the guest's list.
    hostSeen.back() = "SPECTATOR_LIST_UPDATE";
    EXPECT_EQ(host->Types(), hostSeen) << "the expulsion is the kicked one's alone";
    EXPECT_EQ(guest->Messages[2].at("lobby").at("deckSelected").at("playerProfileId"), HOST);
    EXPECT_EQ(guest->Messages[4].at("lobby").at("customOptionsSelected").at("turnTimeLimit"), -1);
    EXPECT_EQ(guest->Messages[5].at("lobby").at("spectatorExpulsed").at("reason"), "KICK");
    // The numbering is kept per player: the sixth messages differ in kind, yet both carry 6. With
    // one counter for the lobby, one of the two would show a gap.
    for (auto* socket : {host, guest}) {
        for (size_t i = 0; i < socket->Messages.size(); ++i)
            EXPECT_EQ(socket->Messages[i].at("numbering"), static_cast<int64_t>(i + 1)) << "each player's numbers follow on without a gap";
    }
    EXPECT_TRUE(host->Messages[5].at("lobby").at("spectatorListUpdate").at("spectators").as_array().empty());

    const auto state = Answer(Game("LobbyGetState", HOST_TOKEN), "lobbyGetState");
    EXPECT_EQ(state.at("customOptions").at("turnTimeLimit"), -1);
    EXPECT_EQ(state.at("host").at("isReady"), true);
    EXPECT_EQ(state.at("host").at("deck").at("uuid"), "deck-7");
    EXPECT_TRUE(Answer(Game("LobbyGetState", GUEST_TOKEN), "lobbyGetState").is_null()) << "a kicked spectator is in no lobby";
}

// The host sits in a lobby of its own and the guest is the joiner of a peer's lobby, so the table
// can try requests both as a host and as a member without the host's rights. The cases run one
// after another on the same two lobbies, and the checks at the end show that none of them left a
// trace.
TEST_F(LobbyStoreTest, RefusedRequestsChangeNothing) {
    const auto code = Create();
    const auto peer = Lobbies().OpenPeerLobby();
    ASSERT_EQ(Answer(Game("LobbyJoin", GUEST_TOKEN, Input({{"code", peer}})), "lobbyJoin").at("code"), json::value(peer));
    // Code is the expected error code, and Name is printed when a case fails.
    struct Case {
        const char* Name;
        const char* Operation;
        const char* Token;
        json::object Variables;
        const char* Code;
    };
    const std::vector<Case> cases = {
        {"join of an unknown code", "LobbyJoin", GUEST_TOKEN, Input({{"code", "000000"}}), "LOBBY_NOT_FOUND"},
        {"join with its separator", "LobbyJoin", GUEST_TOKEN, Input({{"code", code.substr(0, 3) + "-" + code.substr(3)}}), "LOBBY_NOT_FOUND"},
        {"spectate of an unknown code", "LobbySpectate", GUEST_TOKEN, Input({{"code", "999999"}}), "LOBBY_NOT_FOUND"},
        {"spectate without input", "LobbySpectate", GUEST_TOKEN, json::object{}, "LOBBY_NOT_FOUND"},
        {"join of the own lobby", "LobbyJoin", HOST_TOKEN, Input({{"code", code}}), "BAD_USER_INPUT"},
        {"ready without a deck", "LobbyUpdateReady", HOST_TOKEN, Input({{"ready", true}}), "BAD_USER_INPUT"},
        {"ready not a bool", "LobbyUpdateReady", HOST_TOKEN, Input({{"ready", "yes"}}), "BAD_USER_INPUT"},
        {"deck without its uuid", "LobbySelectDeck", HOST_TOKEN, Input({}), "BAD_USER_INPUT"},
        {"options by the joiner", "LobbySelectCustomOptions", GUEST_TOKEN, Input({{"turnTimeLimit", 30}}), "PLAYER_IS_NOT_THE_HOST"},
        {"kick by the joiner", "LobbyKickSpectator", GUEST_TOKEN, Input({{"userProfileIdToKick", "x"}}), "PLAYER_IS_NOT_THE_HOST"},
        {"kick of no spectator", "LobbyKickSpectator", HOST_TOKEN, Input({{"userProfileIdToKick", "nobody"}}), "BAD_USER_INPUT"},
    };
    for (const auto& c : cases) {
        // Adding 32 turns an ASCII capital into its small letter: 'L' is 76 and becomes 108, 'l',
        // so LobbyJoin is looked up as lobbyJoin. This holds just for names that start with A to
        // Z, as those in the table do.
        const std::string field = std::string(1, static_cast<char>(c.Operation[0] + 32)) + (c.Operation + 1);
        EXPECT_EQ(Answer(Game(c.Operation, c.Token, c.Variables), field), c.Code) << c.Name;
    }
    // A refused join or spectate does not take the player out of the lobby it is already in.
    EXPECT_EQ(Lobbies().CodeOf(HOST), code);
    EXPECT_EQ(Lobbies().CodeOf(GUEST), peer);
    const auto own = Lobbies().Lobby(code);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->at("host").at("isReady"), false);
    EXPECT_TRUE(own->at("joiner").is_null());
    // 40 is the limit a new lobby starts with. The guest's attempt to set 30 reached neither its
    // own lobby nor this one.
    EXPECT_EQ(own->at("customOptions").at("turnTimeLimit"), 40);
}

// Ends a lobby in two ways: first by the hook of a scripted host, with the guest as joiner, then
// by the leave of a real host, with the guest as spectator.
TEST_F(LobbyStoreTest, AClosingHostAndAHostsLeaveEndTheLobbyForItsMembers) {
    auto* guest = Connect(GUEST_TOKEN);
    const auto peer = Lobbies().OpenPeerLobby();
    ASSERT_TRUE(Answer(Game("LobbyJoin", GUEST_TOKEN, Input({{"code", peer}})), "lobbyJoin").is_object());
    // The peer and the guest hold the two seats, so a third player is turned away.
    EXPECT_EQ(Answer(Game("LobbyJoin", HOST_TOKEN, Input({{"code", peer}})), "lobbyJoin"), "LOBBY_FULL");
    ASSERT_TRUE(Lobbies().HostCloses(peer));
    EXPECT_FALSE(Lobbies().HostCloses(peer));
    ASSERT_TRUE(Until([&] { return guest->Messages.size() == 1; }));
    EXPECT_EQ(guest->Types(), (Types{"CLOSED"}));
    EXPECT_TRUE(Answer(Game("LobbyGetState", GUEST_TOKEN), "lobbyGetState").is_null());

    // The client's own lobby: its host's leave closes it for the spectator.
    const auto code = Create();
    ASSERT_TRUE(Answer(Game("LobbySpectate", GUEST_TOKEN, Input({{"code", code}})), "lobbySpectate").is_object());
    EXPECT_FALSE(Lobbies().HostCloses(code)) << "only the scripted host closes by hook";
    EXPECT_EQ(Answer(Game("LobbyLeave", HOST_TOKEN), "lobbyLeave"), (json::object{{"success", true}}));
    // The socket's list is not cleared between the two lobbies, so the first CLOSED still stands
    // in front of the two messages of the second lobby.
    ASSERT_TRUE(Until([&] { return guest->Messages.size() == 3; }));
    EXPECT_EQ(guest->Types(), (Types{"CLOSED", "SPECTATOR_LIST_UPDATE", "CLOSED"}));
    EXPECT_FALSE(Lobbies().Lobby(code));
    EXPECT_EQ(Answer(Game("LobbyLeave", HOST_TOKEN), "lobbyLeave"), (json::object{{"success", true}})) << "a leave of no lobby";
    // The leave without a lobby succeeds and is counted as well.
    EXPECT_EQ(Lobbies().Count("LobbyLeave"), 2u);
}

// Both members get three messages: the guest's arrival as spectator, the peer's join and the step.
// The step carries 3, so it shares one numbering with the lobby messages before it.
TEST_F(LobbyStoreTest, TheStartHookSendsTheInitialiseStepToEveryMemberAndEndsTheLobby) {
    auto* host = Connect(HOST_TOKEN);
    auto* guest = Connect(GUEST_TOKEN);
    const auto code = Create();
    EXPECT_FALSE(Lobbies().StartDuel(code, "duel-lobby")) << "no joiner yet";
    ASSERT_TRUE(Answer(Game("LobbySpectate", GUEST_TOKEN, Input({{"code", code}})), "lobbySpectate").is_object());
    ASSERT_TRUE(Lobbies().PeerJoins(code));
    ASSERT_TRUE(Lobbies().StartDuel(code, "duel-lobby"));
    ASSERT_TRUE(Until([&] { return host->Messages.size() == 3 && guest->Messages.size() == 3; }));
    for (auto* socket : {host, guest}) {
        const auto& step = socket->Messages.back();
        EXPECT_EQ(step.at("type"), "STEP");
        EXPECT_EQ(step.at("numbering"), 3);
        EXPECT_EQ(step.at("step").at("type"), "INIT");
        EXPECT_EQ(step.at("step").at("initialize").at("duelUuid"), "duel-lobby");
    }
    // An empty code means that the player is in no lobby; starting the duel released the spectator
    // as well as the host.
    EXPECT_TRUE(Lobbies().CodeOf(HOST).empty());
    EXPECT_TRUE(Lobbies().CodeOf(GUEST).empty());
}

// The lobby is made before the script is played, so finding its code afterwards shows that playing
// and stopping a script does not lose it.
TEST_F(LobbyStoreTest, AStoppedDuelScriptGivesTheLobbyQueriesBack) {
    const auto code = Create();
    ASSERT_TRUE(_standin.Duels().Play("ranked"));
    _standin.Duels().Stop();
    EXPECT_EQ(Answer(Game("LobbyGetState", HOST_TOKEN), "lobbyGetState").at("code"), json::value(code));
}


// The timed peers of a run that no test drives: one step every interval after the create, none after a leave.
TEST_F(LobbyStoreTest, TimedPeersJoinReadyAndWatchOneStepAtATimeAndStopWithTheLobby) {
    // Set before the lobby is created, with an interval of one second.
    Lobbies().SetPeersAfter(1.0);
    auto* host = Connect(HOST_TOKEN);
    const std::string code = Create();
    ASSERT_FALSE(code.empty());
    // 0.8 of the one second leaves a margin before the first step; the wait that follows covers
    // the rest.
    Loop().StepSeconds(0.8);
    EXPECT_TRUE(host->Messages.empty()) << "nobody before the first interval";
    ASSERT_TRUE(Until([&] { return host->Messages.size() == 1; }));
    EXPECT_EQ(host->Types(), Types{"PLAYER_JOIN"});
    // Again less than one interval after the step just seen, so the second step must not have come
    // yet.
    Loop().StepSeconds(0.8);
    EXPECT_EQ(host->Messages.size(), 1u) << "one step per interval";
    ASSERT_TRUE(Until([&] { return host->Messages.size() == 4; }));
    EXPECT_EQ(host->Types(), (Types{"PLAYER_JOIN", "PLAYER_UPDATED_READY", "SPECTATOR_LIST_UPDATE", "SPECTATOR_LIST_UPDATE"}));
    EXPECT_EQ(Lobbies().Lobby(code)->at("spectators").as_array().size(), 2u);

    // This lobby is left right after it was made. Five seconds would be enough for its four steps
    // at one second apiece, had its script gone on. The same wait shows that the host's own script
    // ended after four messages.
    const std::string second = Create(GUEST_TOKEN);
    Game("LobbyLeave", GUEST_TOKEN);
    Loop().StepSeconds(5.0);
    EXPECT_FALSE(Lobbies().Lobby(second).has_value());
    EXPECT_EQ(host->Messages.size(), 4u) << "the closed lobby's script ended without touching the other";
}

}  // namespace
}  // namespace VMR::Tests
