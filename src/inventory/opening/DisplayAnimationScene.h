#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {
class DisplayAnimationController;

// The display and booster opening overlay, built in code: a camera over a dark backdrop, the three boxes,
// the front booster with its tear line and the container of the boosters behind it, a card template, the
// tear hint, a full-screen card button and the skip button.
class DisplayAnimationScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/NewDisplayAnimationScene.scene";
    static constexpr std::string_view NAME = "NewDisplayAnimationScene";
    static void Register(Platform::SceneManager& scenes);
};

// The overlay's manager, created when the scene starts, then its view as placed.
class DisplayAnimationInstaller {
public:
    static constexpr std::string_view TEAR_OPEN_KEY = "loot/opening/tear-open";
    explicit DisplayAnimationInstaller(DisplayAnimationController& controller);
    void InstallLocalBindings(Platform::DiContainer& container);
    static Platform::SceneInstaller AsSceneInstaller(std::shared_ptr<DisplayAnimationInstaller> installer) {
        return [installer](Platform::DiContainer& container) { installer->InstallLocalBindings(container); };
    }

private:
    Platform::Handle<DisplayAnimationController> _controller;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene
