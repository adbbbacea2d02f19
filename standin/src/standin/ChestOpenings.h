#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The chest openings as the API server runs them. A bulk open gives the opening's uuid; its content then
// answers "not ready" for a scripted number of asks, as the server writes it a moment later, before its
// end: the opened cards of the fixture, another error, or a success without data. A chest type with its own
// opening under "openings/<type>.json" opens to that one instead. Bulk opens can be
// refused. Opening the legacy presale chest gives the player a pack tier only after some user refreshes,
// when the server has written its perks. Acknowledged openings are kept by uuid.
class ChestOpenings {
public:
    static constexpr const char* OPEN_OPERATION = "CardChestBulkOpen";
    static constexpr const char* CONTENT_OPERATION = "CardChestContentFromOpening";
    static constexpr const char* ACKNOWLEDGE_OPERATION = "CardChestBulkAcknowledgeContent";
    static constexpr const char* USER_OPERATION = "UserFindCurrent";
    static constexpr const char* NOT_READY = "CARD_CHEST_CANNOT_FIND_CHESTS_WITH_INPUT";
    static constexpr const char* LEGACY_TYPE = "PRESALE_S1_LEGACY";
    // Bounds of the program's switches: past them no client waits anyway.
    static constexpr int MAX_SCRIPTED_ANSWERS = 1000;

    enum class ContentEnd { Opened, Error, Empty };

    // Reads the four operations' fixtures of the folder and answers them; a missing fixture leaves its
    // operation to the endpoint's plain answers. The chest types' own openings are read from its
    // "openings" folder. False with the reason when one is not a JSON object.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error);

    // Each opening's content answers "not ready" this many times before its end.
    void SetNotReadyAnswers(int answers);
    // How the content ends once ready; `code` is the error of ContentEnd::Error.
    void SetContentEnd(ContentEnd end, std::string code = "OPENING_LOST");
    // Bulk opens are refused with these codes, or with neither data nor errors for none, until AcceptOpens.
    void RejectOpens(std::vector<std::string> codes);
    void AcceptOpens();
    // After a legacy chest's bulk open, this many user refreshes still answer without a tier; later ones
    // carry `tier`.
    void SetLegacyTierAfter(int refreshes, int tier = 1);

    // The chest types with an opening of their own.
    std::vector<std::string> TypedOpenings() const;

    // The uuid of every bulk open answered, in order.
    const std::vector<std::string>& Opened() const { return _opened; }
    const std::vector<std::string>& Acknowledged() const { return _acknowledged; }
    int ContentAsks() const { return _contentAsks; }

    ServerReply Open(const GraphQLRequest& request);
    ServerReply Content(const GraphQLRequest& request);
    ServerReply Acknowledge(const GraphQLRequest& request);
    ServerReply User(const GraphQLRequest& request);

private:
    std::string _openDocument;
    std::string _contentDocument;
    std::string _acknowledgeDocument;
    std::string _userDocument;
    // Content by chest type, read at install: a request's type only ever picks among these.
    std::map<std::string, std::string, std::less<>> _typeContents;
    // The content the last bulk open leads to.
    const std::string* _openedContent = nullptr;
    int _notReadyAnswers = 0;
    int _notReadyLeft = 0;
    ContentEnd _end = ContentEnd::Opened;
    std::string _endCode = "OPENING_LOST";
    std::optional<std::vector<std::string>> _rejection;
    int _legacyRefreshes = 0;
    int _legacyTier = 1;
    // Refreshes still without a tier; none until a legacy chest is opened.
    std::optional<int> _legacyLeft;
    std::vector<std::string> _opened;
    std::vector<std::string> _acknowledged;
    int _contentAsks = 0;
};

}  // namespace VMR::Standin
