/*
 * Builds the models that reward tiles show, from rewards that may be won (Potential) and rewards
 * already given (Granted). CreateRewardsAsync makes one CreateRewardAsync task per reward and
 * waits for them together. Each task creates a model, marks its type and origin, and passes it by
 * reference to FillPotentialAsync or FillGrantedAsync, where a switch on the type gathers icons,
 * names and amounts from the catalogue, asset and localization services.
 * CreateRewardFromChestAsync and CreateRewardFromCurrencyAsync skip the switch and build one model
 * straight from their arguments. Missing catalogue entries are logged and do not stop the build.
 */
#include "cards/rewards/RewardDisplayService.h"

#include <utility>

#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/CardModel.h"
#include "cards/CatalogsService.h"
#include "cards/CatalogsUtils.h"
#include "cards/NetCardService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/rewards/RewardDisplayersLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/json/EnumTable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {

namespace {

using namespace DTO::TcgCommon;
using Addressables::IconType;
using Utils::StringUtils;
using Utils::Logging::Log;

// "#RRGGBB" or "#RRGGBBAA".
Platform::Color ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Reads two hex digits as one byte; a pair that runs past the end gives 255. For "#FF8000" the
    // text is six characters once the # is gone, so red is 255, green 128 and blue 0, and the
    // alpha pair at 6 is missing and becomes 255, fully opaque. std::stoul throws if a pair does
    // not begin with a number.
    const auto channel = [&](size_t at) {
        return at + 2 <= text.size() ? static_cast<uint8_t>(std::stoul(std::string(text.substr(at, 2)), nullptr, 16)) : uint8_t{255};
    };
    return Platform::Color::FromBytes(channel(0), channel(2), channel(4), channel(6));
}

std::string KeyPart(std::string_view value) { return StringUtils::SanitizeEnum(value, true); }

// For enum values; text goes to the overload above. Both give the form used in localization keys
// and, for mint passes, in the sprite key.
template <class E>
std::string KeyPart(E value) {
    return StringUtils::SanitizeEnum(value, true);
}

// Collects the text keys in the switch of CreateCosmeticAsync, so that the lookup is written once
// after it. A key left empty leaves the model's field as it is.
struct CosmeticKeys {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
};

void LogMissingChest(const std::optional<std::string>& name) {
    Log::Error("Catalog chest " + name.value_or("") + " not found in catalogs!", RewardDisplayService::LOG);
}

}  // namespace

// FREE_MINT is not listed because GetCurrencyIconAsync loads its sprite by key before it asks
// here. A currency with no entry ends up with a null icon.
std::optional<IconType> RewardDisplayService::GetIconType(CurrencyType type) {
    switch (type) {
        case CurrencyType::ARK: return IconType::Gold;
        case CurrencyType::CRAFTING_STONES_ETERNAL: return IconType::EternalStone;
        case CurrencyType::CRAFTING_STONES_STATIC: return IconType::StaticStone;
        case CurrencyType::VMR_TOKEN: return IconType::Token;
        case CurrencyType::MISSION_POINT: return IconType::AchievementPoint;
        case CurrencyType::VUDORU: return IconType::Vudoru;
        default: return std::nullopt;
    }
}

// Covers the same currencies as GetCurrencyDescriptionKey, so a currency has both texts or
// neither. MISSION_POINT has an icon but no texts, so callers must handle an empty result.
std::optional<std::string> RewardDisplayService::GetCurrencyTitleKey(CurrencyType type) {
    switch (type) {
        case CurrencyType::ARK: return "reward/ark/name";
        case CurrencyType::CRAFTING_STONES_ETERNAL: return "reward/stone-eternal/name";
        case CurrencyType::CRAFTING_STONES_STATIC: return "reward/stone-static/name";
        case CurrencyType::VMR_TOKEN: return "entity/currency/vmr-token/name";
        case CurrencyType::FREE_MINT: return "reward/free-mint/name";
        case CurrencyType::VUDORU: return "reward/free-gems/name";
        default: return std::nullopt;
    }
}

