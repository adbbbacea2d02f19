#pragma once

#include <string>

#include "contracts/api/records/FCardChestOpeningStats.h"

namespace VMR::Core::Scenes::Main::Loot::Models {

// One card set's collection counts before and after an opening, as the server sent them: copied without
// checks, so an after-count below its before-count is kept as it came.
struct CardChestOpeningStatsModel {
    int Season = 0;
    int Set = 0;
    int CountBefore = 0;
    int FoilBefore = 0;
    int GradeSBefore = 0;
    int CountAfter = 0;
    int FoilAfter = 0;
    int GradeSAfter = 0;
    int Total = 0;
    int FoilTotal = 0;
    int GradeSTotal = 0;
    // Filled by the collection progress overlay.
    std::string TotalNewCardsCount;

    CardChestOpeningStatsModel() = default;
    explicit CardChestOpeningStatsModel(const DTO::TcgApi::FCardChestOpeningStats& data)
        : Season(data.Season),
          Set(data.Set),
          CountBefore(data.CountBefore),
          FoilBefore(data.FoilBefore),
          GradeSBefore(data.GradeSBefore),
          CountAfter(data.CountAfter),
          FoilAfter(data.FoilAfter),
          GradeSAfter(data.GradeSAfter),
          Total(data.Total),
          FoilTotal(data.FoilTotal),
          GradeSTotal(data.GradeSTotal) {}
};

}  // namespace VMR::Core::Scenes::Main::Loot::Models
