#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FCommandResult.h"
#include "contracts/api/records/FDuelHistory.h"
#include "contracts/api/records/FGqlCosmetic.h"
#include "contracts/api/records/FGqlEmote.h"
#include "contracts/api/records/FGqlEventInsignia.h"
#include "contracts/api/records/FSuccess.h"
#include "contracts/api/records/FUserProfileStats.h"
#include "contracts/api/records/FUserProfileStatsV2.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

// The profile's requests to the API server: one method per operation, answers passed on unread.
class NewProfileNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    template <class T>
    using ListResponse = Response<std::vector<T>>;

    // How many duels of the history one request asks for, from the start of the server's list.
    static constexpr int DUEL_HISTORY_TAKE = 30;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewProfileNetService(Systems::Network::NetworkSystem& net) : _net(&net) {}
    virtual ~NewProfileNetService() = default;

    virtual Platform::Task<Response<DTO::TcgApi::FUserProfileStatsV2>> UserGetProfileStatsV2Async(
        Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FUserProfileStatsV2>> UserGetPublicProfileStatsV2Async(
        std::string userUuid, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FUserProfileStats>> UserGetProfileStatsAsync(Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FUserProfileStats>> UserGetPublicProfileStatsAsync(
        std::string userUuid, Platform::CancellationToken token = {});

    virtual Platform::Task<ListResponse<DTO::TcgApi::FGqlCosmetic>> AvatarFindManyAsync(Platform::CancellationToken token = {});
    virtual Platform::Task<ListResponse<DTO::TcgApi::FGqlCosmetic>> AvatarFrameFindManyAsync(Platform::CancellationToken token = {});
    virtual Platform::Task<ListResponse<DTO::TcgApi::FGqlEventInsignia>> EventInsigniaFindManyAsync(
        Platform::CancellationToken token = {});
    virtual Platform::Task<ListResponse<DTO::TcgApi::FGqlCosmetic>> EndTurnAttackFindManyAsync(Platform::CancellationToken token = {});
    virtual Platform::Task<ListResponse<DTO::TcgApi::FGqlCosmetic>> BlastGaugeFindManyAsync(Platform::CancellationToken token = {});

    virtual Platform::Task<ListResponse<DTO::TcgApi::FGqlEmote>> EmoteFindManyAsync(Platform::CancellationToken token = {});
    // The ids go in the order given: the server keeps it as the slot order.
    virtual Platform::Task<Response<DTO::TcgApi::FSuccess>> EmoteUpdateSelectionAsync(std::vector<std::string> emoteIds,
                                                                                       Platform::CancellationToken token = {});
    // All five ids every time; an id without a value leaves its field unset.
    virtual Platform::Task<Response<DTO::TcgApi::FCommandResult>> UpdateUserCosmeticsAsync(
        Platform::CancellationToken token, std::optional<std::string> avatarId, std::optional<std::string> avatarFrameId,
        std::optional<std::string> insigniaId, std::optional<std::string> endTurnAttackId,
        std::optional<std::string> blastGaugeId);

    // The code goes without the white space around it; its case is the caller's business.
    virtual Platform::Task<Response<DTO::TcgApi::FSuccess>> RedeemCodeAsync(std::string code, Platform::CancellationToken token = {});
    virtual Platform::Task<ListResponse<DTO::TcgApi::FDuelHistory>> DuelHistoryFromPlayerAsync(
        Platform::CancellationToken token = {}, std::optional<DTO::TcgCommon::DuelType> type = std::nullopt);

    // Neither user-extra update reports its outcome: both finish normally whatever the server answers.
    virtual Platform::Task<> UpdateFeaturedCardAsync(std::string cardUuid, int index, Platform::CancellationToken token = {});
    virtual Platform::Task<> UpdateRestrictedProfileAsync(bool isRestricted, Platform::CancellationToken token = {});

protected:
    // For doubles that answer without a transport.
    NewProfileNetService() = default;

private:
    Systems::Network::NetworkSystem* _net = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
