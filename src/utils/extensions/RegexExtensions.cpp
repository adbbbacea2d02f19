/*
 * Runs Perl-style regular expressions over a text and rebuilds or cuts it around the matches. The
 * callback replacement and the split walk the matches from left to right, with `last` marking the
 * end of the previous one. An invalid pattern throws from the boost::regex constructor before any
 * text is handled.
 */
#include "utils/extensions/RegexExtensions.h"

namespace VMR::Core::Utils::Extensions {

namespace {
const auto MATCH_FLAGS = boost::match_default | boost::match_not_dot_newline;
}

std::string RegexExtensions::RegexReplace(std::string_view input, std::string_view pattern, std::string_view replacement) {
    const boost::regex expression(pattern.begin(), pattern.end(), boost::regex::perl);
    const std::string text(input);
    return boost::regex_replace(text, expression, std::string(replacement), MATCH_FLAGS | boost::format_perl);
}

std::string RegexExtensions::RegexReplace(std::string_view input, std::string_view pattern,
                                          const std::function<std::string(const boost::smatch&)>& evaluator) {
    const boost::regex expression(pattern.begin(), pattern.end(), boost::regex::perl);
    // The matches hold iterators into this string, so it has to outlive the loop and stay
    // unchanged.
    const std::string text(input);
    std::string out;
    auto last = text.cbegin();
    for (boost::sregex_iterator it(text.cbegin(), text.cend(), expression, MATCH_FLAGS), end; it != end; ++it) {
        const auto& match = *it;
        out.append(last, match[0].first);
        out += evaluator(match);
        last = match[0].second;
    }
    // Without a match this copies the whole input.
    out.append(last, text.cend());
    return out;
}

// Groups that took no part in a match are left out.
std::vector<std::string> RegexExtensions::SplitKeepingGroups(std::string_view input, std::string_view pattern) {
    // For "1a2" and the pattern "([0-9])" the pieces are "", "1", "a", "2" and "": empty pieces at
    // the ends are kept.
    const boost::regex expression(pattern.begin(), pattern.end(), boost::regex::perl);
    const std::string text(input);
    std::vector<std::string> pieces;
    auto last = text.cbegin();
    for (boost::sregex_iterator it(text.cbegin(), text.cend(), expression, MATCH_FLAGS), end; it != end; ++it) {
        const auto& match = *it;
        pieces.emplace_back(last, match[0].first);
        // Group 0 is the whole match, the separator itself, and is skipped.
        for (size_t group = 1; group < match.size(); ++group)
            if (match[group].matched) pieces.emplace_back(match[group].first, match[group].second);
        last = match[0].second;
    }
    pieces.emplace_back(last, text.cend());
    return pieces;
}

}  // namespace VMR::Core::Utils::Extensions
