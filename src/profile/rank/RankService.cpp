/*
 * Keeps the signed-in player's rank and MMR current and maps ratings and MMR to tiers and icons.
 * Initialize waits for a connected user, then subscribes to duel results and user changes, and
 * each relevant event starts a fetch. Fetches may overlap and write the same fields, so each
 * checks after its request that it was not cancelled and that the same player is still signed in.
 * The tier mapping is stateless and works without any fetch.
 */
#include "profile/rank/RankService.h"

#include "account/UserNetService.h"
#include "account/UserService.h"
#include "duel/client/DuelStatusService.h"
#include "profile/rank/RankIconLibrary.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Rank {

using DTO::TcgCommon::ERating;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

RankService::RankService(User::UserNetService& userNet, User::UserService& user, RankIconLibrary& iconLibrary,
                         Duel::DuelStatusService& duelStatus)
    : _userNet(userNet), _user(user), _iconlLibrary(iconLibrary), _duelStatus(duelStatus) {}

// Repeats the steps of Dispose for an owner that never called it: the callbacks capture this and
// must be gone before the members are.
RankService::~RankService() {
    _sub.Dispose();
    Extensions::CancelAndDispose(_tokenInit);
    Extensions::CancelAndDispose(_tokenFetch);
}

void RankService::Initialize() {
    // Both sources must exist before StartAsync runs, because its callbacks dereference
    // _tokenFetch.
    _tokenInit = Extensions::Renew(_tokenInit);
    _tokenFetch = Extensions::Renew(_tokenFetch);
    StartAsync(_tokenInit->Token()).Forget();
}

void RankService::Dispose() {
    // The subscriptions first: a step or a user published from here on starts no fetch on a spent token.
    _sub.Dispose();
    Extensions::CancelAndDispose(_tokenInit);
    Extensions::CancelAndDispose(_tokenFetch);
}

Platform::Task<> RankService::StartAsync(Platform::CancellationToken token) {
    co_await Platform::WaitUntil([this] { return _user.IsConnected(); }, token);
    _sub.Add(_duelStatus.Result().Subscribe([this](const Duel::DuelStatusService::ResultValue& step) {
        // An empty step or an unranked duel cannot change the ranked figures, so neither causes a
        // request.
        if (step && step->IsRanked) FetchRankDataAsync(_tokenFetch->Token()).Forget();
    }));
    // The current user is replayed at once: this subscription already starts one fetch.
    _sub.Add(_user.CurrentUserRx().Subscribe(
        [this](const User::UserService::UserPtr&) { FetchRankDataAsync(_tokenFetch->Token()).Forget(); }));
    // This fetch runs on the start token and ends with _tokenInit, while those started by the
    // subscriptions end with _tokenFetch.
    FetchRankDataAsync(token).Forget();
}

Platform::Task<std::optional<DTO::TcgApi::FUserProfileStats>> RankService::FetchRankDataAsync(Platform::CancellationToken token) {
    // Kept across the await, so the answer can be matched with the player it was requested for.
    const auto asked = _user.CurrentUserRx().Value();
    if (!asked) co_return std::nullopt;
    auto response = co_await _userNet.GetUserPublicProfileStatsAsync(asked->Uuid, token);
    // The token is tested again because cancellation may come while the answer is on its way.
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return std::nullopt;
    // The answer describes the player it was asked for: once another one is signed in it is stale.
    const auto current = _user.CurrentUserRx().Value();
    // Compared by Uuid, not by pointer: a refreshed record of the same player still accepts the
    // answer.
    if (!current || current->Uuid != asked->Uuid) co_return std::nullopt;
    const DTO::TcgApi::FUserProfileStats& stats = *response.Data();
    // The bound is inclusive: with DuelRankedEnabledIn at 10, a count of 10 sets the flag and 9
    // does not.
    if (stats.CurrentEraDuelCount >= current->DuelRankedEnabledIn) _isRanked = true;
    if (stats.CurrentEraRank) {
        _mmr = stats.CurrentEraRank->Points;
        _rank = stats.CurrentEraRank->Rank;
    } else {
        // Without a rank for the current era both fields are reset, so an earlier era's or
        // player's values do not linger.
        _mmr = 0;
        _rank = ERating::UNRANKED;
    }
    co_return stats;
}

// For example 1149 gives BRONZE, 1150 SILVER, 2550 GLADIATOR and 2700 CHAMPION. UNRANKED is never
// returned: an MMR of 0, as stored for a player without a rank, also gives BRONZE.
RankName RankService::GetRankNameFromMmr(int mmr) {
    // Each bound is the first value of the tier above.
    if (mmr < 1150) return RankName::BRONZE;
    if (mmr < 1500) return RankName::SILVER;
    if (mmr < 1850) return RankName::GOLD;
    if (mmr < 2200) return RankName::PLATINUM;
    if (mmr < 2550) return RankName::DIAMOND;
    if (mmr < 2700) return RankName::GLADIATOR;
    return RankName::CHAMPION;
}

RankName RankService::GetRankName(ERating rank) {
    switch (rank) {
        case ERating::BRONZE: return RankName::BRONZE;
        case ERating::CHAMPION: return RankName::CHAMPION;
        case ERating::DIAMOND: return RankName::DIAMOND;
        case ERating::GOLD: return RankName::GOLD;
        case ERating::PLATINUM: return RankName::PLATINUM;
        case ERating::SILVER: return RankName::SILVER;
        default: return RankName::UNRANKED;
    }
}

// A bare number is read as MMR: GetRankIcon(4) gives the BRONZE icon, whereas RankName::GOLD,
// whose value is 4, selects its own overload because a scoped enum does not convert to int.
std::shared_ptr<Platform::Sprite> RankService::GetRankIcon(int mmr) const { return _iconlLibrary.Get(GetRankNameFromMmr(mmr)); }

std::shared_ptr<Platform::Sprite> RankService::GetRankIcon(RankName rankName) const { return _iconlLibrary.Get(rankName); }

std::shared_ptr<Platform::Sprite> RankService::GetRankIcon(ERating rank) const { return _iconlLibrary.Get(GetRankName(rank)); }

}  // namespace VMR::Core::Services::Rank
