#pragma once

#include <optional>
#include <string>
#include <utility>

#include "duel/hud/PlayHelpersSceneRecord.h"
#include "duel/hud/ui/PlayUiSceneRecord.h"

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Injection {

class GlobalInstaller;

// Every scene builder of the client, registered by path before the first scene loads. The duel's HUD
// sub-scenes carry editor records, read at launch so that a missing one stops the run before a window opens.
class ClientScenes {
public:
    static std::optional<ClientScenes> Load(const std::string& readOnlyFolder);

    void Register(Platform::SceneManager& scenes, GlobalInstaller& installer) const;

private:
    ClientScenes(Scenes::Main::Play::Branches::Helpers::PlayHelpersSceneRecord helpers,
                 Scenes::Main::Play::Branches::UI::PlayUiSceneRecord ui)
        : _helpers(std::move(helpers)), _ui(std::move(ui)) {}

    Scenes::Main::Play::Branches::Helpers::PlayHelpersSceneRecord _helpers;
    Scenes::Main::Play::Branches::UI::PlayUiSceneRecord _ui;
};

}  // namespace VMR::Core::Injection
