#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "standin/Standin.h"
#include "support/NetTest.h"
#include "support/TempDirectory.h"
#include "utils/DateTime.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
namespace json = boost::json;
using Standin::ScriptedDuels;
using Numbers = std::vector<int64_t>;

// No SetPlayer call here ties this token to a player; the tests find its history under
// standin-player.
constexpr const char* TOKEN = "duel-token";
// The duel of the "ranked" script. Input and Numbered rely on it, so tests that play another
// script build their input themselves.
constexpr const char* DUEL = "duel-standin-ranked";

// Text that is not JSON fails the expectation and gives null instead of throwing.
json::value Parse(const std::string& text) {
    boost::system::error_code ec;
    auto value = json::parse(text, ec);
    EXPECT_FALSE(ec) << text;
    return value;
}

// Keeps the zeros, unlike GameSocket::Numbered. An answer begins with a probe numbered 0, so the
// reply to a mulligan reads 0, 3, 4. A message without a number throws.
Numbers NumbersOf(const json::array& messages) {
    Numbers numbers;
    for (const auto& message : messages) numbers.push_back(message.at("numbering").as_int64());
    return numbers;
}

// One game socket of the player, reading every message into a list.
class GameSocket {
public:
    // The header must be set before the connection starts, as it is part of the handshake. The
    // caller waits on Connecting and then calls Listen.
    explicit GameSocket(const std::string& url, const char* token = TOKEN) {
        _client.Options().RequestHeaders.Set("x-authorization", std::string("Bearer ") + token);
        _connect = _client.ConnectAsync(url);
    }
    Task<WebSocketResult>& Connecting() { return _connect; }
    void Listen() { _reading = Read(); }
    bool IsReading() const { return _reading.IsPending(); }
    // The numbers of the numbered messages read, another duel's negated.
    Numbers Numbered() const {
        Numbers numbers;
        for (const auto& message : Messages) {
            const auto number = message.at("numbering").as_int64();
            // Messages numbered 0, such as emotes, stand outside the order and are skipped. For
            // example 1, 2, an emote and a 7 of another duel give 1, 2, -7.
            if (number == 0) continue;
            const bool foreign = message.at("duelUuid").as_string() != DUEL;
            numbers.push_back(foreign ? -number : number);
        }
        return numbers;
    }
    std::vector<json::value> Messages;

private:
    // A receive may end in the middle of a message, so the text is kept across receives and parsed
    // at the end mark. The loop runs until a receive fails; that turns IsReading false, which is
    // how a test notices that the connection was cut.
    Task<> Read() {
        char buffer[512];
        std::string text;
        for (;;) {
            auto piece = co_await _client.ReceiveAsync(buffer, sizeof buffer);
            if (!piece.Ok()) co_return;
            text.append(buffer, piece.Count);
            if (piece.EndOfMessage) Messages.push_back(Parse(std::exchange(text, {})));
        }
    }
    WebSocketClient _client;
    Task<WebSocketResult> _connect;
    Task<> _reading;
};

// DuelSendEmote becomes duelSendEmote, the field under which its answer is returned. The cast to
// unsigned char is needed because tolower is undefined for negative values other than EOF.
std::string FieldOfOperation(std::string operation) {
    operation[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(operation[0])));
    return operation;
}

class ScriptedDuelsTest : public NetTest {
protected:
    // "ranked" is played from the start; a test that needs another script calls Play again, which
    // takes its place.
    ScriptedDuelsTest() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        EXPECT_TRUE(Duels().Play("ranked"));
    }
    // Waiting readers use their socket objects, so they have to end before _sockets is destroyed.
    // Cutting the connections makes their receives fail, and the loop has to run for them to
    // notice.
    ~ScriptedDuelsTest() override {
        _standin.GameSocket().CutAll();
        Loop().RunUntil([&] {
            return std::none_of(_sockets.begin(), _sockets.end(), [](const auto& socket) { return socket->IsReading(); });
        });
    }

    ScriptedDuels& Duels() { return _standin.Duels(); }

    // Sends as TOKEN whatever the operation, so a rival in these tests can listen but not command.
    // The variables may also be null, for an operation that takes no input.
    json::value Game(const std::string& operation, json::value variables = json::object{}) {
        const auto body = json::serialize(json::object{
            {"query", "mutation " + operation + " { x }"}, {"operationName", operation}, {"variables", std::move(variables)}});
        auto request = HttpRequest::Post(_standin.GameGraphQLUrl(), body, "application/json");
        request.Headers.Set("Authorization", std::string("Bearer ") + TOKEN);
        auto task = _http.SendAsync(std::move(request));
        EXPECT_TRUE(Finish(task));
        return task.IsSucceeded() ? Parse(task.Result().Body) : json::value{};
    }
    // The data of a command's answer, or the first error's message.
    static json::value Answer(const json::value& reply, const std::string& field) {
        const auto& object = reply.as_object();
        // On an error this gives the message text and not the code, so refusals are compared with
        // messages here. The test of malformed commands reads the code itself.
        if (const auto* errors = object.if_contains("errors")) return errors->at(0).at("message");
        return object.at("data").at(field);
    }

    // Kept until the fixture ends, when their connections are cut and their readers end.
    GameSocket* Connect(const char* token = TOKEN) {
        auto& socket = _sockets.emplace_back(std::make_unique<GameSocket>(_standin.GameSocketUrl(), token));
        EXPECT_TRUE(Finish(socket->Connecting()));
        EXPECT_TRUE(socket->Connecting().Result().Ok());
        socket->Listen();
        return socket.get();
    }
    // Connected and joined: the initialise and mulligan steps have arrived.
    GameSocket* Join() {
        // The socket is connected before the queue is entered, so the first pushes have somewhere
        // to arrive. Two messages is what the "ranked" script sends at the join; "logs" sends one,
        // so a test of that script cannot use this helper.
        auto* socket = Connect();
        EXPECT_EQ(Answer(Game("MatchmakingEnterRankedQueue", {{"input", {{"deckUuid", "deck-1"}}}}), "matchmakingEnterRankedQueue"),
                  (json::object{{"success", true}}));
        EXPECT_TRUE(Until([&] { return socket->Messages.size() == 2; }));
        return socket;
    }
    // Writes the ranked duel's uuid over one that was passed in. A case with a wrong or missing
    // uuid therefore has to build its variables by hand.
    static json::object Input(json::object input) {
        input["duelUuid"] = DUEL;
        return json::object{{"input", std::move(input)}};
    }
    json::value Mulligan() {
        return Answer(Game("DuelMulligan", Input({{"validate", true}, {"mulliganState", json::array{{{"cardUuid", "card-p3"}, {"discard", true}}}}})),
                      "duelMulligan");
    }
    json::value EndTurn() { return Answer(Game("DuelEndTurn", Input({})), "duelEndTurn"); }

    Standin::Standin _standin;
    HttpClient _http;
    std::vector<std::unique_ptr<GameSocket>> _sockets;
};

