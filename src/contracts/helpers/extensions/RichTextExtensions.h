/*
 * Builds tagged strings for the rich-text renderer by plain concatenation, each call returning a
 * new string. The character and Platform::Color overloads convert their argument and pass it on to
 * a text overload, so the tag's spelling stands in one place.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "utils/extensions/RichTag.h"

namespace VMR::Core::Utils::Extensions {

// Tags of the client's rich-text renderer.
class RichTextExtensions {
public:
    static std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }
    // The view covers the one byte of the parameter and is used only before this call returns; the
    // result holds a copy. One byte is a whole character only for ASCII.
    static std::string Bold(char c) { return Bold(std::string_view(&c, 1)); }
    static std::string Italic(std::string_view text) { return "<i>" + std::string(text) + "</i>"; }
    static std::string Italic(char c) { return Italic(std::string_view(&c, 1)); }
    static std::string Underline(std::string_view text) { return "<u>" + std::string(text) + "</u>"; }
    static std::string Underline(char c) { return Underline(std::string_view(&c, 1)); }
    static std::string Cross(std::string_view text) { return "<s>" + std::string(text) + "</s>"; }
    static std::string Cross(char c) { return Cross(std::string_view(&c, 1)); }

    // The colour goes into the tag as given: "Hi" with "#FF0000" becomes
    // "<color=#FF0000>Hi</color>". Because the result is ordinary text, it can be wrapped again by
    // another tag.
    static std::string Color(std::string_view text, std::string_view color) {
        return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
    }
    static std::string Color(char c, std::string_view color) { return Color(std::string_view(&c, 1), color); }
    static std::string Color(std::string_view text, Platform::Color color);
    static std::string Color(char c, Platform::Color color) { return Color(std::string_view(&c, 1), color); }

    static std::string Mark(std::string_view text, std::string_view color) {
        return "<mark=" + std::string(color) + ">" + std::string(text) + "</mark>";
    }
    static std::string Mark(char c, std::string_view color) { return Mark(std::string_view(&c, 1), color); }
    static std::string Mark(std::string_view text, Platform::Color color);
    static std::string Mark(char c, Platform::Color color) { return Mark(std::string_view(&c, 1), color); }

    static std::string Format(std::string_view text, RichTag tag, std::string_view value);
    static std::string Format(char c, RichTag tag, std::string_view value) { return Format(std::string_view(&c, 1), tag, value); }
};

}  // namespace VMR::Core::Utils::Extensions
