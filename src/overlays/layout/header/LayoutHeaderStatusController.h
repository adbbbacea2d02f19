#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Scenes::Context::Layout {

// The local time and the battery level, refreshed every second on phones (and in the editor); empty on a
// desktop build.
class LayoutHeaderStatusController : public Platform::Behaviour {
public:
    static constexpr double REFRESH_SECONDS = 1.0;

    LayoutHeaderStatusController() = default;
    LayoutHeaderStatusController(const LayoutHeaderStatusController&) = delete;
    ~LayoutHeaderStatusController() override;

    void SetParts(Platform::Text& hour, Platform::Text& battery);

    // Level × 100 in the float's shortest form; no battery information (a negative level) reads as full.
    static std::string BatteryText(float level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> RefreshLoopAsync(Platform::CancellationToken token);

    Platform::Handle<Platform::Text> _hour;
    Platform::Handle<Platform::Text> _battery;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Context::Layout
