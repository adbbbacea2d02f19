/*
 * Writes a rank model into the panel's widgets. Each widget is looked up through its handle and
 * skipped when that gives null, so a partly wired panel still shows the rest. SetModel leaves the
 * rank's colour, its icon and the panel's visibility alone; those have their own calls.
 */
#include "profile/leaderboard/ui/PlayerRankUIController.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

void PlayerRankUIController::SetModel(const Model::RankModel& model) {
    if (auto* avatar = _parts.AvatarIcon.Get()) avatar->SetSprite(model.AvatarSprite);
    if (auto* frame = _parts.FrameIcon.Get()) frame->SetSprite(model.FrameSprite);
    if (auto* container = _parts.SAContainer.Get()) {
        container->SetActive(model.SASprite != nullptr);
        if (auto* icon = _parts.SAIcon.Get()) icon->SetSprite(model.SASprite);
    }
    if (auto* rank = _parts.RankText.Get()) {
        // A name wins over the number: a model with a name and Ranking 12 shows the name, one with
        // an empty name shows "12". With neither, the text keeps what it showed before.
        if (!model.RankName.empty())
            rank->SetText(model.RankName);
        else if (model.Ranking)
            rank->SetText(std::to_string(*model.Ranking));
    }
    if (auto* rating = _parts.RatingText.Get()) rating->SetText(std::to_string(model.Points));
}

void PlayerRankUIController::SetRankColor(Platform::Color color) {
    if (auto* rank = _parts.RankText.Get()) rank->SetColor(color);
}

void PlayerRankUIController::SetRankIcon(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _parts.RankIcon.Get()) icon->SetSprite(std::move(sprite));
}

void PlayerRankUIController::SetActive(bool visible) {
    GetGameObject().SetActive(visible);
    if (auto* spacer = _parts.Spacer.Get()) spacer->SetActive(visible);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
