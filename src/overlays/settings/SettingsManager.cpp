/*
 * Sets up the overlay's surroundings on Initialize and gives the earlier footer back on Dispose.
 * The layout service supplies the footer, the header and the quit event, and the view takes the
 * resulting alpha and padding.
 */
#include "overlays/settings/SettingsManager.h"

#include "cards/IDuelStatus.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/SettingsService.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsManager::SettingsManager(Services::Duel::IDuelStatus& duel, Services::Layout::LayoutService& layout,
                                 Services::Settings::SettingsService& settings, SettingsController& ctrl)
    : _duel(duel), _layout(layout), _settings(settings), _ctrl(ctrl) {}

// Only ends the subscriptions; putting the footer back is left to Dispose.
SettingsManager::~SettingsManager() {
    _sub.Dispose();
    _layoutWatch.Dispose();
}

void SettingsManager::Initialize() {
    _layoutWatch = _layout.Footer().Subscribe([](const auto&) {}, [this] { _layoutGone = true; });
    // Must be read before ShowFooter replaces it.
    _footer = _layout.Footer().Value();
    _layout.ShowFooter(std::make_shared<const Services::Layout::LayoutFooterModel>(std::nullopt));
    _ctrl.SetBackgroundAlpha(_duel.IsDuelStarted() ? DUEL_BACKGROUND_ALPHA : 1.0f);
    const auto header = _layout.Header().Value();
    // Read once, so a later header change does not move the sections.
    if (!header) {
        _ctrl.SetPadding(PADDING_WITHOUT_HEADER);
    } else if (!header->Title || Utils::StringUtils::IsBlank(*header->Title)) {
        _ctrl.SetPadding(PADDING_UNDER_REDUCED_HEADER);
    } else {
        _ctrl.SetPadding(PADDING_UNDER_HEADER);
    }
    _sub = _layout.QuitEvent().Subscribe([this](const Platform::Unit&) { _settings.Close(); });
}

void SettingsManager::Dispose() {
    // After the layout's footer stream has ended, the service must not be called again.
    if (!_layoutGone) _layout.ShowFooter(_footer);
    _sub.Dispose();
    _layoutWatch.Dispose();
}

}  // namespace VMR::Core::Scenes::Transition::Settings
