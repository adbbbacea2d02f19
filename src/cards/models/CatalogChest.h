/*
 * Holds one entry of the chest catalogue as plain data, along with the table that names its JSON
 * fields. Chests, free mints and mint passes share this one layout, so code has to look at
 * ItemType before it gives meaning to the other members. Drop rates are nested CatalogRarityOdd
 * records, which bring their own field table. The record checks nothing itself: counts, dates and
 * flags that belong together can disagree, and a reader has to cope with that.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "cards/models/CatalogRarityOdd.h"
#include "cards/models/ChestObtainType.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Catalogs::Models {

// One chest, pack or mint pass of the chest catalogue, keyed by its IAN. An item type of 1 is a card chest,
// 2 a free mint, anything else a mint pass of the kind named in MintPass.
struct CatalogChest {
    std::optional<std::string> Ian;
    std::optional<std::string> RootIan;
    std::optional<std::string> Name;
    int32_t Source = 0;
    // The starting value 0 is neither 1 nor 2, so by the rule above an unfilled record counts as a
    // mint pass, and one whose MintPass has no value.
    int32_t ItemType = 0;
    int32_t Season = 0;
    int32_t Set = 0;
    int32_t Id = 0;
    int32_t Subid = 0;
    Utils::DateTime ReleaseDate{};
    // No value is distinct from any real date here, so test it before comparing. ReleaseDate is
    // plain and has no such state.
    std::optional<Utils::DateTime> EndDate;
    std::optional<Utils::DateTime> MintStartDate;
    std::optional<Utils::DateTime> MintEndDate;
    // The three counts are stored separately and not derived from each other. With 5 cards per
    // pack and 4 packs, nothing in this struct makes NbCard 20.
    int32_t NbCardPerPack = 0;
    int32_t NbPack = 0;
    int32_t NbCard = 0;
    bool Buyable = false;
    bool CanBulkBuy = false;
    int32_t TimeToUnlockMn = 0;
    bool SkipPacksPreview = false;
    int32_t VmrTokenGainOnOpen = 0;
    bool ContainMintPass = false;
    // Set apart from the ContainMintPass flag: the flag may be true while this has no value, so
    // check the optional itself before reading the text.
    std::optional<std::string> MintPass;
    // A float keeps about seven significant digits and holds 4.99 only as the nearest binary
    // fraction, so compare prices with a tolerance and not with ==.
    float UsdPrice = 0;
    std::optional<std::string> CardBackgroundIan;
    // Plain text here, while CatalogShopItem::Serie is an ECardSerie, so matching a chest with a
    // shop item needs a conversion.
    std::optional<std::string> Serie;
    bool CountForMission = false;
    // A vector does not stop the same rarity from appearing twice, nor does it put the entries in
    // an order, so a lookup by rarity has to decide what a repeat means.
    std::optional<std::vector<CatalogRarityOdd>> CardOdds;
    DTO::TcgCommon::BlockchainState CardBlockchainState{};
    DTO::TcgCommon::CardChestOpeningType OpeningType{};
    int32_t BulkOpenAmountLimit = 0;
    // Starts as GIFT, the member with value 0, so GIFT alone does not prove that the catalogue
    // named a source.
    ChestObtainType WhereToObtain{};
    std::optional<std::string> BonusCardImage;
    std::optional<std::string> CoverImage;
    DTO::TcgCommon::EDisplayType DisplayType{};
    std::optional<std::string> OpeningAudio;
    std::optional<std::string> OpeningBackgroundVideo;
    std::optional<std::string> OpeningVideo;
    std::optional<std::string> ThumbnailHeaderImage;
    std::optional<std::string> ThumbnailImage;

    static const Utils::Json::RecordTable<CatalogChest>& JsonTable() {
        // One table serves the whole program, built on first use and returned by reference, so
        // callers need not copy or free it. Each entry takes the member pointer as a template
        // argument, which lets the compiler check the member and its type but not the spelling of
        // the key.
        static const Utils::Json::RecordTable<CatalogChest> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogChest::Ian>("Ian"),
            Utils::Json::Field<&CatalogChest::RootIan>("RootIan"),
            Utils::Json::Field<&CatalogChest::Name>("Name"),
            Utils::Json::Field<&CatalogChest::Source>("Source"),
            Utils::Json::Field<&CatalogChest::ItemType>("ItemType"),
            Utils::Json::Field<&CatalogChest::Season>("Season"),
            Utils::Json::Field<&CatalogChest::Set>("Set"),
            Utils::Json::Field<&CatalogChest::Id>("Id"),
            Utils::Json::Field<&CatalogChest::Subid>("Subid"),
            Utils::Json::Field<&CatalogChest::ReleaseDate>("ReleaseDate"),
            Utils::Json::Field<&CatalogChest::EndDate>("EndDate"),
            Utils::Json::Field<&CatalogChest::MintStartDate>("MintStartDate"),
            Utils::Json::Field<&CatalogChest::MintEndDate>("MintEndDate"),
            Utils::Json::Field<&CatalogChest::NbCardPerPack>("NbCardPerPack"),
            Utils::Json::Field<&CatalogChest::NbPack>("NbPack"),
            Utils::Json::Field<&CatalogChest::NbCard>("NbCard"),
            Utils::Json::Field<&CatalogChest::Buyable>("Buyable"),
            Utils::Json::Field<&CatalogChest::CanBulkBuy>("CanBulkBuy"),
            Utils::Json::Field<&CatalogChest::TimeToUnlockMn>("TimeToUnlockMn"),
            Utils::Json::Field<&CatalogChest::SkipPacksPreview>("SkipPacksPreview"),
            Utils::Json::Field<&CatalogChest::VmrTokenGainOnOpen>("VmrTokenGainOnOpen"),
            Utils::Json::Field<&CatalogChest::ContainMintPass>("ContainMintPass"),
            Utils::Json::Field<&CatalogChest::MintPass>("MintPass"),
            Utils::Json::Field<&CatalogChest::UsdPrice>("UsdPrice"),
            Utils::Json::Field<&CatalogChest::CardBackgroundIan>("CardBackgroundIan"),
            Utils::Json::Field<&CatalogChest::Serie>("Serie"),
            Utils::Json::Field<&CatalogChest::CountForMission>("CountForMission"),
            Utils::Json::Field<&CatalogChest::CardOdds>("CardOdds"),
            Utils::Json::Field<&CatalogChest::CardBlockchainState>("CardBlockchainState"),
            Utils::Json::Field<&CatalogChest::OpeningType>("OpeningType"),
            Utils::Json::Field<&CatalogChest::BulkOpenAmountLimit>("BulkOpenAmountLimit"),
            Utils::Json::Field<&CatalogChest::WhereToObtain>("WhereToObtain"),
            Utils::Json::Field<&CatalogChest::BonusCardImage>("BonusCardImage"),
            Utils::Json::Field<&CatalogChest::CoverImage>("CoverImage"),
            Utils::Json::Field<&CatalogChest::DisplayType>("DisplayType"),
            Utils::Json::Field<&CatalogChest::OpeningAudio>("OpeningAudio"),
            Utils::Json::Field<&CatalogChest::OpeningBackgroundVideo>("OpeningBackgroundVideo"),
            Utils::Json::Field<&CatalogChest::OpeningVideo>("OpeningVideo"),
            Utils::Json::Field<&CatalogChest::ThumbnailHeaderImage>("ThumbnailHeaderImage"),
            Utils::Json::Field<&CatalogChest::ThumbnailImage>("ThumbnailImage"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
