/*
 * Holds the published match history and the token source of the refresh in flight. RefreshMatch
 * passes a fresh token to FetchMatchAsync, which maps the records through MapModelAsync and
 * publishes at the end. Readers get a read-only view of const lists of const models, so a change
 * reaches them as a new list.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/api/records/FDuelHistory.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "profile/logic/MatchModel.h"

namespace VMR::Core::Services::Addressables {
// Forward declarations are enough here and below, as the class keeps only references to these
// services.
class AccountAssetsService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Rank {
class RankService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

class NewProfileNetService;

// The signed-in player's last duels, as the server lists them, each with both sides' pictures, tiers and
// blasts. A new fetch cancels the one running: only the newest publishes.
class MatchHistoryService : public Platform::IDisposable {
public:
    using Matches = std::vector<std::shared_ptr<const Logic::MatchModel>>;
    using MatchesPtr = std::shared_ptr<const Matches>;
    // Blasts past this count are left out of a side's icons.
    static constexpr int MAX_BLASTS = 3;

    using Inject = Platform::Deps<NewProfileNetService, Services::Addressables::AccountAssetsService, Services::User::UserService,
                                  Services::Rank::RankService, Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>;
    // The services are kept by reference, so they have to outlive this object. The parameters
    // follow the order of Inject.
    MatchHistoryService(NewProfileNetService& net, Services::Addressables::AccountAssetsService& account, Services::User::UserService& user,
                        Services::Rank::RankService& rank, Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons)
        : _net(net), _account(account), _user(user), _rank(rank), _blastIcons(blastIcons) {}
    ~MatchHistoryService() override;

    // Null until the first fetch has ended.
    Platform::ReadOnlyReactiveProperty<MatchesPtr> MatchesRx() const { return _matchesRx.AsReadOnly(); }

    // Doesn't wait for the result; the type, present or not, is handed to the request unchanged.
    void RefreshMatch(std::optional<DTO::TcgCommon::DuelType> type);
    Platform::Task<> FetchMatchAsync(std::optional<DTO::TcgCommon::DuelType> type, Platform::CancellationToken token);
    // Null when cancelled before its pictures came.
    Platform::Task<std::shared_ptr<const Logic::MatchModel>> MapModelAsync(DTO::TcgApi::FDuelHistory match, Platform::CancellationToken token);
    // Cancels the running refresh; the last published list stays readable.
    void Dispose() override;

private:
    // Gives no value for an absent or empty list, so a list that is returned holds at least one
    // entry.
    std::optional<std::vector<Logic::MatchModel::SpritePtr>> BlastIconsOf(const std::optional<std::vector<DTO::TcgApi::FGqlDeckSpecialAttack>>& blasts) const;

    NewProfileNetService& _net;
    Services::Addressables::AccountAssetsService& _account;
    Services::User::UserService& _user;
    Services::Rank::RankService& _rank;
    Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _blastIcons;
    Platform::ReactiveProperty<MatchesPtr> _matchesRx{nullptr};
    // Null before the first RefreshMatch and again after Dispose. A direct call to FetchMatchAsync
    // answers to the token its caller passes, not to this one.
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
