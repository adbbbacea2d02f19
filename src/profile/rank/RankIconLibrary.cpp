/*
 * Turns the icon file into a ready library in two steps: the JSON is read into private records
 * that hold sprite references as text, then each reference is resolved to a loaded sprite. Loading
 * is all or nothing, and lookups afterwards only read the finished list.
 */
#include "profile/rank/RankIconLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Rank {

namespace {

namespace Json = Utils::Json;

struct RankSpriteRecord {
    RankName Type = RankName::UNRANKED;
    std::string Sprite;

    // A function-local static is built once, on the first call, and the returned reference stays
    // valid from then on.
    static const Json::RecordTable<RankSpriteRecord>& JsonTable() {
        // An entry without its tier would quietly draw UNRANKED: the tier is required.
        static const Json::RecordTable<RankSpriteRecord> table{Json::Rules::Media, {
            Json::Field<&RankSpriteRecord::Type>("Type").Required(),
            Json::Field<&RankSpriteRecord::Sprite>("Sprite"),
        }};
        return table;
    }
};

struct RankIconLibraryRecord {
    std::vector<RankSpriteRecord> Sprites;

    // Sprites is required, so a file without the list is refused rather than read as a library
    // with no icons.
    static const Json::RecordTable<RankIconLibraryRecord>& JsonTable() {
        static const Json::RecordTable<RankIconLibraryRecord> table{Json::Rules::Media, {
            Json::Field<&RankIconLibraryRecord::Sprites>("Sprites").Required(),
        }};
        return table;
    }
};

}  // namespace

std::optional<RankIconLibrary> RankIconLibrary::Load(const std::string& path, const Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<RankIconLibraryRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<RankSprite> sprites;
    sprites.reserve(record->Sprites.size());
    for (const RankSpriteRecord& entry : record->Sprites) {
        RankSprite sprite;
        sprite.Type = entry.Type;
        // One unresolved sprite rejects the whole library; the entries gathered so far are dropped
        // with the local vector.
        if (!assets.Resolve(path, entry.Sprite, sprite.Sprite)) return std::nullopt;
        sprites.push_back(std::move(sprite));
    }
    return RankIconLibrary(std::move(sprites));
}

// Entries keep the file's order, so with two GOLD entries the earlier one in the file is returned.
std::shared_ptr<Platform::Sprite> RankIconLibrary::Get(RankName type) const {
    for (const RankSprite& entry : _sprites)
        if (entry.Type == type) return entry.Sprite;
    return nullptr;
}

}  // namespace VMR::Core::Services::Rank
