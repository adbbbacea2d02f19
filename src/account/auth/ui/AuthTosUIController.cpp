#include "account/auth/ui/AuthTosUIController.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

Platform::Observable<Platform::Unit> AuthTosUIController::ConfirmEvent() const {
    auto* button = _parts.ConfirmBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

Platform::Observable<Platform::Unit> AuthTosUIController::ReturnEvent() const {
    auto* button = _parts.ReturnBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

Platform::Observable<bool> AuthTosUIController::ToggleEvent() const {
    auto* toggle = _parts.Check.Get();
    return toggle ? toggle->OnValueChangedAsObservable() : Platform::Observable<bool>();
}

std::vector<Platform::Text*> AuthTosUIController::SetTos(const std::vector<std::string>& lines) {
    std::vector<Platform::Text*> copies;
    auto* line = _parts.LineTemplate.Get();
    if (!line) return copies;
    auto* parent = line->GetGameObject().GetTransform().Parent();
    copies.reserve(lines.size());
    for (const auto& text : lines) {
        auto& copy = Platform::Instantiate(*line, parent);
        copy.GetGameObject().SetName("Line" + std::to_string(copies.size()));
        copy.SetText(text);
        copies.push_back(&copy);
        _lines.emplace_back(copy);
    }
    line->GetGameObject().SetActive(false);
    return copies;
}

void AuthTosUIController::EnableCheck(bool on) {
    if (auto* mark = _parts.CheckMark.Get()) mark->SetActive(on);
}

void AuthTosUIController::SetConfirmInteractable(bool on) {
    if (auto* button = _parts.ConfirmBtn.Get()) button->SetInteractable(on);
}

void AuthTosUIController::EnableReturnBtn(bool on) {
    if (auto* button = _parts.ReturnBtn.Get()) button->GetGameObject().SetActive(on);
}

void AuthTosUIController::ResetScrollRect() {
    if (auto* scroll = _parts.Scroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
