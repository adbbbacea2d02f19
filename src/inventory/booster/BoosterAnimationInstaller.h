/*
 * Holds the objects placed in the booster animation scene and offers their binding as a function
 * that a scene load can take. The constructor receives references, while the members are handles;
 * AsSceneInstaller wraps a shared installer in a callable that runs InstallBindings on the
 * container it is given.
 */
#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class CardDisplayer3D;
}
namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {
class AnimationEventHolder;
class BoosterAnimationController;
class ChestAnimationController;
}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

// The booster animation scene: its manager, created at once, then its view, card template, chest and
// sound event holder as placed.
class BoosterAnimationInstaller {
public:
    BoosterAnimationInstaller(Scene::BoosterAnimationController& controller,
                              Main::Play::Root::Helpers::CardDisplayer3D& cardTemplate,
                              Scene::ChestAnimationController& chest, Scene::AnimationEventHolder& soundHolder);
    ~BoosterAnimationInstaller();

    void InstallBindings(Platform::DiContainer& container);

    // The lambda captures the shared pointer by value, so the installer lives at least as long as
    // any copy of the returned function.
    static Platform::SceneInstaller AsSceneInstaller(std::shared_ptr<BoosterAnimationInstaller> installer) {
        return [installer](Platform::DiContainer& container) { installer->InstallBindings(container); };
    }

private:
    // Handles do not own what they refer to: holding the installer does not keep the scene's
    // objects alive.
    Platform::Handle<Scene::BoosterAnimationController> _controller;
    Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> _cardTemplate;
    Platform::Handle<Scene::ChestAnimationController> _chest;
    Platform::Handle<Scene::AnimationEventHolder> _soundHolder;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
