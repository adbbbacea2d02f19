#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextLayout.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::Mission::UI {

class NewMissionWidget;

// Where a mission card's parts sit (centres and sizes relative to the card's centre) and how they are painted.
// The missions screen lays its cards in a grid; the dashboard's event popup shows one wide card.
struct NewMissionWidgetLayout {
    struct Box {
        Platform::Vector2 Position;
        Platform::Vector2 Size;
    };
    std::string Name;
    Box Card;
    Box Title;
    Box Description;
    Box Gauge;
    Box Completion;
    float CompletionFontSize = 24;
    Box Rewards;
    Platform::TextAnchor RewardsAlignment = Platform::TextAnchor::MiddleCenter;
    Box Claim;
    float ClaimFontSize = 30;
    Box Reroll;
    Platform::Color Ink;
    Platform::Color Soft;
    Platform::Color Track;
    Platform::Color ClaimColor;
    Platform::Color ClaimedColor;
    Platform::Color RerollColor;
    Platform::Color RewardTileColor;
};

// A mission card with its reward tile template (kept out of the reward row, so it takes no place in it).
NewMissionWidget& BuildNewMissionWidget(Platform::Transform& parent, const NewMissionWidgetLayout& layout);

// A reward tile: the displayer (drawn at 160 points, the tile holds one whole) over its amount, the blockchain
// badge in its corner; its button opens the reward's details.
Transition::NewReward::UI::NewRewardWidget& BuildMissionRewardTile(std::string name, Platform::Transform& parent,
                                                                   Platform::Vector2 position, Platform::Color tile,
                                                                   Platform::Color ink);

}  // namespace VMR::Core::Scenes::Main::Mission::UI
