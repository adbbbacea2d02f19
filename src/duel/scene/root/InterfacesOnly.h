#pragma once

namespace VMR::Core::Scenes::Main::Play::Root {

// A service bound for its roles alone: the container creates it, initialises and disposes it, but
// nothing can ask for it by its class, since only this wrapper type is bound.
template <class T>
class InterfacesOnly final : public T {
public:
    using T::T;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root
