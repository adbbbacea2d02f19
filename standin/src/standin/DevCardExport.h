#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The developer card list of the card export tool. It is answered only to the stand-in's own made-up
// developer account, sent as one HTTP Basic authorization; anything else gets an error and no data.
class DevCardExport {
public:
    static constexpr const char* OPERATION = "CardDevFindAllCards";
    // Made up for the stand-in; no real server knows them.
    static constexpr const char* DEV_USER = "standin-card-export";
    static constexpr const char* DEV_PASSWORD = "standin-card-export-password";
    static constexpr const char* UNAUTHORIZED = "unauthorized";

    // Reads the fixture's card list; no fixture, no handler.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error);

    ServerReply Answer(const GraphQLRequest& request) const;
    // The one Authorization value that is accepted.
    static std::string ExpectedAuthorization();

    // Replaces the list answered (a test's own cards).
    void SetCards(boost::json::value cards) { _cards = std::move(cards); }

private:
    boost::json::value _cards;
};

}  // namespace VMR::Standin
