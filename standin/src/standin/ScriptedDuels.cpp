/*
 * Plays a duel from a JSON script in place of the game server: GraphQL handlers answer the
 * commands, and the player's sockets get the pushed messages. A join creates the duel state and
 * releases the script's join messages, whose INIT step opens the duel to commands. Serve checks a
 * command against the schema, the duel and the script's expectation, then uses up the next
 * scripted answer. Script messages pass through Produce, which numbers them and updates the
 * tracked board and history; pushes go on through Send, SendOne and Write, where the delivery
 * hooks act.
 */
#include "standin/ScriptedDuels.h"

#include <boost/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "standin/FixtureFiles.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace {

// What the game server's schema says of the command inputs, as far as the checks need it.
enum class Kind { Text, Int, Bool, Record, Enum, Duel, Card, Cell };
// One member of an input record. Of names a key of Records() or Enums() for those two kinds and is
// empty for the others; with List set, the value is an array whose items each have the given kind.
struct Member {
    std::string_view Name;
    Kind Type;
    std::string_view Of = {};
    bool List = false;
};

// CheckRecord looks names up with at(), so a record named by a member here or by CommandInputs()
// must have an entry, or the lookup throws.
const std::map<std::string_view, std::vector<Member>>& Records() {
    static const std::map<std::string_view, std::vector<Member>> records = {
        {"BoardCoordinatesInput", {{"x", Kind::Cell}, {"y", Kind::Cell}}},
        {"UseRuneInput",
         {{"mageRune", Kind::Record, "UseMageRuneInput"}, {"overpoweringRune", Kind::Record, "UseOverpoweringRuneInput"}}},
        {"UseMageRuneInput", {{"targetPosition", Kind::Record, "BoardCoordinatesInput"}}},
        {"UseOverpoweringRuneInput", {{"targetPosition", Kind::Record, "BoardCoordinatesInput"}}},
        {"MulliganInput",
         {{"duelUuid", Kind::Duel}, {"mulliganState", Kind::Record, "MulliganState", true}, {"validate", Kind::Bool}}},
        {"MulliganState", {{"cardUuid", Kind::Card}, {"discard", Kind::Bool}}},
        {"PlayCardInput",
         {{"cardUuid", Kind::Card},
          {"duelUuid", Kind::Duel},
          {"position", Kind::Record, "BoardCoordinatesInput"},
          {"runeInput", Kind::Record, "UseRuneInput"}}},
        {"DiscardInput", {{"cardUuid", Kind::Card}, {"duelUuid", Kind::Duel}}},
        {"DuelEndTurnInput", {{"duelUuid", Kind::Duel}}},
        {"DuelSurrenderInput", {{"duelUuid", Kind::Duel}}},
        {"SendEmoteInput", {{"duelUuid", Kind::Duel}, {"emoteId", Kind::Text}}},
        {"SpecialAttackInput",
         {{"drawOfFate", Kind::Record, "SaDrawOfFateInput"},
          {"drone", Kind::Record, "SaDroneInput"},
          {"duelUuid", Kind::Duel},
          {"fireBall", Kind::Record, "SaFireBallInput"},
          {"hack", Kind::Record, "SaHackInput"},
          {"phase", Kind::Int},
          {"specialAttackLevel", Kind::Int},
          {"specialAttackName", Kind::Enum, "SpecialAttack"},
          {"wave", Kind::Record, "SaWaveInput"}}},
        {"SaFireBallInput", {{"targetPosition", Kind::Record, "BoardCoordinatesInput"}}},
        {"SaWaveInput", {{"direction", Kind::Enum, "BoardDirection"}, {"targetPosition", Kind::Record, "BoardCoordinatesInput"}}},
        {"SaDroneInput",
         {{"target1Position", Kind::Record, "BoardCoordinatesInput"}, {"target2Position", Kind::Record, "BoardCoordinatesInput"}}},
        {"SaHackInput",
         {{"cardUuid", Kind::Card}, {"position", Kind::Record, "BoardCoordinatesInput"}, {"runeInput", Kind::Record, "UseRuneInput"}}},
        {"SaDrawOfFateInput",
         {{"cardUuids", Kind::Card, {}, true},
          {"discard", Kind::Bool},
          {"element", Kind::Enum, "CardElement"},
          {"position", Kind::Record, "BoardCoordinatesInput"},
          {"runeInput", Kind::Record, "UseRuneInput"}}},
    };
    return records;
}

const std::map<std::string_view, std::vector<std::string_view>>& Enums() {
    static const std::map<std::string_view, std::vector<std::string_view>> enums = {
        {"SpecialAttack", {"SA_DRAW_OF_FATE", "SA_DRONE_COMMAND", "SA_FIREBALL", "SA_GRAVITATIONAL_WAVE", "SA_HACK", "SA_NONE"}},
        {"BoardDirection", {"EAST", "NORTH", "SOUTH", "WEST"}},
        {"CardElement", {"AIR", "DARK", "EARTH", "FIRE", "LIFE", "LIGHT", "WATER"}},
    };
    return enums;
}

// The nine commands and their input record; pause and resume take none.
const std::map<std::string_view, std::string_view>& CommandInputs() {
    // An empty input name makes Check demand that no variables are sent. InstallHandlers and
    // RemoveHandlers both walk this table, so a command added here is served and withdrawn with
    // the others.
    static const std::map<std::string_view, std::string_view> commands = {
        {"DuelMulligan", "MulliganInput"},
        {"DuelPlayCard", "PlayCardInput"},
        {"DuelDiscard", "DiscardInput"},
        {"DuelUseSpecialAttack", "SpecialAttackInput"},
        {"DuelSurrender", "DuelSurrenderInput"},
        {"DuelEndTurn", "DuelEndTurnInput"},
        {"DuelSendEmote", "SendEmoteInput"},
        {"DuelPauseCurrentDuel", ""},
        {"DuelResumeCurrentDuel", ""},
    };
    return commands;
}

// Coordinates run from 0 to 3 on both axes; the limit is applied only when the duel checks are on.
constexpr int BOARD_SIZE = 4;

// The reply field is the operation's name with a small first letter: "DuelPlayCard" gives
// "duelPlayCard". The cast to unsigned char is needed because tolower is undefined for negative
// characters.
std::string FieldOf(std::string_view operation) {
    std::string field(operation);
    if (!field.empty()) field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
    return field;
}

std::string TextOf(const json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

// Decides which messages take the next number in Produce and enter the player's history. A
// supplement counts only as a capture preview; others, such as an emote, go out with number 0, and
// so do probes.
bool IsNumbered(const json::object& message) {
    const auto type = TextOf(message, "type");
    if (type == "ACTION" || type == "LOBBY" || type == "STEP") return true;
    if (type != "SUPPLEMENT") return false;
    const auto* supplement = message.if_contains("supplement");
    return supplement && supplement->is_object() && TextOf(supplement->as_object(), "type") == "CAPTURE_PREVIEW";
}

bool IsStep(const json::object& message, std::string_view step) {
    if (TextOf(message, "type") != "STEP") return false;
    const auto* record = message.if_contains("step");
    return record && record->is_object() && TextOf(record->as_object(), "type") == step;
}

json::object Probe(const std::string& duel, bool success) {
    return json::object{{"type", "PROBE"},
                        {"duelUuid", duel},
                        {"numbering", 0},
                        {"probe", {{"type", "REQUEST_RESULT"}, {"requestResult", {{"success", success}}}}}};
}

ServerReply Data(const std::string& field, json::value data) {
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{field, std::move(data)}}}}));
}

