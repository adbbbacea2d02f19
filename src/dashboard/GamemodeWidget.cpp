/*
 * Holds one card's picture and exposes the rectangle whose pivot places the card in the carousel.
 */
#include "dashboard/GamemodeWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

void GamemodeWidget::SetIconImage(Platform::Image* icon) { _icon = icon; }

void GamemodeWidget::SetIcon(std::shared_ptr<Platform::Sprite> sprite) {
    auto* icon = _icon.Get();
    if (!icon) return;
    // Tested before the move below empties the pointer, so a missing sprite hides the image.
    icon->GetGameObject().SetActive(sprite != nullptr);
    icon->SetSprite(std::move(sprite));
}

Platform::RectTransform* GamemodeWidget::Rect() const { return Platform::RectTransform::Of(&GetGameObject().GetTransform()); }

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
