/*
 * Converts one JSON text from a socket into a typed message, or into nothing when that fails. The
 * entry point parses the text and passes the root object to a reader that looks up each known
 * member and converts it through small typed helpers. The helpers throw on a value they cannot
 * convert, and the entry point catches that error, logs it with the raw text and drops the whole
 * message, so a half-filled message does not reach the caller. Absent and null members leave their
 * fields empty.
 */
#include "contracts/gameplay/ApiMessageReader.h"

#include <boost/json/serialize.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::DTO::TcgGameplay {

namespace {

namespace json = boost::json;
using Core::Utils::Json::Error;

// Copies nothing: the view is valid only while the JSON string it came from lives.
std::string_view View(json::string_view text) { return {text.data(), text.size()}; }

// Folds only the ASCII letters A to Z, independent of locale; other bytes, such as those of
// accented letters, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member of this wire name; failing an exact match, the first whose name differs only in case.
// Null counts as absent.
const json::value* Member(const json::object& object, std::string_view wire) {
    // An exact match wins even when its value is null: with "set": null and "Set": 3 in one
    // object, the member counts as absent and the second spelling is not tried.
    const json::value* found = object.if_contains(json::string_view(wire.data(), wire.size()));
    if (!found)
        for (const auto& member : object)
            if (EqualsIgnoreCase(View(member.key()), wire)) {
                found = &member.value();
                break;
            }
    return found && !found->is_null() ? found : nullptr;
}

// The returned reference points into the parsed document, which must outlive it. `what` serves
// only the error text.
const json::object& AsObject(const json::value& value, std::string_view what) {
    if (const auto* object = value.if_object()) return *object;
    throw Error("Expected an object for " + std::string(what) + ".");
}

const json::array& AsArray(const json::value& value, std::string_view what) {
    if (const auto* array = value.if_array()) return *array;
    throw Error("Expected an array for " + std::string(what) + ".");
}

// Accepts any notation that stands for a whole 32-bit number: 5, 5.0 and "5" all give 5, while
// 5.5, true and 3000000000 throw. Each numeric storage kind is range-checked before the narrowing
// cast.
int32_t AsInt(const json::value& value, std::string_view what) {
    if (const auto* number = value.if_int64())
        if (*number >= std::numeric_limits<int32_t>::min() && *number <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*number);
    if (const auto* number = value.if_uint64())
        if (*number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(*number);
    // Numbers written with a fraction or exponent arrive as doubles; comparing with the truncated
    // value lets 1e3 through as 1000 and turns 5.5 away.
    if (const auto* number = value.if_double())
        if (std::trunc(*number) == *number && std::abs(*number) <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*number);
    if (const auto* text = value.if_string()) {
        int32_t parsed = 0;
        const auto view = View(*text);
        const auto result = std::from_chars(view.data(), view.data() + view.size(), parsed);
        // The whole text must be used up, so "12a" fails; from_chars also takes no leading space
        // or plus sign, so " 12" and "+12" fail too.
        if (result.ec == std::errc() && result.ptr == view.data() + view.size()) return parsed;
    }
    throw Error("Could not convert " + json::serialize(value) + " to an integer for " + std::string(what) + ".");
}

// Numbers and booleans are taken as their JSON text, so 42 becomes "42" and true becomes "true";
// objects, arrays and null throw.
std::string AsText(const json::value& value, std::string_view what) {
    if (const auto* text = value.if_string()) return std::string(View(*text));
    if (value.is_number() || value.is_bool()) return json::serialize(value);
    throw Error("Expected a string for " + std::string(what) + ".");
}

// A member name exactly as declared, or the member's number.
template <class E>
E AsEnum(const json::value& value, std::string_view what) {
    const auto& names = Core::Utils::Json::Detail::EnumTableOf<E>.Names;
    // Text is compared by name alone, case included: "3" in quotes is not read as member number 3.
    if (const auto* text = value.if_string()) {
        for (const auto& entry : names)
            if (entry.Name == View(*text)) return entry.Value;
        throw Error("Requested value '" + std::string(View(*text)) + "' was not found in " + std::string(what) + ".");
    }
    if (value.is_number()) {
        const auto number = AsInt(value, what);
        // The bound is the count of names, and the number is cast directly, so this relies on
        // members numbered from 0 without gaps: with 4 names, 0 to 3 pass and 4 throws.
        if (number >= 0 && static_cast<size_t>(number) < names.size()) return static_cast<E>(number);
    }
    throw Error("Could not convert " + json::serialize(value) + " to " + std::string(what) + ".");
}

// Each payload is read on its own, whatever the event type says. A payload is created before its
// content is looked at, so an empty object gives a present payload with empty fields, which
// differs from an absent one.
ApiMessage ReadMessage(const json::object& object) {
    ApiMessage message;
    if (const auto* value = Member(object, "eventType")) message.EventType = AsEnum<TcgCommon::ApiEvents>(*value, "ApiEvents");
    if (const auto* value = Member(object, "payloadMission")) {
        auto& mission = message.PayloadMission.emplace();
        if (const auto* types = Member(AsObject(*value, "payloadMission"), "types")) {
            auto& list = mission.Types.emplace();
            // A null element throws here and fails the message, unlike in the two record lists
            // below, where it becomes a blank record.
            for (const auto& type : AsArray(*types, "types")) list.push_back(AsEnum<TcgCommon::MissionType>(type, "MissionType"));
        }
    }
    if (const auto* value = Member(object, "payloadPing")) {
        auto& ping = message.PayloadPing.emplace();
        if (const auto* date = Member(AsObject(*value, "payloadPing"), "serverDate")) {
            const auto text = AsText(*date, "serverDate");
            // The date is created first and parsed in place; on failure the throw discards the
            // message along with the unfinished date.
            if (!Core::Utils::DateTimeFormat::TryParseIso8601(text, ping.ServerDate.emplace()))
                throw Error("Could not convert string to date-time: " + text + ".");
        }
    }
    if (const auto* value = Member(object, "payloadShopNewProducts")) {
        auto& products = message.PayloadShopNewProducts.emplace();
        for (const auto& element : AsArray(*value, "payloadShopNewProducts")) {
            // Added before the null check, so a null element keeps its place as a blank product
            // and the list stays as long as the one received.
            auto& product = products.emplace_back();
            if (element.is_null()) continue;
            if (const auto* sku = Member(AsObject(element, "a shop product"), "sku")) product.Sku = AsText(*sku, "sku");
        }
    }
    if (const auto* value = Member(object, "payloadSpecialAttackStatusUpdates")) {
        auto& payload = message.PayloadSpecialAttackStatusUpdates.emplace();
        if (const auto* updates = Member(AsObject(*value, "payloadSpecialAttackStatusUpdates"), "statusUpdates")) {
            auto& list = payload.StatusUpdates.emplace();
            for (const auto& element : AsArray(*updates, "statusUpdates")) {
                // Null elements keep their place here too, as an update with no field set.
                auto& update = list.emplace_back();
                if (element.is_null()) continue;
                const auto& fields = AsObject(element, "a status update");
                if (const auto* v = Member(fields, "level")) update.Level = AsInt(*v, "level");
                if (const auto* v = Member(fields, "season")) update.Season = AsInt(*v, "season");
                if (const auto* v = Member(fields, "set")) update.Set = AsInt(*v, "set");
                if (const auto* v = Member(fields, "specialAttack"))
                    update.SpecialAttack = AsEnum<TcgCommon::SpecialAttack>(*v, "SpecialAttack");
                if (const auto* v = Member(fields, "status"))
                    update.Status = AsEnum<TcgCommon::SpecialAttackStatus>(*v, "SpecialAttackStatus");
                if (const auto* v = Member(fields, "threshold")) update.Threshold = AsInt(*v, "threshold");
            }
        }
    }
    return message;
}

// Takes the prefix first, while the logger takes the message first; the call swaps them.
void LogError(std::string_view prefix, std::string_view message) { Core::Utils::Logging::Log::Error(message, prefix); }

}  // namespace

std::optional<ApiMessage> ApiMessageReader::Read(std::string_view text) {
    // Covers the empty text as well, since no non-blank character is found in it either.
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return std::nullopt;
    std::string failure;
    try {
        const auto document = Core::Utils::Json::Parse(text);
        // A null document throws nothing and falls through with `failure` still empty, so it gets
        // only the general log entry below. A root such as [1] throws in AsObject and gets both
        // entries.
        if (!document.is_null()) return ReadMessage(AsObject(document, "ApiMessage"));
    } catch (const Error& error) {
        failure = error.what();
    }
    if (!failure.empty()) LogError("JSON", failure);
    std::string line = "Failed to parse received message!\n";
    line += text;
    LogError(LOG, line);
    return std::nullopt;
}

}  // namespace VMR::DTO::TcgGameplay
