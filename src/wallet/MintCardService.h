#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "wallet/MintInfoModel.h"

namespace VMR::Core::Services::Cards {
class CollectionNetService;
class CardModel;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}

namespace VMR::Core::Services::Blockchain {

class MintNetService;
class BlockchainNetService;

// Mints one owned card through the server: the mint mutation, the polls of its mint request until the
// server reports it pending on the chain, the card read again, and MintEvent. Mints are not serialised.
class MintCardService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "MintCardService";
    static constexpr double POLL_INTERVAL_SECONDS = 1.5;
    static constexpr std::string_view LEVEL_ERROR = "CARD_CANNOT_MINT_USER_DOES_NOT_MEET_LEVEL_REQUIREMENT";

    // The net services are bound later, as themselves.
    using Inject = Platform::Deps<Platform::Lazy<MintNetService>, Platform::Lazy<Cards::CollectionNetService>, Platform::Lazy<BlockchainNetService>,
                                  Platform::Lazy<Scenes::Context::Popup::PopupService>, Platform::Lazy<Localization::LocalizationService>,
                                  SystemInfo::SystemInfoService, Platform::Lazy<WebView::WebViewService>>;
    MintCardService(Platform::Lazy<MintNetService> net, Platform::Lazy<Cards::CollectionNetService> netCollection,
                    Platform::Lazy<BlockchainNetService> netBlockchain, Platform::Lazy<Scenes::Context::Popup::PopupService> popup,
                    Platform::Lazy<Localization::LocalizationService> localization, SystemInfo::SystemInfoService& systemInfos,
                    Platform::Lazy<WebView::WebViewService> webView);

    void Initialize() override;
    void Dispose() override;

    // One value per completed mint; never completes.
    Platform::Observable<MintInfoModel> MintEvent() const { return _mintSubject.AsObservable(); }

    // The mint under the service's own lifetime, its outcome only on MintEvent.
    Platform::Task<> MintCardAwaitable(const Cards::CardModel* model, std::string timestamp);
    // True when the mint was accepted and the card read back.
    Platform::Task<bool> MintCardAsync(const Cards::CardModel* model, std::string timestamp, Platform::CancellationToken token);

    bool IsLv3Available(const std::string& ian) const;

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);

    Platform::Lazy<MintNetService> _net;
    Platform::Lazy<Cards::CollectionNetService> _netCollection;
    Platform::Lazy<BlockchainNetService> _netBlockchain;
    Platform::Lazy<Scenes::Context::Popup::PopupService> _popup;
    Platform::Lazy<Localization::LocalizationService> _localization;
    SystemInfo::SystemInfoService& _systemInfos;
    // Held for the portal links of later flows.
    Platform::Lazy<WebView::WebViewService> _webView;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::optional<std::vector<std::string>> _unavailableLv3;
    Platform::Subject<MintInfoModel> _mintSubject;
};

}  // namespace VMR::Core::Services::Blockchain
