/*
 * Wraps the amount text, marker image and button of one counter behind handles that are tested
 * before use, so a counter lacking one of them still accepts the calls.
 */
#include "overlays/layout/header/LayoutHeaderWidget.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;

void LayoutHeaderWidget::SetParts(Text& valueText, Image& moreImage, Button& button) {
    _valueTxt = valueText;
    _moreImage = moreImage;
    _button = button;
}

// A handle added to SetParts must be listed here as well, or the remapping passes it by.
void LayoutHeaderWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_valueTxt, _moreImage, _button); }

Observable<Unit> LayoutHeaderWidget::ClickEvent() const {
    if (auto* button = _button.Get()) return button->OnClickAsObservable();
    // This stream never emits, so a subscriber needs no check for a missing button.
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

void LayoutHeaderWidget::SetValue(const std::string& text) {
    if (auto* value = _valueTxt.Get()) value->SetText(text);
}

void LayoutHeaderWidget::SetMoreVisible(bool isVisible) {
    if (auto* more = _moreImage.Get()) more->GetGameObject().SetActive(isVisible);
    // The button's object stays active and only stops taking input, whereas the marker's object is
    // switched off.
    if (auto* button = _button.Get()) button->SetInteractable(isVisible);
}

}  // namespace VMR::Core::Scenes::Context::Layout
