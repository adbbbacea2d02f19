/*
 * Offers typed calls for the event, insignia and raid operations on top of the shared network
 * system. Each call returns a task whose response wraps an optional payload, and each takes a
 * cancellation token. The service has no state of its own besides the reference to the network
 * system.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/api/records/FEventInformations.h"
#include "contracts/api/records/FEventInsigniaBuyLevelPreview.h"
#include "contracts/api/records/FEventInsigniaStatus.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FRaidInformation.h"
#include "contracts/api/records/FSuccess.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Event {

// The live event's requests, its insignia's and the raid's. Only the happening-event query is sent by a
// flow of the client; the others are there for the screens that will call them.
class EventNetService {
public:
    // The optional keeps a missing payload apart from an empty one: for a list, no value is not
    // the same as a list with no entries.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit EventNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~EventNetService() = default;

    // The only virtual request, so a derived class can replace this one for callers such as
    // HappeningEventService that hold a reference to the base.
    virtual Platform::Task<Response<std::vector<DTO::TcgApi::FEventInformations>>> GetHappeningEventAsync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FEventInsigniaStatus>> GetInsigniatatusAync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FSuccess>> BuyInsigniaAsync(Platform::CancellationToken token);
    Platform::Task<Response<std::vector<DTO::TcgApi::FGrantedReward>>> ClaimRewardsAsync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FEventInsigniaBuyLevelPreview>> PreviewEventInsigniaBuyLevelAsync(int levelsToBuy,
                                                                                                        Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FSuccess>> EventInsigniaBuyLevelAsync(int levelsToBuy, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FRaidInformation>> GetRaidInformationsAsync(Platform::CancellationToken token);

private:
    // Not owned: the network system has to outlive this service.
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Event
