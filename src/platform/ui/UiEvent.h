#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {

// A widget's listener list (a button's click, a slider's value change). Listeners run in the order they
// were added; one removed while the event runs is not called afterwards, one added is called next time.
template <class... Args>
class UiEvent {
public:
    using ListenerId = uint64_t;
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;
    ~UiEvent() { *_alive = false; }

    ListenerId AddListener(Listener listener) {
        const ListenerId id = _nextId++;
        _listeners.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.Id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        // A copy, so listeners may add or remove listeners (or destroy the widget's other parts).
        const std::vector<Entry> snapshot = _listeners;
        const std::shared_ptr<bool> alive = _alive;
        for (const Entry& entry : snapshot) {
            if (!*alive) return;
            if (!Contains(entry.Id)) continue;
            (*entry.Call)(args...);
        }
    }

    // The event as a stream: each invocation publishes (a unit, or the event's one argument). A
    // subscription that outlives the widget ends quietly.
    auto AsObservable() {
        static_assert(sizeof...(Args) <= 1, "streams carry at most one value");
        if constexpr (sizeof...(Args) == 0) {
            return MakeObservable<Unit>([](const std::function<void(const Unit&)>& next) {
                return Listener([next]() { next(Unit{}); });
            });
        } else {
            using Value = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            return MakeObservable<Value>([](const std::function<void(const Value&)>& next) {
                return Listener([next](Args... args) { next(args...); });
            });
        }
    }

private:
    template <class Value, class Make>
    Observable<Value> MakeObservable(Make make) {
        std::weak_ptr<bool> alive = _alive;
        UiEvent* self = this;
        return Observable<Value>([self, alive, make](Observer<Value> observer) {
            auto locked = alive.lock();
            if (!locked || !*locked) return Disposable();
            const ListenerId id = self->AddListener(make([observer](const Value& value) { observer.Next(value); }));
            return Disposable([self, alive, id] {
                if (auto still = alive.lock(); still && *still) self->RemoveListener(id);
            });
        });
    }

    struct Entry {
        ListenerId Id;
        std::shared_ptr<Listener> Call;
    };
    bool Contains(ListenerId id) const {
        for (const Entry& entry : _listeners) {
            if (entry.Id == id) return true;
        }
        return false;
    }

    std::vector<Entry> _listeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    ListenerId _nextId = 1;
};

}  // namespace VMR::Platform