ServerReply Error(const std::string& message, const std::string& code) {
    json::array errors{json::object{{"message", message}, {"extensions", {{"code", code}}}}};
    return ServerReply::Json(json::serialize(json::object{{"data", nullptr}, {"errors", std::move(errors)}}));
}

// What the second pass of the checks compares against. With Duel null only the shape is tested.
// The pointers refer to locals of Check, so a context must not outlive that call.
struct CheckContext {
    const std::string* Duel = nullptr;  // none: the duel checks are not made
    const std::set<std::string>* Cards = nullptr;
};

// Declared ahead because the two functions call each other: a member that is itself a record goes
// back in under its own record name.
std::string CheckRecord(const std::string& path, const json::value& value, std::string_view record, const CheckContext& context);

std::string CheckScalar(const std::string& path, const json::value& value, const Member& member, const CheckContext& context) {
    switch (member.Type) {
        case Kind::Text:
            return value.is_string() ? "" : path + " is not a text";
        case Kind::Bool:
            return value.is_bool() ? "" : path + " is not a bool";
        case Kind::Int:
            return value.is_int64() || value.is_uint64() ? "" : path + " is not an integer";
        case Kind::Cell: {
            if (!value.is_int64() && !value.is_uint64()) return path + " is not an integer";
            // The parser keeps a number as unsigned only when it is too big for int64, so the cast
            // gives a negative coordinate, which the board test refuses as well.
            const auto coordinate = value.is_int64() ? value.as_int64() : static_cast<int64_t>(value.as_uint64());
            if (context.Duel && (coordinate < 0 || coordinate >= BOARD_SIZE))
                return path + " " + std::to_string(coordinate) + " is not on the board";
            return "";
        }
        case Kind::Enum: {
            if (!value.is_string()) return path + " is not an enumeration name";
            const auto& names = Enums().at(member.Of);
            const std::string_view name(value.as_string());
            return std::find(names.begin(), names.end(), name) != names.end() ? "" : path + " " + std::string(name) + " is not a " + std::string(member.Of);
        }
        case Kind::Duel:
            if (!value.is_string()) return path + " is not a text";
            if (context.Duel && value.as_string() != *context.Duel) return path + " is not the running duel";
            return "";
        case Kind::Card:
            if (!value.is_string()) return path + " is not a text";
            // The set comes from the script's "cards" list. A script without that list gives an
            // empty set, and each card uuid is then refused in the duel pass.
            if (context.Duel && context.Cards && !context.Cards->contains(std::string(value.as_string())))
                return path + " " + std::string(value.as_string()) + " is not a card of the duel";
            return "";
        case Kind::Record:
            return CheckRecord(path, value, member.Of, context);
    }
    return "";
}

// Walks the members that were sent, so an unknown member is an error while a missing one passes;
// only the duel uuid is demanded, at the end. The first failure ends the walk. In the duel pass,
// {"position": {"x": 4, "y": 0}} gives "input.position.x 4 is not on the board".
std::string CheckRecord(const std::string& path, const json::value& value, std::string_view record, const CheckContext& context) {
    if (!value.is_object()) return path + " is not a " + std::string(record);
    const auto& members = Records().at(record);
    const auto& object = value.as_object();
    for (const auto& [key, item] : object) {
        const auto member = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.Name == key; });
        const std::string at = path + "." + std::string(key);
        if (member == members.end()) return at + " is not a member of " + std::string(record);
        if (item.is_null()) continue;
        if (member->List) {
            if (!item.is_array()) return at + " is not a list";
            const auto& list = item.as_array();
            for (size_t i = 0; i < list.size(); ++i) {
                // The index goes into the path, as in "input.mulliganState[1].cardUuid". A null
                // item, unlike a null member, is passed on and fails the check of its kind.
                if (auto error = CheckScalar(at + "[" + std::to_string(i) + "]", list[i], *member, context); !error.empty())
                    return error;
            }
            continue;
        }
        if (auto error = CheckScalar(at, item, *member, context); !error.empty()) return error;
    }
    // The duel uuid is what every command is about.
    const bool hasDuel = std::any_of(members.begin(), members.end(), [](const Member& m) { return m.Type == Kind::Duel; });
    // Nested records have no member of this kind, so the demand falls on the command's own record
    // only.
    if (context.Duel && hasDuel) {
        const auto* duel = object.if_contains("duelUuid");
        if (!duel || duel->is_null()) return path + ".duelUuid is missing";
    }
    return "";
}

// What a blast command must hold beyond its record's shape: its own part alone, a level of 1 to 3 and a
// phase the blast has (the fireball, the wave and the drone are sent in one phase, the hack in up to three).
std::string CheckBlastRules(const json::object& input) {
    // Each blast's own input member and its last phase. The draw of fate has no limit here because
    // CheckDrawOfFate judges its phase against the last draw; SA_NONE is left out, which makes it
    // unusable.
    static const std::map<std::string_view, std::pair<std::string_view, int64_t>> parts = {
        {"SA_FIREBALL", {"fireBall", 1}}, {"SA_GRAVITATIONAL_WAVE", {"wave", 1}}, {"SA_DRONE_COMMAND", {"drone", 1}},
        {"SA_HACK", {"hack", 3}},         {"SA_DRAW_OF_FATE", {"drawOfFate", std::numeric_limits<int64_t>::max()}},
    };
    const std::string name = TextOf(input, "specialAttackName");
    const auto found = parts.find(name);
    if (found == parts.end()) return "input.specialAttackName " + name + " is no blast that can be used";
    const auto& [own, maxPhase] = found->second;
    // The other blasts' parts must be absent or null: a hack sent with a "wave" object fails with
    // "input.wave does not belong to SA_HACK". The blast's own part is not demanded here, so a
    // hack's first phase may come without it.
    for (const auto& [blast, part] : parts) {
        const auto* value = input.if_contains(part.first);
        const bool present = value && !value->is_null();
        if (part.first != own && present) return "input." + std::string(part.first) + " does not belong to " + name;
    }
    // Absent, null and non-integer values all give no number, and the range tests below then
    // refuse them.
    const auto number = [&](const char* key) -> std::optional<int64_t> {
        const auto* value = input.if_contains(key);
        if (!value || !value->is_int64()) return std::nullopt;
        return value->as_int64();
    };
    const auto level = number("specialAttackLevel");
    if (!level || *level < 1 || *level > 3) return "input.specialAttackLevel is not 1, 2 or 3";
    const auto phase = number("phase");
    if (!phase || *phase < 1 || *phase > maxPhase) return "input.phase is not a phase of " + name;
    if (name == "SA_FIREBALL") {
        const auto* fireball = input.if_contains("fireBall");
        const auto* target = fireball && fireball->is_object() ? fireball->as_object().if_contains("targetPosition") : nullptr;
        if (!target || !target->is_object()) return "input.fireBall.targetPosition is missing";
    }
    if (name == "SA_GRAVITATIONAL_WAVE") {
        // The client always sends both: (0;0) for a side push, EAST for a cell.
        const auto* wave = input.if_contains("wave");
        const auto* part = wave && wave->is_object() ? &wave->as_object() : nullptr;
        const auto* target = part ? part->if_contains("targetPosition") : nullptr;
        if (!target || !target->is_object()) return "input.wave.targetPosition is missing";
        // part cannot be null from here on: a null part gives a null target, which has returned
        // above.
        const auto* direction = part->if_contains("direction");
        if (!direction || !direction->is_string()) return "input.wave.direction is missing";
    }
    return "";
}

