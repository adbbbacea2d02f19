#pragma once

#include <string_view>
#include <vector>

#include "shell/navigation/SceneReference.h"

namespace VMR::Core::Services::Navigation {

// The context scenes loaded once at start and kept for the whole run.
struct NavigationSetup {
    std::vector<SceneReference> SetupScenes;

    // True when some entry's path ends with the name and a scene-file extension (a dot, five letters).
    bool Contains(std::string_view sceneName) const;

    static const Utils::Json::RecordTable<NavigationSetup>& JsonTable();
};

}  // namespace VMR::Core::Services::Navigation
