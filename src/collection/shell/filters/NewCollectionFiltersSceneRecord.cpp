/*
 * Reads the filter scene's JSON record from a folder and hands it out only if its values pass a
 * check. Load() reads through the two field tables, then runs Problem(); a failed read or a
 * non-empty problem text gives no record.
 */
#include "collection/shell/filters/NewCollectionFiltersSceneRecord.h"

#include <array>
#include <filesystem>

#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

const Utils::Json::RecordTable<NewCollectionFiltersSceneRecord::SortEntry>& NewCollectionFiltersSceneRecord::SortEntry::JsonTable() {
    static const Utils::Json::RecordTable<SortEntry> table{{
        Utils::Json::Field<&SortEntry::Key>("Key").Required(),
        Utils::Json::Field<&SortEntry::IsDesc>("IsDesc").Required(),
    }};
    return table;
}

const Utils::Json::RecordTable<NewCollectionFiltersSceneRecord>& NewCollectionFiltersSceneRecord::JsonTable() {
    static const Utils::Json::RecordTable<NewCollectionFiltersSceneRecord> table{{
        Utils::Json::Field<&NewCollectionFiltersSceneRecord::AnimDelay>("AnimDelay", "_animDelay").Required(),
        Utils::Json::Field<&NewCollectionFiltersSceneRecord::SortList>("SortList").Required(),
    }};
    return table;
}

std::string NewCollectionFiltersSceneRecord::Problem() const {
    // Written as a negation so that NaN fails too: every comparison with NaN is false.
    if (!(AnimDelay > 0.0) || AnimDelay > MAX_ANIM_DELAY) return "_animDelay is not above 0 and at most 2";
    std::array<int, NewCollectionSortManager::SORT_TYPE_COUNT> seen{};
    for (const SortEntry& entry : SortList) {
        const auto index = static_cast<size_t>(entry.Key);
        // A negative key becomes a huge size_t in the cast, so this one test covers both ends and
        // guards the array access below.
        if (index >= seen.size()) return "SortList holds a key outside the sort keys";
        if (++seen[index] > 1) return "SortList holds a key twice";
    }
    // The loop has ruled out strays and repeats, so an equal count means every key is present.
    // With three keys, entries 0 and 2 pass the loop but fail here, 2 against 3.
    if (SortList.size() != seen.size()) return "SortList does not hold every sort key";
    return {};
}

std::optional<NewCollectionFiltersSceneRecord> NewCollectionFiltersSceneRecord::Load(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / FILE).string();
    auto record = Utils::RecordFile::Read<NewCollectionFiltersSceneRecord>(path, LOG);
    if (!record) return std::nullopt;
    if (const std::string problem = record->Problem(); !problem.empty()) {
        Utils::RecordFile::ReportInvalid(path, LOG, problem);
        return std::nullopt;
    }
    return record;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