using Cell = std::pair<int64_t, int64_t>;
using Cells = std::set<Cell>;

// Where the sent input differs from what the script expects: every member named must be there and
// equal (objects compared member by member), a null one must be absent.
std::string Mismatch(const std::string& path, const json::value& expected, const json::value* actual) {
    // Absent and null count as the same. Members that were sent but that the script does not name
    // are let through: with {"position": {"x": 1}} expected, {"x": 1, "y": 3} passes, while x sent
    // as 2 gives "input.position.x is 2 but the script expects 1".
    const bool absent = !actual || actual->is_null();
    if (expected.is_null()) return absent ? "" : path + " is sent but the script expects none";
    if (absent) return path + " is missing but the script expects " + json::serialize(expected);
    if (expected.is_object() && actual->is_object()) {
        for (const auto& [key, value] : expected.as_object()) {
            if (auto error = Mismatch(path + "." + std::string(key), value, actual->as_object().if_contains(key)); !error.empty()) return error;
        }
        return "";
    }
    // Lists land here and are compared whole, so their order, their length and the full content of
    // an object inside them must agree.
    if (expected != *actual) return path + " is " + json::serialize(*actual) + " but the script expects " + json::serialize(expected);
    return "";
}

// Gives a cell only when both coordinates are there as integers. The schema checks let {"x": 1}
// through, since a missing member passes, so callers must treat half a cell as none.
std::optional<Cell> CellOf(const json::value* value) {
    if (!value || !value->is_object()) return std::nullopt;
    const auto* x = value->as_object().if_contains("x");
    const auto* y = value->as_object().if_contains("y");
    if (!x || !y || !x->is_int64() || !y->is_int64()) return std::nullopt;
    return Cell{x->as_int64(), y->as_int64()};
}

std::optional<Cell> CellOf(const json::object& object, std::string_view key) { return CellOf(object.if_contains(key)); }

std::string Show(const Cell& cell) { return "(" + std::to_string(cell.first) + ";" + std::to_string(cell.second) + ")"; }

// What the game asks of a hack's pick and a drone's cells, against the board the duel's messages made.
std::string CheckBoardRules(const json::object& input, const Cells& cards, const Cells& totems, const std::set<std::string>& revealed) {
    // Runs after CheckBlastRules, so level and phase are in range by now. cards and totems are the
    // cells that Track keeps, revealed the uuids it took from hack messages. The fireball and the
    // wave have no rule here.
    const std::string name = TextOf(input, "specialAttackName");
    const auto* levelValue = input.if_contains("specialAttackLevel");
    const int64_t level = levelValue && levelValue->is_int64() ? levelValue->as_int64() : 0;
    const auto* phaseValue = input.if_contains("phase");
    const int64_t phase = phaseValue && phaseValue->is_int64() ? phaseValue->as_int64() : 0;
    const auto partOf = [&](const char* key) -> const json::object* {
        const auto* value = input.if_contains(key);
        return value && value->is_object() ? &value->as_object() : nullptr;
    };
    // The first phase goes unchecked; from the second on, the pick must be a card that a hack
    // message has shown in the opponent's hand.
    if (name == "SA_HACK" && phase >= 2) {
        const auto* hack = partOf("hack");
        if (!hack) return "input.hack is missing";
        const std::string card = TextOf(*hack, "cardUuid");
        if (card.empty()) return "input.hack.cardUuid is missing";
        if (!revealed.contains(card)) return "input.hack.cardUuid " + card + " is not a card the hack revealed";
        const auto position = CellOf(*hack, "position");
        const auto* rune = hack->if_contains("runeInput");
        const bool hasRune = rune && !rune->is_null();
        // Cells and runes belong to level 3. There both may be left out, but a rune needs a cell,
        // and a cell must be free of cards and totems alike.
        if (level < 3 && (position || hasRune)) return "input.hack takes only the card below level 3";
        if (position && (cards.contains(*position) || totems.contains(*position)))
            return "input.hack.position " + Show(*position) + " is not a free cell";
        if (hasRune) {
            if (!position) return "input.hack.runeInput comes without a cell";
            // as_object holds because CheckRecord has refused a rune input that is neither an
            // object nor null.
            const auto& runes = rune->as_object();
            int given = 0;
            for (const char* kind : {"mageRune", "overpoweringRune"}) {
                const auto* one = runes.if_contains(kind);
                if (!one || one->is_null()) continue;
                ++given;
                if (!CellOf(one->as_object(), "targetPosition")) return "input.hack.runeInput." + std::string(kind) + ".targetPosition is missing";
            }
            // Two empty kinds end at 0 and two given ones at 2; both are refused.
            if (given != 1) return "input.hack.runeInput does not hold exactly one rune";
        }
    }
    if (name == "SA_DRONE_COMMAND") {
        const auto* drone = partOf("drone");
        const auto first = drone ? CellOf(*drone, "target1Position") : std::nullopt;
        const auto second = drone ? CellOf(*drone, "target2Position") : std::nullopt;
        if (!first || !second) return "input.drone needs both target positions";
        if (*first == *second) return "input.drone.target2Position is the first cell again";
        const auto occupied = [&](const Cell& cell) { return cards.contains(cell) || totems.contains(cell); };
        if (!occupied(*first)) return "input.drone.target1Position " + Show(*first) + " is not an occupied cell";
        // The second target depends on the level: at level 2 it must be a cell without a card,
        // though a totem may stand there; at levels 1 and 3 it must hold a card or a totem. With a
        // card on (1;1) and a totem on (2;0), the targets (1;1) and (2;0) pass at each level.
        if (level == 2 ? cards.contains(*second) : !occupied(*second))
            return "input.drone.target2Position " + Show(*second) + (level == 2 ? " is not an empty cell" : " is not an occupied cell");
    }
    return "";
}

// The seconds of a relative date such as "server+25" or "server-5"; none for any other text.
std::optional<double> ServerOffsetOf(std::string_view text) {
    // "server+25" gives 25 and "server-5" gives -5, while "server25", "server+" and "server+2s"
    // give none. The length test leaves room for a sign and one digit, so front() below has a
    // character to read.
    constexpr std::string_view prefix = "server";
    if (!text.starts_with(prefix) || text.size() < prefix.size() + 2) return std::nullopt;
    const char sign = text[prefix.size()];
    if (sign != '+' && sign != '-') return std::nullopt;
    const std::string_view digits = text.substr(prefix.size() + 1);
    // Plain digits only: no second sign, no "inf" or "nan".
    if (digits.front() < '0' || digits.front() > '9') return std::nullopt;
    double seconds = 0.0;
    // from_chars stops at the first character that does not belong to the number; a stop short of
    // the end makes the whole text an ordinary one.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(seconds)) return std::nullopt;
    return sign == '-' ? -seconds : seconds;
}

// Turns each relative date of the message, at any depth, into the date the clock gives.
void ResolveServerDates(json::value& value, const std::function<std::string(double)>& serverDate) {
    // Changes the message in place. Each string value of this form is replaced wherever it stands,
    // so such a text cannot be sent literally while a clock is set; member names are left alone.
    if (value.is_string()) {
        if (const auto offset = ServerOffsetOf(value.as_string())) value = serverDate(*offset);
    } else if (value.is_object()) {
        for (auto& member : value.as_object()) ResolveServerDates(member.value(), serverDate);
    } else if (value.is_array()) {
        for (auto& item : value.as_array()) ResolveServerDates(item, serverDate);
    }
}

