/*
 * Keeps friendly lobbies in memory and answers the GraphQL requests that change them, while
 * telling the members over their game sockets. A request's token becomes a player id, the id leads
 * to a room, the room is changed, and the change goes out through Push and Send before the reply
 * is returned. Scripted peers act on the same rooms through their own methods, called directly or
 * by OnFrame on a timer. Rooms are found by searching for a player or by code, and a Room pointer
 * holds only until that room is erased, so messages to a closing lobby go out before its removal.
 */
#include "standin/LobbyStore.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "standin/FixtureFiles.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace {

// Wraps the result under the operation's response field: field "lobbyLeave" with a success object
// becomes {"data":{"lobbyLeave":{"success":true}}}.
ServerReply LobbyData(const std::string& field, json::value data) {
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{field, std::move(data)}}}}));
}

// A refusal has null data and a single error whose code stands both in message and in
// extensions.code, so a reader of either finds, say, LOBBY_FULL.
ServerReply LobbyError(const std::string& code) {
    json::array errors{json::object{{"message", code}, {"extensions", {{"code", code}}}}};
    return ServerReply::Json(json::serialize(json::object{{"data", nullptr}, {"errors", std::move(errors)}}));
}

ServerReply LobbySuccess(const std::string& field) { return LobbyData(field, json::object{{"success", true}}); }

// Gives null when the variables are no object, or when "input" is absent or no object. The pointer
// looks into the request and is valid only as long as the request lives.
const json::object* LobbyInputOf(const GraphQLRequest& request) {
    if (!request.Variables.is_object()) return nullptr;
    const auto* input = request.Variables.as_object().if_contains("input");
    return input && input->is_object() ? &input->as_object() : nullptr;
}

// An absent key, a value that is no string and an empty string all give the empty string, so
// callers test one case. For Join, an absent code thus ends as LOBBY_NOT_FOUND.
std::string LobbyInputText(const GraphQLRequest& request, std::string_view key) {
    const auto* input = LobbyInputOf(request);
    const auto* value = input ? input->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

constexpr const char* LOBBY_NOT_FOUND = "LOBBY_NOT_FOUND";
constexpr const char* LOBBY_FULL = "LOBBY_FULL";
constexpr const char* NOT_IN_LOBBY = "PLAYER_IS_NOT_IN_A_LOBBY";
constexpr const char* NOT_HOST = "PLAYER_IS_NOT_THE_HOST";
constexpr const char* BAD_INPUT = "BAD_USER_INPUT";

// These keys are also the full set a host may change: SelectOptions skips a key that is not
// already in the room's options. An option added here becomes settable without further code.
json::object DefaultLobbyOptions() {
    return json::object{{"hostStarts", nullptr},           {"turnTimeLimit", 40},
                        {"startingHealth", 10000},         {"startingPlayablePower", 1000},
                        {"playablePowerEarnedEachTurn", 500}, {"maximumPlayablePower", 1200}};
}

// The choices sent along with each lobby record. Each number among the defaults is in its list
// here, such as 40 in turnTimeLimit; hostStarts has no list.
json::object AvailableLobbyOptions() {
    return json::object{{"turnTimeLimit", json::array{-1, 30, 40, 60}},
                        {"startingHealth", json::array{5000, 10000, 15000}},
                        {"startingPlayablePower", json::array{500, 1000, 1500}},
                        {"playablePowerEarnedEachTurn", json::array{250, 500, 1000}},
                        {"maximumPlayablePower", json::array{1000, 1200, 1500}}};
}

}  // namespace

// Names the three built-in players up front, so their seats show a readable name without a
// SetPlayer call. The endpoint and the hub are held by reference and must outlive the store.
LobbyStore::LobbyStore(GraphQLEndpoint& game, SocketHub& socket) : _game(game), _socket(socket) {
    _names[DefaultPlayer] = "Standin Player";
    _names[PeerHost] = "Peer Host";
    _names[PeerJoiner] = "Peer Joiner";
}

