#pragma once

#include <memory>

#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "overlays/settings/system/SettingsLanguageFlagsScriptable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// The settings scene: a plain installer (no scene-local instantiation). Its three references first, then
// the eight logic objects with their roles, initialised in this order when the scene starts.
class SettingsInstaller {
public:
    explicit SettingsInstaller(SettingsController& ctrl);
    ~SettingsInstaller();

    void InstallBindings(Platform::DiContainer& container);

    // The installer as a scene builder names it; it lives as long as the scene's builder.
    static Platform::SceneInstaller AsSceneInstaller(std::shared_ptr<SettingsInstaller> installer) {
        return [installer](Platform::DiContainer& container) { installer->InstallBindings(container); };
    }

private:
    Platform::Handle<SettingsController> _ctrl;
    // Used only when the application binds none: no flags, the materials as they are.
    SettingsLanguageFlagsScriptable _noFlags;
    Services::Addressables::MaterialsExtrasLibrary _noMaterials;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
