#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The player's mission groups by type, as "MissionGroupGetStatus" asks for them: the fixture's group of
// the requested type, its statuses narrowed by the request's category, claimable and completed flags as
// the server narrows them.
class MissionGroups {
public:
    static constexpr const char* OPERATION = "MissionGroupGetStatus";

    // Reads the fixture (an object from type name to group) and answers the operation from it; no
    // fixture, no handler.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error);

    ServerReply Answer(const GraphQLRequest& request) const;

private:
    boost::json::value _groups;
};

}  // namespace VMR::Standin
