#include "shell/injection/ApplicationShutdown.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "systems/device/ExitSystem.h"

namespace VMR::Core::Injection {

void ShutDownApplication(Platform::Engine& engine, Platform::DiContainer& container) {
    if (container.IsStarted() && !container.IsDisposed()) {
        if (auto* exit = container.TryResolve<Systems::Device::ExitSystem>()) exit->Dispose();
    }
    engine.UnloadScenes();
    if (container.IsStarted() && !container.IsDisposed()) container.Dispose();
}

}  // namespace VMR::Core::Injection
