#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

class CardSingleOverviewController;

// The single card overview, built in code: a shade that fades with the overlay, the container the card
// copy moves into and a quit button.
class CardSingleOverviewScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/CardSingleOverviewScene.scene";
    static constexpr std::string_view NAME = "CardSingleOverviewScene";
    static void Register(Platform::SceneManager& scenes);
};

// A plain scene installer: the manager with its roles, created at once, and the view as placed.
class CardSingleOverviewInstaller {
public:
    explicit CardSingleOverviewInstaller(CardSingleOverviewController& ui);
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<CardSingleOverviewController> _ui;
};

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
