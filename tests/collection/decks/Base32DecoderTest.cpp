/*
 * Checks the Base32 decoder used for deck codes from three sides: what it decodes, what it
 * refuses, and how many card entries it counts in the decoded text. The first two tests feed
 * literal Base32; the counting test writes plain deck text and turns it into Base32 with the local
 * Encode, which shares the decoder's own alphabet table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/decks/Base32Decoder.h"

namespace {

using VMR::Core::Scenes::Main::NewCollection::Base32Decoder;

std::string DecodedText(const std::string& base32) {
    const auto bytes = Base32Decoder::Decode(base32);
    // Keeps a refusal apart from a valid input that decodes to nothing, which gives an empty
    // string.
    if (!bytes) return "(refused)";
    return std::string(bytes->begin(), bytes->end());
}

// The RFC 4648 test vectors, then the forms a player pastes: lower case, short or missing padding.
TEST(Base32DecoderTest, DecodesTheRfcVectorsAndTheirLaxForms) {
    struct Case {
        const char* Input;
        const char* Text;
    };
    // Five bits per character explain the lengths: "MZXW6YQ" carries 35 bits, which is four bytes
    // with three bits left over. The padding count is not checked, so two '=' serve as well as
    // six.
    const std::vector<Case> cases = {
        {"", ""},
        {"MY======", "f"},
        {"MZXQ====", "fo"},
        {"MZXW6===", "foo"},
        {"MZXW6YQ=", "foob"},
        {"MZXW6YTB", "fooba"},
        {"MZXW6YTBOI======", "foobar"},
        {"mzxw6ytboi======", "foobar"},
        {"MzXw6YtBoI", "foobar"},
        {"MZXW6YTBOI==", "foobar"},
        {"MZXW6YQ", "foob"},
        {"=", ""},
        {"========", ""},
        // A lone trailing character completes no byte and is dropped unchecked.
        {"MZXW6YTBO", "fooba"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodedText(c.Input), c.Text) << c.Input;
}

TEST(Base32DecoderTest, RefusesAnyCharacterOutsideTheAlphabetNamingIt) {
    struct Case {
        std::string Input;
        std::string Message;
    };
    // Spaces and line ends are not trimmed, the digits 1 and 8 are not in the alphabet, and '=' is
    // accepted only at the end. The message holds the offending character itself, here a real line
    // feed.
    const std::vector<Case> cases = {
        {"MZXW 6YTB", "Caractère Base32 invalide : ' '"},
        {"MZXW6YTB\n", "Caractère Base32 invalide : '\n'"},
        {"MZXW1YTB", "Caractère Base32 invalide : '1'"},
        {"MZXW8YTB", "Caractère Base32 invalide : '8'"},
        {"MZ=W6YTB", "Caractère Base32 invalide : '='"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Base32Decoder::Decode(c.Input, &error).has_value()) << c.Input;
        EXPECT_EQ(error, c.Message);
        EXPECT_FALSE(Base32Decoder::CountDeckEntries(c.Input).has_value()) << c.Input;
    }
}

// Encodes as the server does, so each case reads as the text it carries.
std::string Encode(const std::string& text) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    // Unsigned, so that a byte above 127 is not sign-extended over the bits already in the buffer.
    for (unsigned char byte : text) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        // At most four bits wait from the previous byte, so twelve are enough and older ones may
        // shift out of the buffer. For "f" (01100110) the first group is 01100, or 12, which gives
        // 'M'.
        while (bits >= 5) {
            bits -= 5;
            out += Base32Decoder::Base32Chars[(buffer >> bits) & 31u];
        }
    }
    // The remaining bits are filled with zeros on the right: the 110 left from "f" becomes 11000,
    // or 24, which gives 'Y'.
    if (bits > 0) out += Base32Decoder::Base32Chars[(buffer << (5 - bits)) & 31u];
    while (out.size() % 8 != 0) out += '=';
    return out;
}

TEST(Base32DecoderTest, CountsTheCardEntriesOfTheDecodedText) {
    struct Case {
        std::string Text;
        int Entries;
    };
    // Entries are counted, not distinct cards: the second row names 1020110001 twice and still
    // gives three. A middle number of 0 counts, while a missing one or a lower-case element does
    // not.
    const std::vector<Case> cases = {
        {"", 0},
        {"1020110001:1:FIRE", 1},
        {"1020110001:1:FIRE;1020110001:2:FIRE|1020110006:0:EARTH", 3},
        // Nine digits are no IAN; eleven count once, as their last ten.
        {"102011000:1:FIRE", 0},
        {"10201100011:1:FIRE", 1},
        {"1020110001:1:fire", 0},
        {"1020110001::FIRE", 0},
        {"header 1020110001:7:WATER trailer", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Base32Decoder::CountDeckEntries(Encode(c.Text)), c.Entries) << c.Text;
    // Padding alone is valid and empty. The result is an optional, and an empty one would not
    // equal 0, so this also proves that the input was not refused.
    EXPECT_EQ(Base32Decoder::CountDeckEntries("======"), 0);
}

}  // namespace
