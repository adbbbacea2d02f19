/*
 * Drives the look of a selectable row and exposes its clicks. SetEnable combines the alpha change
 * with hiding the radio fill, and every part is optional, because each handle is checked before
 * use.
 */
#include "overlays/settings/widgets/AccountActionWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;

void AccountActionWidget::SetParts(const Parts& parts) {
    _background = parts.Background;
    _stroke = parts.Stroke;
    _title = parts.Title;
    _subtitle = parts.Subtitle;
    _radioButtonStroke = parts.RadioButtonStroke;
    _radioButtonFill = parts.RadioButtonFill;
    _button = parts.Button;
}

Observable<Unit> AccountActionWidget::ClickEvent() const {
    if (Button* button = _button.Get()) return button->OnClickAsObservable();
    // Without a button, a stream that accepts subscribers but never emits or completes.
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

void AccountActionWidget::SetAlpha(float alpha) {
    for (const Handle<Graphic>* part : {&_background, &_stroke, &_title, &_subtitle, &_radioButtonStroke, &_radioButtonFill}) {
        if (Graphic* graphic = part->Get()) {
            Color color = graphic->GetColor();
            color.a = alpha;
            graphic->SetColor(color);
        }
    }
}

// Changes only the look. The button is left alone, so ClickEvent does not depend on this state.
void AccountActionWidget::SetEnable(bool isEnabled) {
    SetAlpha(isEnabled ? 1.0f : DISABLED_ALPHA);
    // The fill is hidden outright rather than just dimmed, so only an enabled row shows a filled
    // mark.
    if (Graphic* fill = _radioButtonFill.Get()) fill->GetGameObject().SetActive(isEnabled);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
