/*
 * Maps JSON objects to records and back through type-erased field tables. A table settles wire
 * names, quoted keys and enumeration encodings once, in its constructor, and is only read
 * afterwards. ReadFields walks the JSON members and asks Find for the field of each, while
 * WriteFields walks the fields in table order; both then call the conversion functions stored in
 * the field.
 */
#include "utils/json/RecordTable.h"

#include <algorithm>
#include <bit>

#include <boost/json/object.hpp>

#include "utils/json/Json.h"

namespace VMR::Core::Utils::Json {

namespace {

// Folds ASCII letters only; other bytes, including those of UTF-8 sequences, must be equal.
bool WireEqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

enum class FieldPresence : uint8_t { Absent, Null, Value };

// FNV-1a: wire names are short, and a lookup costs one hash and, as a rule, one comparison.
size_t HashWire(std::string_view wire) {
    uint64_t hash = 14695981039346656037ull;
    // Without the unsigned cast, bytes from 0x80 up could sign-extend into the high bits of the
    // hash.
    for (const char c : wire) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Slots are picked by the low bits, so the high half is folded into them.
    return static_cast<size_t>(hash ^ (hash >> 32));
}

}  // namespace

ErasedRecordTable::ErasedRecordTable(Rules rules, std::vector<ErasedField> fields)
    : _rules(rules), _fields(std::move(fields)) {
    // Two strings go in per field, so this reservation rules out reallocation. Wire and QuotedKey
    // are views into these strings, and moving a short string, whose characters may sit inside the
    // object, would leave its view dangling.
    _names.reserve(_fields.size() * 2);
    for (auto& field : _fields) {
        // A field without a wire name gets one from its declared name; a rule that lowers the
        // leading capitals turns "URLValue" into "urlValue".
        _names.push_back(field.Wire.empty() ? WireName(field.Name, rules.Names) : std::string(field.Wire));
        field.Wire = _names.back();
        std::string quoted = "\"";
        Writer::AppendEscaped(quoted, field.Wire);
        quoted += '"';
        _names.push_back(std::move(quoted));
        field.QuotedKey = _names.back();
        if (field.Enums.Values == EnumEncoding::Default) field.Enums.Values = rules.Enums;
        if (field.Enums.Keys == EnumEncoding::Default) field.Enums.Keys = rules.EnumKeys;
        _hasRequired = _hasRequired || field.Required;
    }
    // _byWire is an open-addressed table by wire name, at most half full: field index + 1, 0 for a free slot.
    _byWire.assign(std::bit_ceil(std::max<size_t>(_fields.size() * 2, 4)), 0);
    // The size is a power of two, so a mask can wrap the slot number: 3 fields give 6, rounded up
    // to 8 slots and mask 7, and no fields give 4 free slots. Some slot is always free, which ends
    // every probe.
    const size_t mask = _byWire.size() - 1;
    for (uint32_t i = 0; i < _fields.size(); ++i) {
        // Of two fields with one wire name, the first in table order is found.
        for (size_t slot = HashWire(_fields[i].Wire) & mask;; slot = (slot + 1) & mask) {
            if (_byWire[slot] == 0) {
                _byWire[slot] = i + 1;
                break;
            }
            if (_fields[_byWire[slot] - 1].Wire == _fields[i].Wire) break;
        }
    }
}

// On a match the cursor moves just past the field; on a miss it stays, so an unknown member does
// not disturb the in-order matches after it.
const ErasedField* ErasedRecordTable::Find(std::string_view wire, size_t& cursor) const {
    if (cursor < _fields.size() && _fields[cursor].Wire == wire) return &_fields[cursor++];
    const size_t mask = _byWire.size() - 1;
    for (size_t slot = HashWire(wire) & mask; _byWire[slot] != 0; slot = (slot + 1) & mask) {
        const size_t index = _byWire[slot] - 1;
        if (_fields[index].Wire != wire) continue;
        cursor = index + 1;
        return &_fields[index];
    }
    if (_rules.Matching != NameMatch::ExactThenIgnoreCase) return nullptr;
    // Only names that match no field exactly come here; the first field in table order wins.
    for (size_t i = 0; i < _fields.size(); ++i) {
        if (!WireEqualsIgnoringCase(_fields[i].Wire, wire)) continue;
        cursor = i + 1;
        return &_fields[i];
    }
    return nullptr;
}

namespace Detail {

void ReadFields(const ErasedRecordTable& table, const boost::json::object& object, void* record,
                const ReadContext& context) {
    const auto& fields = table.Fields();
    // Tracked only for records that require some field; the others never allocate.
    std::vector<FieldPresence> seen;
    if (table.HasRequired()) seen.resize(fields.size(), FieldPresence::Absent);
    size_t cursor = 0;
    for (const auto& member : object) {
        const auto* field = table.Find(View(member.key()), cursor);
        if (!field) continue;
        try {
            field->Read(member.value(), field->In(record), field->Enums, context);
        } catch (Error& error) {
            // The exception is caught by reference and rethrown by a bare throw, so the added name
            // stays on it as it passes outward.
            error.PrependMember(field->Wire);
            throw;
        }
        // Find returns a pointer into the vector behind fields, so the subtraction below gives the
        // field's index.
        if (!seen.empty())
            seen[static_cast<size_t>(field - fields.data())] =
                member.value().is_null() ? FieldPresence::Null : FieldPresence::Value;
    }
    // After the whole record: the first required field that was absent or null fails.
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!fields[i].Required || seen[i] == FieldPresence::Value) continue;
        std::string message = "Required property '";
        message += fields[i].Wire;
        message += seen[i] == FieldPresence::Null ? "' expects a non-null value." : "' not found in JSON.";
        throw Error(std::move(message));
    }
}

void WriteFields(Writer& writer, const ErasedRecordTable& table, const void* record, const WriteContext& context) {
    writer.BeginObject();
    bool first = true;
    for (const auto& field : table.Fields()) {
        const bool empty = field.IsNull && field.IsNull(field.In(record));
        // Tested before the omit rule, so an empty required field fails under either null
        // handling. A field without IsNull never counts as empty: a plain zero is written.
        if (empty && field.Required)
            throw Error("Cannot write a null value for property '" + std::string(field.Wire) +
                        "'. Property requires a value.");
        if (empty && context.Nulls == NullHandling::Omit) continue;
        writer.Separate(first);
        writer.QuotedKey(field.QuotedKey);
        field.Write(writer, field.In(record), field.Enums, context);
    }
    writer.EndObject(first);
}

}  // namespace Detail

// Instantiates the conversions of one type here; ReadErased and WriteErased are the functions a
// FieldSpec stores in its table entry.
#define VMR_JSON_DEFINE_COMMON(T)                                                                       \
    template void ReadValue<T>(const boost::json::value&, T&, Encodings, const ReadContext&);           \
    template void WriteValue<T>(Writer&, const T&, Encodings, const WriteContext&);                     \
    template void Detail::ReadErased<T>(const boost::json::value&, void*, Encodings, const ReadContext&); \
    template void Detail::WriteErased<T>(Writer&, const void*, Encodings, const WriteContext&);
VMR_JSON_FOR_EACH_COMMON_TYPE(VMR_JSON_DEFINE_COMMON)
#undef VMR_JSON_DEFINE_COMMON

}  // namespace VMR::Core::Utils::Json
