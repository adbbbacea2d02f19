#pragma once

#include <boost/json/storage_ptr.hpp>
#include <boost/json/value.hpp>

#include <string_view>

namespace VMR::Core::Utils::Json {

// Parses one JSON document with Boost.JSON's parser. Doubles are read from their text with correctly
// rounded conversion, so that the shortest form written by Writer reads back to the same value.
// Throws Error with the parser's message on malformed input or trailing text.
boost::json::value Parse(std::string_view text, boost::json::storage_ptr storage = {});

}  // namespace VMR::Core::Utils::Json
