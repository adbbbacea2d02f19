/*
 * Starts a director and hands back a task that ends when it has stopped. The three `PlayAsync`
 * overloads differ only in what they pass to `Play`; each then leaves the waiting to
 * `WaitStopped`.
 */
#include "ui/pointer/PlayableDirectorExtension.h"

#include <utility>

#include "platform/engine/Handle.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::UI {

using Platform::PlayableDirector;

Platform::Task<> PlayableDirectorExtension::PlayAsync(PlayableDirector& director, Platform::CancellationToken token) {
    // This is no coroutine, so `Play` runs during the call itself, whether or not the task is ever
    // awaited.
    director.Play();
    return WaitStopped(director, std::move(token));
}

Platform::Task<> PlayableDirectorExtension::PlayAsync(PlayableDirector& director,
                                                      std::shared_ptr<const Platform::TimelineAsset> asset,
                                                      Platform::CancellationToken token) {
    director.Play(std::move(asset));
    return WaitStopped(director, std::move(token));
}

Platform::Task<> PlayableDirectorExtension::PlayAsync(PlayableDirector& director,
                                                      std::shared_ptr<const Platform::TimelineAsset> asset,
                                                      Platform::DirectorWrapMode wrapMode,
                                                      Platform::CancellationToken token) {
    director.Play(std::move(asset), wrapMode);
    return WaitStopped(director, std::move(token));
}

Platform::Task<> PlayableDirectorExtension::WaitStopped(PlayableDirector& director, Platform::CancellationToken token) {
    // A destroyed director plays no more. The awaiter is a named local: a temporary with a non-trivial
    // capture inside the await expression is destroyed twice by this compiler.
    Platform::Handle<PlayableDirector> held(&director);
    // The handle is captured by value, so the predicate has its own copy for as long as the wait
    // lasts. It is tested before `IsPlaying`, because the director may be destroyed between two
    // checks.
    auto stopped = Platform::WaitUntil([held] { return !held || !held->IsPlaying(); }, std::move(token));
    co_await stopped;
}

}  // namespace VMR::Core::UI
