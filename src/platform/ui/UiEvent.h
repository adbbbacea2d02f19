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
    ~UiEvent() {
        if (_alive) *_alive = false;
        // A running dispatch keeps the listeners (one of them may be the caller) until it unwinds.
        if (_dispatch) {
            Dispatch* outermost = _dispatch;
            for (Dispatch* frame = _dispatch; frame; frame = frame->Outer) {
                frame->Destroyed = true;
                outermost = frame;
            }
            outermost->Orphans = std::move(_listeners);
        }
    }

    ListenerId AddListener(Listener listener) {
        const ListenerId id = _nextId++;
        _listeners.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        if (!_dispatch) {
            std::erase_if(_listeners, [id](const Entry& entry) { return entry.Id == id; });
            return;
        }
        // Dispatches walk the list by index: mark now, compact once the outermost one ends.
        for (Entry& entry : _listeners) {
            if (entry.Id == id && entry.Call) Retire(entry);
        }
    }
    void RemoveAllListeners() {
        if (!_dispatch) {
            _listeners.clear();
            return;
        }
        for (Entry& entry : _listeners) {
            if (entry.Call) Retire(entry);
        }
    }
    size_t ListenerCount() const { return _listeners.size() - _retired; }

    // Listeners may add or remove listeners, or destroy the event: one removed is not called afterwards,
    // one added is called from the next invocation on.
    void Invoke(Args... args) {
        Dispatch frame{_dispatch};
        _dispatch = &frame;
        DispatchGuard guard{this, &frame};
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Held: the listener may remove itself or destroy the event while it runs.
            std::shared_ptr<Listener> call = _listeners[i].Call;
            if (!call) continue;
            (*call)(args...);
            if (frame.Destroyed) return;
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
        if (!_alive) _alive = std::make_shared<bool>(true);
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
        std::shared_ptr<Listener> Call;  // null once removed during a dispatch
    };
    struct Dispatch {
        Dispatch* Outer;
        bool Destroyed = false;
        std::vector<Entry> Orphans;
    };
    struct DispatchGuard {
        UiEvent* Event;
        Dispatch* Frame;
        ~DispatchGuard() {
            if (Frame->Destroyed) return;
            Event->_dispatch = Frame->Outer;
            if (!Event->_dispatch && Event->_retired != 0) {
                std::erase_if(Event->_listeners, [](const Entry& entry) { return !entry.Call; });
                Event->_retired = 0;
            }
        }
    };
    void Retire(Entry& entry) {
        // A dispatch running it holds its own reference.
        entry.Call.reset();
        ++_retired;
    }

    std::vector<Entry> _listeners;
    // Made by the first stream, which must notice when the event has gone.
    std::shared_ptr<bool> _alive;
    Dispatch* _dispatch = nullptr;
    size_t _retired = 0;
    ListenerId _nextId = 1;
};

}  // namespace VMR::Platform
