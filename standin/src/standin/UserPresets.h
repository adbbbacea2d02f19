#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <boost/json/object.hpp>

namespace VMR::Standin {

class GraphQLEndpoint;

// Variants of the signed-in player with stored filter presets: the fixture's user whose extra data holds
// count presets ("Preset 1"...; no two restrict the cards alike) and the stored selection (absent for
// none). The stand-in keeps no presets of its own: what the client saves is only recorded, as every
// request is ("userExtraUpdateOne").
class UserPresets {
public:
    static constexpr const char* USER_OPERATION = "UserFindCurrent";
    static constexpr const char* SAVE_OPERATION = "userExtraUpdateOne";

    // Replaces the standing answer of the user query; false with the reason when the fixture has no user.
    static bool Install(GraphQLEndpoint& api, const std::filesystem::path& fixtures, int count, std::optional<int> selection,
                        std::string& error);
    // The stored record of preset number index (from 1): one element and one rarity of its own, power first.
    static boost::json::object Preset(int index);
};

}  // namespace VMR::Standin
