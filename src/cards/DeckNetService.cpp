/*
 * Turns deck operations into GraphQL requests. A method fills the operation's variables where it
 * has any, then gives SendApiRoot the request and a pointer to the response member that holds the
 * answer. These methods are plain functions that return SendApiRoot's task, so their arguments are
 * read before they return. Only DeckUpdateOneAsync can finish without sending. The service keeps
 * no state besides the network reference, so no call depends on an earlier one here.
 */
#include "cards/DeckNetService.h"

#include <algorithm>

#include "cards/ApiRootRequest.h"
#include "contracts/api/operations/CardBackFindManyGQL.h"
#include "contracts/api/operations/DeckAutoDeckGQL.h"
#include "contracts/api/operations/DeckComputePowerGQL.h"
#include "contracts/api/operations/DeckCreateFromImportStringGQL.h"
#include "contracts/api/operations/DeckCreateOneGQL.h"
#include "contracts/api/operations/DeckDeleteOneGQL.h"
#include "contracts/api/operations/DeckFindManyGQL.h"
#include "contracts/api/operations/DeckFindManySpecialAttackGQL.h"
#include "contracts/api/operations/DeckFindOneGQL.h"
#include "contracts/api/operations/DeckFromImportStringGQL.h"
#include "contracts/api/operations/DeckGetExportStringGQL.h"
#include "contracts/api/operations/DeckUpdateOneGQL.h"
#include "contracts/api/records/DeckSpecialAttackInput.h"

namespace VMR::Core::Services::Cards {

namespace Api = DTO::TcgApi;
using Platform::CancellationToken;

namespace {

// Being a coroutine, it wraps a ready failure in a task, which lets a plain function return early.
// T needs a static Failure().
template <class T>
Platform::Task<T> Failed() {
    co_return T::Failure();
}

}  // namespace

// The operation takes no input, so the request is built without variables.
Platform::Task<DeckNetService::ListResponse<Api::FGqlCosmetic>> DeckNetService::GetCardBackManyAsync(CancellationToken token) {
    using GQL = Api::CardBackFindManyGQL;
    return SendApiRoot<GQL>(_net, GQL::Request(), &GQL::Response::CardBackFindMany, std::move(token));
}

Platform::Task<DeckNetService::ListResponse<Api::FGqlDeckBasic>> DeckNetService::GetDeckFindManyAsync(std::optional<DeckFilters> filters,
                                                                                                      CancellationToken token) {
    using GQL = Api::DeckFindManyGQL;
    GQL::Variables variables;
    // Without filters the input keeps its defaults. With IsComplete true and IsValidForRanked
    // unset, only the first carries a value.
    if (filters) {
        variables.Input.IsComplete = filters->IsComplete;
        variables.Input.IsValidForRanked = filters->IsValidForRanked;
    }
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckFindMany, std::move(token));
}

Platform::Task<DeckNetService::Response<Api::FGqlDeckExtended>> DeckNetService::GetDeckFindOneAsync(std::string deckUuid,
                                                                                                    CancellationToken token) {
    using GQL = Api::DeckFindOneGQL;
    GQL::Variables variables;
    variables.Input.Uuid = std::move(deckUuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckFindOne, std::move(token));
}

// Only the name goes into the request; cards, blasts and card back are put into a request by
// ToUpdateInput.
Platform::Task<DeckNetService::Response<Api::FCommandResult>> DeckNetService::DeckCreateOneAsync(std::string name, CancellationToken token) {
    using GQL = Api::DeckCreateOneGQL;
    GQL::Variables variables;
    variables.Input.Name = std::move(name);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckCreateOne, std::move(token));
}

// Describes the whole deck rather than the changes to it. The blast and card lists are set even
// when they are empty, so a deck without blasts gives an empty list and not an absent one.
Api::DeckUpdateOneInput DeckNetService::ToUpdateInput(const DeckModel& deck) {
    Api::DeckUpdateOneInput input;
    input.SpecialAttacks.emplace();
    // The level comes from the slot and not from the blast's own Level, which ParseToSAModel fills
    // with the zero-based index. Blasts in slots 0 and 2 are sent as levels 1 and 3.
    if (deck.SpecialAttacks)
        for (size_t slot = 0; slot < deck.SpecialAttacks->size(); ++slot)
            if (const auto& blast = (*deck.SpecialAttacks)[slot])
                input.SpecialAttacks->push_back(Api::DeckSpecialAttackInput{.Level = static_cast<int32_t>(slot) + 1, .Name = blast->Id});
    input.Uuid = deck.Uuid;
    input.Name = deck.Name;
    // Without a card back the field stays unset.
    if (deck.CardBack) input.CardBack = deck.CardBack->Id;
    // One list serves both the identifiers and the showcased check, so the two agree on what the
    // deck holds.
    const auto cards = deck.GetAllCardModels();
    input.CardsUuids.emplace();
    input.CardsUuids->reserve(cards.size());
    // A card that is null or has no Uuid still takes a place as a blank entry, so the list is as
    // long as the deck's.
    for (const auto& card : cards) input.CardsUuids->push_back(card ? card->Uuid.value_or("") : "");
    const auto& showcased = deck.ShowcasedCard;
    // The showcased Uuid must be present before the search, because two absent optionals compare
    // equal and would match a card that has none. If any test fails, the field stays unset.
    if (showcased && showcased->Uuid && !showcased->Uuid->empty() &&
        std::any_of(cards.begin(), cards.end(), [&](const auto& card) { return card && card->Uuid == showcased->Uuid; }))
        input.ShowcasedCardUuid = showcased->Uuid;
    return input;
}