// The opponent the script's initialise step names, empty without one.
std::string OpponentOfScript(const json::object& script) {
    const auto* join = script.if_contains("join");
    if (!join || !join->is_array()) return "";
    for (const auto& message : join->as_array()) {
        if (!message.is_object() || !IsStep(message.as_object(), "INIT")) continue;
        const auto* opponent = message.as_object().at("step").as_object().if_contains("initialize");
        // The same pointer steps down from the initialise record to the opponent in it; when
        // either is missing, the search goes on with the next message.
        if (opponent && opponent->is_object()) opponent = opponent->as_object().if_contains("opponent");
        if (opponent && opponent->is_object()) return TextOf(opponent->as_object(), "profileId");
    }
    return "";
}

// Sets neither number nor duel uuid: Produce adds them to the sender's message, and Unscripted
// writes them into the opponent's copy.
json::object EmoteSupplement(const json::value& emoteId, bool isYours) {
    return json::object{{"type", "SUPPLEMENT"}, {"supplement", {{"type", "EMOTE"}, {"emote", {{"emoteId", emoteId}, {"isYours", isYours}}}}}};
}

}  // namespace

// The accept hook is set at once, so a socket that connects later can get the held messages. It
// captures this, and the destructor still calls the hub, which must therefore outlive this object.
ScriptedDuels::ScriptedDuels(GraphQLEndpoint& game, SocketHub& socket) : _game(game), _socket(socket) {
    _socket.SetAcceptHook([this](SocketSession& session) { OnAccepted(session); });
}

ScriptedDuels::~ScriptedDuels() {
    DetachFromLoop();
    _socket.SetAcceptHook(nullptr);
}

// Adds to the scripts already loaded. The first bad file ends the reading with its name in the
// error, and the scripts taken in before it stay.
bool ScriptedDuels::LoadScripts(const std::filesystem::path& folder, std::string& error) {
    for (const auto& [path, text] : ReadJsonFixtures(folder)) {
        boost::system::error_code parseError;
        auto document = json::parse(text, parseError);
        const auto name = path.string();
        if (parseError || !document.is_object()) {
            error = name + ": not a JSON object";
            return false;
        }
        const auto& object = document.as_object();
        const auto* join = object.if_contains("join");
        // Checked once here, so Join can read the uuid and the join messages without a test of its
        // own.
        if (TextOf(object, "duelUuid").empty() || TextOf(object, "player").empty() || !join || !join->is_array()) {
            error = name + ": a duel script needs \"duelUuid\", \"player\" and the \"join\" messages";
            return false;
        }
        // The file name without its extension is the name Play takes; a second file with the same
        // stem replaces the first.
        _scripts[path.stem().string()] = Script{object};
    }
    return true;
}

std::vector<std::string> ScriptedDuels::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, script] : _scripts) names.push_back(name);
    return names;
}

// Selects a script and starts from no duel. Pending pushes are dropped, but the command log, the
// push log and the hooks stay. An unknown name changes nothing, so a script that is already
// playing goes on.
bool ScriptedDuels::Play(const std::string& script) {
    if (!_scripts.contains(script)) return false;
    _playing = script;
    _duel.reset();
    _scheduled.clear();
    InstallHandlers();
    return true;
}

// The handlers go first because several of them call Current(), whose lookup throws once _playing
// is empty. _onStopped runs last and sees the stopped state.
void ScriptedDuels::Stop() {
    RemoveHandlers();
    _playing.clear();
    _duel.reset();
    _scheduled.clear();
    if (_onStopped) _onStopped();
}

// Resets the disturbances listed here. The match hold, the match delay and the push delay in
// frames are separate settings and keep their values.
void ScriptedDuels::ClearHooks() {
    _outOfOrder.clear();
    _twice.clear();
    _foreign.clear();
    _withheld.clear();
    _cutAfter.clear();
    _refuseJoins = false;
    _holdAiStarts = false;
    _notInDuel = false;
    _stateDelayFrames = 0;
    _emptyOnce.clear();
    _pushSpacing.reset();
}

// A second call adds no second hook. Without a current loop this stays detached, and Schedule then
// sends at once instead of queueing.
void ScriptedDuels::AttachToLoop() {
    if (_loop) return;
    _loop = Platform::PlayerLoop::TryCurrent();
    if (!_loop) return;
    _hook = _loop->AddHook(Platform::LoopStage::Update, Platform::PlayerLoop::ComponentOrder, [this] { OnFrame(); });
}

void ScriptedDuels::DetachFromLoop() {
    // _loop may point to a loop that is gone, so it is touched only when it is still the current
    // one.
    if (_loop && Platform::PlayerLoop::TryCurrent() == _loop) _loop->RemoveHook(_hook);
    _loop = nullptr;
}

// Needs a playing script, as at() throws otherwise. The handlers may rely on it: Play sets the
// name before installing them, and Stop clears it after removing them.
const json::object& ScriptedDuels::Current() const { return _scripts.at(_playing).Document; }

std::string ScriptedDuels::DuelUuid() const { return _duel ? _duel->Uuid : std::string(); }

// Refused commands are counted too, since Serve logs them as well.
size_t ScriptedDuels::Count(const std::string& operation) const {
    return static_cast<size_t>(
        std::count_if(_commands.begin(), _commands.end(), [&](const Command& command) { return command.Operation == operation; }));
}

// A command refused for coming outside a duel is not malformed and is left out.
size_t ScriptedDuels::MalformedCount() const {
    return static_cast<size_t>(std::count_if(_commands.begin(), _commands.end(), [](const Command& command) { return command.Malformed; }));
}

// The numbered messages in the order Produce made them, answers and pushes together. One that a
// hook withheld from the player is in it as well, so the current state can fill the gap.
json::array ScriptedDuels::History(const std::string& profileId) const {
    if (!_duel) return {};
    const auto it = _duel->Histories.find(profileId);
    return it == _duel->Histories.end() ? json::array{} : it->second;
}

size_t ScriptedDuels::Held() const { return _duel ? _duel->Held.size() : 0; }

// Looks the token up in _players after taking off a leading "Bearer ". An unknown or absent token
// stands for the playing script's player, so a client without a registered token still acts as
// that player; with no script playing the result is empty.
std::string ScriptedDuels::PlayerOfToken(const std::optional<std::string>& authorization) const {
    if (authorization) {
        std::string token = *authorization;
        if (token.starts_with("Bearer ")) token = token.substr(7);
        if (const auto it = _players.find(token); it != _players.end()) return it->second;
    }
    return _playing.empty() ? std::string() : TextOf(Current(), "player");
}

std::string ScriptedDuels::PlayerOf(const GraphQLRequest& request) const {
    return PlayerOfToken(request.Http.Headers.Get("Authorization"));
}

std::string ScriptedDuels::PlayerOf(const SocketSession& session) const {
    // The game socket carries the bearer in a header of its own.
    return PlayerOfToken(session.RequestHeaders().Get("x-authorization"));
}

