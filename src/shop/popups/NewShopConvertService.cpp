/*
 * Loads the two conversion previews into reactive properties and carries out conversions.
 * Initialize starts both preview requests side by side, and each one fills only its own property,
 * so one can fail without affecting the other. Convert launches ConvertAsync, which covers the
 * screen during the request, refreshes the user and then shows either the rewards or a failure
 * popup. The previews and the conversions use separate cancellation sources, both ended by
 * Dispose.
 */
#include "shop/popups/NewShopConvertService.h"

#include <string>

#include "account/UserService.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "shop/popups/NewShopConvertNetService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Services {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewShopConvertService::~NewShopConvertService() {
    CancellationTokenSourceExtensions::CancelAndDispose(_initToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_convertToken);
}

void NewShopConvertService::Initialize() {
    _initToken = std::make_unique<CancellationTokenSource>();
    RefreshVudoruToArkAsync(_initToken->Token()).Forget();
    RefreshEternalToStaticStonesAsync(_initToken->Token()).Forget();
}

void NewShopConvertService::Dispose() {
    _vudoruToArk.Dispose();
    _eternalToStaticStones.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_initToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_convertToken);
    _initToken.reset();
    _convertToken.reset();
}

Task<> NewShopConvertService::RefreshVudoruToArkAsync(CancellationToken token) {
    auto response = co_await _net.PreviewVudoruToArksAsync(token);
    // Checked before the response is looked at, because a cancelled request must not publish:
    // Dispose has disposed the property by then.
    if (token.IsCancellationRequested()) co_return;
    if (!response.IsSuccess()) {
        // A failed request empties the property, which turns the block's convert button off.
        _vudoruToArk.SetValue(std::nullopt);
        co_return;
    }
    const auto& preview = *response.Data();
    _vudoruToArk.SetValue(Model::FromPreview(preview.Min, preview.Max, preview.Ratio, preview.StackSize));
}

Task<> NewShopConvertService::RefreshEternalToStaticStonesAsync(CancellationToken token) {
    auto response = co_await _net.PreviewEternalStonesToStaticStonesAsync(token);
    if (token.IsCancellationRequested()) co_return;
    if (!response.IsSuccess()) {
        _eternalToStaticStones.SetValue(std::nullopt);
        co_return;
    }
    const auto& preview = *response.Data();
    _eternalToStaticStones.SetValue(Model::FromPreview(preview.Min, preview.Max, preview.Ratio, preview.StackSize));
}

void NewShopConvertService::Convert(bool isVudoruToArk, int quantity) {
    // Created at the first conversion and then reused, so starting a second conversion doesn't
    // cancel the first.
    if (!_convertToken) _convertToken = std::make_unique<CancellationTokenSource>();
    ConvertAsync(isVudoruToArk, quantity, _convertToken->Token()).Forget();
}

Task<> NewShopConvertService::ConvertAsync(bool isVudoruToArk, int quantity, CancellationToken token) {
    Transition::Loading::BlockingCover cover(_loading);
    Network::NewShopConvertNetService::Response<Network::NewShopConvertNetService::Rewards> response;
    if (isVudoruToArk)
        response = co_await _net.ConvertVudoruToArksAsync(quantity, token);
    else
        response = co_await _net.ConvertEternalStonesToStaticStonesAsync(quantity, token);
    // The cover is a local that lives until the coroutine ends, so it is closed by hand; otherwise
    // the rewards would be awaited with it still open.
    cover.Close();
    // Runs whatever the outcome, so that the balance is reread after a failure too. It isn't
    // awaited, and the rewards don't wait for it.
    _user.RefreshAsync(token).Forget();
    if (!response.IsSuccess()) {
        // The scene went away under the request: nobody is left to read a popup.
        if (token.IsCancellationRequested()) co_return;
        _popup.Display(std::string(FAILED), "", "Ok", nullptr);
        co_return;
    }
    co_await _rewards.DisplayRewardsAsync(*response.Data(), token, true);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
