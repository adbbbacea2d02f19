/*
 * Writes the values of the rank view into its texts and images, each through a handle that is
 * looked up on every call. A part that is absent is skipped, so the view works with only some of
 * its parts in place. The methods are independent and keep no state besides the handles, so they
 * can be called in any order.
 */
#include "missions/rewards/RankUIController.h"

#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {

using namespace Platform;

// Null when the view has no video surface, so callers check it before use.
RawImage* RankUIController::VideoRenderer() const { return _parts.VideoRenderer.Get(); }

void RankUIController::Show(bool show) {
    if (RectTransform* container = _parts.MainContainer.Get()) container->GetGameObject().SetActive(show);
}

void RankUIController::SetRankIcon(std::shared_ptr<Sprite> sprite) {
    if (Image* icon = _parts.RankIcon.Get()) icon->SetSprite(std::move(sprite));
}

void RankUIController::SetPoints(int points) {
    if (Text* text = _parts.Points.Get()) text->SetText(std::to_string(points));
}

void RankUIController::SetPointsGained(int points) {
    Text* text = _parts.PointsGained.Get();
    if (!text) return;
    // The sign is written by hand, as to_string gives none to a positive number: 12 reads "+12",
    // while -7 becomes 7 and gets its minus back as "-7". Text and colour are set together in both
    // branches, so a colour from an earlier call never stays behind.
    if (points >= 0) {
        text->SetText("+" + std::to_string(points));
        text->SetColor(GAIN_COLOR);
    } else {
        // Through a wider type: the lowest int has no positive counterpart of its own.
        text->SetText("-" + std::to_string(std::llabs(static_cast<long long>(points))));
        text->SetColor(LOSS_COLOR);
    }
}

void RankUIController::EnableRankUp(bool enable) {
    if (Text* rankUp = _parts.RankUp.Get()) rankUp->GetGameObject().SetActive(enable);
}

void RankUIController::EnableShield(bool enable) {
    if (Image* shield = _parts.ShieldIcon.Get()) shield->GetGameObject().SetActive(enable);
}

void RankUIController::SetShieldTooltipText(const std::string& text) {
    if (Text* tooltip = _parts.ShieldTooltip.Get()) tooltip->SetText(text);
}

void RankUIController::RemapReferences(const ReferenceMap& map) {
    // Every handle of Parts is listed; a new one must join them to be remapped.
    map.RemapAll(_parts.MainContainer, _parts.RankIcon, _parts.ShieldIcon, _parts.Points, _parts.PointsGained, _parts.RankUp,
                 _parts.ShieldTooltip, _parts.VideoRenderer);
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
