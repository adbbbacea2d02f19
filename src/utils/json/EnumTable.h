#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "utils/json/JsonRules.h"

namespace VMR::Core::Utils::Json {

template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

// The member names of one enumeration. An enumeration declares its table with a constexpr function
// found by argument-dependent lookup, in the enumeration's own namespace (or as a friend of the class
// that holds it):
//
//     enum class EDuelType { Pvp, Pve, Unknown };
//     constexpr auto JsonEnumTable(EDuelType) {
//         using enum EDuelType;
//         return Json::MakeEnumTable<EDuelType>({{Pvp, "PVP"}, {Pve, "PVE"}}).WithUnknown(Unknown);
//     }
//
// ByName() / ByNumber() state how the enumeration travels when neither the field nor the record's rules
// say; WithUnknown(v) makes a name that is not in the table read as v (with one log line) instead of
// failing the whole document.
template <class E, size_t N>
struct EnumTable {
    std::array<EnumName<E>, N> Names;
    EnumEncoding Encoding = EnumEncoding::Default;
    bool HasUnknown = false;
    E Unknown{};

    constexpr EnumTable ByName() const {
        auto copy = *this;
        copy.Encoding = EnumEncoding::Name;
        return copy;
    }
    constexpr EnumTable ByNumber() const {
        auto copy = *this;
        copy.Encoding = EnumEncoding::Number;
        return copy;
    }
    constexpr EnumTable WithUnknown(E unknown) const {
        auto copy = *this;
        copy.HasUnknown = true;
        copy.Unknown = unknown;
        return copy;
    }
};

template <class E, size_t N>
constexpr EnumTable<E, N> MakeEnumTable(const EnumName<E> (&names)[N]) {
    EnumTable<E, N> table{};
    for (size_t i = 0; i < N; ++i) table.Names[i] = names[i];
    return table;
}

namespace Detail {

// Keeps unqualified lookup of JsonEnumTable well-formed; real tables are found by ADL.
void JsonEnumTable() = delete;

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires { JsonEnumTable(E{}); };

template <class E>
inline constexpr auto EnumTableOf = JsonEnumTable(E{});

template <class E>
constexpr auto SortedByName() {
    auto names = EnumTableOf<E>.Names;
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return names;
}
template <class E>
inline constexpr auto NamesSortedByName = SortedByName<E>();

template <class E>
constexpr bool IsDense() {
    const auto& names = EnumTableOf<E>.Names;
    for (size_t i = 0; i < names.size(); ++i)
        if (static_cast<std::underlying_type_t<E>>(names[i].Value) != static_cast<std::underlying_type_t<E>>(i))
            return false;
    return true;
}
template <class E>
inline constexpr bool EnumIsDense = IsDense<E>();

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace Detail

// The member name of a value, or an empty view for a value the table does not name.
template <class E>
    requires Detail::HasEnumTable<E>
constexpr std::string_view EnumToName(E value) {
    const auto& names = Detail::EnumTableOf<E>.Names;
    if constexpr (Detail::EnumIsDense<E>) {
        const auto index = static_cast<size_t>(static_cast<std::underlying_type_t<E>>(value));
        return index < names.size() ? names[index].Name : std::string_view{};
    } else {
        for (const auto& entry : names)
            if (entry.Value == value) return entry.Name;
        return {};
    }
}

// The member name, or the number of a value the table does not name: for log lines.
template <class E>
    requires Detail::HasEnumTable<E>
std::string NameOrNumber(E value) {
    const auto name = EnumToName(value);
    return name.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value)) : std::string(name);
}

// The member with this exact name; failing that, the one whose name matches ignoring ASCII case.
template <class E>
    requires Detail::HasEnumTable<E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& sorted = Detail::NamesSortedByName<E>;
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), name,
                                        [](const EnumName<E>& entry, std::string_view key) { return entry.Name < key; });
    if (found != sorted.end() && found->Name == name) return found->Value;
    for (const auto& entry : sorted)
        if (Detail::EqualsIgnoreCase(entry.Name, name)) return entry.Value;
    return std::nullopt;
}

}  // namespace VMR::Core::Utils::Json