Platform::Task<DeckNetService::Response<Api::FCommandResult>> DeckNetService::DeckUpdateOneAsync(std::shared_ptr<const DeckModel> deckModel,
                                                                                                 CancellationToken token) {
    using GQL = Api::DeckUpdateOneGQL;
    // Nothing to save: a failure, so that no caller takes it for a saved deck.
    if (!deckModel) return Failed<Response<Api::FCommandResult>>();
    // The input is copied out of the deck during this call, so later edits to the model do not
    // reach the request.
    GQL::Variables variables;
    variables.Input = ToUpdateInput(*deckModel);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckUpdateOne, std::move(token));
}

// The blasts are read in full before this returns, so the reference need only live for the call.
// The answer is a list of cards, not a deck.
Platform::Task<DeckNetService::ListResponse<Api::FGqlCard>> DeckNetService::GetAutoDeckAsync(
    const std::optional<std::vector<std::optional<Scenes::Main::NewCollection::SAModel>>>& blasts,
    std::optional<std::vector<DTO::TcgCommon::CardElement>> cardColors, Uuids prefilledUuids, CancellationToken token) {
    using GQL = Api::DeckAutoDeckGQL;
    GQL::Variables variables;
    // An absent list of prefilled cards stays absent, as do absent elements below; the blast list
    // is set in either case and may be empty.
    variables.Input.CardsUuids = std::move(prefilledUuids);
    variables.Input.SpecialAttacks.emplace();
    if (blasts)
        for (const auto& blast : *blasts)
            if (blast) variables.Input.SpecialAttacks->push_back(Api::DeckSpecialAttackInput{.Level = blast->Level, .Name = blast->Id});
    variables.Input.Elements = std::move(cardColors);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckAutoDeck, std::move(token));
}

// Only the identifier is sent, so edits held in a DeckModel are not part of this request;
// DeckUpdateOneAsync is what sends them.
Platform::Task<DeckNetService::Response<Api::FDeckExportString>> DeckNetService::GetExportStringAsync(std::string deckUuid,
                                                                                                     CancellationToken token) {
    using GQL = Api::DeckGetExportStringGQL;
    GQL::Variables variables;
    variables.Input.Uuid = std::move(deckUuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckGetExportString, std::move(token));
}

// Sends the same input as GetDeckFromImportString but through the creating operation, and the
// answer is a command result instead of a deck record.
Platform::Task<DeckNetService::Response<Api::FCommandResult>> DeckNetService::CreateDeckFromImportString(std::string importString,
                                                                                                         CancellationToken token) {
    using GQL = Api::DeckCreateFromImportStringGQL;
    GQL::Variables variables;
    variables.Input.ImportStr = std::move(importString);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckCreateFromImportString, std::move(token));
}

// The record type is the one DeckExtrasService::ParseDeckResponseToDeckModelAsync takes, so the
// answer can be turned into a full deck model.
Platform::Task<DeckNetService::Response<Api::FGqlDeckExtended>> DeckNetService::GetDeckFromImportString(std::string importString,
                                                                                                        CancellationToken token) {
    using GQL = Api::DeckFromImportStringGQL;
    GQL::Variables variables;
    variables.Input.ImportStr = std::move(importString);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckFromImportString, std::move(token));
}

// The deck is named by its identifier alone; the answer is a command result.
Platform::Task<DeckNetService::Response<Api::FCommandResult>> DeckNetService::DeckDeleteOneAsync(std::string uuid, CancellationToken token) {
    using GQL = Api::DeckDeleteOneGQL;
    GQL::Variables variables;
    variables.Input.Uuid = std::move(uuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckDeleteOne, std::move(token));
}

Platform::Task<DeckNetService::Response<Api::FDeckPower>> DeckNetService::ComputeDeckPowerAsync(Uuids cardUuids, DTO::TcgCommon::SpecialAttack,
                                                                                               CancellationToken token) {
    using GQL = Api::DeckComputePowerGQL;
    GQL::Variables variables;
    // An absent and an empty list are treated alike: CardsUuids is left unset.
    if (cardUuids && !cardUuids->empty()) {
        std::vector<std::string> once;
        once.reserve(cardUuids->size());
        // The search runs over the kept identifiers, not the source list, so moving strings out of
        // the source cannot disturb it. A, B, A becomes A, B. The cost grows with the square of
        // the list, at most 435 comparisons for 30 cards.
        for (auto& uuid : *cardUuids)
            if (std::find(once.begin(), once.end(), uuid) == once.end()) once.push_back(std::move(uuid));
        variables.Input.CardsUuids = std::move(once);
    }
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::DeckComputePower, std::move(token));
}

// Takes no input, like GetCardBackManyAsync; the list does not depend on a particular deck
// argument.
Platform::Task<DeckNetService::ListResponse<Api::FDeckSpecialAttack>> DeckNetService::GetSpecialAttackList(CancellationToken token) {
    using GQL = Api::DeckFindManySpecialAttackGQL;
    return SendApiRoot<GQL>(_net, GQL::Request(), &GQL::Response::DeckFindManySpecialAttack, std::move(token));
}

}  // namespace VMR::Core::Services::Cards
