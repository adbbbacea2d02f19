/*
 * Starts a store purchase and turns its event-driven answer into one awaited result. The purchase
 * goes out through one service and the outcome comes back through another's validation event, so
 * the coroutine subscribes, purchases, then yields until an outcome or a cancellation shows.
 */
#include "shop/purchase/NewShopMobilePurchaseService.h"

#include "contracts/helpers/StringUtils.h"
#include "shop/purchase/MobilePurchaseService.h"
#include "shop/purchase/PurchaseService.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

constexpr std::string_view MOBILE_SKU_EMPTY = "Given SKU is null or empty!";

}  // namespace

NewShopMobilePurchaseService::~NewShopMobilePurchaseService() { CancellationTokenSourceExtensions::CancelAndDispose(_buyToken); }

void NewShopMobilePurchaseService::Dispose() { CancellationTokenSourceExtensions::CancelAndDispose(_buyToken); }

Platform::Task<std::optional<NewShopMobilePurchaseService::Result>> NewShopMobilePurchaseService::BuyOnMobileAsync(
    std::string productId, Platform::CancellationToken token) {
    if (Utils::StringUtils::IsBlank(productId)) {
        _log.Error(MOBILE_SKU_EMPTY);
        // A blank identifier gives a result carrying the message; the empty optional is kept for
        // cancellation, so a caller can tell the two apart.
        co_return Result(std::string(MOBILE_SKU_EMPTY));
    }
    _log.Info("Will try to start mobile purchase procedure for : " + productId);
    // Listening before the purchase starts: a store that refuses at once answers within the call.
    auto result = std::make_shared<std::optional<Result>>();
    Platform::Disposable subscription =
        _mobilePurchase.ValidationEvent().Subscribe([result](const Result& outcome) { *result = outcome; });
    // The token is not handed on here: cancelling ends the wait below, not a purchase already
    // started.
    _purchase.Purchase(productId);
    while (!result->has_value() && !token.IsCancellationRequested()) co_await Platform::Yield();
    subscription.Dispose();
    // The stored value decides, not the token, so an outcome that came together with the
    // cancellation is still returned.
    if (!result->has_value()) {
        _log.Info("Purchase procedure has been canceled!");
        co_return std::nullopt;
    }
    _log.Info("Purchase procedure result is : " + Utils::Extensions::BooleanExtensions::AsStatus((*result)->IsSuccess) + "!");
    co_return *result;
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
