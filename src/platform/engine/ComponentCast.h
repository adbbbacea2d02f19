#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace VMR::Platform {

// dynamic_cast<T*> of a component, remembered by the component's own type. A dynamic_cast that fails
// walks the whole class tree comparing type names, and the drawing walk asks several of every component
// of every frame; where a base lies in an object depends only on the object's type, so each type is cast
// once. The memory is per thread and per T, 64 types at most (a type whose slot another took is cast again),
// made on a thread's first cast: the many threads that never cast (the rasteriser's, the workers') take no
// room for it.
template <class T, class C>
T* ComponentCast(C* component) {
    static_assert(std::is_const_v<T> || !std::is_const_v<C>, "the cast keeps the component's constness");
    if (!component) return nullptr;
    struct Slot {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Offset = 0;
        bool Is = false;
    };
    using Slots = std::array<Slot, 64>;
    thread_local std::unique_ptr<Slots> slots;
    if (!slots) slots = std::make_unique<Slots>();
    const std::type_info* type = &typeid(*component);
    Slot& slot = (*slots)[(reinterpret_cast<std::uintptr_t>(type) >> 4) % slots->size()];
    if (slot.Type != type) {
        T* cast = dynamic_cast<T*>(component);
        slot.Type = type;
        slot.Is = cast != nullptr;
        slot.Offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
        return cast;
    }
    if (!slot.Is) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + slot.Offset);
}

// GameObject::GetComponent through ComponentCast, for walks that ask it of every object each frame.
template <class T, class Object>
T* FindComponent(const Object& object) {
    for (const auto& component : object.Components()) {
        if (T* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
}

}  // namespace VMR::Platform
