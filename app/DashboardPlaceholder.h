#pragma once

#include "platform/engine/SceneManager.h"

namespace VMR::App {

// Stands for the dashboard until its subsystem registers the real one: a "DashboardV2Scene" that shows
// the app was entered.
class DashboardPlaceholder {
public:
    static constexpr std::string_view PATH = "Scenes/Dashboard/DashboardV2Scene.scene";
    // Registers the placeholder unless a real dashboard is registered already.
    static void RegisterIfMissing(Platform::SceneManager& scenes);
};

}  // namespace VMR::App
