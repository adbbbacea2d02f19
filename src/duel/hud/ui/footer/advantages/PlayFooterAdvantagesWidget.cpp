/*
 * Puts sprites into four image slots and shows or hides the whole group with one factor that
 * drives both opacity and scale. Both methods work on the parts given through SetParts and skip a
 * part whose handle yields no object.
 */
#include "duel/hud/ui/footer/advantages/PlayFooterAdvantagesWidget.h"

#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Advantages {

void PlayFooterAdvantagesWidget::Set(std::shared_ptr<Platform::Sprite> positive, std::shared_ptr<Platform::Sprite> negative,
                                     std::shared_ptr<Platform::Sprite> affinityFirst, std::shared_ptr<Platform::Sprite> affinitySecond) {
    if (auto* image = _parts.PositiveElement.Get()) image->SetSprite(std::move(positive));
    if (auto* image = _parts.NegativeElement.Get()) image->SetSprite(std::move(negative));
    if (auto* image = _parts.AffinityFirst.Get()) image->SetSprite(std::move(affinityFirst));
    if (auto* image = _parts.AffinitySecond.Get()) image->SetSprite(std::move(affinitySecond));
}

// At 0.5 the group is half opaque and half size. At 0 it is transparent and scaled to nothing, but
// its object stays active.
void PlayFooterAdvantagesWidget::SetVisibility(float visibility) {
    if (auto* group = _parts.Group.Get()) {
        group->SetAlpha(visibility);
        group->GetTransform().SetLocalScale({visibility, visibility, visibility});
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Advantages
