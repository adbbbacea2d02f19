#pragma once

#include <functional>
#include <string>

namespace VMR::Platform {
class GameObject;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Cards {

// A displayer template: a fresh copy of it is built under the parent each time it is placed.
struct RewardDisplayerTemplate {
    std::string Name;
    std::function<Platform::GameObject&(Platform::Transform& parent)> Build;
};

}  // namespace VMR::Core::Services::Cards
