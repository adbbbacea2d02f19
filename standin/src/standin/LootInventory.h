#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The player's loot as the inventory asks for it: the fixture's items, narrowed by the request's type
// list and blockchain state filters as the server narrows them.
class LootInventory {
public:
    static constexpr const char* OPERATION = "LootFindManyInventory";

    // Reads the fixture's reply document and answers the operation from it; no fixture, no handler.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error);

    ServerReply Answer(const GraphQLRequest& request) const;

private:
    boost::json::value _items;
};

}  // namespace VMR::Standin
