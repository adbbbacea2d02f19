/*
 * Declares the view component through which the settings managers reach the scene's widgets. The
 * builder fills a Parts value with raw pointers and passes it to SetParts once the widgets exist;
 * the component then keeps handles to them. The section types are only forward declared, so a
 * caller that uses a section must include that section's own header.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class VerticalLayoutGroup;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsAccessibilityController;
class SettingsAccountActionPopupController;
class SettingsAccountController;
class SettingsAudioController;
class SettingsEffectsController;
class SettingsGameplayController;
class SettingsSystemController;
class SettingsVideoController;

// The settings scene's root view: the sections stacked in one vertical layout over a full-screen
// background, and the account-action popup above them.
class SettingsController : public Platform::Behaviour {
public:
    // Named fields keep the ten pointers from being mixed up by position. The struct only carries
    // them into SetParts and owns none of them.
    struct Parts {
        SettingsAccountController* Account = nullptr;
        SettingsAudioController* Audio = nullptr;
        SettingsEffectsController* Effects = nullptr;
        SettingsSystemController* System = nullptr;
        SettingsVideoController* Video = nullptr;
        SettingsGameplayController* Gameplay = nullptr;
        SettingsAccessibilityController* Accessibility = nullptr;
        SettingsAccountActionPopupController* AccountActionPopup = nullptr;
        Platform::VerticalLayoutGroup* VLayout = nullptr;
        Platform::Image* Background = nullptr;
    };

    // Defined in the .cpp, where the section types are complete, as are the constructor's and
    // destructor's uses of the handle members.
    SettingsController();
    // SettingsManager holds a reference to this object, so it must stay one object at one address.
    SettingsController(const SettingsController&) = delete;
    ~SettingsController() override;

    void SetParts(const Parts& parts);

    // Absent only once the scene is gone.
    SettingsAccountController* Account() const;
    SettingsAudioController* Audio() const;
    SettingsEffectsController* Effects() const;
    SettingsSystemController* System() const;
    SettingsVideoController* Video() const;
    SettingsGameplayController* Gameplay() const;
    SettingsAccessibilityController* Accessibility() const;
    SettingsAccountActionPopupController* AccountActionPopup() const;

    // Keeps the background's colour and replaces its alpha.
    void SetBackgroundAlpha(float alpha);
    // Replaces the top padding and does not add to it: 50 followed by 300 leaves 300.
    void SetPadding(int top);

private:
    // The parts are components on game objects of their own, so these members refer to them
    // without owning them.
    Platform::Handle<SettingsAccountController> _account;
    Platform::Handle<SettingsAudioController> _audio;
    Platform::Handle<SettingsEffectsController> _effects;
    Platform::Handle<SettingsSystemController> _system;
    Platform::Handle<SettingsVideoController> _video;
    Platform::Handle<SettingsGameplayController> _gameplay;
    Platform::Handle<SettingsAccessibilityController> _accessibility;
    Platform::Handle<SettingsAccountActionPopupController> _accountActionPopup;
    Platform::Handle<Platform::VerticalLayoutGroup> _vLayout;
    Platform::Handle<Platform::Image> _background;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
