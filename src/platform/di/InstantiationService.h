#pragma once

#include <type_traits>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"

namespace VMR::Core::Services::Instantiation {

// Creates objects from templates inside a scene and injects them from that scene's container.
class InstantiationService {
public:
    using Inject = Platform::Deps<Platform::DiContainer>;
    explicit InstantiationService(Platform::DiContainer& diContainer) : _diContainer(diContainer) {}

    // A clone of the template under the parent, keeping the template's local transform; every component
    // of the clone is injected before it wakes.
    Platform::GameObject& Instantiate(const Platform::GameObject& original, Platform::Transform* parent) {
        return original.GetEngine().Instantiate(original, parent, &_diContainer);
    }
    // The clone's component that matches the template's.
    template <class T>
        requires std::is_base_of_v<Platform::Component, T>
    T& Instantiate(const T& original, Platform::Transform* parent) {
        return Platform::Instantiate<T>(original, parent, &_diContainer);
    }

private:
    Platform::DiContainer& _diContainer;
};

}  // namespace VMR::Core::Services::Instantiation
