#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace VMR::Platform {

namespace ComponentCastDetail {

struct Slot {
    const std::type_info* Type = nullptr;
    std::ptrdiff_t Offset = 0;
    bool Is = false;
};

// The component types one target type was cast from, open-addressed by type and kept at most half full:
// a walk meets far more types than a fixed table holds (the dashboard's tree over a hundred), and types
// that shared a slot cast anew each time, every frame.
class Table {
public:
    // The slot of the type: its own, or the empty one it takes.
    Slot& Find(const std::type_info* type) {
        // Type records lie a few words apart: the multiplication spreads their neighbouring addresses.
        size_t at = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 32) & _mask;
        while (_slots[at].Type && _slots[at].Type != type) at = (at + 1) & _mask;
        return _slots[at];
    }
    void Fill(Slot& slot, const std::type_info* type, bool is, std::ptrdiff_t offset) {
        slot = {type, offset, is};
        ++t_casts;
        if (++_used * 2 <= _slots.size()) return;
        std::vector<Slot> old(_slots.size() * 2);
        old.swap(_slots);
        _mask = _slots.size() - 1;
        for (const Slot& kept : old)
            if (kept.Type) Find(kept.Type) = kept;
    }
    // The casts this thread made by dynamic_cast, each type's first.
    static uint64_t Casts() { return t_casts; }

private:
    std::vector<Slot> _slots = std::vector<Slot>(64);
    // Kept beside the slots: the size would be divided out of the vector's ends at every cast.
    size_t _mask = 63;
    size_t _used = 0;
    static inline thread_local uint64_t t_casts = 0;
};

// A type's first cast, out of line: the cast asked every frame then keeps its few registers and no frame.
template <class T, class C>
[[gnu::noinline]] T* CastFirst(C* component, std::unique_ptr<Table>& table) {
    if (!table) table = std::make_unique<Table>();
    const std::type_info* type = &typeid(*component);
    Slot& slot = table->Find(type);
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
    table->Fill(slot, type, cast != nullptr, offset);
    return cast;
}

}  // namespace ComponentCastDetail

// dynamic_cast<T*> of a component, remembered by the component's own type. A dynamic_cast that fails
// walks the whole class tree comparing type names, and the drawing walk asks several of every component
// of every frame; where a base lies in an object depends only on the object's type, so each type is cast
// once. The memory is per thread and per T, made on a thread's first cast: the many threads that never
// cast (the rasteriser's, the workers') take no room for it.
template <class T, class C>
T* ComponentCast(C* component) {
    static_assert(std::is_const_v<T> || !std::is_const_v<C>, "the cast keeps the component's constness");
    if (!component) return nullptr;
    thread_local std::unique_ptr<ComponentCastDetail::Table> table;
    if (table) {
        const ComponentCastDetail::Slot& slot = table->Find(&typeid(*component));
        if (slot.Type) {
            if (!slot.Is) return nullptr;
            using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
            return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + slot.Offset);
        }
    }
    return ComponentCastDetail::CastFirst<T>(component, table);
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
