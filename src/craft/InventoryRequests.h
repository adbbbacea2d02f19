#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FCardChestBulkOpenResult.h"
#include "contracts/api/records/FCardChestContentFromOpeningPreview.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Network::Craft {

// The chest requests as every inventory service sends them: one place builds the bulk opening and the
// content read, whichever service a caller holds.
class InventoryRequests {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    static Platform::Task<Response<DTO::TcgApi::FCardChestBulkOpenResult>> CardChestBulkOpenAsync(
        Systems::Network::NetworkSystem& net, int amount, bool minted, std::string name,
        Platform::CancellationToken token);
    static Platform::Task<Response<DTO::TcgApi::FCardChestContentFromOpeningPreview>>
    CardChestContentFromOpeningAsync(Systems::Network::NetworkSystem& net, std::string uuid,
                                     Platform::CancellationToken token);
};

}  // namespace VMR::Core::Services::Network::Craft
