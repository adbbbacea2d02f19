#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/GraphQLEndpoint.h"
#include "standin/SocketHub.h"

namespace VMR::Platform {
class PlayerLoop;
}

namespace VMR::Standin {

// The friendly lobbies of the game endpoint: create gives a six-digit code, join and spectate take it
// without its "-", and every change goes out as a lobby message on the game socket of each member that
// has one. Scripted peers have no socket: the stand-in plays them itself (a joiner who joins, readies and
// leaves, spectators who come and go, a host who closes), so one client sees a full lobby.
class LobbyStore {
public:
    LobbyStore(GraphQLEndpoint& game, SocketHub& socket);
    LobbyStore(const LobbyStore&) = delete;
    LobbyStore& operator=(const LobbyStore&) = delete;

    // Serves the lobby operations on the game endpoint (a playing duel script takes the state and leave
    // queries over while it plays).
    void InstallHandlers();

    // Which player an access token signs in; every other token is the default player.
    void SetPlayer(const std::string& accessToken, const std::string& profileId, const std::string& username);

    // A lobby hosted by the scripted host, for the client to join or spectate; its code.
    std::string OpenPeerLobby();
    // Scripted peers of the lobby of this code; false when there is no such lobby or the move cannot be made.
    bool PeerJoins(const std::string& code);
    bool PeerReadies(const std::string& code, bool ready);
    bool PeerLeaves(const std::string& code);
    bool SpectatorComes(const std::string& code, const std::string& profileId, const std::string& username);
    bool SpectatorGoes(const std::string& code, const std::string& profileId);
    bool HostCloses(const std::string& code);
    // The scripted host kicks a spectator, the client's own seat included.
    bool HostKicks(const std::string& code, const std::string& profileId);
    // Test hook: the duel of the lobby starts, its initialise step (for `duelUuid`) goes to every member,
    // and the lobby is gone.
    bool StartDuel(const std::string& code, const std::string& duelUuid);

    // For runs that no test drives: that many seconds after a player creates a lobby, and as long again
    // between the steps, the scripted joiner joins and readies and two spectators come. Off by default.
    void SetPeersAfter(std::optional<double> seconds) { _peersAfter = seconds; }
    void AttachToLoop();
    void DetachFromLoop();

    // The code of the lobby the player is in, empty for none.
    std::string CodeOf(const std::string& profileId) const;
    std::optional<boost::json::object> Lobby(const std::string& code) const;
    // Operation names as received, in order.
    const std::vector<std::string>& Received() const { return _received; }
    size_t Count(const std::string& operation) const;

    static constexpr const char* DefaultPlayer = "standin-player";
    static constexpr const char* PeerHost = "standin-peer-host";
    static constexpr const char* PeerJoiner = "standin-peer-joiner";
    static constexpr int SpectatorCountMax = 10;

private:
    struct Seat {
        std::string ProfileId;
        std::string Username;
        bool Ready = false;
        std::optional<std::string> Deck;
    };
    struct Spectator {
        std::string ProfileId;
        std::string Username;
    };
    struct Room {
        std::string Code;
        Seat Host;
        std::optional<Seat> Joiner;
        std::vector<Spectator> Spectators;
        boost::json::object Options;
    };

    std::string PlayerOf(const GraphQLRequest& request) const;
    std::string PlayerOf(const SocketSession& session) const;
    std::string PlayerOfToken(const std::optional<std::string>& authorization) const;
    std::string NameOf(const std::string& profileId) const;
    Room* RoomOf(const std::string& profileId);
    Room* Find(const std::string& code);
    std::string NewCode();

    static boost::json::object SeatRecord(const Seat& seat);
    static boost::json::object LobbyRecord(const Room& room);
    static boost::json::array SpectatorList(const Room& room);

    // Written to every member with a socket (but `except`), or to `only`.
    void Push(Room& room, boost::json::object lobby, const std::string& except = {}, const std::string& only = {});
    // The message as `type` with its record, numbered for each player that gets it.
    void Send(const std::vector<std::string>& players, boost::json::object message);
    std::vector<std::string> Members(const Room& room) const;
    void PushSpectators(Room& room, const char* reason);
    // The spectator's expulsion to them alone, then the new list to everyone; false when not watching.
    bool Expel(Room& room, const std::string& profileId);
    void Remove(const std::string& code);
    // Leaves the room the player is in, telling the others; a host's leave closes it.
    void Leave(const std::string& profileId);

    ServerReply Create(const GraphQLRequest& request);
    ServerReply Join(const GraphQLRequest& request, bool spectate);
    ServerReply State(const GraphQLRequest& request);
    ServerReply LeaveRequest(const GraphQLRequest& request);
    ServerReply SelectDeck(const GraphQLRequest& request);
    ServerReply UpdateReady(const GraphQLRequest& request);
    ServerReply SelectOptions(const GraphQLRequest& request);
    ServerReply Kick(const GraphQLRequest& request);

    GraphQLEndpoint& _game;
    SocketHub& _socket;
    std::map<std::string, Room> _rooms;
    std::map<std::string, std::string> _players;
    std::map<std::string, std::string> _names;
    std::vector<std::string> _received;
    // Each player's game messages are numbered one after the other, whatever lobby they came from, as the
    // client's duel reader waits for the next number and reconnects on a gap.
    std::map<std::string, int32_t> _numbers;
    uint32_t _nextCode = 0;

    struct PeerStep {
        double At = 0.0;
        std::string Code;
        int Step = 0;
    };
    void OnFrame();
    std::optional<double> _peersAfter;
    std::deque<PeerStep> _peerSteps;
    Platform::PlayerLoop* _loop = nullptr;
    uint64_t _hook = 0;
};

}  // namespace VMR::Standin