std::optional<std::string> RewardDisplayService::GetCurrencyDescriptionKey(CurrencyType type) {
    switch (type) {
        case CurrencyType::ARK: return "reward/ark/description";
        case CurrencyType::CRAFTING_STONES_ETERNAL: return "reward/stone-eternal/description";
        case CurrencyType::CRAFTING_STONES_STATIC: return "reward/stone-static/description";
        case CurrencyType::VMR_TOKEN: return "entity/currency/vmr-token/description";
        case CurrencyType::FREE_MINT: return "reward/free-mint/description";
        case CurrencyType::VUDORU: return "reward/free-gems/description";
        default: return std::nullopt;
    }
}

std::string RewardDisplayService::Text(std::string_view key) const { return _localization.Get(key); }

Platform::Task<RewardSpritePtr> RewardDisplayService::LoadSpriteAsync(std::string key) {
    return _assets.GetSingleAsync<Platform::Sprite>(std::move(key), true);
}

Platform::Task<RewardSpritePtr> RewardDisplayService::GetCurrencyIconAsync(CurrencyType currencyType,
                                                                           std::optional<std::string> forcedThumbnailKey) {
    // The order decides the icon: a forced thumbnail that the library finds wins over the currency
    // type, then comes the free mint sprite, then the icon library. Null is a possible result.
    if (RewardSpritePtr forced = _lib.GetForcedThumbnail(forcedThumbnailKey)) co_return forced;
    if (currencyType == CurrencyType::FREE_MINT) {
        Platform::Task<RewardSpritePtr> load = LoadSpriteAsync(std::string(FREE_MINT_KEY));
        co_return co_await load;
    }
    const auto type = GetIconType(currencyType);
    co_return type ? _icon.GetIconSprite(*type) : nullptr;
}

Platform::Task<RewardDisplayService::Models> RewardDisplayService::CreateRewardsAsync(std::vector<Potential> rewards,
                                                                                     Platform::CancellationToken token) {
    std::vector<Platform::Task<NewRewardModelPtr>> builds;
    builds.reserve(rewards.size());
    // The reward is moved into a by-value parameter, so each build owns its data in its own
    // coroutine frame and does not point into this vector. A reward that cannot be resolved still
    // yields a model, so three rewards give three models.
    for (Potential& reward : rewards) builds.push_back(CreateRewardAsync(std::move(reward), token));
    Platform::Task<Models> all = Platform::WhenAll(std::move(builds));
    co_return co_await all;
}

Platform::Task<RewardDisplayService::Models> RewardDisplayService::CreateRewardsAsync(std::vector<Granted> rewards,
                                                                                     Platform::CancellationToken token) {
    std::vector<Platform::Task<NewRewardModelPtr>> builds;
    builds.reserve(rewards.size());
    // The element type picks the overload: Granted leads to FillGrantedAsync and a model marked as
    // granted.
    for (Granted& reward : rewards) builds.push_back(CreateRewardAsync(std::move(reward), token));
    Platform::Task<Models> all = Platform::WhenAll(std::move(builds));
    co_return co_await all;
}

Platform::Task<NewRewardModelPtr> RewardDisplayService::CreateRewardAsync(Potential reward, Platform::CancellationToken token) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = reward.Type;
    model->IsGrantedReward = false;
    // The fill works on references to the model and the reward, both of which live in this
    // coroutine's frame. It has to be awaited before the return, or it could write to a model the
    // caller already reads.
    Platform::Task<> fill = FillPotentialAsync(*model, reward, token);
    co_await fill;
    co_return model;
}

Platform::Task<NewRewardModelPtr> RewardDisplayService::CreateRewardAsync(Granted reward, Platform::CancellationToken token) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = reward.Type;
    model->IsGrantedReward = true;
    Platform::Task<> fill = FillGrantedAsync(*model, reward, token);
    co_await fill;
    co_return model;
}

