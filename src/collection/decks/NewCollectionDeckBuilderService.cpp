/*
 * Turns deck requests to the server into plain results and builds card-back models and automatic
 * decks. Deck reads go through the net service and then the extras parser, while GetAutoDeck maps
 * the returned cards itself and adds box art and a showcased card. Duplicating and saving an
 * automatic deck share the same two steps: create an empty deck for its id, then update it with
 * the record. The default card back is loaded in the background from Initialize, so CardBackMain
 * can still be null when another method runs.
 */
#include "collection/decks/NewCollectionDeckBuilderService.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "assets/AddressablesService.h"
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "cards/DeckExtrasService.h"
#include "cards/NetCardService.h"
#include "matchmaking/DeckSelectionService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using DTO::TcgCommon::CardElement;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

NewCollectionDeckBuilderService::NewCollectionDeckBuilderService(Services::Cards::DeckNetService& net, Services::Cards::DeckExtrasService& extras,
                                                                 Services::Localization::LocalizationService& localization,
                                                                 Services::Addressables::AddressablesService& addressables,
                                                                 Services::Cards::NetCardService& cards,
                                                                 Services::Addressables::DeckBoxExtrasLibrary& boxes,
                                                                 Services::Matchmaking::DeckSelectionService& deckSelection)
    : _net(net), _extras(extras), _localization(localization), _addressables(addressables), _cards(cards), _boxes(boxes),
      _deckSelection(deckSelection) {}

NewCollectionDeckBuilderService::~NewCollectionDeckBuilderService() { Extensions::CancelAndDispose(_life); }

// The token source has to be set first, because the build reads its token before its first wait.
void NewCollectionDeckBuilderService::Initialize() {
    _life = std::make_unique<Platform::CancellationTokenSource>();
    BuildMainCardBackAsync().Forget();
}

void NewCollectionDeckBuilderService::Dispose() { Extensions::CancelAndDispose(_life); }

Platform::Task<> NewCollectionDeckBuilderService::BuildMainCardBackAsync() {
    DTO::TcgApi::FGqlCosmetic main;
    // Only the id and ownership are filled: the model's art and texts are both found through the
    // id, and being owned leaves it unlocked.
    main.Id = std::string(CARD_BACK_ID_MAIN);
    main.Owned = true;
    // Copied to a local before the wait, since reading the member afterwards would touch a service
    // that may be gone.
    const Platform::CancellationToken life = _life->Token();
    auto model = co_await GetCardBackModelAsync(std::move(main));
    // The collection may have closed while the picture loaded: the service is gone then.
    if (life.IsCancellationRequested()) co_return;
    CardBackMain = std::move(model);
}

// The token has no name and isn't read here, so a cancelled caller still gets a model and has to
// test its own token after the wait. From the sprite's load onward only locals are used, not
// members.
Platform::Task<std::shared_ptr<CardBackModel>> NewCollectionDeckBuilderService::GetCardBackModelAsync(DTO::TcgApi::FGqlCosmetic cardback,
                                                                                                       Platform::CancellationToken) {
    // A record without an id goes on with an empty one; it isn't rejected.
    const std::string id = cardback.Id.value_or("");
    // The texts come from the application's service, which outlives this one across the picture's load.
    auto& localization = _localization;
    auto model = std::make_shared<CardBackModel>();
    model->CardBackSprite = co_await _addressables.GetSingleAsync<Platform::Sprite>(id, true);
    model->Id = id;
    model->IsLocked = !cardback.Owned;
    // Shared start of the three text keys: an id of "sample" gives "entity/card-back/sample/name"
    // and the same path ending in "/description" and "/unlock".
    const std::string prefix = "entity/card-back/" + id;
    model->Name = localization.Get(prefix + "/name");
    model->Description = localization.Get(prefix + "/description");
    model->UnlockCondition = localization.Get(prefix + "/unlock");
    co_return model;
}

Platform::Task<NewCollectionDeckBuilderService::DeckPtr> NewCollectionDeckBuilderService::GetDeckFindOneAsync(std::string deckUuid,
                                                                                                              Platform::CancellationToken token) {
    auto response = co_await _net.GetDeckFindOneAsync(std::move(deckUuid), token);
    // Tested before the extras service is used, so neither a refusal nor a cancelled token starts
    // the parsing.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return nullptr;
    co_return co_await _extras.ParseDeckResponseToDeckModelAsync(response.Data());
}

