/*
 * Sets three engine-wide parameters through static platform calls: log stack traces, mipmap memory
 * budget and screen sleep. Initialize runs the steps in turn, and since none reads what another
 * sets, their order carries no dependency.
 */
#include "systems/device/RuntimeParametersSystem.h"

#include <cmath>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Systems::Device {

using Platform::Application;
using Platform::LogType;
using Platform::StackTraceLogType;

void RuntimeParametersSystem::Initialize() {
    SetLogsOutput();
    SetMipStreaming();
    DisableScreenDimming();
}

void RuntimeParametersSystem::SetLogsOutput() {
    // Live players' logs stay short; errors always keep their trace.
    const auto ordinary = Utils::Env::EnvUtils::IsLive() ? StackTraceLogType::None : StackTraceLogType::ScriptOnly;
    // Log, warning and assert share the one level that depends on the environment, while error and
    // exception below are fixed at ScriptOnly.
    Application::SetStackTraceLogType(LogType::Log, ordinary);
    Application::SetStackTraceLogType(LogType::Warning, ordinary);
    Application::SetStackTraceLogType(LogType::Assert, ordinary);
    Application::SetStackTraceLogType(LogType::Error, StackTraceLogType::ScriptOnly);
    Application::SetStackTraceLogType(LogType::Exception, StackTraceLogType::ScriptOnly);
}

void RuntimeParametersSystem::SetMipStreaming() {
    // With streaming off the budget is neither set nor logged.
    if (!Platform::QualitySettings::StreamingMipmapsActive()) return;
    // Three quarters of the reported graphics memory, rounded down to whole megabytes: 4096 gives
    // 3072, and 1023 gives 767 from 767.25.
    const int budget = static_cast<int>(std::floor(Platform::SystemInfo::Get().GraphicsMemorySizeMb * 0.75));
    Platform::QualitySettings::SetStreamingMipmapsMemoryBudget(static_cast<float>(budget));
    _log.Info("Set the Mipmaps Memory Budget to: " + std::to_string(budget) + " MB");
}

void RuntimeParametersSystem::DisableScreenDimming() { Platform::Screen::SetSleepTimeout(Platform::Screen::NeverSleep); }

}  // namespace VMR::Core::Systems::Device
