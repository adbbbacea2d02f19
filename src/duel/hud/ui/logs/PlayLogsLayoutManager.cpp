/*
 * Connects the HUD's logs flag to the menu: buttons and the back action change the flag, and its
 * subscription calls OnLogsToggled, which animates the view. The end of the duel takes a shorter
 * path and calls OnLogsToggled directly. Surrendering goes through a confirmation popup whose
 * answer depends on the player's role. Initialize sets up the subscriptions, and Dispose releases
 * them together with the back handler and the animation token.
 */
#include "duel/hud/ui/logs/PlayLogsLayoutManager.h"

#include <string>
#include <vector>

#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/ui/logs/PlayLogsLayoutController.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Lifetime.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayLogsLayoutManager::PlayLogsLayoutManager(Core::Scenes::Context::Popup::PopupService& popups,
                                             Core::Services::Localization::LocalizationService& localization,
                                             Core::Services::Duel::DuelStatusService& status,
                                             Core::Services::Duel::DuelBootstrapService& bootstrap, Root::UI::PlayUiService& ui,
                                             View::PlayLogsLayoutController& view, Core::Services::Duel::DuelFacade& facade,
                                             Core::Services::Settings::SettingsService& settings,
                                             Core::Services::Navigation::Back::BackService& back)
    : _popups(popups),
      _localization(localization),
      _status(status),
      _bootstrap(bootstrap),
      _ui(ui),
      _view(&view),
      _facade(facade),
      _settings(settings),
      _back(back) {}

// Defaulted here and not in the header, where CancellationTokenSource is incomplete and the
// unique_ptr could not delete it.
PlayLogsLayoutManager::~PlayLogsLayoutManager() = default;

void PlayLogsLayoutManager::Initialize() {
    // The flag and end subscriptions come before the view check because OnLogsToggled tests the
    // view itself; those below need the view's own observables.
    _disposables.Add(_ui.AreLogsVisibles().Subscribe([this](const bool& areVisibles) { OnLogsToggled(areVisibles); }));
    _disposables.Add(_status.End().Subscribe([this](const Core::Services::Duel::DuelStatusService::EndValue& end) {
        // The panel closes; the HUD's flag is left as it is.
        if (end) OnLogsToggled(false);
    }));
    auto* view = _view.Get();
    if (!view) return;
    _disposables.Add(view->QuitEvent().Subscribe([this](const Platform::Unit&) { _ui.SetLogsVisibles(false); }));
    _disposables.Add(view->SettingsEvent().Subscribe([this](const Platform::Unit&) {
        // Lowers the flag first, so the menu is told to close before the settings open over the
        // duel.
        _ui.SetLogsVisibles(false);
        _settings.Open();
    }));
    _disposables.Add(view->SurrenderEvent().Subscribe([this](const Platform::Unit&) { OnSurrenderClicked(); }));
    // The label is chosen once, here; OnSurrenderClicked reads the role again at the time of the
    // click.
    const bool isSpectator = _status.Role() == Core::Services::Duel::DuelRole::Spectator;
    view->SetSurrenderButtonText(_localization.Get(isSpectator ? "common/quit" : "common/surrender"));
}

void PlayLogsLayoutManager::Dispose() {
    _backDisposable.Dispose();
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void PlayLogsLayoutManager::OnLogsToggled(bool areVisibles) {
    if (areVisibles) {
        // Dropping the old registration first keeps one back handler at most, even if true arrives
        // twice in a row.
        _backDisposable.Dispose();
        // Back lowers the flag instead of hiding the view, so the HUD and the menu stay in step.
        _backDisposable = _back.Subscribe([this] { _ui.SetLogsVisibles(false); });
    } else {
        _backDisposable.Dispose();
    }
    // Every toggle gets a fresh token. SetVisibleAsync checks its own token before hiding the
    // container, which keeps an overtaken close from hiding a reopened menu.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Not awaited: the slide runs on while the flag's subscriber returns.
    if (auto* view = _view.Get()) view->SetVisibleAsync(areVisibles, _token->Token()).Forget();
}

void PlayLogsLayoutManager::OnSurrenderClicked() {
    const bool isSpectator = _status.Role() == Core::Services::Duel::DuelRole::Spectator;
    // The popup outlives the HUD: an answer given once it has gone does nothing.
    std::function<void()> yes;
    if (isSpectator) {
        // A spectator has no side to give up, so yes leaves the duel locally; a player's yes sends
        // a surrender through the facade.
        yes = Platform::WhileAlive(*this, [this] { _bootstrap.Quit(); });
    } else {
        // The outcome comes back through the duel's own messages; a refusal is shown by the toasts.
        yes = Platform::WhileAlive(*this, [this] { _facade.SurrenderAsync({}).Forget(); });
    }
    // "No" carries no callback, as declining changes nothing here.
    const std::vector<Core::Scenes::Context::Popup::PopupButtonTriple> buttons = {
        {_localization.Get("common/no"), nullptr, false},
        {_localization.Get("common/yes"), std::move(yes), true},
    };
    // The message and the second text switch on the same role as the callback, so the wording
    // matches what "yes" will do.
    _popups.DisplayVariant(_localization.Get(isSpectator ? "play/surrender/spectator" : "play/surrender/default-message"),
                           _localization.Get(isSpectator ? "common/quit" : "common/surrender"), buttons);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic
