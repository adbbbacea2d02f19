#pragma once

#include <string>
#include <string_view>

#include <boost/regex.hpp>

namespace VMR::Core::Utils {

// A light Markdown to rich-text conversion: titles, bold and italic.
class MarkdownUtils {
public:
    // paragraphSize is accepted for callers and does not change the result.
    static std::string ToRichText(std::string_view markdown, float paragraphSize = 0.0f, bool withTitleSeparators = false);
    // The template with {0} = font size and {1} = the match's title text.
    static std::string FormatTitle(const boost::smatch& match, std::string_view format, float fontSize);
};

}  // namespace VMR::Core::Utils
