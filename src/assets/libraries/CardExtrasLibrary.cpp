/*
 * Turns a record of asset names into a library of sprites. Load reads the record as plain text
 * maps, then walks each map, matches the property to a slot and resolves the asset name into that
 * slot. Slots are described by name and member pointer, so the same filling code serves tables
 * keyed by element, grade, rarity, rune and size. The first error ends the whole load with no
 * library, while a slot the record does not mention just stays empty.
 */
#include "assets/libraries/CardExtrasLibrary.h"

#include <map>
#include <utility>

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;
using Names = std::map<std::string, std::string>;
using NestedNames = std::map<std::string, Names>;

// The record as written, before any sprite is resolved. Flat maps lead from slot name to asset
// name; nested ones go from element to size to asset name.
struct CardExtrasRecord {
    Names Borders, FieldBorders, Frames, FramesBg, Grades, GradeContainers, Rarities, Runes;
    NestedNames TitleContainers, RuneContainers;
    std::string AllRunes;

    static const Json::RecordTable<CardExtrasRecord>& JsonTable() {
        // Built on the first call and shared afterwards. A new map in the record needs a line here
        // to be read and a line in Load to reach the library.
        static const Json::RecordTable<CardExtrasRecord> table{Json::Rules::Media, {
            Json::Field<&CardExtrasRecord::Borders>("Borders"),
            Json::Field<&CardExtrasRecord::FieldBorders>("FieldBorders"),
            Json::Field<&CardExtrasRecord::Frames>("Frames"),
            Json::Field<&CardExtrasRecord::FramesBg>("FramesBg"),
            Json::Field<&CardExtrasRecord::Grades>("Grades"),
            Json::Field<&CardExtrasRecord::GradeContainers>("GradeContainers"),
            Json::Field<&CardExtrasRecord::Rarities>("Rarities"),
            Json::Field<&CardExtrasRecord::TitleContainers>("TitleContainers"),
            Json::Field<&CardExtrasRecord::AllRunes>("AllRunes"),
            Json::Field<&CardExtrasRecord::Runes>("Runes"),
            Json::Field<&CardExtrasRecord::RuneContainers>("RuneContainers"),
        }};
        return table;
    }
};

// Pairs the name used in the record with the member it fills. The member pointer belongs to no
// particular table object, so one list serves every table of that type.
template <class Table, class V>
using Slot = std::pair<std::string_view, std::shared_ptr<V> Table::*>;

// A template because element tables hold two kinds of value here: single sprites, and sets of
// sizes for the containers.
template <class V>
std::vector<Slot<ElementRelatedExtra<V>, V>> ElementSlots() {
    using T = ElementRelatedExtra<V>;
    return {{"Air", &T::Air}, {"Dark", &T::Dark}, {"Earth", &T::Earth}, {"Fire", &T::Fire},
            {"Life", &T::Life}, {"Light", &T::Light}, {"Water", &T::Water}};
}
using Sprite = Platform::Sprite;
using Sizes = SizeRelatedExtra<Sprite>;
// This list and the ones below are built during program start, so Load must not be called from the
// initialiser of another static object.
const std::vector<Slot<GradeRelatedExtra<Sprite>, Sprite>> GRADE_SLOTS = {
    {"S", &GradeRelatedExtra<Sprite>::S}, {"A", &GradeRelatedExtra<Sprite>::A},
    {"B", &GradeRelatedExtra<Sprite>::B}, {"C", &GradeRelatedExtra<Sprite>::C}};
const std::vector<Slot<RarityRelatedExtra<Sprite>, Sprite>> RARITY_SLOTS = {
    {"Common", &RarityRelatedExtra<Sprite>::Common}, {"Uncommon", &RarityRelatedExtra<Sprite>::Uncommon},
    {"Rare", &RarityRelatedExtra<Sprite>::Rare}, {"SpecialRare", &RarityRelatedExtra<Sprite>::SpecialRare},
    {"UltraRare", &RarityRelatedExtra<Sprite>::UltraRare}, {"Divine", &RarityRelatedExtra<Sprite>::Divine},
    {"Mythic", &RarityRelatedExtra<Sprite>::Mythic}, {"Exclusive", &RarityRelatedExtra<Sprite>::Exclusive},
    {"Unique", &RarityRelatedExtra<Sprite>::Unique}};
const std::vector<Slot<RuneRelatedExtra<Sprite>, Sprite>> RUNE_SLOTS = {
    {"Explosive", &RuneRelatedExtra<Sprite>::Explosive}, {"Friendly", &RuneRelatedExtra<Sprite>::Friendly},
    {"Loot", &RuneRelatedExtra<Sprite>::Loot}, {"Mage", &RuneRelatedExtra<Sprite>::Mage},
    {"Overpowering", &RuneRelatedExtra<Sprite>::Overpowering}};
const std::vector<Slot<Sizes, Sprite>> SIZE_SLOTS = {{"Small", &Sizes::Small}, {"Medium", &Sizes::Medium}, {"Big", &Sizes::Big}};

