/*
 * Turns the navigation service's load start and end events into queue entries, true to cover and
 * false to uncover, which the queue's handler passes to the view's fade.
 */
#include "overlays/overlay/OverlayManager.h"

#include "overlays/overlay/OverlayUIController.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Context::Overlay {

void OverlayManager::Initialize() {
    // Made before the subscriptions, whose callbacks use it without a check.
    _queue = std::make_unique<Utils::AsyncQueue<bool>>(
        [this](bool isVisible, Platform::CancellationToken token) { return AnimationAsync(isVisible, token); });
    _subs.Add(_nav.SceneLoadStartEvent().Subscribe([this](const Platform::Unit&) { _queue->Enqueue(true); }));
    _subs.Add(_nav.SceneLoadEndEvent().Subscribe([this](const Platform::Unit&) { _queue->Enqueue(false); }));
}

void OverlayManager::Dispose() {
    // Unsubscribing first keeps events from reaching a disposed queue.
    _subs.Dispose();
    if (_queue) _queue->Dispose();
}

Platform::Task<> OverlayManager::AnimationAsync(bool isVisible, Platform::CancellationToken token) {
    auto fade = _ui.FadeAsync(isVisible, token);
    co_await fade;
}

}  // namespace VMR::Core::Scenes::Context::Overlay
