/*
 * Passes calls from the settings logic to the language dropdown and the version label, and passes
 * dropdown changes back as a stream. Each call looks its widget up through a handle first and does
 * nothing when the widget is gone.
 */
#include "overlays/settings/system/SettingsSystemController.h"

#include "overlays/settings/SettingsViewStreams.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CustomDropdown.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsSystemController::SettingsSystemController() = default;
SettingsSystemController::~SettingsSystemController() = default;

// The flag may be null; the dropdown and the label are required, hence references.
void SettingsSystemController::SetParts(UI::CustomDropdown& languageDropdown, Platform::Image* flag, Platform::Text& versionTxt) {
    _languageDropdown = languageDropdown;
    _flag = flag;
    _versionTxt = versionTxt;
}

Platform::Observable<int> SettingsSystemController::LanguageEvent() const {
    return SettingsViewStreams::DropdownChanges(_languageDropdown);
}

// The selection is an index into languages, and the order given here decides which index
// LanguageEvent later reports.
void SettingsSystemController::Fill(const std::vector<Language>& languages, int selection) {
    if (auto* dropdown = _languageDropdown.Get()) dropdown->Fill(languages, selection);
}

void SettingsSystemController::SetDropdownInteractable(bool isInteractable) {
    if (auto* dropdown = _languageDropdown.Get()) dropdown->SetInteractable(isInteractable);
}

void SettingsSystemController::SetVersion(const std::string& text) {
    if (auto* label = _versionTxt.Get()) label->SetText(text);
}

void SettingsSystemController::Disable() { GetGameObject().SetActive(false); }

}  // namespace VMR::Core::Scenes::Transition::Settings
