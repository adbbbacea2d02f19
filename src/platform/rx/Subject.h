#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/rx/Observable.h"

namespace VMR::Platform {

namespace Detail {

// Subscribers of a subject in subscription order. A subscriber removed during a publish is not called
// afterwards; one added during a publish does not receive that value; a publish from inside a
// subscriber runs at once (nested).
template <class T>
class SubjectCore {
public:
    struct Entry {
        Observer<T> Target;
        bool Active = true;
    };

    Disposable Add(Observer<T> observer, const std::shared_ptr<SubjectCore>& self) {
        if (_completed) {
            observer.Completed();
            return Disposable();
        }
        return Handle(Insert(std::move(observer)), self);
    }

    // Adds the observer, then hands it `current` through the stored callable itself, so state it keeps
    // (a "skip the replayed value" flag) carries over to the values that follow. The replay counts as a
    // publish: the subscriber may end its subscription or the stream from inside it.
    Disposable AddAndReplay(Observer<T> observer, const std::shared_ptr<SubjectCore>& self, const T& current) {
        if (_completed) {
            observer.Completed();
            return Disposable();
        }
        Entry* raw = Insert(std::move(observer));
        auto subscription = Handle(raw, self);
        Publishing guard(*this);
        raw->Target.Next(current);
        return subscription;
    }

    void Next(const T& value) {
        Publishing guard(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = _entries[i].get();
            if (entry->Active) entry->Target.Next(value);
        }
    }

    void Completed() {
        Finish([](const Observer<T>& target) { target.Completed(); });
    }

    void Error(std::exception_ptr error) {
        Finish([&error](const Observer<T>& target) { target.Error(error); });
    }

    bool HasObservers() const {
        for (const auto& entry : _entries) {
            if (entry->Active) return true;
        }
        return false;
    }
    bool IsCompleted() const { return _completed; }

private:
    struct Publishing {
        explicit Publishing(SubjectCore& core) : Core(core) { ++Core._depth; }
        ~Publishing() {
            if (--Core._depth == 0) Core.Compact();
        }
        SubjectCore& Core;
    };

    // Ends the stream: every active subscriber gets its last call once, then the list is emptied.
    template <class F>
    void Finish(F&& last) {
        if (_completed) return;
        _completed = true;
        {
            Publishing guard(*this);
            const size_t count = _entries.size();
            for (size_t i = 0; i < count; ++i) {
                Entry* entry = _entries[i].get();
                if (!entry->Active) continue;
                entry->Active = false;
                last(entry->Target);
            }
        }
        _dirty = true;
        Compact();
    }

    Entry* Insert(Observer<T> observer) {
        auto entry = std::make_unique<Entry>(Entry{std::move(observer)});
        Entry* raw = entry.get();
        _entries.push_back(std::move(entry));
        return raw;
    }
    static Disposable Handle(Entry* raw, const std::shared_ptr<SubjectCore>& self) {
        std::weak_ptr<SubjectCore> weak = self;
        return Disposable([weak, raw] {
            if (auto core = weak.lock()) core->Remove(raw);
        });
    }

    // The entry may be gone already: a completed stream drops its subscribers while their handles live on.
    void Remove(Entry* entry) {
        for (const auto& held : _entries) {
            if (held.get() != entry) continue;
            held->Active = false;
            _dirty = true;
            Compact();
            return;
        }
    }

    void Compact() {
        if (_depth > 0 || !_dirty) return;
        _dirty = false;
        std::erase_if(_entries, [](const auto& entry) { return !entry->Active; });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    int _depth = 0;
    bool _dirty = false;
    bool _completed = false;
};

}  // namespace Detail

template <class T>
class Subject {
public:
    Subject() : _core(std::make_shared<Detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // The core is held for the call: a subscriber may destroy the subject's owner.
    void OnNext(const T& value) {
        auto core = _core;
        core->Next(value);
    }
    void OnCompleted() {
        auto core = _core;
        core->Completed();
    }
    void OnError(std::exception_ptr error) {
        auto core = _core;
        core->Error(error);
    }

    Disposable Subscribe(Observer<T> observer) { return _core->Add(std::move(observer), _core); }
    Disposable Subscribe(std::function<void(const T&)> onNext) {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted), nullptr});
    }

    // The subject as a stream; subscribing after the subject is gone yields nothing.
    Observable<T> AsObservable() const {
        std::weak_ptr<Detail::SubjectCore<T>> weak = _core;
        return Observable<T>([weak](Observer<T> observer) {
            if (auto core = weak.lock()) return core->Add(std::move(observer), core);
            return Disposable();
        });
    }

    bool HasObservers() const { return _core->HasObservers(); }
    bool IsCompleted() const { return _core->IsCompleted(); }
    void Dispose() { _core->Completed(); }

private:
    std::shared_ptr<Detail::SubjectCore<T>> _core;
};

}  // namespace VMR::Platform
