#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// One rarity's count in a set; Over is what can be owned, absent when the server gives no total.
struct RarityCountModel {
    std::shared_ptr<Platform::Sprite> Icon;
    std::optional<int> Over;
    int Owned = 0;
    DTO::TcgCommon::CardRarity Rarity = DTO::TcgCommon::CardRarity::COMMON;
};

// How complete one set of the collection is, as the statistics panel paints it.
struct SeasonStatModel {
    int Season = 0;
    int Set = 0;
    std::string SeasonName;
    std::shared_ptr<Platform::Sprite> SeasonBackgroundSprite;
    std::shared_ptr<Platform::Sprite> SeasonBoxSprite;
    std::shared_ptr<Platform::Sprite> SeasonBlast;
    // Whole percent, cut toward zero.
    float TotalCompletion = 0.0f;
    std::vector<RarityCountModel> RaritiesCount;
    int StandardCount = 0;
    int MaxStandardCount = 0;
    int AlternativeCount = 0;
    int MaxAlternativeCount = 0;
    int ComboCount = 0;
    int MaxComboCount = 0;
};

using SeasonStatModelPtr = std::shared_ptr<const SeasonStatModel>;

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