// Follows one duel from before its start to past the end of its script. The socket carries 1, 2,
// 6, 7 and 8, the answers bring 3, 4 and 5, and the history has to hold the eight together.
TEST_F(ScriptedDuelsTest, AJoinedDuelIsPushedAnsweredAndKeptAsThePlayersHistory) {
    // Without a duel the state query succeeds with an empty list, while a command is refused.
    EXPECT_EQ(Answer(Game("DuelGetCurrentState"), "duelGetCurrentState"), (json::object{{"duelEvents", json::array{}}}));
    EXPECT_EQ(EndTurn(), ScriptedDuels::NotInDuelCode) << "no duel yet";

    auto* socket = Join();
    EXPECT_EQ(socket->Numbered(), (Numbers{1, 2}));
    EXPECT_EQ(socket->Messages[0].at("step").at("type"), "INIT");
    EXPECT_EQ(socket->Messages[0].at("duelUuid"), DUEL);
    EXPECT_EQ(socket->Messages[0].at("step").at("initialize").at("duelUuid"), DUEL);
    EXPECT_EQ(socket->Messages[1].at("step").at("type"), "MULLIGAN");

    // A probe first, then the command's own numbered messages.
    const auto mulligan = Mulligan();
    ASSERT_EQ(mulligan.as_array().size(), 3u);
    EXPECT_EQ(mulligan.at(0).at("type"), "PROBE");
    EXPECT_EQ(mulligan.at(0).at("probe").at("type"), "REQUEST_RESULT");
    EXPECT_EQ(mulligan.at(0).at("probe").at("requestResult").at("success"), true);
    EXPECT_EQ(NumbersOf(mulligan.as_array()), (Numbers{0, 3, 4}));
    EXPECT_EQ(mulligan.at(1).at("step").at("type"), "START");

    // The turn's end is answered, and the opponent's turn follows on the socket.
    EXPECT_EQ(NumbersOf(EndTurn().as_array()), (Numbers{0, 5}));
    // Two messages from the join and three from the opponent's turn.
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 5; }));
    EXPECT_EQ(socket->Numbered(), (Numbers{1, 2, 6, 7, 8}));

    // An emote is not numbered and not kept.
    const auto emote = Answer(Game("DuelSendEmote", Input({{"emoteId", "emote-wave"}})), "duelSendEmote");
    EXPECT_EQ(NumbersOf(emote.as_array()), (Numbers{0, 0}));

    // The whole history, from the initialise step: what the socket carried and what commands answered.
    const auto state = Answer(Game("DuelGetCurrentState"), "duelGetCurrentState");
    const auto& entry = state.at("duelEvents").at(0);
    EXPECT_EQ(entry.at("playerProfileId"), "standin-player");
    // The events arrive as JSON text inside the JSON reply, so they need a second parse.
    const auto history = Parse(std::string(entry.at("events").as_string()));
    EXPECT_EQ(NumbersOf(history.as_array()), (Numbers{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const auto& message : history.as_array()) EXPECT_EQ(message.at("duelUuid"), DUEL);
    // The refused command from before the duel is counted too, though it was not malformed.
    EXPECT_EQ(Duels().Count("DuelEndTurn"), 2u);
    EXPECT_EQ(Duels().MalformedCount(), 0u);

    // A command the script holds no more answers for gets a failed probe.
    const auto again = Mulligan();
    // The command is still answered and raises no error. The failed probe tells the client, and
    // Scripted being false tells the test, that the script had nothing left.
    EXPECT_EQ(again.at(0).at("probe").at("requestResult").at("success"), false);
    EXPECT_FALSE(Duels().Commands().back().Scripted);
}

TEST_F(ScriptedDuelsTest, MalformedCommandsAreRecordedAndRefusedWithAnError) {
    // The uuid and card checks below need a running duel to compare with.
    Join();
    // A cell the checks accept, so that a case using it is refused for the member it names and not
    // for this position.
    const json::object cell{{"x", 1}, {"y", 2}};
    // Reason is a part of the recorded text that find looks for, not the whole of it.
    struct Case {
        const char* Name;
        std::string Operation;
        json::value Variables;
        std::string Reason;
    };
    // The cases start with the duel, its cards and its board, go on to member names and value
    // types, and then to which part, phase and level belong to an attack. Columns end at 3: x 4 is
    // refused here, while the blast test puts a card on (3;3). The expected reasons give the full
    // path of the member, such as input.drone.target2Position.y, so nested records are checked as
    // deeply as the outer one.
    const std::vector<Case> cases = {
        {"another duel", "DuelPlayCard", json::object{{"input", {{"duelUuid", "duel-other"}, {"cardUuid", "card-p1"}}}},
         "input.duelUuid is not the running duel"},
        {"no duel uuid", "DuelEndTurn", json::object{{"input", json::object{}}}, "input.duelUuid is missing"},
        {"an unknown card", "DuelPlayCard", Input({{"cardUuid", "card-zz"}, {"position", cell}}), "card-zz is not a card of the duel"},
        {"a column off the board", "DuelPlayCard", Input({{"cardUuid", "card-p1"}, {"position", {{"x", 4}, {"y", 0}}}}),
         "input.position.x 4 is not on the board"},
        {"a row off the board, deep", "DuelUseSpecialAttack",
         Input({{"specialAttackName", "SA_DRONE_COMMAND"}, {"drone", {{"target1Position", cell}, {"target2Position", {{"x", 0}, {"y", -1}}}}}}),
         "input.drone.target2Position.y -1 is not on the board"},
        {"a member the record lacks", "DuelDiscard", Input({{"cardUuid", "card-p1"}, {"reason", "x"}}),
         "input.reason is not a member of DiscardInput"},
        {"a text for a number", "DuelUseSpecialAttack", Input({{"phase", "1"}}), "input.phase is not an integer"},
        {"a fraction for a number", "DuelUseSpecialAttack", Input({{"specialAttackLevel", 1.5}}), "input.specialAttackLevel is not an integer"},
        {"an unknown blast", "DuelUseSpecialAttack", Input({{"specialAttackName", "SA_LASER"}}), "SA_LASER is not a SpecialAttack"},
        {"an unknown direction", "DuelUseSpecialAttack", Input({{"wave", {{"direction", "UP"}}}}), "UP is not a BoardDirection"},
        {"an unknown element", "DuelUseSpecialAttack", Input({{"drawOfFate", {{"element", "METAL"}}}}), "METAL is not a CardElement"},
        {"cards not a list", "DuelUseSpecialAttack", Input({{"drawOfFate", {{"cardUuids", "card-p1"}}}}),
         "input.drawOfFate.cardUuids is not a list"},
        {"an unknown card in a list", "DuelUseSpecialAttack", Input({{"drawOfFate", {{"cardUuids", {"card-p1", "card-q"}}}}}),
         "input.drawOfFate.cardUuids[1] card-q is not a card"},
        {"a fireball carrying a wave", "DuelUseSpecialAttack",
         Input({{"specialAttackName", "SA_FIREBALL"}, {"specialAttackLevel", 1}, {"phase", 1}, {"fireBall", {{"targetPosition", cell}}},
                {"wave", {{"direction", "NORTH"}}}}),
         "input.wave does not belong to SA_FIREBALL"},
        {"a fireball in a second phase", "DuelUseSpecialAttack",
         Input({{"specialAttackName", "SA_FIREBALL"}, {"specialAttackLevel", 2}, {"phase", 2}, {"fireBall", {{"targetPosition", cell}}}}),
         "input.phase is not a phase of SA_FIREBALL"},
        {"a fireball without its cell", "DuelUseSpecialAttack",
         Input({{"specialAttackName", "SA_FIREBALL"}, {"specialAttackLevel", 3}, {"phase", 1}, {"fireBall", json::object{}}}),
         "input.fireBall.targetPosition is missing"},
        {"a wave without its direction", "DuelUseSpecialAttack",
         Input({{"specialAttackName", "SA_GRAVITATIONAL_WAVE"}, {"specialAttackLevel", 2}, {"phase", 1}, {"wave", {{"targetPosition", cell}}}}),
         "input.wave.direction is missing"},
        {"a fourth level", "DuelUseSpecialAttack",
         Input({{"specialAttackName", "SA_FIREBALL"}, {"specialAttackLevel", 4}, {"phase", 1}, {"fireBall", {{"targetPosition", cell}}}}),
         "input.specialAttackLevel is not 1, 2 or 3"},
        {"a mulligan entry not a record", "DuelMulligan", Input({{"mulliganState", {"card-p1"}}}),
         "input.mulliganState[0] is not a MulliganState"},
        {"a flag as text", "DuelMulligan", Input({{"validate", "true"}}), "input.validate is not a bool"},
        {"no input", "DuelSurrender", json::object{}, "exactly one member \"input\""},
        {"a second variable", "DuelSurrender", json::object{{"input", {{"duelUuid", DUEL}}}, {"extra", 1}}, "exactly one member"},
        {"pause with an input", "DuelPauseCurrentDuel", json::object{{"input", json::object{}}}, "takes none"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so the later check proves that the refused command added
        // exactly one record and that the last record is this case's.
        const auto before = Duels().Commands().size();
        // Answer is not used here, because it would return just one side: a refusal has to show
        // null data and an error with its code.
        const auto reply = Game(c.Operation, c.Variables).as_object();
        EXPECT_TRUE(reply.at("data").is_null()) << c.Name;
        ASSERT_TRUE(reply.contains("errors")) << c.Name;
        EXPECT_EQ(reply.at("errors").at(0).at("extensions").at("code"), ScriptedDuels::BadInputCode) << c.Name;
        ASSERT_EQ(Duels().Commands().size(), before + 1) << c.Name;
        const auto& recorded = Duels().Commands().back();
        EXPECT_TRUE(recorded.Malformed) << c.Name;
        EXPECT_NE(recorded.Reason.find(c.Reason), std::string::npos) << c.Name << ": " << recorded.Reason;
    }
    // The join and the other requests before the table added nothing to this count.
    EXPECT_EQ(Duels().MalformedCount(), cases.size());

    // Absent members are written as null, as the client does; the refused commands took no answer.
    const auto play = Answer(Game("DuelPlayCard", Input({{"cardUuid", "card-p1"}, {"position", {{"x", 1}, {"y", 1}}}, {"runeInput", nullptr}})),
                             "duelPlayCard");
    // The number 3 follows directly on the 1 and 2 of the join, so the refused commands used up no
    // number.
    EXPECT_EQ(NumbersOf(play.as_array()), (Numbers{0, 3}));
    EXPECT_EQ(play.at(1).at("actions").at(1).at("boardCardInsert").at("card").at("uuid"), "card-p1");
    // The pause passes with null variables, whereas the table shows it refused with an empty input
    // object.
    const auto pause = Answer(Game("DuelPauseCurrentDuel", nullptr), "duelPauseCurrentDuel");
    EXPECT_EQ(pause.at(0).at("probe").at("requestResult").at("success"), true);
    EXPECT_EQ(Duels().MalformedCount(), cases.size());
}

TEST_F(ScriptedDuelsTest, HooksShapeWhatTheSocketCarries) {
    // Joined: 1 and 2 pushed; the mulligan answers 3 and 4, the turn's end 5; 6, 7 and 8 pushed after it.
    struct Case {
        // Socket lists the numbers the player's socket has to carry. Answers joins the replies to
        // the mulligan and to the turn's end, so 0, 3, 4 and 0, 5 are written as 0, 3, 4, 0, 5.
        const char* Name;
        std::function<void(ScriptedDuels&)> Hook;
        Numbers Socket;
        Numbers Answers;
    };
    // 7 is a message that is pushed and 4 one that is part of an answer, so the hooks are tried on
    // both ways. PushTwice(7) repeats it on the socket, while PushTwice(4) adds to the socket what
    // the answer already held. The -7 is another duel's message carrying the same number, as
    // Numbered negates those.
    const std::vector<Case> cases = {
        {"no fault", [](ScriptedDuels&) {}, {1, 2, 6, 7, 8}, {0, 3, 4, 0, 5}},
        {"out of order", [](ScriptedDuels& d) { d.PushOutOfOrder(7); }, {1, 2, 6, 8, 7}, {0, 3, 4, 0, 5}},
        {"a push twice", [](ScriptedDuels& d) { d.PushTwice(7); }, {1, 2, 6, 7, 7, 8}, {0, 3, 4, 0, 5}},
        {"an answer on the socket too", [](ScriptedDuels& d) { d.PushTwice(4); }, {1, 2, 4, 6, 7, 8}, {0, 3, 4, 0, 5}},
        {"another duel's message first", [](ScriptedDuels& d) { d.PushForeignBefore(7); }, {1, 2, 6, -7, 7, 8}, {0, 3, 4, 0, 5}},
        {"a push withheld", [](ScriptedDuels& d) { d.Withhold(7); }, {1, 2, 6, 8}, {0, 3, 4, 0, 5}},
        {"an answer withheld", [](ScriptedDuels& d) { d.Withhold(4); }, {1, 2, 6, 7, 8}, {0, 3, 0, 5}},
    };
    for (const auto& c : cases) {
        // Playing the script again starts a new duel at number 1, and clearing the hooks keeps one
        // case's fault out of the next. Join then opens a new socket, so its list starts empty
        // although the earlier sockets stay open.
        ASSERT_TRUE(Duels().Play("ranked"));
        Duels().ClearHooks();
        c.Hook(Duels());
        auto* socket = Join();
        Numbers answers = NumbersOf(Mulligan().as_array());
        for (const auto number : NumbersOf(EndTurn().as_array())) answers.push_back(number);
        EXPECT_EQ(answers, c.Answers) << c.Name;
        ASSERT_TRUE(Until([&] { return socket->Numbered().size() == c.Socket.size(); })) << c.Name;
        // The wait above ends as soon as the expected count is reached. These extra frames give a
        // surplus message time to show up and fail the comparison.
        Loop().StepFrames(10);
        EXPECT_EQ(socket->Numbered(), c.Socket) << c.Name;
        // What the stand-in wrote is what arrived; the history has every number once.
        EXPECT_EQ(Numbers(Duels().Pushed().end() - static_cast<long>(c.Socket.size()), Duels().Pushed().end()), c.Socket) << c.Name;
        // A withheld message is in the history as well, so a client that missed it can still get
        // it from the state query.
        EXPECT_EQ(NumbersOf(Duels().History("standin-player")), (Numbers{1, 2, 3, 4, 5, 6, 7, 8})) << c.Name;
    }
}

// "logs" holds no answer for either: the emote goes to both players, each seeing whose it is, and the
// surrender's end step follows on the socket, after which the duel takes no command.
TEST_F(ScriptedDuelsTest, PastItsScriptAnEmoteIsRelayedToBothPlayersAndASurrenderEndsTheDuelInADefeat) {
    // Takes the place of the "ranked" script that the fixture started.
    ASSERT_TRUE(Duels().Play("logs"));
    // The rival needs a token of its own, tied to the duel's other player, and a socket that is
    // open before the emote is sent.
    Duels().SetPlayer("rival-token", "standin-rival");
    auto* rival = Connect("rival-token");
    auto* socket = Connect();
    EXPECT_EQ(Answer(Game("MatchmakingEnterRankedQueue", {{"input", {{"deckUuid", "deck-1"}}}}), "matchmakingEnterRankedQueue"),
              (json::object{{"success", true}}));
    // The start of the duel sends this player one message.
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 1; }));
    // Writes this script's uuid itself, since the fixture's Input would put in the ranked duel's.
    const auto command = [&](const char* operation, json::object input) {
        input["duelUuid"] = "duel-logs-7a13";
        return Answer(Game(operation, json::object{{"input", std::move(input)}}), FieldOfOperation(operation));
    };

    const auto emote = command("DuelSendEmote", {{"emoteId", "emote-02"}});
    ASSERT_TRUE(emote.is_array());
    // Just the probe: the emote goes out over the sockets and is not part of the answer, unlike in
    // the "ranked" script, whose answer holds two messages.
    ASSERT_EQ(emote.as_array().size(), 1u);
    EXPECT_EQ(emote.at(0).at("probe").at("requestResult").at("success"), true);
    // The player has the first step in front of the emote, while the rival got nothing at the
    // start. The emote is therefore at index 1 for one and at index 0 for the other.
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 2 && rival->Messages.size() == 1; }));
    // Message refers into a socket's list, so it holds just as long as that list does not grow.
    // The loop below does not run the test loop, so no message can arrive in between.
    struct Relayed {
        const char* Side;
        const json::value& Message;
        bool IsYours;
    };
    for (const Relayed& r : {Relayed{"player", socket->Messages[1], true}, Relayed{"rival", rival->Messages[0], false}}) {
        EXPECT_EQ(r.Message.at("type"), "SUPPLEMENT") << r.Side;
        EXPECT_EQ(r.Message.at("numbering"), 0) << r.Side;
        EXPECT_EQ(r.Message.at("duelUuid"), "duel-logs-7a13") << r.Side;
        EXPECT_EQ(r.Message.at("supplement").at("type"), "EMOTE") << r.Side;
        EXPECT_EQ(r.Message.at("supplement").at("emote"), (json::object{{"emoteId", "emote-02"}, {"isYours", r.IsYours}})) << r.Side;
    }

    const auto surrender = command("DuelSurrender", {});
    ASSERT_TRUE(surrender.is_array());
    EXPECT_EQ(surrender.at(0).at("probe").at("requestResult").at("success"), true);
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 3; }));
    const auto& end = socket->Messages[2];
    EXPECT_EQ(end.at("step").at("type"), "END");
    EXPECT_EQ(end.at("step").at("end"),
              (json::object{{"winType", "SURRENDER"}, {"winnerProfileId", "standin-rival"}, {"result", "DEFEAT"}}));
    // The emote carried 0 and took no number, so the end step comes right after the first message
    // of the duel.
    EXPECT_EQ(end.at("numbering"), 2);
    EXPECT_EQ(command("DuelSendEmote", {{"emoteId", "emote-01"}}), ScriptedDuels::NotInDuelCode);
    Loop().StepFrames(10);
    // After ten more frames the rival still has the emote alone: the end step went to the player
    // who surrendered and not to the rival.
    EXPECT_EQ(rival->Messages.size(), 1u);
    EXPECT_EQ(Duels().Count("DuelSurrender"), 1u);
}