// Chooses one card to stand for a set of odds: the first element, the first rank (1 when there is
// none) and the first grade (none when absent). Returns nothing for a card the catalogue lacks or
// one without element odds, and FillPotentialAsync then skips that entry.
std::optional<CardRewardData> RewardDisplayService::CreateCardOdds(const DTO::TcgApi::FCardOdds& odds) const {
    const std::string ian = odds.Ian.value_or("");
    const Catalogs::Models::CatalogCard* card = _catalogs.GetCard(ian);
    if (!card) {
        Log::Error("Catalog card " + ian + " not found in catalogs!", LOG);
        return std::nullopt;
    }
    // An element has no fallback, unlike rank and grade, and the catalogue id below is built from
    // it. This test also makes the later front() call valid.
    if (!odds.ElementOdds || odds.ElementOdds->empty()) {
        Log::Error("Card odds of " + ian + " have no element odds!", LOG);
        return std::nullopt;
    }
    const int32_t rank = odds.RankOdds && !odds.RankOdds->empty() ? odds.RankOdds->front().Rank : 1;
    std::optional<CardGrade> grade;
    if (odds.GradeOdds && !odds.GradeOdds->empty()) grade = odds.GradeOdds->front().Grade;
    const CardElement element = odds.ElementOdds->front().Element;
    // Foil odds are in percent, so the card is shown as foil only when foil is certain: 100 gives
    // a foil card, 99.5 a plain one.
    const bool isFoil = odds.FoilOdds >= 100.0f;
    const std::string catalogId = Catalogs::CatalogsUtils::GetCatalogId(ian, isFoil, card->Faction, element, rank, grade);
    CardRewardData data;
    data.Card = _netCard.Create(catalogId);
    // The complete odds stay beside the chosen card, so the entries after the first are still
    // there for display.
    data.Odds = odds;
    return data;
}

Platform::Task<> RewardDisplayService::FillRandomCardAsync(NewRewardModel& model, const Potential& reward) {
    const auto& payload = reward.Payload;
    // Points into the caller's reward, which outlives the awaits below because the caller awaits
    // this fill. Null when there is no payload or no random card odds.
    const auto* source = payload && payload->PotentialRandomCardOdds ? &*payload->PotentialRandomCardOdds : nullptr;
    RandomCardRewardData data;
    // A single possible rarity is certain, so its own card picture is used. With two or more, or
    // with none, the generic random card sprite is loaded.
    if (source && source->RarityOdds && source->RarityOdds->size() == 1) {
        const std::string text = source->RarityOdds->front().Rarity.value_or("");
        // Exact case only; anything else is a common card.
        auto rarity = Utils::Json::EnumFromName<CardRarity>(text);
        // The parsed value is turned back into its name and compared with the text; a name the
        // parser took in another letter case fails here and ends as COMMON, as does one it could
        // not parse.
        if (!rarity || Utils::Json::EnumToName(*rarity) != text) rarity = CardRarity::COMMON;
        data.Icon = _extras.GetRarityCardSprite(rarity);
    } else {
        Platform::Task<RewardSpritePtr> load = LoadSpriteAsync(std::string(RANDOM_CARD_KEY));
        data.Icon = co_await load;
    }
    data.Name = Text("common/card");
    model.Name = data.Name;
    // Without odds the reward still gets its icon, name and amount; the lists stay absent and
    // FoilOdds stays 0.
    if (source) {
        data.RankOdds = source->RankOdds;
        data.RarityOdds = source->RarityOdds;
        data.FoilOdds = source->FoilOdds;
        data.GradeOdds = source->GradeOdds;
        data.AdvancementOdds = source->AdvancementOdds;
        data.BlockchainStateOdds = source->BlockchainStateOdds;
        data.SeasonAndSetAndSerieOdds = source->SeasonAndSetAndSerieOdds;
    }
    model.RandomCardRewardData = std::move(data);
    model.Amount = reward.Count;
}

