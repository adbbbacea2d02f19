/*
 * Connects the colour-blind widgets to the stored device settings and to the preview glows.
 * Initialize fills the widgets from storage, then subscribes to them; each reported change is
 * stored and the glows are recomputed. The glows are computed from the widget values, not the
 * stored ones. Separately, a detached task waits for the card pool and shows one random card on
 * both samples. Dispose ends the subscriptions first, which may still deliver a last severity, and
 * then cancels that task.
 */
#include "overlays/settings/accessibility/SettingsAccessibilityManager.h"

#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/LoadingCardsService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/accessibility/ColorblindMode.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "overlays/settings/accessibility/SettingsAccessibilityController.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Settings {

using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;
using Utils::Extensions::CancellationTokenSourceExtensions;

SettingsAccessibilityManager::SettingsAccessibilityManager(Services::Localization::LocalizationService& localization,
                                                           Services::Cards::DisplayCardsService& display,
                                                           Services::Cards::LoadingCardsService& loadingCards,
                                                           Services::Persistance::PersistanceService& persistance,
                                                           SettingsController& ctrl,
                                                           const Main::Play::Root::Parameters::PlayGlowParameters& glow)
    : _localization(localization), _display(display), _loadingCards(loadingCards), _persistance(persistance), _ctrl(ctrl), _glow(glow) {}

// The subscriptions are ended in the body, while the members are still alive, because a waiting
// severity may call back into this object.
SettingsAccessibilityManager::~SettingsAccessibilityManager() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void SettingsAccessibilityManager::Initialize() {
    SettingsAccessibilityController* view = _ctrl.Accessibility();
    if (!view) return;
    // Only the completion matters here: it marks the settings as gone, and the severity handler
    // checks that mark before storing.
    _disposables.Add(_persistance.DeviceSettingEvent().Subscribe([](const DeviceSettings&) {}, [this] { _persistanceGone = true; }));
    const auto mode = _persistance.GetEnum(DeviceSettings::ColorblindMode, ColorblindMode::None);
    const float severity = _persistance.GetFloat(DeviceSettings::ColorblindSeverity, DEFAULT_SEVERITY);
    std::vector<std::string> texts;
    // One text per table row, in table order, so that a row's position equals its enum value. The
    // selection below and the cast in the mode handler both depend on it.
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<ColorblindMode>.Names)
        texts.push_back(_localization.Get(std::string(MODE_KEY_PREFIX) + Utils::StringUtils::SanitizeEnum(entry.Name, true)));
    // The widgets are filled before the subscriptions below, so the stored values are not written
    // back as if the player had changed them.
    view->FillDropdown(texts, static_cast<int>(mode));
    view->SetSeverity(severity);
    // Needed because filling the widgets triggers no handler yet; without it the glows would not
    // show the stored filter until the first change.
    RefreshGlows();
    _disposables.Add(view->ColorblindModeEvent().Subscribe([this](const int& index) {
        _persistance.Set(DeviceSettings::ColorblindMode, static_cast<ColorblindMode>(index), true);
        RefreshGlows();
    }));
    _disposables.Add(view->ColorblindSeverityEvent().Subscribe([this](const float& value) {
        // Ending the subscription passes on a waiting value, so this can run during teardown after
        // the settings have completed.
        if (_persistanceGone) return;
        _persistance.Set(DeviceSettings::ColorblindSeverity, value, true);
        RefreshGlows();
    }));
    _token = std::make_unique<Platform::CancellationTokenSource>();
    // Runs on its own after this method returns, so it is given a handle to the view and a token
    // instead of `this`.
    DisplaySampleCardsAsync(_loadingCards, _display, Platform::Handle<SettingsAccessibilityController>(view), _token->Token()).Forget();
}

void SettingsAccessibilityManager::Dispose() {
    // A severity still resting in the slider's throttle is stored here, before the token goes.
    _disposables.Dispose();
    // Stops the sample-card task if it is still waiting for the pool or for its card.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void SettingsAccessibilityManager::RefreshGlows() {
    SettingsAccessibilityController* view = _ctrl.Accessibility();
    if (!view) return;
    // Both values come from the widgets because a dragged severity reaches storage only after the
    // throttle. If the mode changes during that wait, the glows already use the new severity.
    const ColorblindMode mode = view->Mode();
    const float severity = view->Severity();
    // The preview shows the highlight colour of each side; the base colours are not used here.
    view->SetPlayerGlow(_glow.GetHightlightColor(true, mode, severity));
    view->SetOpponentGlow(_glow.GetHightlightColor(false, mode, severity));
}

Platform::Task<> SettingsAccessibilityManager::DisplaySampleCardsAsync(Services::Cards::LoadingCardsService& loadingCards,
                                                                      Services::Cards::DisplayCardsService& display,
                                                                      Platform::Handle<SettingsAccessibilityController> view,
                                                                      Platform::CancellationToken token) {
    auto* pool = &loadingCards;
    // The pool may not be ready when the overlay opens, so the draw waits for it, with the token
    // able to end the wait.
    auto ready = Platform::WaitUntil([pool] { return pool->IsReady(); }, token);
    co_await ready;
    auto draw = loadingCards.GetRandomStaticCardAsync(1, token);
    std::vector<std::shared_ptr<Services::Cards::CardModel>> cards = co_await draw;
    // The view is resolved only after the last wait, since the overlay may have closed during
    // either one. A pointer taken earlier could be stale by now.
    SettingsAccessibilityController* live = view.Get();
    // The empty check also protects the front() call below.
    if (cards.empty() || token.IsCancellationRequested() || !live) co_return;
    const std::shared_ptr<Services::Cards::CardModel>& model = cards.front();
    // Both samples show the same card, so the two sides differ by their glow. A missing displayer
    // is skipped without stopping the other.
    for (Services::Cards::ICardDisplayer* displayer : {live->PlayCard(), live->OpponentCard()}) {
        if (!displayer) continue;
        // Each display runs detached under the same token, so neither card waits for the other.
        display.DisplayCardAsync(model, displayer, false, token, std::nullopt, false, std::nullopt, true, false).Forget();
    }
}

}  // namespace VMR::Core::Scenes::Transition::Settings
