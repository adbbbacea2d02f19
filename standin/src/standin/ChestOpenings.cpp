/*
 * Plays chest openings through four GraphQL operations whose replies come from fixture texts.
 * Install reads the texts and registers the handlers, so it comes before any request. Open then
 * sets the state the later calls share: the count of not-ready answers, the content to show and,
 * for a legacy chest, the refreshes left before a tier appears. Content and User count these down,
 * one per ask. The object holds one such state, so Content follows the last opening whatever uuid
 * a request names.
 */
#include "standin/ChestOpenings.h"

#include <boost/json.hpp>

#include <algorithm>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ReplyParts.h"
#include "standin/ServerExchange.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace ChestOpeningsFixtures {

const json::value* Input(const GraphQLRequest& request, const char* member) {
    const auto* variables = request.Variables.is_object() ? &request.Variables.as_object() : nullptr;
    const auto* input = variables ? variables->if_contains("input") : nullptr;
    return input && input->is_object() ? input->as_object().if_contains(member) : nullptr;
}

std::string Text(const json::value* value) { return value && value->is_string() ? std::string(value->as_string()) : std::string(); }

// The opening uuid the fixture answers, which every bulk open gives.
std::string UuidOf(const std::string& openDocument) {
    // Follows data, cardChestBulkOpen and openingResultUuid in turn; a step that is absent or of
    // another type gives an empty string.
    boost::system::error_code ec;
    const json::value parsed = json::parse(openDocument, ec);
    if (ec) return {};
    const auto* data = parsed.is_object() ? parsed.as_object().if_contains("data") : nullptr;
    const auto* open = data && data->is_object() ? data->as_object().if_contains("cardChestBulkOpen") : nullptr;
    const auto* uuid = open && open->is_object() ? open->as_object().if_contains("openingResultUuid") : nullptr;
    return Text(uuid);
}

}  // namespace ChestOpeningsFixtures

bool ChestOpenings::Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error) {
    namespace F = ChestOpeningsFixtures;
    const struct {
        const char* operation;
        std::string* text;
        ServerReply (ChestOpenings::*answer)(const GraphQLRequest&);
    } operations[] = {
        {OPEN_OPERATION, &_openDocument, &ChestOpenings::Open},
        {CONTENT_OPERATION, &_contentDocument, &ChestOpenings::Content},
        {ACKNOWLEDGE_OPERATION, &_acknowledgeDocument, &ChestOpenings::Acknowledge},
        {USER_OPERATION, &_userDocument, &ChestOpenings::User},
    };
    for (const auto& operation : operations) {
        if (!ReplyParts::ReadObjectText(folder / (std::string(operation.operation) + ".json"), *operation.text, error)) return false;
        if (operation.text->empty()) continue;
        // The member pointer is copied into the lambda because the table is a local that ends with
        // Install. The captured this has to stay valid for as long as the endpoint can call the
        // handler.
        api.Handle(operation.operation, [this, answer = operation.answer](const GraphQLRequest& request) { return (this->*answer)(request); });
    }
    // _openedContent points into this map, so both are reset together or the pointer would dangle.
    _typeContents.clear();
    _openedContent = nullptr;
    std::error_code ec;
    const auto typed = folder / "openings";
    if (!std::filesystem::is_directory(typed, ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(typed, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
        std::string text;
        if (!ReplyParts::ReadObjectText(entry.path(), text, error)) return false;
        // The file name without its extension is the key Open looks up, so PRESALE_S1_LEGACY.json
        // serves the type PRESALE_S1_LEGACY.
        _typeContents.emplace(entry.path().stem().string(), std::move(text));
    }
    // A folder that cannot be opened gives an end iterator and no pass of the loop, so without
    // this test it would look like an empty one.
    if (ec) {
        error = typed.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::vector<std::string> ChestOpenings::TypedOpenings() const {
    std::vector<std::string> types;
    for (const auto& [type, text] : _typeContents) types.push_back(type);
    return types;
}

// Counts out of range are pulled in: -3 becomes 0 and 5000 becomes 1000. Open copies the number,
// so an opening already under way keeps its own count.
void ChestOpenings::SetNotReadyAnswers(int answers) { _notReadyAnswers = std::clamp(answers, 0, MAX_SCRIPTED_ANSWERS); }

void ChestOpenings::SetContentEnd(ContentEnd end, std::string code) {
    _end = end;
    _endCode = std::move(code);
}

void ChestOpenings::RejectOpens(std::vector<std::string> codes) { _rejection = std::move(codes); }

void ChestOpenings::AcceptOpens() { _rejection.reset(); }

void ChestOpenings::SetLegacyTierAfter(int refreshes, int tier) {
    _legacyRefreshes = std::clamp(refreshes, 0, MAX_SCRIPTED_ANSWERS);
    _legacyTier = tier;
}

ServerReply ChestOpenings::Open(const GraphQLRequest& request) {
    namespace F = ChestOpeningsFixtures;
    // A refused open returns before any state changes: Opened does not list it and the previous
    // opening's content stays.
    if (_rejection) {
        if (_rejection->empty()) return ServerReply::Json(R"({"data":{"cardChestBulkOpen":null}})");
        return ServerReply::Json(GraphQLEndpoint::ErrorsDocument(*_rejection));
    }
    _opened.push_back(F::UuidOf(_openDocument));
    _notReadyLeft = _notReadyAnswers;
    const std::string type = F::Text(F::Input(request, "name"));
    const auto typed = _typeContents.find(type);
    _openedContent = typed != _typeContents.end() ? &typed->second : nullptr;
    // A tier already gained stays; a first legacy opening starts the server's write of its perks.
    if (type == LEGACY_TYPE && !_legacyLeft) _legacyLeft = _legacyRefreshes;
    return ServerReply::Json(_openDocument);
}

ServerReply ChestOpenings::Content(const GraphQLRequest&) {
    ++_contentAsks;
    // With two not-ready answers set, asks one and two get the error and the third reaches the
    // switch. A scripted error or empty end waits for that too.
    if (_notReadyLeft > 0) {
        --_notReadyLeft;
        return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({NOT_READY}));
    }
    switch (_end) {
        case ContentEnd::Opened: break;
        case ContentEnd::Error: return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({_endCode}));
        case ContentEnd::Empty: return ServerReply::Json(R"({"data":{"cardChestContentFromOpening":null}})");
    }
    return ServerReply::Json(_openedContent ? *_openedContent : _contentDocument);
}

ServerReply ChestOpenings::Acknowledge(const GraphQLRequest& request) {
    namespace F = ChestOpeningsFixtures;
    // Kept without a comparison to the opened uuids; a request that names none adds an empty
    // string.
    _acknowledged.push_back(F::Text(F::Input(request, "openingResultUuid")));
    return ServerReply::Json(_acknowledgeDocument);
}

ServerReply ChestOpenings::User(const GraphQLRequest&) {
    if (!_legacyLeft) return ServerReply::Json(_userDocument);
    // Zero differs from unset: the optional stays at 0 once counted down, so with two refreshes
    // set the third and later ones carry the tier.
    if (*_legacyLeft > 0) {
        --*_legacyLeft;
        return ServerReply::Json(_userDocument);
    }
    boost::system::error_code ec;
    // Edits a fresh parse, so _userDocument stays as read and a tier changed later by
    // SetLegacyTierAfter shows at the next refresh.
    json::value document = json::parse(_userDocument, ec);
    auto* data = !ec && document.is_object() ? document.as_object().if_contains("data") : nullptr;
    auto* user = data && data->is_object() ? data->as_object().if_contains("userFindCurrent") : nullptr;
    if (!user || !user->is_object()) return ServerReply::Json(_userDocument);
    user->as_object()["legacyPackTier"] = _legacyTier;
    return ServerReply::Json(json::serialize(document));
}

}  // namespace VMR::Standin
