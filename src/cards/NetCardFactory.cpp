/*
 * Fills the table that turns server records into card models, and looks records up in it. The
 * constructor registers a selector and an enricher for each record kind; CallMapper finds both by
 * type, lets the selector give the catalogue id, and has NetCardService create the model with the
 * enricher applied to it.
 */
#include "cards/NetCardFactory.h"
#include "contracts/api/records/FCardBattleAllNominalPowerVariationsStackFindManyPreview.h"
#include "contracts/api/records/FCardBattleFindManyByIanPreview.h"
#include "contracts/api/records/FCardBattleStackPreview.h"
#include "contracts/api/records/FGqlCard.h"
#include "contracts/gameplay/records/CardForDuel.h"
#include "contracts/gameplay/records/GqlCard.h"

#include "cards/NetCardService.h"

namespace VMR::Core::Services::Cards {

namespace Api = DTO::TcgApi;
namespace Gameplay = DTO::TcgGameplay;
namespace Game = DTO::TcgGame;

namespace {

template <class R>
std::optional<std::string> OwnCatalogId(const R& record) {
    return record.CatalogId;
}

// Wrappers of one owned card: a wrapper without its card has no catalogue id, so it converts to nothing.
template <class R>
std::optional<std::string> NestedCatalogId(const R& record) {
    return record.Card ? record.Card->CatalogId : std::nullopt;
}

// Repeats the null check of NestedCatalogId, as the enricher runs as a separate step and must not
// rely on the selector's result.
template <class R>
void EnrichNested(CardModel& card, const R& record) {
    if (record.Card) NetCardFactory::EnrichOwnedCard(card, *record.Card);
}

}  // namespace

// The enricher templates are instantiated here for each kind, so a record type that lacks one of
// the copied fields fails to compile at its registration.
NetCardFactory::NetCardFactory(const NetCardService& service) : _service(service) {
    AddMapper<Api::FGqlCard>(OwnCatalogId<Api::FGqlCard>, EnrichOwnedCard<Api::FGqlCard>);
    AddMapper<Gameplay::GqlCard>(OwnCatalogId<Gameplay::GqlCard>, EnrichOwnedCard<Gameplay::GqlCard>);
    AddMapper<Api::FCardBattleStackPreview>(NestedCatalogId<Api::FCardBattleStackPreview>,
                                            [](CardModel& card, const Api::FCardBattleStackPreview& record) {
                                                EnrichNested(card, record);
                                                // The count sits on the wrapper, not on the nested
                                                // card: a stack of 3 yields one model with the
                                                // nested card's fields and Count 3.
                                                card.Count = record.Count;
                                            });
    using AllVariations = Api::FCardBattleAllNominalPowerVariationsStackFindManyPreview;
    AddMapper<AllVariations>(NestedCatalogId<AllVariations>, [](CardModel& card, const AllVariations& record) {
        EnrichNested(card, record);
        card.Count = record.Count;
    });
    AddMapper<Api::FCardBattleFindManyByIanPreview>(NestedCatalogId<Api::FCardBattleFindManyByIanPreview>,
                                                    [](CardModel& card, const Api::FCardBattleFindManyByIanPreview& record) {
                                                        EnrichNested(card, record);
                                                        card.IsInDeck = record.InDeck;
                                                    });
    // Duel records don't set Version, IsLocked or ClaimableGoldFromLore; those keep whatever the
    // created model holds.
    AddMapper<Game::FCardForDuel>(OwnCatalogId<Game::FCardForDuel>, EnrichDuelCard<Game::FCardForDuel>);
    AddMapper<Gameplay::CardForDuel>(OwnCatalogId<Gameplay::CardForDuel>, EnrichDuelCard<Gameplay::CardForDuel>);
}

// The type is erased here, so value must point to an object of exactly the type kind names; the
// stored functions cast it back unchecked.
std::shared_ptr<CardModel> NetCardFactory::CallMapper(const void* value, std::type_index kind, const std::string& kindName) const {
    if (!value) return nullptr;
    const auto selector = _selectors.find(kind);
    const auto enricher = _enrichers.find(kind);
    if (selector == _selectors.end() || enricher == _enrichers.end()) {
        _log.Error("There is no mapping implementation for DTO type : " + kindName);
        return nullptr;
    }
    const auto& enrich = enricher->second;
    // The lambda captures locals by reference, so it is valid only during this Create call and
    // must not be stored.
    auto model = _service.Create(selector->second(value).value_or(""), [&](CardModel& card) { enrich(card, value); });
    if (!model) _log.Error("Mapper error for DTO type : " + kindName);
    return model;
}

}  // namespace VMR::Core::Services::Cards
