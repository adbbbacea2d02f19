#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "utils/json/JsonRules.h"
#include "utils/json/JsonWriter.h"

// Record headers include this one; the readers that take a boost::json::value are instantiated where a
// table is defined (Json.h), so the records themselves need only the name.
namespace boost::json {
class value;
}

namespace VMR::Core::Utils::Json {

// Where an unknown enumeration name is reported while reading (one line per occurrence); null: silent.
struct ReadContext {
    void (*Warn)(std::string_view line) = nullptr;
};

struct WriteContext {
    NullHandling Nulls = NullHandling::Omit;
};

// The enumeration encodings in force for one field (values and map keys), passed down into its lists,
// maps and optionals; nested records apply their own tables.
struct Encodings {
    EnumEncoding Values = EnumEncoding::Default;
    EnumEncoding Keys = EnumEncoding::Default;
};

// One field of a record table, after erasure: the field's place in the record and the conversion
// functions of its type. The functions depend on the field's type only, so a table of hundreds of fields
// costs one instantiation per distinct type, not one per field.
struct ErasedField {
    using ReadFn = void (*)(const boost::json::value&, void* field, Encodings, const ReadContext&);
    using WriteFn = void (*)(Writer&, const void* field, Encodings, const WriteContext&);
    using IsNullFn = bool (*)(const void* field);

    std::string_view Name;
    std::string_view Wire;        // after table construction: the name on the wire
    std::string_view QuotedKey;   // after table construction: "wire", escaped, ready to append
    Encodings Enums;
    size_t Offset = 0;
    ReadFn Read = nullptr;
    WriteFn Write = nullptr;
    IsNullFn IsNull = nullptr;    // set for fields that can be empty (optional, pointer, raw JSON)
    bool Required = false;        // must be present and not null whenever the record is read or written

    void* In(void* record) const { return static_cast<char*>(record) + Offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }
};

// A field entry of record R: what a declared field converts to when R's table is listed, so that a field of
// a base record lands at its place in R.
template <class R>
struct FieldEntry : ErasedField {};

namespace Detail {

template <class P>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

template <class T>
bool IsEmptyValue(const T& value);

template <class T>
inline constexpr bool IsNullable = false;

template <class T>
void ReadErased(const boost::json::value& json, void* field, Encodings enums, const ReadContext& context);
template <class T>
void WriteErased(Writer& writer, const void* field, Encodings enums, const WriteContext& context);
template <class T>
bool IsNullErased(const void* field) {
    return IsEmptyValue(*static_cast<const T*>(field));
}

// The byte offset of a data member in R. The Itanium C++ ABI (GCC, Clang) represents a pointer to data
// member as exactly that offset.
template <class R, class T>
size_t MemberOffset(T R::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t), "pointers to data members are offsets here");
    return static_cast<size_t>(std::bit_cast<std::ptrdiff_t>(member));
}

}  // namespace Detail

// A field of a record, before its table erases it. ByName(), ByNumber(), KeysByName() and
// KeysByNumber() override how enumerations of this field travel.
template <class C, class T>
struct FieldSpec {
    std::string_view Name;
    std::string_view Wire;
    T C::*Member;
    Encodings Enums;
    bool MustBePresent = false;

    // Reading a text without this member (or with null there) fails, and so does writing the record
    // while the field is empty.
    constexpr FieldSpec Required() const {
        auto copy = *this;
        copy.MustBePresent = true;
        return copy;
    }
    constexpr FieldSpec ByName() const { return With(EnumEncoding::Name, Enums.Keys); }
    constexpr FieldSpec ByNumber() const { return With(EnumEncoding::Number, Enums.Keys); }
    constexpr FieldSpec KeysByName() const { return With(Enums.Values, EnumEncoding::Name); }
    constexpr FieldSpec KeysByNumber() const { return With(Enums.Values, EnumEncoding::Number); }

