/*
 * Puts rich-text tags around text for a tag or a colour known only at run time, handing the actual
 * wrapping to the inline overloads.
 */
#include "contracts/helpers/extensions/RichTextExtensions.h"

#include "contracts/helpers/ColorUtils.h"

namespace VMR::Core::Utils::Extensions {

std::string RichTextExtensions::Color(std::string_view text, Platform::Color color) {
    return Color(text, ColorUtils::ToHexa(color, true));
}

std::string RichTextExtensions::Mark(std::string_view text, Platform::Color color) {
    return Mark(text, ColorUtils::ToHexa(color, true));
}

// The value is used for Marked and Color alone; the other tags ignore it.
std::string RichTextExtensions::Format(std::string_view text, RichTag tag, std::string_view value) {
    switch (tag) {
        case RichTag::Bold: return Bold(text);
        case RichTag::Italic: return Italic(text);
        case RichTag::Underlined: return Underline(text);
        case RichTag::Crossed: return Cross(text);
        case RichTag::Marked: return Mark(text, value);
        case RichTag::Color: return Color(text, value);
    }
    // A tag outside the cases gives the text back untagged.
    return std::string(text);
}

}  // namespace VMR::Core::Utils::Extensions
