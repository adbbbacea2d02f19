/*
 * Connects the shop's content stream to the sections list and starts the timers that belong to
 * each content. Initialize makes the subscriptions; from then on each content passes through
 * OnContentChanged, which renews the cancellation token, builds the list, paints rewards, sets the
 * VIP and claim blocks and starts the countdowns. That order matters, because the countdown step
 * looks up tiles and headers that Show has just built. The token in _contentToken is shared by the
 * countdowns and by the delayed scroll, so renewing it ends them together. Dispose cancels that
 * work, drops the subscriptions and clears the requested section.
 */
#include "shop/sections/NewShopSectionsManager.h"

#include <string>

#include "account/ClaimableService.h"
#include "account/TimeService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "net/SystemInfoService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/ui/RectTransform.h"
#include "shell/localization/LocalizationService.h"
#include "shop/NewShopService.h"
#include "shop/content/NewShopContentService.h"
#include "shop/content/NewShopCountdown.h"
#include "shop/popups/NewShopConvertService.h"
#include "shop/popups/NewShopSerieDetailsService.h"
#include "shop/purchase/NewShopBuyService.h"
#include "shop/sections/NewShopClaimService.h"
#include "shop/sections/NewShopItemWidget.h"
#include "shop/sections/NewShopSectionHeaderWidget.h"
#include "shop/sections/NewShopSectionsController.h"
#include "shop/vip/NewShopVipController.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::Logic {

using namespace Platform;
using Common::Models::NewShopContentModel;
using Common::Models::NewShopContentPtr;
using Common::Models::NewShopItemModel;
using Common::Models::NewShopSectionModel;
using DTO::TcgApi::EShopSection;
using Utils::Extensions::CancellationTokenSourceExtensions;
using View::Widgets::NewShopItemWidget;
using View::Widgets::NewShopSectionHeaderWidget;

// Covers destruction without a prior Dispose: countdown callbacks from ApplyClaims capture this,
// so they have to be cancelled before the object goes away.
NewShopSectionsManager::~NewShopSectionsManager() { CancellationTokenSourceExtensions::CancelAndDispose(_contentToken); }

void NewShopSectionsManager::Initialize() {
    // Both claim buttons start disabled because nothing is known to be claimable yet. This
    // precedes the content subscription, so that a content delivered at once on subscribing keeps
    // the state ApplyClaims gives it.
    _view.SetClaimInteractable(true, false);
    _view.SetClaimInteractable(false, false);
    _disposables.Add(_content.Content().Subscribe([this](const NewShopContentPtr& content) { OnContentChanged(content); }));
    _disposables.Add(_claim.ClaimEvent().Subscribe([this](const bool& areArksClaimed) { OnClaimed(areArksClaimed); }));
    _disposables.Add(_view.MainClickEvent().Subscribe([this](const NewShopItemModel& item) {
        _buy.PreviewItem(item);
        Utils::Logging::Log::Info("Clicked on button of item " + item.Name + " (" + item.Sku + ")", std::string_view{});
    }));
    _disposables.Add(_view.StonesClaimEvent().Subscribe([this](const Unit&) { _claim.ClaimStones(); }));
    _disposables.Add(_view.ArksClaimEvent().Subscribe([this](const Unit&) { _claim.ClaimArks(); }));
    // A section without a Serie has no details to show, so its click is ignored.
    _disposables.Add(_view.InfoClickEvent().Subscribe([this](const NewShopSectionModel& section) {
        if (section.Serie) _serieDetails.Show(*section.Serie);
    }));
    _disposables.Add(_vip.PortalEvent().Subscribe([this](const Unit&) { _webView.Open(Utils::URLUtils::VIP(), {}); }));
    using ConvertModel = std::optional<Popups::Convert::NewShopConvertModel>;
    // An empty model leaves the last ratio text in place. With whole numbers Step 10 and
    // Multiplier 3 the text reads 10 vudoru = 30 ark: the left side is Step, the right side
    // Multiplier times Step.
    _disposables.Add(_convert.VudoruToArk().Subscribe([this](const ConvertModel& model) {
        if (model)
            _view.SetVudoruConvertRatio(std::to_string(model->Step) + "<sprite name=vudoru> = " + std::to_string(model->Multiplier * model->Step) +
                                        "<sprite name=ark>");
    }));
    _disposables.Add(_convert.EternalToStaticStones().Subscribe([this](const ConvertModel& model) {
        if (model)
            _view.SetStoneConvertRatio(std::to_string(model->Step) + "<sprite name=eternal-stone> = " +
                                       std::to_string(model->Multiplier * model->Step) + "<sprite name=static-stone>");
    }));
}

