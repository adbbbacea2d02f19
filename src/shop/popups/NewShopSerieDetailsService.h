#pragma once

#include <memory>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "shop/popups/NewShopSerieDetailsModel.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class NewShopContentNetService;
}
namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {
class NewShopMapper;
}

namespace VMR::Core::Scenes::Main::NewShop::Services {

// The series whose details are shown; none means the popup is closed. A failed load closes it silently.
class NewShopSerieDetailsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Network::NewShopContentNetService, Common::Logic::NewShopMapper>;
    NewShopSerieDetailsService(Network::NewShopContentNetService& net, Common::Logic::NewShopMapper& mapper) : _net(net), _mapper(mapper) {}
    ~NewShopSerieDetailsService() override;

    void Initialize() override {}
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<Popups::Serie::NewShopSerieDetailsPtr> Serie() const { return _serie.AsReadOnly(); }
    // A newer Show cancels a load still running; Hide does not, so that load may reopen the popup.
    void Show(DTO::TcgCommon::ECardSerie serie);
    void Hide() { _serie.SetValue(nullptr); }

private:
    Platform::Task<> ShowAsync(DTO::TcgCommon::ECardSerie serie, Platform::CancellationToken token);

    Network::NewShopContentNetService& _net;
    Common::Logic::NewShopMapper& _mapper;
    Platform::ReactiveProperty<Popups::Serie::NewShopSerieDetailsPtr> _serie;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
