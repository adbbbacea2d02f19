/*
 * Builds chest models for three uses: an offer in the shop, a chest the player owns, and an entry
 * taken straight from the catalogue. Each path waits for the texts, fills the model from the
 * catalogue entry through shared helpers that load the sprites one after another, and then adds
 * its own data. Texts are found by the chest's IAN, while the transparency picture is found by a
 * key made from its catalogue name. A chest without a catalogue entry is logged and gives a null
 * model.
 */
#include "cards/chests/ChestExtrasService.h"

#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "cards/models/CatalogChest.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/AccountSource.h"

namespace VMR::Core::Scenes::Main::Loot::Service {

using Models::ChestModel;
using Models::DropRateModel;
using Models::StashData;
using Utils::StringUtils;
using DTO::TcgCommon::LootType;

namespace ChestKeys {

constexpr std::string_view TRANSPARENCY_SUFFIX = "-transparency";
// The two ItemType values that GetChestModelFromCatalogAsync tells apart; any other value takes
// its mint pass branch.
constexpr int CHEST_ITEM = 1;
constexpr int FREE_MINT_ITEM = 2;

// The stem for transparency picture keys. It comes from the chest's Name, not its Ian, so renaming
// a chest in the catalogue also changes which picture is asked for.
std::string TypeKeyOf(const Services::Catalogs::Models::CatalogChest& chest) { return StringUtils::SanitizeEnum(chest.Name.value_or(""), true); }

}  // namespace ChestKeys

// The services are kept as plain pointers and must outlive this object. The reward service is held
// lazily and is reached only when a shop chest has a bonus reward.
ChestExtrasService::ChestExtrasService(Services::Catalogs::CatalogsService& catalogs, Services::Localization::LocalizationService& localization,
                                       Services::Addressables::AddressablesService& assets,
                                       Services::Addressables::GlobalCardExtrasService& extras,
                                       Platform::Lazy<Services::Cards::RewardDisplayService> rewards, Services::Cards::NetCardService& cards,
                                       Services::Time::IServerClock& time)
    : _catalogs(&catalogs),
      _localization(&localization),
      _assets(&assets),
      _extras(&extras),
      _rewards(std::move(rewards)),
      _cards(&cards),
      _time(&time) {}

// Gives an empty text without a localization service, so callers need no check of their own.
std::string ChestExtrasService::Text(std::string_view key) const { return _localization ? _localization->Get(key) : std::string(); }

std::string ChestExtrasService::GetChestName(std::string_view key) const { return Text("entity/chest/" + std::string(key) + "/name"); }

std::string ChestExtrasService::GetChestDescription(std::string_view key) const {
    return Text("entity/chest/" + std::string(key) + "/description");
}

// Turns a type key into a picture key by the first rule that matches, so the order of the tests
// matters. The general level, welcome and onboard rules look at the start of the key and give one
// fixed picture each, whatever follows the prefix. The presale and gems rules look anywhere in the
// key and add no transparency suffix.
std::string ChestExtrasService::CatalogueTransparencyKey(std::string_view typeKey) {
    const std::string suffix(ChestKeys::TRANSPARENCY_SUFFIX);
    if (typeKey.starts_with(KEY_GENERAL_LEVEL_CHEST)) return "free-s1-general" + suffix;
    if (typeKey.starts_with(KEY_WELCOME_CHEST)) return "free-s1-weekly-t3" + suffix;
    // Before the gems rule: a presale key that also names gems is a presale chest.
    if (typeKey.find("presale-s1") != std::string_view::npos) return "cards-pack-" + std::string(typeKey);
    if (typeKey.starts_with(KEY_ONBOARD_CHEST)) return "free-s1-promotion-affinity" + suffix;
    // Golden chests are kept out of the gems rule and take the plain suffix at the end, even when
    // their key names gems.
    const bool gems = typeKey.find("gems") != std::string_view::npos && typeKey.find("golden") == std::string_view::npos;
    if (gems) {
        // Only the part after the last dash is kept: a key ending in "gems-500" gives
        // "tcg-paid-gems-pack-500". A key without a dash is used whole.
        const size_t dash = typeKey.rfind('-');
        return "tcg-paid-gems-pack-" + std::string(dash == std::string_view::npos ? typeKey : typeKey.substr(dash + 1));
    }
    return std::string(typeKey) + suffix;
}

// Only writes the log entry; the caller must still return the null model itself.
void ChestExtrasService::LogMissing(std::string_view what, std::string_view ian) const {
    _log.Error(std::string(what) + " for the chest '" + std::string(ian) + "': no chest model is built");
}

// Must be awaited before the first text is read, because texts are copied into the model once and
// not refreshed later.
Platform::Task<> ChestExtrasService::WaitForTextsAsync() {
    if (_localization && !_localization->IsReady()) {
        auto* localization = _localization;
        co_await Platform::WaitUntil([localization] { return localization->IsReady(); });
    }
}

// The key is taken by value so that the coroutine owns it while the load is under way. Without an
// asset service the result is a null sprite.
Platform::Task<ChestExtrasService::ChestSpritePtr> ChestExtrasService::LoadAsync(std::string key) {
    if (!_assets) co_return nullptr;
    co_return co_await _assets->GetSingleAsync<Platform::Sprite>(std::move(key), true);
}

// The model and the chest are references held across each wait, so the caller must keep both alive
// until this task ends. Awaiting it at once, as FillFromCatalogueAsync does, is enough.
Platform::Task<> ChestExtrasService::LoadCatalogueSpritesAsync(ChestModel& model, const CatalogChest& chest) {
    model.ThumbnailSprite = co_await LoadAsync(chest.ThumbnailImage.value_or(""));
    model.PreviewSprite = co_await LoadAsync(chest.CoverImage.value_or(""));
    model.HeaderSprite = co_await LoadAsync(chest.ThumbnailHeaderImage.value_or(""));
}

// Copies the keys only; no video or sound is loaded here. An absent key becomes an empty text.
void ChestExtrasService::CopyMediaKeys(ChestModel& model, const CatalogChest& chest) {
    model.BackgroundVideoKey = chest.OpeningBackgroundVideo.value_or("");
    model.OpeningVideoKey = chest.OpeningVideo.value_or("");
    model.AudioKey = chest.OpeningAudio.value_or("");
}

// Keeps the catalogue's order and copies each odd as it stands, without scaling or checking the
// sum. A chest without odds gives an empty list, and without the extras service the icons are
// null.
std::vector<DropRateModel> ChestExtrasService::DropRatesOf(const CatalogChest& chest) const {
    std::vector<DropRateModel> rates;
    if (!chest.CardOdds) return rates;
    rates.reserve(chest.CardOdds->size());
    for (const auto& odd : *chest.CardOdds) {
        DropRateModel rate;
        rate.RarityName = Text("cards-template/rarity/" + StringUtils::SanitizeEnum(odd.Rarity, true));
        rate.RarityIcon = _extras ? _extras->GetRaritySprite(odd.Rarity) : nullptr;
        rate.Value = odd.Odds;
        rates.push_back(std::move(rate));
    }
    return rates;
}

// The part shared by the shop, stash and catalogue paths. The caller passes the transparency key
// because the catalogue path makes it by other rules than the other two. The references must stay
// valid until the task ends; callers pass objects they hold while awaiting it.
Platform::Task<> ChestExtrasService::FillFromCatalogueAsync(ChestModel& model, const CatalogChest& chest, const std::string& ian,
                                                           std::string transparencyKey) {
    model.Type = chest.Name.value_or("");
    model.Name = GetChestName(ian);
    model.Description = GetChestDescription(ian);
    co_await LoadCatalogueSpritesAsync(model, chest);
    model.TransparencySprite = co_await LoadAsync(std::move(transparencyKey));
    CopyMediaKeys(model, chest);
    model.NumberBoosterPacks = chest.NbPack;
    model.CardsPerPack = chest.NbCardPerPack;
}

Platform::Task<ChestExtrasService::ChestModelPtr> ChestExtrasService::GetChestModelForShopAsync(
    std::optional<DTO::TcgApi::FGqlCardChestPreview> chest) {
    // No chest gives a blank model here, whereas the stash and catalogue paths return null. A
    // caller can therefore get null only for a chest that the catalogue lacks.
    if (!chest) co_return std::make_shared<ChestModel>();
    co_await WaitForTextsAsync();
    const std::string ian = chest->Ian.value_or("");
    const CatalogChest* catalog = _catalogs ? _catalogs->GetChest(ian) : nullptr;
    if (!catalog) {
        LogMissing("No catalogue entry", ian);
        co_return nullptr;
    }
    auto model = std::make_shared<ChestModel>();
    StashData stash;
    model->Ian = ian;
    model->BlockchainStateChest = catalog->CardBlockchainState;
    co_await FillFromCatalogueAsync(*model, *catalog, ian, ChestKeys::TypeKeyOf(*catalog) + std::string(ChestKeys::TRANSPARENCY_SUFFIX));
    // A chest without a bonus card names no stem, and has no picture to ask for.
    if (!StringUtils::IsBlank(catalog->BonusCardImage.value_or("")))
        model->BonusCardImage = co_await LoadAsync(*catalog->BonusCardImage + std::string(ChestKeys::TRANSPARENCY_SUFFIX));
    // A blank background name falls back to the default one, so a background is requested for each
    // shop chest.
    const std::string background =
        StringUtils::IsBlank(catalog->CardBackgroundIan.value_or("")) ? std::string(DEFAULT_LIMITED_BACKGROUND) : *catalog->CardBackgroundIan;
    model->BackgroundLimitedSprite = co_await LoadAsync(background);

    Models::ShopData shop;
    // Stock, limit and purchase count come from the chest that was passed in; price and unlock
    // time come from the catalogue.
    shop.Stock = chest->Stock;
    shop.Price = catalog->UsdPrice;
    shop.LimitCount = chest->LimitCount;
    shop.PurchaseCount = chest->PurchasedCount;
    // The presence of a limit counts, not its size: a limit of 0 still marks the chest as limited.
    shop.IsLimited = chest->LimitCount.has_value();
    shop.TimeToUnlockMn = catalog->TimeToUnlockMn;
    // Measured against the server clock, not the device's. An end at 12:00 with server time 10:30
    // leaves 1 h 30 min, and an end already past gives a negative span. Without an end date or a
    // clock the field keeps its default.
    if (catalog->EndDate && _time) shop.remainingTime = *catalog->EndDate - _time->ServerUtcNow();
    if (chest->BonusRewardOnBuy && chest->BonusRewardOnBuy->Card && _cards) {
        auto card = co_await _cards->MapAsync(*chest->BonusRewardOnBuy->Card, Platform::CancellationToken{});
        // A card that converts to nothing is left out, so the list holds no null entries.
        if (card) shop.BonusCards.push_back(std::move(card));
    }
    model->ShopData = std::move(shop);
    if (chest->BonusReward && _rewards) {
        model->BonusRewards = co_await (*_rewards)->CreateRewardsAsync(*chest->BonusReward, Platform::CancellationToken{});
    } else {
        // Sets a list that is present but empty, which is not the same as leaving the optional
        // unset.
        model->BonusRewards.emplace();
    }
    model->DropRates = DropRatesOf(*catalog);
    stash.bulkOpenAmountLimit = catalog->BulkOpenAmountLimit;
    model->StashData = std::move(stash);
    co_return model;
}

// Combines the owned chest with its catalogue entry: identity and mint costs come from the former,
// pack data from the latter. The count is the caller's and is stored unchecked.
Platform::Task<ChestExtrasService::ChestModelPtr> ChestExtrasService::GetChestModelForStashAsync(std::optional<DTO::TcgApi::FGqlCardChest> chest,
                                                                                                  int count) {
    if (!chest) {
        LogMissing("No owned chest", "");
        co_return nullptr;
    }
    co_await WaitForTextsAsync();
    const std::string ian = chest->Ian.value_or("");
    const CatalogChest* catalog = _catalogs ? _catalogs->GetChest(ian) : nullptr;
    if (!catalog) {
        LogMissing("No catalogue entry", ian);
        co_return nullptr;
    }
    auto model = std::make_shared<ChestModel>();
    StashData stash;
    co_await FillFromCatalogueAsync(*model, *catalog, ian, ChestKeys::TypeKeyOf(*catalog) + std::string(ChestKeys::TRANSPARENCY_SUFFIX));
    // Both lists are present but empty: this path shows neither bonus rewards nor drop rates, even
    // if the catalogue has odds.
    model->BonusRewards.emplace();
    model->DropRates.emplace();
    stash.Count = count;
    stash.Uuid = chest->Uuid.value_or("");
    stash.PackNumber = catalog->NbPack;
    stash.SkipPackPreview = catalog->SkipPacksPreview;
    stash.Mintable = chest->Mintable;
    stash.FreeMintCost = chest->MintFreeMintCost;
    stash.TokenCost = chest->MintVmrTokenCost;
    stash.bulkOpenAmountLimit = catalog->BulkOpenAmountLimit;
    model->StashData = std::move(stash);
    co_return model;
}

// The entry is passed by pointer and read again after the waits, so it must stay valid until the
// task ends.
Platform::Task<ChestExtrasService::ChestModelPtr> ChestExtrasService::GetChestModelFromCatalogAsync(const CatalogChest* chest, int count) {
    if (!chest) {
        LogMissing("No catalogue entry", "");
        co_return nullptr;
    }
    co_await WaitForTextsAsync();
    auto model = std::make_shared<ChestModel>();
    StashData stash;
    stash.Count = count;
    const std::string ian = chest->Ian.value_or("");
    if (chest->ItemType == ChestKeys::CHEST_ITEM) {
        model->BlockchainStateChest = chest->CardBlockchainState;
        // This path alone sends the type key through CatalogueTransparencyKey; the shop and stash
        // paths add the suffix to it directly.
        co_await FillFromCatalogueAsync(*model, *chest, ian, CatalogueTransparencyKey(ChestKeys::TypeKeyOf(*chest)));
        // Only here does a chest without its own text go by its catalogue name.
        if (model->Name.empty()) model->Name = model->Type;
        model->BonusRewards.emplace();
        model->DropRates = DropRatesOf(*chest);
        stash.DisplayType = chest->DisplayType;
        stash.PackNumber = chest->NbPack;
        stash.SkipPackPreview = chest->SkipPacksPreview;
        stash.LootType = LootType::CARD_CHEST;
        stash.bulkOpenAmountLimit = chest->BulkOpenAmountLimit;
    } else if (chest->ItemType == ChestKeys::FREE_MINT_ITEM) {
        // A free mint has one fixed set of texts and one fixed picture, so nothing is taken from
        // the entry but its item type. Bonus rewards and drop rates stay unset, as they do for a
        // mint pass.
        model->Name = Text("reward/free-mint/name");
        model->Description = Text("reward/free-mint/description");
        model->TransparencySprite = co_await LoadAsync(std::string(FREE_MINT_KEY));
        stash.LootType = LootType::FREE_MINT;
    } else {
        // The cleaned pass name serves twice: inside the two text keys and, without any suffix, as
        // the picture key. Changing how it is cleaned affects both.
        const std::string pass = StringUtils::SanitizeEnum(chest->MintPass.value_or(""), true);
        model->Name = Text("entity/mint-pass/" + pass + "/name");
        model->Description = Text("entity/mint-pass/" + pass + "/description");
        model->TransparencySprite = co_await LoadAsync(pass);
        stash.LootType = LootType::MINT_PASS;
    }
    // Set last, once the branch taken has added its loot type to the count stored at the start.
    model->StashData = std::move(stash);
    co_return model;
}

}  // namespace VMR::Core::Scenes::Main::Loot::Service