// Only the AI start passes false as the last argument, so it obeys _holdAiStarts rather than the
// match hold and delay.
void ScriptedDuels::InstallHandlers() {
    _game.Handle("MatchmakingEnterRankedQueue",
                 [this](const GraphQLRequest& request) { return Join(request, "matchmakingEnterRankedQueue", true); });
    _game.Handle("MatchmakingEnterEventQueue",
                 [this](const GraphQLRequest& request) { return Join(request, "matchmakingEnterEventQueue", true); });
    _game.Handle("DuelPvPAiInitializeDuel",
                 [this](const GraphQLRequest& request) { return Join(request, "duelPvPAiInitializeDuel", false); });
    _game.Handle("MatchmakingLeaveQueue", [this](const GraphQLRequest& request) { return LeaveQueue(request); });
    _game.Handle("DuelGetCurrentState", [this](const GraphQLRequest& request) { return CurrentState(request); });
    _game.Handle("LobbyGetState", [this](const GraphQLRequest& request) { return LobbyState(request); });
    _game.Handle("LobbyLeave", [this](const GraphQLRequest& request) { return LobbyLeave(request); });
    for (const auto& [operation, input] : CommandInputs()) {
        const std::string name(operation);
        _game.Handle(name, [this, name](const GraphQLRequest& request) { return Serve(name, request); });
    }
}

// Clears the names that InstallHandlers registers; the two lists must be changed together.
void ScriptedDuels::RemoveHandlers() {
    for (const char* operation : {"MatchmakingEnterRankedQueue", "MatchmakingEnterEventQueue", "DuelPvPAiInitializeDuel",
                                  "MatchmakingLeaveQueue", "DuelGetCurrentState", "LobbyGetState", "LobbyLeave"})
        _game.Handle(operation, nullptr);
    for (const auto& [operation, input] : CommandInputs()) _game.Handle(std::string(operation), nullptr);
}

ScriptedDuels::Duel::Duel() = default;

// Makes the duel for both queues and the AI start. A new join replaces an earlier duel with its
// numbers, history and held messages. The player counts as queued until Produce meets the INIT
// step, and commands are refused until then. A refused join touches nothing.
ServerReply ScriptedDuels::Join(const GraphQLRequest& request, const char* field, bool isQueue) {
    if (_refuseJoins) return Data(field, json::object{{"success", false}});
    const auto& script = Current();
    _duel.emplace();
    _duel->Uuid = TextOf(script, "duelUuid");
    _duel->Player = PlayerOf(request);
    _duel->InQueue = true;
    _scheduled.clear();
    // A held start answers success but schedules nothing, so the player stays in the queue. For a
    // queue, a set _matchAfter overrides the hold.
    if ((isQueue && _holdMatches && !_matchAfter) || (!isQueue && _holdAiStarts)) return Data(field, json::object{{"success", true}});
    // The match goes by the loop's clock: with the time at 10.0 and _matchAfter at 2.5, the whole
    // join batch is due at 12.5. Without a loop there is no clock to wait for, and Schedule sends
    // it at once.
    if (isQueue && _matchAfter && _loop) {
        Scheduled later;
        later.Messages = script.at("join").as_array();
        later.At = _loop->GetTime().Time + *_matchAfter;
        _scheduled.push_back(std::move(later));
    } else {
        Schedule(script.at("join").as_array());
    }
    return Data(field, json::object{{"success", true}});
}

ServerReply ScriptedDuels::LeaveQueue(const GraphQLRequest& request) {
    // Only the player who joined can leave, and only until the INIT step clears InQueue; a later
    // attempt gets this error.
    if (!_duel || !_duel->InQueue || _duel->Player != PlayerOf(request)) return Error("PLAYER_IS_NOT_IN_QUEUE", "PLAYER_IS_NOT_IN_QUEUE");
    // Left before the duel was made: nothing of it goes out.
    _duel.reset();
    _scheduled.clear();
    return Data("matchmakingLeaveQueue", json::object{{"success", true}});
}

// The list holds one entry or none: it is empty before the INIT step, after the END step and for
// another player. The history goes in as serialised text inside the JSON, so a reader has to parse
// it a second time.
std::string ScriptedDuels::CurrentStateDocument(const std::string& player) const {
    json::array events;
    if (_duel && _duel->Started && !_duel->Ended && _duel->Player == player) {
        events.push_back(json::object{{"playerProfileId", player}, {"events", json::serialize(History(player))}});
    }
    return json::serialize(json::object{{"data", {{"duelGetCurrentState", {{"duelEvents", std::move(events)}}}}}});
}

ServerReply ScriptedDuels::CurrentState(const GraphQLRequest& request) {
    const auto player = PlayerOf(request);
    // With a delay, messages produced during the waiting frames are in the document too.
    if (_stateDelayFrames <= 0) return ServerReply::Json(CurrentStateDocument(player));
    ServerReply reply;
    reply.DelayFrames = _stateDelayFrames;
    // Made as it goes out; the endpoint outlives the server's connections.
    reply.Prepare = [this, player](ServerReply& ready) { ready.Body = CurrentStateDocument(player); };
    return reply;
}

ServerReply ScriptedDuels::LobbyState(const GraphQLRequest&) {
    const auto* lobby = Current().if_contains("lobby");
    return Data("lobbyGetState", lobby ? *lobby : json::value(nullptr));
}

ServerReply ScriptedDuels::LobbyLeave(const GraphQLRequest&) { return Data("lobbyLeave", json::object{{"success", true}}); }

// Serve calls this twice: with duelChecks false it tests the shape against the schema, with true
// it adds the running duel, its cards, the blasts' rules and the board. Returns the first reason
// found, empty when the command passes.
std::string ScriptedDuels::Check(const std::string& operation, const json::value& variables, bool duelChecks) const {
    const auto& input = CommandInputs().at(operation);
    if (input.empty()) {
        const bool none = variables.is_null() || (variables.is_object() && variables.as_object().empty());
        return none ? "" : "variables: " + operation + " takes none";
    }
    if (!variables.is_object()) return "variables: not an object";
    const auto& object = variables.as_object();
    const auto* value = object.if_contains("input");
    // A second variable beside "input" is refused, even a null one.
    if (!value || object.size() != 1) return "variables: exactly one member \"input\" is expected";
    std::set<std::string> cards;
    if (const auto* list = Current().if_contains("cards"); list && list->is_array()) {
        for (const auto& card : list->as_array())
            if (card.is_string()) cards.insert(std::string(card.as_string()));
    }
    const std::string duel = _duel ? _duel->Uuid : std::string();
    CheckContext context;
    if (duelChecks) {
        context.Duel = &duel;
        context.Cards = &cards;
    }
    if (auto error = CheckRecord("input", *value, input, context); !error.empty()) return error;
    // The blast's own rules are the game's, checked once the schema's have passed.
    if (duelChecks && operation == "DuelUseSpecialAttack") {
        if (auto error = CheckBlastRules(value->as_object()); !error.empty()) return error;
        // The draw of fate is judged against the last draw as well as the board, so it leaves
        // before the board rules.
        if (TextOf(value->as_object(), "specialAttackName") == "SA_DRAW_OF_FATE") return CheckDrawOfFate(value->as_object());
        if (_duel) return CheckBoardRules(value->as_object(), _duel->Cards, _duel->Totems, _duel->Revealed);
    }
    return "";
}