// Returns the cosmetic's data but writes Name and Description straight into the model, so the
// model must outlive the task. With several cosmetics in one reward, a later one overwrites the
// texts of an earlier one. The id is taken by value and so survives the awaits.
Platform::Task<CosmeticRewardData> RewardDisplayService::CreateCosmeticAsync(NewRewardModel& model, CosmeticType type, std::string id,
                                                                             std::optional<float> odds, Platform::CancellationToken token) {
    CosmeticRewardData data;
    data.Type = type;
    data.Id = id;
    data.Odds = odds;
    // The explicit string_view matters: a std::string would match the enum template exactly and be
    // preferred over the text overload.
    const std::string part = KeyPart(std::string_view(id));
    CosmeticKeys keys;
    switch (type) {
        case CosmeticType::ATTACK_ANIMATION: {
            const auto& skin = _playSkins.GetAttack(id);
            Platform::Task<RewardSpritePtr> load = LoadSpriteAsync(skin.EnabledLevel1IconKey);
            data.Icon = co_await load;
            keys = {"entity/attack-animation/" + part + "/name", "entity/attack-animation/" + part + "/unlock"};
            break;
        }
        case CosmeticType::AVATAR: {
            Platform::Task<RewardSpritePtr> load = _account.GetAvatarAsync(id, token);
            data.Icon = co_await load;
            // The avatar's name comes ready from the account service, so no name key is set and
            // the lookup after the switch leaves this value alone.
            model.Name = _account.GetAvatarName(id);
            keys.Description = "reward/avatar/description";
            break;
        }
        case CosmeticType::AVATAR_FRAME: {
            Platform::Task<RewardSpritePtr> load = _account.GetAvatarFrameAsync(id, token);
            data.Icon = co_await load;
            keys = {"entity/avatar-frame/" + part + "/name", "reward/avatar-frame/description"};
            break;
        }
        case CosmeticType::CARD_BACK: {
            Platform::Task<RewardSpritePtr> load = _account.GetCardBackAsync(id);
            data.Icon = co_await load;
            keys = {"entity/card-back/" + part + "/name", "entity/card-back/" + part + "/description"};
            break;
        }
        case CosmeticType::EMOTE: {
            Platform::Task<RewardSpritePtr> load = _account.GetEmoteAsync(id);
            data.Icon = co_await load;
            keys = {"entity/emote/" + part + "/name", "reward/emote/description"};
            break;
        }
        case CosmeticType::SPECIAL_ATTACK_BAR: {
            // The bar's sprite key keeps the id as sent.
            Platform::Task<RewardSpritePtr> load = LoadSpriteAsync(id + "-complete");
            data.Icon = co_await load;
            keys = {"entity/special-attack-bar/" + part + "/name", "entity/special-attack-bar/" + part + "/unlock"};
            break;
        }
        // A type without a case keeps its id, type and odds, with a null icon and no texts
        // written.
        default:
            break;
    }
    if (keys.Name) model.Name = Text(*keys.Name);
    if (keys.Description) model.Description = Text(*keys.Description);
    co_return data;
}

