/*
 * Applies the controller's changes to the parts of one toast. Each part is looked up through its
 * handle on every call, so a missing one turns the call into a no-op.
 */
#include "overlays/toast/ToastWidget.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context::Toast {

using namespace Platform;

void ToastWidget::SetParts(Canvas& canvas, Text& text, Platform::Button& hideButton, CanvasGroup& group) {
    _canvas = canvas;
    _text = text;
    _hideButton = hideButton;
    _group = group;
}

// Points a clone's handles at its own parts; left alone they would still refer to the template's
// label, button and group.
void ToastWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_canvas, _text, _hideButton, _group); }

Observable<Unit> ToastWidget::Button() const {
    if (auto* button = _hideButton.Get()) return button->OnClickAsObservable();
    // With no button the stream stays silent, but a caller can still subscribe and dispose as
    // usual.
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

void ToastWidget::SetText(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
}

void ToastWidget::SetSortingOrder(int order) {
    if (auto* canvas = _canvas.Get()) canvas->SetSortingOrder(order);
}

void ToastWidget::SetAlpha(float alpha) {
    if (auto* group = _group.Get()) group->SetAlpha(alpha);
}

void ToastWidget::SetActive(bool active) { GetGameObject().SetActive(active); }

RectTransform& ToastWidget::Rect() const { return RectTransform::Ensure(GetGameObject()); }

}  // namespace VMR::Core::Scenes::Context::Toast
