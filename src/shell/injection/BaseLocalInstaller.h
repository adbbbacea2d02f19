#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/engine/SceneManager.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Injection {

// The base of most scene installers: every such scene gets its own instantiation service first.
class BaseLocalInstaller {
public:
    virtual ~BaseLocalInstaller() = default;

    virtual void InstallBindings(Platform::DiContainer& container) {
        container.Bind<Services::Instantiation::InstantiationService>().AsSingle();
        InstallLocalBindings(container);
    }
    // The scene's own bindings: views as ready instances, managers and services with their roles.
    virtual void InstallLocalBindings(Platform::DiContainer& container) = 0;

    // The installer as a scene builder names it; the installer lives as long as the scene's builder.
    static Platform::SceneInstaller AsSceneInstaller(std::shared_ptr<BaseLocalInstaller> installer) {
        return [installer](Platform::DiContainer& container) { installer->InstallBindings(container); };
    }
};

}  // namespace VMR::Core::Injection
