#include "tools/videotests/TestScene.h"

#include <string>

#include "account/UserService.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Core::Tools::VideoTests {

void TestController::Start() {
    // Not awaited and never cancelled: the refresh outlives the scene when it must.
    if (_users) _users->RefreshAsync({}).Forget();
}

bool TestScene::Register(Platform::SceneManager& scenes) {
    if (scenes.IsRegistered(NAME)) return false;
    return scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) {
        context.CreateRoot("TestController").AddComponent<TestController>();
        // The plain installer: the scene binds nothing.
        context.SetInstaller([](Platform::DiContainer&) {});
    });
}

}  // namespace VMR::Core::Tools::VideoTests
