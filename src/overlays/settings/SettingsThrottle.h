#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/loop/PlayerLoop.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::Scenes::Transition::Settings {

// The sliders' throttle: the last value goes on once `seconds` of frame time have passed without a newer
// one. Unlike a plain throttle, a value still waiting when the subscription ends (the section closing,
// or the slider going) is passed on first, so a drag closed at once is not lost.
class SettingsThrottle {
public:
    static constexpr double THROTTLE_SECONDS = 0.1;

    template <class T>
    static Platform::Observable<T> Throttle(Platform::Observable<T> source, double seconds = THROTTLE_SECONDS) {
        return Platform::Observable<T>([source, seconds](Platform::Observer<T> observer) {
            struct State {
                std::optional<T> Pending;
                double Due = 0;
                bool Ended = false;
                Platform::PlayerLoop::HookId Hook = 0;
                Platform::Disposable Upstream;
            };
            auto state = std::make_shared<State>();
            // Hands the waiting value on, at most once.
            auto flush = [observer](State& held) {
                if (!held.Pending) return;
                T value = std::move(*held.Pending);
                held.Pending.reset();
                observer.Next(value);
            };
            auto end = [flush](State& held) {
                if (held.Ended) return;
                held.Ended = true;
                flush(held);
                if (auto* loop = Platform::PlayerLoop::TryCurrent()) loop->RemoveHook(held.Hook);
            };
            state->Hook = Platform::PlayerLoop::Current().AddHook(
                Platform::LoopStage::Update, Platform::PlayerLoop::ComponentOrder - 1, [weak = std::weak_ptr<State>(state), flush] {
                    auto held = weak.lock();
                    if (held && held->Pending && Now() >= held->Due) flush(*held);
                });
            state->Upstream = source.Subscribe(Platform::Observer<T>{
                [weak = std::weak_ptr<State>(state), seconds](const T& value) {
                    auto held = weak.lock();
                    if (!held || held->Ended) return;
                    held->Pending = value;
                    held->Due = Now() + seconds;
                },
                [weak = std::weak_ptr<State>(state), end, observer] {
                    auto held = weak.lock();
                    if (!held || held->Ended) return;
                    end(*held);
                    observer.Completed();
                },
                observer.OnError});
            return Platform::Disposable([state, end] {
                end(*state);
                state->Upstream.Dispose();
            });
        });
    }

private:
    static double Now() { return Platform::PlayerLoop::Current().GetTime().Time; }
};

}  // namespace VMR::Core::Scenes::Transition::Settings
