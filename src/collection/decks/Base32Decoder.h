#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Scenes::Main::NewCollection {

// Deck strings are Base32 (RFC 4648) of UTF-8 text; the client decodes one only to count its card entries.
class Base32Decoder {
public:
    static constexpr std::string_view Base32Chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    static constexpr char PaddingChar = '=';

    // Lower case is accepted and the trailing padding may be short or missing. A character outside the
    // alphabet refuses the whole text, with the message naming it; no partial bytes come back. Bits that
    // do not complete a byte at the end are dropped.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view base32, std::string* error = nullptr);

    // The card entries ("<10-digit IAN>:<n>:<ELEMENT>") of a deck string; none when it does not decode.
    static std::optional<int> CountDeckEntries(std::string_view deckString, std::string* error = nullptr);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
