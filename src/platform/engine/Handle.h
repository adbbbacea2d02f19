#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Object.h"

namespace VMR::Platform {

// A liveness-checked reference to an engine object: once the object is destroyed every handle to it
// reads absent. Code that keeps another object keeps a handle, never a raw pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: reads like a null reference
    Handle(T* target) : _target(target) {  // NOLINT
        if (target) _liveness = static_cast<const Object*>(target)->LivenessToken();
    }
    Handle(T& target) : Handle(&target) {}  // NOLINT
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return _liveness && _liveness->Target ? _target : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    // Using a destroyed object is a fault of the caller; fail loudly instead of touching freed memory.
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    T& Value() const {
        T* target = Get();
        if (!target) throw std::logic_error("Handle: the object is absent or was destroyed");
        return *target;
    }
    void Reset() {
        _target = nullptr;
        _liveness.reset();
    }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    // Two handles are equal when they read the same object (two destroyed ones read the same absence).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<Detail::Liveness> _liveness;
};

}  // namespace VMR::Platform
