/*
 * Gathers hardware and system facts, logs them, grades the device from them and settles whether
 * videos are shown. Initialize does the gathering and grading at once, but the video choice needs
 * the stored device settings, so StartAsync waits for those in an unawaited task. Dispose cancels
 * that wait through _cancellation.
 */
#include "systems/device/QualitySystem.h"

#include <charconv>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "utils/NumberText.h"

namespace VMR::Core::Systems::Device {

namespace {

// Matches case-sensitive parts of the system's name, first hit wins. Android is counted as Linux,
// and a name with none of these parts gives "Other".
std::string FamilyOf(const std::string& system) {
    if (system.find("Windows") != std::string::npos) return "Windows";
    if (system.find("Mac") != std::string::npos) return "MacOSX";
    if (system.find("Linux") != std::string::npos || system.find("Android") != std::string::npos) return "Linux";
    return "Other";
}

}  // namespace

QualitySystem::QualitySystem(Persistance::PersistanceSystem& persistance) : _persistance(persistance) {}

SystemInformations QualitySystem::GatherInformations() {
    const auto& facts = Platform::SystemInfo::Get();
    SystemInformations informations;
    informations.CPU = {facts.ProcessorType, facts.ProcessorCount, 0};
    informations.GPU.Name = facts.GraphicsDeviceName;
    informations.Memory = {facts.SystemMemorySizeMb, facts.GraphicsMemorySizeMb};
    // EstimateQuality compares this text with "Desktop", so the two places have to change
    // together.
    informations.Device = {Platform::Application::IsMobilePlatform() ? "Handheld" : "Desktop", facts.DeviceName,
                           facts.DeviceModel};
    const auto safe = Platform::Screen::SafeArea();
    // Built as text for the log, for example "1920x1080" for the size.
    informations.Screen = {std::to_string(Platform::Screen::Width()) + "x" + std::to_string(Platform::Screen::Height()),
                           Platform::Screen::Dpi(),
                           "x:" + Utils::ShortestText(safe.x) + ", y:" + Utils::ShortestText(safe.y) + ", width:" + Utils::ShortestText(safe.width) +
                               "; height:" + Utils::ShortestText(safe.height)};
    informations.OS = {facts.OperatingSystem, FamilyOf(facts.OperatingSystem)};
    return informations;
}

DeviceQuality QualitySystem::EstimateQuality(const SystemInformations& informations) {
    // A handheld is graded Low whatever its processor and graphics are.
    if (informations.Device.Type != "Desktop") return DeviceQuality::Low;
    const bool rtx = informations.GPU.Name.find("RTX") != std::string::npos;
    const bool topProcessor = informations.CPU.Type.find("i7") != std::string::npos ||
                              informations.CPU.Type.find("i9") != std::string::npos;
    // A desktop is never graded below Medium. High needs both matches: "RTX" with an "i7" gives
    // High, "RTX" with an "i5" gives Medium. Both searches are case-sensitive.
    return rtx && topProcessor ? DeviceQuality::High : DeviceQuality::Medium;
}

void QualitySystem::Initialize() {
    _cancellation = std::make_unique<Platform::CancellationTokenSource>();
    _informations = GatherInformations();
    _log.Info("System infos logged below!\n" + _informations.CPU.ToString() + "\n" + _informations.GPU.ToString() + "\n" +
              _informations.Memory.ToString() + "\n" + _informations.Screen.ToString() + "\n" +
              _informations.Device.ToString() + "\n" + _informations.OS.ToString());
    // Set before StartAsync begins, because its log line reports the grade.
    _quality = EstimateQuality(_informations);
    StartAsync(_cancellation->Token()).Forget();
}

void QualitySystem::Dispose() {
    // Without a source, before Initialize or on a second Dispose, there is nothing to cancel.
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation.reset();
    }
}

Platform::Task<> QualitySystem::StartAsync(Platform::CancellationToken token) {
    // The condition captures this, so the wait has to end before the system goes away; the token
    // from Initialize serves for that.
    auto settingsRead = Platform::WaitUntil([this] { return _persistance.DeviceSettingsReady(); }, token);
    co_await settingsRead;
    // The default handed to the lookup is to show videos on desktop and not on mobile.
    const bool byDefault = !Platform::Application::IsMobilePlatform();
    _showVideos = _persistance.GetDeviceSettingAsBool(Persistance::DeviceSettings::ShowVideos, byDefault);
    _log.Info("Estimated device quality is " + std::string(Utils::Json::EnumToName(_quality)) +
              ", videos will be shown : " + (_showVideos ? "True" : "False"));
}

}  // namespace VMR::Core::Systems::Device
