/*
 * Writes the outcome of a duel into the texts, pictures and bar of the recap panel. The content
 * setters leave the panel's own visibility to Show, so it can be filled while hidden. Text and
 * visibility of the rank change label are separate calls, as are those of the shield and its
 * tooltip. A widget whose handle gives null is skipped.
 */
#include "matchmaking/end/PlayEndRecapController.h"

#include <algorithm>

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

namespace {

// Takes the common base so that texts, images and rects share one null check.
void SetRecapActive(Component* element, bool state) {
    if (element) element->GetGameObject().SetActive(state);
}

void SetRecapText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void PlayEndRecapController::RemapReferences(const ReferenceMap& map) {
    // Every handle of Parts is listed; one added to the struct must be added here too, or it is
    // left out of the remapping.
    map.RemapAll(_parts.Victory, _parts.Defeat, _parts.Draw, _parts.LevelUp, _parts.RankUp, _parts.ExpGained, _parts.CurrentLv,
                 _parts.RankGained, _parts.CurrentPoints, _parts.ShieldTooltip, _parts.Avatar, _parts.ExpBar, _parts.RankIcon, _parts.Shield,
                 _parts.MainContainer, _parts.RankContainer, _parts.Separator);
}

void PlayEndRecapController::Show(bool state) { SetRecapActive(_parts.MainContainer.Get(), state); }

void PlayEndRecapController::SetTitle(Title title) {
    // All three are written on each call, so a new title also clears the previous one and no reset
    // is needed.
    SetRecapActive(_parts.Victory.Get(), title == Title::Victory);
    SetRecapActive(_parts.Defeat.Get(), title == Title::Defeat);
    SetRecapActive(_parts.Draw.Get(), title == Title::Draw);
}

void PlayEndRecapController::SetExpInfo(std::shared_ptr<Sprite> avatar, int lv, float percentage, int expGained, bool isLvUp) {
    if (auto* image = _parts.Avatar.Get()) {
        // Copied rather than moved, because the pointer is tested for null just below.
        image->SetSprite(avatar);
        // No avatar shows no picture rather than a blank square.
        image->GetGameObject().SetActive(avatar != nullptr);
    }
    SetRecapText(_parts.CurrentLv.Get(), std::to_string(lv));
    SetRecapText(_parts.ExpGained.Get(), std::to_string(expGained) + "xp");
    // The value is a fraction, not a percentage out of 100: 0.35 fills about a third, while 1.2 is
    // cut to a full bar.
    if (auto* bar = _parts.ExpBar.Get()) bar->SetFillAmount(std::clamp(percentage, 0.0f, 1.0f));
    SetRecapActive(_parts.LevelUp.Get(), isLvUp);
}

void PlayEndRecapController::EnableRankContainer(bool state) {
    SetRecapActive(_parts.Separator.Get(), state);
    SetRecapActive(_parts.RankContainer.Get(), state);
}

void PlayEndRecapController::SetRankInfo(std::shared_ptr<Sprite> rankIcon, int rankPoints, int pointsGained) {
    // Unlike the avatar, the icon's object stays active when the sprite is null.
    if (auto* icon = _parts.RankIcon.Get()) icon->SetSprite(std::move(rankIcon));
    SetRecapText(_parts.CurrentPoints.Get(), std::to_string(rankPoints));
    auto* gained = _parts.RankGained.Get();
    if (!gained) return;
    // Zero takes this branch and reads "+0"; -25 takes the other and reads "-25".
    if (pointsGained >= 0) {
        gained->SetText("+" + std::to_string(pointsGained));
        gained->SetColor(GAIN_COLOR);
    } else {
        // Widened first: the lowest int has no positive counterpart.
        gained->SetText("-" + std::to_string(-static_cast<long long>(pointsGained)));
        gained->SetColor(LOSS_COLOR);
    }
}

void PlayEndRecapController::EnableRankUp(bool state) { SetRecapActive(_parts.RankUp.Get(), state); }

void PlayEndRecapController::SetRankUp(const std::string& text) { SetRecapText(_parts.RankUp.Get(), text); }

void PlayEndRecapController::EnableShield(bool state) { SetRecapActive(_parts.Shield.Get(), state); }

void PlayEndRecapController::SetShieldTooltipText(const std::string& text) { SetRecapText(_parts.ShieldTooltip.Get(), text); }

}  // namespace VMR::Core::Scenes::Main::Play::End
