/*
 * Sells an item on desktop through a checkout page in the web view. BuyOnDesktopAsync creates the
 * order, checks the page's address, opens it, and hands the order id to
 * WaitForDesktopPaymentAsync, which polls until the order passes, is answered with an error or is
 * cancelled. Creating the order is done once per call, whereas reading its status may be repeated
 * freely. Expected failures come back as a Result with a message.
 */
#include "shop/purchase/NewShopDesktopPurchaseService.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/webview/WebViewService.h"
#include "platform/browser/UrlPolicy.h"
#include "platform/net/NetUrl.h"
#include "shop/purchase/NewShopPurchaseNetService.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// The host as written between "//" and the port or path. The URL parser takes "127.0.0.1.other.host" for
// the address 127.0.0.1, so the written host itself must be one of the loopback names.
std::string WrittenCheckoutHost(std::string_view url) {
    // Without "//" there is no host to read, and the empty result matches none of the loopback
    // names.
    const size_t start = url.find("//");
    if (start == std::string_view::npos) return {};
    std::string_view authority = url.substr(start + 2);
    // The path is cut off first so that an '@' or ':' inside it is not mistaken for part of the
    // host.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    // An IPv6 host contains colons itself, so it ends at the bracket: "[::1]:8080" gives "[::1]".
    // If the bracket is never closed, npos + 1 wraps to 0 and the result is empty.
    if (authority.starts_with("[")) return std::string(authority.substr(0, authority.find(']') + 1));
    // Host names ignore case, so "LOCALHOST:3000" becomes "localhost" and can be compared exactly.
    return Utils::StringUtils::ToLowerInvariant(authority.substr(0, authority.find(':')));
}

constexpr std::string_view SKU_EMPTY = "Given sku is null or empty!";
constexpr std::string_view ORDER_FAILED = "Failed to create stripe order!";
constexpr std::string_view WAIT_CANCELLED = "Cancellation while waiting for payment on desktop!";
constexpr std::string_view WAIT_FAILED = "Error while waiting for payment on desktop!";

}  // namespace

NewShopDesktopPurchaseService::~NewShopDesktopPurchaseService() { CancellationTokenSourceExtensions::CancelAndDispose(_buyToken); }

void NewShopDesktopPurchaseService::Dispose() { CancellationTokenSourceExtensions::CancelAndDispose(_buyToken); }

// Accepts https on any host that the URL policy lets through. Plain http passes only for this
// machine and only outside the live environment, so a local test page on localhost opens in
// development and is refused in live.
bool NewShopDesktopPurchaseService::IsCheckoutAddress(std::string_view url) {
    std::string error;
    const auto parsed = Platform::NetUrl::Parse(url, error);
    if (!parsed || !Platform::UrlPolicy::IsOpenable(url)) return false;
    if (parsed->Scheme == "https") return true;
    const std::string host = WrittenCheckoutHost(url);
    const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    // The parser and the written text must both name a loopback host; either alone is not enough.
    return parsed->Scheme == "http" && parsed->Loopback && loopback && !Utils::Env::EnvUtils::IsLive();
}

// Used for logging, as the query or fragment of a payment page can identify the session:
// "/pay?s=1#x" becomes "/pay". With neither present the cut is npos and the whole text stays.
std::string NewShopDesktopPurchaseService::WithoutQuery(std::string_view url) {
    const size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

Platform::Task<NewShopDesktopPurchaseService::Result> NewShopDesktopPurchaseService::BuyOnDesktopAsync(std::string sku,
                                                                                                    Platform::CancellationToken token) {
    // Stops before any request, so a blank sku never creates an order.
    if (Utils::StringUtils::IsBlank(sku)) {
        _log.Error(SKU_EMPTY);
        co_return Result(std::string(SKU_EMPTY));
    }
    auto order = co_await _net.CreateStripeOrderAsync(sku, token);
    if (!order.IsSuccess()) {
        // The order may exist on the server all the same; it is never asked for again from here.
        if (NewShopPurchaseNetService::IsUnanswered(order) && !token.IsCancellationRequested())
            _log.Error("Purchase outcome unknown for " + sku);
        _log.Error(ORDER_FAILED);
        co_return Result(std::string(ORDER_FAILED));
    }
    const std::string url = order.Data()->BuyUrl.value_or("");
    // Checked before the web view sees the address. The log gets the reason, while the caller gets
    // the same message as for an order that failed.
    if (!IsCheckoutAddress(url)) {
        _log.Error("Refused to open the checkout page " + WithoutQuery(url) + ": payment pages open over https only");
        _log.Error(ORDER_FAILED);
        co_return Result(std::string(ORDER_FAILED));
    }
    _webView.Open(url, {});
    _log.Info("Opened the checkout page of order " + order.Data()->OrderUuid.value_or(""));
    co_return co_await WaitForDesktopPaymentAsync(order.Data()->OrderUuid.value_or(""), token);
}

Platform::Task<NewShopDesktopPurchaseService::Result> NewShopDesktopPurchaseService::WaitForDesktopPaymentAsync(std::string orderUuid,
                                                                                                             Platform::CancellationToken token) {
    // There is no limit on the number of polls, because the player may take any time to pay; the
    // token is the way to end the wait from outside.
    while (true) {
        auto status = co_await _net.GetPaymentOrderStatusAsync(orderUuid, token);
        // Tested before the answer is read, since a cancelled request may look like one that got
        // no answer and would otherwise be asked again.
        if (token.IsCancellationRequested()) co_return Result(std::string(WAIT_CANCELLED));
        // A poll that got no answer only read the order: it is asked again after the pause.
        if (!NewShopPurchaseNetService::IsUnanswered(status)) {
            if (!status.IsSuccess()) {
                // The server's first error message is preferred; the general text serves only when
                // it sent none.
                if (status.HasErrors()) co_return Result(status.Errors()->front().Message);
                co_return Result(std::string(WAIT_FAILED));
            }
            if (status.Data()->Passed) {
                // A paid order without a reward list still returns normally with an empty list;
                // the buy popup's manager then refreshes the player instead of showing rewards.
                auto rewards = status.Data()->Rewarded.value_or(std::vector<DTO::TcgApi::FGrantedReward>{});
                _log.Info("Order " + orderUuid + " passed with " + std::to_string(rewards.size()) + " rewards");
                co_return Result(std::move(rewards));
            }
            _log.Info("Order " + orderUuid + " not paid yet");
        } else {
            _log.Warning("No answer to the payment status of order " + orderUuid + ", asking again");
        }
        // Reached both when the order is unpaid and when no answer came, so neither case polls
        // without a pause.
        co_await Platform::Delay(POLL_PAUSE_SECONDS, false, token);
        // Tested again after the pause so that a cancellation during it does not cost one more
        // request.
        if (token.IsCancellationRequested()) co_return Result(std::string(WAIT_CANCELLED));
    }
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
