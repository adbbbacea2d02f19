/*
 * Fills the settings scene's container with its view, two asset records and the managers that
 * drive the sections. The records come from the application if it has them, and otherwise from
 * empty members of the installer. Because those members are bound by reference, the installer has
 * to outlive the use of the container; the scene installer function holds a shared pointer to it
 * for that purpose.
 */
#include "overlays/settings/SettingsInstaller.h"

#include "overlays/settings/SettingsController.h"
#include "overlays/settings/SettingsManager.h"
#include "overlays/settings/accessibility/SettingsAccessibilityManager.h"
#include "overlays/settings/account/SettingsAccountManager.h"
#include "overlays/settings/audio/SettingsAudioManager.h"
#include "overlays/settings/effects/SettingsEffectsManager.h"
#include "overlays/settings/gameplay/SettingsGameplayManager.h"
#include "overlays/settings/system/SettingsSystemManager.h"
#include "overlays/settings/video/SettingsVideoManager.h"
#include "platform/di/Di.h"

// The managers' collaborators, complete for the container's factories.
#include "cards/DisplayCardsService.h"
#include "cards/FoilService.h"
#include "cards/IDuelStatus.h"
#include "cards/LoadingCardsService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "overlays/settings/account/ISignOut.h"
#include "overlays/settings/system/IAccountLanguage.h"
#include "overlays/webview/WebViewService.h"
#include "shell/font/FontDownloadService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/resolution/ResolutionScriptable.h"
#include "shell/resolution/ResolutionService.h"
#include "shell/session/AccountSource.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Transition::Settings {

// Keeps a handle to the view without owning it; the view is a component on the scene's root.
SettingsInstaller::SettingsInstaller(SettingsController& ctrl) : _ctrl(&ctrl) {}
SettingsInstaller::~SettingsInstaller() = default;

void SettingsInstaller::InstallBindings(Platform::DiContainer& container) {
    using Materials = Services::Addressables::MaterialsExtrasLibrary;
    // The application holds the records; the scene keeps its own binding of them, as the editor sets them.
    auto* flags = container.TryResolve<SettingsLanguageFlagsScriptable>();
    // Both lookups run before this scene binds the same types, so they ask for the application's
    // record and not for the scene's own binding.
    auto* materials = container.TryResolve<Materials>();
    // Dereferences the handle, so the view must still exist when the bindings are installed.
    container.Bind<SettingsController>().FromInstance(*_ctrl);
    // Both branches are existing objects, so the conditional yields a reference and makes no copy.
    container.Bind<SettingsLanguageFlagsScriptable>().FromInstance(flags ? *flags : _noFlags);
    container.Bind<Materials>().FromInstance(materials ? *materials : _noMaterials);
    // Binding the interfaces as well lets the container reach each manager's start and end calls.
    // SettingsManager comes last, so its frame is set up after the seven section managers; keep
    // that order when adding one.
    container.BindInterfacesAndSelfTo<SettingsVideoManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsEffectsManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsGameplayManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsAudioManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsSystemManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsAccountManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsAccessibilityManager>().AsSingle();
    container.BindInterfacesAndSelfTo<SettingsManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::Settings