// Follows the same path as GetDeckFindOneAsync, with the deck string in place of an id, and gives
// null in the same cases.
Platform::Task<NewCollectionDeckBuilderService::DeckPtr> NewCollectionDeckBuilderService::ImportDeckAsync(std::string deckString,
                                                                                                          Platform::CancellationToken token) {
    auto response = co_await _net.GetDeckFromImportString(std::move(deckString), token);
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return nullptr;
    co_return co_await _extras.ParseDeckResponseToDeckModelAsync(response.Data());
}

Platform::Task<std::string> NewCollectionDeckBuilderService::DeckCreateOneAsync(std::string name, Platform::CancellationToken token) {
    auto response = co_await _net.DeckCreateOneAsync(std::move(name), token);
    if (!response.IsSuccess()) co_return std::string();
    // A successful reply that carries no id also ends as the empty string, so callers need just
    // one test for failure.
    co_return response.Data()->EntityUuid.value_or("");
}

Platform::Task<NewCollectionDeckBuilderService::CommandResponse> NewCollectionDeckBuilderService::DeckUpdateOneAsync(
    DeckPtr deck, Platform::CancellationToken token) {
    co_return co_await _net.DeckUpdateOneAsync(std::move(deck), token);
}

// Changes the record passed in: once the deck is created, the record holds the new id, even if the
// save after it fails. A caller that still needs the old id has to keep it or pass a copy.
Platform::Task<std::optional<std::string>> NewCollectionDeckBuilderService::DuplicateDeckAsync(DeckPtr deck, Platform::CancellationToken token) {
    if (!deck) co_return std::nullopt;
    const std::string uuid = co_await DeckCreateOneAsync(deck->Name.value_or(""), token);
    // An empty id means there is no deck to save into, so the record is left untouched.
    if (token.IsCancellationRequested() || uuid.empty()) co_return std::nullopt;
    deck->Uuid = uuid;
    auto response = co_await DeckUpdateOneAsync(deck, token);
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return std::nullopt;
    co_return uuid;
}

// The empty string stands for a refusal, a cancelled token and a reply without a string alike.
Platform::Task<std::string> NewCollectionDeckBuilderService::ExportStringDeckAsync(std::string deckUuid, Platform::CancellationToken token) {
    auto response = co_await _net.GetExportStringAsync(std::move(deckUuid), token);
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return std::string();
    co_return response.Data()->ExportStr.value_or("");
}

Platform::Task<bool> NewCollectionDeckBuilderService::DeleteDeckAsync(std::string deckUuid, Platform::CancellationToken token) {
    // Passed without a move, because the id is needed again below to unselect the deck.
    auto response = co_await _net.DeckDeleteOneAsync(deckUuid, token);
    if (token.IsCancellationRequested()) co_return false;
    if (response.IsSuccess()) _deckSelection.Unselect(deckUuid);
    co_return response.IsSuccess();
}

// Counts the cards per element, then returns the first element on the wheel whose count equals the
// highest. With 3 WATER, 3 FIRE and 2 cards without an element the highest is 3, and FIRE wins
// because it comes first. An empty list finds no group and gives nullopt.
std::optional<CardElement> NewCollectionDeckBuilderService::BoxElement(const std::vector<DeckModel::CardModelPtr>& cards) {
    // Cards without an element are counted under the nullopt key, so they take part in the highest
    // count.
    std::map<std::optional<CardElement>, int> counts;
    for (const auto& card : cards)
        if (card) ++counts[card->Element];
    int highest = 0;
    for (const auto& [element, count] : counts) highest = std::max(highest, count);
    // The order is the tie-break, so moving an entry changes which box a tied deck gets.
    static constexpr std::array<CardElement, 7> WHEEL = {CardElement::FIRE, CardElement::LIFE, CardElement::EARTH, CardElement::LIGHT,
                                                         CardElement::DARK, CardElement::AIR,  CardElement::WATER};
    for (CardElement element : WHEEL) {
        // Only real elements are looked up: at 4 cards without an element and 4 EARTH, EARTH is
        // returned, while at 5 to 4 nothing matches.
        const auto found = counts.find(element);
        if (found != counts.end() && found->second == highest) return element;
    }
    // Only the cards without an element lead: the library's default box.
    return std::nullopt;
}

