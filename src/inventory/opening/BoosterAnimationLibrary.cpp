/*
 * Turns the JSON tables of booster and chest looks into parameter structs and finds them by key.
 * Loading has two stages: RecordFile fills plain records through their JsonTable, then each record
 * is checked and converted, colours by ReadColor and textures by ReadTexture. One rejected entry
 * fails the whole load with nullopt, so a caller never receives a partly filled library. Entries
 * keep the order of the file, and that order decides which of two equal keys a lookup finds.
 */
#include "inventory/opening/BoosterAnimationLibrary.h"

#include <map>

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/TextureUtils.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset {

namespace {

namespace Json = Utils::Json;
using Platform::Color;

// Holds no picture data: ReadTexture makes the texture from these two values.
struct TextureRecord {
    std::string Name;
    // Kept as a list of channels rather than a Color, so that an empty one can be told from black.
    std::vector<float> Color;

    // Built on the first call and shared by later ones. The quoted names are the file format: a
    // member can be renamed freely, but changing a string stops existing data from matching it.
    static const Json::RecordTable<TextureRecord>& JsonTable() {
        static const Json::RecordTable<TextureRecord> table{Json::Rules::Media, {
            Json::Field<&TextureRecord::Name>("Name"),
            Json::Field<&TextureRecord::Color>("Color"),
        }};
        return table;
    }
};

// An empty colour list leaves the default of BoosterAnimationParameters standing, so a record with
// no BoosterOutlineColor channels ends up with 1.5, 1.5, 1.5, 1.
struct BoosterRecord {
    std::string Key;
    TextureRecord BoosterTexture;
    TextureRecord CardBackTexture;
    std::vector<float> BackgroundColor;
    std::vector<float> ParticlesColor;
    std::vector<float> GodRaysColor;
    std::vector<float> BoosterDissolveStrokeColor;
    std::vector<float> BoosterOutlineColor;

    static const Json::RecordTable<BoosterRecord>& JsonTable() {
        static const Json::RecordTable<BoosterRecord> table{Json::Rules::Media, {
            Json::Field<&BoosterRecord::Key>("Key"),
            Json::Field<&BoosterRecord::BoosterTexture>("BoosterTexture"),
            Json::Field<&BoosterRecord::CardBackTexture>("CardBackTexture"),
            Json::Field<&BoosterRecord::BackgroundColor>("BackgroundColor"),
            Json::Field<&BoosterRecord::ParticlesColor>("ParticlesColor"),
            Json::Field<&BoosterRecord::GodRaysColor>("GodRaysColor"),
            Json::Field<&BoosterRecord::BoosterDissolveStrokeColor>("BoosterDissolveStrokeColor"),
            Json::Field<&BoosterRecord::BoosterOutlineColor>("BoosterOutlineColor"),
        }};
        return table;
    }
};

// The root object of the file: the entries sit in a named list, not at the top level.
struct BoostersRecord {
    std::vector<BoosterRecord> BoosterAnimations;

    static const Json::RecordTable<BoostersRecord>& JsonTable() {
        static const Json::RecordTable<BoostersRecord> table{Json::Rules::Media, {
            Json::Field<&BoostersRecord::BoosterAnimations>("BoosterAnimations"),
        }};
        return table;
    }
};

// BoosterKey stays plain text and is not looked up during loading, so the two libraries can be
// loaded in either order.
struct ChestRecord {
    std::string Key;
    std::string BoosterKey;
    bool Extended = false;
    std::vector<float> NeonLineColor;
    std::string ChestMaterial;
    std::string StartAnimSoundAudioEvent;
    std::string OpenDoorsSoundAudioEvent;
    std::string DoorsParticlesSoundAudioEvent;

    static const Json::RecordTable<ChestRecord>& JsonTable() {
        static const Json::RecordTable<ChestRecord> table{Json::Rules::Media, {
            Json::Field<&ChestRecord::Key>("Key"),
            Json::Field<&ChestRecord::BoosterKey>("BoosterKey"),
            Json::Field<&ChestRecord::Extended>("Extended"),
            Json::Field<&ChestRecord::NeonLineColor>("NeonLineColor"),
            Json::Field<&ChestRecord::ChestMaterial>("ChestMaterial"),
            Json::Field<&ChestRecord::StartAnimSoundAudioEvent>("StartAnimSoundAudioEvent"),
            Json::Field<&ChestRecord::OpenDoorsSoundAudioEvent>("OpenDoorsSoundAudioEvent"),
            Json::Field<&ChestRecord::DoorsParticlesSoundAudioEvent>("DoorsParticlesSoundAudioEvent"),
        }};
        return table;
    }
};

struct ChestsRecord {
    std::vector<ChestRecord> ChestAnimations;

    static const Json::RecordTable<ChestsRecord>& JsonTable() {
        static const Json::RecordTable<ChestsRecord> table{Json::Rules::Media, {
            Json::Field<&ChestsRecord::ChestAnimations>("ChestAnimations"),
        }};
        return table;
    }
};

// Three or four channels (alpha 1 when absent); an absent colour keeps the default.
bool ReadColor(const std::string& path, std::string_view log, const std::string& field,
               const std::vector<float>& channels, Color& out) {
    // True means "no error", not "a colour was read"; callers stop only on false.
    if (channels.empty()) return true;
    // For example, {1, 0.5, 0} becomes an opaque orange, while {1, 0.5} is reported with its field
    // name and fails the load.
    if (channels.size() != 3 && channels.size() != 4) {
        Utils::RecordFile::ReportInvalid(path, log, field + " needs 3 or 4 channels");
        return false;
    }
    // Channels are not clamped here, so a file may give values above 1, as the default outline
    // colour has.
    out = Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
    return true;
}

// Writes to out only on success, so a failed colour leaves the caller's pointer as it was.
bool ReadTexture(const std::string& path, const std::string& field, const TextureRecord& record,
                 std::shared_ptr<Platform::Texture>& out) {
    // A texture without a name counts as absent: the pointer stays null and the record's colour is
    // not looked at.
    if (record.Name.empty()) return true;
    // A named texture with no colour channels comes out white.
    Color color = Color::White();
    if (!ReadColor(path, BoosterAnimationLibrary::LOG, field + ".Color", record.Color, color)) return false;
    auto texture = Utils::TextureUtils::CreateTexture2D(8, 8, color);
    texture->Name = record.Name;
    out = std::move(texture);
    return true;
}

// Lists keys in file order with duplicates kept, so a key may appear twice although a lookup
// reaches only its first entry.
template <class Entry>
std::vector<std::string> KeysOf(const std::vector<Entry>& entries) {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const Entry& entry : entries) keys.push_back(entry.Key);
    return keys;
}

// Scans from the front, which is what makes the first entry win: with keys A, B, A, looking up A
// gives index 0. The result points into the vector and is valid only while that vector is neither
// changed nor destroyed.
template <class Entry>
const Entry* FindByKey(const std::vector<Entry>& entries, std::string_view key) {
    for (const Entry& entry : entries)
        if (entry.Key == key) return &entry;
    return nullptr;
}

}  // namespace

