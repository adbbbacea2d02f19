#pragma once

#include <string_view>

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::OpeningResult {

class GridBoosterController;
class OpeningResultUIController;

// The opening result overlay, built in code: the cards panel with its page buttons, the booster panel,
// and the summary with its rows on the left, the total and the card grid on the right and its button.
class OpeningResultScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/OpeningResultScene.scene";
    static constexpr std::string_view NAME = "OpeningResultScene";
    // The summary grid's cell: a compact card at half its size.
    static constexpr float CELL_WIDTH = 150;
    static constexpr float CELL_HEIGHT = 210;
    static constexpr int COLUMNS = 6;
    static void Register(Platform::SceneManager& scenes);
};

// The two views as placed, and the manager, initialised with the scene and disposed at its unload.
class OpeningResultInstaller : public Injection::BaseLocalInstaller {
public:
    OpeningResultInstaller(OpeningResultUIController& ui, GridBoosterController& booster);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<OpeningResultUIController> _ui;
    Platform::Handle<GridBoosterController> _booster;
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
