/*
 * Declares the link between the shop's services and its sections view. The manager borrows its
 * collaborators by reference and owns only its subscriptions and the token source of the current
 * content. These have different lifetimes: subscriptions last from Initialize to Dispose, while
 * the token source is replaced with each content. The private methods are steps of handling one
 * content, except OnClaimed, which reacts to a finished claim.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "shop/content/NewShopContentModel.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Shop {
class NewShopService;
}
namespace VMR::Core::Services::Claimable {
class ClaimableService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Scenes::Main::NewShop::Services {
class NewShopBuyService;
class NewShopClaimService;
class NewShopContentService;
class NewShopConvertService;
class NewShopSerieDetailsService;
}  // namespace VMR::Core::Scenes::Main::NewShop::Services
namespace VMR::Core::Scenes::Main::NewShop::Content::Vip::View {
class NewShopVipController;
}
namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View {
class NewShopSectionsController;
}
namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {
class NewShopSectionHeaderWidget;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::Logic {

// Shows every content in the sections list with its countdowns (restocks, limited offers, the daily
// reset), the VIP block and the two claim blocks, scrolls to the section the shop was opened on, and hands
// on the list's clicks. Each content rebuilds the list and stops the previous content's countdowns first.
class NewShopSectionsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewShopSectionsManager";

    using Inject = Platform::Deps<Services::NewShopContentService, View::NewShopSectionsController, Core::Services::Cards::RewardDisplayService,
                                  Services::NewShopClaimService, Services::NewShopBuyService, Core::Services::SystemInfo::SystemInfoService,
                                  Core::Services::Time::TimeService, Core::Services::Localization::LocalizationService,
                                  Core::Services::Shop::NewShopService, Core::Services::Claimable::ClaimableService,
                                  Vip::View::NewShopVipController, Core::Services::WebView::WebViewService, Services::NewShopConvertService,
                                  Services::NewShopSerieDetailsService>;
    // Only binds references; nothing is subscribed or shown until Initialize. The parameters
    // follow the order of the Inject list, so the two are best changed together.
    NewShopSectionsManager(Services::NewShopContentService& content, View::NewShopSectionsController& view,
                           Core::Services::Cards::RewardDisplayService& rewards, Services::NewShopClaimService& claim,
                           Services::NewShopBuyService& buy, Core::Services::SystemInfo::SystemInfoService& info,
                           Core::Services::Time::TimeService& time, Core::Services::Localization::LocalizationService& localization,
                           Core::Services::Shop::NewShopService& shop, Core::Services::Claimable::ClaimableService& claimable,
                           Vip::View::NewShopVipController& vip, Core::Services::WebView::WebViewService& webView,
                           Services::NewShopConvertService& convert, Services::NewShopSerieDetailsService& serieDetails)
        : _content(content), _view(view), _rewards(rewards), _claim(claim), _buy(buy), _info(info), _time(time), _localization(localization),
          _shop(shop), _claimable(claimable), _vip(vip), _webView(webView), _convert(convert),
          _serieDetails(serieDetails) {}
    // Cancels the current content's token as well, for the case where Dispose was not called.
    ~NewShopSectionsManager() override;

    // Meant to be called once: each call adds a full set of subscriptions, so a second one would
    // handle every click and content twice.
    void Initialize() override;
    // Ends the running countdowns and a pending scroll along with the subscriptions.
    void Dispose() override;

private:
    // A null pointer is valid input and hides the list.
    void OnContentChanged(const Common::Models::NewShopContentPtr& content);
    // Starts a countdown only for a block that cannot be claimed now; a claimable one needs no
    // waiting time.
    void ApplyClaims(const Common::Models::NewShopContentModel& content);
    // Does more than dates: it also starts the scroll to the requested section, or makes the list
    // visible when there is none to scroll to.
    void UpdateShopItemsDate(const Common::Models::NewShopContentModel& content);
    // The flag is the opposite of the view's isStones: true means arks, so it is negated before it
    // reaches SetClaimInteractable.
    void OnClaimed(bool areArksClaimed);
    // Waits a frame before reading the header's position, and gives up without touching the view
    // if the token is cancelled meanwhile.
    Platform::Task<> SetAnchorAsync(Platform::Handle<View::Widgets::NewShopSectionHeaderWidget> anchor, Platform::CancellationToken token);
    // A countdown to the daily reset, when the server's infos have come.
    void CountToDailyReset(std::function<void(const std::string&)> callback);
    // Runs under the current content's token, so it may be called only once a content has created
    // one.
    void CountTo(Utils::DateTime end, std::function<void(const std::string&)> callback);

    // The references are not owned, so each collaborator must outlive this object and its running
    // countdowns.
    Services::NewShopContentService& _content;
    View::NewShopSectionsController& _view;
    Core::Services::Cards::RewardDisplayService& _rewards;
    Services::NewShopClaimService& _claim;
    Services::NewShopBuyService& _buy;
    // Source of the daily reset time; its infos can be null, which callers have to check.
    Core::Services::SystemInfo::SystemInfoService& _info;
    Core::Services::Time::TimeService& _time;
    Core::Services::Localization::LocalizationService& _localization;
    // Keeps the section the shop was asked to open on, until the scroll is done or this manager is
    // disposed.
    Core::Services::Shop::NewShopService& _shop;
    Core::Services::Claimable::ClaimableService& _claimable;
    Vip::View::NewShopVipController& _vip;
    Core::Services::WebView::WebViewService& _webView;
    Services::NewShopConvertService& _convert;
    Services::NewShopSerieDetailsService& _serieDetails;
    // Holds what Initialize subscribed. A change of content does not touch it, unlike the token
    // source below.
    Platform::CompositeDisposable _disposables;
    // Shared by every countdown of the content on screen.
    std::unique_ptr<Platform::CancellationTokenSource> _contentToken;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::Logic
