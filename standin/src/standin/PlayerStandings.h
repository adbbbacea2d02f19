#pragma once

#include <boost/json/object.hpp>

#include <filesystem>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The signed-in player's standing this era, as the public profile statistics tell it: asked for the
// player's own uuid (the user of "UserFindCurrent.json"), the statistics of
// "UserGetPublicProfileStatsV2.json" come back as the player's, with the tier and points set here; any
// other uuid gets the fixture as it stands. The champion leaderboard and the weekly rewards by tier are
// plain fixtures.
class PlayerStandings {
public:
    static constexpr const char* OPERATION = "UserGetPublicProfileStatsV2";
    static constexpr const char* DEFAULT_TIER = "GOLD";
    static constexpr int DEFAULT_POINTS = 1240;

    // Without either fixture nothing is installed; a fixture that is not shaped as described is an error.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error);
    // A rating by its name ("UNRANKED", "CHAMPION"...), as the server sends it.
    void SetTier(std::string tier, int points) {
        _tier = std::move(tier);
        _points = points;
    }
    const std::string& PlayerUuid() const { return _uuid; }

private:
    ServerReply Answer(const GraphQLRequest& request) const;

    boost::json::object _stats;
    std::string _uuid, _username, _profileId;
    std::string _tier = DEFAULT_TIER;
    int _points = DEFAULT_POINTS;
};

}  // namespace VMR::Standin