// The handlers capture this, so the store must live as long as the endpoint may call them. Join
// and spectate share one method, told apart by the flag.
void LobbyStore::InstallHandlers() {
    _game.Handle("LobbyCreate", [this](const GraphQLRequest& request) { return Create(request); });
    _game.Handle("LobbyJoin", [this](const GraphQLRequest& request) { return Join(request, false); });
    _game.Handle("LobbySpectate", [this](const GraphQLRequest& request) { return Join(request, true); });
    _game.Handle("LobbyGetState", [this](const GraphQLRequest& request) { return State(request); });
    _game.Handle("LobbyLeave", [this](const GraphQLRequest& request) { return LeaveRequest(request); });
    _game.Handle("LobbySelectDeck", [this](const GraphQLRequest& request) { return SelectDeck(request); });
    _game.Handle("LobbyUpdateReady", [this](const GraphQLRequest& request) { return UpdateReady(request); });
    _game.Handle("LobbySelectCustomOptions", [this](const GraphQLRequest& request) { return SelectOptions(request); });
    _game.Handle("LobbyKickSpectator", [this](const GraphQLRequest& request) { return Kick(request); });
}

// Tokens map to ids and ids to names, so several tokens can sign in the same player. The token is
// given without its "Bearer " prefix, as the lookup strips that. Seats already taken keep the name
// they were made with.
void LobbyStore::SetPlayer(const std::string& accessToken, const std::string& profileId, const std::string& username) {
    _players[accessToken] = profileId;
    _names[profileId] = username;
}

// With or without the prefix, the same token finds the same player. A missing header or an unknown
// token falls back to the default player, so a single client needs no set-up.
std::string LobbyStore::PlayerOfToken(const std::optional<std::string>& authorization) const {
    if (authorization) {
        std::string token = *authorization;
        // "Bearer " is seven characters long with its space, so "Bearer abc" is looked up as
        // "abc".
        if (token.starts_with("Bearer ")) token = token.substr(7);
        if (const auto it = _players.find(token); it != _players.end()) return it->second;
    }
    return DefaultPlayer;
}

std::string LobbyStore::PlayerOf(const GraphQLRequest& request) const {
    return PlayerOfToken(request.Http.Headers.Get("Authorization"));
}

// A socket is identified by the headers of its opening request, under x-authorization where HTTP
// requests use Authorization. Both go through the same lookup, which is what ties a player's
// sockets to the seat taken over HTTP.
std::string LobbyStore::PlayerOf(const SocketSession& session) const {
    return PlayerOfToken(session.RequestHeaders().Get("x-authorization"));
}

// An id without a registered name is shown as the id itself.
std::string LobbyStore::NameOf(const std::string& profileId) const {
    const auto it = _names.find(profileId);
    return it != _names.end() ? it->second : profileId;
}

// The pointer goes into the map's node: adding or erasing other rooms leaves it valid, erasing
// this room does not.
LobbyStore::Room* LobbyStore::Find(const std::string& code) {
    const auto it = _rooms.find(code);
    return it != _rooms.end() ? &it->second : nullptr;
}

// Looks through host, joiner and spectators of each room. Create and Join take a player out of the
// old lobby first, so one place per player is expected; with more, the room with the lowest code
// wins.
LobbyStore::Room* LobbyStore::RoomOf(const std::string& profileId) {
    for (auto& [code, room] : _rooms) {
        if (room.Host.ProfileId == profileId || (room.Joiner && room.Joiner->ProfileId == profileId)) return &room;
        for (const auto& spectator : room.Spectators)
            if (spectator.ProfileId == profileId) return &room;
    }
    return nullptr;
}

// The same search as RoomOf for const callers, giving a copy of the code that outlives the room.
std::string LobbyStore::CodeOf(const std::string& profileId) const {
    for (const auto& [code, room] : _rooms) {
        if (room.Host.ProfileId == profileId || (room.Joiner && room.Joiner->ProfileId == profileId)) return code;
        for (const auto& spectator : room.Spectators)
            if (spectator.ProfileId == profileId) return code;
    }
    return {};
}

// A snapshot built at the time of the call; later changes to the room do not show in it.
std::optional<json::object> LobbyStore::Lobby(const std::string& code) const {
    const auto it = _rooms.find(code);
    if (it == _rooms.end()) return std::nullopt;
    return LobbyRecord(it->second);
}

// Handlers note the operation before they check anything, so refused requests count too.
size_t LobbyStore::Count(const std::string& operation) const {
    return static_cast<size_t>(std::count(_received.begin(), _received.end(), operation));
}

