/*
 * Builds the shop's models from the server's records, working down from content to sections, rows
 * and items. Sections and the items of a row are mapped concurrently, while the rows of a section
 * go one by one. Texts come from localization keys, pictures from the library and the assets, and
 * prices from the record or the store's product. The series details take a separate path, which
 * converts cards in batches. The mapper keeps no results between calls, and cancellation mostly
 * surfaces as an exception thrown after an await.
 */
#include "shop/content/NewShopMapper.h"

#include <algorithm>

#include "assets/AddressablesService.h"
#include "cards/CardModel.h"
#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "cards/models/CatalogChest.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/app/Application.h"
#include "platform/render/Texture.h"
#include "platform/store/IStoreController.h"
#include "shell/localization/LocalizationService.h"
#include "shop/NewShopLibrary.h"
#include "shop/content/NewShopUtils.h"
#include "shop/purchase/PurchaseService.h"
#include "systems/purchase/PurchaseListener.h"

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

using namespace DTO::TcgApi;
using Models::LimitType;
using Models::NewShopLimitModel;
using Utils::StringUtils;

namespace {

// Key prefixes: the item's SKU or the section's name is appended, then a suffix such as "/name" or
// "/subtitle".
const std::string ITEM_KEY = "entity/shop/item/";
const std::string SECTION_KEY = "shop/sub-sections/";

// The first currency amount of a claim's first reward, 0 when any step of it is missing.
int ShopClaimCount(const std::optional<FShopDailyClaim>& claim) {
    // Each level is optional and each list may be empty, so both are tested before front() is
    // called, which is undefined on an empty vector.
    if (!claim || !claim->Rewards || claim->Rewards->empty()) return 0;
    const auto& payload = claim->Rewards->front().Payload;
    if (!payload || !payload->PotentialCurrencies || payload->PotentialCurrencies->empty()) return 0;
    return payload->PotentialCurrencies->front().Amount;
}

}  // namespace

// The record is taken by value because the coroutine still reads it after its awaits, when a
// caller's object might be gone.
Platform::Task<NewShopMapper::ContentModel> NewShopMapper::MapContentAsync(FShopContent dto, Platform::CancellationToken token) {
    // Every text below must be translated.
    co_await Platform::WaitUntil([this] { return _localization.IsReady(); }, token);
    // Sections without rows are dropped here. The rows themselves are not looked into, so a
    // section whose rows are empty, or are emptied later by the phone filter, still appears.
    std::vector<FShopSection> shown;
    if (dto.Sections)
        for (auto& section : *dto.Sections)
            if (section.Items && !section.Items->empty()) shown.push_back(std::move(section));
    ContentModel content;
    content.Sections = co_await MapSectionsAsync(std::move(shown), token);
    token.ThrowIfCancellationRequested();
    content.ArkClaimCount = ShopClaimCount(dto.DailyGoldClaim);
    content.StoneClaimCount = ShopClaimCount(dto.DailyCraftingStoneStaticClaim);
    // A missing claim record reads as not claimable, matching the count of 0 it gets above.
    content.CanClaimArks = dto.DailyGoldClaim && dto.DailyGoldClaim->CanClaim;
    content.CanClaimStones = dto.DailyCraftingStoneStaticClaim && dto.DailyCraftingStoneStaticClaim->CanClaim;
    content.VipLevel = dto.VipLevel;
    co_return content;
}

Platform::Task<std::vector<NewShopMapper::SectionModel>> NewShopMapper::MapSectionsAsync(std::vector<FShopSection> dtos,
                                                                                      Platform::CancellationToken token) {
    // MapMultipleAsync takes the list and the callback by reference. Both temporaries live until
    // this co_await expression ends, so the call must be awaited right here and not stored for
    // later.
    auto sections = co_await MapMultipleAsync<FShopSection, SectionModel>(
        std::optional(std::move(dtos)), [this](FShopSection dto, Platform::CancellationToken t) { return MapSectionAsync(std::move(dto), t); },
        token);
    co_return sections.value_or(std::vector<SectionModel>{});
}

Platform::Task<NewShopMapper::SectionModel> NewShopMapper::MapSectionAsync(FShopSection dto, Platform::CancellationToken token) {
    SectionModel section;
    const std::string stem = SECTION_KEY + StringUtils::SanitizeEnum(dto.Section, true);
    section.Title = _localization.Get(stem);
    section.Subtitle = _localization.Get(stem + "/subtitle");
    section.Type = dto.Section;
    section.Serie = dto.Serie;
    section.Icon = _library.GetSectionSprite(dto.Section);
    // One row after the other; the items of a row map together.
    if (dto.Items)
        for (auto& row : *dto.Items) {
            // The row is moved out of the record, which is not read for its items again.
            section.Rows.push_back(co_await MapItemsAsync(std::move(row), token));
            token.ThrowIfCancellationRequested();
        }
    co_return section;
}

