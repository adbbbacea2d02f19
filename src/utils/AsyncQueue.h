#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/di/Roles.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

// Hands items, in arrival order and one at a time, to an asynchronous worker, so that animations and
// flows arriving in bursts play one after another. A drain starts synchronously inside Enqueue: a worker
// that completes synchronously empties the queue before Enqueue returns.
template <class T>
class AsyncQueue : public Platform::IDisposable {
public:
    using Treatment = std::function<Platform::Task<>(T, Platform::CancellationToken)>;

    explicit AsyncQueue(Treatment treatment) : _state(std::make_shared<State>()) {
        _state->Worker = std::move(treatment);
        if (!_state->Worker) Logging::Log::Error("Given treatment function is null!", LOG);
    }
    AsyncQueue(const AsyncQueue&) = delete;
    AsyncQueue& operator=(const AsyncQueue&) = delete;
    // A drain still waiting on its worker outlives the queue; it must not go on feeding a dead owner.
    ~AsyncQueue() override { Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_state->Token); }

    void Enqueue(T item) {
        auto& state = *_state;
        if (!state.Worker) return;
        if (state.Disposed) {
            Logging::Log::Warning("Enqueue after Dispose: the item is dropped", LOG);
            return;
        }
        if (!state.Items) state.Items.emplace();
        state.Items->push_back(std::move(item));
        // The running drain reaches the item; that includes a worker enqueuing from inside its own call.
        if (state.Draining) return;
        if (!state.Token) state.Token = std::make_unique<Platform::CancellationTokenSource>();
        // Nobody waits for a drain: a failure goes to the unobserved-failure report when the drain ends.
        // Holding the drain's task here would keep its frame, and through it this state, alive for good.
        ClearQueueAsync(_state, state.Token->Token()).Forget();
    }

    // Drops what waits and cancels the running drain. A worker that ignores its token keeps the drain
    // alive until it returns; that drain then drops the next item it takes.
    void Clear() {
        auto& state = *_state;
        Extensions::CancellationTokenSourceExtensions::CancelAndDispose(state.Token);
        state.Token.reset();
        if (state.Items) state.Items->clear();
    }

    // Final: cancels the running drain and ignores every later Enqueue; waiting items stay where they are.
    void Dispose() override {
        auto& state = *_state;
        state.Disposed = true;
        Extensions::CancellationTokenSourceExtensions::CancelAndDispose(state.Token);
    }

    int Count() const { return _state->Items ? static_cast<int>(_state->Items->size()) : 0; }
    bool IsPending() const { return _state->Draining; }
    // Absent before the first Enqueue.
    const std::deque<T>* Queue() const { return _state->Items ? &*_state->Items : nullptr; }

private:
    static constexpr std::string_view LOG = "AsyncQueue";

    struct State {
        std::optional<std::deque<T>> Items;
        Treatment Worker;
        std::unique_ptr<Platform::CancellationTokenSource> Token;
        // Set by the running drain before it first calls the worker and cleared only when it ends.
        bool Draining = false;
        bool Disposed = false;
    };

    struct DrainMark {
        explicit DrainMark(State& state) : Owner(state) { Owner.Draining = true; }
        ~DrainMark() { Owner.Draining = false; }
        DrainMark(const DrainMark&) = delete;
        DrainMark& operator=(const DrainMark&) = delete;
        State& Owner;
    };

    // A failing or canceled worker ends the drain with that outcome; the items behind it wait for the next
    // Enqueue. The item is taken before the token is tested, so a cancelled drain drops one item.
    static Platform::Task<> ClearQueueAsync(std::shared_ptr<State> state, Platform::CancellationToken token) {
        DrainMark mark(*state);
        while (true) {
            if (!state->Items || state->Items->empty()) co_return;
            T item = std::move(state->Items->front());
            state->Items->pop_front();
            if (token.IsCancellationRequested()) co_return;
            co_await state->Worker(std::move(item), token);
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace VMR::Core::Utils
