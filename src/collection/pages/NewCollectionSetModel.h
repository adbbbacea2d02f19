#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cards/models/SetDataModel.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::DTO::TcgApi {
struct FCollectionSetSummary;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// One card set on the set list, with its progress and the three set missions' claim flags (absent while
// the server has not told).
struct NewCollectionSetModel {
    NewCollectionSetModel() = default;
    NewCollectionSetModel(const DTO::TcgApi::FCollectionSetSummary& summary, std::shared_ptr<Platform::Sprite> boxSprite,
                          std::string title);

    // The totals, the set's identity, its box and its title stay: only what the player owns moves.
    void UpdateSetOnRefresh(const DTO::TcgApi::FCollectionSetSummary& summary);
    bool IsGreySentry() const { return SetData.Season == 2 && SetData.Set == 2; }

    Services::Cards::SetDataModel SetData;
    bool IsPrestige = false;
    bool IsCollab = false;
    int FoilCount = 0;
    int FoilMaxCount = 0;
    std::optional<bool> IsFoilClaimable;
    int CardsCount = 0;
    int CardsMaxCount = 0;
    std::optional<bool> IsCardClaimable;
    int GradeCount = 0;
    int GradeMaxCount = 0;
    std::optional<bool> IsMaxGradeClaimable;
    std::shared_ptr<Platform::Sprite> BoxSprite;
    std::string Title;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
