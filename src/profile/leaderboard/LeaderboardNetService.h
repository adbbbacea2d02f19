/*
 * Declares the requests as virtual methods, so that callers depend on this class while a subclass
 * may answer in place of the network. Each returns a task for a response wrapped around an
 * optional record.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/api/ApiEnums.h"
#include "contracts/api/records/FLeaderboardGlobalData.h"
#include "contracts/api/records/FLeaderboardRewardsPreview.h"
#include "contracts/api/records/FLeaderboardUserFindManyResult.h"
#include "contracts/api/records/FLeaderboardUserFindTop3Result.h"
#include "contracts/api/records/FUserProfileStatsV2.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::Leaderboard::Service {

// The weekly leaderboard's requests to the API server: one method per operation, answers passed on
// unread. A failed request comes back without data; what that means is the caller's business.
class LeaderboardNetService {
public:
    // There are two layers to check: the response itself, and the optional inside it, which can be
    // empty.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    // Keeps a pointer to the network system without owning it, so that system must outlive the
    // service.
    explicit LeaderboardNetService(Systems::Network::NetworkSystem& net) : _net(&net) {}
    virtual ~LeaderboardNetService() = default;

    // Default arguments of a virtual method come from the static type of the call, so an override
    // should repeat the same default token.
    virtual Platform::Task<Response<DTO::TcgApi::FUserProfileStatsV2>> UserGetPublicProfileStatsAsync(
        std::string userUuid, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FLeaderboardGlobalData>> LeaderboardGetGlobalDataAsync(
        Platform::CancellationToken token = {});
    // The token has no default here because the type and week follow it and must be given.
    virtual Platform::Task<Response<DTO::TcgApi::FLeaderboardUserFindManyResult>> LeaderboardUserFindManyAsync(
        int limit, DTO::TcgApi::LeaderboardPosition position, DTO::TcgCommon::ERating erating, Platform::CancellationToken token,
        DTO::TcgApi::LeaderboardType leaderboardType, int weekNumber);
    virtual Platform::Task<Response<DTO::TcgApi::FLeaderboardUserFindTop3Result>> LeaderboardUserFindTop3Async(
        Platform::CancellationToken token, DTO::TcgApi::LeaderboardType leaderboardType, int weekNumber);
    virtual Platform::Task<Response<DTO::TcgApi::FLeaderboardRewardsPreview>> LeaderboardUserFindRewardsAsync(
        Platform::CancellationToken token = {});

protected:
    // For doubles that answer without a transport.
    LeaderboardNetService() = default;

private:
    // A pointer, not a reference, so the protected constructor can leave it null. A double built
    // that way must override each request it will be asked for, since the base versions use this
    // pointer.
    Systems::Network::NetworkSystem* _net = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Service
