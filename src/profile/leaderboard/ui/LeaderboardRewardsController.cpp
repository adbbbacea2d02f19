/*
 * Fills the reward tab: a header with the player's tier and points, and below it rows cloned from
 * a template. AddRankReward does the main work by creating a row, setting its look, and sending
 * each reward model to one of the row's two Add methods. The header setters stand on their own and
 * pass over parts that are not there.
 */
#include "profile/leaderboard/ui/LeaderboardRewardsController.h"

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

namespace LeaderboardRewardsParts {

// Switches the text's parent, so whatever else sits under that parent appears and disappears with
// the text. A text without a parent is left as it is.
void ShowParentOf(const Platform::Handle<Platform::Text>& text, bool visible) {
    auto* shown = text.Get();
    if (!shown) return;
    if (Platform::Transform* parent = shown->GetTransform().Parent()) parent->GetGameObject().SetActive(visible);
}

}  // namespace LeaderboardRewardsParts

void LeaderboardRewardsController::Awake() {
    if (auto* prototype = _parts.RewardRankController.Get()) prototype->GetGameObject().SetActive(false);
}

void LeaderboardRewardsController::SetHeaderData(std::shared_ptr<Platform::Sprite> sprite, const std::string& totalPoints) {
    if (auto* icon = _parts.PlayerRankIconImage.Get()) {
        // The icon may have been inactive until now, and setting a sprite alone would not show it.
        icon->GetGameObject().SetActive(true);
        icon->SetSprite(std::move(sprite));
    }
    if (auto* text = _parts.TotalPointsText.Get()) text->SetText(totalPoints);
}

void LeaderboardRewardsController::SetUnrankedData(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _parts.PlayerRankIconImage.Get()) icon->SetSprite(std::move(sprite));
    // Hides the points together with their surroundings instead of showing an empty or zero total.
    LeaderboardRewardsParts::ShowParentOf(_parts.TotalPointsText, false);
}

void LeaderboardRewardsController::SetNextRankPointsVisible(bool visible) { LeaderboardRewardsParts::ShowParentOf(_parts.NextRankTxt, visible); }

void LeaderboardRewardsController::SetNextRankPointsText(const std::string& text) {
    if (auto* next = _parts.NextRankTxt.Get()) next->SetText(text);
}

LeaderboardRewardRankController* LeaderboardRewardsController::AddRankReward(
    std::shared_ptr<Platform::Sprite> rankIcon, Platform::Color backgroundColor, const std::string& rankName,
    const std::vector<Model::LeaderboardRewardModel>& rewardModels, bool isPlayerRank, const Services::Addressables::IconLibrary* iconLibrary,
    const std::string& topText, const Platform::VertexGradient& nameGradient) {
    (void)iconLibrary;
    // New rows go under the template's parent, next to the template itself, which Awake has
    // hidden.
    auto* prototype = _parts.RewardRankController.Get();
    if (!prototype) return nullptr;
    Platform::Transform* parent = prototype->GetTransform().Parent();
    // Through the scene's instantiation, so the row receives its reward painter and texts.
    LeaderboardRewardRankController& row = _instantiation ? _instantiation->Instantiate(*prototype, parent) : Platform::Instantiate(*prototype, parent);
    row.SetRankSprite(std::move(rankIcon));
    row.SetRankName(rankName, nameGradient);
    row.SetColorBackground(backgroundColor);
    row.SetTopPlayerText(topText);
    for (const Model::LeaderboardRewardModel& reward : rewardModels) {
        // Only a currency reward with an Additional value is a bonus. A currency without one goes
        // to AddReward and shows its odds, and so does an entry with a null Reward, which the
        // first test keeps from being dereferenced.
        const bool bonus = reward.Reward && reward.Reward->Type == DTO::TcgCommon::RewardType::CURRENCIES && reward.Additional.has_value();
        if (bonus)
            row.AddCurrencyBonus(reward);
        else
            row.AddReward(reward, isPlayerRank);
    }
    // Activated last, so the row appears with its content already set.
    row.GetGameObject().SetActive(true);
    return &row;
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
