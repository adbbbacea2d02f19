/*
 * Answers the mission group query from a fixture that maps type names to groups. Install keeps the
 * whole parsed object and registers a handler; Answer picks the group of the requested type,
 * copies it and replaces its list of statuses with those that pass Matches. An unknown type gets a
 * GraphQL errors document instead of data.
 */
#include "standin/MissionGroups.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace MissionGroupFilters {

using ReplyParts::Member;

// An absent or non-boolean value counts as false, so a flag left out of the request switches its
// filter off.
bool IsTrue(const json::value* value) { return value && value->is_bool() && value->as_bool(); }

bool Matches(const json::value& status, const json::value* category, bool claimable, bool completed) {
    const bool done = IsTrue(Member(status, "completed"));
    // Claimable means completed with the reward not yet claimed: completed true and rewardClaimed
    // true fails, while completed true without rewardClaimed passes.
    if (claimable && (!done || IsTrue(Member(status, "rewardClaimed")))) return false;
    if (completed && !done) return false;
    if (category && category->is_string()) {
        const json::value* own = Member(status, "category");
        if (!own || *own != *category) return false;
    }
    return true;
}

}  // namespace MissionGroupFilters

bool MissionGroups::Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fixture, ec)) return true;
    boost::system::error_code parseError;
    json::value document = json::parse(ReadFixtureText(fixture), parseError);
    if (parseError || !document.is_object()) {
        error = fixture.string() + ": not an object of mission groups by type";
        return false;
    }
    // Groups are not checked one by one here; Answer tests that the chosen one is an object.
    _groups = std::move(document);
    api.Handle(OPERATION, [this](const GraphQLRequest& request) { return Answer(request); });
    return true;
}

ServerReply MissionGroups::Answer(const GraphQLRequest& request) const {
    using namespace MissionGroupFilters;
    const json::value* input = Member(request.Variables, "input");
    const json::value* type = input ? Member(*input, "type") : nullptr;
    const json::value* group = type && type->is_string() ? Member(_groups, std::string(type->as_string()).c_str()) : nullptr;
    if (!group || !group->is_object()) return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"MISSION_GROUP_NOT_FOUND"}));
    // Works on a copy, so the other members of the group go out as they stand and the stored
    // fixture keeps its full list for later requests.
    json::object answer = group->as_object();
    if (const json::value* statuses = Member(*group, "missionsStatus"); statuses && statuses->is_array()) {
        // Input can be dereferenced here, since a group is found only through the type inside it.
        const json::value* category = Member(*input, "category");
        const bool claimable = IsTrue(Member(*input, "claimable"));
        const bool completed = IsTrue(Member(*input, "completed"));
        json::array kept;
        for (const auto& status : statuses->as_array())
            if (Matches(status, category, claimable, completed)) kept.push_back(status);
        answer["missionsStatus"] = std::move(kept);
    }
    json::object reply{{"data", json::object{{"missionGroupGetStatus", std::move(answer)}}}};
    return ServerReply::Json(json::serialize(reply));
}

}  // namespace VMR::Standin
