/*
 * Answers card shreds and the polls for the burn that follows, either straight from fixtures or by
 * a script. Once ScriptBurns was called, each Shred issues a fresh burn uuid with its own
 * countdown, and Burn finds the countdown by that uuid and moves it on by one per poll. A uuid
 * that was not issued gets the burn fixture.
 */
#include "standin/CardShreds.h"

#include <boost/json.hpp>

#include <algorithm>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ReplyParts.h"
#include "standin/ServerExchange.h"

namespace VMR::Standin {

namespace json = boost::json;

bool CardShreds::Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error) {
    if (!ReplyParts::ReadObjectText(folder / (std::string(SHRED_OPERATION) + ".json"), _shredDocument, error)) return false;
    if (!ReplyParts::ReadObjectText(folder / (std::string(BURN_OPERATION) + ".json"), _burnDocument, error)) return false;
    if (!_shredDocument.empty()) api.Handle(SHRED_OPERATION, [this](const GraphQLRequest& request) { return Shred(request); });
    if (!_burnDocument.empty()) api.Handle(BURN_OPERATION, [this](const GraphQLRequest& request) { return Burn(request); });
    // Forgets the burns of an earlier install but leaves the script alone, so ScriptBurns may be
    // called before or after this.
    _burns.clear();
    _issued.clear();
    _burnAsks = 0;
    return true;
}

void CardShreds::ScriptBurns(int pendingAnswers, BurnEnd end) {
    _scripted = true;
    // Affects later shreds only: a burn already issued carries its own copy of the count and the
    // end.
    _pendingAnswers = std::clamp(pendingAnswers, 0, MAX_SCRIPTED_ANSWERS);
    _end = end;
}

ServerReply CardShreds::Shred(const GraphQLRequest&) {
    if (!_scripted) return ServerReply::Json(_shredDocument);
    json::value document = json::parse(_shredDocument);
    auto* data = document.as_object().if_contains("data");
    auto* shred = data && data->is_object() ? data->as_object().if_contains("cardDisenchantCards") : nullptr;
    // A fixture without the expected record goes out unchanged, and no burn is issued for it.
    if (!shred || !shred->is_object()) return ServerReply::Json(_shredDocument);
    // Numbered from the count issued so far: burn-1, burn-2 and so on, starting over after an
    // install.
    const std::string uuid = "burn-" + std::to_string(_issued.size() + 1);
    _issued.push_back(uuid);
    _burns[uuid] = Pending{_pendingAnswers, _end};
    shred->as_object()["burnRequest"] = json::object{{"uuid", uuid}, {"status", "PENDING"}};
    return ServerReply::Json(json::serialize(document));
}

ServerReply CardShreds::Burn(const GraphQLRequest& request) {
    ++_burnAsks;
    const std::string uuid = ReplyParts::InputString(request, "burnRequestUuid");
    const auto found = _burns.find(uuid);
    if (found == _burns.end()) return ServerReply::Json(_burnDocument);
    // A reference into the map, so that the countdown below lasts from one poll to the next.
    Pending& burn = found->second;
    const auto answer = [&uuid](const char* status) {
        // The doubled braces matter: a list of name and value pairs becomes an object, while a
        // single bare pair would become an array of two.
        return ServerReply::Json(json::serialize(json::object{{"data", {{"blockchainBurnRequestFindOne", {{"uuid", uuid}, {"status", status}}}}}}));
    };
    // Checked before the countdown, so such a burn fails on its first poll whatever its pending
    // count.
    if (burn.End == BurnEnd::NeverSent) return answer("FAILED_TO_SEND");
    // With a count of 2 the polls answer PENDING, PENDING, then COMPLETED from there on.
    if (burn.PendingLeft > 0) {
        --burn.PendingLeft;
        return answer("PENDING");
    }
    return answer("COMPLETED");
}

}  // namespace VMR::Standin
