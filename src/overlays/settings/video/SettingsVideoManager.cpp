/*
 * Loads the stored display mode, ratio and resolution, shows them in three dropdowns and tracks
 * the player's changes as pending texts. The dropdown handlers change only those texts and the
 * view; nothing is stored and the window stays as it is until OnApply. OnApply writes the three
 * texts and then calls ApplyCurrent, which turns mode and resolution into a window change.
 * Positions in the resolution table link rows to texts, so the resolution list must match the
 * shown ratio.
 */
#include "overlays/settings/video/SettingsVideoManager.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/video/SettingsVideoController.h"
#include "platform/app/Screen.h"
#include "platform/math/Vector2.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/resolution/ResolutionScriptable.h"
#include "shell/resolution/ResolutionService.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Transition::Settings {

using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;

void SettingsVideoManager::Initialize() {
    SettingsVideoController* view = _ctrl.Video();
    if (!view) return;
    // Checked before the tables and the stored values are read, so a mobile device hides the
    // section and leaves the manager without subscriptions.
    if (_platform.DevicePlatform() == Systems::Device::PlatformType::Mobile) {
        view->Disable();
        return;
    }
    const int defaultRatioIndex = _resolutions.DefaultRatioIndex;
    const std::string defaultMode = _resolutions.GetDisplayMode(_resolutions.DefaultDisplayModeIndex);
    const std::string defaultRatio = _resolutions.GetRatio(defaultRatioIndex);
    const std::string defaultResolution = _resolutions.GetResolution(defaultRatioIndex, _resolutions.DefaultResolutionIndex);
    // Kept as stored, even when a text is not in the table. Only the indices below fall back to a
    // default, so applying a mode change alone writes an unknown ratio back unchanged.
    _currentDisplayMode = _persistance.GetString(DeviceSettings::ScreenDisplayMode, defaultMode);
    _currentRatio = _persistance.GetString(DeviceSettings::ScreenRatio, defaultRatio);
    _currentResolution = _persistance.GetString(DeviceSettings::ScreenResolution, defaultResolution);

    int modeIndex = _resolutions.GetDisplayModeIndex(_currentDisplayMode);
    if (modeIndex < 0) modeIndex = _resolutions.GetDisplayModeIndex(defaultMode);
    int ratioIndex = _resolutions.GetRatioIndex(_currentRatio);
    if (ratioIndex < 0) ratioIndex = _resolutions.GetRatioIndex(defaultRatio);
    // Needs the final ratioIndex, because resolutions are looked up within one ratio. The fallback
    // searches the same ratio for the default resolution; if that ratio does not list it, the
    // selection passed on remains negative.
    int resolutionIndex = _resolutions.GetResolutionIndex(ratioIndex, _currentResolution);
    if (resolutionIndex < 0) resolutionIndex = _resolutions.GetResolutionIndex(ratioIndex, defaultResolution);
    _shownRatioIndex = ratioIndex;

    view->FillDisplayModes(_resolutions.DisplayModesAsAstring(_localization), modeIndex);
    view->FillRatios(_resolutions.RatiosAsString(), ratioIndex);
    view->FillResolutions(_resolutions.ResolutionsAsString(ratioIndex), resolutionIndex);
    // Nothing is pending yet; each of the three dropdown handlers enables the button.
    view->SetApplyButtonInteractable(false);
    view->SetRatioAndResolutionInteractable(modeIndex != WINDOWED);

    // Subscribed last, so a selection reported during the fills above is not taken for a player's
    // choice.
    _disposables.Add(view->DisplayModeEvent().Subscribe([this](const int& index) { OnDisplayMode(index); }));
    _disposables.Add(view->RatioEvent().Subscribe([this](const int& index) { OnRatio(index); }));
    _disposables.Add(view->ResolutionEvent().Subscribe([this](const int& index) { OnResolution(index); }));
    _disposables.Add(view->ApplyEvent().Subscribe([this](const Platform::Unit&) { OnApply(); }));
}

