/*
 * Reads a JSON file of sprite names, resolves each name to a sprite and answers which sprite
 * belongs to a shop section or a currency. Load works in two stages: the names go into a
 * NewShopLibraryRecord, then a table of pairs carries each one to its slot in the library. The
 * lookups hand out shared pointers to those same sprites, so a slot left empty comes back as null.
 */
#include "shop/NewShopLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "platform/render/Texture.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::NewShop {

namespace {

namespace Json = Utils::Json;

// Holds the names as text, before any sprite is looked up. A new picture needs four matching
// entries: a member here, a field in JsonTable, a slot in NewShopLibrary and a pair in Load.
struct NewShopLibraryRecord {
    std::string GenericBox;
    std::string ArkIcon;
    std::string StoneIcon;
    std::string PromotionIcon;
    std::string HourglassIcon;
    std::string BundleIcon;
    std::string PermaPackIcon;
    std::string EternalToStaticStone;
    std::string VudoruToArk;
    std::string ArkBackground;
    std::string EternalStoneBackground;
    std::string StaticStoneBackground;
    std::string VudoruBackground;
    std::string TokenBackground;

    // The table is built on the first call and shared by later ones; C++ makes the initialisation
    // of a function-local static thread-safe.
    static const Json::RecordTable<NewShopLibraryRecord>& JsonTable() {
        static const Json::RecordTable<NewShopLibraryRecord> table{Json::Rules::Media, {
            Json::Field<&NewShopLibraryRecord::GenericBox>("GenericBox"),
            Json::Field<&NewShopLibraryRecord::ArkIcon>("ArkIcon"),
            Json::Field<&NewShopLibraryRecord::StoneIcon>("StoneIcon"),
            Json::Field<&NewShopLibraryRecord::PromotionIcon>("PromotionIcon"),
            Json::Field<&NewShopLibraryRecord::HourglassIcon>("HourglassIcon"),
            Json::Field<&NewShopLibraryRecord::BundleIcon>("BundleIcon"),
            Json::Field<&NewShopLibraryRecord::PermaPackIcon>("PermaPackIcon"),
            Json::Field<&NewShopLibraryRecord::EternalToStaticStone>("EternalToStaticStone"),
            Json::Field<&NewShopLibraryRecord::VudoruToArk>("VudoruToArk"),
            Json::Field<&NewShopLibraryRecord::ArkBackground>("ArkBackground"),
            Json::Field<&NewShopLibraryRecord::EternalStoneBackground>("EternalStoneBackground"),
            Json::Field<&NewShopLibraryRecord::StaticStoneBackground>("StaticStoneBackground"),
            Json::Field<&NewShopLibraryRecord::VudoruBackground>("VudoruBackground"),
            Json::Field<&NewShopLibraryRecord::TokenBackground>("TokenBackground"),
        }};
        return table;
    }
};

}  // namespace

std::optional<NewShopLibrary> NewShopLibrary::Load(const std::string& path, const Core::Services::Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<NewShopLibraryRecord>(path, LOG);
    if (!record) return std::nullopt;
    NewShopLibrary library;
    // Each pair points at a name in record and at its target in library, both of which outlive the
    // loop. The compiler can't notice a crossed pair, which would show the wrong picture, nor a
    // forgotten one, which would leave a null slot.
    const std::pair<const std::string*, SpritePtr*> slots[] = {
        {&record->GenericBox, &library.GenericBox},
        {&record->ArkIcon, &library.ArkIcon},
        {&record->StoneIcon, &library.StoneIcon},
        {&record->PromotionIcon, &library.PromotionIcon},
        {&record->HourglassIcon, &library.HourglassIcon},
        {&record->BundleIcon, &library.BundleIcon},
        {&record->PermaPackIcon, &library.PermaPackIcon},
        {&record->EternalToStaticStone, &library.EternalToStaticStone},
        {&record->VudoruToArk, &library.VudoruToArk},
        {&record->ArkBackground, &library.ArkBackground},
        {&record->EternalStoneBackground, &library.EternalStoneBackground},
        {&record->StaticStoneBackground, &library.StaticStoneBackground},
        {&record->VudoruBackground, &library.VudoruBackground},
        {&record->TokenBackground, &library.TokenBackground},
    };
    // It is all or nothing: if the third name fails, the two sprites already resolved are dropped
    // along with the library.
    for (const auto& [name, sprite] : slots)
        if (!assets.Resolve(path, *name, *sprite)) return std::nullopt;
    return library;
}

// Null has two causes: the section has no icon, or its slot was left empty in the file.
NewShopLibrary::SpritePtr NewShopLibrary::GetSectionSprite(DTO::TcgApi::EShopSection section) const {
    using enum DTO::TcgApi::EShopSection;
    switch (section) {
        case CURRENCY_ARK:
        case DAILY_ARK:
        case PERMA_ARK: return ArkIcon;
        case CURRENCY_STONE: return StoneIcon;
        case EVENT:
        case PROMO: return PromotionIcon;
        case LIMITED_OFFER:
        case SHOWCASE: return HourglassIcon;
        case PERMA_BUNDLE: return BundleIcon;
        case PERMA_PACK: return PermaPackIcon;
        // A section added to the enum later lands here and shows no icon until it gets a case.
        default: return nullptr;
    }
    return nullptr;
}

// Unlike the section lookup this always picks a slot: a currency without a case of its own gets
// the static stone background.
NewShopLibrary::SpritePtr NewShopLibrary::GetConvertBackground(DTO::TcgCommon::CurrencyType currency) const {
    using enum DTO::TcgCommon::CurrencyType;
    switch (currency) {
        case ARK: return ArkBackground;
        case CRAFTING_STONES_ETERNAL: return EternalStoneBackground;
        case VMR_TOKEN: return TokenBackground;
        case VUDORU: return VudoruBackground;
        default: return StaticStoneBackground;
    }
}

}  // namespace VMR::Core::Scenes::Main::NewShop
