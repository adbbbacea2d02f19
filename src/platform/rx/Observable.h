/*
 * Builds event streams out of nested subscribe functions. An operator returns a new Observable
 * that captures its source by value; nothing runs until Subscribe, which wraps the observer and
 * subscribes to the source, so calls climb the chain while values come back down it. State such as
 * counters and last values is created inside the subscribe function, so each subscription has its
 * own. The returned Disposable ends the upstream subscription. Throttle alone also depends on the
 * current PlayerLoop, for its clock and its frame hook.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {

// The three callbacks of a subscriber, any of which may be empty. A missing OnNext or OnCompleted
// is skipped, while an error nobody handles is rethrown rather than lost.
template <class T>
struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;
    std::function<void(std::exception_ptr)> OnError;

    void Next(const T& value) const {
        if (OnNext) OnNext(value);
    }
    void Completed() const {
        if (OnCompleted) OnCompleted();
    }
    void Error(std::exception_ptr error) const {
        if (OnError) {
            OnError(error);
        } else {
            // Publishing is synchronous, so the exception surfaces in the code that reported the
            // error.
            std::rethrow_exception(error);
        }
    }
};

// A cold stream description: subscribing runs its subscribe function. Subjects, properties and
// collections hand these out; operators build new ones. Publishing is synchronous, on the caller's stack.
template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const {
        // A default-constructed stream never calls the observer, and the handle it returns already
        // counts as disposed.
        if (!_subscribe) return Disposable();
        return _subscribe(std::move(observer));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        // With no OnError here, an error on this subscription is thrown at the publisher.
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted), nullptr});
    }

    Observable Where(std::function<bool(const T&)> predicate) const {
        // Copying the source lets the new stream outlive the temporaries of a chained expression.
        // The copy holds the subscribe function, not a subscription.
        auto source = *this;
        return Observable([source, predicate](Observer<T> observer) {
            return source.Subscribe(Observer<T>{
                [observer, predicate](const T& value) {
                    if (predicate(value)) observer.Next(value);
                },
                observer.OnCompleted, observer.OnError});
        });
    }

    // U is the selector's result without reference or const, so a selector returning a const
    // reference still gives a stream of plain values.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F selector) const {
        auto source = *this;
        return Observable<U>([source, selector](Observer<U> observer) {
            return source.Subscribe(Observer<T>{[observer, selector](const T& value) { observer.Next(selector(value)); },
                                                observer.OnCompleted, observer.OnError});
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    Observable Skip(int count) const {
        auto source = *this;
        return Observable([source, count](Observer<T> observer) {
            // Held through a shared pointer because std::function may copy the callback, and the
            // copies have to count down together. Skip(2) over 1, 2, 3, 4 passes 3 and 4.
            auto remaining = std::make_shared<int>(count);
            return source.Subscribe(Observer<T>{
                [observer, remaining](const T& value) {
                    if (*remaining > 0) {
                        --*remaining;
                        return;
                    }
                    observer.Next(value);
                },
                observer.OnCompleted, observer.OnError});
        });
    }

    // Completes after `count` values and ends the upstream subscription.
    Observable Take(int count) const {
        auto source = *this;
        return Observable([source, count](Observer<T> observer) {
            struct State {
                int Remaining;
                bool Done = false;
                Disposable Upstream;
            };
            auto state = std::make_shared<State>();
            state->Remaining = count;
            // With nothing to take, the stream completes without ever subscribing to the source.
            if (count <= 0) {
                observer.Completed();
                return Disposable();
            }
            auto upstream = source.Subscribe(Observer<T>{
                [observer, weak = std::weak_ptr<State>(state)](const T& value) {
                    auto live = weak.lock();
                    if (!live || live->Done) return;
                    observer.Next(value);
                    if (--live->Remaining == 0) {
                        // Set before the upstream is disposed and the observer told, so a
                        // completion arriving from the source afterwards is not reported a second
                        // time.
                        live->Done = true;
                        live->Upstream.Dispose();
                        observer.Completed();
                    }
                },
                [observer, weak = std::weak_ptr<State>(state)] {
                    auto live = weak.lock();
                    if (!live || live->Done) return;
                    live->Done = true;
                    observer.Completed();
                },
                observer.OnError});
            // A source such as Return emits inside Subscribe, before there is a handle to store.
            // Taking the last value then disposed an empty Upstream, so the real handle is ended
            // here.
            if (state->Done) {
                upstream.Dispose();
            } else {
                state->Upstream = std::move(upstream);
            }
            return Disposable([state] {
                state->Done = true;
                state->Upstream.Dispose();
            });
        });
    }

    Observable First() const { return Take(1); }

    // Drops a value equal to the one just before it, not every repeat: 1, 1, 2, 1 gives 1, 2, 1.
    // The first value passes because nothing is remembered yet. T needs operator==.
    Observable DistinctUntilChanged() const {
        auto source = *this;
        return Observable([source](Observer<T> observer) {
            auto last = std::make_shared<std::optional<T>>();
            return source.Subscribe(Observer<T>{
                [observer, last](const T& value) {
                    if (*last && **last == value) return;
                    *last = value;
                    // The value is remembered before it is passed on, so a publish from inside the
                    // observer is compared with the newest one.
                    observer.Next(value);
                },
                observer.OnCompleted, observer.OnError});
        });
    }

    // Passes a value on once `seconds` of frame time (scaled) have gone by without a newer one.
    Observable Throttle(double seconds) const {
        auto source = *this;
        return Observable([source, seconds](Observer<T> observer) {
            struct State {
                std::optional<T> Pending;
                double Due = 0;
                bool Completed = false;
                PlayerLoop::HookId Hook = 0;
            };
            auto state = std::make_shared<State>();
            // Subscribing needs a current PlayerLoop, since the waiting is done by a hook that
            // checks the clock during Update.
            auto& loop = PlayerLoop::Current();
            state->Hook = loop.AddHook(LoopStage::Update, PlayerLoop::ComponentOrder - 1, [state, observer] {
                if (state->Pending && FrameTime() >= state->Due) {
                    // The value is taken out before the observer runs, so one published from
                    // inside the observer stays pending instead of being wiped by the reset.
                    T value = std::move(*state->Pending);
                    state->Pending.reset();
                    observer.Next(value);
                }
            });
            auto upstream = source.Subscribe(Observer<T>{
                [state, seconds](const T& value) {
                    state->Pending = value;
                    // Each new value replaces the waiting one and restarts the delay. With 0.5
                    // seconds, values at 1.0 and 1.3 move the due time from 1.5 to 1.8, and only
                    // the second is passed on, in the first frame at or after 1.8.
                    state->Due = FrameTime() + seconds;
                },
                [state, observer] {
                    // Completion does not wait for the delay: a pending value goes out first, so
                    // the last one is not lost.
                    if (state->Pending) {
                        T value = std::move(*state->Pending);
                        state->Pending.reset();
                        observer.Next(value);
                    }
                    observer.Completed();
                },
                observer.OnError});
            // Disposable can only be moved, but std::function needs a copyable callable, so the
            // handle is shared.
            auto upstreamShared = std::make_shared<Disposable>(std::move(upstream));
            return Disposable([state, upstreamShared] {
                upstreamShared->Dispose();
                // Disposal may come when no loop is current, hence TryCurrent. Removing the hook
                // also discards a value still waiting.
                if (auto* current = PlayerLoop::TryCurrent()) current->RemoveHook(state->Hook);
            });
        });
    }

    // Emits a combined value whenever either source emits, once both have emitted.
    template <class U, class F, class R = std::decay_t<std::invoke_result_t<F, const T&, const U&>>>
    static Observable<R> CombineLatest(const Observable<T>& first, const Observable<U>& second, F combine) {
        return Observable<R>([first, second, combine](Observer<R> observer) {
            struct State {
                std::optional<T> Left;
                std::optional<U> Right;
                int Completed = 0;
            };
            auto state = std::make_shared<State>();
            auto onCompleted = [state, observer] {
                // One source ending is not enough, as the other can still combine with its last
                // value; the result completes when both have.
                if (++state->Completed == 2) observer.Completed();
            };
            auto left = first.Subscribe(Observer<T>{[state, observer, combine](const T& value) {
                                                        state->Left = value;
                                                        // Nothing is emitted until the other side has a
                                                        // value. When adding, left 1, right 10, left 2 gives
                                                        // 11 and then 12.
                                                        if (state->Right) observer.Next(combine(*state->Left, *state->Right));
                                                    },
                                                    onCompleted, observer.OnError});
            // Subscribed after the left source, so if both emit on subscription the left value is
            // already stored and one combined value results.
            auto right = second.Subscribe(Observer<U>{[state, observer, combine](const U& value) {
                                                          state->Right = value;
                                                          if (state->Left) observer.Next(combine(*state->Left, *state->Right));
                                                      },
                                                      onCompleted, observer.OnError});
            auto both = std::make_shared<std::pair<Disposable, Disposable>>(std::move(left), std::move(right));
            return Disposable([both] {
                both->first.Dispose();
                both->second.Dispose();
            });
        });
    }

    // Passes on the values of several sources in the order they are published, and completes when
    // the last source does. An error from one source goes straight to the observer and leaves the
    // other subscriptions in place.
    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources](Observer<T> observer) {
            // Starts at the full count, so a source that completes while the loop is still
            // subscribing cannot end the merge early. With two Return streams it goes from 2 to 1
            // to 0, and the observer completes after both values.
            auto remaining = std::make_shared<size_t>(sources.size());
            auto subscriptions = std::make_shared<std::vector<Disposable>>();
            for (const auto& source : sources) {
                subscriptions->push_back(source.Subscribe(Observer<T>{observer.OnNext,
                                                                      [remaining, observer] {
                                                                          if (--*remaining == 0) observer.Completed();
                                                                      },
                                                                      observer.OnError}));
            }
            return Disposable([subscriptions] {
                for (auto& subscription : *subscriptions) subscription.Dispose();
            });
        });
    }
    Observable Merge(const Observable& other) const { return Merge({*this, other}); }

    // A stream that emits one value on subscription and completes.
    static Observable Return(T value) {
        return Observable([value](Observer<T> observer) {
            observer.Next(value);
            observer.Completed();
            // Both calls have been made by now, so there is nothing left to end.
            return Disposable();
        });
    }

private:
    // Looks up the current loop on each call, so one must exist whenever Throttle receives a value
    // or checks a pending one.
    static double FrameTime() { return PlayerLoop::Current().GetTime().Time; }

    SubscribeFunction _subscribe;
};

}  // namespace VMR::Platform
