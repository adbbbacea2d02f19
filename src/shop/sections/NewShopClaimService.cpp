/*
 * Carries a daily claim from the request to the reward display. The arks and stones entry points
 * meet in one coroutine, where a bool picks the request, the failure text and the value sent on
 * the claim event. The plain methods start it without waiting and use the service's own token,
 * while the async ones run under the caller's token.
 */
#include "shop/sections/NewShopClaimService.h"

#include <string>

#include "missions/rewards/NewRewardService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "shop/sections/NewShopClaimNetService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Services {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewShopClaimService::~NewShopClaimService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void NewShopClaimService::Initialize() {}

void NewShopClaimService::Dispose() {
    _claimEvent->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

CancellationToken NewShopClaimService::Token() {
    // Created on first use, so both claims share one source and cancelling it reaches whichever is
    // still running.
    if (!_token) _token = std::make_unique<CancellationTokenSource>();
    return _token->Token();
}

void NewShopClaimService::ClaimArks() { ClaimArksAsync(Token()).Forget(); }

void NewShopClaimService::ClaimStones() { ClaimStonesAsync(Token()).Forget(); }

Task<> NewShopClaimService::ClaimArksAsync(CancellationToken token) { return ClaimAsync(true, std::move(token)); }

Task<> NewShopClaimService::ClaimStonesAsync(CancellationToken token) { return ClaimAsync(false, std::move(token)); }

Task<> NewShopClaimService::ClaimAsync(bool arks, CancellationToken token) {
    Transition::Loading::BlockingCover cover(_loading);
    Network::NewShopClaimNetService::Response response;
    if (arks)
        response = co_await _net.ClaimGoldAsync(token);
    else
        response = co_await _net.ClaimStaticStonesAsync(token);
    // Closed before the outcome is handled, so neither the failure popup nor the reward display
    // has to appear under the blocking cover.
    cover.Close();
    if (!response.IsSuccess()) {
        // The scene went away under the request: nobody is left to read a popup.
        if (token.IsCancellationRequested()) co_return;
        _popup.Display(std::string(arks ? ARKS_FAILED : STONES_FAILED), "", "Ok", nullptr);
        co_return;
    }
    _claimEvent->OnNext(arks);
    co_await _rewards.DisplayRewardsAsync(*response.Data(), token, true);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
