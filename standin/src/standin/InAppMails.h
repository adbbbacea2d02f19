#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The player's mail box, kept as the server keeps it while the stand-in runs: the list of
// "InAppMailFindMany.json", the whole mails of "InAppMailFindOne.json" by uuid (each with the "granted"
// list a collect returns) and the answer of "InAppMailClaimAllRewardsAvailable.json". Opening marks a mail
// read, acknowledging marks its assets seen, collecting marks it claimed, deleting takes it out.
class InAppMails {
public:
    static constexpr const char* FIND_MANY = "InAppMailFindMany";
    static constexpr const char* FIND_ONE = "InAppMailFindOne";
    static constexpr const char* CLAIM_ALL = "InAppMailClaimAllRewardsAvailable";
    static constexpr const char* CLAIM_ONE = "InAppMailClaimRewardsFromMail";
    static constexpr const char* DELETE_ONE = "InAppMailDeleteOne";
    static constexpr const char* DELETE_READ = "InAppMailDeleteReadMails";
    static constexpr const char* ACKNOWLEDGE = "InAppMailAcknowledgeAssets";

    // No list fixture, no handlers; a fixture that is not shaped as described is an error.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error);

private:
    ServerReply FindMany() const;
    ServerReply FindOne(const GraphQLRequest& request);
    ServerReply ClaimOne(const GraphQLRequest& request);
    ServerReply ClaimAll();
    ServerReply DeleteOne(const GraphQLRequest& request);
    ServerReply DeleteRead();
    ServerReply Acknowledge(const GraphQLRequest& request);
    boost::json::object* Preview(const std::string& uuid);
    boost::json::object* Mail(const std::string& uuid);

    boost::json::array _previews;
    boost::json::object _mails;
    boost::json::value _claimAll;
};

}  // namespace VMR::Standin
