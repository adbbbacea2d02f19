/*
 * Loads six JSON catalogues from the read-only data folder and answers lookups in them. Prefetch
 * can start the parses before a service exists; Initialize then launches InitializeAsync, where
 * ReadAsync fills one map per file from the prefetched parse or from a fresh read. A file that
 * fails leaves its map absent, which the lookups treat as nothing found. _isReady is set last, and
 * the Async getters wait on it before they use the same Get as the synchronous ones.
 */
#include "cards/CatalogsService.h"

#include <exception>
#include <filesystem>
#include <tuple>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CatalogsUtils.h"
#include "platform/app/Application.h"
#include "platform/task/WhenAll.h"
#include "utils/WorkerParse.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Catalogs {

using namespace Models;
using Platform::CancellationToken;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

template <class T>
size_t CountOf(const CatalogsService::Map<T>& map) {
    return map ? map->size() : 0;
}

// Prefetch and ReadAsync both build their paths here; the text has to come out the same on both
// sides for a prefetched parse to be used.
std::string PathOf(const std::string& folder, std::string_view fileName) {
    return (std::filesystem::path(folder) / std::string(CatalogsUtils::FOLDER) / std::string(fileName)).string();
}

template <class T>
using Pending = Utils::WorkerParse::Pending<CatalogsService::Map<T>>;

}  // namespace

// ReadAsync picks its parse out of the tuple by type, which compiles only while each catalogue
// type occurs once in it.
struct CatalogsPrefetch {
    std::tuple<Pending<CatalogCard>, Pending<CatalogIv>, Pending<CatalogChest>, Pending<CatalogMintPass>,
               Pending<CatalogSouvenirCard>, Pending<CatalogShopItem>>
        Parses;
};

std::shared_ptr<CatalogsPrefetch> CatalogsService::Prefetch(const std::string& readOnlyFolder) {
    auto prefetch = std::make_shared<CatalogsPrefetch>();
    auto start = [&]<class T>(Pending<T>& pending, std::string_view fileName) {
        pending = Utils::WorkerParse::Prefetch<Map<T>>(PathOf(readOnlyFolder, fileName));
    };
    // The names bind by position, so their order has to follow the tuple's; start takes T from the
    // parse it is given, and a swapped pair would parse a file as the wrong record type.
    auto& [cards, ivs, chests, mintPasses, souvenirCards, shopItems] = prefetch->Parses;
    start(cards, CatalogsUtils::CARDS_MAP);
    start(ivs, CatalogsUtils::IV_MAP);
    start(chests, CatalogsUtils::CHESTS_MAP);
    start(mintPasses, CatalogsUtils::MINT_PASSES);
    start(souvenirCards, CatalogsUtils::SOUVENIR_CARDS);
    start(shopItems, CatalogsUtils::SHOP_ITEMS);
    return prefetch;
}

CatalogsService::CatalogsService(std::shared_ptr<CatalogsPrefetch> prefetched) : _prefetched(std::move(prefetched)) {}

CatalogsService::~CatalogsService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void CatalogsService::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    InitializeAsync(_token->Token()).Forget();
}

// Cancels the reads under way but leaves the maps and _isReady alone, so catalogues already stored
// can still be looked up.
void CatalogsService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

template <class T>
Platform::Task<> CatalogsService::ReadAsync(std::string_view fileName, Map<T>& target, CancellationToken token) {
    const auto path = PathOf(Platform::Application::ReadOnlyDataPath(), fileName);
    // Taken once: a later read of the file reads it again. One prefetched from another folder is dropped.
    Pending<T> prefetched;
    if (_prefetched) prefetched = std::move(std::get<Pending<T>>(_prefetched->Parses));
    try {
        // The two largest would hold the loop for milliseconds: parsed on the file worker.
        if (prefetched.IsValid() && prefetched.Path() == path)
            target = co_await Utils::WorkerParse::TakeAsync(std::move(prefetched), token);
        else
            target = co_await Utils::WorkerParse::ReadAndParseAsync<Map<T>>(path, token);
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled read goes out as cancelled, ahead of the handler below, which could log it
        // as a failure and clear the map.
        throw;
    } catch (const std::exception& error) {
        // Whatever went wrong with this file, the others still load.
        _log.Error("Failed to read " + path + ": " + error.what());
        target.reset();
    }
}

Platform::Task<> CatalogsService::InitializeAsync(CancellationToken token) {
    // The files do not depend on each other: all given to the worker at once, they come back together
    // instead of one a frame.
    std::vector<Platform::Task<>> reading;
    reading.push_back(ReadAsync(CatalogsUtils::CARDS_MAP, _cards, token));
    reading.push_back(ReadAsync(CatalogsUtils::IV_MAP, _ivs, token));
    reading.push_back(ReadAsync(CatalogsUtils::CHESTS_MAP, _chests, token));
    reading.push_back(ReadAsync(CatalogsUtils::MINT_PASSES, _mintPasses, token));
    reading.push_back(ReadAsync(CatalogsUtils::SOUVENIR_CARDS, _souvenirCards, token));
    reading.push_back(ReadAsync(CatalogsUtils::SHOP_ITEMS, _shopItems, token));
    auto all = Platform::WhenAll(std::move(reading), token);
    co_await all;
    // After a cancellation _isReady stays false, so those waiting in GetAsync go on until their
    // own token ends the wait.
    if (token.IsCancellationRequested()) co_return;
    _log.Info(std::to_string(CountOf(_cards)) + " card(s), " + std::to_string(CountOf(_ivs)) + " iv(s), " +
              std::to_string(CountOf(_chests)) + " chest(s), " + std::to_string(CountOf(_mintPasses)) +
              " mint pass(es), " + std::to_string(CountOf(_shopItems)) + " shop item(s) and " +
              std::to_string(CountOf(_souvenirCards)) + " souvenir card(s) in catalogs!");
    _isReady = true;
}

