/*
 * Switches a language button between its two looks by swapping the active background and
 * recolouring the label. A part that is absent is passed over.
 */
#include "account/auth/ui/LanguageWidget.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

Platform::Observable<Platform::Unit> LanguageWidget::ClickEvent() const {
    auto* button = _parts.Btn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

void LanguageWidget::SetEmpty() {
    if (auto* empty = _parts.BgEmpty.Get()) empty->SetActive(true);
    if (auto* fill = _parts.BgFill.Get()) fill->SetActive(false);
    if (auto* text = _parts.Text.Get()) text->SetColor({1, 1, 1, 1});
}

void LanguageWidget::SetSelected() {
    if (auto* empty = _parts.BgEmpty.Get()) empty->SetActive(false);
    if (auto* fill = _parts.BgFill.Get()) fill->SetActive(true);
    if (auto* text = _parts.Text.Get()) text->SetColor({0, 0, 0, 1});
}

// The look is not stored apart from the fill background's own active flag, so without that
// background this stays false even after SetSelected.
bool LanguageWidget::IsFilled() const {
    auto* fill = _parts.BgFill.Get();
    return fill && fill->ActiveSelf();
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
