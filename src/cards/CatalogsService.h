#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/models/CatalogCard.h"
#include "cards/models/CatalogChest.h"
#include "cards/models/CatalogIv.h"
#include "cards/models/CatalogMintPass.h"
#include "cards/models/CatalogShopItem.h"
#include "cards/models/CatalogSouvenirCard.h"
#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"
#include "utils/OrderedMap.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Services::Catalogs {

// The six files' parses, started before the service is made; the service takes them at its start.
struct CatalogsPrefetch;

// The six static catalogues shipped in the read-only data folder, read once at start, one file after the
// other, and every lookup in them. Each map is stored as soon as its file is read (the synchronous
// lookups see it from then on) and stays absent when its file could not be read; the service becomes
// ready after the sixth file whatever happened to the others, so nobody waiting for it waits forever.
// Lookups hand out the service's own records, which never change once stored.
class CatalogsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "CatalogsService";
    // Keys of the IAN-keyed catalogues longer than an IAN are cut to it, so a catalogue id finds its card.
    static constexpr size_t IAN_LENGTH = 13;

    template <class T>
    using Map = std::optional<Utils::OrderedMap<T>>;

    using Inject = Platform::Deps<>;
    CatalogsService() = default;
    // Takes the parses a prefetch of the read-only folder started; a file it has none for is read as usual.
    explicit CatalogsService(std::shared_ptr<CatalogsPrefetch> prefetched);
    ~CatalogsService() override;

    // Starts the six files' parses on worker threads, for a service made later.
    static std::shared_ptr<CatalogsPrefetch> Prefetch(const std::string& readOnlyFolder);

    void Initialize() override;
    void Dispose() override;
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);

    bool IsReady() const { return _isReady; }

    const Models::CatalogCard* GetCard(std::string_view ianOrCatalogId) const;
    const Models::CatalogIv* GetIv(std::string_view catalogId) const;
    const Models::CatalogChest* GetChest(std::string_view ian) const;
    const Models::CatalogMintPass* GetMintPass(std::string_view ian) const;
    const Models::CatalogSouvenirCard* GetSouvenirCard(std::string_view ian) const;
    const Models::CatalogShopItem* GetShopItem(std::string_view sku) const;

    // Scans in file order, a new list each call.
    const Models::CatalogChest* GetChestByName(const std::optional<std::string>& name) const;
    std::vector<const Models::CatalogCard*> GetCardsFromRootIAN(const std::optional<std::string>& rootIan) const;
    std::vector<std::string> GetCardsFromSeason(int season) const;
    // The SKUs of the items sold through the app store: those whose ARK price is not above 0.
    std::vector<std::string> GetShopItemsSku() const;

    // The runes of a grade-S battle card's variant (possibly absent or empty); none for any other card.
    // A card that should have runes but has no variant is an error line.
    const std::optional<std::vector<Models::CatalogRune>>* GetRunes(const Cards::CardModel* card) const;

    // Wait for the catalogues, then look up; a cancelled token ends the wait as cancelled.
    Platform::Task<const Models::CatalogCard*> GetCardAsync(std::string ianOrCatalogId, Platform::CancellationToken token);
    Platform::Task<const Models::CatalogIv*> GetIvAsync(std::string catalogId, Platform::CancellationToken token);
    Platform::Task<const Models::CatalogChest*> GetChestAsync(std::string ian, Platform::CancellationToken token);
    Platform::Task<const Models::CatalogMintPass*> GetMintPassAsync(std::string ian, Platform::CancellationToken token);
    Platform::Task<const Models::CatalogSouvenirCard*> GetSouvenirCardAsync(std::string ian,
                                                                             Platform::CancellationToken token);

    template <class T>
    static const T* Get(const Map<T>& target, std::string_view key, bool isIan);

private:
    template <class T>
    Platform::Task<const T*> GetAsync(const Map<T>& target, std::string key, bool isIan, Platform::CancellationToken token);
    template <class T>
    Platform::Task<> ReadAsync(std::string_view fileName, Map<T>& target, Platform::CancellationToken token);

    Map<Models::CatalogCard> _cards;
    Map<Models::CatalogIv> _ivs;
    Map<Models::CatalogChest> _chests;
    Map<Models::CatalogMintPass> _mintPasses;
    Map<Models::CatalogSouvenirCard> _souvenirCards;
    Map<Models::CatalogShopItem> _shopItems;
    std::shared_ptr<CatalogsPrefetch> _prefetched;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log{LOG};
    bool _isReady = false;
};

template <class T>
const T* CatalogsService::Get(const Map<T>& target, std::string_view key, bool isIan) {
    if (!target || target->empty()) return nullptr;
    if (key.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) return nullptr;
    if (isIan && key.size() > IAN_LENGTH) key = key.substr(0, IAN_LENGTH);
    return target->Find(key);
}

}  // namespace VMR::Core::Services::Catalogs