std::string LobbyStore::NewCode() {
    // Six digits that read as a sequence, never the same twice while the stand-in runs.
    for (;;) {
        char text[8];
        // The counter rises before use: the first code is 123456 + 111111 = 234567, the next
        // 345678. The eighth sum is 1012344, which the remainder cuts to 12344 and %06u pads to
        // 012344. The buffer holds the six digits and the terminator.
        std::snprintf(text, sizeof text, "%06u", (123456u + 111111u * ++_nextCode) % 1000000u);
        // A code still held by an open room is passed over and the next number tried.
        if (!_rooms.contains(text)) return text;
    }
}

// Only name, id, readiness and deck uuid come from the seat; the other values are fixed and equal
// for every player. A seat without a deck has a null deck.
json::object LobbyStore::SeatRecord(const Seat& seat) {
    json::object record{{"username", seat.Username}, {"profileId", seat.ProfileId}, {"avatarId", "AVATAR-001"},
                        {"avatarFrameId", "FRAME-001"}, {"level", 7},                 {"isReady", seat.Ready}};
    if (seat.Deck)
        record["deck"] = json::object{{"uuid", *seat.Deck}, {"specialAttacks", json::array{}}, {"cardBack", "CARDBACK-001"}, {"powerSum", 42}};
    else
        record["deck"] = nullptr;
    return record;
}

json::array LobbyStore::SpectatorList(const Room& room) {
    json::array list;
    for (const auto& spectator : room.Spectators) list.push_back(json::object{{"userProfileId", spectator.ProfileId}, {"username", spectator.Username}});
    return list;
}

// The full lobby as create, join, spectate and state answer it. An empty joiner seat is written as
// null, so the key is present either way.
json::object LobbyStore::LobbyRecord(const Room& room) {
    return json::object{{"type", "FRIENDLY"},
                        {"code", room.Code},
                        {"host", SeatRecord(room.Host)},
                        {"joiner", room.Joiner ? json::value(SeatRecord(*room.Joiner)) : json::value(nullptr)},
                        {"customOptions", room.Options},
                        {"availableCustomOptionsValues", AvailableLobbyOptions()},
                        {"spectators", SpectatorList(room)}};
}

// Host first, then joiner, then spectators. The ids are copies, so the list stays usable after the
// room is erased.
std::vector<std::string> LobbyStore::Members(const Room& room) const {
    std::vector<std::string> members{room.Host.ProfileId};
    if (room.Joiner) members.push_back(room.Joiner->ProfileId);
    for (const auto& spectator : room.Spectators) members.push_back(spectator.ProfileId);
    return members;
}

// Delivers one message to the players listed, each with their own number. Sockets are matched to
// players anew on each call, so a client that connects later needs no registration.
void LobbyStore::Send(const std::vector<std::string>& players, json::object message) {
    std::map<std::string, std::vector<SocketSession*>> sessions;
    for (auto* session : _socket.Sessions())
        if (session->IsOpen()) sessions[PlayerOf(*session)].push_back(session);
    for (const auto& player : players) {
        const auto it = sessions.find(player);
        // A player without an open socket is passed over before the counter moves. The numbers
        // therefore count only messages handed to a socket, and a player who connects late starts
        // without a gap.
        if (it == sessions.end()) continue;
        // Replaces the caller's placeholder 0. The number is taken once per player, so two sockets
        // of one player get the same text with the same number, while another player may be at a
        // different count.
        message["numbering"] = ++_numbers[player];
        const auto text = json::serialize(message);
        for (auto* session : it->second) session->Send(text);
    }
}

// Wraps a lobby record in the LOBBY envelope and picks who gets it. An empty `only` means no
// limit; an empty `except` leaves out no member with a real id.
void LobbyStore::Push(Room& room, json::object lobby, const std::string& except, const std::string& only) {
    std::vector<std::string> players;
    for (auto& member : Members(room))
        if (member != except && (only.empty() || member == only)) players.push_back(std::move(member));
    Send(players, json::object{{"type", "LOBBY"}, {"duelUuid", ""}, {"numbering", 0}, {"lobby", std::move(lobby)}});
}