TEST_F(ScriptedDuelsTest, ACutHoldsTheLaterNumbersForThePlayersNextSocket) {
    // Set before the join, so the cut falls in the pushes after the turn's end: 6 still goes out,
    // while 7 and 8 find no socket and are held.
    Duels().CutAfter(6);
    auto* first = Join();
    Mulligan();
    EndTurn();
    // Waits for the reader to end and not for a count, since the end of the reading is what shows
    // that the connection was cut.
    ASSERT_TRUE(Until([&] { return !first->IsReading(); }));
    EXPECT_EQ(first->Numbered(), (Numbers{1, 2, 6}));
    EXPECT_EQ(Duels().Held(), 2u);
    // A command answered meanwhile is kept in the history as well.
    const auto emote = Answer(Game("DuelSendEmote", Input({{"emoteId", "emote-wave"}})), "duelSendEmote");
    EXPECT_EQ(emote.at(0).at("type"), "PROBE");
    const auto state = Answer(Game("DuelGetCurrentState"), "duelGetCurrentState");
    const auto history = Parse(std::string(state.at("duelEvents").at(0).at("events").as_string()));
    // 7 and 8 are in the history although no socket has carried them yet.
    EXPECT_EQ(NumbersOf(history.as_array()), (Numbers{1, 2, 3, 4, 5, 6, 7, 8}));

    auto* second = Connect();
    ASSERT_TRUE(Until([&] { return second->Numbered().size() == 2; }));
    // The held messages are sent on connecting, in their order and without a new request, and the
    // 1, 2 and 6 that were already delivered are not repeated.
    EXPECT_EQ(second->Numbered(), (Numbers{7, 8}));
    EXPECT_EQ(Duels().Held(), 0u);
    // A socket of another player gets nothing of it.
    Duels().SetPlayer("rival-token", "standin-rival");
    auto* rival = Connect("rival-token");
    // The batch has to reach the player's socket first. The ten frames after that make sure the
    // rival's list is not empty merely because the test looked too early.
    ASSERT_TRUE(Duels().Produce("rival-emote"));
    ASSERT_TRUE(Until([&] { return second->Messages.size() == 3; }));
    Loop().StepFrames(10);
    EXPECT_TRUE(rival->Messages.empty());
}

