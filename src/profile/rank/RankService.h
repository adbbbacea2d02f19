#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contracts/api/records/FUserProfileStats.h"
#include "contracts/common/CommonEnums.h"
#include "missions/rewards/IRankIcons.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "profile/rank/RankName.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::User {
class UserNetService;
class UserService;
}  // namespace VMR::Core::Services::User
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}

namespace VMR::Core::Services::Rank {

class RankIconLibrary;

// The signed-in player's ranked status (refreshed at start, after each ranked duel's result and on every
// user change) and the tier names and icons by rating, by MMR or by tier.
class RankService : public Platform::IInitializable,
                    public Platform::IDisposable,
                    public Scenes::Transition::NewReward::Logic::IRankIcons {
public:
    static constexpr std::string_view LOG = "RankService";

    using Inject = Platform::Deps<User::UserNetService, User::UserService, RankIconLibrary, Duel::DuelStatusService>;
    RankService(User::UserNetService& userNet, User::UserService& user, RankIconLibrary& iconLibrary,
                Duel::DuelStatusService& duelStatus);
    ~RankService() override;

    void Initialize() override;
    void Dispose() override;

    static RankName GetRankNameFromMmr(int mmr);
    // UNRANKED for a rating outside the enumeration.
    static RankName GetRankName(DTO::TcgCommon::ERating rank);
    std::shared_ptr<Platform::Sprite> GetRankIcon(int mmr) const;
    std::shared_ptr<Platform::Sprite> GetRankIcon(RankName rankName) const;
    std::shared_ptr<Platform::Sprite> GetRankIcon(DTO::TcgCommon::ERating rank) const override;

    // Absent, changing nothing, when signed out, cancelled or refused.
    Platform::Task<std::optional<DTO::TcgApi::FUserProfileStats>> FetchRankDataAsync(Platform::CancellationToken token);

    bool IsRanked() const { return _isRanked; }
    int Mmr() const { return _mmr; }
    DTO::TcgCommon::ERating Rank() const { return _rank; }

private:
    Platform::Task<> StartAsync(Platform::CancellationToken token);

    User::UserNetService& _userNet;
    User::UserService& _user;
    RankIconLibrary& _iconlLibrary;
    Duel::DuelStatusService& _duelStatus;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenInit;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenFetch;
    Platform::CompositeDisposable _sub;
    bool _isRanked = false;
    int _mmr = 0;
    DTO::TcgCommon::ERating _rank = DTO::TcgCommon::ERating::BRONZE;
};

}  // namespace VMR::Core::Services::Rank
