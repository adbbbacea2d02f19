/*
 * Loads the table that ties reward types to displayer templates, plus the icons that can be forced
 * by key, and answers lookups in both. Load reads the file into the private records, then turns
 * names into templates and sprites; one bad entry refuses the whole library, so no partly filled
 * one is returned. The lookups scan the lists in file order, which makes the first of two equal
 * entries win.
 */
#include "cards/rewards/RewardDisplayersLibrary.h"

#include <filesystem>

#include "assets/libraries/EditorAssets.h"
#include "cards/display/CardViewSettings.h"
#include "cards/rewards/RewardDisplayerTemplates.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {

namespace {

namespace Json = Utils::Json;

// The file's form of a bind: the template is still a name, which Load turns into a template.
struct DisplayerRecord {
    DTO::TcgCommon::RewardType Type{};
    std::string Displayer;

    static const Json::RecordTable<DisplayerRecord>& JsonTable() {
        // Built once, on the first call, and shared afterwards. The quoted names are the keys in
        // the file, so a new member needs its own entry here.
        static const Json::RecordTable<DisplayerRecord> table{Json::Rules::Media, {
            Json::Field<&DisplayerRecord::Type>("Type"),
            Json::Field<&DisplayerRecord::Displayer>("Displayer"),
        }};
        return table;
    }
};

struct ThumbnailRecord {
    std::string Key;
    std::string Icon;

    static const Json::RecordTable<ThumbnailRecord>& JsonTable() {
        static const Json::RecordTable<ThumbnailRecord> table{Json::Rules::Media, {
            Json::Field<&ThumbnailRecord::Key>("Key"),
            Json::Field<&ThumbnailRecord::Icon>("Icon"),
        }};
        return table;
    }
};

struct LibraryRecord {
    std::vector<DisplayerRecord> Displayers;
    std::vector<ThumbnailRecord> ForcedThumbnail;

    static const Json::RecordTable<LibraryRecord>& JsonTable() {
        static const Json::RecordTable<LibraryRecord> table{Json::Rules::Media, {
            Json::Field<&LibraryRecord::Displayers>("Displayers"),
            Json::Field<&LibraryRecord::ForcedThumbnail>("ForcedThumbnail"),
        }};
        return table;
    }
};

}  // namespace

std::optional<RewardDisplayersLibrary> RewardDisplayersLibrary::Load(const std::string& path, const Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<LibraryRecord>(path, LOG);
    if (!record) return std::nullopt;
    // The settings are looked for in the same folder as the library:
    // "data/RewardDisplayersLibrary.json" leads to CardViewSettings::FILE_NAME inside "data".
    const std::string settingsPath = (std::filesystem::path(path).parent_path() / CardViewSettings::FILE_NAME).string();
    auto settings = CardViewSettings::Load(settingsPath, assets);
    if (!settings) return std::nullopt;
    // One settings object is shared by all Find calls, so it lives as long as any holder needs it.
    auto shared = std::make_shared<const CardViewSettings>(std::move(*settings));
    std::vector<DisplayerBind> displayers;
    for (const DisplayerRecord& bind : record->Displayers) {
        auto found = RewardDisplayerTemplates::Find(bind.Displayer, shared);
        if (!found) {
            Utils::RecordFile::ReportInvalid(path, LOG, "no displayer template named '" + bind.Displayer + "'");
            return std::nullopt;
        }
        displayers.push_back({bind.Type, std::move(*found)});
    }
    std::vector<ForcedThumbnailBind> thumbnails;
    for (const ThumbnailRecord& bind : record->ForcedThumbnail) {
        // The icon starts null and is filled by Resolve; a failed one ends the load before the
        // bind is stored.
        ForcedThumbnailBind read{bind.Key, nullptr};
        if (!assets.Resolve(path, bind.Icon, read.Icon)) return std::nullopt;
        thumbnails.push_back(std::move(read));
    }
    return RewardDisplayersLibrary(std::move(displayers), std::move(thumbnails));
}

// The pointer leads into this library's own list, so it must not outlive the library. With two
// binds of one type the second is never returned here, though Displayers still lists it.
const RewardDisplayerTemplate* RewardDisplayersLibrary::GetDisplayer(DTO::TcgCommon::RewardType type) const {
    for (const DisplayerBind& bind : _displayers)
        if (bind.Type == type) return &bind.Displayer;
    Utils::Logging::Log::Error("Reward Displayer for type " + std::string(Json::EnumToName(type)) + " is not implemented", LOG);
    return nullptr;
}

RewardSpritePtr RewardDisplayersLibrary::GetForcedThumbnail(const std::optional<std::string>& key) const {
    // The blank test comes before the search, so a blank key in the file can never match. Unlike a
    // missing displayer, a missing thumbnail is not logged, as having none is a normal case.
    if (!key || Utils::JSON::IsBlank(*key) || _forcedThumbnail.empty()) return nullptr;
    for (const ForcedThumbnailBind& bind : _forcedThumbnail)
        if (bind.Key == *key) return bind.Icon;
    return nullptr;
}

}  // namespace VMR::Core::Services::Cards
