/*
 * Turns Base32 text into bytes five bits at a time and counts the card entries in the decoded
 * text. CountDeckEntries runs Decode first and hands the bytes, read as text, to DeckParser, so a
 * refused character gives no count and leaves its message in error.
 */
#include "collection/decks/Base32Decoder.h"

#include "utils/DeckParser.h"

namespace VMR::Core::Scenes::Main::NewCollection {

std::optional<std::vector<uint8_t>> Base32Decoder::Decode(std::string_view base32, std::string* error) {
    // Only trailing padding is cut. A padding character between letters stays in the body, is not
    // found in the alphabet and refuses the text.
    size_t end = base32.size();
    while (end > 0 && base32[end - 1] == PaddingChar) --end;
    const std::string_view body = base32.substr(0, end);
    std::vector<uint8_t> output;
    output.reserve(body.size() * 5 / 8);
    // Only the pending bits matter, so the accumulator is kept below 2^13 and never overflows.
    uint32_t accumulator = 0;
    int pending = 0;
    for (char raw : body) {
        const char upper = raw >= 'a' && raw <= 'z' ? static_cast<char>(raw - 'a' + 'A') : raw;
        const size_t value = Base32Chars.find(upper);
        if (value == std::string_view::npos) {
            if (error) *error = std::string("Caractère Base32 invalide : '") + raw + "'";
            return std::nullopt;
        }
        // "MY" gives 12, then 24: 12 * 32 + 24 = 408 with 10 bits pending, so 408 >> 2 = 102 is
        // output and 2 bits remain.
        accumulator = ((accumulator << 5) | static_cast<uint32_t>(value)) & 0x1FFFu;
        pending += 5;
        if (pending >= 8) {
            pending -= 8;
            output.push_back(static_cast<uint8_t>((accumulator >> pending) & 0xFFu));
        }
    }
    return output;
}

std::optional<int> Base32Decoder::CountDeckEntries(std::string_view deckString, std::string* error) {
    const auto bytes = Decode(deckString, error);
    if (!bytes) return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    return static_cast<int>(Utils::DeckParser::ExtractIanElementPairs(text).size());
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
