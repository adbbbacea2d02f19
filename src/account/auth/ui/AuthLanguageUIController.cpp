#include "account/auth/ui/AuthLanguageUIController.h"

#include "account/auth/ui/LanguageWidget.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

void AuthLanguageUIController::SetParts(Platform::Button& confirm, const std::array<LanguageWidget*, LANGUAGE_COUNT>& widgets) {
    _confirmBtn = confirm;
    for (size_t i = 0; i < LANGUAGE_COUNT; ++i) _widgets[i] = widgets[i];
}

Platform::Observable<Platform::Unit> AuthLanguageUIController::ConfirmEvent() const {
    auto* button = _confirmBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

void AuthLanguageUIController::SetConfirmInteractable(bool state) {
    if (auto* button = _confirmBtn.Get()) button->SetInteractable(state);
}

bool AuthLanguageUIController::IsConfirmInteractable() const {
    auto* button = _confirmBtn.Get();
    return button && button->Interactable();
}

LanguageWidget* AuthLanguageUIController::GetWidget(LanguageCode code) const {
    const auto index = static_cast<int32_t>(code);
    if (index < 0 || index >= static_cast<int32_t>(LANGUAGE_COUNT)) return _widgets[static_cast<size_t>(LanguageCode::EN_EN)].Get();
    return _widgets[static_cast<size_t>(index)].Get();
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
