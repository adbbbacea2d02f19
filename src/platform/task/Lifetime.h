#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace VMR::Platform {

class Object;

// How a coroutine bound to its owner ends when the owner has gone: thrown at the owner's next
// resumption, so only destructors run. It is deliberately not a std::exception nor a cancellation, so
// that no handler written for those runs on the freed owner; the task itself ends canceled.
class OwnerGoneException {
public:
    const char* what() const noexcept { return "The owner of the coroutine has gone."; }
};

namespace Detail {
// Shared between an owner and every weak reference to it; the owner clears it when it goes, so a
// reference reads absent without ever touching freed memory.
struct Liveness {
    const void* Target = nullptr;
};

// Owners that are neither engine objects nor LifetimeOwners (what the container creates) are found by
// their address. One registry per thread: each loop and its containers live on one thread.
void RegisterOwner(const void* address);
void EndOwner(const void* address) noexcept;
std::shared_ptr<Liveness> FindOwner(const void* address) noexcept;
}  // namespace Detail

// A weak reference to an owner's life: empty (bound to nothing, always alive), alive, or gone.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::shared_ptr<Detail::Liveness> liveness) : _liveness(std::move(liveness)) {}

    bool IsBound() const { return _liveness != nullptr; }
    bool IsAlive() const { return !_liveness || _liveness->Target != nullptr; }
    bool HasGone() const { return !IsAlive(); }

private:
    std::shared_ptr<Detail::Liveness> _liveness;
};

// Base for an owner the engine and the container do not make (a controller or widget held by a
// manager). Its life ends when it is destroyed, or earlier through EndLifetime (from a Dispose).
class LifetimeOwner {
public:
    Lifetime GetLifetime() const { return Lifetime(_liveness); }
    void EndLifetime() noexcept { _liveness->Target = nullptr; }

protected:
    LifetimeOwner() : _liveness(std::make_shared<Detail::Liveness>(Detail::Liveness{this})) {}
    // A copy is a new owner with a life of its own.
    LifetimeOwner(const LifetimeOwner&) : LifetimeOwner() {}
    LifetimeOwner& operator=(const LifetimeOwner&) { return *this; }
    ~LifetimeOwner() { EndLifetime(); }

private:
    std::shared_ptr<Detail::Liveness> _liveness;
};

namespace Detail {
std::shared_ptr<Liveness> LivenessOfObject(const Object& object) noexcept;
}  // namespace Detail

// The life of whatever `owner` is: an engine object, a LifetimeOwner, something the container made,
// or (none of those) an empty lifetime.
template <class T>
Lifetime LifetimeOf(const T& owner) noexcept {
    if constexpr (std::is_base_of_v<Object, T>) {
        return Lifetime(Detail::LivenessOfObject(owner));
    } else if constexpr (std::is_base_of_v<LifetimeOwner, T>) {
        return owner.GetLifetime();
    } else if constexpr (!std::is_class_v<T>) {
        return {};
    } else if constexpr (std::is_polymorphic_v<T>) {
        // The container registers the whole object, whose address a base's member function does not see.
        return Lifetime(Detail::FindOwner(dynamic_cast<const void*>(&owner)));
    } else {
        return Lifetime(Detail::FindOwner(&owner));
    }
}
inline Lifetime LifetimeOf(const Lifetime& lifetime) noexcept { return lifetime; }

// A callback that outlives the screen that made it (a popup's button, a toast's action): it runs only
// while its owner lives, and does nothing once it has gone.
template <class Owner, class F>
auto WhileAlive(const Owner& owner, F callback) {
    return [lifetime = LifetimeOf(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

// `co_await BindOwner(owner)` binds a free coroutine or a coroutine lambda to an owner it names: from
// then on, it never resumes once that owner has gone.
struct BindOwnerAwaitable {
    Lifetime Owner;
};
template <class Owner>
BindOwnerAwaitable BindOwner(const Owner& owner) noexcept {
    return {LifetimeOf(owner)};
}

}  // namespace VMR::Platform
