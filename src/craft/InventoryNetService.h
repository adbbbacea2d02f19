#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FCardChestBulkOpenResult.h"
#include "contracts/api/records/FCardChestContentFromOpeningPreview.h"
#include "contracts/api/records/FGqlCardChestRewardPreview.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Network::Craft {

// The API server's chest operations: bulk opening, what one opening gave, and the free chests' reward
// slots. Answers are passed on unread.
class InventoryNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit InventoryNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~InventoryNetService() = default;

    // `name` is the chest kind; the answer's opening uuid reads the content afterwards.
    Platform::Task<Response<DTO::TcgApi::FCardChestBulkOpenResult>> CardChestBulkOpenAsync(
        int amount, bool minted, std::string name, Platform::CancellationToken token = {});
    Platform::Task<Response<DTO::TcgApi::FCardChestContentFromOpeningPreview>>
    CardChestContentFromOpeningAsync(std::string uuid, Platform::CancellationToken token = {});
    Platform::Task<Response<DTO::TcgApi::FGqlCardChestRewardPreview>> CardChestRewardPreviewAsync(
        Platform::CancellationToken token = {});

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Network::Craft
