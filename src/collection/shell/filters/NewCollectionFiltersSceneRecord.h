#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/shell/filters/NewCollectionSortManager.h"
#include "utils/json/RecordTable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// What the editor set on the filter scene ("data/NewCollectionFiltersScene.json"): the name search's
// animation length, and the sort list, one entry per key, top first, with the switch each key starts with
// (on sorts descending).
struct NewCollectionFiltersSceneRecord {
    static constexpr std::string_view FILE = "NewCollectionFiltersScene.json";
    static constexpr std::string_view LOG = "NewCollectionFiltersScene";
    // Longer than this would leave the quick search sliding for seconds.
    static constexpr double MAX_ANIM_DELAY = 2.0;

    struct SortEntry {
        NewCollectionSortManager::SortType Key = NewCollectionSortManager::SortType::Animation;
        bool IsDesc = false;
        static const Utils::Json::RecordTable<SortEntry>& JsonTable();
    };

    double AnimDelay = 0;
    std::vector<SortEntry> SortList;

    static const Utils::Json::RecordTable<NewCollectionFiltersSceneRecord>& JsonTable();

    // The record in that folder, checked (Problem); otherwise none, with one error line naming the file.
    static std::optional<NewCollectionFiltersSceneRecord> Load(const std::string& folder);
    // Why the record cannot be used: a delay not above 0 or above MAX_ANIM_DELAY, or a sort list without
    // every key exactly once. Empty when it can.
    std::string Problem() const;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
