#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/GraphQLEndpoint.h"
#include "standin/SocketHub.h"

namespace VMR::Platform {
class PlayerLoop;
}

namespace VMR::Standin {

// Plays duels from scripts (one JSON file per duel under "game/duels/"): the queue, AI-duel, lobby-state,
// lobby-leave, current-state and the nine duel command operations of the game endpoint, and the pushes of
// the game socket. The script decides everything: after an accepted join the stand-in pushes the script's
// "join" messages, and each command is answered with the next entry the script holds for it (a request
// result probe, then its messages), whose "push" messages follow on the socket. Past the script's answers,
// an emote is relayed to both players as emote supplements and a surrender is answered with the end step
// of a defeat. The stand-in numbers the duel's messages in the order it produces them and keeps them as
// the player's history, which the current-state query returns whole. Test hooks disorder, repeat, withhold or cut what goes on the socket.
class ScriptedDuels {
public:
    // One command as received, with the verdict of its checks.
    struct Command {
        std::string Operation;
        std::string Player;
        boost::json::value Variables;
        bool Malformed = false;
        // Why it was refused (malformed, or not in a duel); empty when answered from the script.
        std::string Reason;
        bool Scripted = false;
    };

    ScriptedDuels(GraphQLEndpoint& game, SocketHub& socket);
    ~ScriptedDuels();
    ScriptedDuels(const ScriptedDuels&) = delete;
    ScriptedDuels& operator=(const ScriptedDuels&) = delete;

    // Reads every "<name>.json" of the folder; a missing folder is no error. False with the reason when a
    // script is not JSON or lacks its duel uuid, player or join messages.
    bool LoadScripts(const std::filesystem::path& folder, std::string& error);
    std::vector<std::string> Names() const;

    // Serves the duel operations from this script from now on (a running duel is dropped). False for an
    // unknown name.
    bool Play(const std::string& script);
    // Gives the operations back to the endpoint's fixtures and drops the running duel.
    void Stop();
    const std::string& Playing() const { return _playing; }
    // Runs after a stop has given the operations back, for whoever served the lobby ones before.
    void SetOnStopped(std::function<void()> stopped) { _onStopped = std::move(stopped); }

    // Runs on the stand-in's frame loop: pushes wait this many frames after what caused them (0: at once).
    void AttachToLoop();
    void DetachFromLoop();
    void SetPushDelayFrames(int frames) { _pushDelayFrames = frames; }

    // Which player an access token signs in; every other token is the script's player.
    void SetPlayer(const std::string& accessToken, const std::string& profileId) { _players[accessToken] = profileId; }

    // Test hooks, by the number a message gets in the duel.
    // The message goes out on the socket right after the next one the socket carries.
    void PushOutOfOrder(int32_t numbering) { _outOfOrder.insert(numbering); }
    // Pushed twice; a message of a command's answer is pushed on the socket as well.
    void PushTwice(int32_t numbering) { _twice.insert(numbering); }
    // A copy from another duel, with the same number, goes out on the socket just before it.
    void PushForeignBefore(int32_t numbering) { _foreign.insert(numbering); }
    // Never goes out, neither on the socket nor in an answer; it stays in the history.
    void Withhold(int32_t numbering) { _withheld.insert(numbering); }
    // The player's sockets are cut once this number has been written on them.
    void CutAfter(int32_t numbering) { _cutAfter.insert(numbering); }
    // Queue and AI joins answer success false, without an error.
    void RefuseJoins(bool refuse) { _refuseJoins = refuse; }
    // A queue join finds its opponent this many seconds of the loop's clock after it: the script's join
    // messages go out then. No value: at once (after the push delay). AI joins are never held.
    void SetMatchAfter(std::optional<double> seconds) { _matchAfter = seconds; }
    // A queue join never finds an opponent: the search waits until it is left.
    void HoldQueueMatches(bool hold) { _holdMatches = hold; }
    // An AI join is accepted but its duel never starts: no initialise step goes out.
    void HoldAiStarts(bool hold) { _holdAiStarts = hold; }
    // Every command is answered with the error "PLAYER_IS_NOT_IN_A_DUEL", as for a duel the server ended.
    void AnswerNotInDuel(bool notInDuel) { _notInDuel = notInDuel; }
    // The current state is answered this many frames after its request, made as it goes out, as a slow
    // server would: what is produced meanwhile is in it.
    void DelayCurrentState(int frames) { _stateDelayFrames = frames; }
    // Each message of a push goes out this many seconds of the loop's clock after the one before it (the
    // first after what caused the push), as a server pacing the opponent's moves. No value: all at once.
    void SpacePushes(std::optional<double> seconds) { _pushSpacing = seconds; }
    // The next command of this operation is answered with no message at all, leaving its script as it is.
    void AnswerEmptyOnce(std::string operation) { _emptyOnce.insert(std::move(operation)); }
    // How a script's relative dates are made: a string "server+25" or "server-5" in a message becomes the
    // server's date that many seconds later (or earlier), taken when the message is produced.
    void SetServerDate(std::function<std::string(double)> serverDate) { _serverDate = std::move(serverDate); }
    void ClearHooks();

