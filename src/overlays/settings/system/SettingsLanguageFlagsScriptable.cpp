/*
 * Reads a JSON list of language and icon name pairs and turns it into entries that hold loaded
 * sprites. Load parses the file into the private records, resolves each icon name through the
 * assets and hands the finished list to the constructor; GetSprite then searches that list.
 */
#include "overlays/settings/system/SettingsLanguageFlagsScriptable.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::Settings {

namespace {

namespace Json = Utils::Json;

struct FlagRecord {
    DTO::TcgCommon::LanguageCode Language = DTO::TcgCommon::LanguageCode::EN_EN;
    std::string Icon;

    // The table is built on the first call and shared afterwards, as a function-local static.
    static const Json::RecordTable<FlagRecord>& JsonTable() {
        static const Json::RecordTable<FlagRecord> table{Json::Rules::Media, {
            Json::Field<&FlagRecord::Language>("Language"),
            Json::Field<&FlagRecord::Icon>("Icon"),
        }};
        return table;
    }
};

struct FlagsRecord {
    std::vector<FlagRecord> Flags;

    static const Json::RecordTable<FlagsRecord>& JsonTable() {
        static const Json::RecordTable<FlagsRecord> table{Json::Rules::Media, {
            Json::Field<&FlagsRecord::Flags>("Flags"),
        }};
        return table;
    }
};

}  // namespace

std::optional<SettingsLanguageFlagsScriptable> SettingsLanguageFlagsScriptable::Load(
    const std::string& path, const Services::Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<FlagsRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<LanguageFlagEntry> flags;
    flags.reserve(record->Flags.size());
    for (const FlagRecord& row : record->Flags) {
        LanguageFlagEntry entry;
        entry.Language = row.Language;
        // One unresolved icon rejects the whole file, so a loaded object has no row that failed to
        // resolve.
        if (!assets.Resolve(path, row.Icon, entry.Icon)) return std::nullopt;
        flags.push_back(std::move(entry));
    }
    return SettingsLanguageFlagsScriptable(std::move(flags));
}

// Linear search in file order: with two rows for one language, the later row is never reached.
std::shared_ptr<Platform::Sprite> SettingsLanguageFlagsScriptable::GetSprite(DTO::TcgCommon::LanguageCode language) const {
    for (const LanguageFlagEntry& entry : _flags) {
        if (entry.Language == language) return entry.Icon;
    }
    return nullptr;
}

}  // namespace VMR::Core::Scenes::Transition::Settings
