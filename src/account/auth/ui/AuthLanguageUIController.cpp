/*
 * Gives access to the confirm button and the language buttons, whether they were handed over
 * directly or are built at the first showing. Until they exist, the lookups find nothing and the
 * setter has no effect.
 */
#include "account/auth/ui/AuthLanguageUIController.h"

#include "account/auth/ui/LanguageWidget.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

void AuthLanguageUIController::SetParts(Platform::Button& confirm, const std::array<LanguageWidget*, LANGUAGE_COUNT>& widgets) {
    Parts parts;
    parts.Confirm = confirm;
    for (size_t i = 0; i < LANGUAGE_COUNT; ++i) parts.Widgets[i] = widgets[i];
    _content.Set(std::move(parts));
}

// Subscribers of MadeEvent are told only in the pass that builds the parts; SetParts raises
// nothing.
void AuthLanguageUIController::MakeParts() {
    if (_content.Make(*this)) _made.OnNext(Platform::Unit{});
}

Platform::Observable<Platform::Unit> AuthLanguageUIController::ConfirmEvent() const {
    auto* button = _content.Current().Confirm.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

void AuthLanguageUIController::SetConfirmInteractable(bool state) {
    if (auto* button = _content.Current().Confirm.Get()) button->SetInteractable(state);
}

bool AuthLanguageUIController::IsConfirmInteractable() const {
    auto* button = _content.Current().Confirm.Get();
    return button && button->Interactable();
}

// The code itself is the index, so the widgets must keep the enumeration's order. Valid codes are
// 0 to 8; -1 or 9 gives the English button.
LanguageWidget* AuthLanguageUIController::GetWidget(LanguageCode code) const {
    const auto& widgets = _content.Current().Widgets;
    const auto index = static_cast<int32_t>(code);
    if (index < 0 || index >= static_cast<int32_t>(LANGUAGE_COUNT)) return widgets[static_cast<size_t>(LanguageCode::EN_EN)].Get();
    return widgets[static_cast<size_t>(index)].Get();
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
