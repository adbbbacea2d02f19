/*
 * Answers craft status, awakening and card reads from one workshop file laid over two shipped
 * replies. Install loads these and registers the handlers; the request methods are const and only
 * look things up, so asking in another order changes nothing. Each method goes from the most
 * specific answer to the most general one. Complete and Record turn the short card entries of the
 * file into whole card records before they are sent.
 */
#include "standin/CraftWorkshop.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/OwnedCollection.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace CraftWorkshopParts {

using ReplyParts::Data;
using ReplyParts::InputString;
using ReplyParts::Member;

bool ReadDocument(const std::filesystem::path& file, json::value& document, std::string& error) {
    boost::system::error_code parseError;
    document = json::parse(ReadFixtureText(file), parseError);
    if (parseError || !document.is_object()) {
        error = file.string() + ": not a JSON object";
        return false;
    }
    return true;
}

}  // namespace CraftWorkshopParts

bool CraftWorkshop::Install(GraphQLEndpoint& api, const std::filesystem::path& file, const std::filesystem::path& graphql,
                            const OwnedCollection& owned, std::function<ServerReply(const GraphQLRequest&)> readOthers,
                            std::string& error) {
    namespace Parts = CraftWorkshopParts;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    json::value record;
    json::value status;
    // The documents are read and checked before a handler is registered, so a failed install
    // registers none.
    if (!Parts::ReadDocument(file, _workshop, error) || !Parts::ReadDocument(graphql / (std::string(FIND_CARD) + ".json"), record, error) ||
        !Parts::ReadDocument(graphql / (std::string(STATUS) + ".json"), status, error))
        return false;
    const json::value* card = Parts::Member(Parts::Member(&record, "data"), "cardFindByUuid");
    const json::value* fallback = Parts::Member(Parts::Member(&status, "data"), "cardGetCraftStatus");
    // Record calls as_object on the card, which throws for any other kind of value, so the shape
    // is settled here.
    if (!card || !card->is_object() || !fallback) {
        error = graphql.string() + ": no card record or craft status to start from";
        return false;
    }
    _record = *card;
    _status = *fallback;
    // Only the address is kept: the collection has to outlive the use of the handlers, and later
    // changes to it show in the answers.
    _owned = &owned;
    _readOthers = std::move(readOthers);
    api.Handle(STATUS, [this](const GraphQLRequest& request) { return Status(request); });
    api.Handle(AWAKEN, [this](const GraphQLRequest& request) { return Awaken(request); });
    api.Handle(FIND_CARD, [this](const GraphQLRequest& request) { return FindCard(request); });
    return true;
}

// Lays the partial's keys over a copy of the shipped record, at the top level only: rank 5 over a
// record with uuid "a" and rank 1 gives uuid "a" with rank 5, while a nested object is replaced
// whole. A partial that is not an object gives the shipped record.
json::value CraftWorkshop::Record(const json::value& partial) const {
    json::object made = _record.as_object();
    if (partial.is_object())
        for (const auto& [key, value] : partial.as_object()) made[key] = value;
    return made;
}

// Fills the outcome and combo cards of a status from their partial records.
json::value CraftWorkshop::Complete(json::value status) const {
    // The status came by value, so filling it in leaves the short entries in _workshop as they
    // are.
    if (!status.is_object()) return status;
    auto& fields = status.as_object();
    if (auto* awakening = fields.if_contains("awakeningData"); awakening && awakening->is_object())
        if (auto* odds = awakening->as_object().if_contains("outcomeOdds"); odds && odds->is_array())
            for (auto& outcome : odds->as_array())
                if (auto* card = outcome.is_object() ? outcome.as_object().if_contains("card") : nullptr) *card = Record(*card);
    if (auto* merge = fields.if_contains("mergeData"); merge && merge->is_object())
        if (auto* combos = merge->as_object().if_contains("cardsComboAvailable"); combos && combos->is_array())
            for (auto& combo : combos->as_array()) combo = Record(combo);
    return status;
}

ServerReply CraftWorkshop::Status(const GraphQLRequest& request) const {
    namespace Parts = CraftWorkshopParts;
    const std::string uuid = Parts::InputString(request, "cardUuid");
    const json::value* statuses = Parts::Member(&_workshop, "statuses");
    // A copy named in the file wins over its rank, so a single rank 5 copy can be given a status
    // of its own.
    if (const json::value* named = Parts::Member(statuses, uuid.c_str())) return Parts::Data("cardGetCraftStatus", Complete(*named));
    // An owned copy at the top rank can only be awakened.
    if (const OwnedCollection::Owned* owned = _owned->FindOwned(uuid)) {
        // topRankStatus is a key into statuses, not a status itself. When the rank is not the
        // integer 5 or the key leads nowhere, the copy falls through to the shipped status.
        const json::value* rank = Parts::Member(&owned->Facts, "rank");
        const json::value* topRank = Parts::Member(&_workshop, "topRankStatus");
        if (rank && rank->is_int64() && rank->as_int64() == 5 && topRank && topRank->is_string())
            if (const json::value* top = Parts::Member(statuses, std::string(topRank->as_string()).c_str()))
                return Parts::Data("cardGetCraftStatus", Complete(*top));
    }
    return Parts::Data("cardGetCraftStatus", _status);
}

ServerReply CraftWorkshop::Awaken(const GraphQLRequest& request) const {
    namespace Parts = CraftWorkshopParts;
    const json::value* awakenings = Parts::Member(&_workshop, "awakenings");
    const json::value* answer = Parts::Member(awakenings, Parts::InputString(request, "cardToAwakenUuid").c_str());
    // A copy without an entry of its own shares the default; a file without a default answers the
    // error code instead.
    if (!answer) answer = Parts::Member(awakenings, "default");
    if (!answer) return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"CRAFT_CANNOT_AWAKEN_CARD"}));
    return Parts::Data("craftAwakenToAlt", *answer);
}

ServerReply CraftWorkshop::FindCard(const GraphQLRequest& request) const {
    namespace Parts = CraftWorkshopParts;
    const std::string uuid = Parts::InputString(request, "cardUuid");
    // Created cards are found whether or not an awakening was asked for, since Awaken records
    // nothing.
    if (const json::value* created = Parts::Member(Parts::Member(&_workshop, "newCards"), uuid.c_str())) {
        json::value record = Record(*created);
        // Record brings along the shipped card's uuid, so the asked one is written over it.
        record.as_object()["uuid"] = uuid;
        return Parts::Data("cardFindByUuid", std::move(record));
    }
    // Once set, this reader answers the rest; the collection and the shipped record below serve
    // only without it.
    if (_readOthers) return _readOthers(request);
    if (const json::object* owned = _owned->FindCard(uuid)) return Parts::Data("cardFindByUuid", *owned);
    json::value record = _record;
    // A request without a uuid gets the shipped record under its own uuid.
    if (!uuid.empty()) record.as_object()["uuid"] = uuid;
    return Parts::Data("cardFindByUuid", std::move(record));
}

}  // namespace VMR::Standin