// Null means that there is no listener or no controller yet, which differs from an empty list:
// MapItemsAsync filters nothing on null but drops every item on an empty list.
const std::vector<Platform::StoreProduct>* NewShopMapper::StoreProducts() const {
    const auto* listener = _purchase.Listener();
    const auto* controller = listener ? listener->StoreController() : nullptr;
    return controller ? &controller->AllProducts() : nullptr;
}

Platform::Task<std::vector<NewShopMapper::ItemModel>> NewShopMapper::MapItemsAsync(std::vector<FShopItem> dtos, Platform::CancellationToken token) {
    // Used only before the first await below. MapItemAsync asks for the list again, so no pointer
    // into the store is carried across a suspension.
    const auto* products = StoreProducts();
    if (Platform::Application::IsMobilePlatform() && products) {
        // A phone sells only what its store knows, and nothing at all with an empty store.
        std::erase_if(dtos, [&](const FShopItem& dto) {
            if (products->empty()) return true;
            // Items priced in arks are not looked up in the store, so they stay as long as it has
            // at least one product. With one product "a", an ark item stays, and a money item
            // stays only if its id is "a".
            if (dto.ArkPrice) return false;
            // The store lists ids, not SKUs. MapItemAsync uses the same conversion, so an item
            // kept by this match also finds its product there, as long as the store's list is
            // unchanged.
            const std::string id = Systems::Purchase::PurchaseListener::ProductId(dto.Sku.value_or(""));
            return std::none_of(products->begin(), products->end(), [&](const Platform::StoreProduct& p) { return p.Definition.Id == id; });
        });
    }
    auto items = co_await MapMultipleAsync<FShopItem, ItemModel>(
        std::optional(std::move(dtos)), [this](FShopItem dto, Platform::CancellationToken t) { return MapItemAsync(std::move(dto), t); }, token);
    co_return items.value_or(std::vector<ItemModel>{});
}

// True only for a permanent pack item whose first reward is a chest holding exactly one pack.
// Later rewards and later chest odds are not considered.
bool NewShopMapper::IsShowingCharacter(const FShopItem& dto) const {
    if (dto.Section != EShopSection::PERMA_PACK || !dto.Rewards || dto.Rewards->empty()) return false;
    const FPotentialReward& first = dto.Rewards->front();
    if (first.Type != DTO::TcgCommon::RewardType::CHESTS) return false;
    // Without chest odds or a catalogue chest there is no pack count to tell.
    if (!first.Payload || !first.Payload->PotentialChestOdds || first.Payload->PotentialChestOdds->empty()) return false;
    const auto* chest = _catalogs.GetChestByName(first.Payload->PotentialChestOdds->front().Name);
    return chest && chest->NbPack == 1;
}

Platform::Task<NewShopMapper::ItemModel> NewShopMapper::MapItemAsync(FShopItem dto, Platform::CancellationToken token) {
    ItemModel item;
    // A missing SKU becomes empty text, and the mapping goes on with it for both the product id
    // and the text keys.
    item.Sku = dto.Sku.value_or("");
    if (const auto* products = StoreProducts()) {
        const std::string id = Systems::Purchase::PurchaseListener::ProductId(item.Sku);
        const auto found =
            std::find_if(products->begin(), products->end(), [&](const Platform::StoreProduct& p) { return p.Definition.Id == id; });
        // The product is copied into the model, so the item does not depend on the store's list
        // afterwards.
        if (found != products->end()) item.Product = *found;
    }
    item.Rewards = co_await _rewards.CreateRewardsAsync(dto.Rewards.value_or(std::vector<FPotentialReward>{}), token);
    token.ThrowIfCancellationRequested();
    item.Name = _localization.Get(ITEM_KEY + item.Sku + "/name");
    item.Subtitle = _localization.Get(ITEM_KEY + item.Sku + "/subtitle");
    // Without a usable image name no asset is requested and Thumbnail stays null.
    if (dto.ThumbnailImage && !StringUtils::IsBlank(*dto.ThumbnailImage)) {
        item.Thumbnail = co_await _assets.GetSingleAsync<Platform::Sprite>(*dto.ThumbnailImage, true);
        token.ThrowIfCancellationRequested();
    }
    // The first price that applies wins: arks, then the store's own localized text, then the
    // server's dollar amount. An item with an ark price of 500 and a dollar price of 4.99 shows
    // the 500. With none of the three the text stays empty.
    if (dto.ArkPrice)
        item.Price.LocalizedPrice = "<sprite name=ark>" + NewShopUtils::LocalizedQuantity(static_cast<float>(*dto.ArkPrice), _localization);
    else if (item.Product)
        item.Price.LocalizedPrice = item.Product->Metadata.LocalizedPriceString;
    else if (dto.UsdPrice)
        item.Price.LocalizedPrice = "$" + StringUtils::FormatQuantity(*dto.UsdPrice, _localization.CurrentCulture());
    item.ShowCharacter = IsShowingCharacter(dto);
    // The raw amounts are kept beside the text whichever price was shown, since IsDiscounted and
    // GetBasePrice work on numbers.
    item.Price.UsdPrice = dto.UsdPrice;
    item.Price.BaseUsdPrice = dto.BaseUsdPrice;
    item.Price.ArkPrice = dto.ArkPrice;
    // The stores show no discount.
    if (!Platform::Application::IsMobilePlatform()) item.Price.Reduction = dto.Reduction;
    item.Limit = MapLimit(dto);
    item.FlexibleWidth = 1;
    item.BoxSprite = _library.GenericBox;
    // A server that sends no end date gives the converter's zero time: the sale does not end.
    if (dto.BuyableEndAt.time_since_epoch().count() != 0) item.BuyableEndAt = dto.BuyableEndAt;
    co_return item;
}

