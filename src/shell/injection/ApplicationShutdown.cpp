#include "shell/injection/ApplicationShutdown.h"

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
    if (container.IsStarted() && !container.IsDisposed()) container.Dispose();
}

}  // namespace VMR::Core::Injection