// True marks a catalogue keyed by IAN: "1020110001001-1-KORVELL-FIRE-3-S" is cut to
// "1020110001001" before the search. Variants and shop items pass false, since their whole key
// counts.
const CatalogCard* CatalogsService::GetCard(std::string_view ianOrCatalogId) const { return Get(_cards, ianOrCatalogId, true); }
const CatalogIv* CatalogsService::GetIv(std::string_view catalogId) const { return Get(_ivs, catalogId, false); }
const CatalogChest* CatalogsService::GetChest(std::string_view ian) const { return Get(_chests, ian, true); }
const CatalogMintPass* CatalogsService::GetMintPass(std::string_view ian) const { return Get(_mintPasses, ian, true); }
const CatalogSouvenirCard* CatalogsService::GetSouvenirCard(std::string_view ian) const {
    return Get(_souvenirCards, ian, true);
}
const CatalogShopItem* CatalogsService::GetShopItem(std::string_view sku) const { return Get(_shopItems, sku, false); }

// Absent names compare equal, so asking with no name returns the first chest that has none, if
// there is one.
const CatalogChest* CatalogsService::GetChestByName(const std::optional<std::string>& name) const {
    if (!_chests) return nullptr;
    for (const auto& [ian, chest] : *_chests)
        if (chest.Name == name) return &chest;
    return nullptr;
}

// The pointers lead into _cards and are good only while that map stays in place. With no root
// given, the cards without a root are the ones gathered.
std::vector<const CatalogCard*> CatalogsService::GetCardsFromRootIAN(const std::optional<std::string>& rootIan) const {
    std::vector<const CatalogCard*> cards;
    if (!_cards) return cards;
    for (const auto& [ian, card] : *_cards)
        if (card.RootIan == rootIan) cards.push_back(&card);
    return cards;
}

std::vector<std::string> CatalogsService::GetCardsFromSeason(int season) const {
    std::vector<std::string> ians;
    if (!_cards) return ians;
    for (const auto& [ian, card] : *_cards)
        if (card.Season == season) ians.push_back(ian);
    return ians;
}

std::vector<std::string> CatalogsService::GetShopItemsSku() const {
    std::vector<std::string> skus;
    if (!_shopItems) return skus;
    // An item priced 0 is listed and one priced 5 is not; an item without a SKU adds an empty
    // text, so callers can meet one.
    for (const auto& [key, item] : *_shopItems)
        if (!(item.PriceArk > 0)) skus.push_back(item.Sku.value_or(""));
    return skus;
}

// Null means no variant was found or none applies; a pointer to an absent list means the variant
// has no runes of its own. The id must match in full, so ranks 2 and 3 of one card are separate
// variants. Before _ivs is stored, a card that should have runes also ends in the error line.
const std::optional<std::vector<CatalogRune>>* CatalogsService::GetRunes(const Cards::CardModel* card) const {
    if (!card || !card->ShouldHaveRunes()) return nullptr;
    const auto catalogId = CatalogsUtils::GetCatalogId(card);
    if (const auto* iv = GetIv(catalogId)) return &iv->Runes;
    _log.Error("Card " + card->Name.value_or("") + " (" + catalogId + ") should have rune(s) but none was found!");
    return nullptr;
}

// The key is held by value because the caller's text may be gone when the wait ends. The lookup
// comes after the wait, so null then means no such key or an unreadable file, not a load still
// running.
template <class T>
Platform::Task<const T*> CatalogsService::GetAsync(const Map<T>& target, std::string key, bool isIan, CancellationToken token) {
    co_await Platform::WaitUntil([this] { return _isReady; }, token);
    co_return Get(target, key, isIan);
}

Platform::Task<const CatalogCard*> CatalogsService::GetCardAsync(std::string ianOrCatalogId, CancellationToken token) {
    return GetAsync(_cards, std::move(ianOrCatalogId), true, std::move(token));
}
Platform::Task<const CatalogIv*> CatalogsService::GetIvAsync(std::string catalogId, CancellationToken token) {
    return GetAsync(_ivs, std::move(catalogId), false, std::move(token));
}
Platform::Task<const CatalogChest*> CatalogsService::GetChestAsync(std::string ian, CancellationToken token) {
    return GetAsync(_chests, std::move(ian), true, std::move(token));
}
Platform::Task<const CatalogMintPass*> CatalogsService::GetMintPassAsync(std::string ian, CancellationToken token) {
    return GetAsync(_mintPasses, std::move(ian), true, std::move(token));
}
Platform::Task<const CatalogSouvenirCard*> CatalogsService::GetSouvenirCardAsync(std::string ian, CancellationToken token) {
    return GetAsync(_souvenirCards, std::move(ian), true, std::move(token));
}

}  // namespace VMR::Core::Services::Catalogs