// One pass that keeps the best card so far. It returns null when no card has a usable IAN.
DeckModel::CardModelPtr NewCollectionDeckBuilderService::Showcase(const std::vector<DeckModel::CardModelPtr>& cards) {
    DeckModel::CardModelPtr best;
    int64_t bestIan = 0;
    for (const auto& card : cards) {
        if (!card || !card->IAN || card->IAN->empty()) continue;
        const std::string& text = *card->IAN;
        int64_t ian = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ian);
        // The whole text has to be a number: "12a" stops at the letter and is skipped, as is a
        // value too large for 64 bits.
        if (error != std::errc() || end != text.data() + text.size()) continue;
        // Power decides first, then the IAN compared as a number: at equal power 100 beats 99,
        // which a text comparison would reverse. On a full tie the earlier card stays.
        if (!best || card->CurrentPower > best->CurrentPower || (card->CurrentPower == best->CurrentPower && ian > bestIan)) {
            best = card;
            bestIan = ian;
        }
    }
    return best;
}

// Null means the request was refused or cancelled. A deck without cards is a different result: it
// has its name and blasts, but no box art or showcased card.
Platform::Task<NewCollectionDeckBuilderService::DeckPtr> NewCollectionDeckBuilderService::GetAutoDeck(
    std::string name, std::shared_ptr<DeckModel::SpecialAttackList> specialAttacks, std::vector<CardElement> cardElements,
    std::vector<std::string> prefilledUuids, Platform::CancellationToken token) {
    std::optional<DeckModel::SpecialAttackList> blasts;
    // The request gets its own copy of the list, while the deck later shares the caller's pointer;
    // a null list is sent as an absent one.
    if (specialAttacks) blasts = *specialAttacks;
    auto response = co_await _net.GetAutoDeckAsync(blasts, std::move(cardElements), std::move(prefilledUuids), token);
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return nullptr;
    auto cards = co_await _cards.MapListAsync(response.Data(), 10, token);
    auto deck = std::make_shared<DeckModel>();
    deck->Name = std::move(name);
    deck->SpecialAttacks = std::move(specialAttacks);
    // Leaves before the box and showcase steps, which need cards to choose from.
    if (cards.empty()) co_return deck;
    deck->SetCardModels(cards);
    // One element picks both pictures, so the box and its info art match; nullopt is passed on as
    // it is.
    const auto element = BoxElement(cards);
    deck->BoxAsset = _boxes.GetBoxSprite(element);
    deck->BoxInfoAsset = _boxes.GetBoxInfoSprite(element);
    deck->ShowcasedCard = Showcase(cards);
    co_return deck;
}

// Finds the target id first, then writes the model there. Nullopt means no update was sent, for
// want of a model or an id; otherwise the server's response is returned, even if it reports a
// failure.
Platform::Task<std::optional<NewCollectionDeckBuilderService::CommandResponse>> NewCollectionDeckBuilderService::SaveAutoDeckAsync(
    DeckPtr model, DeckPtr prefilledDeck, Platform::CancellationToken token) {
    if (!model) co_return std::nullopt;
    // Each request named before it is awaited: an await inside a conditional or a return miscompiles.
    std::string uuid;
    if (prefilledDeck) {
        uuid = prefilledDeck->Uuid.value_or("");
    } else {
        auto create = DeckCreateOneAsync(model->Name.value_or(""), token);
        uuid = co_await std::move(create);
    }
    // Covers both branches: a prefilled deck without an id and a creation that gave none.
    if (uuid.empty()) co_return std::nullopt;
    // The model takes the target's id before the update, and the caller's record keeps it
    // afterwards.
    model->Uuid = std::move(uuid);
    auto update = DeckUpdateOneAsync(model, token);
    CommandResponse response = co_await std::move(update);
    co_return response;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
