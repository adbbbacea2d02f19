/*
 * Converts C++ values to and from JSON, choosing the conversion at compile time from the value's
 * type. Reading parses text into a Boost.JSON tree, which ReadValue walks to fill an existing
 * object; writing goes from the value straight to a Writer, with no tree in between. Both recurse
 * through optionals, pointers, lists and maps, and pass records to shared field loops together
 * with the record's table. Failures travel as Error, and lists and maps add the index or key where
 * they happened while the exception passes through.
 */
#pragma once

// The generic JSON converter: records with a field table (RecordTable.h), enumerations with a name
// table (EnumTable.h), and the values below, in any nesting:
//
//   text            std::string
//   number          int8..int64, uint8..uint64, float, double (decimal fields are carried as double)
//   bool            bool
//   date-time       DateTime (ISO 8601 text on the wire)
//   enumeration     any enum; by name (its table) or by number
//   record          a type with a static JsonTable()
//   list            std::vector<X> (or any container with push_back)
//   map             std::map / std::unordered_map keyed by text, an enumeration or an integer
//   optional        std::optional<X>, std::unique_ptr<X>, std::shared_ptr<X>: empty is null on the wire
//   raw JSON        boost::json::value
//
// Include this header (not the parts) wherever a table is defined.

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/TypeName.h"
#include "utils/DateTime.h"
#include "utils/json/EnumTable.h"
#include "utils/json/JsonError.h"
#include "utils/json/JsonParser.h"
#include "utils/json/JsonRules.h"
#include "utils/json/JsonWriter.h"
#include "utils/json/RecordTable.h"