// Sends the whole list with its count, not the difference, so it must be called after the list has
// changed. Everyone now in the room gets it, a new spectator included, while one already taken out
// does not.
void LobbyStore::PushSpectators(Room& room, const char* reason) {
    Push(room, json::object{{"type", "SPECTATOR_LIST_UPDATE"},
                            {"spectatorListUpdate",
                             {{"spectators", SpectatorList(room)},
                              {"spectatorCount", room.Spectators.size()},
                              {"spectatorCountMax", SpectatorCountMax},
                              {"reason", reason}}}});
}

// Every Room pointer to this lobby is dead after this call.
void LobbyStore::Remove(const std::string& code) { _rooms.erase(code); }

// Does nothing for a player in no room. A host takes the whole lobby down; a joiner or spectator
// only frees their own place.
void LobbyStore::Leave(const std::string& profileId) {
    auto* room = RoomOf(profileId);
    if (!room) return;
    if (room->Host.ProfileId == profileId) {
        // The host's leave closes the lobby for everyone else; the host asked for it and hears nothing.
        Push(*room, json::object{{"type", "CLOSED"}}, profileId);
        Remove(room->Code);
        return;
    }
    if (room->Joiner && room->Joiner->ProfileId == profileId) {
        // The seat is emptied before the message goes out, so the member list no longer holds the
        // leaver. The host's branch above works the other way round and needs `except`, as the
        // host is still in the room when CLOSED is sent.
        room->Joiner.reset();
        Push(*room, json::object{{"type", "PLAYER_LEFT"}}, profileId);
        return;
    }
    std::erase_if(room->Spectators, [&](const Spectator& spectator) { return spectator.ProfileId == profileId; });
    PushSpectators(*room, "LEAVE");
}

// Opens a room with the caller as host. No message goes out for it, since the host is the only
// member and has the lobby in the answer.
ServerReply LobbyStore::Create(const GraphQLRequest& request) {
    _received.push_back("LobbyCreate");
    const auto player = PlayerOf(request);
    // Comes before the new room exists: a lobby the player still hosts is closed for its members,
    // and the search for the player cannot meet two rooms.
    Leave(player);
    Room room;
    room.Code = NewCode();
    room.Host = Seat{player, NameOf(player)};
    room.Options = DefaultLobbyOptions();
    // The record and the code are taken before the room is moved into the map, as the local room
    // is not to be read after that.
    auto record = LobbyRecord(room);
    const auto code = room.Code;
    _rooms.emplace(code, std::move(room));
    Platform::PlatformLog::Info("Standin | lobby " + code + " created by " + player);
    // Queues the first scripted step only when a delay is set and the store is attached to a loop.
    // With a delay of 2 and a lobby created at time 10, the joiner comes at 12.
    if (_peersAfter && _loop) _peerSteps.push_back(PeerStep{_loop->GetTime().Time + *_peersAfter, code, 0});
    return LobbyData("lobbyCreate", json::object{{"lobby", std::move(record)}, {"spectatorCountMax", SpectatorCountMax}});
}

// Seats the caller as joiner or adds them as spectator. The refusals come before the old lobby is
// left, so a player turned away by a wrong code or a full lobby keeps the place they had.
ServerReply LobbyStore::Join(const GraphQLRequest& request, bool spectate) {
    const char* operation = spectate ? "LobbySpectate" : "LobbyJoin";
    _received.push_back(operation);
    const auto code = LobbyInputText(request, "code");
    auto* room = Find(code);
    if (!room) {
        Platform::PlatformLog::Warning(std::string("Standin | ") + operation + " refused: no lobby has the code \"" + code + "\"");
        return LobbyError(LOBBY_NOT_FOUND);
    }
    const auto player = PlayerOf(request);
    // A host cannot join or watch their own lobby; leaving it first, as below, would close the
    // very room asked for.
    if (room->Host.ProfileId == player) return LobbyError(BAD_INPUT);
    // The limit depends on the role: a spectator is refused once ten are watching, a joiner once
    // the seat is taken. A free joiner seat does not matter to a spectator, nor a full stand to a
    // joiner.
    if (spectate ? room->Spectators.size() >= static_cast<size_t>(SpectatorCountMax) : room->Joiner.has_value())
        return LobbyError(LOBBY_FULL);
    // The old place may be in this same room: a spectator who joins drops off the spectator list
    // and then takes the seat.
    if (RoomOf(player)) Leave(player);
    // Leaving can erase a room, so the pointer is fetched again rather than carried over the call.
    room = Find(code);
    if (!room) return LobbyError(LOBBY_NOT_FOUND);
    if (spectate) {
        room->Spectators.push_back(Spectator{player, NameOf(player)});
        PushSpectators(*room, "JOIN");
        return LobbyData("lobbySpectate", json::object{{"lobby", LobbyRecord(*room)}});
    }
    room->Joiner = Seat{player, NameOf(player)};
    // The joiner has the lobby in the answer; the others hear of the join.
    Push(*room, json::object{{"type", "PLAYER_JOIN"}, {"playerJoined", {{"joiner", SeatRecord(*room->Joiner)}}}}, player);
    return LobbyData("lobbyJoin", LobbyRecord(*room));
}

