/*
 * Plays the server side of an in-app mailbox, answering GraphQL operations from fixture files and
 * remembering what the client did. Install loads the fixtures and registers one handler per
 * operation. Two stores are then kept side by side: _previews, the list in the order it is shown,
 * and _mails, the whole mails by uuid. A handler finds its entry in both through the uuid of the
 * request and changes the flags there, so a later list or mail query shows the effect. The changes
 * live in memory only.
 */
#include "standin/InAppMails.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace InAppMailsFixture {

using ReplyParts::Member;

// Gives an empty string when the input or the uuid is missing or not a string, so callers treat a
// malformed request like an unknown mail.
std::string UuidOf(const GraphQLRequest& request) {
    const json::value* input = Member(request.Variables, "input");
    const json::value* uuid = input ? Member(*input, "inAppMailUuid") : nullptr;
    return uuid && uuid->is_string() ? std::string(uuid->as_string()) : std::string();
}

// Puts the file path in front of the parser's message, since Install reads several files and the
// reason has to tell which one failed.
bool ReadDocument(const std::filesystem::path& file, json::value& out, std::string& error) {
    boost::system::error_code parseError;
    out = json::parse(ReadFixtureText(file), parseError);
    if (parseError) {
        error = file.string() + ": " + parseError.message();
        return false;
    }
    return true;
}

// Wraps the value as a GraphQL reply: field "f" with value 1 becomes {"data":{"f":1}}.
ServerReply Data(const char* field, json::value value) {
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{field, std::move(value)}}}}));
}

ServerReply Success(const char* field, bool success) { return Data(field, json::object{{"success", success}}); }

// The failure is told in GraphQL's way, with an errors list and null data; a client finds the code
// under extensions.
ServerReply NotFound(const std::string& uuid) {
    return ServerReply::Json(json::serialize(json::object{
        {"errors", json::array{json::object{{"message", "no mail " + uuid}, {"extensions", json::object{{"code", "NOT_FOUND"}}}}}},
        {"data", nullptr}}));
}

bool Has(const json::object& mail, const char* list) {
    const json::value* value = mail.if_contains(list);
    return value && value->is_array() && !value->as_array().empty();
}

}  // namespace InAppMailsFixture

// Reads all fixtures before it registers a handler, so a failed call leaves the endpoint's
// operations as they were. The handlers capture this, so the object must stay in place for as long
// as the endpoint may call them.
bool InAppMails::Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error) {
    namespace F = InAppMailsFixture;
    std::error_code ec;
    const auto list = folder / (std::string(FIND_MANY) + ".json");
    // The list file decides whether there is a mailbox at all. Without it the call succeeds and
    // registers nothing, and a file system error counts as absent too.
    if (!std::filesystem::is_regular_file(list, ec)) return true;
    json::value document;
    if (!F::ReadDocument(list, document, error)) return false;
    const json::value* data = F::Member(document, "data");
    const json::value* answer = data ? F::Member(*data, "inAppMailFindMany") : nullptr;
    const json::value* mails = answer ? F::Member(*answer, "inAppMails") : nullptr;
    if (!mails || !mails->is_array()) {
        error = list.string() + ": no data.inAppMailFindMany.inAppMails list";
        return false;
    }
    _previews = mails->as_array();
    const auto whole = folder / (std::string(FIND_ONE) + ".json");
    // Optional: with only the list present, the previews are shown but opening or claiming a mail
    // answers NOT_FOUND.
    if (std::filesystem::is_regular_file(whole, ec)) {
        json::value mailsDocument;
        if (!F::ReadDocument(whole, mailsDocument, error)) return false;
        // Unlike the list, this file is not a GraphQL reply. It is a plain object whose "mails"
        // member maps each uuid to its mail.
        const json::value* byUuid = F::Member(mailsDocument, "mails");
        if (!byUuid || !byUuid->is_object()) {
            error = whole.string() + ": no \"mails\" object by uuid";
            return false;
        }
        _mails = byUuid->as_object();
    }
    const auto claimAll = folder / (std::string(CLAIM_ALL) + ".json");
    // Also optional, but a file that is there must parse. ClaimAll has its own answer for when it
    // is absent.
    if (std::filesystem::is_regular_file(claimAll, ec) && !F::ReadDocument(claimAll, _claimAll, error)) return false;
    api.Handle(FIND_MANY, [this](const GraphQLRequest&) { return FindMany(); });
    api.Handle(FIND_ONE, [this](const GraphQLRequest& request) { return FindOne(request); });
    api.Handle(CLAIM_ONE, [this](const GraphQLRequest& request) { return ClaimOne(request); });
    api.Handle(CLAIM_ALL, [this](const GraphQLRequest&) { return ClaimAll(); });
    api.Handle(DELETE_ONE, [this](const GraphQLRequest& request) { return DeleteOne(request); });
    api.Handle(DELETE_READ, [this](const GraphQLRequest&) { return DeleteRead(); });
    api.Handle(ACKNOWLEDGE, [this](const GraphQLRequest& request) { return Acknowledge(request); });
    return true;
}

// Returns the first entry with this uuid, or null. The pointer leads into _previews and is good
// only until that array is changed.
json::object* InAppMails::Preview(const std::string& uuid) {
    for (auto& preview : _previews) {
        const json::value* id = InAppMailsFixture::Member(preview, "uuid");
        if (id && id->is_string() && id->as_string() == uuid) return &preview.as_object();
    }
    return nullptr;
}

// Null for an unknown uuid or an entry that is not an object. The pointer leads into _mails, so
// changes through it are kept.
json::object* InAppMails::Mail(const std::string& uuid) {
    json::value* mail = _mails.if_contains(uuid);
    return mail && mail->is_object() ? &mail->as_object() : nullptr;
}