// Resetting the anchor here matters when SetAnchorAsync is cancelled while waiting, since that
// path returns without resetting it and the request would otherwise outlive this manager.
void NewShopSectionsManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_contentToken);
    _contentToken.reset();
    _disposables.Dispose();
    _shop.ResetAnchor();
}

void NewShopSectionsManager::OnContentChanged(const NewShopContentPtr& content) {
    // Renewed before the null check, so that an empty content also stops the timers of the one it
    // replaces.
    _contentToken = CancellationTokenSourceExtensions::Renew(_contentToken);
    // Without content only the container is switched off; the VIP and claim blocks keep their last
    // values.
    if (!content) {
        _view.EnableContainer(false);
        return;
    }
    _view.EnableContainer(true);
    // No pairs means there is no reward to paint, which is not a failure. Each pair holds the tile
    // first and the reward second, the reverse of DisplayReward's parameters.
    if (auto pairs = _view.Show(content->Sections))
        for (const auto& [tile, reward] : *pairs) _rewards.DisplayReward(reward, tile);
    _vip.SetLevel(_localization.Get("shop/vip/level", {std::to_string(content->VipLevel)}));
    // Level 0 turns the gold look off; level 1 and above turn it on.
    _vip.EnableGold(content->VipLevel > 0);
    ApplyClaims(*content);
    UpdateShopItemsDate(*content);
}

// Gives the claimable service and the view the same two flags, so that other users of the service
// agree with the buttons. With CanClaimStones false and StoneClaimCount 5, the stones button is
// disabled, the quantity still shows 5 and a countdown to the daily reset starts.
void NewShopSectionsManager::ApplyClaims(const NewShopContentModel& content) {
    _claimable.SetCanClaimDailyStone(content.CanClaimStones);
    _claimable.SetCanClaimDailyArk(content.CanClaimArks);
    _view.SetClaimInteractable(true, content.CanClaimStones);
    _view.SetClaimQuantity(true, content.StoneClaimCount);
    _view.SetClaimInteractable(false, content.CanClaimArks);
    _view.SetClaimQuantity(false, content.ArkClaimCount);
    // This callback captures this rather than a widget handle, so it relies on the content token
    // being cancelled before the manager is gone.
    if (!content.CanClaimStones) CountToDailyReset([this](const std::string& text) { _view.SetTimeRemaining(true, text); });
    if (!content.CanClaimArks) CountToDailyReset([this](const std::string& text) { _view.SetTimeRemaining(false, text); });
}