    // Produces the script's "later" batch of this name now (a move of the opponent, for example).
    bool Produce(const std::string& batch);

    bool IsRunning() const { return _duel.has_value(); }
    std::string DuelUuid() const;
    const std::vector<Command>& Commands() const { return _commands; }
    size_t Count(const std::string& operation) const;
    size_t MalformedCount() const;
    // The numbers written on the player's sockets, in order; another duel's message is written negated.
    const std::vector<int32_t>& Pushed() const { return _pushed; }
    int32_t LastNumber() const { return _duel ? _duel->LastNumber : 0; }
    // Numbered messages produced so far, for the player.
    boost::json::array History(const std::string& profileId) const;
    // Messages waiting for the player's next socket.
    size_t Held() const;

    static constexpr const char* NotInDuelCode = "PLAYER_IS_NOT_IN_A_DUEL";
    static constexpr const char* BadInputCode = "BAD_USER_INPUT";
    static constexpr const char* ForeignSuffix = "-foreign";

private:
    struct Script {
        boost::json::object Document;
    };
    struct Outgoing {
        boost::json::object Message;
        int32_t Numbering = 0;
        bool Foreign = false;
    };
    struct Scheduled {
        uint64_t Frame = 0;
        boost::json::array Messages;
        // Due at this time of the loop's clock rather than at a frame.
        std::optional<double> At;
    };
    struct Duel {
        // Defined out of the class: clang cannot default-construct a nested type whose members have
        // initialisers while its enclosing class is still being read.
        Duel();
        std::string Uuid;
        std::string Player;
        int32_t LastNumber = 0;
        bool Started = false;
        bool Ended = false;
        bool InQueue = false;
        std::map<std::string, size_t> Used;  // answers taken per operation
        std::map<std::string, boost::json::array> Histories;
        std::deque<Outgoing> Held;
        std::vector<Outgoing> OutOfOrder;
        // The board as the duel's messages left it, and the cards a hack showed, for the blasts' checks.
        std::set<std::pair<int64_t, int64_t>> Cards;
        std::set<std::pair<int64_t, int64_t>> Totems;
        std::set<std::string> Revealed;
        // The player's last draw of fate reported: the next phase must answer it.
        struct Draw {
            int64_t Level = 0;
            int64_t Phase = 0;
            std::vector<std::string> Uuids;
        };
        std::optional<Draw> LastDraw;
    };
    void Track(const boost::json::object& message);

    void InstallHandlers();
    void RemoveHandlers();
    const boost::json::object& Current() const;
    std::string PlayerOf(const GraphQLRequest& request) const;
    std::string PlayerOf(const SocketSession& session) const;
    std::string PlayerOfToken(const std::optional<std::string>& authorization) const;

    ServerReply Join(const GraphQLRequest& request, const char* field, bool isQueue);
    ServerReply LeaveQueue(const GraphQLRequest& request);
    ServerReply CurrentState(const GraphQLRequest& request);
    std::string CurrentStateDocument(const std::string& player) const;
    ServerReply LobbyState(const GraphQLRequest& request);
    ServerReply LobbyLeave(const GraphQLRequest& request);
    ServerReply Serve(const std::string& operation, const GraphQLRequest& request);
    // An emote or a surrender the script holds no answer for, answered as the server does.
    ServerReply Unscripted(const std::string& operation, const boost::json::value& variables);
    std::string Check(const std::string& operation, const boost::json::value& variables, bool duelChecks) const;
    // A draw-of-fate phase against the draw it answers and the board.
    std::string CheckDrawOfFate(const boost::json::object& input) const;
    // The player's draws of fate as the duel's messages report them, kept for the next phase's check.
    void Remember(const boost::json::object& message);

    // Numbers the messages, keeps them in the history and gives what goes out.
    std::vector<Outgoing> Produce(const boost::json::array& messages);
    void Schedule(boost::json::array messages);
    void Send(std::vector<Outgoing> messages);
    void SendOne(const Outgoing& message);
    void Write(const Outgoing& message);
    void OnAccepted(SocketSession& session);
    void OnFrame();
    std::vector<SocketSession*> OpenSessions() const;

    GraphQLEndpoint& _game;
    SocketHub& _socket;
    std::map<std::string, Script> _scripts;
    std::string _playing;
    std::optional<Duel> _duel;
    std::map<std::string, std::string> _players;
    std::vector<Command> _commands;
    std::vector<int32_t> _pushed;
    std::set<uint64_t> _cut;
    std::deque<Scheduled> _scheduled;
    int _pushDelayFrames = 3;
    std::optional<double> _matchAfter;
    bool _holdMatches = false;
    bool _holdAiStarts = false;
    uint64_t _frame = 0;
    uint64_t _hook = 0;
    Platform::PlayerLoop* _loop = nullptr;
    std::set<int32_t> _outOfOrder, _twice, _foreign, _withheld, _cutAfter;
    bool _refuseJoins = false;
    bool _notInDuel = false;
    std::set<std::string> _emptyOnce;
    int _stateDelayFrames = 0;
    std::optional<double> _pushSpacing;
    std::function<void()> _onStopped;
    std::function<std::string(double)> _serverDate;
};

}  // namespace VMR::Standin
