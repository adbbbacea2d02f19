/*
 * Adds the developer tools' scenes to the scene manager behind one gate, which is asked before any
 * scene is offered, and gives back the names that were newly added, logging them on one line.
 */
#include "tools/DeveloperToolScenes.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "tools/cardexport/CardExportScene.h"
#include "tools/centerart/ArtToolScenes.h"
#include "tools/videotests/TestScene.h"
#include "tools/videotests/VideoTestsScene.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools {

bool DeveloperToolScenes::Allowed() { return Platform::Application::IsEditor() && !Utils::Env::EnvUtils::IsLive(); }

std::vector<std::string_view> DeveloperToolScenes::Register(Platform::SceneManager& scenes) {
    std::vector<std::string_view> registered;
    if (!Allowed()) return registered;
    // A scene's own call returns false when it adds nothing, as the card export does for a name
    // already registered, so a second call here leaves such a scene out of the list.
    if (CardExport::CardExportScene::Register(scenes)) registered.push_back(CardExport::CardExportScene::NAME);
    if (VideoTests::VideoTestsScene::Register(scenes)) registered.push_back(VideoTests::VideoTestsScene::NAME);
    if (VideoTests::TestScene::Register(scenes)) registered.push_back(VideoTests::TestScene::NAME);
    for (const auto name : CenterArt::ArtToolScenes::Register(scenes)) registered.push_back(name);
    if (!registered.empty()) {
        std::string names;
        for (const auto name : registered) names += (names.empty() ? "" : ", ") + std::string(name);
        Utils::Logging::Log::Info("Developer tool scenes registered: " + names, LOG);
    }
    return registered;
}

}  // namespace VMR::Core::Tools
