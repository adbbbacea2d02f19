/*
 * Finds the triples with one regex and leaves out the middle number, so "0123456789:2:AB" gives
 * "0123456789:AB"; text that doesn't match is skipped.
 */
#include "utils/DeckParser.h"

#include <boost/regex.hpp>

namespace VMR::Core::Utils {

std::vector<std::string> DeckParser::ExtractIanElementPairs(std::string_view input) {
    static const boost::regex triple(R"((\d{10}):\d+:([A-Z]+))");
    std::vector<std::string> pairs;
    for (boost::cregex_iterator it(input.data(), input.data() + input.size(), triple), end; it != end; ++it)
        pairs.push_back((*it)[1].str() + ":" + (*it)[2].str());
    return pairs;
}

}  // namespace VMR::Core::Utils