    template <class R>
        requires std::is_base_of_v<C, R>
    operator FieldEntry<R>() const {
        FieldEntry<R> entry;
        entry.Name = Name;
        entry.Wire = Wire;
        entry.Enums = Enums;
        entry.Offset = Detail::MemberOffset<R, T>(static_cast<T R::*>(Member));
        entry.Read = &Detail::ReadErased<T>;
        entry.Write = &Detail::WriteErased<T>;
        if constexpr (Detail::IsNullable<T>) entry.IsNull = &Detail::IsNullErased<T>;
        entry.Required = MustBePresent;
        return entry;
    }

private:
    constexpr FieldSpec With(EnumEncoding values, EnumEncoding keys) const {
        auto copy = *this;
        copy.Enums = {values, keys};
        return copy;
    }
};

// Field<&Record::Member>("Member") takes the wire name from the record's rules;
// Field<&Record::Member>("Member", "wire") gives it. Field("Member", &Record::Member, "wire") is the same
// without a template argument per field.
template <auto Member>
constexpr auto Field(std::string_view name, std::string_view wire = {}) {
    using Traits = Detail::MemberPointer<decltype(Member)>;
    return FieldSpec<typename Traits::Class, typename Traits::Type>{name, wire, Member, {}};
}
template <class C, class T>
constexpr FieldSpec<C, T> Field(std::string_view name, T C::*member, std::string_view wire = {}) {
    return FieldSpec<C, T>{name, wire, member, {}};
}

// The wire name of a declared field name under a naming rule.
inline std::string WireName(std::string_view name, NameCase names) {
    std::string wire(name);
    auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto lower = [](char c) { return static_cast<char>(c - 'A' + 'a'); };
    if (wire.empty() || names == NameCase::Declared) return wire;
    if (names == NameCase::LowerFirst) {
        if (isUpper(wire[0])) wire[0] = lower(wire[0]);
        return wire;
    }
    for (size_t i = 0; i < wire.size() && isUpper(wire[i]); ++i) {
        // In "URLValue" the "V" starts the next word and keeps its capital.
        if (i > 0 && i + 1 < wire.size() && !isUpper(wire[i + 1])) break;
        wire[i] = lower(wire[i]);
    }
    return wire;
}

// A record's field table, built once on first use. A record declares it as a static member function:
//
//     struct FSuccess {
//         std::optional<bool> Success;
//         static const Json::RecordTable<FSuccess>& JsonTable();
//     };
//     const Json::RecordTable<FSuccess>& FSuccess::JsonTable() {
//         static const Json::RecordTable<FSuccess> table{Json::Rules::Contract, {
//             Json::Field<&FSuccess::Success>("Success"),
//         }};
//         return table;
//     }
//
// (the definition may as well sit inline in the header). Fields are written in table order; members
// read from JSON are matched by wire name (and, under the helper's own rules, by a name that differs
// only in letter case), members without a field are ignored, missing or null members
// leave their field as it is.
// The record-independent part of a table, compiled once (RecordTable.cpp).
class ErasedRecordTable {
public:
    ErasedRecordTable(const ErasedRecordTable&) = delete;
    ErasedRecordTable& operator=(const ErasedRecordTable&) = delete;

    const Rules& GetRules() const { return _rules; }
    bool HasRequired() const { return _hasRequired; }
    const std::vector<ErasedField>& Fields() const { return _fields; }

    // Members usually arrive in table order, so the field after the last match is tried first.
    const ErasedField* Find(std::string_view wire, size_t& cursor) const;

protected:
    ErasedRecordTable(Rules rules, std::vector<ErasedField> fields);

private:
    Rules _rules;
    std::vector<ErasedField> _fields;
    std::vector<std::string> _names;
    std::vector<uint32_t> _byWire;
    bool _hasRequired = false;
};

template <class R>
class RecordTable : public ErasedRecordTable {
public:
    RecordTable(Rules rules, std::initializer_list<FieldEntry<R>> fields)
        : ErasedRecordTable(rules, std::vector<ErasedField>(fields.begin(), fields.end())) {}
    explicit RecordTable(std::initializer_list<FieldEntry<R>> fields) : RecordTable(Rules::Helper, fields) {}
};

}  // namespace VMR::Core::Utils::Json
