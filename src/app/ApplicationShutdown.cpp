#include "app/ApplicationShutdown.h"

#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/loop/PlayerLoop.h"
#include "systems/device/ExitSystem.h"

namespace VMR::Core::Injection {

void ShutDownApplication(Platform::Engine& engine, Platform::DiContainer& container) {
    if (container.IsStarted() && !container.IsDisposed()) {
        if (auto* exit = container.TryResolve<Systems::Device::ExitSystem>()) exit->Dispose();
    }
    // Tasks still waiting on the loop end now, as canceled, while what they touch on the way out stands;
    // unloading can start new waits, which end before the services go.
    engine.Loop().EndPendingWaits();
    engine.UnloadScenes();
    engine.Loop().EndPendingWaits();
    // Content loads still running would otherwise end in the content system's destructor, resuming their
    // callers after services they touch (the loading overlay) are gone.
    if (container.IsStarted() && !container.IsDisposed()) {
        if (auto* content = container.TryResolve<Platform::ContentSystem>()) content->ShutDown();
        engine.Loop().EndPendingWaits();
        container.Dispose();
    }
}

}  // namespace VMR::Core::Injection
