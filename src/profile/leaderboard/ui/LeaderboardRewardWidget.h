/*
 * Pairs a reward tile with a percentage text; the tier row that creates it paints the tile through
 * Reward and passes the finished text to SetAddition.
 */
#pragma once

#include <string>

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// One reward of a tier row: the reward tile and its percentage.
class LeaderboardRewardWidget : public Platform::Behaviour {
public:
    Platform::Handle<Transition::NewReward::UI::NewRewardWidget> Reward;
    Platform::Handle<Platform::Text> QuantityText;

    // The text is shown as given, so the caller adds any plus or percent sign.
    void SetAddition(const std::string& text) {
        if (auto* quantity = QuantityText.Get()) quantity->SetText(text);
    }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(Reward, QuantityText); }
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
