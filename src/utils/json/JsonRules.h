#pragma once

#include <cstdint>

namespace VMR::Core::Utils::Json {

// How an enumeration travels: Default leaves the choice to the next level (field, then record rules,
// then the enumeration's own table, then the helper's default: numbers for values, names for map keys).
enum class EnumEncoding : uint8_t { Default, Name, Number };

// How a record's wire names follow from its declared field names when a field gives none.
enum class NameCase : uint8_t {
    Declared,    // "CurrentHP" travels as "CurrentHP"
    LowerFirst,  // "CurrentHP" travels as "currentHP"
    LowerCamel,  // leading capitals lowered as a word: "URLValue" as "urlValue", "ID" as "id"
};

// How member names read from JSON find their field: exactly, or exactly first and then ignoring the
// letter case (ASCII) of the name.
enum class NameMatch : uint8_t { Exact, ExactThenIgnoreCase };

// Whether empty optional values (and empty pointers, null raw values) are written as null or left out.
enum class NullHandling : uint8_t { Omit, Include };

// The rule of one family of documents, stated once in each record's table.
struct Rules {
    NameCase Names = NameCase::Declared;
    EnumEncoding Enums = EnumEncoding::Default;
    EnumEncoding EnumKeys = EnumEncoding::Default;
    NameMatch Matching = NameMatch::Exact;

    // The helper's own defaults: declared names, matched ignoring case when no name matches exactly,
    // enumerations as numbers unless the enumeration says otherwise, enumeration map keys by name.
    static const Rules Helper;
    // Server data contracts: first letter lowered, enumerations by member name.
    static const Rules Contract;
    // Media documents: declared names, enumerations by name as values and keys.
    static const Rules Media;
    // Catalogues: lower-camel keys.
    static const Rules Catalogue;
    // Settings files: declared names, maps keyed by enumeration names.
    static const Rules Settings;
};

inline constexpr Rules Rules::Helper{NameCase::Declared, EnumEncoding::Default, EnumEncoding::Default,
                                     NameMatch::ExactThenIgnoreCase};
inline constexpr Rules Rules::Contract{NameCase::LowerFirst, EnumEncoding::Name, EnumEncoding::Name};
inline constexpr Rules Rules::Media{NameCase::Declared, EnumEncoding::Name, EnumEncoding::Name};
inline constexpr Rules Rules::Catalogue{NameCase::LowerCamel, EnumEncoding::Default, EnumEncoding::Default};
inline constexpr Rules Rules::Settings{NameCase::Declared, EnumEncoding::Default, EnumEncoding::Name};

}  // namespace VMR::Core::Utils::Json