// One socket stays open through a refused join, a join that is left again and a duel that ends.
// Its list has to stay empty through the first two, so the messages of the third can be counted
// from zero.
TEST_F(ScriptedDuelsTest, RefusedLeftAndEndedDuelsPushAndAcceptNothing) {
    auto* socket = Connect();
    Duels().RefuseJoins(true);
    const auto refused = Game("MatchmakingEnterEventQueue", {{"input", {{"deckUuid", "deck-1"}}}});
    // A refused join is a normal answer with success false and no errors, unlike a command without
    // a duel. That is why data is read directly here.
    EXPECT_EQ(refused.at("data").at("matchmakingEnterEventQueue"), (json::object{{"success", false}}));
    EXPECT_FALSE(refused.as_object().contains("errors"));
    Loop().StepFrames(10);
    EXPECT_TRUE(socket->Messages.empty());

    // Left before the duel was made: its messages never go out.
    Duels().RefuseJoins(false);
    // Thirty frames leave time for the leave to arrive before the first push is due. Waiting 40
    // frames afterwards passes the moment when the push would have come.
    Duels().SetPushDelayFrames(30);
    EXPECT_EQ(Answer(Game("DuelPvPAiInitializeDuel", {{"input", {{"deckUuid", "deck-1"}}}}), "duelPvPAiInitializeDuel"),
              (json::object{{"success", true}}));
    EXPECT_EQ(Answer(Game("MatchmakingLeaveQueue"), "matchmakingLeaveQueue"), (json::object{{"success", true}}));
    // The first leave took the player out of the queue, so a second one is refused.
    EXPECT_EQ(Answer(Game("MatchmakingLeaveQueue"), "matchmakingLeaveQueue"), "PLAYER_IS_NOT_IN_QUEUE");
    Loop().StepFrames(40);
    EXPECT_TRUE(socket->Messages.empty());
    EXPECT_FALSE(Duels().IsRunning());

    // Back to a short delay, so that this duel's first messages do arrive.
    Duels().SetPushDelayFrames(3);
    EXPECT_EQ(Answer(Game("MatchmakingEnterRankedQueue", {{"input", {{"deckUuid", "deck-1"}}}}), "matchmakingEnterRankedQueue"),
              (json::object{{"success", true}}));
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 2; }));
    // Refuses a command although a duel is running and the command is well formed. The record is
    // therefore not marked as malformed, which separates this refusal from one about the input.
    Duels().AnswerNotInDuel(true);
    EXPECT_EQ(EndTurn(), ScriptedDuels::NotInDuelCode);
    EXPECT_FALSE(Duels().Commands().back().Malformed);
    Duels().AnswerNotInDuel(false);

    // A surrender ends the duel: no pending duel, and no command is taken any more.
    EXPECT_EQ(Answer(Game("DuelSurrender", Input({})), "duelSurrender").at(0).at("type"), "PROBE");
    // The two messages of the join are still in the list, so the end step is the third.
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 3; }));
    EXPECT_EQ(socket->Messages.back().at("step").at("type"), "END");
    EXPECT_EQ(Answer(Game("DuelGetCurrentState"), "duelGetCurrentState"), (json::object{{"duelEvents", json::array{}}}));
    EXPECT_EQ(EndTurn(), ScriptedDuels::NotInDuelCode);

    // With no lobby open the state is null, and leaving succeeds all the same.
    EXPECT_TRUE(Answer(Game("LobbyGetState"), "lobbyGetState").is_null());
    EXPECT_EQ(Answer(Game("LobbyLeave"), "lobbyLeave"), (json::object{{"success", true}}));
    Duels().Stop();
    EXPECT_EQ(Answer(Game("DuelEndTurn", Input({})), "duelEndTurn"), "unknown-operation") << "back to the fixtures";
}

