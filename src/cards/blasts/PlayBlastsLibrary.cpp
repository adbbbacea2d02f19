/*
 * Reads the blast icons and the look of an unusable blast from a JSON record, and picks icons by
 * blast and level. Load works in two stages: the record is read as plain texts and numbers, then
 * each text is resolved to an asset and each colour is checked. It is all or nothing, so a caller
 * never gets a partly filled library. Afterwards the GetIcon overloads only choose among the
 * sprites already held.
 */
#include "cards/blasts/PlayBlastsLibrary.h"

#include <algorithm>

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {

namespace {

namespace Json = Core::Utils::Json;
using DTO::TcgCommon::SpecialAttack;

// The file's raw form: asset references as text and colours as channel lists. Nothing here is
// checked yet; Load does that while it fills the library.
struct BlastsRecord {
    std::string GreyscaleMaterial;
    std::vector<float> EnabledCostColor;
    std::vector<float> DisabledCostColor;
    std::string None;
    std::string FireballLevel1, FireballLevel2, FireballLevel3;
    std::string WaveLevel1, WaveLevel2, WaveLevel3;
    std::string HackLevel1, HackLevel2, HackLevel3;
    std::string DroneLevel1, DroneLevel2, DroneLevel3;
    std::string DrawOfFateLevel1, DrawOfFateLevel2, DrawOfFateLevel3;

    // The table is built on the first call and shared afterwards. A new entry in the file needs a
    // member above, a row here and a step in Load; without the row the member isn't tied to any
    // JSON name.
    static const Json::RecordTable<BlastsRecord>& JsonTable() {
        static const Json::RecordTable<BlastsRecord> table{Json::Rules::Media, {
            Json::Field<&BlastsRecord::GreyscaleMaterial>("GreyscaleMaterial"),
            Json::Field<&BlastsRecord::EnabledCostColor>("EnabledCostColor"),
            Json::Field<&BlastsRecord::DisabledCostColor>("DisabledCostColor"),
            Json::Field<&BlastsRecord::None>("None"),
            Json::Field<&BlastsRecord::FireballLevel1>("FireballLevel1"),
            Json::Field<&BlastsRecord::FireballLevel2>("FireballLevel2"),
            Json::Field<&BlastsRecord::FireballLevel3>("FireballLevel3"),
            Json::Field<&BlastsRecord::WaveLevel1>("WaveLevel1"),
            Json::Field<&BlastsRecord::WaveLevel2>("WaveLevel2"),
            Json::Field<&BlastsRecord::WaveLevel3>("WaveLevel3"),
            Json::Field<&BlastsRecord::HackLevel1>("HackLevel1"),
            Json::Field<&BlastsRecord::HackLevel2>("HackLevel2"),
            Json::Field<&BlastsRecord::HackLevel3>("HackLevel3"),
            Json::Field<&BlastsRecord::DroneLevel1>("DroneLevel1"),
            Json::Field<&BlastsRecord::DroneLevel2>("DroneLevel2"),
            Json::Field<&BlastsRecord::DroneLevel3>("DroneLevel3"),
            Json::Field<&BlastsRecord::DrawOfFateLevel1>("DrawOfFateLevel1"),
            Json::Field<&BlastsRecord::DrawOfFateLevel2>("DrawOfFateLevel2"),
            Json::Field<&BlastsRecord::DrawOfFateLevel3>("DrawOfFateLevel3"),
        }};
        return table;
    }
};

// Three or four channels; anything else is refused.
bool ReadColor(const std::string& path, std::string_view field, const std::vector<float>& channels, Platform::Color& out) {
    // The size must be checked before the channels are indexed. An empty list is refused here too.
    if (channels.size() != 3 && channels.size() != 4) {
        Core::Utils::RecordFile::ReportInvalid(path, PlayBlastsLibrary::LOG, std::string(field) + " needs 3 or 4 channels");
        return false;
    }
    // Three channels make an opaque colour: {1, 0.5, 0} gets alpha 1, while {1, 0.5, 0, 0.2} keeps
    // 0.2.
    out = Platform::Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
    return true;
}

}  // namespace

std::optional<PlayBlastsLibrary> PlayBlastsLibrary::Load(const std::string& path, const Services::Addressables::EditorAssets& assets) {
    auto record = Core::Utils::RecordFile::Read<BlastsRecord>(path, LOG);
    if (!record) return std::nullopt;
    PlayBlastsLibrary library;
    // Resolves one blast's three levels in order and stops at the first that fails. The texts must
    // be passed as level 1, 2, 3, since nothing else ties them to their slots.
    const auto icons = [&](Icons& target, const std::string& one, const std::string& two, const std::string& three) {
        return assets.Resolve(path, one, target.Level1) && assets.Resolve(path, two, target.Level2) &&
               assets.Resolve(path, three, target.Level3);
    };
    // The chain stops at the first failure, so later entries are not tried. What was resolved by
    // then is dropped with the local library.
    if (!assets.Resolve(path, record->GreyscaleMaterial, library.GreyscaleMaterial) ||
        !ReadColor(path, "EnabledCostColor", record->EnabledCostColor, library.EnabledCostColor) ||
        !ReadColor(path, "DisabledCostColor", record->DisabledCostColor, library.DisabledCostColor) ||
        !assets.Resolve(path, record->None, library.None) ||
        !icons(library.Fireball, record->FireballLevel1, record->FireballLevel2, record->FireballLevel3) ||
        !icons(library.Wave, record->WaveLevel1, record->WaveLevel2, record->WaveLevel3) ||
        !icons(library.Hack, record->HackLevel1, record->HackLevel2, record->HackLevel3) ||
        !icons(library.Drone, record->DroneLevel1, record->DroneLevel2, record->DroneLevel3) ||
        !icons(library.DrawOfFate, record->DrawOfFateLevel1, record->DrawOfFateLevel2, record->DrawOfFateLevel3))
        return std::nullopt;
    return library;
}

// Chooses the blast here and leaves the level to ByLevel: SA_HACK at level 3 gives Hack.Level3,
// and at level 7 Hack.Level1. A new blast needs its own case, or it falls to the default and shows
// None.
PlayBlastsLibrary::SpritePtr PlayBlastsLibrary::GetIcon(SpecialAttack blast, int level) const {
    switch (blast) {
        case SpecialAttack::SA_FIREBALL:
            return GetFireball(level);
        case SpecialAttack::SA_GRAVITATIONAL_WAVE:
            return GetWave(level);
        case SpecialAttack::SA_HACK:
            return GetHack(level);
        case SpecialAttack::SA_DRONE_COMMAND:
            return GetDrone(level);
        case SpecialAttack::SA_DRAW_OF_FATE:
            return GetDrawOfFate(level);
        default:
            return None;
    }
}

PlayBlastsLibrary::SpritePtr PlayBlastsLibrary::GetIcon(std::optional<SpecialAttack> blast, const std::vector<int>* levels) const {
    // No blast at all gives a null sprite, unlike SA_NONE, which gives the None icon.
    if (!blast) return nullptr;
    // The empty check must come first, because max_element on an empty list returns the end, which
    // can't be read. {1, 3, 2} gives 3; {2, 5} gives 5, which then shows the level 1 icon, not
    // level 2.
    const int level = levels && !levels->empty() ? *std::max_element(levels->begin(), levels->end()) : 1;
    return GetIcon(*blast, level);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View
