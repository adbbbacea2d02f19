/*
 * Ties the buy popup's view to the shop, account and payment services, and keeps what must survive
 * between callbacks. Services come in as references and are not owned; subscriptions and the
 * payment token are owned and released by Dispose. Previews arrive only once Initialize has
 * subscribed to them. Purchases run as coroutines that outlast the call that started them, which
 * is why an item is passed to BuyAsync by value.
 */
#pragma once

#include <memory>
#include <string_view>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/helpers/QuantitySuffix.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "shop/content/NewShopItemModel.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::User {
// The services are held by reference, so forward declarations are enough here; the .cpp file
// includes the full types it calls.
class UserService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class IconLibrary;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Main::NewShop::Services {
class NewShopBuyService;
class NewShopContentService;
}  // namespace VMR::Core::Scenes::Main::NewShop::Services
namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class NewShopDesktopPurchaseService;
class NewShopMobilePurchaseService;
class NewShopPurchaseNetService;
}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network

namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy {

class NewShopBuyPopupController;
class NewShopPendingPaymentPopupController;

// The buy popup and the purchase it starts: the preview of an item with the player's balance, the
// confirmation, the can-buy check, the purchase with Rir or money, then the rewards, the player's refresh
// and the content's reload. However a purchase ends, the loading cover and the pending panel are off.
class NewShopBuyPopupManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewShopBuyPopupManager";
    // Placed inside a rich text color tag by FillArkBalance, so it has to stay a value that such a
    // tag accepts.
    static constexpr std::string_view NOT_ENOUGH_COLOR = "#C02380";
    // Shown to the player as written; it is not a localization key.
    static constexpr std::string_view NO_LONGER_BUYABLE = "You can no longer purchase this item";
    using Item = Common::Models::NewShopItemModel;

    using Inject = Platform::Deps<NewShopBuyPopupController, NewShopPendingPaymentPopupController, Services::NewShopBuyService,
                                  Core::Services::User::UserService, Core::Services::Localization::LocalizationService,
                                  Core::Services::Addressables::IconLibrary, Core::Services::Cards::RewardDisplayService,
                                  Transition::InfoReward::UI::InfoRewardService, Context::Popup::PopupService,
                                  Services::Network::NewShopMobilePurchaseService, Services::Network::NewShopDesktopPurchaseService,
                                  Services::Network::NewShopPurchaseNetService, Transition::NewReward::Service::NewRewardService,
                                  Transition::Loading::LoadingService, Services::NewShopContentService,
                                  Core::Services::Navigation::Back::BackService>;
    // The parameters stand in the same order as the types in Inject, so a new dependency goes into
    // both lists at the same place.
    NewShopBuyPopupManager(NewShopBuyPopupController& ui, NewShopPendingPaymentPopupController& pendingPopup, Services::NewShopBuyService& buy,
                           Core::Services::User::UserService& user, Core::Services::Localization::LocalizationService& localization,
                           Core::Services::Addressables::IconLibrary& icon, Core::Services::Cards::RewardDisplayService& display,
                           Transition::InfoReward::UI::InfoRewardService& info, Context::Popup::PopupService& popup,
                           Services::Network::NewShopMobilePurchaseService& mobilePurchase,
                           Services::Network::NewShopDesktopPurchaseService& desktopPurchase,
                           Services::Network::NewShopPurchaseNetService& purchase, Transition::NewReward::Service::NewRewardService& reward,
                           Transition::Loading::LoadingService& loading, Services::NewShopContentService& content,
                           Core::Services::Navigation::Back::BackService& back);
    ~NewShopBuyPopupManager() override;

    // Meant to run once: a second call would add a second set of subscriptions, and each preview
    // would then be opened twice.
    void Initialize() override;
    // Cancels the running purchase and ends the subscriptions of the manager, the preview and the
    // back button.
    void Dispose() override;

    // Replaces any preview already open. The item needs to live only for the call, since the
    // callbacks keep copies.
    void Open(const Item& item);
    void OnBuy(const Item& item);
    // Starts the purchase without asking; the question to the player is put by OnBuy.
    void ConfirmBuy(const Item& item);
    // The flag is not read: an item is bought with its own price.
    Platform::Task<> BuyAsync(Item item, bool payWithToken, Platform::CancellationToken token);
    // Ends the viewing, not the payment; OnCancelPayement is the one that also cancels the token.
    void OnClose();
    void OnCancelPayement();

private:
    // Keeps a reference across its waits, so the caller must hold the item until the task ends, as
    // BuyAsync does.
    Platform::Task<> BuyStepsAsync(const Item& item, Platform::CancellationToken token);
    // Requires a Rir price on the item, because it is dereferenced without a test.
    void FillArkBalance(const Item& item);
    void FillCurrencyRewardBalance(const Core::Services::Cards::NewRewardModelPtr& reward);
    // Takes the list by value so that it can be moved on into the display task, which outlasts
    // this call.
    void ShowRewards(std::vector<DTO::TcgApi::FGrantedReward> rewards, Platform::CancellationToken token);
    std::string Quantity(int amount) const;
    int ArkBalance() const;

    // None of these references is owned; each target has to live at least as long as the manager.
    NewShopBuyPopupController& _ui;
    NewShopPendingPaymentPopupController& _pendingPopup;
    Services::NewShopBuyService& _buy;
    Core::Services::User::UserService& _user;
    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Addressables::IconLibrary& _icon;
    Core::Services::Cards::RewardDisplayService& _display;
    Transition::InfoReward::UI::InfoRewardService& _info;
    Context::Popup::PopupService& _popup;
    Services::Network::NewShopMobilePurchaseService& _mobilePurchase;
    Services::Network::NewShopDesktopPurchaseService& _desktopPurchase;
    Services::Network::NewShopPurchaseNetService& _purchase;
    Transition::NewReward::Service::NewRewardService& _reward;
    Transition::Loading::LoadingService& _loading;
    Services::NewShopContentService& _content;
    Core::Services::Navigation::Back::BackService& _back;

    // Null before the first purchase and after a cancel or Dispose. A purchase that ends by itself
    // leaves its source here until the next one replaces it.
    std::unique_ptr<Platform::CancellationTokenSource> _payementToken;
    // Filled by Initialize and kept through every preview, unlike the set below.
    Platform::CompositeDisposable _lifeDisposables;
    // Null until the first Open. Each Open disposes the old set and makes a new one, so the buy
    // button and the reward clicks belong to a single item.
    std::unique_ptr<Platform::CompositeDisposable> _previewDisposable;
    // Held only while the popup is open, so that the back action is not caught by a hidden popup.
    Platform::Disposable _backDisposable;
    // False means credit. It drives the two fills only; the purchase follows the item's own price
    // and does not read it.
    Platform::ReactiveProperty<bool> _isTokenPayementSelectedRx{false};
    // Read anew at each Open, so a change of language reaches the amounts at the next preview.
    Utils::QuantitySuffix _suffix;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy
