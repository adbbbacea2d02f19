#pragma once

#include "platform/engine/GameObject.h"

namespace VMR::Core::Utils::Extensions {

class SceneObjectExtensions {
public:
    // The object's component of type T, added when it has none.
    template <class T>
    static T& GetOrAddComponent(Platform::GameObject& object) {
        if (T* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }
};

}  // namespace VMR::Core::Utils::Extensions
