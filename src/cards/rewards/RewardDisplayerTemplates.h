#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "cards/rewards/RewardDisplayerTemplate.h"

namespace VMR::Core::Services::Cards {

struct CardViewSettings;

// The eight reward displayers as their editor lays them out, built in code with named parts
// ("Icon", "Blast", "Card", "AvatarContainer/Avatar", "Emote", "Frame", "Cardback", "Bar", "Attack").
class RewardDisplayerTemplates {
public:
    static constexpr float SIZE = 200.0f;

    // Absent for a name that is none of the eight.
    static std::optional<RewardDisplayerTemplate> Find(std::string_view name, std::shared_ptr<const CardViewSettings> settings);
};

}  // namespace VMR::Core::Services::Cards