void SettingsVideoManager::OnDisplayMode(int index) {
    SettingsVideoController* view = _ctrl.Video();
    // Recorded before the view check, so the pending mode is right even when the view is gone.
    _currentDisplayMode = _resolutions.GetDisplayMode(index);
    if (!view) return;
    view->SetApplyButtonInteractable(true);
    view->SetRatioAndResolutionInteractable(index != WINDOWED);
}

void SettingsVideoManager::OnRatio(int index) {
    // Set before the refill, which reports its own selection when it moves.
    _shownRatioIndex = index;
    // The refill below may call OnResolution(0) at once. That handler looks up _currentRatio, so
    // the new ratio has to be in place by then; it then finds the same first resolution that is
    // set here.
    _currentRatio = _resolutions.GetRatio(index);
    // The old resolution belongs to the old ratio's list, so the choice restarts at the new
    // ratio's first row.
    _currentResolution = _resolutions.GetResolution(index, 0);
    SettingsVideoController* view = _ctrl.Video();
    if (!view) return;
    view->FillResolutions(_resolutions.ResolutionsAsString(index), 0);
    view->SetApplyButtonInteractable(true);
}

void SettingsVideoManager::OnResolution(int index) {
    int ratioIndex = _resolutions.GetRatioIndex(_currentRatio);
    if (ratioIndex < 0) {
        // The stored ratio is no longer in the table: the list on screen is the shown ratio's.
        ratioIndex = _shownRatioIndex;
        _currentRatio = _resolutions.GetRatio(ratioIndex);
    }
    // The index counts rows within one ratio: row 1 is a different resolution under another ratio,
    // so ratioIndex must be the one whose list is on screen.
    _currentResolution = _resolutions.GetResolution(ratioIndex, index);
    if (SettingsVideoController* view = _ctrl.Video()) view->SetApplyButtonInteractable(true);
}

void SettingsVideoManager::OnApply() {
    // Locked until the next change, so the same choice is not applied twice.
    if (SettingsVideoController* view = _ctrl.Video()) view->SetApplyButtonInteractable(false);
    _persistance.Set(DeviceSettings::ScreenDisplayMode, _currentDisplayMode, true);
    _persistance.Set(DeviceSettings::ScreenRatio, _currentRatio, true);
    _persistance.Set(DeviceSettings::ScreenResolution, _currentResolution, true);
    ApplyCurrent();
}

// Uses the pending mode and resolution; the ratio only served to choose the list.
void SettingsVideoManager::ApplyCurrent() {
    // Lower case makes the comparison independent of how the table or the stored text is written:
    // "Windowed" and "WINDOWED" both match.
    const std::string mode = Utils::StringUtils::ToLowerInvariant(_currentDisplayMode);
    if (mode == "windowed") {
        // Leaves full screen at the window's present size; ratio and resolution play no part.
        _resolution.SetResolution(Platform::Screen::Width(), Platform::Screen::Height(), false,
                                  Platform::FullScreenMode::ExclusiveFullScreen);
        return;
    }
    Platform::Vector2 size;
    // The stored text may say anything: a size no window can take counts as unreadable.
    if (!Services::Resolution::ResolutionService::TryParse(_currentResolution, true, size) || !(size.x >= 1 && size.x <= MAX_SIDE) ||
        !(size.y >= 1 && size.y <= MAX_SIDE)) {
        _log.Error("Failed to parse " + _currentResolution);
        return;
    }
    // The fraction is cut off, so 1920.7 becomes 1920. The range check above keeps the result
    // between 1 and MAX_SIDE, which fits an int.
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // A mode that is none of the three known texts changes nothing and logs nothing.
    if (mode == "fullscreen") {
        _resolution.SetResolution(width, height, true, Platform::FullScreenMode::ExclusiveFullScreen);
    } else if (mode == "borderless") {
        _resolution.SetResolution(width, height, true, Platform::FullScreenMode::FullScreenWindow);
    }
}

}  // namespace VMR::Core::Scenes::Transition::Settings
