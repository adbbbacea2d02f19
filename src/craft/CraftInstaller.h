#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {
class AwakeningAnimationController;
class CraftController;
class PowerUpAnimationController;
}  // namespace VMR::Core::Scenes::Main::Craft::Scene

namespace VMR::Core::Scenes::Main::Craft {

// The craft view for a scene of its own: the manager with its roles, created at start, and the three
// views as the scene placed them.
class CraftInstaller {
public:
    CraftInstaller(Platform::Handle<Scene::CraftController> controller,
                   Platform::Handle<Scene::PowerUpAnimationController> powerUp,
                   Platform::Handle<Scene::AwakeningAnimationController> awakening)
        : _controller(std::move(controller)),
          _powerUp(std::move(powerUp)),
          _awakening(std::move(awakening)) {}

    void InstallBindings(Platform::DiContainer& container) const;
    Platform::SceneInstaller AsSceneInstaller() const {
        return
            [installer = *this](Platform::DiContainer& container) { installer.InstallBindings(container); };
    }

private:
    Platform::Handle<Scene::CraftController> _controller;
    Platform::Handle<Scene::PowerUpAnimationController> _powerUp;
    Platform::Handle<Scene::AwakeningAnimationController> _awakening;
};

}  // namespace VMR::Core::Scenes::Main::Craft
