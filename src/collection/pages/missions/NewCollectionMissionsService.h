#pragma once

#include <optional>

#include "contracts/api/records/FCardClaimCollectionMissionResponse.h"
#include "contracts/api/records/FCardGetCollectionMissionsStatusResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionProductsService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

class NewCollectionMissionsNetService;

// A set's collection missions as the screens use them: the data on success, nothing otherwise. A
// successful claim first clears the current set's claimable flags, so the boxes drop their markers.
class NewCollectionMissionsService {
public:
    using Status = std::optional<DTO::TcgApi::FCardGetCollectionMissionsStatusResponse>;
    using Claim = std::optional<DTO::TcgApi::FCardClaimCollectionMissionResponse>;

    using Inject = Platform::Deps<NewCollectionMissionsNetService, NewCollectionProductsService>;
    NewCollectionMissionsService(NewCollectionMissionsNetService& net, NewCollectionProductsService& products)
        : _net(net), _products(products) {}

    Platform::Task<Status> GetCollectionMissionsStatus(int season, int set, Platform::CancellationToken token);
    Platform::Task<Claim> ClaimCollectionMission(int season, int set, Platform::CancellationToken token);

private:
    NewCollectionMissionsNetService& _net;
    NewCollectionProductsService& _products;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