// Sends the previews as they stand now, with earlier reads, claims and deletions applied. The two
// permission flags are fixed.
ServerReply InAppMails::FindMany() const {
    return InAppMailsFixture::Data("inAppMailFindMany",
                                   json::object{{"inAppMails", _previews}, {"canDeleteReads", true}, {"canClaimAllAvailableRewards", true}});
}

// Opening a mail marks it read in both stores. The mark is set before the copy is made, so the
// reply already shows it.
ServerReply InAppMails::FindOne(const GraphQLRequest& request) {
    const std::string uuid = InAppMailsFixture::UuidOf(request);
    json::object* mail = Mail(uuid);
    if (!mail) return InAppMailsFixture::NotFound(uuid);
    (*mail)["read"] = true;
    if (json::object* preview = Preview(uuid)) (*preview)["read"] = true;
    json::object shown = *mail;
    // Removed from the copy only: the client must not see the rewards under this name, while
    // ClaimOne still needs them in the stored mail.
    shown.erase("granted");
    return InAppMailsFixture::Data("inAppMailFindOne", std::move(shown));
}

// Takes the rewards from the mail's "granted" list. With granted [a], the mail ends up with
// rewards [] and rewarded [a], and the reply is [a]. As "granted" stays, claiming again gives the
// same answer. A mail without that list yields an empty array.
ServerReply InAppMails::ClaimOne(const GraphQLRequest& request) {
    const std::string uuid = InAppMailsFixture::UuidOf(request);
    json::object* mail = Mail(uuid);
    if (!mail) return InAppMailsFixture::NotFound(uuid);
    const json::value* granted = mail->if_contains("granted");
    // Copied before the writes below, because adding a member to the object may move its storage
    // and leave the granted pointer dangling.
    json::array rewards = granted && granted->is_array() ? granted->as_array() : json::array{};
    (*mail)["rewardClaimed"] = true;
    (*mail)["rewards"] = json::array{};
    (*mail)["rewarded"] = rewards;
    // The list entry may be missing; the claim succeeds without it.
    if (json::object* preview = Preview(uuid)) {
        (*preview)["rewardClaimed"] = true;
        (*preview)["hasRewardsToClaim"] = false;
    }
    return InAppMailsFixture::Data("inAppMailClaimRewardsFromMail", std::move(rewards));
}

// Treats each preview as read, acknowledged and claimed. The reply comes from the fixture and is
// not worked out from the previews.
ServerReply InAppMails::ClaimAll() {
    for (auto& preview : _previews) {
        auto& object = preview.as_object();
        object["read"] = true;
        object["acknowledged"] = true;
        object["hasacknowledgements"] = false;
        // Must come before the flag is cleared, because it decides whether there was something to
        // claim. A missing flag reads as null here, which is not true, so such a mail is not
        // marked as claimed.
        if (object["hasRewardsToClaim"] == true) object["rewardClaimed"] = true;
        object["hasRewardsToClaim"] = false;
    }
    const json::value* data = InAppMailsFixture::Member(_claimAll, "data");
    const json::value* answer = data ? InAppMailsFixture::Member(*data, "inAppMailClaimAllRewardsAvailable") : nullptr;
    // Without a usable fixture the client gets the same shape with both lists empty.
    return InAppMailsFixture::Data("inAppMailClaimAllRewardsAvailable",
                                   answer ? *answer : json::value(json::object{{"rewards", json::array{}}, {"acknowledgments", json::array{}}}));
}

// Success tells whether the mail was in the list. The whole mail is erased in either case.
ServerReply InAppMails::DeleteOne(const GraphQLRequest& request) {
    const std::string uuid = InAppMailsFixture::UuidOf(request);
    bool removed = false;
    for (auto it = _previews.begin(); it != _previews.end(); ++it) {
        const json::value* id = InAppMailsFixture::Member(*it, "uuid");
        if (id && id->is_string() && id->as_string() == uuid) {
            _previews.erase(it);
            removed = true;
            // The erase invalidates the iterator, so the loop has to end here.
            break;
        }
    }
    _mails.erase(uuid);
    return InAppMailsFixture::Success("inAppMailDeleteOne", removed);
}

// Removes mails that are read and have nothing left to claim: read with a reward waiting stays,
// read without one goes. Both flags are fetched with at, which throws when one is missing, so the
// previews need to carry them. Success is reported even when nothing was removed.
ServerReply InAppMails::DeleteRead() {
    json::array kept;
    for (auto& preview : _previews) {
        const auto& object = preview.as_object();
        const bool gone = object.at("read") == true && object.at("hasRewardsToClaim") == false;
        if (gone) {
            if (const json::value* id = object.if_contains("uuid"); id && id->is_string()) _mails.erase(id->as_string());
        } else {
            kept.push_back(preview);
        }
    }
    // Swapped in after the loop, since the loop still walks the old array.
    _previews = std::move(kept);
    return InAppMailsFixture::Success("inAppMailDeleteReadMails", true);
}

// Updates the two stores independently. Success depends on the whole mail alone, so a uuid found
// only in the list has its preview changed but is answered with false.
ServerReply InAppMails::Acknowledge(const GraphQLRequest& request) {
    const std::string uuid = InAppMailsFixture::UuidOf(request);
    json::object* mail = Mail(uuid);
    if (mail) (*mail)["acknowledged"] = true;
    if (json::object* preview = Preview(uuid)) {
        (*preview)["acknowledged"] = true;
        (*preview)["hasacknowledgements"] = false;
    }
    return InAppMailsFixture::Success("inAppMailAcknowledgeAssets", mail != nullptr);
}

}  // namespace VMR::Standin
