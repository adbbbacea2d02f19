/*
 * Takes a typed code through cleaning, the ban check, the server call and the popup that tells the
 * outcome. RedeemCode renews the shared token source, so a redemption still running is cancelled
 * and ends silently, while the newest one shows the popup, publishes the event and closes the
 * cover. Refusals for a blank code or a ban come before the cover goes up.
 */
#include "shop/redeem/RedeemCodeService.h"

#include <chrono>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "profile/NewProfileNetService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Redeem {

using Utils::StringUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;

RedeemCodeService::RedeemCodeService(Scenes::Transition::Profile::Service::NewProfileNetService& net, User::UserService& user, Time::TimeService& time,
                                     Localization::LocalizationService& localization, Scenes::Context::Popup::PopupService& popup,
                                     Scenes::Transition::Loading::LoadingService& loading)
    : _net(net), _user(user), _time(time), _localization(localization), _popup(popup), _loading(loading) {}

RedeemCodeService::~RedeemCodeService() { CancellationTokenSourceExtensions::CancelAndDispose(_redeemToken); }

void RedeemCodeService::Dispose() {
    // Subscribers are completed first; the redemption cancelled next returns without publishing,
    // so no value follows the completion.
    if (_redeemEvent) _redeemEvent->OnCompleted();
    CancellationTokenSourceExtensions::CancelAndDispose(_redeemToken);
    _redeemToken.reset();
}

void RedeemCodeService::RedeemCode(std::string code) {
    _redeemToken = CancellationTokenSourceExtensions::Renew(_redeemToken);
    RedeemCodeAsync(std::move(code), _redeemToken->Token()).Forget();
}

Platform::Task<> RedeemCodeService::RedeemCodeAsync(std::string code, Platform::CancellationToken token) {
    if (StringUtils::IsBlank(code)) co_return;
    // The blank check above comes first because a code of nothing but whitespace has no first
    // character to find. For " ab12 " first is 1 and last is 4, so four characters are kept and
    // the code sent is "AB12".
    const size_t first = code.find_first_not_of(" \t\r\n");
    const size_t last = code.find_last_not_of(" \t\r\n");
    code = StringUtils::ToUpperInvariant(code.substr(first, last - first + 1));

    const auto user = _user.CurrentUserRx().Value();
    if (user && user->RedeemCodeBannedUnlockAt) {
        const Utils::DateTime now = _time.ServerUtcNow();
        // Server time is compared, so the device clock has no say; at the exact unlock moment the
        // ban is already over.
        if (now < *user->RedeemCodeBannedUnlockAt) {
            const auto remaining = *user->RedeemCodeBannedUnlockAt - now;
            // Whole hours are taken out first and the rest is cut to minutes: 26 h 5 min 40 s left
            // shows as 26 and 5, with no days and the seconds dropped.
            const auto hours = std::chrono::duration_cast<std::chrono::hours>(remaining);
            const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining - hours);
            _popup.Display(_localization.Get("shop/redeem-user-ban", {std::to_string(hours.count()), std::to_string(minutes.count())}),
                           _localization.Get("shop/redeem/title"), std::string(BUTTON_TEXT), nullptr);
            co_return;
        }
    }

    auto cover = _cover.lock();
    // The member is only a weak reference; the running coroutines own the cover. A newer
    // redemption that finds the older one's cover alive joins it instead of stacking a second.
    if (!cover) _cover = cover = std::make_shared<Scenes::Transition::Loading::BlockingCover>(_loading);
    bool canceled = false;
    bool success = false;
    std::optional<std::string> firstError;
    try {
        const auto response = co_await _net.RedeemCodeAsync(code, token);
        // All three must hold: the request worked, it brought data, and the data itself reports
        // success.
        success = response.IsSuccess() && response.Data() && response.Data()->Success;
        if (response.Errors() && !response.Errors()->empty()) firstError = response.Errors()->front().Message;
    } catch (const Platform::OperationCanceledException&) {
        canceled = true;
    }
    // The call can also return normally after the token was cancelled, so the token is asked
    // again, not just the exception.
    canceled = canceled || token.IsCancellationRequested();
    if (canceled) {
        // Replaced by a newer redemption (or the service went): that one speaks for the player, and the
        // cover it shares stays up until it ends.
        co_return;
    }
    if (success) {
        _popup.Display(_localization.Get("shop/redeem-success"), _localization.Get("shop/redeem/title"), std::string(BUTTON_TEXT),
                       nullptr);
        _redeemEvent->OnNext(true);
    } else {
        // Only the first server error is shown, through its localization key; a failure without
        // errors falls back to the unknown-error text.
        const std::string message = firstError ? _localization.Get("error/" + StringUtils::SanitizeEnum(*firstError, true))
                                               : _localization.Get("error/unknown-error");
        _popup.Display(message, _localization.Get("common/warning"), std::string(BUTTON_TEXT), nullptr);
        _redeemEvent->OnNext(false);
    }
    cover->Close();
    // Forgetting the closed cover makes the next redemption create a new one, even if a replaced
    // coroutine still holds this one.
    _cover.reset();
    _user.RefreshAsync(token).Forget();
}

}  // namespace VMR::Core::Services::Redeem