// The blast scripts' boards as the stand-in tracks them: a hack's second phase takes only a card the first
// revealed, on a free cell, with one well-formed rune; a drone takes two distinct cells its level allows.
TEST_F(ScriptedDuelsTest, BlastCommandsAreCheckedAgainstTheBoardAndTheRevealedHand) {
    const auto open = [&](const char* script) {
        EXPECT_TRUE(Duels().Play(script));
        auto* socket = Connect();
        EXPECT_EQ(Answer(Game("MatchmakingEnterRankedQueue", {{"input", {{"deckUuid", "deck-1"}}}}), "matchmakingEnterRankedQueue"),
                  (json::object{{"success", true}}));
        EXPECT_TRUE(Until([&] { return !socket->Messages.empty(); }));
        EXPECT_TRUE(Duels().Produce("start"));
        EXPECT_TRUE(Duels().Produce("board"));
    };
    // Sends one special attack with its part under the given key, "hack" or "drone", and returns
    // the record the server made of it instead of the reply. The record is a copy, so later
    // commands do not change it.
    const auto blast = [&](const char* name, int level, int phase, const char* key, json::object part) {
        json::object input{{"duelUuid", Duels().DuelUuid()}, {"specialAttackName", name}, {"specialAttackLevel", level}, {"phase", phase}};
        input[key] = std::move(part);
        Game("DuelUseSpecialAttack", json::object{{"input", std::move(input)}});
        return Duels().Commands().back();
    };
    const auto at = [](int x, int y) { return json::object{{"x", x}, {"y", y}}; };
    // The smallest rune input that is complete: one rune with its target.
    const auto mage = [&](int x, int y) { return json::object{{"mageRune", {{"targetPosition", at(x, y)}}}}; };
    struct Case {
        const char* Name;
        json::object Part;
        const char* Reason;  // empty: accepted
    };

    open("hack-3");
    EXPECT_NE(blast("SA_HACK", 3, 2, "hack", {{"cardUuid", "card-h1"}, {"position", at(3, 3)}}).Reason.find("is not a card the hack revealed"),
              std::string::npos)
        << "nothing is revealed before phase 1";
    // Phase 1 needs no members in its part. It reveals the cards that phase 2 may then name, so it
    // has to be accepted before the table runs.
    const auto first = blast("SA_HACK", 3, 1, "hack", {});
    EXPECT_FALSE(first.Malformed) << first.Reason;
    // The order matters: the accepted case stands last, because it fills (3;3), and the cases
    // before it rely on that cell being free. card-h1 is among the revealed cards and card-k1 is
    // not.
    const std::vector<Case> hacks = {
        {"a card still hidden", {{"cardUuid", "card-k1"}, {"position", at(3, 3)}}, "card-k1 is not a card the hack revealed"},
        {"a card's cell", {{"cardUuid", "card-h1"}, {"position", at(1, 1)}}, "input.hack.position (1;1) is not a free cell"},
        {"a rune without a cell", {{"cardUuid", "card-h1"}, {"runeInput", mage(0, 0)}}, "runeInput comes without a cell"},
        {"two runes", {{"cardUuid", "card-h1"}, {"position", at(3, 3)}, {"runeInput", {{"mageRune", {{"targetPosition", at(0, 0)}}},
                                                                                         {"overpoweringRune", {{"targetPosition", at(0, 0)}}}}}},
         "does not hold exactly one rune"},
        {"a rune without its target", {{"cardUuid", "card-h1"}, {"position", at(3, 3)}, {"runeInput", {{"mageRune", json::object{}}}}},
         "mageRune.targetPosition is missing"},
        {"a free cell and a mage target", {{"cardUuid", "card-h1"}, {"position", at(3, 3)}, {"runeInput", mage(0, 0)}}, ""},
    };
    for (const auto& c : hacks) {
        const auto command = blast("SA_HACK", 3, 2, "hack", c.Part);
        // A reason that is not empty means the command must be malformed; an empty one means it
        // must be accepted, and then there is no text to look for.
        EXPECT_EQ(command.Malformed, *c.Reason != 0) << c.Name << ": " << command.Reason;
        if (*c.Reason) {
            EXPECT_NE(command.Reason.find(c.Reason), std::string::npos) << c.Name << ": " << command.Reason;
        }
    }
    // The answer put the stolen card on (3;3): it is no longer free.
    EXPECT_NE(blast("SA_HACK", 3, 2, "hack", {{"cardUuid", "card-h2"}, {"position", at(3, 3)}}).Reason.find("(3;3) is not a free cell"),
              std::string::npos);

    // Opens another script, so the board starts without the card the hack has placed.
    open("drone-2");
    // At this level the drone moves a card, so the first cell must hold one and the second must be
    // empty. (0;0) and (1;1) hold cards, (3;0) and (3;3) do not. The accepted move again comes
    // last, so the refused ones see the board unchanged.
    const std::vector<Case> drones = {
        {"one cell only", {{"target1Position", at(0, 0)}}, "needs both target positions"},
        {"the same cell twice", {{"target1Position", at(0, 0)}, {"target2Position", at(0, 0)}}, "is the first cell again"},
        {"an empty first cell", {{"target1Position", at(3, 0)}, {"target2Position", at(3, 3)}}, "(3;0) is not an occupied cell"},
        {"a card's cell to move to", {{"target1Position", at(0, 0)}, {"target2Position", at(1, 1)}}, "(1;1) is not an empty cell"},
        {"a card onto a free cell", {{"target1Position", at(0, 0)}, {"target2Position", at(3, 3)}}, ""},
    };
    for (const auto& c : drones) {
        const auto command = blast("SA_DRONE_COMMAND", 2, 1, "drone", c.Part);
        EXPECT_EQ(command.Malformed, *c.Reason != 0) << c.Name << ": " << command.Reason;
        if (*c.Reason) {
            EXPECT_NE(command.Reason.find(c.Reason), std::string::npos) << c.Name << ": " << command.Reason;
        }
    }
    // A swap takes two occupied cells.
    open("drone-1");
    EXPECT_NE(blast("SA_DRONE_COMMAND", 1, 1, "drone", {{"target1Position", at(1, 1)}, {"target2Position", at(3, 3)}}).Reason.find(
                  "(3;3) is not an occupied cell"),
              std::string::npos);
    // (2;2) holds a card, so the command that was refused with the empty (3;3) is now taken.
    EXPECT_FALSE(blast("SA_DRONE_COMMAND", 1, 1, "drone", {{"target1Position", at(1, 1)}, {"target2Position", at(2, 2)}}).Malformed);
}

}  // namespace
}  // namespace VMR::Tests

