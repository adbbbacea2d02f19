#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VMR::Platform {

class CompositeDisposable;

// A subscription handle. Dropping it does not end the subscription (as everywhere in the client,
// subscriptions live until disposed); Dispose is idempotent.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Disposable(Disposable&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        _dispose = std::exchange(other._dispose, nullptr);
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() {
        if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
    }
    bool IsDisposed() const { return !_dispose; }

    // Hands the subscription to a composite that ends it with the others.
    void AddTo(CompositeDisposable& composite);

private:
    std::function<void()> _dispose;
};

// Holds many subscriptions and ends them together (also when destroyed, so a dead owner's callbacks
// can never run).
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    // Once disposed, an added subscription is disposed at once.
    void Add(Disposable disposable);
    // Ends every subscription; later additions are ended at once.
    void Dispose();
    // Ends every subscription and stays usable.
    void Clear();
    size_t Count() const { return _items.size(); }
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace VMR::Platform
