/*
 * Turns a JSON list of tier colours into a checked table and answers colour lookups from it. Load
 * parses the file into plain records through the two field tables, then copies each record into a
 * BackgroundColor, giving up on the whole file at the first bad entry. GetColor only searches the
 * finished list, so a loaded library has at most one match per tier.
 */
#include "profile/leaderboard/RankColorLibrary.h"

#include <set>

#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Leaderboard::Logic {

namespace {

namespace Json = Utils::Json;
using Services::Rank::RankName;

struct RankColorEntryRecord {
    RankName Type = RankName::UNRANKED;
    std::vector<float> Color;

    static const Json::RecordTable<RankColorEntryRecord>& JsonTable() {
        // An entry without its tier would quietly colour UNRANKED: the tier is required.
        static const Json::RecordTable<RankColorEntryRecord> table{Json::Rules::Media, {
            Json::Field<&RankColorEntryRecord::Type>("Type").Required(),
            Json::Field<&RankColorEntryRecord::Color>("Color").Required(),
        }};
        return table;
    }
};

struct RankColorLibraryRecord {
    std::vector<RankColorEntryRecord> Colors;

    static const Json::RecordTable<RankColorLibraryRecord>& JsonTable() {
        static const Json::RecordTable<RankColorLibraryRecord> table{Json::Rules::Media, {
            Json::Field<&RankColorLibraryRecord::Colors>("Colors").Required(),
        }};
        return table;
    }
};

}  // namespace

std::optional<RankColorLibrary> RankColorLibrary::Load(const std::string& path) {
    auto record = Utils::RecordFile::Read<RankColorLibraryRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<BackgroundColor> colors;
    std::set<RankName> seen;
    for (const RankColorEntryRecord& entry : record->Colors) {
        const auto& c = entry.Color;
        // Must come before the channels are read below: c[0] to c[2] need at least three values.
        // Sizes 3 and 4 pass, 2 and 5 end the load.
        if (c.size() < 3 || c.size() > 4) {
            Utils::RecordFile::ReportInvalid(path, LOG, "a colour has not three or four channels");
            return std::nullopt;
        }
        // The second half of insert's result is false when the tier is already in the set, so a
        // repeat is caught at its second entry.
        if (!seen.insert(entry.Type).second) {
            Utils::RecordFile::ReportInvalid(path, LOG, "a tier has two colours");
            return std::nullopt;
        }
        // A colour of [0.2, 0.4, 0.6] gets 1 as its last channel and is opaque; a fourth value in
        // the file is used instead.
        colors.push_back({entry.Type, Platform::Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f)});
    }
    return RankColorLibrary(std::move(colors));
}

Platform::Color RankColorLibrary::GetColor(RankName type) const {
    for (const BackgroundColor& entry : _color)
        if (entry.Type == type) return entry.Color;
    return Platform::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Logic
