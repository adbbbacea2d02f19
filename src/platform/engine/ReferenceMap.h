#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"

namespace VMR::Platform {

// From each object of a cloned template to its copy. A cloned component passes its handles through
// Remap, so references that pointed inside the template point at the copy, and others stay as they were.
class ReferenceMap {
public:
    void Add(const Object& original, Object& copy) { _map[&original] = &copy; }
    Object* Find(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }

    template <class T>
    void Remap(Handle<T>& handle) const {
        const T* target = handle.Get();
        if (!target) return;
        if (Object* copy = Find(static_cast<const Object*>(target))) handle = Handle<T>(dynamic_cast<T*>(copy));
    }
    template <class T>
    void Remap(std::vector<Handle<T>>& handles) const {
        for (Handle<T>& handle : handles) Remap(handle);
    }
    template <class... Ts>
    void RemapAll(Ts&... handles) const {
        (Remap(handles), ...);
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace VMR::Platform
