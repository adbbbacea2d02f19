/*
 * Declares the state shared by the popup's two coroutines, one polling the price and one carrying
 * out the mint. Initialize connects the buttons, Open picks the card and starts the polling, and
 * the confirm button leads to the mint. The price members are written by the polling and read on
 * confirming, so what the player confirms rests on the last price fetched.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "wallet/TokenAmount.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class TokenRateNetService;
}
namespace VMR::Core::Services::Blockchain {
class MintCardService;
class MintNetService;
class VmrTokenService;
}  // namespace VMR::Core::Services::Blockchain
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

class ItemConvertPopupUIController;

// The mint popup's logic: the price kept fresh while it is open, and the mint once confirmed.
class ConvertItemManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ConvertItemManager";
    // Counted from the end of one fetch to the start of the next.
    static constexpr double REFRESH_SECONDS = 30.0;
    // Used twice in a mint: after the delegation answer and after the user refresh.
    static constexpr double SETTLE_SECONDS = 0.1;
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<ItemConvertPopupUIController, NewShop::Services::Network::TokenRateNetService, Services::Blockchain::MintNetService,
                                  Services::Blockchain::MintCardService, Services::Blockchain::VmrTokenService, Context::Popup::PopupService,
                                  Transition::Loading::LoadingService, Services::WebView::WebViewService,
                                  Services::Localization::LocalizationService, Services::User::UserService, Systems::Device::PlatformSystem>;
    // The services are kept as references and must outlive this object.
    ConvertItemManager(ItemConvertPopupUIController& view, NewShop::Services::Network::TokenRateNetService& rates,
                       Services::Blockchain::MintNetService& mintNet, Services::Blockchain::MintCardService& mint,
                       Services::Blockchain::VmrTokenService& tokens, Context::Popup::PopupService& popup, Transition::Loading::LoadingService& loading,
                       Services::WebView::WebViewService& webView, Services::Localization::LocalizationService& localization,
                       Services::User::UserService& user, Systems::Device::PlatformSystem& platform);
    ~ConvertItemManager() override;

    void Initialize() override;
    void Dispose() override;

    void Open(const CardPtr& card);
    void Close();
    // Only asks the player; the mint starts from the popup's continue button, and only when the
    // funds suffice.
    void OnConfirm();

    // False from each opening until a fetch succeeds and finds the holdings sufficient.
    bool HasEnoughCurrency() const { return _hasEnoughCurrency; }
    const Services::Blockchain::TokenAmount& TokenPrice() const { return _tokenPrice; }
    // Stays readable after the mint ended, until the next one replaces it.
    const Platform::Task<>& MintTask() const { return _mintTask; }

private:
    Platform::Task<> PriceLoopAsync(CardPtr card, Platform::CancellationToken token);
    // True when a price arrived.
    Platform::Task<bool> FetchPriceAsync(const CardPtr& card, Platform::CancellationToken token);
    // Takes the card by value, so an Open for another card during the waits doesn't change what is
    // minted.
    Platform::Task<> MintAsync(CardPtr card, Platform::CancellationToken token);
    void StartMint();

    ItemConvertPopupUIController& _view;
    NewShop::Services::Network::TokenRateNetService& _rates;
    Services::Blockchain::MintNetService& _mintNet;
    Services::Blockchain::MintCardService& _mint;
    Services::Blockchain::VmrTokenService& _tokens;
    Context::Popup::PopupService& _popup;
    Transition::Loading::LoadingService& _loading;
    Services::WebView::WebViewService& _webView;
    Services::Localization::LocalizationService& _localization;
    Services::User::UserService& _user;
    Systems::Device::PlatformSystem& _platform;

    // Set by Open and kept by Close, so it is null only before the first opening with a card.
    CardPtr _card;
    // Also chooses the wording of the confirmation, where only zero or not zero matters.
    int _freeMintPrice = 0;
    Services::Blockchain::TokenAmount _tokenPrice;
    bool _hasEnoughCurrency = false;
    // Belongs to the same fetch as the prices above and is handed to the mint service with the
    // card.
    std::string _lastFetchedTimestamp;
    // The first stops the price loop, the second the waits of a mint; both are null before first
    // use and after Close.
    std::unique_ptr<Platform::CancellationTokenSource> _previewToken, _actionToken;
    // Held here rather than forgotten like the price loop, so that its state can be looked at from
    // outside.
    Platform::Task<> _mintTask;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
