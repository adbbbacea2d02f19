/*
 * Declares the shop's network calls, each of which starts one request on the injected network
 * system and returns a task for its typed response.
 */
#pragma once

#include <optional>

#include "contracts/api/records/FSerieUser.h"
#include "contracts/api/records/FShopContent.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

// The shop content and the two series requests; answers are passed on unread.
class NewShopContentNetService {
public:
    // There are two layers to check: the network response tells how the request went, and the
    // optional inside it can still be empty when the reply lacks the field.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewShopContentNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewShopContentNetService() = default;

    // Virtual, unlike the two series calls: NewShopContentService calls it through a reference, so
    // a subclass's version takes effect there.
    virtual Platform::Task<Response<DTO::TcgApi::FShopContent>> GetShopContentAsync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FSerieUser>> GetSerieDetailsAsync(DTO::TcgCommon::ECardSerie serie, Platform::CancellationToken token);
    // The status alone decides the response's success, whatever the flag says.
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> ResetSerieAsync(DTO::TcgCommon::ECardSerie serie,
                                                                                  Platform::CancellationToken token);

private:
    // Borrowed, not owned, so it must outlive this service.
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
