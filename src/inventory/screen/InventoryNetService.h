#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FCardChestBulkOpenResult.h"
#include "contracts/api/records/FCardChestContentFromOpeningPreview.h"
#include "contracts/api/records/FLootFindManyInventoryPreview.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::Inventory::Service {

// The inventory scene's own requests: the player's loot by filters, the bulk opening and the content of
// an opening. Answers are passed on unread; the callers decide what a failure means.
class InventoryNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit InventoryNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~InventoryNetService() = default;

    // A filter without a value is left out of the request.
    virtual Platform::Task<Response<DTO::TcgApi::FLootFindManyInventoryPreview>> GetUserLootItems(
        std::optional<DTO::TcgCommon::BlockchainState> blockchainState, Platform::CancellationToken token,
        std::optional<bool> isPranahBundle, std::optional<std::vector<DTO::TcgCommon::LootType>> type);
    Platform::Task<Response<DTO::TcgApi::FCardChestBulkOpenResult>> CardChestBulkOpenAsync(int amount, bool minted, std::string name,
                                                                                          Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FCardChestContentFromOpeningPreview>> CardChestContentFromOpeningAsync(
        std::string uuid, Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Service
