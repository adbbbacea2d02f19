#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/regex.hpp>

namespace VMR::Core::Utils::Extensions {

// Replacements where "^" and "$" match at every line start and end, and "." stops at a line feed.
class RegexExtensions {
public:
    static std::string RegexReplace(std::string_view input, std::string_view pattern, std::string_view replacement);
    static std::string RegexReplace(std::string_view input, std::string_view pattern,
                                    const std::function<std::string(const boost::smatch&)>& evaluator);
    // The text cut at every match, with the captured groups of each match kept as pieces of their own
    // between the pieces before and after it.
    static std::vector<std::string> SplitKeepingGroups(std::string_view input, std::string_view pattern);
};

}  // namespace VMR::Core::Utils::Extensions