// A player in no lobby gets a null lobby as data, not an error.
ServerReply LobbyStore::State(const GraphQLRequest& request) {
    _received.push_back("LobbyGetState");
    auto* room = RoomOf(PlayerOf(request));
    return LobbyData("lobbyGetState", room ? json::value(LobbyRecord(*room)) : json::value(nullptr));
}

ServerReply LobbyStore::LeaveRequest(const GraphQLRequest& request) {
    _received.push_back("LobbyLeave");
    const auto player = PlayerOf(request);
    // Leaving no lobby succeeds too: the client leaves on every way out without asking first.
    Leave(player);
    return LobbySuccess("lobbyLeave");
}

// Sets the deck of the caller's seat. The message goes to all members, the caller included, unlike
// the join message.
ServerReply LobbyStore::SelectDeck(const GraphQLRequest& request) {
    _received.push_back("LobbySelectDeck");
    const auto player = PlayerOf(request);
    auto* room = RoomOf(player);
    if (!room) return LobbyError(NOT_IN_LOBBY);
    const auto deck = LobbyInputText(request, "deckUuid");
    if (deck.empty()) return LobbyError(BAD_INPUT);
    // Finds the caller's seat. A spectator is in the room but has no seat, which leaves null and
    // is answered as bad input.
    Seat* seat = room->Host.ProfileId == player ? &room->Host : room->Joiner && room->Joiner->ProfileId == player ? &*room->Joiner : nullptr;
    if (!seat) return LobbyError(BAD_INPUT);
    seat->Deck = deck;
    Push(*room, json::object{{"type", "PLAYER_SELECTED_DECK"},
                             {"deckSelected", {{"playerProfileId", player}, {"deckPower", 42}, {"specialAttacks", json::array{}}, {"cardBack", "CARDBACK-001"}}}});
    return LobbySuccess("lobbySelectDeck");
}

// Sets the caller's ready flag. The value must be a real boolean, so the text "true" is refused.
// Taking readiness back needs a seat but no deck.
ServerReply LobbyStore::UpdateReady(const GraphQLRequest& request) {
    _received.push_back("LobbyUpdateReady");
    const auto player = PlayerOf(request);
    auto* room = RoomOf(player);
    if (!room) return LobbyError(NOT_IN_LOBBY);
    const auto* input = LobbyInputOf(request);
    const auto* ready = input ? input->if_contains("ready") : nullptr;
    if (!ready || !ready->is_bool()) return LobbyError(BAD_INPUT);
    Seat* seat = room->Host.ProfileId == player ? &room->Host : room->Joiner && room->Joiner->ProfileId == player ? &*room->Joiner : nullptr;
    // Only a seat with a deck can be ready.
    if (!seat || (ready->as_bool() && !seat->Deck)) return LobbyError(BAD_INPUT);
    seat->Ready = ready->as_bool();
    Push(*room, json::object{{"type", "PLAYER_UPDATED_READY"}, {"playerUdpatedReady", {{"playerProfileId", player}, {"ready", seat->Ready}}}});
    return LobbySuccess("lobbyUpdateReady");
}

