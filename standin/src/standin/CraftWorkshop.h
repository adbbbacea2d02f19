#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
class OwnedCollection;
struct GraphQLRequest;
struct ServerReply;

// The crafting answers that depend on the card asked about: the craft status of a named copy, else of
// an owned copy of rank 5, else the fixture's; the awakening of a named copy, else the default one; and
// a card read by uuid: the cards the awakenings create, else what `readOthers` answers (the mints' read,
// which knows the minted copies). Card records of the fixture list only what differs from the shipped card
// record.
class CraftWorkshop {
public:
    static constexpr const char* STATUS = "CardGetCraftStatus";
    static constexpr const char* AWAKEN = "CraftAwakenToAlt";
    static constexpr const char* FIND_CARD = "CardFindByUuid";

    // `graphql` holds the fixed replies the records and the fallback status are read from. A missing
    // file installs nothing; a broken one is an error.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& file, const std::filesystem::path& graphql,
                 const OwnedCollection& owned, std::function<ServerReply(const GraphQLRequest&)> readOthers,
                 std::string& error);

    ServerReply Status(const GraphQLRequest& request) const;
    ServerReply Awaken(const GraphQLRequest& request) const;
    ServerReply FindCard(const GraphQLRequest& request) const;

private:
    boost::json::value Record(const boost::json::value& partial) const;
    boost::json::value Complete(boost::json::value status) const;

    boost::json::value _workshop;
    boost::json::value _record;
    boost::json::value _status;
    const OwnedCollection* _owned = nullptr;
    std::function<ServerReply(const GraphQLRequest&)> _readOthers;
};

}  // namespace VMR::Standin
