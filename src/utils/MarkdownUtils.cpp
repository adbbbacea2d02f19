/*
 * Turns a small part of Markdown into rich-text tags through successive regex passes: top titles,
 * deeper titles, bold, then italic. Each pass works on the output of the one before.
 */
#include "utils/MarkdownUtils.h"

#include <charconv>

#include "utils/extensions/RegexExtensions.h"

namespace VMR::Core::Utils {

using Extensions::RegexExtensions;

namespace {

constexpr std::string_view MAIN_TITLE_FORMAT = R"(<b><align="center"><size={0}>{1}</size></align></b>)";
constexpr std::string_view SUB_TITLE_FORMAT = "<b><indent=4%><size={0}>{1}</size></indent></b>";
constexpr std::string_view TITLE_SEPARATOR = "\n<sprite=\"border\" name=\"border\">";

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // Stepping past the inserted text keeps a replacement that contains the searched text from
    // being matched again without end.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string MarkdownUtils::FormatTitle(const boost::smatch& match, std::string_view format, float fontSize) {
    char buffer[32];
    // Gives the shortest form, so 52.0f is written as 52.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, fontSize).ptr;
    // Fill {1} last so a title that itself holds "{0}" stays as written.
    auto text = Replace(std::string(format), "{0}", std::string_view(buffer, static_cast<size_t>(end - buffer)));
    return Replace(std::move(text), "{1}", match.size() > 2 ? match[2].str() : std::string());
}

std::string MarkdownUtils::ToRichText(std::string_view markdown, float, bool withTitleSeparators) {
    std::string subTitle(SUB_TITLE_FORMAT);
    if (withTitleSeparators) subTitle += TITLE_SEPARATOR;
    auto text = RegexExtensions::RegexReplace(markdown, R"(^(#)\s+(.+)$)", [](const boost::smatch& match) {
        return FormatTitle(match, MAIN_TITLE_FORMAT, 52.0f);
    });
    // Lines with a single # were handled above; that pattern wants a space right after the first
    // #, so it leaves these alone.
    text = RegexExtensions::RegexReplace(text, R"(^(##+)\s+(.+)$)", [&subTitle](const boost::smatch& match) {
        return FormatTitle(match, subTitle, 42.0f);
    });
    // Bold must go before italic: the italic pattern would match the inner *a* of **a** and leave
    // stray asterisks.
    text = RegexExtensions::RegexReplace(text, R"(\*\*([^\*]+)\*\*)", "<b>$1</b>");
    return RegexExtensions::RegexReplace(text, R"(\*([^\*]+)\*)", "<i>$1</i>");
}

}  // namespace VMR::Core::Utils
