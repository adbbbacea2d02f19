#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Roles.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "systems/device/PlatformType.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Device {

// What kind of device and layout the client is on, and the screen's proportions for the layout code.
class PlatformSystem final : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlatformSystem";
    static constexpr float MIDDLE_TALLER = 3.0f / 7.0f;
    static constexpr float MIDDLE_WIDER = 0.75f;
    static constexpr float PLATFORM_SWAP_BREAKPOINT = 1.5f;
    static constexpr float MAX_RATIO = 16.0f / 9.0f;
    // A desktop window counts as resizing until its size has stayed the same this long.
    static constexpr double RESIZE_SETTLE_SECONDS = 0.25;

    void Initialize() override;
    void Dispose() override;

    // Re-reads the screen metrics and raises ResizeEvent.
    void Refresh();
    void PrintCommandLine() const;

    PlatformType DevicePlatform() const { return _devicePlatform; }
    PlatformType DisplayPlatform() const { return _displayPlatform; }
    bool IsResizing() const { return _isResizing; }
    float ScreenRatio() const { return _screenRatio; }
    float MiddleRatio() const { return _middleRatio; }
    float MiddleNormalized() const { return _middleNormalized; }
    float MiddlePixelWidth() const;

    Platform::Subject<Platform::Unit> ResizeEvent;
    Platform::Subject<Platform::Unit> ResizeEndEvent;
    Platform::Observable<Platform::Unit> ObservableResizeEvent() const { return ResizeEvent.AsObservable(); }

    // The command line as logged: only the program and the flag names show; every value (after "=", or
    // a word of its own) is masked, since it may carry a secret.
    static std::vector<std::string> MaskArguments(const std::vector<std::string>& arguments);
    static std::vector<std::string> ReadCommandLine();

private:
    void DefinePlatform(int width, int height);
    void WatchWindow();

    Utils::Logging::Log _log{LOG};
    PlatformType _devicePlatform = PlatformType::Desktop;
    PlatformType _displayPlatform = PlatformType::Desktop;
    bool _isResizing = false;
    float _screenRatio = 0.0f;
    float _middleRatio = MIDDLE_TALLER;
    float _middleNormalized = 0.0f;
    int _lastWidth = 0;
    int _lastHeight = 0;
    double _lastChange = 0.0;
    Platform::PlayerLoop* _loop = nullptr;
    Platform::PlayerLoop::HookId _hook = 0;
};

}  // namespace VMR::Core::Systems::Device
