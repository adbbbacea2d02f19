#pragma once

namespace VMR::Platform {

// Container roles. The container calls them only for services bound with their interfaces; a service
// bound as itself only, or a ready instance, never gets these calls.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// What a class needs from the container, declared once beside its constructor:
//   using Inject = Deps<NetworkSystem, PersistanceSystem, Lazy<VideosSystem>>;
//   NetworkSystem& network, PersistanceSystem& persistance, Lazy<VideosSystem> videos
template <class... Ts>
struct Deps {};

}  // namespace VMR::Platform
