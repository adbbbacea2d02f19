/*
 * Answers the public profile statistics query from two fixtures: one names the signed-in player,
 * the other holds the statistics record that each reply copies. Install reads both and registers
 * the handler. Answer then writes the player's identity and current rank into the copy only when
 * the query asks for the player's own uuid. The tier and points are read at answer time, so a
 * later SetTier shows in the next reply.
 */
#include "standin/PlayerStandings.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace PlayerStandingsFixture {

const json::value* Field(const json::value& value, const char* name) {
    return value.is_object() ? value.as_object().if_contains(name) : nullptr;
}

std::string TextField(const json::value& value, const char* name) {
    const json::value* field = Field(value, name);
    return field && field->is_string() ? std::string(field->as_string()) : std::string();
}

// The record under data.<field> of a fixture; null with the reason when it is not there.
const json::value* Record(const std::filesystem::path& file, const char* field, json::value& document, std::string& error) {
    // Broken JSON is reported through parseError instead of an exception and ends in the same
    // error as a missing record. The caller owns the document because the returned pointer points
    // into it.
    boost::system::error_code parseError;
    document = json::parse(ReadFixtureText(file), parseError);
    const json::value* data = parseError ? nullptr : Field(document, "data");
    const json::value* record = data ? Field(*data, field) : nullptr;
    if (!record || !record->is_object()) {
        error = file.string() + ": no data." + field + " record";
        return nullptr;
    }
    return record;
}

}  // namespace PlayerStandingsFixture

bool PlayerStandings::Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error) {
    namespace F = PlayerStandingsFixture;
    std::error_code ec;
    const auto userFile = folder / "UserFindCurrent.json";
    const auto statsFile = folder / (std::string(OPERATION) + ".json");
    if (!std::filesystem::is_regular_file(userFile, ec) || !std::filesystem::is_regular_file(statsFile, ec)) return true;
    json::value userDocument, statsDocument;
    const json::value* user = F::Record(userFile, "userFindCurrent", userDocument, error);
    if (!user) return false;
    const json::value* stats = F::Record(statsFile, "userGetPublicProfileStatsV2", statsDocument, error);
    if (!stats) return false;
    // Copied into members, since both documents are gone when Install returns.
    _uuid = F::TextField(*user, "uuid");
    _username = F::TextField(*user, "username");
    _profileId = F::TextField(*user, "profileId");
    _stats = stats->as_object();
    // The handler holds a plain pointer to this object, which must stay alive and in place while
    // the endpoint can call it.
    api.Handle(OPERATION, [this](const GraphQLRequest& request) { return Answer(request); });
    return true;
}

ServerReply PlayerStandings::Answer(const GraphQLRequest& request) const {
    namespace F = PlayerStandingsFixture;
    const json::value* input = F::Field(request.Variables, "input");
    const std::string asked = input ? F::TextField(*input, "userUuid") : std::string();
    json::object stats = _stats;
    // An absent uuid reads as an empty text, which must not match a user fixture without a uuid.
    if (!asked.empty() && asked == _uuid) {
        stats["uuid"] = _uuid;
        stats["username"] = _username;
        stats["profileId"] = _profileId;
        stats["currentEraRank"] = json::object{{"rank", _tier}, {"points", _points}};
    }
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{"userGetPublicProfileStatsV2", std::move(stats)}}}}));
}

}  // namespace VMR::Standin