// Must run after Show, because it finds tiles by SKU and headers by kind. Besides the item
// countdowns it decides how the list becomes visible: at once, or after the scroll to the
// requested section.
void NewShopSectionsManager::UpdateShopItemsDate(const NewShopContentModel& content) {
    const std::string refill = _localization.Get("shop/restock");
    for (const NewShopSectionModel& section : content.Sections)
        for (const auto& row : section.Rows)
            for (const NewShopItemModel& item : row) {
                // Sold out for the day or the month: both kinds restock at the daily reset.
                if (!item.Limit || item.Limit->Current > 0 || item.Limit->Type == Common::Models::LimitType::Absolute) continue;
                auto* tile = _view.GetItemWidget(item.Sku);
                if (!tile) continue;
                // The countdown can outlast the tile, so the callback keeps a handle and looks the
                // tile up at each tick instead of holding the raw pointer.
                Handle<NewShopItemWidget> handle(*tile);
                CountToDailyReset([handle, refill](const std::string& text) {
                    if (auto* live = handle.Get()) live->SetRefillRemainingTime(refill + ": " + text);
                });
            }
    // A separate pass from the restock one: a sold-out limited offer with an end date can get both
    // a refill text and a limited-time text.
    for (const NewShopSectionModel& section : content.Sections) {
        if (section.Type != EShopSection::LIMITED_OFFER) continue;
        for (const auto& row : section.Rows)
            for (const NewShopItemModel& item : row) {
                // An offer without an end date is left without a timer, and its limited-time
                // display is not enabled here.
                if (!item.BuyableEndAt) continue;
                auto* tile = _view.GetItemWidget(item.Sku);
                if (!tile) continue;
                tile->EnableLimitedTime(true);
                Handle<NewShopItemWidget> handle(*tile);
                CountTo(*item.BuyableEndAt, [handle](const std::string& text) {
                    if (auto* live = handle.Get()) live->SetLimitedTime(text);
                });
            }
    }
    // If no section was requested, or it has no header in this content, the list is made opaque
    // straight away. Otherwise SetAnchorAsync does so after scrolling, which hides the jump.
    const auto& anchor = _shop.Anchor();
    if (auto* header = anchor ? _view.GetHeader(*anchor) : nullptr)
        SetAnchorAsync(Handle<NewShopSectionHeaderWidget>(*header), _contentToken->Token()).Forget();
    else
        _view.SetAlpha(1);
    // This header counts to the same reset as the ark claim block, but whether or not the arks can
    // be claimed.
    if (auto* arks = _view.GetHeader(EShopSection::CURRENCY_ARK)) {
        Handle<NewShopSectionHeaderWidget> handle(*arks);
        CountToDailyReset([handle](const std::string& text) {
            if (auto* live = handle.Get()) live->SetTimeRemaining(text);
        });
    }
}

void NewShopSectionsManager::OnClaimed(bool areArksClaimed) {
    _content.Refresh();
    _view.SetClaimInteractable(!areArksClaimed, false);
}

// The handle and token are taken by value because the coroutine outlives the call that starts it;
// a reference to a caller's temporary would dangle after the wait.
Task<> NewShopSectionsManager::SetAnchorAsync(Handle<NewShopSectionHeaderWidget> anchor, CancellationToken token) {
    try {
        // The list is laid out by then.
        co_await NextFrame(token);
    } catch (const OperationCanceledException&) {
        // Cancellation means that a newer content or Dispose has taken over. The anchor stays set,
        // so after a newer content UpdateShopItemsDate can start the scroll again.
        co_return;
    }
    if (auto* header = anchor.Get()) {
        const auto* rect = RectTransform::Of(&header->GetTransform());
        // Converts the header's position into a scroll offset that stops two header heights short
        // of it. With y = -500 and a height of 100, the result is -(-500 + 200) = 300.
        if (rect) _view.SetScrollRectVerticalPos(-(rect->AnchoredPosition().y + 2 * rect->SizeDelta().y));
    }
    // Done even if the header has vanished or has no rect, since the list would otherwise stay
    // transparent.
    _view.SetAlpha(1);
    _shop.ResetAnchor();
}

void NewShopSectionsManager::CountToDailyReset(std::function<void(const std::string&)> callback) {
    const auto* infos = _info.GetSystemInfos();
    // Without server infos there is no reset time, so no countdown starts and the callback is
    // never called; the next content tries again.
    if (!infos) return;
    CountTo(infos->DailyMissionReset, std::move(callback));
}

// Needs a live _contentToken, which holds because its callers all run inside OnContentChanged
// after the renewal. The task is not awaited, so the token is the means of stopping it.
void NewShopSectionsManager::CountTo(Utils::DateTime end, std::function<void(const std::string&)> callback) {
    Common::Logic::NewShopCountdown::UpdateTimeAsync(_time, _localization, end, std::move(callback), _contentToken->Token()).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::Logic