namespace VMR::Core::Utils::Json {

namespace Detail {

// Optionals and smart pointers are told apart because ReadValue fills an empty one differently:
// emplace() for an optional, a new allocation for a pointer.
template <class T>
struct IsOptionalType : std::false_type {};
template <class T>
struct IsOptionalType<std::optional<T>> : std::true_type {};
template <class T>
struct IsPointerType : std::false_type {};
template <class T, class D>
struct IsPointerType<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsPointerType<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool IsNullable<std::optional<T>> = true;
template <class T, class D>
inline constexpr bool IsNullable<std::unique_ptr<T, D>> = true;
template <class T>
inline constexpr bool IsNullable<std::shared_ptr<T>> = true;
// Raw JSON can itself hold null, but that is tested with is_null() rather than `!`, which is why
// IsEmptyValue treats it first.
template <>
inline constexpr bool IsNullable<boost::json::value> = true;

// Having a callable static JsonTable() is the whole test. ReadValue and WriteValue ask for it
// before the map and list tests, so a container type that defines a table is converted by its
// fields.
template <class T>
concept Record = requires { T::JsonTable(); };

// A std::set has a key type but no mapped type and does not qualify. The subscript is required
// because reading creates entries through it.
template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
} && requires(T& map, typename T::key_type key) { map[key]; };

// Reading builds elements with emplace_back(), so std::vector, std::deque and std::list qualify
// and std::set does not.
template <class T>
concept ListLike = !std::is_same_v<T, std::string> && !MapLike<T> && requires(T& list) {
    typename T::value_type;
    list.emplace_back();
    list.clear();
    list.begin();
};

// bool is an integral type in C++ but has its own JSON kind, so it is kept out. int8_t and uint8_t
// count as integers and travel as numbers, not characters.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Depends on a template parameter so that the static_assert using it fires when that branch is
// instantiated, not when the template is merely parsed.
template <class>
inline constexpr bool Unsupported = false;

// Empty means null, not zero or blank: an int of 0, an empty string and an optional holding 0 all
// give false.
template <class T>
bool IsEmptyValue(const T& value) {
    if constexpr (std::is_same_v<T, boost::json::value>)
        return value.is_null();
    else if constexpr (IsNullable<T>)
        return !value;
    else
        return false;
}

// Refers to the same characters without copying them, so the view is valid no longer than the JSON
// string behind it.
inline std::string_view View(boost::json::string_view text) { return {text.data(), text.size()}; }

inline const char* KindName(const boost::json::value& json) {
    switch (json.kind()) {
        case boost::json::kind::null: return "null";
        case boost::json::kind::bool_: return "a boolean";
        case boost::json::kind::int64:
        case boost::json::kind::uint64: return "an integer";
        case boost::json::kind::double_: return "a float";
        case boost::json::kind::string: return "a string";
        case boost::json::kind::array: return "an array";
        case boost::json::kind::object: return "an object";
    }
    return "a value";
}

// An array met where a bool is expected gives "Unexpected an array when reading a boolean." Since
// this never returns, callers can use the pointer they have just tested without an else branch.
[[noreturn]] inline void Mismatch(const boost::json::value& json, std::string_view expected) {
    std::string message = "Unexpected ";
    message += KindName(json);
    message += " when reading ";
    message += expected;
    message += '.';
    throw Error(std::move(message));
}

// The caller's request wins, then the enumeration's table, then numbers. The table is looked at
// inside `if constexpr` because EnumTableOf does not compile for an enumeration without one.
template <class E>
constexpr EnumEncoding ValueEncoding(EnumEncoding requested) {
    if (requested != EnumEncoding::Default) return requested;
    if constexpr (HasEnumTable<E>)
        if (EnumTableOf<E>.Encoding != EnumEncoding::Default) return EnumTableOf<E>.Encoding;
    return EnumEncoding::Number;
}

// Differs from ValueEncoding in its last step: an enumeration whose table states no encoding is
// written by name as a map key, but by number as a value.
template <class E>
constexpr EnumEncoding KeyEncoding(EnumEncoding requested) {
    if (requested != EnumEncoding::Default) return requested;
    if constexpr (HasEnumTable<E>) {
        if (EnumTableOf<E>.Encoding != EnumEncoding::Default) return EnumTableOf<E>.Encoding;
        return EnumEncoding::Name;
    }
    return EnumEncoding::Number;
}

// The whole text has to be the number: "12" passes, while "", " 12", "+12" and "12a" fail. For
// "12a" `out` already holds 12 when false is returned, so callers must discard it on failure.
template <class T>
bool ParseNumberText(std::string_view text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Accepts integers, floats without a fraction and text holding an integer, so 3, 3.0 and "3" all
// read as 3. `out` is written only once the value is known to fit.
template <Integer T>
void ReadInteger(const boost::json::value& json, T& out) {
    if (const auto* value = json.if_int64()) {
        // std::in_range compares across signedness correctly: -1 is refused for uint32_t instead
        // of wrapping to a huge number.
        if (std::in_range<T>(*value)) {
            out = static_cast<T>(*value);
            return;
        }
    } else if (const auto* value = json.if_uint64()) {
        if (std::in_range<T>(*value)) {
            out = static_cast<T>(*value);
            return;
        }
    } else if (const auto* value = json.if_double()) {
        // The maximum of a 64-bit type rounds up to 2^digits as a double, which no longer fits: the bound is
        // that power of two (exact), excluded.
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        // For int8_t the limit is 128, so 127.0 passes and 128.0 does not. 3.5 fails the trunc
        // test, NaN fails because it never equals itself, and infinity is stopped by the bounds.
        if (std::trunc(*value) == *value && *value >= static_cast<double>(std::numeric_limits<T>::min()) &&
            *value < limit) {
            out = static_cast<T>(*value);
            return;
        }
    } else if (const auto* text = json.if_string()) {
        T parsed{};
        if (ParseNumberText(View(*text), parsed)) {
            out = parsed;
            return;
        }
        throw Error("Could not convert string to integer: " + std::string(View(*text)) + ".");
    } else {
        Mismatch(json, "an integer");
    }
    // Reached by numbers that are too large, too small or have a fraction; unusable text and other
    // kinds have thrown their own errors above.
    throw Error("Value " + boost::json::serialize(json) + " is out of range for " + std::string(Platform::TypeName<T>()) + ".");
}

// Integers are accepted as well and may be rounded: 16777217 read into a float becomes 16777216.
template <class T>
void ReadFloating(const boost::json::value& json, T& out) {
    if (const auto* value = json.if_double()) {
        out = static_cast<T>(*value);
    } else if (const auto* value = json.if_int64()) {
        out = static_cast<T>(*value);
    } else if (const auto* value = json.if_uint64()) {
        out = static_cast<T>(*value);
    } else if (const auto* text = json.if_string()) {
        const auto view = View(*text);
        // JSON has no number literals for these three values, so they are taken as text.
        if (view == "NaN") {
            out = std::numeric_limits<T>::quiet_NaN();
        } else if (view == "Infinity") {
            out = std::numeric_limits<T>::infinity();
        } else if (view == "-Infinity") {
            out = -std::numeric_limits<T>::infinity();
        } else {
            double parsed = 0;
            if (!ParseNumberText(view, parsed)) throw Error("Could not convert string to float: " + std::string(view) + ".");
            out = static_cast<T>(parsed);
        }
    } else {
        Mismatch(json, "a float");
    }
}

// Text is tried as a member name, then as a number, then as the unknown member; "PVE" and "1" can
// therefore both read as the same member. Without an unknown member, a number missing from the
// table is still cast and kept, while such a name throws.
template <class E>
void ReadEnum(const boost::json::value& json, E& out, const ReadContext& context) {
    using U = std::underlying_type_t<E>;
    // A table with an unknown state takes it for any name or number it does not hold.
    auto readUnknown = [&](std::string_view shown) {
        if constexpr (HasEnumTable<E>) {
            if constexpr (EnumTableOf<E>.HasUnknown) {
                // The callback is optional; without it the value is replaced by the unknown member
                // with no log line.
                if (context.Warn) {
                    std::string line = "Unknown member \"";
                    line += shown;
                    line += "\" of ";
                    line += Platform::TypeName<E>();
                    line += ", read as unknown.";
                    context.Warn(line);
                }
                out = EnumTableOf<E>.Unknown;
                return true;
            }
        }
        return false;
    };
    // `shown` is the text as it stood in the document. A JSON number has none, so the log line is
    // then given the number's own digits.
    auto readNumber = [&](U number, std::string_view shown) {
        if constexpr (HasEnumTable<E>) {
            if constexpr (EnumTableOf<E>.HasUnknown) {
                if (EnumToName(static_cast<E>(number)).empty()) {
                    readUnknown(shown.empty() ? std::to_string(number) : std::string(shown));
                    return;
                }
            }
        }
        out = static_cast<E>(number);
    };
    if (const auto* text = json.if_string()) {
        const auto name = View(*text);
        if constexpr (HasEnumTable<E>) {
            if (const auto value = EnumFromName<E>(name)) {
                out = *value;
                return;
            }
        }
        // Also the way in for enumerations without a table, whose text can be nothing but digits.
        // Digits too large for the underlying type fail here and go on as an unknown name.
        U number{};
        if (ParseNumberText(name, number)) {
            readNumber(number, name);
            return;
        }
        if (readUnknown(name)) return;
        throw Error("Requested value '" + std::string(name) + "' was not found in " +
                    std::string(Platform::TypeName<E>()) + ".");
    }
    if (json.is_number()) {
        U number{};
        ReadInteger(json, number);
        readNumber(number, {});
        return;
    }
    Mismatch(json, std::string(Platform::TypeName<E>()).c_str());
}

// A value the table does not name is written as its number even when names are asked for, so
// nothing is lost; ReadEnum takes either form.
template <class E>
void WriteEnum(Writer& writer, E value, EnumEncoding encoding) {
    if constexpr (HasEnumTable<E>) {
        if (ValueEncoding<E>(encoding) == EnumEncoding::Name) {
            const auto name = EnumToName(value);
            if (!name.empty()) {
                writer.String(name);
                return;
            }
        }
    }
    using U = std::underlying_type_t<E>;
    // The sign of the underlying type decides the method: a member with the value -1 is written as
    // -1, not as a huge unsigned number.
    if constexpr (std::is_signed_v<U>)
        writer.Int(static_cast<int64_t>(static_cast<U>(value)));
    else
        writer.UInt(static_cast<uint64_t>(static_cast<U>(value)));
}

// The encoding parameter has no name because reading does not need it: enumeration keys are
// accepted by name or by number, whichever was used to write them.
template <class K>
void ReadKey(std::string_view text, K& key, EnumEncoding, const ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        key.assign(text);
    } else if constexpr (std::is_enum_v<K>) {
        // ReadEnum takes a JSON value, so the key is wrapped in a temporary string value and
        // follows the same rules as an ordinary field.
        ReadEnum(boost::json::value(boost::json::string_view(text.data(), text.size())), key, context);
    } else if constexpr (Integer<K>) {
        if (!ParseNumberText(text, key)) throw Error("Could not convert key '" + std::string(text) + "' to an integer.");
    } else {
        static_assert(Unsupported<K>, "map keys are text, an enumeration or an integer");
    }
}

// JSON keys are text, so numeric keys are written as their digits: 7 becomes the key "7".
template <class K>
void WriteKey(Writer& writer, const K& key, EnumEncoding encoding) {
    if constexpr (std::is_same_v<K, std::string>) {
        writer.Key(key);
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (HasEnumTable<K>) {
            if (KeyEncoding<K>(encoding) == EnumEncoding::Name) {
                const auto name = EnumToName(key);
                if (!name.empty()) {
                    writer.Key(name);
                    return;
                }
            }
        }
        // The longest 64-bit number takes 20 characters, sign included, so the buffer cannot
        // overflow. std::to_chars adds no terminator, which is why the length comes from
        // result.ptr.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::underlying_type_t<K>>(key));
        writer.Key(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
    } else if constexpr (Integer<K>) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
        writer.Key(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
    } else {
        static_assert(Unsupported<K>, "map keys are text, an enumeration or an integer");
    }
}

// Takes no WriteContext: nulls inside raw JSON are written as they stand, whatever the null
// handling of the document.
inline void WriteRaw(Writer& writer, const boost::json::value& json) {
    switch (json.kind()) {
        case boost::json::kind::null: writer.Null(); break;
        case boost::json::kind::bool_: writer.Bool(json.get_bool()); break;
        case boost::json::kind::int64: writer.Int(json.get_int64()); break;
        case boost::json::kind::uint64: writer.UInt(json.get_uint64()); break;
        case boost::json::kind::double_: writer.Double(json.get_double()); break;
        case boost::json::kind::string: writer.String(View(json.get_string())); break;
        case boost::json::kind::array: {
            writer.BeginArray();
            bool first = true;
            for (const auto& element : json.get_array()) {
                writer.Separate(first);
                WriteRaw(writer, element);
            }
            writer.EndArray(first);
            break;
        }
        case boost::json::kind::object: {
            writer.BeginObject();
            bool first = true;
            for (const auto& member : json.get_object()) {
                // Separate() comes before the key, not between key and value, as it divides whole
                // members.
                writer.Separate(first);
                writer.Key(View(member.key()));
                WriteRaw(writer, member.value());
            }
            writer.EndObject(first);
            break;
        }
    }
}

}  // namespace Detail

// The encodings are handed down through optionals, lists and maps, so a choice made for a field
// reaches enumerations nested inside it. They stop at a record: ReadRecord and WriteRecord do not
// take them.
template <class T>
void ReadValue(const boost::json::value& json, T& out, Encodings enums, const ReadContext& context);
template <class T>
void WriteValue(Writer& writer, const T& value, Encodings enums, const WriteContext& context);

namespace Detail {

// The field loops of every record, compiled once (RecordTable.cpp): members are matched by wire name,
// unknown ones skipped, and a record whose table requires fields checks them after the last member.
void ReadFields(const ErasedRecordTable& table, const boost::json::object& object, void* record,
                const ReadContext& context);
void WriteFields(Writer& writer, const ErasedRecordTable& table, const void* record, const WriteContext& context);

}  // namespace Detail

// The record's type is lost behind the void pointer, so table and object must belong to the same
// R. Pairing them here keeps callers from mixing them up.
template <Detail::Record R>
void ReadRecord(const boost::json::object& object, R& record, const ReadContext& context) {
    Detail::ReadFields(R::JsonTable(), object, &record, context);
}

template <Detail::Record R>
void WriteRecord(Writer& writer, const R& record, const WriteContext& context) {
    Detail::WriteFields(writer, R::JsonTable(), &record, context);
}

// Reads over what `out` already holds instead of starting afresh. When an Error is thrown halfway,
// the parts read before it stay changed.
template <class T>
void ReadValue(const boost::json::value& json, T& out, Encodings enums, const ReadContext& context) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, boost::json::value>) {
        // The copy is placed in default storage, because the tree being read may live in the arena
        // that Deserialize gives up when it returns.
        out = boost::json::value(json, boost::json::storage_ptr());
    } else if constexpr (IsOptionalType<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        // An optional that already has a value is read in place, not replaced.
        if (!out) out.emplace();
        ReadValue(json, *out, enums, context);
    } else if constexpr (IsPointerType<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        using Element = typename T::element_type;
        // An object already present is filled in place, so other owners of a shared one see the
        // new contents.
        if (!out) {
            // A unique_ptr may have its own deleter type, which make_unique cannot produce. Such a
            // deleter has to cope with an object made by plain new.
            if constexpr (std::is_same_v<T, std::shared_ptr<Element>>)
                out = std::make_shared<Element>();
            else
                out.reset(new Element());
        }
        ReadValue(json, *out, enums, context);
    } else {
        // A null member leaves a plain field as it is.
        if (json.is_null()) return;
        if constexpr (std::is_same_v<T, std::string>) {
            if (const auto* text = json.if_string()) {
                out.assign(text->data(), text->size());
            } else if (json.is_number() || json.is_bool()) {
                out = boost::json::serialize(json);
            } else {
                Mismatch(json, "a string");
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            // Strict, unlike the numeric types: neither 1 nor "true" is taken for a boolean.
            if (const auto* value = json.if_bool())
                out = *value;
            else
                Mismatch(json, "a boolean");
        } else if constexpr (Integer<T>) {
            ReadInteger(json, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            ReadFloating(json, out);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            const auto* text = json.if_string();
            if (!text) Mismatch(json, "a date-time");
            if (!DateTimeFormat::TryParseIso8601(View(*text), out))
                throw Error("Could not convert string to date-time: " + std::string(View(*text)) + ".");
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(json, out, context);
        } else if constexpr (Record<T>) {
            const auto* object = json.if_object();
            if (!object) Mismatch(json, std::string(Platform::TypeName<T>()).c_str());
            ReadRecord(*object, out, context);
        } else if constexpr (MapLike<T>) {
            const auto* object = json.if_object();
            if (!object) Mismatch(json, "a map");
            // Maps are replaced, not merged: old entries go even when the new object is empty. A
            // null has returned earlier and leaves them alone.
            out.clear();
            for (const auto& member : *object) {
                try {
                    if constexpr (std::is_same_v<typename T::key_type, std::string> &&
                                  requires { out.try_emplace(std::string()); }) {
                        // The member's name is copied once, into the map's own key.
                        auto& value = out.try_emplace(std::string(View(member.key()))).first->second;
                        ReadValue(member.value(), value, enums, context);
                    } else {
                        // Two different names can give one key, as enumeration names also match
                        // ignoring case. The later member is then read over the entry of the
                        // earlier one.
                        typename T::key_type key{};
                        ReadKey(View(member.key()), key, enums.Keys, context);
                        ReadValue(member.value(), out[std::move(key)], enums, context);
                    }
                } catch (Error& error) {
                    // The path grows from the inside out. If the third element of a list stored
                    // under "items" fails, the list adds index 2 first and the map then puts
                    // "items" in front of it.
                    error.PrependMember(View(member.key()));
                    throw;
                }
            }
        } else if constexpr (ListLike<T>) {
            const auto* array = json.if_array();
            if (!array) Mismatch(json, "a list");
            out.clear();
            // std::list has no reserve(), hence the test.
            if constexpr (requires { out.reserve(size_t{}); }) out.reserve(array->size());
            size_t index = 0;
            for (const auto& element : *array) {
                try {
                    // std::vector<bool> packs its elements and hands out proxies, which cannot
                    // bind to the bool& that ReadValue needs.
                    if constexpr (std::is_same_v<T, std::vector<bool>>) {
                        bool flag = false;
                        ReadValue(element, flag, enums, context);
                        out.push_back(flag);
                    } else {
                        // The element exists before it is read, so a null leaves its default: [1,
                        // null, 3] gives 1, 0, 3 in a vector of int.
                        ReadValue(element, out.emplace_back(), enums, context);
                    }
                } catch (Error& error) {
                    error.PrependIndex(index);
                    throw;
                }
                ++index;
            }
        } else {
            static_assert(Unsupported<T>, "this type has no JSON conversion: give it a JsonTable()");
        }
    }
}

// An empty optional or pointer is written as null here whatever the null handling says; the
// context is just passed on until a record receives it. A list therefore keeps its empty elements
// and their positions.
template <class T>
void WriteValue(Writer& writer, const T& value, Encodings enums, const WriteContext& context) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, boost::json::value>) {
        WriteRaw(writer, value);
    } else if constexpr (IsOptionalType<T>::value || IsPointerType<T>::value) {
        if (!value)
            writer.Null();
        else
            WriteValue(writer, *value, enums, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            writer.Int(value);
        else
            writer.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // Kept apart from double because widening first would expose the rounding: 0.1f as a
        // double is 0.10000000149011612.
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        writer.String(DateTimeFormat::ToIso8601(value));
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnum(writer, value, enums.Values);
    } else if constexpr (Record<T>) {
        WriteRecord(writer, value, context);
    } else if constexpr (MapLike<T>) {
        writer.BeginObject();
        bool first = true;
        // Members come out in the map's own order. That is sorted for std::map but unspecified for
        // std::unordered_map, so equal maps can give different text.
        for (const auto& [key, element] : value) {
            writer.Separate(first);
            WriteKey(writer, key, enums.Keys);
            WriteValue(writer, element, enums, context);
        }
        writer.EndObject(first);
    } else if constexpr (ListLike<T>) {
        writer.BeginArray();
        bool first = true;
        for (const auto& element : value) {
            writer.Separate(first);
            if constexpr (std::is_same_v<T, std::vector<bool>>)
                writer.Bool(element);
            else
                WriteValue(writer, element, enums, context);
        }
        writer.EndArray(first);
    } else {
        static_assert(Unsupported<T>, "this type has no JSON conversion: give it a JsonTable()");
    }
}

