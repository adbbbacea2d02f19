/*
 * Loads the play skins from a file, finds the skin for an id, turns damage into a level and
 * fetches a skin's sprites. Load reads private records and ReadSkin turns each into
 * PlaySkinParameters; a single bad skin refuses the whole file. The lookups return references into
 * the loaded object, with Default standing in for an unknown id, so a caller always gets a skin.
 * Such a skin can then be passed by address to the two load coroutines, which read it while they
 * run.
 */
#include "cards/skins/PlaySkinsParameters.h"

#include <utility>

#include "assets/AddressablesService.h"
#include "assets/libraries/EditorAssets.h"
#include "contracts/helpers/StringUtils.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {

namespace {

namespace Json = Core::Utils::Json;
using Core::Utils::Logging::Log;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// A skin as the file writes it: materials are names and the colour is a bare list of numbers, and
// ReadSkin checks and converts both. The remaining members match those of PlaySkinParameters by
// name.
struct SkinRecord {
    std::string Name, BlastBarKey, BlastBarMaterial, BlastBarPreviewMaterial;
    // An empty list means that no colour was given.
    std::vector<float> BlastBarTextColor;
    std::string BlastBarOpenButtonKey, BlastBarCloseButtonKey, BlastBarPlayerGaugeKey, BlastBarOpponentGaugeKey;
    std::string AttackKey;
    float AttackDisableDelay = 0.0f;
    std::string AttackLevel1Key, AttackLevel2Key, AttackLevel3Key, ImpactLevel1Key, ImpactLevel2Key, ImpactLevel3Key;
    std::string EnabledLevel1IconKey, EnabledLevel2IconKey, EnabledLevel3IconKey, DisabledIconKey;
    std::vector<std::string> FramesSequenceKeys;
    std::string AttackAudioStartLevel1Key, AttackAudioStartLevel2Key, AttackAudioStartLevel3Key;
    std::string AttackAudioImpactLevel1Key, AttackAudioImpactLevel2Key, AttackAudioImpactLevel3Key;

    static const Json::RecordTable<SkinRecord>& JsonTable() {
        // Built on the first call and kept for later ones. A member without a line here is not
        // read, and a new one must also be carried over in ReadSkin.
        static const Json::RecordTable<SkinRecord> table{Json::Rules::Media, {
            Json::Field<&SkinRecord::Name>("Name"),
            Json::Field<&SkinRecord::BlastBarKey>("BlastBarKey"),
            Json::Field<&SkinRecord::BlastBarMaterial>("BlastBarMaterial"),
            Json::Field<&SkinRecord::BlastBarPreviewMaterial>("BlastBarPreviewMaterial"),
            Json::Field<&SkinRecord::BlastBarTextColor>("BlastBarTextColor"),
            Json::Field<&SkinRecord::BlastBarOpenButtonKey>("BlastBarOpenButtonKey"),
            Json::Field<&SkinRecord::BlastBarCloseButtonKey>("BlastBarCloseButtonKey"),
            Json::Field<&SkinRecord::BlastBarPlayerGaugeKey>("BlastBarPlayerGaugeKey"),
            Json::Field<&SkinRecord::BlastBarOpponentGaugeKey>("BlastBarOpponentGaugeKey"),
            Json::Field<&SkinRecord::AttackKey>("AttackKey"),
            Json::Field<&SkinRecord::AttackDisableDelay>("AttackDisableDelay"),
            Json::Field<&SkinRecord::AttackLevel1Key>("AttackLevel1Key"),
            Json::Field<&SkinRecord::AttackLevel2Key>("AttackLevel2Key"),
            Json::Field<&SkinRecord::AttackLevel3Key>("AttackLevel3Key"),
            Json::Field<&SkinRecord::ImpactLevel1Key>("ImpactLevel1Key"),
            Json::Field<&SkinRecord::ImpactLevel2Key>("ImpactLevel2Key"),
            Json::Field<&SkinRecord::ImpactLevel3Key>("ImpactLevel3Key"),
            Json::Field<&SkinRecord::EnabledLevel1IconKey>("EnabledLevel1IconKey"),
            Json::Field<&SkinRecord::EnabledLevel2IconKey>("EnabledLevel2IconKey"),
            Json::Field<&SkinRecord::EnabledLevel3IconKey>("EnabledLevel3IconKey"),
            Json::Field<&SkinRecord::DisabledIconKey>("DisabledIconKey"),
            Json::Field<&SkinRecord::FramesSequenceKeys>("FramesSequenceKeys"),
            Json::Field<&SkinRecord::AttackAudioStartLevel1Key>("AttackAudioStartLevel1Key"),
            Json::Field<&SkinRecord::AttackAudioStartLevel2Key>("AttackAudioStartLevel2Key"),
            Json::Field<&SkinRecord::AttackAudioStartLevel3Key>("AttackAudioStartLevel3Key"),
            Json::Field<&SkinRecord::AttackAudioImpactLevel1Key>("AttackAudioImpactLevel1Key"),
            Json::Field<&SkinRecord::AttackAudioImpactLevel2Key>("AttackAudioImpactLevel2Key"),
            Json::Field<&SkinRecord::AttackAudioImpactLevel3Key>("AttackAudioImpactLevel3Key"),
        }};
        return table;
    }
};

struct SkinsRecord {
    // The lowest damage that counts as level 2, and below it the same for level 3;
    // GetLevelFromDamages compares against both.
    int Level2Threshold = 0;
    int Level3Threshold = 0;
    // Kept apart from Skins, so the lookups reach it only as the fallback and not by its own key.
    SkinRecord Default;
    std::vector<SkinRecord> Skins;

