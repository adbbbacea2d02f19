/*
 * Declares the mapping from server records to shop models, together with the generic helper that
 * runs many mappings at once. MapContentAsync is the entry for the whole shop and calls down
 * through sections, rows and items; MapSerieAsync stands apart and serves the series details. The
 * injected services are shared by the mappings, which can be in flight at the same time.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contracts/api/records/FSerieUser.h"
#include "contracts/api/records/FShopContent.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shop/content/NewShopContentModel.h"
#include "shop/popups/NewShopSerieDetailsModel.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::Services::Purchase {
class PurchaseService;
}
namespace VMR::Core::Services::Cards {
class NetCardService;
}
namespace VMR::Platform {
struct StoreProduct;
}
namespace VMR::Core::Scenes::Main::NewShop {
class NewShopLibrary;
}

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

// Turns the server's shop records into the shop's models, with the store's products on phones.
class NewShopMapper {
public:
    static constexpr std::string_view LOG = "NewShopMapper";
    using ContentModel = Models::NewShopContentModel;
    using SectionModel = Models::NewShopSectionModel;
    using ItemModel = Models::NewShopItemModel;

    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Core::Services::Cards::RewardDisplayService,
                                  Core::Services::Addressables::AddressablesService, Core::Services::Catalogs::CatalogsService,
                                  Core::Services::Purchase::PurchaseService, NewShopLibrary, Core::Services::Cards::NetCardService>;
    // Only references are stored, so the services must outlive the mapper.
    NewShopMapper(Core::Services::Localization::LocalizationService& localization, Core::Services::Cards::RewardDisplayService& rewards,
                  Core::Services::Addressables::AddressablesService& assets, Core::Services::Catalogs::CatalogsService& catalogs,
                  Core::Services::Purchase::PurchaseService& purchase, NewShopLibrary& library, Core::Services::Cards::NetCardService& cards)
        : _localization(localization), _rewards(rewards), _assets(assets), _catalogs(catalogs), _purchase(purchase), _library(library),
          _cards(cards) {}
    // Mappings in flight use this object through its address, so it has to stay in place until the
    // tasks it started are done.
    NewShopMapper(const NewShopMapper&) = delete;
    NewShopMapper& operator=(const NewShopMapper&) = delete;

    // Does not finish until localization is ready, and throws if cancellation is seen after the
    // sections are mapped, so a caller gets a complete model or none.
    Platform::Task<ContentModel> MapContentAsync(DTO::TcgApi::FShopContent dto, Platform::CancellationToken token);
    Platform::Task<std::vector<SectionModel>> MapSectionsAsync(std::vector<DTO::TcgApi::FShopSection> dtos, Platform::CancellationToken token);
    Platform::Task<SectionModel> MapSectionAsync(DTO::TcgApi::FShopSection dto, Platform::CancellationToken token);
    // Takes one row. On phones the result can be shorter than the input, even empty, so positions
    // in it do not match the record's.
    Platform::Task<std::vector<ItemModel>> MapItemsAsync(std::vector<DTO::TcgApi::FShopItem> dtos, Platform::CancellationToken token);
    Platform::Task<ItemModel> MapItemAsync(DTO::TcgApi::FShopItem dto, Platform::CancellationToken token);
    // Absent when the record has no limit at all, which is different from a limit whose Current is
    // 0.
    static std::optional<Models::NewShopLimitModel> MapLimit(const DTO::TcgApi::FShopItem& dto);
    // Each pity card keeps the remaining count of the state it came from; a state whose card cannot be
    // converted is left out with its count.
    Platform::Task<Popups::Serie::NewShopSerieDetailsModel> MapSerieAsync(DTO::TcgCommon::ECardSerie type, DTO::TcgApi::FSerieUser serie,
                                                                         Platform::CancellationToken token);
    // An upper bound for the card conversions of one MapSerieAsync call that run together.
    // MapMultipleAsync has no such bound and starts everything it is given.
    static constexpr int SERIE_BATCH_SIZE = 50;

    // Every mapping is started before the first is awaited, so they wait together; the results keep the
    // input order whatever order they finish in. Absent without records or callback.
    template <class TDto, class TModel>
    static Platform::Task<std::optional<std::vector<TModel>>> MapMultipleAsync(
        const std::optional<std::vector<TDto>>& dtos, const std::function<Platform::Task<TModel>(TDto, Platform::CancellationToken)>& mappingCallback,
        Platform::CancellationToken token) {
        // An absent list stays absent, while an empty one gives an empty result. Callers that want
        // a list in both cases use value_or, as MapSectionsAsync and MapItemsAsync do.
        if (!dtos || !mappingCallback) co_return std::nullopt;
        std::vector<Platform::Task<TModel>> running;
        running.reserve(dtos->size());
        // Each callback gets its own copy of the record, so a mapping can move from it without
        // touching the caller's list.
        for (const TDto& dto : *dtos) running.push_back(mappingCallback(dto, token));
        std::vector<TModel> models;
        models.reserve(running.size());
        // Awaited in input order, which fixes the result order. If three independent mappings wait
        // 3, 1 and 2 seconds, the whole takes about 3 seconds, not 6, and the first model still
        // comes first.
        for (auto& task : running) models.push_back(co_await task);
        co_return models;
    }

private:
    // The store's products once it has started; absent off the phones' store or before it is up.
    const std::vector<Platform::StoreProduct>* StoreProducts() const;
    // Not static, unlike MapLimit, because the pack count comes from the catalogue and not from
    // the record.
    bool IsShowingCharacter(const DTO::TcgApi::FShopItem& dto) const;

    // Supplies both the texts and the culture for formatting amounts; MapContentAsync waits for it
    // before any section is mapped.
    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Cards::RewardDisplayService& _rewards;
    Core::Services::Addressables::AddressablesService& _assets;
    Core::Services::Catalogs::CatalogsService& _catalogs;
    // Reached through StoreProducts, which looks up the listener and controller anew at each call,
    // so a store that comes up later is noticed.
    Core::Services::Purchase::PurchaseService& _purchase;
    NewShopLibrary& _library;
    Core::Services::Cards::NetCardService& _cards;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
