#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Utf8.h"

namespace {

using namespace VMR::Platform;

// Found by fuzzing the game socket's reception: overlong forms, surrogates and values past U+10FFFF were
// decoded as characters and written back as bytes that are not UTF-8 (an overlong NUL became a real one).
TEST(Utf8Test, OnlyWellFormedSequencesAreCharacters) {
    struct Case {
        std::string Bytes;
        std::u32string Code;
    };
    const std::vector<Case> cases = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xC1\xBF", U"\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF6\xB6\xB6\xB6", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xC3", U"\uFFFD"},
        {"\xFF" "b", U"\uFFFDb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.Bytes), c.Code) << c.Bytes;
        // What is decoded writes back as well-formed UTF-8 that decodes the same.
        EXPECT_EQ(Utf8::Decode(Utf8::Encode(Utf8::Decode(c.Bytes))), c.Code) << c.Bytes;
    }
}

}  // namespace