// A property the table does not have is refused: it would otherwise be a silently empty slot.
template <class Table, class V>
bool Slotted(const std::string& path, const std::string& field, const std::string& property,
             const std::vector<Slot<Table, V>>& slots, std::shared_ptr<V> Table::*& member) {
    // Names are compared exactly, case included: "Fire" finds its slot, "fire" does not. A linear
    // search is enough for lists of at most nine entries.
    for (const auto& [name, slot] : slots)
        if (name == property) {
            // The member pointer is written only on a match, so callers may use it only after a
            // true result.
            member = slot;
            return true;
        }
    Utils::RecordFile::ReportInvalid(path, CardExtrasLibrary::LOG, field + " has no slot '" + property + "'");
    return false;
}

// Stops at the first bad property or asset and leaves the slots filled so far as they are. Callers
// must drop the table when this returns false.
template <class Table>
bool FillSprites(const std::string& path, const EditorAssets& assets, const std::string& field, const Names& names,
                 const std::vector<Slot<Table, Sprite>>& slots, Table& table) {
    for (const auto& [property, name] : names) {
        // Starts as null and is set by Slotted; applying it to the table before that check would
        // be undefined behaviour.
        std::shared_ptr<Sprite> Table::*member = nullptr;
        if (!Slotted(path, field, property, slots, member)) return false;
        // The sprite is resolved straight into the slot, so no separate assignment follows.
        if (!assets.Resolve(path, name, table.*member)) return false;
    }
    return true;
}

// Handles the nested maps: the outer key picks the element, the inner map fills the sizes of that
// element.
bool FillSizes(const std::string& path, const EditorAssets& assets, const std::string& field, const NestedNames& names,
               ElementRelatedExtra<Sizes>& table) {
    const auto slots = ElementSlots<Sizes>();
    for (const auto& [property, sizes] : names) {
        std::shared_ptr<Sizes> ElementRelatedExtra<Sizes>::*member = nullptr;
        if (!Slotted(path, field, property, slots, member)) return false;
        // Each element gets its own set. Sharing one object would let a later element overwrite
        // the sizes of an earlier one.
        auto filled = std::make_shared<Sizes>();
        // The combined field name tells the reader of a report where to look: an unknown size
        // "Huge" under "Fire" is reported as "TitleContainers.Fire has no slot 'Huge'".
        if (!FillSprites(path, assets, field + "." + property, sizes, SIZE_SLOTS, *filled)) return false;
        // Stored only after every size resolved, so the table never points to a half-filled set.
        table.*member = std::move(filled);
    }
    return true;
}

}  // namespace

// Gives either a library for which every listed name was resolved, or nothing.
std::optional<CardExtrasLibrary> CardExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<CardExtrasRecord>(path, LOG);
    if (!record) return std::nullopt;
    CardExtrasLibrary library;
    // Built once and used for the five flat tables keyed by element; FillSizes makes its own list,
    // since its slots hold sets of sizes.
    const auto elements = ElementSlots<Sprite>();
    // The chain stops at the first false, so later tables are not tried and their errors show up
    // only once the earlier one is mended. Each field name must match its record map, as it is
    // used only for reports and the compiler cannot check it.
    const bool filled = FillSprites(path, assets, "Borders", record->Borders, elements, library._borders) &&
                        FillSprites(path, assets, "FieldBorders", record->FieldBorders, elements, library._fieldBorders) &&
                        FillSprites(path, assets, "Frames", record->Frames, elements, library._frames) &&
                        FillSprites(path, assets, "FramesBg", record->FramesBg, elements, library._framesBg) &&
                        FillSprites(path, assets, "Grades", record->Grades, GRADE_SLOTS, library._grades) &&
                        FillSprites(path, assets, "GradeContainers", record->GradeContainers, elements, library._gradeContainers) &&
                        FillSprites(path, assets, "Rarities", record->Rarities, RARITY_SLOTS, library._rarities) &&
                        FillSizes(path, assets, "TitleContainers", record->TitleContainers, library._titleContainers) &&
                        assets.Resolve(path, record->AllRunes, library._allRunes) &&
                        FillSprites(path, assets, "Runes", record->Runes, RUNE_SLOTS, library._runes) &&
                        FillSizes(path, assets, "RuneContainers", record->RuneContainers, library._runeContainers);
    // The partly filled library is a local and vanishes here, so callers never see it.
    if (!filled) return std::nullopt;
    return library;
}

std::optional<std::vector<CardExtrasLibrary::SpritePtr>> CardExtrasLibrary::GetRunes(
    const std::vector<DTO::TcgCommon::ECardRune>* runes) const {
    // No list and an empty list both give no value, which differs from the empty vector returned
    // when runes were given but none has a sprite.
    if (!runes || runes->empty()) return std::nullopt;
    std::vector<SpritePtr> sprites;
    // Null sprites are skipped so that callers need not test entries. For EXPLOSIVE, LOOT and MAGE
    // with no sprite for LOOT the result has two entries, and MAGE moves from index 2 to 1.
    for (const auto rune : *runes)
        if (auto sprite = GetRune(rune)) sprites.push_back(std::move(sprite));
    return sprites;
}

}  // namespace VMR::Core::Services::Addressables
