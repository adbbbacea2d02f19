/*
 * Loads background sprites and opacities by rank from a JSON file and answers lookups by rank and
 * row parity. Load checks the entries, resolves both sprites through the editor assets and yields
 * either a complete library or nothing; GetSprite and GetOpacity then share Find.
 */
#include "profile/leaderboard/RankBackgroundLibrary.h"

#include <set>

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Leaderboard::Logic {

namespace {

namespace Json = Utils::Json;
using Services::Rank::RankName;

// Type alone is marked required; an entry without opacities keeps the 1.0 defaults.
struct RankBackgroundEntryRecord {
    RankName Type = RankName::UNRANKED;
    std::string BackgroundEven;
    float OpacityEven = 1.0f;
    std::string BackgroundOdd;
    float OpacityOdd = 1.0f;

    static const Json::RecordTable<RankBackgroundEntryRecord>& JsonTable() {
        static const Json::RecordTable<RankBackgroundEntryRecord> table{Json::Rules::Media, {
            Json::Field<&RankBackgroundEntryRecord::Type>("Type").Required(),
            Json::Field<&RankBackgroundEntryRecord::BackgroundEven>("BackgroundEven"),
            Json::Field<&RankBackgroundEntryRecord::OpacityEven>("OpacityEven"),
            Json::Field<&RankBackgroundEntryRecord::BackgroundOdd>("BackgroundOdd"),
            Json::Field<&RankBackgroundEntryRecord::OpacityOdd>("OpacityOdd"),
        }};
        return table;
    }
};

struct RankBackgroundLibraryRecord {
    std::vector<RankBackgroundEntryRecord> Sprites;

    static const Json::RecordTable<RankBackgroundLibraryRecord>& JsonTable() {
        static const Json::RecordTable<RankBackgroundLibraryRecord> table{Json::Rules::Media, {
            Json::Field<&RankBackgroundLibraryRecord::Sprites>("Sprites").Required(),
        }};
        return table;
    }
};

// Both ends count as valid; NaN fails the comparisons and is refused too.
bool IsRankBackgroundOpacity(float value) { return value >= 0.0f && value <= 1.0f; }

}  // namespace

// One bad entry makes the load return nothing, even when earlier ones were fine, so a caller
// doesn't get a library with part of its ranks.
std::optional<RankBackgroundLibrary> RankBackgroundLibrary::Load(const std::string& path,
                                                                 const Services::Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<RankBackgroundLibraryRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<BackgroundBind> sprites;
    std::set<RankName> seen;
    for (const RankBackgroundEntryRecord& entry : record->Sprites) {
        if (!IsRankBackgroundOpacity(entry.OpacityEven) || !IsRankBackgroundOpacity(entry.OpacityOdd)) {
            Utils::RecordFile::ReportInvalid(path, LOG, "an opacity is outside 0 to 1");
            return std::nullopt;
        }
        // insert reports false for a rank already seen; without this check Find would return the
        // first entry and hide the second.
        if (!seen.insert(entry.Type).second) {
            Utils::RecordFile::ReportInvalid(path, LOG, "a tier has two backgrounds");
            return std::nullopt;
        }
        BackgroundBind bind;
        bind.Type = entry.Type;
        bind.OpacityEven = entry.OpacityEven;
        bind.OpacityOdd = entry.OpacityOdd;
        // Resolve fills bind in place, and bind joins the list after both sprites resolve.
        if (!assets.Resolve(path, entry.BackgroundEven, bind.BackgroundEven)) return std::nullopt;
        if (!assets.Resolve(path, entry.BackgroundOdd, bind.BackgroundOdd)) return std::nullopt;
        sprites.push_back(std::move(bind));
    }
    return RankBackgroundLibrary(std::move(sprites));
}

// The pointer aims into _sprites, so it holds just as long as the library lives and that vector
// stays unchanged.
const RankBackgroundLibrary::BackgroundBind* RankBackgroundLibrary::Find(RankName type) const {
    for (const BackgroundBind& entry : _sprites)
        if (entry.Type == type) return &entry;
    return nullptr;
}

std::shared_ptr<Platform::Sprite> RankBackgroundLibrary::GetSprite(RankName type, bool isEven) const {
    const BackgroundBind* bind = Find(type);
    if (bind == nullptr) return nullptr;
    return isEven ? bind->BackgroundEven : bind->BackgroundOdd;
}

float RankBackgroundLibrary::GetOpacity(RankName type, bool isEven) const {
    const BackgroundBind* bind = Find(type);
    // Goes with the null sprite that GetSprite gives for an unknown rank: nothing to draw, fully
    // transparent. With 0.8 for even and 0.5 for odd rows, a known rank gives 0.5 when isEven is
    // false.
    if (bind == nullptr) return 0.0f;
    return isEven ? bind->OpacityEven : bind->OpacityOdd;
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Logic