Platform::Task<> RewardDisplayService::FillPotentialAsync(NewRewardModel& model, const Potential& reward, Platform::CancellationToken token) {
    // Stands in for a missing payload, so each case below tests only its own list. It is static
    // because payload is a reference that must stay valid while the coroutine is suspended.
    static const DTO::TcgApi::FPotentialRewardPayload NO_PAYLOAD{};
    const auto& payload = reward.Payload ? *reward.Payload : NO_PAYLOAD;
    switch (reward.Type) {
        case RewardType::SPECIFIC_CARDS: {
            // The list is created before the payload is checked, so it can be present and empty:
            // test for that before taking the first entry. Amount is not set in this case and
            // stays 0, which shows no number.
            auto& list = model.CardRewardData.emplace();
            const auto& odds = payload.PotentialSpecificCardOdds;
            if (!odds || !odds->CardOdds) break;
            for (const auto& entry : *odds->CardOdds) {
                auto data = CreateCardOdds(entry);
                if (!data) continue;
                // Create may return no card, hence the test. The name is read before the next line
                // moves the data into the list.
                if (data->Card) model.Name = data->Card->Name;
                list.push_back(std::move(*data));
            }
            break;
        }
        case RewardType::RANDOM_CARDS: {
            Platform::Task<> fill = FillRandomCardAsync(model, reward);
            co_await fill;
            break;
        }
        case RewardType::BLASTS: {
            auto& list = model.BlastRewardData.emplace();
            if (payload.PotentialBlastOdds)
                for (const auto& entry : *payload.PotentialBlastOdds) {
                    // An entry without a blast is read as a default one, so it still adds an item
                    // to the list.
                    const DTO::TcgApi::FGqlSa blast = entry.Blast.value_or(DTO::TcgApi::FGqlSa{});
                    list.push_back({_blasts.GetIcon(blast.Name, blast.Level), blast.Level, blast.Name, entry.Odds});
                    model.Name = Text("entity/blast/" + KeyPart(blast.Name) + "/name");
                    model.Description = Text("entity/blast/" + KeyPart(blast.Name) + "/description/level-" + std::to_string(blast.Level));
                }
            // The entries are possible outcomes, not a quantity: three possible blasts still make
            // an amount of 1.
            model.Amount = 1;
            break;
        }
        case RewardType::COSMETICS: {
            model.CosmeticRewardData.emplace();
            if (payload.PotentialCosmeticOdds)
                for (const auto& entry : *payload.PotentialCosmeticOdds) {
                    // Built one after another because each build writes the texts of the same
                    // model; run together, they would leave whichever finished last. The list also
                    // keeps the payload's order this way.
                    Platform::Task<CosmeticRewardData> build = CreateCosmeticAsync(model, entry.Type, entry.Id.value_or(""), entry.Odds, token);
                    CosmeticRewardData data = co_await build;
                    model.CosmeticRewardData->push_back(std::move(data));
                }
            model.Amount = 1;
            break;
        }
        case RewardType::MINT_PASSES: {
            model.MintPassRewardData.emplace();
            if (payload.PotentialMintPassOdds)
                for (const auto& entry : *payload.PotentialMintPassOdds) {
                    // The same text serves as the sprite key and as the middle of both
                    // localization keys, so the three have to agree.
                    const std::string part = KeyPart(entry.Type);
                    Platform::Task<RewardSpritePtr> load = LoadSpriteAsync(part);
                    RewardSpritePtr icon = co_await load;
                    model.MintPassRewardData->push_back({std::move(icon), entry.Type, entry.Odds});
                    model.Name = Text("entity/mint-pass/" + part + "/name");
                    model.Description = Text("entity/mint-pass/" + part + "/description");
                }
            // Here the amount is the number of entries, so two possible passes give 2; a granted
            // pass uses the count from its payload.
            model.Amount = static_cast<int32_t>(model.MintPassRewardData->size());
            break;
        }
        case RewardType::CURRENCIES: {
            model.CurrencyRewardData.emplace();
            if (payload.PotentialCurrencies)
                for (const auto& entry : *payload.PotentialCurrencies) {
                    Platform::Task<RewardSpritePtr> load = GetCurrencyIconAsync(entry.Type, entry.ForcedThumbnail);
                    CurrencyRewardData data;
                    data.Icon = co_await load;
                    data.Type = entry.Type;
                    // The colour is set only on this path; granted mission points and those from
                    // CreateRewardFromCurrencyAsync have no override.
                    if (entry.Type == CurrencyType::MISSION_POINT) data.ColorOverride = ParseHtmlColor(MISSION_POINT_COLOR);
                    model.CurrencyRewardData->push_back(std::move(data));
                    // Each entry replaces the amount: with entries of 10 and 25 the list holds
                    // both currencies and Amount ends at 25.
                    model.Amount = entry.Amount;
                    // The dashboard's wording of the token.
                    const auto title = GetCurrencyTitleKey(entry.Type);
                    const auto description = entry.Type == CurrencyType::VMR_TOKEN
                                                 ? std::optional<std::string>("entity/currency/vmr-token/description-dashboard")
                                                 : GetCurrencyDescriptionKey(entry.Type);
                    // A currency without keys leaves the texts alone, so a reward of mission
                    // points alone has neither name nor description.
                    if (title) model.Name = Text(*title);
                    if (description) model.Description = Text(*description);
                }
            break;
        }
        case RewardType::CHESTS: {
            model.ChestRewardData.emplace();
            if (payload.PotentialChestOdds)
                for (const auto& entry : *payload.PotentialChestOdds) {
                    const auto* chest = _catalogs.GetChestByName(entry.Name);
                    // An unknown chest is dropped, since a potential one has no uuids to keep;
                    // FillGrantedAsync keeps such a chest.
                    if (!chest) {
                        LogMissingChest(entry.Name);
                        continue;
                    }
                    Platform::Task<std::shared_ptr<Scenes::Main::Loot::Models::ChestModel>> build =
                        _chest->GetChestModelFromCatalogAsync(chest, reward.Count);
                    auto chestModel = co_await build;
                    model.Amount = reward.Count;
                    // Must come before the push, which moves chestModel away. The chest can be in
                    // the catalogue and still yield no model, and the name is then cleared.
                    model.Name = chestModel ? std::optional<std::string>(chestModel->Name) : std::nullopt;
                    model.ChestRewardData->push_back({std::move(chestModel), entry.Odds, std::nullopt});
                }
            break;
        }
        case RewardType::ATOMICS: {
            model.AtomicRewardData.emplace();
            if (payload.PotentialAtomicOdds)
                for (const auto& entry : *payload.PotentialAtomicOdds)
                    model.AtomicRewardData->push_back(
                        {entry.Type == AtomicType::DECK_SLOT ? _icon.GetIconSprite(IconType::DeckSlotReward) : nullptr, entry.Type, entry.Odds});
            // As with blasts, the amount does not depend on how many entries there are.
            model.Amount = 1;
            break;
        }
        // A type without a case leaves the model with its type and origin only, and
        // CreateRewardAsync still returns it.
        default:
            break;
    }
}

