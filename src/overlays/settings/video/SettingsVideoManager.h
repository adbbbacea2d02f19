/*
 * Declares the logic behind the video section, which keeps a pending choice of mode, ratio and
 * resolution apart from what is stored. Initialize seeds the choice and subscribes, the private
 * handlers update it, and OnApply commits it. Disposing drops the subscriptions.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Resolution {
class ResolutionService;
struct ResolutionScriptable;
}  // namespace VMR::Core::Services::Resolution

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// The desktop window's display mode, ratio and resolution: chosen in the dropdowns, then stored and
// applied together by the apply button. Phones have no such section.
class SettingsVideoManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "SettingsVideoManager";
    // The row of the windowed mode in the display mode table. The handlers recognise that mode by
    // this index, ApplyCurrent by the text "windowed", so the two must be kept in step when the
    // table's order changes.
    static constexpr int WINDOWED = 2;
    // Largest accepted width or height, inclusive: 16384 passes, 16385 is refused.
    static constexpr float MAX_SIDE = 16384.0f;

    using Inject = Platform::Deps<Systems::Device::PlatformSystem, Services::Persistance::PersistanceService,
                                  Services::Localization::LocalizationService, Services::Resolution::ResolutionService,
                                  Services::Resolution::ResolutionScriptable, SettingsController>;
    // Only stores references, so every dependency must outlive the manager; the view is not
    // touched before Initialize.
    SettingsVideoManager(Systems::Device::PlatformSystem& platform, Services::Persistance::PersistanceService& persistance,
                         Services::Localization::LocalizationService& localization, Services::Resolution::ResolutionService& resolution,
                         const Services::Resolution::ResolutionScriptable& resolutions, SettingsController& ctrl)
        : _platform(platform), _persistance(persistance), _localization(localization), _resolution(resolution),
          _resolutions(resolutions), _ctrl(ctrl) {}
    ~SettingsVideoManager() override { _disposables.Dispose(); }

    void Initialize() override;
    // Choices not applied are dropped.
    void Dispose() override { _disposables.Dispose(); }

private:
    void OnDisplayMode(int index);
    void OnRatio(int index);
    // Takes a row of the resolution list on screen, which belongs to _shownRatioIndex.
    void OnResolution(int index);
    void OnApply();
    void ApplyCurrent();

    Systems::Device::PlatformSystem& _platform;
    Services::Persistance::PersistanceService& _persistance;
    Services::Localization::LocalizationService& _localization;
    Services::Resolution::ResolutionService& _resolution;
    // Read-only table of modes, ratios and the resolutions of each ratio; its lookups by text give
    // a negative index for an unknown entry.
    const Services::Resolution::ResolutionScriptable& _resolutions;
    SettingsController& _ctrl;
    // The pending choice, kept as texts because texts are what is stored. A row index would change
    // its meaning if the table were reordered.
    std::string _currentDisplayMode;
    std::string _currentRatio;
    std::string _currentResolution;
    // The ratio the dropdown shows, which a stored ratio missing from the table does not name.
    int _shownRatioIndex = -1;
    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
