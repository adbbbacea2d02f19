#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/rx/Subject.h"

namespace VMR::Platform {

namespace Detail {

template <class T>
struct PropertyCore {
    explicit PropertyCore(T initial) : Value(std::move(initial)) {}
    T Value;
    SubjectCore<T> Subscribers;
    bool Disposed = false;

    // Values and types with their own equality compare by value; records held by pointer compare by
    // identity (a pointer's own equality), so storing the same object again publishes nothing while a
    // new object publishes even with equal content. Types without equality always publish.
    static bool Same(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            return false;
        }
    }

    Disposable Subscribe(Observer<T> observer, const std::shared_ptr<PropertyCore>& self) {
        if (Disposed) {
            observer.Completed();
            return Disposable();
        }
        // Subscribe first, then replay: a value set from inside the replay still reaches the new subscriber.
        // The replay runs the stored callable, so state it keeps carries over to the values that follow.
        std::shared_ptr<SubjectCore<T>> alias(self, &self->Subscribers);
        const T current = Value;
        return Subscribers.AddAndReplay(std::move(observer), alias, current);
    }
};

}  // namespace Detail

template <class T>
class ReadOnlyReactiveProperty;

// A current value that publishes on change and replays the current value to each new subscriber.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _core(std::make_shared<Detail::PropertyCore<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _core->Value; }
    void SetValue(T value) {
        if (Detail::PropertyCore<T>::Same(_core->Value, value)) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto core = _core;
        core->Value = std::move(value);
        if (core->Disposed) return;
        // Publish a copy: a nested set during the publish must not change what later subscribers receive.
        T published = core->Value;
        core->Subscribers.Next(published);
    }

    Disposable Subscribe(Observer<T> observer) { return _core->Subscribe(std::move(observer), _core); }
    Disposable Subscribe(std::function<void(const T&)> onNext) {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted), nullptr});
    }

    Observable<T> AsObservable() const { return ObservableOf(_core); }
    ReadOnlyReactiveProperty<T> AsReadOnly() const { return ReadOnlyReactiveProperty<T>(_core); }
    bool HasObservers() const { return _core->Subscribers.HasObservers(); }

    // Completes every subscriber; later subscribers are completed at once.
    void Dispose() {
        auto core = _core;
        if (core->Disposed) return;
        core->Disposed = true;
        core->Subscribers.Completed();
    }

    static Observable<T> ObservableOf(const std::shared_ptr<Detail::PropertyCore<T>>& core) {
        std::weak_ptr<Detail::PropertyCore<T>> weak = core;
        return Observable<T>([weak](Observer<T> observer) {
            if (auto live = weak.lock()) return live->Subscribe(std::move(observer), live);
            return Disposable();
        });
    }

private:
    std::shared_ptr<Detail::PropertyCore<T>> _core;
};

// A read-only view of a property: the current value and its stream, nothing to set.
template <class T>
class ReadOnlyReactiveProperty {
public:
    ReadOnlyReactiveProperty() : _core(std::make_shared<Detail::PropertyCore<T>>(T{})) {}
    explicit ReadOnlyReactiveProperty(std::shared_ptr<Detail::PropertyCore<T>> core) : _core(std::move(core)) {}

    const T& Value() const { return _core->Value; }
    Disposable Subscribe(Observer<T> observer) const { return _core->Subscribe(std::move(observer), _core); }
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted), nullptr});
    }
    Observable<T> AsObservable() const { return ReactiveProperty<T>::ObservableOf(_core); }

private:
    std::shared_ptr<Detail::PropertyCore<T>> _core;
};

template <class T>
using IReadOnlyReactiveProperty = ReadOnlyReactiveProperty<T>;

}  // namespace VMR::Platform