// Only the host may change options, and a spectator or joiner gets the NOT_HOST error. The input
// may name just some options; the rest keep their values.
ServerReply LobbyStore::SelectOptions(const GraphQLRequest& request) {
    _received.push_back("LobbySelectCustomOptions");
    const auto player = PlayerOf(request);
    auto* room = RoomOf(player);
    if (!room) return LobbyError(NOT_IN_LOBBY);
    if (room->Host.ProfileId != player) return LobbyError(NOT_HOST);
    const auto* input = LobbyInputOf(request);
    if (!input) return LobbyError(BAD_INPUT);
    for (const auto& [key, value] : *input) {
        // Unknown keys are skipped without an error: {"turnTimeLimit": 60, "other": 1} changes the
        // time limit and nothing else.
        if (!room->Options.contains(key)) continue;
        room->Options[key] = value;
    }
    // Members get the complete set, not just what changed. It is a copy, so moving it into the
    // message leaves the room's options whole.
    auto selected = room->Options;
    Push(*room, json::object{{"type", "PLAYER_SELECTED_CUSTOM_OPTIONS"}, {"customOptionsSelected", std::move(selected)}});
    return LobbySuccess("lobbySelectCustomOptions");
}

// Host only. An id that is missing or belongs to no spectator, the joiner's for instance, is bad
// input.
ServerReply LobbyStore::Kick(const GraphQLRequest& request) {
    _received.push_back("LobbyKickSpectator");
    const auto player = PlayerOf(request);
    auto* room = RoomOf(player);
    if (!room) return LobbyError(NOT_IN_LOBBY);
    if (room->Host.ProfileId != player) return LobbyError(NOT_HOST);
    if (!Expel(*room, LobbyInputText(request, "userProfileIdToKick"))) return LobbyError(BAD_INPUT);
    return LobbySuccess("lobbyKickSpectator");
}

bool LobbyStore::Expel(Room& room, const std::string& kicked) {
    const auto it = std::find_if(room.Spectators.begin(), room.Spectators.end(),
                                 [&](const Spectator& spectator) { return spectator.ProfileId == kicked; });
    if (it == room.Spectators.end()) return false;
    // Only the kicked spectator hears of the expulsion (the others would read it as their own); they have the list.
    Push(room, json::object{{"type", "SPECTATOR_EXPULSED"}, {"spectatorExpulsed", {{"reason", "KICK"}}}}, {}, kicked);
    // Erased only after the message above, as Push reaches members only. The list sent next then
    // goes to those who remain, without the kicked one.
    room.Spectators.erase(it);
    PushSpectators(room, "KICK");
    return true;
}

// Works only in a lobby held by the scripted host, so a test cannot kick on behalf of a real one.
bool LobbyStore::HostKicks(const std::string& code, const std::string& profileId) {
    auto* room = Find(code);
    return room && room->Host.ProfileId == PeerHost && Expel(*room, profileId);
}

// The scripted host sits down with a deck but not ready. The lobby is open to requests at once
// under the returned code.
std::string LobbyStore::OpenPeerLobby() {
    Room room;
    room.Code = NewCode();
    room.Host = Seat{PeerHost, NameOf(PeerHost), false, std::string("deck-peer-host")};
    room.Options = DefaultLobbyOptions();
    const auto code = room.Code;
    _rooms.emplace(code, std::move(room));
    return code;
}

// Fails when the seat is taken, so a scripted joiner does not push out a real one.
bool LobbyStore::PeerJoins(const std::string& code) {
    auto* room = Find(code);
    if (!room || room->Joiner) return false;
    room->Joiner = Seat{PeerJoiner, NameOf(PeerJoiner), false, std::string("deck-peer-joiner")};
    // What a server's join message carries of readiness and deck is not for the client to trust.
    auto joiner = SeatRecord(*room->Joiner);
    // Only the message says ready; the seat stays unready. LobbyGetState thus answers false for
    // isReady until PeerReadies sets it.
    joiner["isReady"] = true;
    Push(*room, json::object{{"type", "PLAYER_JOIN"}, {"playerJoined", {{"joiner", std::move(joiner)}}}});
    return true;
}

// The id check keeps the script from changing the readiness of a real player in the joiner seat.
bool LobbyStore::PeerReadies(const std::string& code, bool ready) {
    auto* room = Find(code);
    if (!room || !room->Joiner || room->Joiner->ProfileId != PeerJoiner) return false;
    room->Joiner->Ready = ready;
    Push(*room, json::object{{"type", "PLAYER_UPDATED_READY"}, {"playerUdpatedReady", {{"playerProfileId", PeerJoiner}, {"ready", ready}}}});
    return true;
}

