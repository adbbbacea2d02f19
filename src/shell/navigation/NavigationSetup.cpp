/*
 * Matches bare scene names against the configured list by comparing text at the end of each path,
 * and builds the JSON table that maps the list.
 */
#include "shell/navigation/NavigationSetup.h"

namespace VMR::Core::Services::Navigation {

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

bool NavigationSetup::Contains(std::string_view sceneName) const {
    for (const auto& scene : SetupScenes) {
        const std::string_view path = scene.scenePath;
        // Guards the unsigned subtractions below, which would wrap on a shorter path.
        if (path.size() < sceneName.size() + 6) continue;
        const std::string_view extension = path.substr(path.size() - 6);
        if (extension[0] != '.') continue;
        bool letters = true;
        for (size_t i = 1; i < extension.size(); ++i) letters = letters && IsLetter(extension[i]);
        // For AuthScene in Scenes/AuthScene.scene, 22 - 6 - 9 starts the comparison at index 7.
        if (letters && path.substr(path.size() - 6 - sceneName.size(), sceneName.size()) == sceneName) return true;
    }
    return false;
}

const Utils::Json::RecordTable<NavigationSetup>& NavigationSetup::JsonTable() {
    static const Utils::Json::RecordTable<NavigationSetup> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&NavigationSetup::SetupScenes>("SetupScenes"),
    }};
    return table;
}

}  // namespace VMR::Core::Services::Navigation