std::optional<BoosterAnimationLibrary> BoosterAnimationLibrary::Load(const std::string& path) {
    auto record = Utils::RecordFile::Read<BoostersRecord>(path, LOG);
    if (!record) return std::nullopt;
    BoosterAnimationLibrary library;
    for (const BoosterRecord& entry : record->BoosterAnimations) {
        Logic::BoosterAnimationParameters parameters;
        parameters.Key = entry.Key;
        // Names the entry in error messages: for the key "gold", a bad colour reads
        // "BoosterAnimations[gold].GodRaysColor needs 3 or 4 channels".
        const std::string at = "BoosterAnimations[" + entry.Key + "].";
        // The chain stops at the first failure, so one load reports at most one bad colour, the
        // earliest in this order.
        if (!ReadTexture(path, at + "BoosterTexture", entry.BoosterTexture, parameters.BoosterTexture) ||
            !ReadTexture(path, at + "CardBackTexture", entry.CardBackTexture, parameters.CardBackTexture) ||
            !ReadColor(path, LOG, at + "BackgroundColor", entry.BackgroundColor, parameters.BackgroundColor) ||
            !ReadColor(path, LOG, at + "ParticlesColor", entry.ParticlesColor, parameters.ParticlesColor) ||
            !ReadColor(path, LOG, at + "GodRaysColor", entry.GodRaysColor, parameters.GodRaysColor) ||
            !ReadColor(path, LOG, at + "BoosterDissolveStrokeColor", entry.BoosterDissolveStrokeColor,
                       parameters.BoosterDissolveStrokeColor) ||
            !ReadColor(path, LOG, at + "BoosterOutlineColor", entry.BoosterOutlineColor, parameters.BoosterOutlineColor))
            return std::nullopt;
        library._boosterAnimations.push_back(std::move(parameters));
    }
    return library;
}

std::vector<std::string> BoosterAnimationLibrary::BoosterAnimationKeys() const { return KeysOf(_boosterAnimations); }

// Null when no entry has the key, so callers have to check before reading the look.
const Logic::BoosterAnimationParameters* BoosterAnimationLibrary::GetBoosterAnimationByKey(std::string_view key) const {
    return FindByKey(_boosterAnimations, key);
}

// Takes the assets because materials are resolved during the load; a look found later already
// carries its material.
std::optional<ChestAnimationLibrary> ChestAnimationLibrary::Load(const std::string& path,
                                                                 const Services::Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<ChestsRecord>(path, LOG);
    if (!record) return std::nullopt;
    ChestAnimationLibrary library;
    for (const ChestRecord& entry : record->ChestAnimations) {
        Logic::ChestAnimationParameters parameters;
        parameters.Key = entry.Key;
        parameters.BoosterKey = entry.BoosterKey;
        parameters.Extended = entry.Extended;
        parameters.StartAnimSoundAudioEvent = entry.StartAnimSoundAudioEvent;
        parameters.OpenDoorsSoundAudioEvent = entry.OpenDoorsSoundAudioEvent;
        parameters.DoorsParticlesSoundAudioEvent = entry.DoorsParticlesSoundAudioEvent;
        // The colour is checked before the material is resolved, and a false from either rejects
        // the whole file.
        if (!ReadColor(path, LOG, "ChestAnimations[" + entry.Key + "].NeonLineColor", entry.NeonLineColor,
                       parameters.NeonLineColor) ||
            !assets.Resolve(path, entry.ChestMaterial, parameters.ChestMaterial))
            return std::nullopt;
        library._chestAnimations.push_back(std::move(parameters));
    }
    return library;
}

std::vector<std::string> ChestAnimationLibrary::ChestAnimationKeys() const { return KeysOf(_chestAnimations); }

// Null for an unknown key. To get the booster part, pass the BoosterKey of the result to
// GetBoosterAnimationByKey of the booster library.
const Logic::ChestAnimationParameters* ChestAnimationLibrary::GetChestAnimationByKey(std::string_view key) const {
    return FindByKey(_chestAnimations, key);
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset
