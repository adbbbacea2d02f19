/*
 * Builds the terms page on demand, fills it with lines and hands its clicks and ticks out as
 * observables. Elements are looked up in the current parts at the time of the call: with one
 * absent, a setter does nothing and an event getter returns a default observable. A subscription
 * taken before the parts are made therefore does not reach the later buttons, and MadeEvent tells
 * when to take it.
 */
#include "account/auth/ui/AuthTosUIController.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

void AuthTosUIController::MakeParts() {
    // Prepare comes here at each showing, so the signal depends on Make's result; otherwise
    // listeners would set themselves up again.
    if (_content.Make(*this)) _made.OnNext(Platform::Unit{});
}

Platform::Observable<Platform::Unit> AuthTosUIController::ConfirmEvent() const {
    auto* button = _content.Current().ConfirmBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

Platform::Observable<Platform::Unit> AuthTosUIController::ReturnEvent() const {
    auto* button = _content.Current().ReturnBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

Platform::Observable<bool> AuthTosUIController::ToggleEvent() const {
    auto* toggle = _content.Current().Check.Get();
    return toggle ? toggle->OnValueChangedAsObservable() : Platform::Observable<bool>();
}

std::vector<Platform::Text*> AuthTosUIController::SetTos(const std::vector<std::string>& lines) {
    std::vector<Platform::Text*> copies;
    auto* line = _content.Current().LineTemplate.Get();
    if (!line) return copies;
    auto* parent = line->GetGameObject().GetTransform().Parent();
    copies.reserve(lines.size());
    for (const auto& text : lines) {
        auto& copy = Platform::Instantiate(*line, parent);
        // The count is read before the push, so names start at zero: Line0, Line1.
        copy.GetGameObject().SetName("Line" + std::to_string(copies.size()));
        copy.SetText(text);
        copies.push_back(&copy);
        _lines.emplace_back(copy);
    }
    // Hidden after the copying, so that the first fill copies a template still active. An empty
    // list hides it too.
    line->GetGameObject().SetActive(false);
    return copies;
}

void AuthTosUIController::EnableCheck(bool on) {
    if (auto* mark = _content.Current().CheckMark.Get()) mark->SetActive(on);
}

void AuthTosUIController::SetConfirmInteractable(bool on) {
    if (auto* button = _content.Current().ConfirmBtn.Get()) button->SetInteractable(on);
}

void AuthTosUIController::EnableReturnBtn(bool on) {
    if (auto* button = _content.Current().ReturnBtn.Get()) button->GetGameObject().SetActive(on);
}

void AuthTosUIController::ResetScrollRect() {
    if (auto* scroll = _content.Current().Scroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
