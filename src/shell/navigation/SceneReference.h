#pragma once

#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Services::Navigation {

// A scene named by its asset path ("Scenes/Context/PopupScene.scene").
struct SceneReference {
    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    const std::string& ToString() const { return scenePath; }
    // The path's last segment without its six-character scene-file extension; blank gives the empty text.
    std::string SceneName() const { return GetNameFromPath(); }
    std::string GetNameFromPath() const;

    static const Utils::Json::RecordTable<SceneReference>& JsonTable();
};

}  // namespace VMR::Core::Services::Navigation
