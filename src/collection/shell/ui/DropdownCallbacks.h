#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VMR::Core::Scenes::Main::NewCollection::UI {

// A plain list of callbacks: raising it with none added does nothing.
template <class... Args>
class DropdownCallbacks {
public:
    void Add(std::function<void(Args...)> callback) { _callbacks.push_back(std::move(callback)); }
    void Raise(Args... args) const {
        // A callback may add another: raise those present when the raise began.
        const auto callbacks = _callbacks;
        for (const auto& callback : callbacks)
            if (callback) callback(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _callbacks;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
