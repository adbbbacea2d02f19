/*
 * Answers the preview, mint and read operations for cards from fixture files, and remembers which
 * uuids were minted. Install loads the fixtures and registers a handler for each one it finds.
 * Mint records a numbering in a map that Read later consults, so a card reads back as minted only
 * after its mint was asked for.
 */
#include "standin/CardMints.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/OwnedCollection.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

using ReplyParts::Data;
using ReplyParts::Member;

bool CardMints::Install(GraphQLEndpoint& api, const OwnedCollection& owned, const std::filesystem::path& previews,
                        const std::filesystem::path& readFixture, std::string& error) {
    // Only the address is kept and the handlers below capture this object, so both the collection
    // and this object must outlive the requests served.
    _owned = &owned;
    _minted.clear();
    std::error_code ec;
    // A missing file is no error: its operation simply gets no handler here. A file that is
    // present but has the wrong shape fails the install.
    if (std::filesystem::is_regular_file(previews, ec)) {
        boost::system::error_code parseError;
        _previews = json::parse(ReadFixtureText(previews), parseError);
        // An empty list is refused because Preview takes a remainder by the list's size.
        if (parseError || !_previews.is_array() || _previews.as_array().empty()) {
            error = previews.string() + ": not a list of mint previews";
            return false;
        }
        for (const auto& preview : _previews.as_array())
            if (!preview.is_object()) {
                error = previews.string() + ": a mint preview that is not a record";
                return false;
            }
        api.Handle(PREVIEW, [this](const GraphQLRequest& request) { return Preview(request); });
    }
    if (std::filesystem::is_regular_file(readFixture, ec)) {
        boost::system::error_code parseError;
        const json::value document = json::parse(ReadFixtureText(readFixture), parseError);
        const json::value* record = parseError ? nullptr : Member(Member(&document, "data"), "cardFindByUuid");
        if (!record || !record->is_object()) {
            error = readFixture.string() + ": no card record";
            return false;
        }
        _readRecord = *record;
        api.Handle(READ, [this](const GraphQLRequest& request) { return Read(request); });
    }
    // The mint reply has no path argument of its own: it is looked for beside the read fixture,
    // under the operation's name. Its text is sent back as it stands, without being parsed here.
    const std::filesystem::path mintFixture = readFixture.parent_path() / (std::string(MINT) + ".json");
    if (std::filesystem::is_regular_file(mintFixture, ec)) {
        _mintReply = ReadFixtureText(mintFixture);
        api.Handle(MINT, [this](const GraphQLRequest& request) { return Mint(request); });
    }
    return true;
}

ServerReply CardMints::Preview(const GraphQLRequest& request) const {
    const std::string uuid = ReplyParts::InputString(request, "cardToMint");
    const auto& shapes = _previews.as_array();
    // Stays 0 for a uuid the collection does not hold, which gives the first shape.
    size_t place = 0;
    const auto& cards = _owned->Cards();
    for (size_t i = 0; i < cards.size(); ++i)
        if (const json::value* owned = Member(&cards[i].Card, "uuid"); owned && owned->is_string() && owned->as_string() == uuid) {
            place = i;
            break;
        }
    // The shapes repeat along the collection: with three shapes, the card at place 4 gets shape 1.
    // The same card gets the same shape as long as its place does not change.
    return Data("cardMintPreview", shapes[place % shapes.size()]);
}

ServerReply CardMints::Mint(const GraphQLRequest& request) {
    const std::string uuid = ReplyParts::InputString(request, "cardToMint");
    if (uuid.empty()) return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"CARD_NOT_FOUND"}));
    // The size is taken before the insertion, so the first mint gets 1001 and the second 1002.
    // Minting a uuid again changes nothing, because emplace keeps the existing entry, and it uses
    // up no number.
    _minted.emplace(uuid, FIRST_NUMBERING + static_cast<int>(_minted.size()));
    return ServerReply::Json(_mintReply);
}

ServerReply CardMints::Read(const GraphQLRequest& request) const {
    const std::string uuid = ReplyParts::InputString(request, "cardUuid");
    const json::object* owned = _owned->FindCard(uuid);
    // A copy is edited, so the mint's members never reach the owned collection or the fixture.
    json::object record = owned ? *owned : _readRecord.as_object();
    if (!owned && !uuid.empty()) record["uuid"] = uuid;
    // Runs last so that the mint's values replace those of either source. An empty uuid is never
    // found here, since Mint refuses it.
    if (const auto minted = _minted.find(uuid); minted != _minted.end()) {
        record["uuid"] = uuid;
        record["blockchainState"] = "MINTED";
        record["nftId"] = "nft-" + uuid;
        record["numbering"] = minted->second;
    }
    return Data("cardFindByUuid", std::move(record));
}

}  // namespace VMR::Standin