Platform::Task<> RewardDisplayService::FillGrantedAsync(NewRewardModel& model, const Granted& reward, Platform::CancellationToken token) {
    switch (reward.Type) {
        case RewardType::SPECIFIC_CARDS:
        case RewardType::RANDOM_CARDS: {
            // A granted random card is shown as the card it became.
            model.Type = RewardType::SPECIFIC_CARDS;
            // The type has already been changed at this point. Without a payload the card list is
            // absent, not empty, and the amount stays 0.
            if (!reward.CardPayload) break;
            const auto& payload = *reward.CardPayload;
            const std::string catalogId = payload.CatalogId.value_or("");
            // Two failures differ here: an id that cannot be split into its parts ends the case
            // with no card data, while a well-formed id with no matching card goes on with a null
            // Card.
            if (!Catalogs::CatalogsUtils::GetInfosFromCatalogId(catalogId)) break;
            CardRewardData data;
            data.Card = _netCard.Create(catalogId);
            data.Uuids = payload.Uuids;
            // Kept without a card, so that its uuids are still acknowledged.
            if (!data.Card) Log::Error("Catalog card " + catalogId + " not found in catalogs!", LOG);
            model.CardRewardData.emplace().push_back(std::move(data));
            model.Amount = payload.Count;
            // Read back from the list because data was moved into it above; Card can be null.
            if (model.CardRewardData->front().Card) model.Name = model.CardRewardData->front().Card->Name;
            break;
        }
        case RewardType::BLASTS: {
            // A missing payload and a payload without a blast both become a default blast, so the
            // list has one entry in either case.
            const DTO::TcgApi::FGqlSa blast =
                reward.BlastPayload ? reward.BlastPayload->Blast.value_or(DTO::TcgApi::FGqlSa{}) : DTO::TcgApi::FGqlSa{};
            model.BlastRewardData.emplace().push_back({_blasts.GetIcon(blast.Name, blast.Level), blast.Level, blast.Name, std::nullopt});
            model.Amount = 1;
            model.Name = Text("entity/blast/" + KeyPart(blast.Name) + "/name");
            model.Description = Text("entity/blast/" + KeyPart(blast.Name) + "/description/level-" + std::to_string(blast.Level));
            break;
        }
        case RewardType::COSMETICS: {
            const auto type = reward.CosmeticPayload ? reward.CosmeticPayload->Type : CosmeticType{};
            std::string id = reward.CosmeticPayload ? reward.CosmeticPayload->Id.value_or("") : std::string();
            Platform::Task<CosmeticRewardData> build = CreateCosmeticAsync(model, type, std::move(id), std::nullopt, token);
            CosmeticRewardData data = co_await build;
            // The list is created after the build has finished, and holds exactly one cosmetic.
            model.CosmeticRewardData.emplace().push_back(std::move(data));
            model.Amount = 1;
            break;
        }
        case RewardType::MINT_PASSES: {
            const auto type = reward.MintPassPayload ? reward.MintPassPayload->Type : MintPassType{};
            const std::string part = KeyPart(type);
            Platform::Task<RewardSpritePtr> load = LoadSpriteAsync(part);
            RewardSpritePtr icon = co_await load;
            model.MintPassRewardData.emplace().push_back({std::move(icon), type, std::nullopt});
            // Without a payload the amount is 0, though the list still gets an entry of the
            // default type.
            model.Amount = reward.MintPassPayload ? reward.MintPassPayload->Count : 0;
            model.Name = Text("entity/mint-pass/" + part + "/name");
            model.Description = Text("entity/mint-pass/" + part + "/description");
            break;
        }
        case RewardType::CURRENCIES: {
            const auto type = reward.CurrencyPayload ? reward.CurrencyPayload->Type : CurrencyType{};
            const auto forced = reward.CurrencyPayload ? reward.CurrencyPayload->ForcedThumbnail : std::nullopt;
            Platform::Task<RewardSpritePtr> load = GetCurrencyIconAsync(type, forced);
            CurrencyRewardData data;
            data.Icon = co_await load;
            data.Type = type;
            model.CurrencyRewardData.emplace().push_back(std::move(data));
            model.Amount = reward.CurrencyPayload ? reward.CurrencyPayload->Amount : 0;
            // Both texts are assigned for each currency here, while the potential case leaves them
            // alone when there is no key.
            model.Name = Text(GetCurrencyTitleKey(type).value_or(""));
            model.Description = Text(GetCurrencyDescriptionKey(type).value_or(""));
            break;
        }
        case RewardType::CHESTS: {
            // A copy kept in this coroutine's frame, with default values when the server sent no
            // payload; it is read again after the await.
            const DTO::TcgApi::FGrantedRewardChest payload = reward.ChestPayload.value_or(DTO::TcgApi::FGrantedRewardChest{});
            const auto* chest = _catalogs.GetChestByName(payload.Name);
            std::shared_ptr<Scenes::Main::Loot::Models::ChestModel> chestModel;
            if (chest) {
                Platform::Task<std::shared_ptr<Scenes::Main::Loot::Models::ChestModel>> build =
                    _chest->GetChestModelFromCatalogAsync(chest, payload.Count);
                chestModel = co_await build;
            } else {
                // Kept without a chest model, so that its uuids are still acknowledged.
                LogMissingChest(payload.Name);
            }
            // The name has to be taken before the next line moves chestModel into the list.
            if (chestModel) model.Name = chestModel->Name;
            model.ChestRewardData.emplace().push_back({std::move(chestModel), std::nullopt, payload.Uuids});
            model.Amount = payload.Count;
            break;
        }
        case RewardType::ATOMICS: {
            const auto type = reward.AtomicPayload ? reward.AtomicPayload->Type : AtomicType{};
            model.AtomicRewardData.emplace().push_back(
                {type == AtomicType::DECK_SLOT ? _icon.GetIconSprite(IconType::DeckSlotReward) : nullptr, type, std::nullopt});
            // One deck slot whatever the count says.
            model.Amount = 1;
            break;
        }
        default:
            break;
    }
}