namespace VMR::Tests {
namespace {

// A script whose batch carries relative dates, and texts that only look like them.
class ScriptedDuelDatesTest : public ScriptedDuelsTest {
protected:
    // The join sends a single step, and the "dates" batch waits until the test produces it.
    // turnEndAt is a proper offset, and of the eleven texts just the first two are; the other nine
    // have to come through as they stand.
    static constexpr const char* SCRIPT = R"({
        "duelUuid": "duel-dates", "player": "standin-player",
        "join": [{"type": "STEP", "step": {"type": "INIT", "initialize": {}}}],
        "later": {"dates": [{"type": "ACTION", "actions": [{"type": "SWAP_TURN", "swapTurn": {"turnEndAt": "server+25"},
            "texts": ["server-5", "server+1.5", "server", "server+", "server25", "server+2x", "Server+3", " server+4", "server+inf", "server+-5", "server+1e999"]}]}]}
    })";
    // The file is written by a temporary stream, which closes at the end of its statement, so the
    // script is complete on disk before LoadScripts reads it. Play then finds it by the file's
    // name without the extension and replaces the "ranked" script of the base fixture.
    ScriptedDuelDatesTest() {
        std::ofstream(_folder.Path() / "dates.json") << SCRIPT;
        std::string error;
        EXPECT_TRUE(Duels().LoadScripts(_folder.Path(), error)) << error;
        EXPECT_TRUE(Duels().Play("dates"));
    }
    // Seconds from this machine's clock to the date.
    static double SecondsAhead(const json::value& text) {
        // A text that is not a date fails the expectation, and the difference is then taken from a
        // default date. A date in the past gives a negative number.
        Core::Utils::DateTime date;
        EXPECT_TRUE(text.is_string() && Core::Utils::DateTimeFormat::TryParseIso8601(std::string(text.as_string()), date)) << text;
        return std::chrono::duration<double>(date - Core::Utils::DateTimeFormat::UtcNow()).count();
    }
    TempDirectory _folder;
};