// Reports a single limit even when the record has several, the longest lasting first. With an
// absolute limit of 2 out of 3 and a daily one of 0 out of 1, the result is the absolute 2 out of
// 3.
std::optional<NewShopLimitModel> NewShopMapper::MapLimit(const FShopItem& dto) {
    // Pointers into dto avoid copying the limits; they are valid because dto outlives this call.
    const std::pair<const std::optional<FShopItemLimit>*, LimitType> order[] = {
        {&dto.AbsoluteLimit, LimitType::Absolute}, {&dto.MonthlyLimit, LimitType::Monthly}, {&dto.DailyLimit, LimitType::Daily}};
    for (const auto& [limit, type] : order)
        if (*limit) return NewShopLimitModel{(*limit)->Current, (*limit)->Maximum, type};
    return std::nullopt;
}

Platform::Task<Popups::Serie::NewShopSerieDetailsModel> NewShopMapper::MapSerieAsync(DTO::TcgCommon::ECardSerie type, DTO::TcgApi::FSerieUser serie,
                                                                                      Platform::CancellationToken token) {
    using Popups::Serie::NewShopPityCardModel;
    Popups::Serie::NewShopSerieDetailsModel model;
    model.Serie = type;
    // States without a card are removed first, so the batches below can dereference Card without a
    // test.
    std::vector<DTO::TcgApi::FGqlCardSerieUserState> states;
    if (serie.CardsState)
        for (auto& state : *serie.CardsState)
            if (state.Card) states.push_back(std::move(state));
    // At most SERIE_BATCH_SIZE conversions run at once, and a batch starts when the one before has
    // finished: 120 states run as 50, 50 and 20.
    for (size_t start = 0; start < states.size(); start += SERIE_BATCH_SIZE) {
        const size_t end = std::min(states.size(), start + SERIE_BATCH_SIZE);
        std::vector<Platform::Task<Core::Services::Cards::NetCardService::CardModelPtr>> batch;
        batch.reserve(end - start);
        for (size_t i = start; i < end; ++i) batch.push_back(_cards.MapAsync(*states[i].Card, token));
        auto cards = co_await Platform::WhenAll(std::move(batch));
        for (size_t i = start; i < end; ++i) {
            // Results are matched to states by position. In the second batch start is 50, so state
            // 53 belongs to result 3; skipping a null result must not shift the others.
            auto& card = cards[i - start];
            if (!card) continue;
            // Each list is created with its first card, so a series without foils leaves
            // PityFoilCards absent, not empty.
            auto& list = card->IsFoil ? model.PityFoilCards : model.PityNormalCards;
            if (!list) list.emplace();
            list->push_back(NewShopPityCardModel{card, states[i].ObtainableCount});
            // Foil and normal cards share one total: counts of 2, 0 and 5 give 7, or 2 if the last
            // card could not be converted.
            model.RemainingBoostersCount += states[i].ObtainableCount;
        }
    }
    if (serie.PacksInformation)
        for (const auto& pack : *serie.PacksInformation)
            model.Packs.push_back({pack.Common, pack.Uncommon, pack.Rare, pack.UltraRare, pack.Mythic, pack.Field});
    co_return model;
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
