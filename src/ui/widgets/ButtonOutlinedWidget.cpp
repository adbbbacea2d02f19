/*
 * Switches between an empty and a filled look by toggling two backgrounds and recolouring text and
 * icon, driven by a hover stream that Start subscribes to.
 */
#include "ui/widgets/ButtonOutlinedWidget.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common::UI {

void ButtonOutlinedWidget::Start() {
    // Found before the subscription, so the hover handler can rely on the lookup having been made.
    _btn = GetGameObject().GetComponent<Platform::Button>();
    Core::UI::Hoverable* hoverable = Hoverable.Get();
    if (!hoverable) return;
    _lifeDisposables.Add(hoverable->IsHovered().Subscribe([this](const bool& hovered) {
        // Leaving empties the look whatever the button's state, so one disabled while hovered
        // still loses its fill.
        if (!hovered) {
            SetEmpty();
            return;
        }
        const Platform::Button* button = _btn.Get();
        // Without a button the widget counts as interactable. The state is checked just when a
        // hover value arrives.
        if (!button || button->IsInteractable()) SetFilled();
    }));
}

void ButtonOutlinedWidget::SetEmpty() {
    if (Platform::RectTransform* empty = _bgEmpty.Get()) empty->GetGameObject().SetActive(true);
    if (Platform::RectTransform* fill = _bgFill.Get()) fill->GetGameObject().SetActive(false);
    if (Platform::Text* text = _text.Get()) text->SetColor(EMPTY_TEXT_COLOR);
    if (Platform::Image* icon = _icon.Get()) icon->SetColor(EMPTY_ICON_COLOR);
}

void ButtonOutlinedWidget::SetFilled() {
    if (Platform::RectTransform* empty = _bgEmpty.Get()) empty->GetGameObject().SetActive(false);
    if (Platform::RectTransform* fill = _bgFill.Get()) fill->GetGameObject().SetActive(true);
    if (Platform::Text* text = _text.Get()) text->SetColor(FILLED_COLOR);
    if (Platform::Image* icon = _icon.Get()) icon->SetColor(FILLED_COLOR);
}

}  // namespace VMR::Core::Scenes::Common::UI
