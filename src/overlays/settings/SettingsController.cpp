/*
 * Keeps the pieces of the built settings view and gives the managers access to them. The scene
 * builder calls SetParts after it has made the sections. From then on, each access reads a handle
 * at the moment of the call instead of a stored raw pointer. The two setters change the shared
 * background and layout, and do nothing when their target is gone.
 */
#include "overlays/settings/SettingsController.h"

#include "overlays/settings/accessibility/SettingsAccessibilityController.h"
#include "overlays/settings/account/SettingsAccountActionPopupController.h"
#include "overlays/settings/account/SettingsAccountController.h"
#include "overlays/settings/audio/SettingsAudioController.h"
#include "overlays/settings/effects/SettingsEffectsController.h"
#include "overlays/settings/gameplay/SettingsGameplayController.h"
#include "overlays/settings/system/SettingsSystemController.h"
#include "overlays/settings/video/SettingsVideoController.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsController::SettingsController() = default;
SettingsController::~SettingsController() = default;

// Copies field by field, so a field the builder leaves unset arrives as null and replaces what was
// held before.
void SettingsController::SetParts(const Parts& parts) {
    _account = parts.Account;
    _audio = parts.Audio;
    _effects = parts.Effects;
    _system = parts.System;
    _video = parts.Video;
    _gameplay = parts.Gameplay;
    _accessibility = parts.Accessibility;
    _accountActionPopup = parts.AccountActionPopup;
    _vLayout = parts.VLayout;
    _background = parts.Background;
}

// The getters pass on what the handle gives without a check of their own, so testing for null is
// left to the caller.
SettingsAccountController* SettingsController::Account() const { return _account.Get(); }
SettingsAudioController* SettingsController::Audio() const { return _audio.Get(); }
SettingsEffectsController* SettingsController::Effects() const { return _effects.Get(); }
SettingsSystemController* SettingsController::System() const { return _system.Get(); }
SettingsVideoController* SettingsController::Video() const { return _video.Get(); }
SettingsGameplayController* SettingsController::Gameplay() const { return _gameplay.Get(); }
SettingsAccessibilityController* SettingsController::Accessibility() const { return _accessibility.Get(); }
SettingsAccountActionPopupController* SettingsController::AccountActionPopup() const { return _accountActionPopup.Get(); }

void SettingsController::SetBackgroundAlpha(float alpha) {
    Platform::Image* background = _background.Get();
    if (!background) return;
    // The colour is read, changed and written back whole. With 0.9, a background of 0.04, 0.05,
    // 0.08, 1.0 becomes 0.04, 0.05, 0.08, 0.9.
    Platform::Color color = background->GetColor();
    color.a = alpha;
    background->SetColor(color);
}

void SettingsController::SetPadding(int top) {
    Platform::VerticalLayoutGroup* layout = _vLayout.Get();
    if (!layout) return;
    // Starts from the current padding so that the other three sides survive the write.
    Platform::RectOffset padding = layout->Padding();
    padding.Top = top;
    layout->SetPadding(padding);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
