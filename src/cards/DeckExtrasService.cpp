/*
 * Builds deck models from server records along two paths that share SetSummary and
 * LoadCardBackAsync. The full path also converts the cards side by side, waits for them, settles
 * the showcased card and sorts. The summary path keeps only counts, worked out by its two entry
 * points because their records hold them differently. The Initial fields come from the record, not
 * from the converted cards.
 */
#include "cards/DeckExtrasService.h"

#include "assets/AddressablesService.h"
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Services::Cards {

using Scenes::Main::NewCollection::CardBackModel;
using Scenes::Main::NewCollection::SAModel;
namespace Api = DTO::TcgApi;

std::shared_ptr<DeckExtrasService::DeckModel::SpecialAttackList> DeckExtrasService::ParseToSAModel(
    const std::optional<std::vector<Api::FGqlDeckSpecialAttack>>& blasts) const {
    // Slots that no blast fills stay empty, and an absent list still gives three slots rather than
    // null.
    auto slots = std::make_shared<DeckModel::SpecialAttackList>(3);
    if (!blasts) return slots;
    for (const auto& blast : *blasts) {
        // Level 1 goes to slot 0 and level 3 to slot 2; level 0 gives -1 and level 4 gives 3, so
        // both are skipped.
        const int index = blast.Level - 1;
        if (index < 0 || index >= 3) continue;
        SAModel model;
        model.Id = blast.Name;
        // The model holds the zero-based slot, while the icon lookup below takes the server's
        // level: a level 2 blast is stored as 1 but asks for icon 2.
        model.Level = index;
        model.Icon = _blasts.GetIcon(blast.Name, blast.Level);
        model.Title = _localization.Get("entity/blast/" + Utils::StringUtils::SanitizeEnum(blast.Name) + "/name");
        (*slots)[static_cast<size_t>(index)] = std::move(model);
    }
    return slots;
}

// Works for both record types because they share these field names. Counts, card back and
// showcased card are left to the callers.
template <class R>
void DeckExtrasService::SetSummary(DeckModel& model, const R& record) const {
    model.Uuid = record.Uuid;
    model.Name = record.Name;
    model.InitialDeckIsComplete = record.IsComplete;
    model.InitialPowerSum = record.PowerSum;
    // Takes the last entry without comparing, so it relies on the record listing blasts by rising
    // level: levels 1, 2 give 2, and no blasts give 0.
    model.HighestBlastLevel = record.SpecialAttacks && !record.SpecialAttacks->empty() ? record.SpecialAttacks->back().Level : 0;
    model.SpecialAttacks = ParseToSAModel(record.SpecialAttacks);
    model.isValid = record.IsComplete;
    model.BoxAsset = _boxes.GetBoxSprite(record.Element);
    model.BoxInfoAsset = _boxes.GetBoxInfoSprite(record.Element);
}

int32_t DeckExtrasService::FieldCount(const std::optional<std::vector<Api::FGqlCard>>& cards) const {
    int32_t count = 0;
    if (!cards) return count;
    for (const auto& card : *cards) {
        // The catalog decides the card type, so a card without a catalog id or without a catalog
        // entry is not counted.
        const auto* catalogCard = card.CatalogId ? _catalogs.GetCard(*card.CatalogId) : nullptr;
        if (catalogCard && catalogCard->Type == DTO::TcgCommon::CardType::FIELD) ++count;
    }
    return count;
}

// A blank or absent key still gives the deck a CardBack, only without a sprite. It is attached
// last, once picture and texts are in place.
Platform::Task<> DeckExtrasService::LoadCardBackAsync(DeckPtr deck, std::optional<std::string> key) {
    // A deck that names no card back has no picture to ask for.
    std::shared_ptr<Platform::Sprite> sprite;
    if (!Utils::StringUtils::IsBlank(key.value_or(""))) sprite = co_await _addressables.GetSingleAsync<Platform::Sprite>(*key, true);
    auto back = std::make_shared<CardBackModel>();
    back->CardBackSprite = std::move(sprite);
    back->Id = key.value_or("");
    const std::string prefix = "entity/card-back/" + back->Id;
    back->Name = _localization.Get(prefix + "/name");
    back->Description = _localization.Get(prefix + "/description");
    back->UnlockCondition = _localization.Get(prefix + "/unlock");
    deck->CardBack = std::move(back);
}

// The parameters are taken by value so that they outlive the suspension. Cards join the deck as
// their conversions finish, which need not be the record's order.
Platform::Task<> DeckExtrasService::AddCardToDeckAsync(DeckPtr deck, Api::FGqlCard card, Platform::CancellationToken token) {
    auto model = co_await _cards.MapAsync(std::move(card), std::move(token));
    deck->AddCardModels(model);
}

Platform::Task<DeckExtrasService::DeckPtr> DeckExtrasService::ParseDeckResponseToDeckModelAsync(std::optional<Api::FGqlDeckExtended> deck) {
    if (!deck) co_return nullptr;
    auto model = std::make_shared<DeckModel>();
    SetSummary(*model, *deck);
    model->InitialFieldCount = FieldCount(deck->Cards);
    // Counted from the record, so a showcased card added further down is not included.
    model->InitialTotalCards = deck->Cards ? static_cast<int32_t>(deck->Cards->size()) : 0;
    co_await LoadCardBackAsync(model, deck->CardBack);

    std::vector<Platform::Task<>> additions;
    if (deck->Cards) {
        additions.reserve(deck->Cards->size());
        for (const auto& card : *deck->Cards) additions.push_back(AddCardToDeckAsync(model, card, {}));
    }
    // Every card must have joined before the search below, or a showcased card whose conversion
    // was still running would look missing and be added again.
    co_await Platform::WhenAll(std::move(additions));

    if (deck->ShowcasedCard) {
        model->ShowcasedCard = co_await _cards.MapAsync(*deck->ShowcasedCard, {});
        if (const auto& showcased = model->ShowcasedCard) {
            bool inDeck = false;
            // The showcased card was converted on its own, so it is matched by Uuid and not by
            // pointer.
            for (const auto& card : model->GetAllCardModels())
                if (card && card->Uuid == showcased->Uuid) inDeck = true;
            if (!inDeck) model->AddCardModels(showcased);
        }
    }
    // Runs last so that the order also covers a showcased card added just above.
    model->Sort();
    co_return model;
}

template <class R>
Platform::Task<DeckExtrasService::DeckPtr> DeckExtrasService::SummaryAsync(std::optional<R> deck, int32_t fieldCount, int32_t totalCards) {
    auto model = std::make_shared<DeckModel>();
    if (!deck) co_return model;
    model->Name = deck->Name;
    model->Uuid = deck->Uuid;
    // Set on the model only; unlike the full conversion, it is not added to the deck's cards.
    if (deck->ShowcasedCard) model->ShowcasedCard = co_await _cards.MapAsync(*deck->ShowcasedCard, {});
    SetSummary(*model, *deck);
    model->InitialFieldCount = fieldCount;
    model->InitialTotalCards = totalCards;
    co_await LoadCardBackAsync(model, deck->CardBack);
    co_return model;
}

Platform::Task<DeckExtrasService::DeckPtr> DeckExtrasService::ParseDeckManyResponseToDeckModel(std::optional<Api::FGqlDeckBasic> deck) {
    // Both counts are read before the record is moved away below. With 27 battle and 3 field
    // cards, fields is 3 and total is 30.
    const int32_t fields = deck ? deck->CardsFieldCount : 0;
    const int32_t total = deck ? deck->CardsBattleCount + deck->CardsFieldCount : 0;
    return SummaryAsync(std::move(deck), fields, total);
}

Platform::Task<DeckExtrasService::DeckPtr> DeckExtrasService::ParseDeckOneToReduceDeckModelAsync(std::optional<Api::FGqlDeckExtended> deck,
                                                                                                 Platform::CancellationToken) {
    // This record has no ready counts, so they are taken from its card list, again before the
    // move.
    const int32_t fields = deck ? FieldCount(deck->Cards) : 0;
    const int32_t total = deck && deck->Cards ? static_cast<int32_t>(deck->Cards->size()) : 0;
    return SummaryAsync(std::move(deck), fields, total);
}

}  // namespace VMR::Core::Services::Cards
