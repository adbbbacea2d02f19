#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Duel {
class IDuelStatus;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
struct LayoutFooterModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Settings {
class SettingsService;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// The overlay's frame: the quit footer while it is open (the footer before it comes back after), a
// lighter background over a started duel, the sections below whatever header shows, and quit closing it.
class SettingsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr float DUEL_BACKGROUND_ALPHA = 0.9f;
    static constexpr int PADDING_WITHOUT_HEADER = 50;
    static constexpr int PADDING_UNDER_REDUCED_HEADER = 250;
    static constexpr int PADDING_UNDER_HEADER = 300;

    using Inject = Platform::Deps<Services::Duel::IDuelStatus, Services::Layout::LayoutService,
                                  Services::Settings::SettingsService, SettingsController>;
    SettingsManager(Services::Duel::IDuelStatus& duel, Services::Layout::LayoutService& layout,
                    Services::Settings::SettingsService& settings, SettingsController& ctrl);
    ~SettingsManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    Services::Duel::IDuelStatus& _duel;
    Services::Layout::LayoutService& _layout;
    Services::Settings::SettingsService& _settings;
    SettingsController& _ctrl;
    std::shared_ptr<const Services::Layout::LayoutFooterModel> _footer;
    Platform::Disposable _sub;
    // The application may end with the overlay open: its services go before the scene does.
    Platform::Disposable _layoutWatch;
    bool _layoutGone = false;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
