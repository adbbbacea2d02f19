#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class SceneManager;
}
namespace VMR::Core::Services::User {
class UserService;
}

namespace VMR::Core::Tools::VideoTests {

// The empty developer scene: it only refreshes the current user once when it starts.
class TestController : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::User::UserService>;
    void Construct(Services::User::UserService& users) { _users = &users; }

protected:
    void Start() override;

private:
    Services::User::UserService* _users = nullptr;
};

class TestScene {
public:
    static constexpr std::string_view PATH = "Scenes/Tools/TestScene.scene";
    static constexpr std::string_view NAME = "TestScene";
    // False when it was registered already.
    static bool Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Tools::VideoTests