// Makes a chest reward from a catalogue name, without a server payload. An unknown name is logged
// and still gives a model, with one entry whose Chest is null and with no Name, so callers get a
// non-null result.
Platform::Task<NewRewardModelPtr> RewardDisplayService::CreateRewardFromChestAsync(std::string name, int amount, bool isGrantedReward,
                                                                                   Platform::CancellationToken /*token*/) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::CHESTS;
    model->IsGrantedReward = isGrantedReward;
    const auto* chest = _catalogs.GetChestByName(name);
    std::shared_ptr<Scenes::Main::Loot::Models::ChestModel> chestModel;
    if (chest) {
        Platform::Task<std::shared_ptr<Scenes::Main::Loot::Models::ChestModel>> build = _chest->GetChestModelFromCatalogAsync(chest, amount);
        chestModel = co_await build;
    } else {
        LogMissingChest(name);
    }
    if (chestModel) model->Name = chestModel->Name;
    // The uuid list is present but empty: this chest brings nothing to acknowledge, even when it
    // is marked as granted.
    model->ChestRewardData.emplace().push_back({std::move(chestModel), std::nullopt, std::vector<std::string>{}});
    model->Amount = amount;
    co_return model;
}

// Makes a currency reward without a server payload, with the same icon and text functions as a
// granted currency. The amount is stored as given, zero or negative included.
Platform::Task<NewRewardModelPtr> RewardDisplayService::CreateRewardFromCurrencyAsync(CurrencyType type, int amount, bool isGrantedReward,
                                                                                      Platform::CancellationToken /*token*/) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::CURRENCIES;
    model->IsGrantedReward = isGrantedReward;
    Platform::Task<RewardSpritePtr> load = GetCurrencyIconAsync(type, std::string());
    CurrencyRewardData data;
    data.Icon = co_await load;
    data.Type = type;
    model->CurrencyRewardData.emplace().push_back(std::move(data));
    model->Name = Text(GetCurrencyTitleKey(type).value_or(""));
    model->Description = Text(GetCurrencyDescriptionKey(type).value_or(""));
    model->Amount = amount;
    co_return model;
}

}  // namespace VMR::Core::Services::Cards
