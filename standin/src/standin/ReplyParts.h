#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string>

namespace VMR::Standin {

struct GraphQLRequest;
struct ServerReply;

// Small readers and writers the stand-in's answering services share.
namespace ReplyParts {

// A member of a JSON object; null when the value is absent, not an object or lacks the member.
const boost::json::value* Member(const boost::json::value* value, const char* name);
const boost::json::value* Member(const boost::json::value& value, const char* name);

// A string field of the request's "input" variable; empty when absent or not a string.
std::string InputString(const GraphQLRequest& request, const char* field);

// A reply document {"data": {field: value}}.
ServerReply Data(const char* field, boost::json::value value);

// The fixture's text, checked to be a JSON object. A missing file is no error and leaves the text as it
// was; a broken one is, with its name in the reason.
bool ReadObjectText(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace ReplyParts

}  // namespace VMR::Standin