    static const Json::RecordTable<SkinsRecord>& JsonTable() {
        static const Json::RecordTable<SkinsRecord> table{Json::Rules::Media, {
            Json::Field<&SkinsRecord::Level2Threshold>("Level2Threshold"),
            Json::Field<&SkinsRecord::Level3Threshold>("Level3Threshold"),
            Json::Field<&SkinsRecord::Default>("Default"),
            Json::Field<&SkinsRecord::Skins>("Skins"),
        }};
        return table;
    }
};

// Fills one skin from its record and reports whether it is valid. The record is taken by value so
// that its strings can be moved out. On failure the target may be partly filled, and both calls in
// Load then give up the whole object.
bool ReadSkin(const std::string& path, const Services::Addressables::EditorAssets& assets, SkinRecord record, PlaySkinParameters& out) {
    const auto& color = record.BlastBarTextColor;
    // This check has to come before the channels are indexed: a list of 1, 2 or more than 4
    // numbers is refused, while an empty one is accepted.
    if (!color.empty() && color.size() != 3 && color.size() != 4) {
        Core::Utils::RecordFile::ReportInvalid(path, PlaySkinsParameters::LOG, "BlastBarTextColor of " + record.Name + " needs 3 or 4 channels");
        return false;
    }
    // Three channels get full opacity: 1, 0.5, 0 becomes the colour 1, 0.5, 0, 1. With an empty
    // list the target keeps its white default.
    if (!color.empty()) out.BlastBarTextColor = Platform::Color(color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f);
    // The second material is not looked up once the first has failed.
    if (!assets.Resolve(path, record.BlastBarMaterial, out.BlastBarMaterial) ||
        !assets.Resolve(path, record.BlastBarPreviewMaterial, out.BlastBarPreviewMaterial))
        return false;
    // The name is moved only now because the colour error above still needs it.
    out.Name = std::move(record.Name);
    out.BlastBarKey = std::move(record.BlastBarKey);
    out.BlastBarOpenButtonKey = std::move(record.BlastBarOpenButtonKey);
    out.BlastBarCloseButtonKey = std::move(record.BlastBarCloseButtonKey);
    out.BlastBarPlayerGaugeKey = std::move(record.BlastBarPlayerGaugeKey);
    out.BlastBarOpponentGaugeKey = std::move(record.BlastBarOpponentGaugeKey);
    out.AttackKey = std::move(record.AttackKey);
    out.AttackDisableDelay = record.AttackDisableDelay;
    out.AttackLevel1Key = std::move(record.AttackLevel1Key);
    out.AttackLevel2Key = std::move(record.AttackLevel2Key);
    out.AttackLevel3Key = std::move(record.AttackLevel3Key);
    out.ImpactLevel1Key = std::move(record.ImpactLevel1Key);
    out.ImpactLevel2Key = std::move(record.ImpactLevel2Key);
    out.ImpactLevel3Key = std::move(record.ImpactLevel3Key);
    out.EnabledLevel1IconKey = std::move(record.EnabledLevel1IconKey);
    out.EnabledLevel2IconKey = std::move(record.EnabledLevel2IconKey);
    out.EnabledLevel3IconKey = std::move(record.EnabledLevel3IconKey);
    out.DisabledIconKey = std::move(record.DisabledIconKey);
    out.FramesSequenceKeys = std::move(record.FramesSequenceKeys);
    // The skins name their sounds as the duel sounds' members ("sfx_play_sword_start"); the clips are keyed
    // as every duel sound is, in lower case with "-" for "_".
    auto clipKey = [](const std::string& member) { return Core::Utils::StringUtils::SanitizeEnum(member, true); };
    // Converting once at load time means GetAudioStartKey and GetAudioImpactKey hand out keys
    // already in clip form.
    out.AttackAudioStartLevel1Key = clipKey(record.AttackAudioStartLevel1Key);
    out.AttackAudioStartLevel2Key = clipKey(record.AttackAudioStartLevel2Key);
    out.AttackAudioStartLevel3Key = clipKey(record.AttackAudioStartLevel3Key);
    out.AttackAudioImpactLevel1Key = clipKey(record.AttackAudioImpactLevel1Key);
    out.AttackAudioImpactLevel2Key = clipKey(record.AttackAudioImpactLevel2Key);
    out.AttackAudioImpactLevel3Key = clipKey(record.AttackAudioImpactLevel3Key);
    return true;
}

// One search for both id kinds: the member pointer says which key is compared, so attacks and
// blast bars share the list and the fallback. The comparison is exact and the first match wins.
// The result refers to an element of the list or to the fallback, so it is valid only while those
// stay in place.
const PlaySkinParameters& Find(const std::vector<PlaySkinParameters>& skins, const PlaySkinParameters& fallback,
                               const std::optional<std::string>& id, std::string PlaySkinParameters::*key, std::string_view error) {
    // An absent id is searched for as an empty one, so it takes the same path as any other id.
    const std::string wanted = id.value_or("");
    for (const PlaySkinParameters& skin : skins)
        if (skin.*key == wanted) return skin;
    // An unknown id is logged but does not stop the caller, who goes on with the fallback skin.
    Log::Error(std::string(error) + wanted, std::string_view{});
    return fallback;
}

// Only logs; the null sprite stays in the result, and users of the assets must allow for it.
void ReportMissing(const SpritePtr& sprite, const std::string& key) {
    if (!sprite) Log::Error("Missing sprite with key: " + key, std::string_view{});
}

}  // namespace

