#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FCardClaimGoldFromLoreResponse.h"
#include "contracts/api/records/FCardGetCraftStatusResponse.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// The server operations of a design's page: skins, lore gold and a copy's craft status. Answers and
// failures are passed on; the page decides what to show.
class ProductDetailsNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<T>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit ProductDetailsNetService(Systems::Network::NetworkSystem& net) : _net(&net) {}
    virtual ~ProductDetailsNetService() = default;

    virtual Platform::Task<Response<bool>> SelectSkinAsync(std::string ian, DTO::TcgCommon::ECardSkin skin,
                                                           Platform::CancellationToken token = {});
    virtual Platform::Task<Response<bool>> BuySkinAsync(std::string ian, DTO::TcgCommon::ECardSkin skin, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<std::optional<DTO::TcgApi::FCardClaimGoldFromLoreResponse>>> ClaimGoldFromLoreAsync(
        std::string uuid, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<std::optional<DTO::TcgApi::FCardGetCraftStatusResponse>>> GetCraftStatusAsync(
        std::string uuid, Platform::CancellationToken token = {});

protected:
    // For doubles that answer on their own.
    ProductDetailsNetService() = default;

private:
    Systems::Network::NetworkSystem* _net = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
