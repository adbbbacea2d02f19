/*
 * Presents one dropdown row with its text, optional icon, hover tint and click stream. The
 * dropdown sets text, icon and height right after cloning the row and then subscribes to
 * ClickEvent, while Start connects the hover tint. Missing parts are skipped.
 */
#include "ui/widgets/CustomDropdownEntry.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::RectTransformExtensions;

Platform::Observable<UI::ClickEvent> CustomDropdownEntry::ClickEvent() const {
    if (const Clickable* click = _click.Get()) return click->ClickEvent();
    // Without a click part the caller still gets an observable, a default-constructed one, and
    // needs no special case.
    return {};
}

void CustomDropdownEntry::Start() {
    if (const Hoverable* hover = _hover.Get()) {
        _hovered = hover->IsHovered().Subscribe([this](const bool& isHovered) {
            if (Platform::Image* background = _background.Get()) {
                // Both states use the same very low alpha, so hovering changes the tint from black
                // to white and not the opacity.
                background->SetColor(isHovered ? Platform::Color(1, 1, 1, HOVER_ALPHA) : Platform::Color(0, 0, 0, HOVER_ALPHA));
            }
        });
    }
}

void CustomDropdownEntry::SetText(const std::string& text) {
    if (Platform::Text* label = _text.Get()) label->SetText(text);
}

void CustomDropdownEntry::SetIcon(std::shared_ptr<Platform::Sprite> sprite) {
    // Must be read before the move below, which leaves sprite empty.
    const bool hasIcon = sprite != nullptr;
    Platform::Image* icon = _icon.Get();
    if (icon) {
        icon->SetSprite(std::move(sprite));
        icon->GetGameObject().SetActive(hasIcon);
    }
    if (Platform::Text* label = _text.Get()) {
        float left = TEXT_MARGIN;
        if (hasIcon && icon) {
            const auto& iconRect = static_cast<const Platform::RectTransform&>(icon->GetTransform());
            // An icon at x 12 that is 24 wide puts the text at 12 + 24 + 20 = 56; with no icon it
            // starts at 20.
            left = iconRect.AnchoredPosition().x + iconRect.GetRect().width + TEXT_MARGIN;
        }
        if (auto* rect = label->GetRectTransform()) RectTransformExtensions::SetLeft(*rect, left);
    }
}

void CustomDropdownEntry::SetHeight(float height) {
    if (Platform::RectTransform* rect = _rect.Get()) RectTransformExtensions::SetHeight(*rect, height);
}

}  // namespace VMR::Core::UI
