#include "duel/scene/root/PlayRootScene.h"

#include <memory>
#include <string>

#include "duel/scene/root/PlayRootInstaller.h"
#include "platform/di/Di.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Core::Scenes::Main::Play::Root {

void PlayRootScene::Register(Platform::SceneManager& scenes, Parameters::PlayTuningRecords& records) {
    if (scenes.IsRegistered(NAME)) return;
    scenes.Register(std::string(PATH), [&records](Platform::SceneBuildContext& context) {
        context.CreateRoot(std::string(NAME) + "Root");
        // Shared ownership keeps the installer alive for as long as the context holds the callback
        // below.
        auto installer = std::make_shared<PlayRootInstaller>(records);
        context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
    });
}

void PlaySubScenePlaceholder::Register(Platform::SceneManager& scenes, std::string_view name, std::string_view parent) {
    if (scenes.IsRegistered(name)) return;
    // Both names are copied into the lambda, because the views may no longer point at live text
    // when the scene is built.
    scenes.Register("Scenes/Play/" + std::string(name) + ".scene",
                    [sceneName = std::string(name), parentName = std::string(parent)](Platform::SceneBuildContext& context) {
                        context.CreateRoot(sceneName + "Root");
                        context.SetParentScene(parentName);
                    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Root
