/*
 * Reads members out of parsed JSON without throwing and wraps reply values in the GraphQL
 * envelope; the pointer form of Member passes null through, so lookups can be nested and tested
 * once at the end.
 */
#include "standin/ReplyParts.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ServerExchange.h"

namespace VMR::Standin::ReplyParts {

namespace json = boost::json;

const json::value* Member(const json::value* value, const char* name) {
    return value && value->is_object() ? value->as_object().if_contains(name) : nullptr;
}

const json::value* Member(const json::value& value, const char* name) { return Member(&value, name); }

std::string InputString(const GraphQLRequest& request, const char* field) {
    const json::value* value = Member(Member(&request.Variables, "input"), field);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

ServerReply Data(const char* field, json::value value) {
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{field, std::move(value)}}}}));
}

bool ReadObjectText(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    // The text is replaced before it is checked, so after a false result it no longer holds the
    // caller's former value.
    text = ReadFixtureText(file);
    boost::system::error_code parseError;
    // The parsed value serves the check alone; the caller gets the text as it was read.
    const json::value parsed = json::parse(text, parseError);
    if (parseError || !parsed.is_object()) {
        error = file.string() + ": not a JSON object";
        return false;
    }
    return true;
}

}  // namespace VMR::Standin::ReplyParts
