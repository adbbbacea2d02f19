#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

class AwakeningAnimationController;
class CardRevealController;
class GemsController;

// The awakening reveal overlay, built in code: a camera that takes over from the main one, the reveal
// mesh behind the card, the three effects, five gems with their start points and slots, the card view
// and the skip button.
class AwakeningAnimationScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/AwakeningAnimationScene.scene";
    static constexpr std::string_view NAME = "AwakeningAnimationScene";
    static void Register(Platform::SceneManager& scenes);
};

// The manager, created when the scene starts, and the scene's views as placed.
class AwakeningAnimationInstaller {
public:
    struct Views {
        Platform::Handle<CardRevealController> Reveal;
        Platform::Handle<GemsController> Gems;
        Platform::Handle<AwakeningAnimationController> Controller;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> Displayer;
    };
    explicit AwakeningAnimationInstaller(Views views) : _views(std::move(views)) {}
    void InstallBindings(Platform::DiContainer& container);

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