// Works in a fixed order: schema, duel state, duel rules, the one-time empty answer, the script's
// expectation, the answer. A refusal uses up no scripted entry, so the right command sent next
// still gets it.
ServerReply ScriptedDuels::Serve(const std::string& operation, const GraphQLRequest& request) {
    Command command{operation, PlayerOf(request), request.Variables};
    // A malformed command gets its own reason with the bad-input code; one outside a duel gets the
    // not-in-duel code as both message and code.
    const auto refuse = [&](std::string reason, bool malformed) {
        command.Reason = std::move(reason);
        command.Malformed = malformed;
        Platform::PlatformLog::Warning("Standin | " + operation + " refused: " + command.Reason);
        _commands.push_back(command);
        return malformed ? Error(command.Reason, BadInputCode) : Error(NotInDuelCode, NotInDuelCode);
    };
    // The schema's own checks come first, as a GraphQL server makes them before any resolver runs.
    if (auto error = Check(operation, request.Variables, false); !error.empty()) return refuse(error, true);
    // Commands are taken between the INIT and END steps, and only from the player who joined.
    // _notInDuel makes a running duel refuse as if there were none.
    const bool inDuel = _duel && _duel->Started && !_duel->Ended && _duel->Player == command.Player;
    if (_notInDuel || !inDuel) return refuse(NotInDuelCode, false);
    if (auto error = Check(operation, request.Variables, true); !error.empty()) return refuse(error, true);

    // erase finds the name only once, so the next command of this kind is served normally, and the
    // script's entry is still there for it.
    if (_emptyOnce.erase(operation) > 0) {
        _commands.push_back(command);
        return Data(FieldOf(operation), json::array{});
    }
    json::array answer;
    json::array later;
    json::array errors;
    const auto* commands = Current().if_contains("commands");
    const auto* entries = commands && commands->is_object() ? commands->as_object().if_contains(operation) : nullptr;
    // Each operation counts its own entries from 0. The reference keeps the index in the duel, so
    // a new join starts the script's answers over.
    size_t& used = _duel->Used[operation];
    if (entries && entries->is_array() && used < entries->as_array().size()) {
        // What the script expects of this command; a mismatch is refused and leaves the answer for the next.
        if (const auto& next = entries->as_array()[used]; next.is_object()) {
            if (const auto* expect = next.as_object().if_contains("expect"); expect && expect->is_object()) {
                const auto& input = request.Variables.as_object().at("input");
                if (auto error = Mismatch("input", *expect, &input); !error.empty()) return refuse(error, true);
            }
        }
        const auto& entry = entries->as_array()[used++];
        command.Scripted = true;
        if (entry.is_object()) {
            // The parts are all optional: "answer" returns in this reply, "push" goes out on the
            // socket, and "errors" and the single "error" end in one list.
            if (const auto* messages = entry.as_object().if_contains("answer"); messages && messages->is_array()) answer = messages->as_array();
            if (const auto* messages = entry.as_object().if_contains("push"); messages && messages->is_array()) later = messages->as_array();
            if (const auto* codes = entry.as_object().if_contains("errors"); codes && codes->is_array()) errors = codes->as_array();
            if (const auto* code = entry.as_object().if_contains("error"); code && code->is_string()) errors.push_back(*code);
        }
    }
    _commands.push_back(command);
    if (!command.Scripted && (operation == "DuelSendEmote" || operation == "DuelSurrender")) return Unscripted(operation, request.Variables);
    if (!command.Scripted) {
        Platform::PlatformLog::Warning("Standin | the duel script has no more answers to " + operation);
        return Data(FieldOf(operation), json::array{Probe(_duel->Uuid, false)});
    }
    // A refusal the script gives (`errors`, or one `error`): the server's GraphQL error codes rather than a
    // failed probe, and nothing of the duel changes.
    if (!errors.empty()) {
        json::array list;
        for (const auto& code : errors)
            if (code.is_string()) list.push_back(json::object{{"message", code}, {"extensions", {{"code", code}}}});
        return ServerReply::Json(json::serialize(json::object{{"data", nullptr}, {"errors", std::move(list)}}));
    }
    json::array reply;
    // A script may lead with a probe of its own, for example one that reports failure; a
    // successful one is put in front only when it does not.
    const bool probed = !answer.empty() && answer.front().is_object() && TextOf(answer.front().as_object(), "type") == "PROBE";
    if (!probed) reply.push_back(Probe(_duel->Uuid, true));
    // The answer is numbered before the pushes are scheduled. With the last number at 7 and
    // nothing else pending, two numbered answer messages become 8 and 9, and the push after them
    // 10.
    for (auto& message : Produce(answer)) {
        // The message has its number and its place in the history already, so the client meets a
        // gap.
        if (message.Numbering != 0 && _withheld.contains(message.Numbering)) continue;
        // Repeated on the socket, as a server that also pushes what it answers.
        if (message.Numbering != 0 && _twice.contains(message.Numbering)) Write(message);
        reply.push_back(std::move(message.Message));
    }
    if (!later.empty()) Schedule(std::move(later));
    return Data(FieldOf(operation), std::move(reply));
}

// Serve calls this with a duel in progress, for an emote or a surrender only; what is not a
// surrender is treated as an emote.
ServerReply ScriptedDuels::Unscripted(const std::string& operation, const json::value& variables) {
    const std::string opponent = OpponentOfScript(Current());
    if (operation == "DuelSurrender") {
        // The surrendering player loses at once; the end step follows on the socket.
        Schedule(json::array{json::object{
            {"type", "STEP"},
            {"step", {{"type", "END"}, {"end", {{"winType", "SURRENDER"}, {"winnerProfileId", opponent}, {"result", "DEFEAT"}}}}}}});
        // The duel ends when the END step is produced, so under a push delay commands are still
        // served until then.
        return Data(FieldOf(operation), json::array{Probe(_duel->Uuid, true)});
    }
    const auto* input = variables.as_object().at("input").as_object().if_contains("emoteId");
    const json::value emoteId = input ? *input : json::value("");
    // Both players see it: the sender as its own, the opponent's sockets as the other side's.
    Schedule(json::array{EmoteSupplement(emoteId, true)});
    // Write reaches only the sockets of the player who joined, so the opponent's copy is sent here
    // directly. It ignores the push delay, stays out of the numbering and the history, and is not
    // kept when the opponent has no open socket.
    if (!opponent.empty() && opponent != _duel->Player) {
        auto relayed = EmoteSupplement(emoteId, false);
        relayed["duelUuid"] = _duel->Uuid;
        relayed["numbering"] = 0;
        const auto text = json::serialize(relayed);
        for (auto* session : _socket.Sessions())
            if (session->IsOpen() && !_cut.contains(session->Id()) && PlayerOf(*session) == opponent) session->Send(text);
    }
    return Data(FieldOf(operation), json::array{Probe(_duel->Uuid, true)});
}

// Sends a named batch of the script's "later" messages at once, past the schedule. A repeated call
// sends them again under new numbers. False means there is no duel or no such list.
bool ScriptedDuels::Produce(const std::string& batch) {
    if (_playing.empty() || !_duel) return false;
    const auto* batches = Current().if_contains("later");
    const auto* messages = batches && batches->is_object() ? batches->as_object().if_contains(batch) : nullptr;
    if (!messages || !messages->is_array()) return false;
    Send(Produce(messages->as_array()));
    return true;
}

// Keeps the player's own last draw of fate, against which CheckDrawOfFate judges the next phase.
// The opponent's draws are passed over and do not replace it.
void ScriptedDuels::Remember(const json::object& message) {
    if (!_duel || TextOf(message, "type") != "ACTION") return;
    const auto* actions = message.if_contains("actions");
    if (!actions || !actions->is_array()) return;
    const auto part = [](const json::object& action, const char* key) -> const json::object* {
        const auto* value = action.if_contains(key);
        return value && value->is_object() ? &value->as_object() : nullptr;
    };
    for (const auto& item : actions->as_array()) {
        if (!item.is_object()) continue;
        const auto& action = item.as_object();
        const std::string type = TextOf(action, "type");
        if (const auto* blast = part(action, "specialAttack"); type == "SPECIAL_ATTACK" && blast) {
            if (TextOf(*blast, "name") != "SA_DRAW_OF_FATE" || TextOf(action, "initiatorProfileId") != _duel->Player) continue;
            Duel::Draw draw;
            if (const auto* level = blast->if_contains("level"); level && level->is_int64()) draw.Level = level->as_int64();
            if (const auto* phase = blast->if_contains("currentPhase"); phase && phase->is_int64()) draw.Phase = phase->as_int64();
            const auto* payload = part(*blast, "drawOfFate");
            const auto* cards = payload ? payload->if_contains("cards") : nullptr;
            // Without a card list the loop runs over an empty array, and a level 2 reorder must
            // then name no cards.
            for (const auto& card : cards && cards->is_array() ? cards->as_array() : json::array{})
                if (card.is_object()) draw.Uuids.push_back(TextOf(card.as_object(), "uuid"));
            _duel->LastDraw = std::move(draw);
        }
    }
}

// Phase 1 starts a draw; a later phase must match the level of the draw that Remember kept and
// follow its phase. CheckBlastRules has already made sure that level and phase are integers, so
// they are read without a test.
std::string ScriptedDuels::CheckDrawOfFate(const json::object& input) const {
    const auto* value = input.if_contains("drawOfFate");
    const json::object* part = value && value->is_object() ? &value->as_object() : nullptr;
    // Null counts as not sent. True also means that part is set, which the part->at calls below
    // rely on.
    const auto has = [&](const char* key) {
        const auto* member = part ? part->if_contains(key) : nullptr;
        return member && !member->is_null();
    };
    const int64_t level = input.at("specialAttackLevel").as_int64();
    const int64_t phase = input.at("phase").as_int64();
    if (phase == 1) {
        if (level == 3 && !has("element")) return "input.drawOfFate.element is missing at level 3";
        if (level != 3 && has("element")) return "input.drawOfFate.element is named at level 3 only";
        if (has("cardUuids") || has("discard") || has("position") || has("runeInput")) return "input.drawOfFate holds more than a first phase";
        return "";
    }
    const auto& draw = _duel ? _duel->LastDraw : std::nullopt;
    if (!draw || draw->Level != level) return "input.phase " + std::to_string(phase) + " answers no draw of fate of level " + std::to_string(level);
    // Phases go up one at a time: after a draw message of phase 1 only 2 passes, and 3 only once a
    // message of phase 2 has been produced.
    if (phase != draw->Phase + 1) return "input.phase is not " + std::to_string(draw->Phase + 1) + ", the phase after the draw's";
    if (has("element")) return "input.drawOfFate.element is named in the first phase only";
    if (level == 2) {
        std::vector<std::string> sent;
        const auto* uuids = has("cardUuids") ? &part->at("cardUuids") : nullptr;
        if (uuids && uuids->is_array())
            for (const auto& uuid : uuids->as_array()) sent.push_back(uuid.is_string() ? std::string(uuid.as_string()) : std::string());
        // Sorted copies compare content alone: the cards may come back in any order, but none may
        // be missing, added or doubled. For drawn a, b, c the list c, a, b passes and a, a, b
        // fails.
        auto drawn = draw->Uuids;
        std::sort(sent.begin(), sent.end());
        std::sort(drawn.begin(), drawn.end());
        if (sent != drawn) return "input.drawOfFate.cardUuids are not exactly the drawn cards";
        if (has("discard") || has("position") || has("runeInput")) return "input.drawOfFate holds more than a reorder";
        return "";
    }
    if (level != 3) return "input.phase: a level-1 draw of fate has one phase";
    if (has("cardUuids")) return "input.drawOfFate.cardUuids belong to a reorder";
    if (has("discard")) {
        // A discard that is present, true or false, means a card that takes no cell. True passes
        // only in phase 2, which answers the draw's first phase; false passes in later phases too.
        const bool burn = part->at("discard").as_bool();
        if (burn && phase != 2) return "input.drawOfFate.discard: a burn is offered in the first phase only";
        if (has("position") || has("runeInput")) return "input.drawOfFate: a burnt or field card takes no cell and no runes";
        return "";
    }
    // Without discard the card goes on the board and needs a complete, free cell. Runes may come
    // with it and are not looked at here.
    const auto cell = CellOf(has("position") ? &part->at("position") : nullptr);
    if (!cell) return "input.drawOfFate.position is missing for a battle card";
    if (_duel->Cards.contains(*cell) || _duel->Totems.contains(*cell))
        return "input.drawOfFate.position " + std::to_string(cell->first) + "," + std::to_string(cell->second) + " is not a free cell";
    return "";
}

// Numbers the script's messages and updates the duel as they are made, not as they are delivered:
// one that is later withheld or held has already changed the board, the history and the duel's
// state. It must run once per message in the order of sending, as each run takes new numbers.
// Items that are not objects are dropped.
std::vector<ScriptedDuels::Outgoing> ScriptedDuels::Produce(const json::array& messages) {
    std::vector<Outgoing> produced;
    if (!_duel) return produced;
    for (const auto& item : messages) {
        if (!item.is_object()) continue;
        Outgoing out;
        out.Message = item.as_object();
        out.Message["duelUuid"] = _duel->Uuid;
        if (_serverDate) {
            // Dates are resolved before the history is written, so the socket and the current
            // state show the same ones.
            json::value dated = std::move(out.Message);
            ResolveServerDates(dated, _serverDate);
            out.Message = std::move(dated.as_object());
        }
        if (IsStep(out.Message, "INIT")) {
            auto& initialize = out.Message["step"].as_object()["initialize"];
            // The initialise record gets the duel's uuid only when the script gives none, whereas
            // the message's own is overwritten above.
            if (initialize.is_object() && !initialize.as_object().contains("duelUuid")) initialize.as_object()["duelUuid"] = _duel->Uuid;
            _duel->Started = true;
            _duel->InQueue = false;
        }
        if (IsStep(out.Message, "END")) _duel->Ended = true;
        Track(out.Message);
        Remember(out.Message);
        if (IsNumbered(out.Message)) {
            // One count runs over answers and pushes. The number is set before the history takes
            // its copy, so a client can match that copy with what the socket brought.
            out.Numbering = ++_duel->LastNumber;
            out.Message["numbering"] = out.Numbering;
            _duel->Histories[_duel->Player].push_back(out.Message);
        } else {
            out.Message["numbering"] = 0;
        }
        produced.push_back(std::move(out));
    }
    return produced;
}

// Picks when messages go out: one by one on the loop's clock, after a number of frames, or at once
// without a loop or delay. What waits is still raw script, and numbers are given only when it
// leaves the queue.
void ScriptedDuels::Schedule(json::array messages) {
    if (_pushSpacing && _loop) {
        const double now = _loop->GetTime().Time;
        for (size_t i = 0; i < messages.size(); ++i) {
            Scheduled one;
            one.Messages.push_back(messages[i]);
            // The first message waits as well: at time 10.0 with a spacing of 0.5, three messages
            // are due at 10.5, 11.0 and 11.5.
            one.At = now + static_cast<double>(i + 1) * *_pushSpacing;
            _scheduled.push_back(std::move(one));
        }
        return;
    }
    if (!_loop || _pushDelayFrames <= 0) {
        Send(Produce(messages));
        return;
    }
    // With _frame at 20 and a delay of 3, the batch goes out when OnFrame has counted to 23.
    _scheduled.push_back(Scheduled{_frame + static_cast<uint64_t>(_pushDelayFrames), std::move(messages)});
}

