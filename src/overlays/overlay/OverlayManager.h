/*
 * Declares the manager that ties the transition cover to scene navigation: event subscriptions
 * fill a queue, and the queue calls AnimationAsync with each entry's visibility. The queue exists
 * only once Initialize has run.
 */
#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/AsyncQueue.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Context::Overlay {

class OverlayUIController;

// Covers the screen on every faded main-scene change, one fade at a time.
class OverlayManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Services::Navigation::NavigationService, OverlayUIController>;
    OverlayManager(Services::Navigation::NavigationService& nav, OverlayUIController& ui) : _nav(nav), _ui(ui) {}

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Task<> AnimationAsync(bool isVisible, Platform::CancellationToken token);

    // Not owned: the navigation service and the view must outlive the manager.
    Services::Navigation::NavigationService& _nav;
    OverlayUIController& _ui;
    std::unique_ptr<Utils::AsyncQueue<bool>> _queue;
    // Declared after _queue and so destroyed before it, as the callbacks use the queue.
    Platform::CompositeDisposable _subs;
};

}  // namespace VMR::Core::Scenes::Context::Overlay
