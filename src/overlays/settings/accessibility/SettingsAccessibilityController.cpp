/*
 * Gives the accessibility section's logic access to its widgets. SetParts stores a handle for each
 * widget, and the other methods resolve theirs at each call, so a widget that has gone leads to a
 * fallback value, a silent stream or no action. Nothing is stored or decided here;
 * SettingsAccessibilityManager does both.
 */
#include "overlays/settings/accessibility/SettingsAccessibilityController.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "overlays/settings/SettingsViewStreams.h"
#include "platform/ui/Image.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomSlider.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsAccessibilityController::SettingsAccessibilityController() = default;
SettingsAccessibilityController::~SettingsAccessibilityController() = default;

// Must run before the event methods are called, because a stream is tied to the widget its handle
// gives at that moment.
void SettingsAccessibilityController::SetParts(const Parts& parts) {
    _colorblindModeDropdown = parts.ColorblindModeDropdown;
    _colorblindSeveritySlider = parts.ColorblindSeveritySlider;
    _playerCard = parts.PlayerCard;
    _opponentCard = parts.OpponentCard;
    _playerGlow = parts.PlayerGlow;
    _opponentGlow = parts.OpponentGlow;
}

// The index is cast without a range check, so the dropdown must be filled in enum order: index 3
// means Tritanopic. PlayGlowParameters::GetColor turns an unlisted value into the normal colours.
ColorblindMode SettingsAccessibilityController::Mode() const {
    const auto* dropdown = _colorblindModeDropdown.Get();
    return dropdown ? static_cast<ColorblindMode>(dropdown->SelectedIndex().Value()) : ColorblindMode::None;
}

float SettingsAccessibilityController::Severity() const {
    const auto* slider = _colorblindSeveritySlider.Get();
    return slider ? slider->Fill().Value() : 1.0f;
}

Platform::Observable<int> SettingsAccessibilityController::ColorblindModeEvent() const {
    return SettingsViewStreams::DropdownChanges(_colorblindModeDropdown);
}

// Lags behind Severity(): after a drag to 0.4, Severity() gives 0.4 at once, while this emits it
// after 0.1 seconds without a newer value.
Platform::Observable<float> SettingsAccessibilityController::ColorblindSeverityEvent() const {
    return SettingsViewStreams::SliderChanges(_colorblindSeveritySlider, ThrottleTime);
}

void SettingsAccessibilityController::SetSeverity(float severity) {
    if (auto* slider = _colorblindSeveritySlider.Get()) slider->Set(severity);
}

void SettingsAccessibilityController::FillDropdown(const std::vector<std::string>& texts, int selection) {
    if (auto* dropdown = _colorblindModeDropdown.Get()) dropdown->Fill(texts, selection);
}

void SettingsAccessibilityController::SetPlayerGlow(Platform::Color color) {
    if (auto* glow = _playerGlow.Get()) glow->SetColor(color);
}

void SettingsAccessibilityController::SetOpponentGlow(Platform::Color color) {
    if (auto* glow = _opponentGlow.Get()) glow->SetColor(color);
}

// Returning the displayer as its interface needs the full NewCardUIDisplayer type, which the
// header only forward-declares.
Services::Cards::ICardDisplayer* SettingsAccessibilityController::PlayCard() const { return _playerCard.Get(); }
Services::Cards::ICardDisplayer* SettingsAccessibilityController::OpponentCard() const { return _opponentCard.Get(); }

}  // namespace VMR::Core::Scenes::Transition::Settings
