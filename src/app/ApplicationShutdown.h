#pragma once

namespace VMR::Platform {
class DiContainer;
class Engine;
}  // namespace VMR::Platform

namespace VMR::Core::Injection {

// Ends a run in the order that keeps every collaborator alive while it is used: the exit flag first, so
// scene code winding down skips its overlay work; then the scenes, whose managers may call application
// services as they are disposed; then the application's services.
void ShutDownApplication(Platform::Engine& engine, Platform::DiContainer& container);

}  // namespace VMR::Core::Injection