namespace Detail {

// Has the same signature for every T, so converters of different field types can be held as one
// kind of function pointer. The cast is unchecked: `field` must point to a real T.
template <class T>
void ReadErased(const boost::json::value& json, void* field, Encodings enums, const ReadContext& context) {
    ReadValue(json, *static_cast<T*>(field), enums, context);
}

template <class T>
void WriteErased(Writer& writer, const void* field, Encodings enums, const WriteContext& context) {
    WriteValue(writer, *static_cast<const T*>(field), enums, context);
}

}  // namespace Detail

// The plain field types that nearly every table holds are converted by one copy in RecordTable.cpp
// instead of one per file that defines a table.
#define VMR_JSON_FOR_EACH_COMMON_TYPE(X)                                                                      \
    X(std::string) X(bool) X(int32_t) X(int64_t) X(uint32_t) X(uint64_t) X(float) X(double) X(DateTime)     \
    X(std::optional<std::string>) X(std::optional<bool>) X(std::optional<int32_t>) X(std::optional<int64_t>) \
    X(std::optional<uint32_t>) X(std::optional<uint64_t>) X(std::optional<float>) X(std::optional<double>)   \
    X(std::optional<DateTime>) X(std::vector<std::string>) X(std::optional<std::vector<std::string>>)

// An extern template stops each including file from instantiating these functions itself. Every
// type in the list therefore needs one explicit instantiation in some source file, or linking can
// fail.
#define VMR_JSON_DECLARE_COMMON(T)                                                                           \
    extern template void ReadValue<T>(const boost::json::value&, T&, Encodings, const ReadContext&);          \
    extern template void WriteValue<T>(Writer&, const T&, Encodings, const WriteContext&);                    \
    extern template void Detail::ReadErased<T>(const boost::json::value&, void*, Encodings, const ReadContext&); \
    extern template void Detail::WriteErased<T>(Writer&, const void*, Encodings, const WriteContext&);
