#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Utils {

// Server and player texts (names, mail, patch notes, lobby names) go through Escape before they are put
// into a rich text, so that they show exactly as typed: an angle bracket cannot open renderer markup and
// a square bracket cannot become a custom tag or a link.
class RichTextEscape {
public:
    // Renders as nothing; after a "[" it breaks the custom-tag name, which the tag parser then skips.
    static constexpr std::string_view EMPTY_MARK = "<noparse></noparse>";

    static std::string Escape(std::string_view text);
    // As Escape, but the emphasis tags <b>, <i>, <u> and <s> and their closings stay markup: a name may be
    // styled, while sizes, colours, pictures and links still show as typed.
    static std::string EscapeKeepingEmphasis(std::string_view text);
    // True for the inside of a square-bracket pair that Escape produced.
    static bool IsEscapedTag(std::string_view inside);
};

}  // namespace VMR::Core::Utils
