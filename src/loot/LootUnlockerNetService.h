#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FGqlCardChestRewardPreview.h"
#include "contracts/api/records/FGrantedReward.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::Loot::Service {

// The player's chest reward slots on the API server: read them, claim one slot's chest. Answers are
// passed on unread; a failure comes back as the response, neither logged nor retried.
class LootUnlockerNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit LootUnlockerNetService(Systems::Network::NetworkSystem& net) : _net(&net) {}
    virtual ~LootUnlockerNetService() = default;

    virtual Platform::Task<Response<DTO::TcgApi::FGqlCardChestRewardPreview>> CardChestRewardPreviewAsync(
        Platform::CancellationToken token = {});
    // `packUuid` is the slot's chest uuid.
    virtual Platform::Task<Response<std::vector<DTO::TcgApi::FGrantedReward>>> CardChestRewardSlotClaimAsync(
        std::string packUuid, Platform::CancellationToken token = {});

protected:
    // For doubles that answer without a transport.
    LootUnlockerNetService() = default;

private:
    Systems::Network::NetworkSystem* _net = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Loot::Service
