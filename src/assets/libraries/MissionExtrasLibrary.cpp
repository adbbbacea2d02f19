/*
 * Loads the sprites of the mission categories and finds them again by category. Load keeps the
 * entries in file order and the lookup scans them from the front, so the order in the data decides
 * between entries of the same category.
 */
#include "assets/libraries/MissionExtrasLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;
using DTO::TcgCommon::MissionGeneralCategory;

struct MissionBindRecord {
    MissionGeneralCategory Type = MissionGeneralCategory::CARDS;
    std::string Sprite;

    static const Json::RecordTable<MissionBindRecord>& JsonTable() {
        static const Json::RecordTable<MissionBindRecord> table{Json::Rules::Media, {
            Json::Field<&MissionBindRecord::Type>("Type"),
            Json::Field<&MissionBindRecord::Sprite>("Sprite"),
        }};
        return table;
    }
};

struct MissionRecord {
    std::vector<MissionBindRecord> MissionInfos;

    // Built on the first call and reused afterwards, like the table of the entry type above.
    static const Json::RecordTable<MissionRecord>& JsonTable() {
        static const Json::RecordTable<MissionRecord> table{Json::Rules::Media, {
            Json::Field<&MissionRecord::MissionInfos>("MissionInfos"),
        }};
        return table;
    }
};

}  // namespace

std::optional<MissionExtrasLibrary> MissionExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<MissionRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<MissionBind> infos;
    for (const MissionBindRecord& entry : record->MissionInfos) {
        // The sprite starts as null and is filled by the Resolve call below; a failure there gives
        // up the whole library.
        MissionBind bind{entry.Type, nullptr};
        if (!assets.Resolve(path, entry.Sprite, bind.sprite)) return std::nullopt;
        infos.push_back(std::move(bind));
    }
    return MissionExtrasLibrary(std::move(infos));
}

// Stops at the first bind of the category, so a second entry for CARDS is never reached. A
// category without an entry gives null, which callers have to handle.
std::shared_ptr<Platform::Sprite> MissionExtrasLibrary::GetMissionCategorySprite(MissionGeneralCategory category) const {
    for (const MissionBind& bind : _missionInfos)
        if (bind.type == category) return bind.sprite;
    return nullptr;
}

}  // namespace VMR::Core::Services::Addressables
