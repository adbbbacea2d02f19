#pragma once

#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"

namespace VMR::Fuzz {

// True when the text is one JSON document holding null (which the helper turns down without a line).
inline bool IsNullDocument(std::string_view text) {
    try {
        return Core::Utils::Json::Parse(text).is_null();
    } catch (const std::exception&) {
        return false;
    }
}

// The same JSON document; members of an object in any order (a hash map writes its entries in the
// order of its buckets).
inline bool SameDocument(std::string_view a, std::string_view b) {
    return Core::Utils::Json::Parse(a) == Core::Utils::Json::Parse(b);
}

// The generic helper's contract on one input: a refusal is either silent for a blank text or null, or
// reported with an error line; what it accepts writes out, and the written text reads back to a record
// that writes the same document (compact and indented forms alike).
template <class T>
void CheckHelperRoundTrip(std::string_view text) {
    using Core::Utils::JSON;
    ResetLogged();
    T record;
    const bool read = JSON::TryDeserialize(text, record);
    if (!read) {
        FUZZ_CHECK(Logged().Error > 0 || JSON::IsBlank(text) || IsNullDocument(text));
        return;
    }
    std::string written;
    FUZZ_CHECK(JSON::TrySerialize(record, written), "a record read from text must write out");
    T again;
    FUZZ_CHECK(JSON::TryDeserialize(written, again), written);
    std::string rewritten;
    FUZZ_CHECK(JSON::TrySerialize(again, rewritten));
    FUZZ_CHECK(SameDocument(rewritten, written), written + "\n  became\n  " + rewritten);
    std::string indented;
    FUZZ_CHECK(JSON::TrySerialize(record, indented, true));
    T fromIndented;
    FUZZ_CHECK(JSON::TryDeserialize(indented, fromIndented), indented);
    std::string fromIndentedText;
    FUZZ_CHECK(JSON::TrySerialize(fromIndented, fromIndentedText));
    FUZZ_CHECK(SameDocument(fromIndentedText, written), indented);
}

}  // namespace VMR::Fuzz