// Sends the batches at the front of the queue that are due. Only the front is tested, which keeps
// the order: a due batch waits behind one that is not.
void ScriptedDuels::OnFrame() {
    ++_frame;
    const auto due = [this](const Scheduled& entry) {
        // An entry with At goes by the clock, the others by the frame count. The small margin
        // accepts a clock that rounding left a hair short of the due time.
        return entry.At ? _loop && _loop->GetTime().Time + 1e-9 >= *entry.At : entry.Frame <= _frame;
    };
    while (!_scheduled.empty() && due(_scheduled.front())) {
        auto batch = std::move(_scheduled.front().Messages);
        _scheduled.pop_front();
        Send(Produce(batch));
    }
}

void ScriptedDuels::Send(std::vector<Outgoing> messages) {
    for (const auto& message : messages) SendOne(message);
}

// Applies the delivery hooks to one message: withhold it, put it behind the next, send a foreign
// copy ahead, send it twice. The hooks go by number, so a message numbered 0 passes them by.
void ScriptedDuels::SendOne(const Outgoing& message) {
    const int32_t number = message.Numbering;
    if (number != 0 && _withheld.contains(number)) return;
    // erase makes this happen once per number. With 5 marked, it is stashed here and the socket
    // carries 6 and then 5; a withheld 6 would not release it.
    if (number != 0 && _outOfOrder.erase(number)) {
        _duel->OutOfOrder.push_back(message);
        return;
    }
    if (number != 0 && _foreign.contains(number)) {
        // The copy has the real message's number but another duel uuid. Foreign marks it in the
        // push log and keeps it from setting off a cut.
        Outgoing copy = message;
        copy.Foreign = true;
        copy.Message["duelUuid"] = _duel->Uuid + ForeignSuffix;
        Write(copy);
    }
    Write(message);
    if (number != 0 && _twice.contains(number)) Write(message);
    // Stashed messages go straight to Write, so the hooks above do not double them or stash them
    // again.
    auto stashed = std::move(_duel->OutOfOrder);
    _duel->OutOfOrder.clear();
    for (const auto& late : stashed) Write(late);
}

// The sockets that get the duel's messages carry the token of the player who joined. _cut is asked
// besides IsOpen, so a socket counts as gone from the moment it is told to cut.
std::vector<SocketSession*> ScriptedDuels::OpenSessions() const {
    std::vector<SocketSession*> open;
    if (!_duel) return open;
    for (auto* session : _socket.Sessions()) {
        if (session->IsOpen() && !_cut.contains(session->Id()) && PlayerOf(*session) == _duel->Player) open.push_back(session);
    }
    return open;
}

// Keeps the occupied cells and the cards shown by a hack in step with the produced ACTION
// messages; CheckBoardRules and CheckDrawOfFate read them. Only occupancy is kept, not which card
// lies where. Needs a duel, which Produce has checked.
void ScriptedDuels::Track(const json::object& message) {
    if (TextOf(message, "type") != "ACTION") return;
    const auto* actions = message.if_contains("actions");
    if (!actions || !actions->is_array()) return;
    const auto part = [](const json::object& action, const char* key) -> const json::object* {
        const auto* value = action.if_contains(key);
        return value && value->is_object() ? &value->as_object() : nullptr;
    };
    // A move or swap carries whatever its first cell held, as the board does.
    const auto carry = [](Cells& cells, const Cell& from, const Cell& to, bool swap) {
        // Both cells are emptied before either is filled. With only (0;0) occupied, a swap with
        // (1;0) leaves just (1;0) occupied; with both occupied, both stay so.
        const bool had = cells.erase(from) > 0;
        const bool there = swap && cells.erase(to) > 0;
        if (had) cells.insert(to);
        if (there) cells.insert(from);
    };
    for (const auto& item : actions->as_array()) {
        if (!item.is_object()) continue;
        const auto& action = item.as_object();
        const std::string type = TextOf(action, "type");
        // Maps an action type to the name of its record and the set of cells it changes. The
        // entries point into the running duel, so this table cannot be static like those above.
        const std::map<std::string, std::pair<const char*, Cells*>> places = {
            {"BOARD_CARD_INSERT", {"boardCardInsert", &_duel->Cards}}, {"BOARD_CARD_REMOVE", {"boardCardRemove", &_duel->Cards}},
            {"BOARD_TOTEM_INSERT", {"boardTotemInsert", &_duel->Totems}}, {"BOARD_TOTEM_REMOVE", {"boardTotemRemove", &_duel->Totems}},
            {"BOARD_CARD_MOVE", {"boardCardMove", &_duel->Cards}},     {"BOARD_CARD_SWAP", {"boardCardSwap", &_duel->Cards}},
            {"BOARD_TOTEM_MOVE", {"boardTotemMove", &_duel->Totems}},  {"BOARD_TOTEM_SWAP", {"boardTotemSwap", &_duel->Totems}},
        };
        if (const auto found = places.find(type); found != places.end()) {
            const auto* record = part(action, found->second.first);
            if (!record) continue;
            Cells& cells = *found->second.second;
            if (type.ends_with("INSERT") || type.ends_with("REMOVE")) {
                // Inserting a cell twice or removing an empty one changes nothing, as the cells
                // form a set. The casts to void give both arms of the conditional the same type.
                if (const auto cell = CellOf(*record, "position")) type.ends_with("INSERT") ? (void)cells.insert(*cell) : (void)cells.erase(*cell);
            } else if (const auto from = CellOf(*record, "initialPosition"), to = CellOf(*record, "targetPosition"); from && to) {
                carry(cells, *from, *to, type.ends_with("SWAP"));
            }
        } else if (type == "SPECIAL_ATTACK") {
            const auto* blast = part(action, "specialAttack");
            const auto* hack = blast ? part(*blast, "hack") : nullptr;
            const auto* hand = hack ? hack->if_contains("opponentHand") : nullptr;
            if (!hand || !hand->is_array()) continue;
            // Uuids are added and not taken out, so a card shown by an earlier hack stays a valid
            // pick.
            for (const auto& card : hand->as_array())
                if (card.is_object()) _duel->Revealed.insert(TextOf(card.as_object(), "uuid"));
        }
    }
}

void ScriptedDuels::Write(const Outgoing& message) {
    const auto sessions = OpenSessions();
    if (sessions.empty()) {
        // Kept for the player's next socket.
        _duel->Held.push_back(message);
        return;
    }
    const auto text = json::serialize(message.Message);
    for (auto* session : sessions) session->Send(text);
    // A foreign copy is logged as a negative number: with 5 marked as foreign, the log reads -5,
    // 5. Held messages are logged only when they go out.
    if (message.Numbering != 0) _pushed.push_back(message.Foreign ? -message.Numbering : message.Numbering);
    // The cut follows once the message has been given to each socket, and erase makes it happen
    // once per number. With the sockets in _cut, later messages are held for the player's next
    // one.
    if (message.Numbering != 0 && !message.Foreign && _cutAfter.erase(message.Numbering)) {
        for (auto* session : sessions) {
            _cut.insert(session->Id());
            session->CutAfterQueued();
        }
    }
}

// Delivers what was held, in its order, when a socket of the joined player connects; other
// players' sockets leave it untouched.
void ScriptedDuels::OnAccepted(SocketSession& session) {
    if (!_duel || _duel->Held.empty() || PlayerOf(session) != _duel->Player) return;
    // Taken out before the loop because Write may put messages back into Held: when one of them
    // sets off a cut, this socket no longer counts, and the rest waits for the next. Adding to the
    // list while walking it would not be valid.
    auto held = std::move(_duel->Held);
    _duel->Held.clear();
    for (const auto& message : held) Write(message);
}

}  // namespace VMR::Standin
