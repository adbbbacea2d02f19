#include "SplashPlaceholder.h"

#include "platform/engine/GameObject.h"

namespace VMR::App {

void SplashPlaceholder::RegisterIfMissing(Platform::SceneManager& scenes) {
    if (scenes.IsRegistered("InitScene")) return;
    scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) { context.CreateRoot("Splash"); });
}

}  // namespace VMR::App
