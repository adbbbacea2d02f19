/*
 * Rewrites text so that its brackets show as typed. Escape handles every character, and
 * EscapeKeepingEmphasis cuts the text into pieces, passing whole emphasis tags through and sending
 * the rest to Escape. IsEscapedTag recognises the mark that Escape puts after a square bracket.
 */
#include "utils/RichTextEscape.h"

#include <cctype>

namespace VMR::Core::Utils {

std::string RichTextEscape::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            out += "<noparse><</noparse>";
        } else if (c == '[') {
            // "[b]" becomes "[<noparse></noparse>b]", so the text inside the pair starts with the
            // mark instead of a tag name.
            out.push_back('[');
            out += EMPTY_MARK;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string RichTextEscape::EscapeKeepingEmphasis(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    while (from < text.size()) {
        const size_t open = text.find('<', from);
        const size_t close = open == std::string_view::npos ? std::string_view::npos : text.find('>', open);
        bool kept = false;
        if (close != std::string_view::npos) {
            std::string_view inside = text.substr(open + 1, close - open - 1);
            if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
            // Exactly one letter may remain after the optional slash, so "<b>" and "</b>" pass
            // while "</>", "<br>" and "<b >" are escaped.
            kept = inside.size() == 1 && std::string_view("biusBIUS").find(inside.front()) != std::string_view::npos;
        }
        if (!kept) {
            // Only the text up to and including this "<" is consumed, so a tag right behind it is
            // still found: in "a<<b>" the piece "a<" is escaped and "<b>" is then kept.
            const size_t end = open == std::string_view::npos ? text.size() : open + 1;
            out += Escape(text.substr(from, end - from));
            from = end;
            continue;
        }
        out += Escape(text.substr(from, open - from));
        out.append(text.substr(open, close - open + 1));
        from = close + 1;
    }
    return out;
}

bool RichTextEscape::IsEscapedTag(std::string_view inside) {
    if (inside.size() < EMPTY_MARK.size()) return false;
    for (size_t i = 0; i < EMPTY_MARK.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(inside[i])) != EMPTY_MARK[i]) return false;
    }
    return true;
}

}  // namespace VMR::Core::Utils
