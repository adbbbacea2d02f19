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
            out.push_back('[');
            out += EMPTY_MARK;
        } else {
            out.push_back(c);
        }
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
