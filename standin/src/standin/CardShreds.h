#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The shred of chosen copies as the API server runs it when they are minted: the disenchant answers the
// fixture's reward uuid and, while burns are scripted, a new burn request on the chain. Each burn request
// then answers PENDING a scripted number of times before COMPLETED, or FAILED_TO_SEND for ever. Without a
// script the disenchant answers no burn request; a burn request it did not hand out answers the fixture.
class CardShreds {
public:
    static constexpr const char* SHRED_OPERATION = "CardDisenchantCards";
    static constexpr const char* BURN_OPERATION = "BlockchainBurnRequestFindOne";
    // Bound of the program's switch: past it no client waits anyway.
    static constexpr int MAX_SCRIPTED_ANSWERS = 1000;

    enum class BurnEnd { Completed, NeverSent };

    // Reads both operations' fixtures of the folder and answers them; a missing fixture leaves its
    // operation to the endpoint's plain answers. False with the reason when one is not a JSON object.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error);

    // From now on each shred of chosen copies asks for a burn, which answers PENDING this many times, then ends.
    void ScriptBurns(int pendingAnswers, BurnEnd end = BurnEnd::Completed);
    void StopBurns() { _scripted = false; }

    // The burn requests handed out, in order.
    const std::vector<std::string>& BurnRequests() const { return _issued; }
    int BurnAsks() const { return _burnAsks; }

    ServerReply Shred(const GraphQLRequest& request);
    ServerReply Burn(const GraphQLRequest& request);

private:
    struct Pending {
        int PendingLeft = 0;
        BurnEnd End = BurnEnd::Completed;
    };

    std::string _shredDocument;
    std::string _burnDocument;
    bool _scripted = false;
    int _pendingAnswers = 0;
    BurnEnd _end = BurnEnd::Completed;
    std::map<std::string, Pending, std::less<>> _burns;
    std::vector<std::string> _issued;
    int _burnAsks = 0;
};

}  // namespace VMR::Standin
