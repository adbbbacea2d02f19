#pragma once

#include <string_view>

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::CollectionProgress {

class CollectionProgressUIController;

// The collection progress overlay, built in code: a shaded panel holding the pages, a page template with
// its box and two count lines, and the continue and skip buttons.
class CollectionProgressScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/CollectionProgressScene.scene";
    static constexpr std::string_view NAME = "CollectionProgressScene";
    static void Register(Platform::SceneManager& scenes);
};

// The view as placed and the manager, created with the scene's container.
class CollectionProgressInstaller : public Injection::BaseLocalInstaller {
public:
    explicit CollectionProgressInstaller(CollectionProgressUIController& ui);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<CollectionProgressUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