// Gives either a complete set of skins or nothing, so a caller never sees a list cut short by an
// error.
std::optional<PlaySkinsParameters> PlaySkinsParameters::Load(const std::string& path, const Services::Addressables::EditorAssets& assets) {
    auto record = Core::Utils::RecordFile::Read<SkinsRecord>(path, LOG);
    if (!record) return std::nullopt;
    PlaySkinsParameters parameters;
    parameters.Level2Threshold = record->Level2Threshold;
    parameters.Level3Threshold = record->Level3Threshold;
    if (!ReadSkin(path, assets, std::move(record->Default), parameters.Default)) return std::nullopt;
    // Skins are added in file order, which decides the winner when two share a key.
    for (SkinRecord& skin : record->Skins) {
        PlaySkinParameters read;
        if (!ReadSkin(path, assets, std::move(skin), read)) return std::nullopt;
        parameters.Skins.push_back(std::move(read));
    }
    return parameters;
}

const PlaySkinParameters& PlaySkinsParameters::GetAttack(const std::optional<std::string>& attackId) const {
    return Find(Skins, Default, attackId, &PlaySkinParameters::AttackKey, "Didn't find attack skin with id ");
}

const PlaySkinParameters& PlaySkinsParameters::GetBlastBar(const std::optional<std::string>& blastBarId) const {
    return Find(Skins, Default, blastBarId, &PlaySkinParameters::BlastBarKey, "Didn't find blast bar skin with id ");
}

// The higher threshold is tested first, since damage that reaches level 3 normally passes level 2
// as well. With thresholds of 50 and 100, damage of 100 gives 3, 99 gives 2 and 49 gives 1. The
// bounds are inclusive. This relies on the level 3 threshold being the larger one; otherwise level
// 2 would never be returned.
int PlaySkinsParameters::GetLevelFromDamages(int damages) const {
    if (damages >= Level3Threshold) return 3;
    if (damages >= Level2Threshold) return 2;
    return 1;
}

