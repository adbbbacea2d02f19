#include "standin/CardShreds.h"

#include <boost/json.hpp>

#include <algorithm>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ServerExchange.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace CardShredsFixtures {

// The fixture's text, checked to be a JSON object; empty when the file is missing.
bool ReadObject(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    text = ReadFixtureText(file);
    boost::system::error_code parseError;
    const json::value parsed = json::parse(text, parseError);
    if (parseError || !parsed.is_object()) {
        error = file.string() + ": not a JSON object";
        return false;
    }
    return true;
}

std::string BurnUuidOf(const GraphQLRequest& request) {
    const auto* variables = request.Variables.is_object() ? &request.Variables.as_object() : nullptr;
    const auto* input = variables ? variables->if_contains("input") : nullptr;
    const auto* uuid = input && input->is_object() ? input->as_object().if_contains("burnRequestUuid") : nullptr;
    return uuid && uuid->is_string() ? std::string(uuid->as_string()) : std::string();
}

}  // namespace CardShredsFixtures

bool CardShreds::Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error) {
    namespace F = CardShredsFixtures;
    if (!F::ReadObject(folder / (std::string(SHRED_OPERATION) + ".json"), _shredDocument, error)) return false;
    if (!F::ReadObject(folder / (std::string(BURN_OPERATION) + ".json"), _burnDocument, error)) return false;
    if (!_shredDocument.empty()) api.Handle(SHRED_OPERATION, [this](const GraphQLRequest& request) { return Shred(request); });
    if (!_burnDocument.empty()) api.Handle(BURN_OPERATION, [this](const GraphQLRequest& request) { return Burn(request); });
    _burns.clear();
    _issued.clear();
    _burnAsks = 0;
    return true;
}

void CardShreds::ScriptBurns(int pendingAnswers, BurnEnd end) {
    _scripted = true;
    _pendingAnswers = std::clamp(pendingAnswers, 0, MAX_SCRIPTED_ANSWERS);
    _end = end;
}

ServerReply CardShreds::Shred(const GraphQLRequest&) {
    if (!_scripted) return ServerReply::Json(_shredDocument);
    json::value document = json::parse(_shredDocument);
    auto* data = document.as_object().if_contains("data");
    auto* shred = data && data->is_object() ? data->as_object().if_contains("cardDisenchantCards") : nullptr;
    if (!shred || !shred->is_object()) return ServerReply::Json(_shredDocument);
    const std::string uuid = "burn-" + std::to_string(_issued.size() + 1);
    _issued.push_back(uuid);
    _burns[uuid] = Pending{_pendingAnswers, _end};
    shred->as_object()["burnRequest"] = json::object{{"uuid", uuid}, {"status", "PENDING"}};
    return ServerReply::Json(json::serialize(document));
}

ServerReply CardShreds::Burn(const GraphQLRequest& request) {
    ++_burnAsks;
    const std::string uuid = CardShredsFixtures::BurnUuidOf(request);
    const auto found = _burns.find(uuid);
    if (found == _burns.end()) return ServerReply::Json(_burnDocument);
    Pending& burn = found->second;
    const auto answer = [&uuid](const char* status) {
        return ServerReply::Json(json::serialize(json::object{{"data", {{"blockchainBurnRequestFindOne", {{"uuid", uuid}, {"status", status}}}}}}));
    };
    if (burn.End == BurnEnd::NeverSent) return answer("FAILED_TO_SEND");
    if (burn.PendingLeft > 0) {
        --burn.PendingLeft;
        return answer("PENDING");
    }
    return answer("COMPLETED");
}

}  // namespace VMR::Standin
