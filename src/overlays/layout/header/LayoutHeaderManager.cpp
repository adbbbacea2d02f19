/*
 * Feeds the header view from the header model, the current user and the token balance. Initialize
 * subscribes to clicks and models at once, while the user and balance subscriptions wait in a
 * coroutine until the user service is ready. Amounts and visibility travel separately, so a
 * counter can receive its amount while it is hidden. The callbacks and the coroutine use this
 * object, so Dispose ends the subscriptions and cancels the wait.
 */
#include "overlays/layout/header/LayoutHeaderManager.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/common/ICurrentUser.h"
#include "overlays/layout/ITokenBalance.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/layout/header/LayoutHeaderController.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutClickType;
using Services::Layout::LayoutHeaderCurrency;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Cancels the wait for the user if the manager is destroyed without Dispose having run.
LayoutHeaderManager::~LayoutHeaderManager() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LayoutHeaderManager::Initialize() {
    _disposables.Add(_view.ClickEvent().Subscribe([this](const LayoutHeaderCurrency& currency) { OnHeaderClicked(currency); }));
    _disposables.Add(_layout.Header().Subscribe([this](const auto& model) { OnHeaderModelChanged(model); }));
    _token = CancellationTokenSourceExtensions::Renew(_token);
    FollowUserWhenReadyAsync(_token->Token()).Forget();
}

void LayoutHeaderManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Task<> LayoutHeaderManager::FollowUserWhenReadyAsync(CancellationToken token) {
    co_await WaitUntil([this] { return _user.IsReady(); }, token);
    // If the wait returns because of a cancel, this check keeps a disposed manager from adding new
    // subscriptions.
    if (token.IsCancellationRequested()) co_return;
    _disposables.Add(_user.CurrentUserRx().Subscribe([this](const auto& user) { OnUserUpdated(user); }));
    // The balance source is optional. Without one in the container the counter gets a fixed "0".
    if (auto* tokens = _container.TryResolve<Services::Layout::ITokenBalance>()) {
        _disposables.Add(tokens->BalanceTextRx().Subscribe([this](const std::string& balance) { OnVmrTokenCountUpdated(balance); }));
    } else {
        OnVmrTokenCountUpdated("0");
    }
}

void LayoutHeaderManager::OnHeaderModelChanged(const std::shared_ptr<const Services::Layout::LayoutHeaderModel>& model) {
    if (!model) {
        // Only the visibility changes, so the last title and counters stay on the bar while it
        // slides out.
        _view.SetVisible(false);
        return;
    }
    _view.SetTitle(model->Title);
    // Walks the whole range from 0 to FreeMint and not just the model's list, so currencies absent
    // from the list are switched off too. This relies on FreeMint being the highest value: a
    // currency numbered above it would not be visited.
    for (int value = 0; value <= static_cast<int>(LayoutHeaderCurrency::FreeMint); ++value) {
        const auto currency = static_cast<LayoutHeaderCurrency>(value);
        const auto& list = model->VisibleCurrencies;
        // A model without a list hides the counters just as an empty list does.
        const bool visible = list && std::find(list->begin(), list->end(), currency) != list->end();
        _view.SetCurrency(currency, visible, model->IsMoreVisible(currency));
    }
    // Comes last, so a hidden bar slides in with its new title and counters already set.
    _view.SetVisible(true);
}

void LayoutHeaderManager::OnHeaderClicked(LayoutHeaderCurrency currency) {
    switch (currency) {
        // The Rir counter raises BuyArk, so the currency and the click type do not share a name
        // here.
        case LayoutHeaderCurrency::Rir:
            _layout.TriggerClick(LayoutClickType::BuyArk);
            break;
        case LayoutHeaderCurrency::VmrToken:
            _layout.TriggerClick(LayoutClickType::BuyVmrToken);
            break;
        default:
            _log.Info("Click on currency " + std::string(Utils::Json::EnumToName(currency)) + " in header, not implemented!");
            break;
    }
}

std::string LayoutHeaderManager::Shorten(int amount) const {
    // A float holds whole numbers exactly up to 16,777,216; a larger amount may be rounded before
    // it is shortened.
    return Utils::StringUtils::FormatShortenQuantity(static_cast<float>(amount), _localization.CurrentCulture(),
                                                     _localization.GetQuantitySuffix());
}

void LayoutHeaderManager::OnUserUpdated(const std::shared_ptr<const Models::UserModel>& user) {
    // A null user counts as zero in all four amounts. The SetAmount calls below read the array by
    // index, so its order and those calls must change together.
    AmountsShown shown{{user ? user->FreeGemsCount : 0, user ? user->Rir : 0, user ? user->CraftingStonesStatic : 0,
                        user ? user->CraftingStonesEternal : 0},
                       _localization.CurrentLanguage(),
                       _localization.IsReady()};
    // The language and the readiness of the texts are compared too, because culture and suffix
    // shape the result: an unchanged amount of 1500 is formatted again once the language differs.
    // That is noticed at the next user update, not at the language change itself. _amountsShown
    // starts empty, so the first update passes even with zero amounts.
    if (shown == _amountsShown) return;
    _amountsShown = shown;
    _view.SetAmount(LayoutHeaderCurrency::Vudoru, Shorten(shown.Amounts[0]));
    _view.SetAmount(LayoutHeaderCurrency::Rir, Shorten(shown.Amounts[1]));
    _view.SetAmount(LayoutHeaderCurrency::StaticStones, Shorten(shown.Amounts[2]));
    _view.SetAmount(LayoutHeaderCurrency::EternalStones, Shorten(shown.Amounts[3]));
}

void LayoutHeaderManager::OnVmrTokenCountUpdated(const std::string& balance) {
    // The balance arrives as text and is shown as it is, without Shorten.
    _view.SetAmount(LayoutHeaderCurrency::VmrToken, balance);
}

}  // namespace VMR::Core::Scenes::Context::Layout
