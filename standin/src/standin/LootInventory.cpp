/*
 * Answers the loot inventory query from the items of one fixture file. Install parses the file
 * once, keeps its item list and registers a handler that calls Answer. Answer takes the optional
 * filters from the request's variables and copies the items that pass Matches into the reply, in
 * fixture order.
 */
#include "standin/LootInventory.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace LootInventoryFilters {

using ReplyParts::Member;

bool Matches(const json::value& item, const json::value* types, const json::value* state) {
    const json::value* type = Member(item, "type");
    // An absent or empty list restricts nothing. With ["A", "B"] an item of type "B" passes; one
    // of type "C" or without a type is dropped.
    if (types && types->is_array() && !types->as_array().empty()) {
        bool listed = false;
        for (const auto& wanted : types->as_array()) listed = listed || (type && *type == wanted);
        if (!listed) return false;
    }
    if (state && state->is_string()) {
        const json::value* itemState = Member(item, "blockchainSate");
        if (!itemState || *itemState != *state) return false;
    }
    return true;
}

}  // namespace LootInventoryFilters

bool LootInventory::Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fixture, ec)) return true;
    boost::system::error_code parseError;
    const json::value document = json::parse(ReadFixtureText(fixture), parseError);
    // This form of parse reports errors without throwing, so a bad document and a missing member
    // both end in the one error below.
    const json::value* data = parseError ? nullptr : LootInventoryFilters::Member(document, "data");
    const json::value* answer = data ? LootInventoryFilters::Member(*data, "lootFindManyInventory") : nullptr;
    const json::value* items = answer ? LootInventoryFilters::Member(*answer, "items") : nullptr;
    if (!items || !items->is_array()) {
        error = fixture.string() + ": no data.lootFindManyInventory.items list";
        return false;
    }
    // Stored before the handler is registered, because Answer calls as_array on it unchecked. The
    // handler holds this object's address, so the object must stay in place while the endpoint can
    // call it.
    _items = *items;
    api.Handle(OPERATION, [this](const GraphQLRequest& request) { return Answer(request); });
    return true;
}

ServerReply LootInventory::Answer(const GraphQLRequest& request) const {
    const json::value* input = LootInventoryFilters::Member(request.Variables, "input");
    const json::value* filters = input ? LootInventoryFilters::Member(*input, "filters") : nullptr;
    const json::value* types = filters ? LootInventoryFilters::Member(*filters, "type") : nullptr;
    const json::value* state = filters ? LootInventoryFilters::Member(*filters, "blockchainSate") : nullptr;
    json::array kept;
    for (const auto& item : _items.as_array())
        if (LootInventoryFilters::Matches(item, types, state)) kept.push_back(item);
    json::object result{{"items", std::move(kept)}};
    json::object reply{{"data", json::object{{"lootFindManyInventory", std::move(result)}}}};
    return ServerReply::Json(json::serialize(reply));
}

}  // namespace VMR::Standin
