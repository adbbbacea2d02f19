/*
 * Gives the video settings logic access to three dropdowns and an apply button. Changes come out
 * as streams of row indices, and texts, selections and locks go in. It holds no choice of its own
 * and does not check how the three lists relate; that is left to the caller. A widget that no
 * longer exists turns its setters into no-ops.
 */
#include "overlays/settings/video/SettingsVideoController.h"

#include "overlays/settings/SettingsViewStreams.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/widgets/CustomDropdown.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;

SettingsVideoController::SettingsVideoController() = default;
SettingsVideoController::~SettingsVideoController() = default;

// Must run before the event methods are called, since they read the handles at that moment: a
// stream requested earlier is not connected to parts set later.
void SettingsVideoController::SetParts(UI::CustomDropdown& displayModes, UI::CustomDropdown& ratios,
                                       UI::CustomDropdown& resolutions, Button& applyButton) {
    _displayModesDropdown = displayModes;
    _ratiosDropdown = ratios;
    _resolutionsDropdown = resolutions;
    _applyButton = applyButton;
}

Observable<int> SettingsVideoController::DisplayModeEvent() const {
    return SettingsViewStreams::DropdownChanges(_displayModesDropdown);
}
Observable<int> SettingsVideoController::RatioEvent() const { return SettingsViewStreams::DropdownChanges(_ratiosDropdown); }
Observable<int> SettingsVideoController::ResolutionEvent() const {
    return SettingsViewStreams::DropdownChanges(_resolutionsDropdown);
}

Observable<Unit> SettingsVideoController::ApplyEvent() const {
    if (Button* button = _applyButton.Get()) return button->OnClickAsObservable();
    // Without a button the caller still gets a stream to subscribe to, one that never fires, so it
    // needs no null check.
    return SettingsViewStreams::Never<Unit>();
}

// Texts and selection go in together, because the selection is an index into exactly this list.
void SettingsVideoController::FillDisplayModes(const std::vector<std::string>& texts, int selection) {
    if (auto* dropdown = _displayModesDropdown.Get()) dropdown->Fill(texts, selection);
}
void SettingsVideoController::FillRatios(const std::vector<std::string>& texts, int selection) {
    if (auto* dropdown = _ratiosDropdown.Get()) dropdown->Fill(texts, selection);
}
void SettingsVideoController::FillResolutions(const std::vector<std::string>& texts, int selection) {
    if (auto* dropdown = _resolutionsDropdown.Get()) dropdown->Fill(texts, selection);
}

void SettingsVideoController::SetApplyButtonInteractable(bool isInteractable) {
    if (Button* button = _applyButton.Get()) button->SetInteractable(isInteractable);
}

// Ratio and resolution are locked as a pair, but each is looked up separately, so one missing
// dropdown does not keep the other from changing.
void SettingsVideoController::SetRatioAndResolutionInteractable(bool isInteractable) {
    if (auto* dropdown = _ratiosDropdown.Get()) dropdown->SetInteractable(isInteractable);
    if (auto* dropdown = _resolutionsDropdown.Get()) dropdown->SetInteractable(isInteractable);
}

// Switches off the whole game object, not just the widgets.
void SettingsVideoController::Disable() { GetGameObject().SetActive(false); }

}  // namespace VMR::Core::Scenes::Transition::Settings