TEST_F(ScriptedDuelDatesTest, RelativeDatesFollowTheServersClockWhenMadeAndOtherTextsStayAsTheyAre) {
    // The server's clock half a minute ahead of this machine's.
    _standin.ApiSocket().SetServerDateShift(30.0);
    auto* socket = Connect();
    EXPECT_EQ(Answer(Game("MatchmakingEnterRankedQueue", {{"input", {{"deckUuid", "deck-1"}}}}), "matchmakingEnterRankedQueue"),
              (json::object{{"success", true}}));
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 1; }));
    ASSERT_TRUE(Duels().Produce("dates"));
    ASSERT_TRUE(Until([&] { return socket->Messages.size() == 2; }));
    // Index 0 is the step from the join, index 1 the batch. Its turnEndAt is expected 55 seconds
    // ahead of this machine: 30 from the shifted server clock and 25 from the offset.
    const auto& action = socket->Messages[1].at("actions").at(0);
    // Generous bounds: only the shift and the offsets are checked, not the machine's speed.
    EXPECT_NEAR(SecondsAhead(action.at("swapTurn").at("turnEndAt")), 55.0, 5.0);
    const auto& texts = action.at("texts").as_array();
    ASSERT_EQ(texts.size(), 11u);
    // "server-5" lies five seconds before the server's time: 30 - 5 = 25 seconds ahead of this
    // machine.
    EXPECT_NEAR(SecondsAhead(texts[0]), 25.0, 5.0);
    // Fractions count as well: "server+1.5" gives 30 + 1.5 = 31.5.
    EXPECT_NEAR(SecondsAhead(texts[1]), 31.5, 5.0);
    // These texts lack the sign or the number, have something before or after the offset, begin
    // with a capital, or hold a number that cannot be used: infinity, a second sign, or 1e999,
    // which is beyond the range of a double.
    const std::vector<std::string> untouched{"server",   "server+",    "server25",  "server+2x",
                                             "Server+3", " server+4", "server+inf", "server+-5", "server+1e999"};
    // The index is moved by 2 to pass over the two texts that became dates.
    for (size_t i = 0; i < untouched.size(); ++i) EXPECT_EQ(texts[i + 2], untouched[i].c_str()) << untouched[i];
    // The history keeps the date as it was made.
    const auto state = Answer(Game("DuelGetCurrentState"), "duelGetCurrentState");
    const auto history = Parse(std::string(state.at("duelEvents").at(0).at("events").as_string()));
    // Compares with the very text the socket carried. A history that kept the script's
    // "server+25", or worked the date out again for this query, could give a different text.
    EXPECT_EQ(history.as_array().back().at("actions").at(0).at("swapTurn").at("turnEndAt"), action.at("swapTurn").at("turnEndAt"));
}

}  // namespace
}  // namespace VMR::Tests