// Fetches the icons and frames of one attack skin. Both pointers are used again after the
// coroutine has been suspended, so the skin and the service must stay alive until the task is
// done. An absent result means that one of them was null; sprites that fail to load leave null
// members in a present result instead.
Platform::Task<std::optional<PlaySkinAttackAssets>> PlaySkinsParameters::LoadAttackAsync(const PlaySkinParameters* skin,
                                                                                       Services::Addressables::AddressablesService* service) {
    if (!skin || !service) co_return std::nullopt;
    // The level 1 and disabled icons are requested before the first await and collected further
    // down, so neither request waits for the frames to be loaded.
    Platform::Task<SpritePtr> enabled = service->GetSingleAsync<Platform::Sprite>(skin->EnabledLevel1IconKey, true);
    Platform::Task<SpritePtr> disabled = service->GetSingleAsync<Platform::Sprite>(skin->DisabledIconKey, true);
    std::optional<std::vector<SpritePtr>> frames;
    // Without frame keys the optional stays absent, which keeps "no animation" apart from a
    // sequence that was asked for.
    if (skin->FramesSequenceKeys.empty()) {
        Log::Info("No frames sequence for this attack!", std::string_view{});
    } else {
        Platform::Task<std::vector<SpritePtr>> loading = service->GetMultipleAsync<Platform::Sprite>(skin->FramesSequenceKeys, true);
        frames = co_await loading;
        Log::Info("Loaded " + std::to_string(frames->size()) + " frames for attack!", std::string_view{});
    }
    PlaySkinAttackAssets result;
    result.EnabledLevel1Icon = co_await enabled;
    result.DisabledIcon = co_await disabled;
    // Only these two icons are reported as missing. The icons of levels 2 and 3 are optional and
    // get no error line here.
    ReportMissing(result.EnabledLevel1Icon, skin->EnabledLevel1IconKey);
    ReportMissing(result.DisabledIcon, skin->DisabledIconKey);
    // Levels 2 and 3 start with the level 1 icon, so a blank key for either leaves it on that
    // icon. This has to follow the await that fills level 1.
    result.EnabledLevel2Icon = result.EnabledLevel1Icon;
    result.EnabledLevel3Icon = result.EnabledLevel1Icon;
    result.FramesSequence = std::move(frames);
    // Stored even when absent: the icon lookup then falls back to a lower level.
    if (!Core::Utils::JSON::IsBlank(skin->EnabledLevel2IconKey)) {
        // Overwrites the copy of level 1 even with null. GetEnabledIcon(2) then finds no level 2
        // icon and returns the level 1 icon.
        Platform::Task<SpritePtr> two = service->GetSingleAsync<Platform::Sprite>(skin->EnabledLevel2IconKey, true);
        result.EnabledLevel2Icon = co_await two;
    }
    if (!Core::Utils::JSON::IsBlank(skin->EnabledLevel3IconKey)) {
        // If this yields null, GetEnabledIcon(3) tries the level 2 icon next and then level 1.
        Platform::Task<SpritePtr> three = service->GetSingleAsync<Platform::Sprite>(skin->EnabledLevel3IconKey, true);
        result.EnabledLevel3Icon = co_await three;
    }
    co_return result;
}

// Fetches the two buttons and the gauge of one blast-bar skin, with the same null handling as
// LoadAttackAsync. The skin must stay alive until the end, because its keys are read again for the
// error lines after the awaits.
Platform::Task<std::optional<PlaySkinBlastBarAssets>> PlaySkinsParameters::LoadBlastBarAsync(const PlaySkinParameters* skin,
                                                                                           Services::Addressables::AddressablesService* service,
                                                                                           bool isPlayer) {
    if (!skin || !service) co_return std::nullopt;
    // The two sides differ only in the gauge; the buttons are the same for both. The chosen key is
    // a local copy that lives in the coroutine, so it is still there for the report at the end.
    const std::string gaugeKey = isPlayer ? skin->BlastBarPlayerGaugeKey : skin->BlastBarOpponentGaugeKey;
    // All three requests are made before the first one is awaited.
    Platform::Task<SpritePtr> open = service->GetSingleAsync<Platform::Sprite>(skin->BlastBarOpenButtonKey, true);
    Platform::Task<SpritePtr> close = service->GetSingleAsync<Platform::Sprite>(skin->BlastBarCloseButtonKey, true);
    Platform::Task<SpritePtr> gauge = service->GetSingleAsync<Platform::Sprite>(gaugeKey, true);
    PlaySkinBlastBarAssets result;
    result.OpenButton = co_await open;
    result.CloseButton = co_await close;
    result.Gauge = co_await gauge;
    // Reporting comes after all three awaits, and a missing sprite does not discard the others.
    ReportMissing(result.OpenButton, skin->BlastBarOpenButtonKey);
    ReportMissing(result.CloseButton, skin->BlastBarCloseButtonKey);
    ReportMissing(result.Gauge, gaugeKey);
    co_return result;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
