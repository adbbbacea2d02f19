#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "shop/content/NewShopContentModel.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class NewShopContentNetService;
}
namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {
class NewShopMapper;
}

namespace VMR::Core::Scenes::Main::NewShop::Services {

// The shop scene's one content value: loaded at the scene's start, after a purchase attempt and after a
// claim. A load that fails keeps the value it had.
class NewShopContentService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewShopContentService";
    using ContentPtr = Common::Models::NewShopContentPtr;

    using Inject = Platform::Deps<Network::NewShopContentNetService, Common::Logic::NewShopMapper>;
    NewShopContentService(Network::NewShopContentNetService& net, Common::Logic::NewShopMapper& mapper) : _net(net), _mapper(mapper) {}
    ~NewShopContentService() override;

    void Initialize() override;
    void Dispose() override;

    // Null until the first load; every load publishes a new value, even an equal one.
    Platform::ReadOnlyReactiveProperty<ContentPtr> Content() const { return _content.AsReadOnly(); }
    // Cancels the load still running, which then publishes nothing.
    virtual void Refresh();

private:
    Platform::Task<> LoadAsync(Platform::CancellationToken token);

    Network::NewShopContentNetService& _net;
    Common::Logic::NewShopMapper& _mapper;
    Platform::ReactiveProperty<ContentPtr> _content;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
