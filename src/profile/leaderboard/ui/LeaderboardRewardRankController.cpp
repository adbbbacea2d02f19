/*
 * Fills one tier row with reward widgets cloned from a template and sets the row's own icons,
 * name, colour and text. AddReward and AddCurrencyBonus take the same path: clone beside the
 * template, let the reward service paint the tile, adjust the title, then activate the clone.
 * Painting has to come before the title, or the painter's title could replace it. Without a
 * template both return null.
 */
#include "profile/leaderboard/ui/LeaderboardRewardRankController.h"

#include <cstdio>

#include "cards/CardModel.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/localization/LocalizationService.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

using DTO::TcgCommon::RewardType;

// The template serves only as the source of clones; left active, it would show as a reward of its
// own.
void LeaderboardRewardRankController::Awake() {
    if (auto* prototype = _parts.RewardWidgetTemplate.Get()) prototype->GetGameObject().SetActive(false);
}

std::string LeaderboardRewardRankController::Percent(float value) {
    char text[32];
    // %g keeps up to six significant digits and drops trailing zeros: 12.50 gives 12.5 and
    // 33.333333 gives 33.3333. The buffer has room for any float in this form.
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return std::string(text) + "%";
}

LeaderboardRewardWidget* LeaderboardRewardRankController::AddReward(const Model::LeaderboardRewardModel& reward, bool isPlayerRank) {
    auto* prototype = _parts.RewardWidgetTemplate.Get();
    if (!prototype) return nullptr;
    LeaderboardRewardWidget* widget = &Platform::Instantiate(*prototype, prototype->GetTransform().Parent());
    // Odds are already percentages, so 25 reads 25%; a reward without odds reads 100%.
    widget->SetAddition(reward.Odd ? Percent(*reward.Odd) : std::string("100%"));
    // The marker belongs to the row and not to the new widget, so with several rewards the last
    // call decides its state.
    if (auto* marker = _parts.BackgoundPlayerRank.Get()) marker->SetActive(isPlayerRank);
    auto* tile = widget->Reward.Get();
    if (_reward) _reward->DisplayReward(reward.Reward, tile);
    // A card reward names its rarity; without a card it keeps the title the painter gave it.
    const Services::Cards::NewRewardModel* model = reward.Reward.get();
    // The order of the tests matters: front() and its Card are reached only once the model, the
    // optional list and a first element are known to exist.
    const bool namesRarity = tile && _localization && model && model->Type == RewardType::SPECIFIC_CARDS && model->CardRewardData &&
                             !model->CardRewardData->empty() && model->CardRewardData->front().Card;
    if (namesRarity) {
        const auto rarity = model->CardRewardData->front().Card->Rarity;
        // The translated rarity is the single argument of the card-rarity text, hence a list of
        // one.
        const std::vector<std::string> rarityName{_localization->Get("cards-template/rarity/" + Utils::StringUtils::SanitizeEnum(rarity))};
        tile->SetTitle(_localization->Get("common/card-rarity", rarityName));
        tile->EnableBlockchainState(false);
    }
    widget->GetGameObject().SetActive(true);
    return widget;
}

LeaderboardRewardWidget* LeaderboardRewardRankController::AddCurrencyBonus(const Model::LeaderboardRewardModel& reward) {
    auto* prototype = _parts.RewardWidgetTemplate.Get();
    if (!prototype) return nullptr;
    LeaderboardRewardWidget* widget = &Platform::Instantiate(*prototype, prototype->GetTransform().Parent());
    if (_reward) _reward->DisplayReward(reward.Reward, widget->Reward.Get());
    // Replaces the painted title by the reward's own name; a missing reward or name gives an empty
    // title.
    if (auto* tile = widget->Reward.Get()) tile->SetTitle(reward.Reward ? reward.Reward->Name.value_or(std::string()) : std::string());
    widget->SetAddition("+" + std::to_string(reward.Additional.value_or(0)) + "%");
    widget->GetGameObject().SetActive(true);
    return widget;
}

void LeaderboardRewardRankController::SetRankSprite(std::shared_ptr<Platform::Sprite> sprite) {
    // Both images share one sprite. It is copied here and moved only at its last use, or the
    // second image could receive an empty pointer.
    if (auto* icon = _parts.RankIconImage.Get()) icon->SetSprite(sprite);
    if (auto* icon = _parts.RankBgIconImage.Get()) icon->SetSprite(std::move(sprite));
}

void LeaderboardRewardRankController::SetRankName(const std::string& name, const Platform::VertexGradient& gradient) {
    auto* text = _parts.RankNameText.Get();
    if (!text) return;
    text->SetText(Utils::StringUtils::ToUpper(name));
    text->SetEnableVertexGradient(true);
    text->SetColorGradient(gradient);
}

void LeaderboardRewardRankController::SetColorBackground(Platform::Color color) {
    if (auto* background = _parts.BackgoundRankImage.Get()) background->SetColor(color);
}

void LeaderboardRewardRankController::SetTopPlayerText(const std::string& text) {
    if (auto* top = _parts.TopPlayersText.Get()) top->SetText(text);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