// The list macro stays defined after this, so a source file can apply a macro of its own to the
// same types.
VMR_JSON_FOR_EACH_COMMON_TYPE(VMR_JSON_DECLARE_COMMON)
#undef VMR_JSON_DECLARE_COMMON

// Whole documents. These throw Error; the JSON helper turns failures into its Try results and log lines.
template <class T>
void FromJson(const boost::json::value& json, T& out, const ReadContext& context = {}) {
    ReadValue(json, out, {}, context);
}

// A syntax error is thrown before `out` is touched, whereas a value of the wrong kind can leave it
// partly filled.
template <class T>
void Deserialize(std::string_view text, T& out, const ReadContext& context = {}) {
    // These three locals must stay in this order. They are destroyed in reverse, so the tree goes
    // before the resource it allocates from, and the resource before its buffer. When the buffer
    // runs out, monotonic_resource takes further blocks from the heap.
    Json::ScratchArena arena(text.size());
    boost::json::monotonic_resource resource(arena.Data(), arena.Size());
    const auto json = Parse(text, &resource);
    ReadValue(json, out, {}, context);
}

// Omitting nulls does not reach the outermost value: an empty optional passed here still gives
// null.
template <class T>
void SerializeTo(std::string& out, const T& value, bool indent = false, NullHandling nulls = NullHandling::Omit) {
    Writer writer(out, indent);
    WriteValue(writer, value, {}, WriteContext{nulls});
}

template <class T>
std::string Serialize(const T& value, bool indent = false, NullHandling nulls = NullHandling::Omit) {
    std::string out;
    // Saves the repeated regrowth of a small string; longer output simply grows past it.
    out.reserve(256);
    SerializeTo(out, value, indent, nulls);
    return out;
}

}  // namespace VMR::Core::Utils::Json