bool LobbyStore::PeerLeaves(const std::string& code) {
    auto* room = Find(code);
    if (!room || !room->Joiner || room->Joiner->ProfileId != PeerJoiner) return false;
    Leave(PeerJoiner);
    return true;
}

// Keeps to the same limit of ten as LobbySpectate. The name is stored as well, so later lookups of
// this id find it.
bool LobbyStore::SpectatorComes(const std::string& code, const std::string& profileId, const std::string& username) {
    auto* room = Find(code);
    if (!room || room->Spectators.size() >= static_cast<size_t>(SpectatorCountMax)) return false;
    _names[profileId] = username;
    room->Spectators.push_back(Spectator{profileId, username});
    PushSpectators(*room, "JOIN");
    return true;
}

// The size before and after tells whether anyone was removed; an unknown id sends no message.
bool LobbyStore::SpectatorGoes(const std::string& code, const std::string& profileId) {
    auto* room = Find(code);
    if (!room) return false;
    const auto before = room->Spectators.size();
    std::erase_if(room->Spectators, [&](const Spectator& spectator) { return spectator.ProfileId == profileId; });
    if (room->Spectators.size() == before) return false;
    PushSpectators(*room, "LEAVE");
    return true;
}

// CLOSED goes out while the members can still be read from the room, then the room is erased.
bool LobbyStore::HostCloses(const std::string& code) {
    auto* room = Find(code);
    if (!room || room->Host.ProfileId != PeerHost) return false;
    Push(*room, json::object{{"type", "CLOSED"}});
    Remove(code);
    return true;
}

// Needs a joiner, but asks for neither readiness nor decks. The step is a STEP message rather than
// a LOBBY one, so it goes through Send directly, with numbers that carry on from the lobby
// messages. The lobby then goes without a CLOSED message.
bool LobbyStore::StartDuel(const std::string& code, const std::string& duelUuid) {
    auto* room = Find(code);
    if (!room || !room->Joiner) return false;
    json::object step{{"type", "INIT"}, {"initialize", {{"duelUuid", duelUuid}}}};
    Send(Members(*room), json::object{{"type", "STEP"}, {"duelUuid", duelUuid}, {"numbering", 0}, {"step", std::move(step)}});
    Remove(code);
    return true;
}

// A second call while attached adds no second hook. Without a current loop the store stays
// detached, and a later call can try again.
void LobbyStore::AttachToLoop() {
    if (_loop) return;
    _loop = Platform::PlayerLoop::TryCurrent();
    if (!_loop) return;
    _hook = _loop->AddHook(Platform::LoopStage::Update, Platform::PlayerLoop::ComponentOrder, [this] { OnFrame(); });
}

// The hook is removed only if the loop it was added to is still the current one; otherwise the
// pointer is dropped without being used. The hook captures this, so detach before the store goes
// away. Scripts still queued are lost.
void LobbyStore::DetachFromLoop() {
    if (_loop && Platform::PlayerLoop::TryCurrent() == _loop) _loop->RemoveHook(_hook);
    _loop = nullptr;
    _peerSteps.clear();
}

void LobbyStore::OnFrame() {
    // Plays all steps that are due, so one late frame can play several. The small margin lets a
    // step through when rounding leaves the clock just short of it. Only the front is tested, so a
    // step waits for those queued before it.
    while (!_peerSteps.empty() && _loop && _loop->GetTime().Time + 1e-9 >= _peerSteps.front().At) {
        PeerStep step = std::move(_peerSteps.front());
        _peerSteps.pop_front();
        // A lobby closed or left meanwhile ends its script.
        bool played = false;
        switch (step.Step) {
            case 0: played = PeerJoins(step.Code); break;
            case 1: played = PeerReadies(step.Code, true); break;
            case 2: played = SpectatorComes(step.Code, "standin-watcher-1", "Watcher One"); break;
            case 3: played = SpectatorComes(step.Code, "standin-watcher-2", "Watcher Two"); break;
            default: break;
        }
        // The next step is timed from when this one was due, not from the frame that played it, so
        // late frames add no drift: with a delay of 2, steps fall at 12, 14, 16 and 18. Step 3 is
        // the last, which also ends the loop when the delay is 0.
        if (played && step.Step < 3) _peerSteps.push_back(PeerStep{step.At + _peersAfter.value_or(0.0), step.Code, step.Step + 1});
    }
}

}  // namespace VMR::Standin
