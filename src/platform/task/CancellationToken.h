#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace VMR::Platform {

// How a cancellation surfaces at a co_await: catch blocks and destructors run; uncaught, the task ends
// canceled.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const char* what) : std::logic_error(what) {}
};

namespace Detail {
struct CancellationState {
    struct Callback {
        uint64_t Id;
        std::function<void()> Run;
    };
    bool Canceled = false;
    bool Disposed = false;
    uint64_t NextId = 1;
    std::vector<Callback> Callbacks;

    void Cancel();
};
}  // namespace Detail

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}
    // Removes the callback if it has not run yet.
    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    uint64_t _id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->Canceled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs the callback inside Cancel(), or at once when already canceled.
    CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that cancels when any of the given tokens does.
    static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> tokens);

    // Throws ObjectDisposedException once disposed.
    CancellationToken Token() const;
    // Runs the registered callbacks; throws ObjectDisposedException once disposed, and rethrows the first
    // failure of a callback after all have run.
    void Cancel();
    // Idempotent. Tokens handed out keep answering whether they were canceled.
    void Dispose();

    bool IsCancellationRequested() const { return _state && _state->Canceled; }
    bool IsDisposed() const { return !_state || _state->Disposed; }

private:
    std::shared_ptr<Detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

}  // namespace VMR::Platform
