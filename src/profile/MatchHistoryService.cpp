/*
 * Fetches the duel history, maps its records side by side into models and publishes them as one
 * finished list. RefreshMatch starts a fetch under a renewed token, FetchMatchAsync starts a
 * mapping per record and gathers the results, and MapModelAsync fills a model and waits for its
 * pictures. Cancellation is tested after the waits, so a replaced fetch ends without touching the
 * published list.
 */
#include "profile/MatchHistoryService.h"

#include <algorithm>
#include <utility>

#include "account/UserService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "profile/NewProfileNetService.h"
#include "profile/rank/RankService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/session/UserModel.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using namespace Platform;
using DTO::TcgCommon::ERating;
using Logic::MatchModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Covers an owner that lets the service go without calling Dispose.
MatchHistoryService::~MatchHistoryService() { CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken); }

void MatchHistoryService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    _refreshToken.reset();
}

void MatchHistoryService::RefreshMatch(std::optional<DTO::TcgCommon::DuelType> type) {
    // The source is renewed before the token is taken, so the new fetch doesn't run under the
    // token of the one it replaces.
    _refreshToken = CancellationTokenSourceExtensions::Renew(_refreshToken);
    FetchMatchAsync(type, _refreshToken->Token()).Forget();
}

Task<> MatchHistoryService::FetchMatchAsync(std::optional<DTO::TcgCommon::DuelType> type, CancellationToken token) {
    const auto response = co_await _net.DuelHistoryFromPlayerAsync(token, type);
    // A failed or cancelled request keeps the list published before.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    std::vector<Task<std::shared_ptr<const MatchModel>>> maps;
    // A successful answer without data still goes on and publishes an empty list, which readers
    // can tell from the null that stands before the first fetch.
    if (response.Data()) {
        const auto& records = *response.Data();
        maps.reserve(records.size());
        for (const auto& record : records) maps.push_back(MapModelAsync(record, token));
    }
    auto matches = std::make_shared<Matches>();
    matches->reserve(maps.size());
    for (auto& map : maps) {
        // Awaiting in the order of the records keeps the server's order, whichever pictures arrive
        // first.
        auto model = co_await map;
        if (model) matches->push_back(std::move(model));
    }
    // Cancellation can come during the last wait too; from here to the publishing nothing
    // suspends.
    if (token.IsCancellationRequested()) co_return;
    _matchesRx.SetValue(std::move(matches));
}

std::optional<std::vector<MatchModel::SpritePtr>> MatchHistoryService::BlastIconsOf(
    const std::optional<std::vector<DTO::TcgApi::FGqlDeckSpecialAttack>>& blasts) const {
    if (!blasts || blasts->empty()) return std::nullopt;
    std::vector<MatchModel::SpritePtr> icons;
    // With five blasts the count is 3 and the icons get levels 1, 2 and 3; with two it is 2 and
    // the levels are 1 and 2.
    const size_t count = std::min(blasts->size(), static_cast<size_t>(MAX_BLASTS));
    // A blast's level is its place in the side's list.
    for (size_t i = 0; i < count; ++i) icons.push_back(_blastIcons.GetIcon((*blasts)[i].Name, static_cast<int>(i) + 1));
    return icons;
}

// The record is taken by value because the coroutine suspends: its own copy stays valid whatever
// happens to the response it came from.
Task<std::shared_ptr<const MatchModel>> MatchHistoryService::MapModelAsync(DTO::TcgApi::FDuelHistory match, CancellationToken token) {
    auto model = std::make_shared<MatchModel>();
    model->Uuid = match.DuelUuid.value_or("");
    // The history record supplies the player's level but not the name, which is that of the
    // current user at mapping time, or empty without one.
    const auto& user = _user.CurrentUserRx().Value();
    model->PlayerUsername = user ? user->Username : std::string();
    model->PlayerLevel = match.PlayerLevel;
    model->PlayerIsFirst = match.PlayerIsFirst;
    model->OpponentUsername = match.OpponentUsername.value_or("");
    model->OpponentLevel = match.OpponentLevel;
    // A side without a rank record reads as unranked, not as the enumeration's first tier.
    const auto side = [this](const std::optional<DTO::TcgApi::FUserRank>& rank, Services::Rank::RankName& name, std::optional<int>& points,
                             MatchModel::SpritePtr& icon) {
        if (!rank) {
            name = Services::Rank::RankName::UNRANKED;
            icon = _rank.GetRankIcon(ERating::UNRANKED);
            return;
        }
        icon = _rank.GetRankIcon(rank->Rank);
        // The rating decides first, and the points are turned into a tier name only for a rated
        // side. An unranked record keeps its points out of the model, even if it carries some.
        name = rank->Rank == ERating::UNRANKED ? Services::Rank::RankName::UNRANKED : Services::Rank::RankService::GetRankNameFromMmr(rank->Points);
        if (rank->Rank != ERating::UNRANKED) points = rank->Points;
    };
    side(match.PlayerRank, model->PlayerRankName, model->PlayerRankPoint, model->PlayerRankIcon);
    side(match.OpponentRank, model->OpponentRankName, model->OpponentRankPoint, model->OpponentRankIcon);
    model->DuelMode = match.DuelMode;
    model->DuelType = match.Type;
    model->WinType = match.WinType;
    model->Result = match.Result;
    model->PlayerScorePoints = match.PlayerScore;
    model->PlayerHealth = match.PlayerHealth;
    model->PlayerMaximumHealth = match.PlayerMaximumHealth;
    model->OpponentScorePoints = match.OpponentScore;
    model->OpponentHealth = match.OpponentHealth;
    model->OpponentMaximumHealth = match.OpponentMaximumHealth;
    model->CreatedAt = match.CreatedAt;
    model->PlayerSASprite = BlastIconsOf(match.PlayerSas);
    model->OpponentSASprite = BlastIconsOf(match.OpponentSas);

    // The four loads are started before the first wait, so they overlap; the order of the waits
    // below doesn't matter.
    auto playerAvatar = _account.GetAvatarAsync(match.PlayerAvatarId.value_or(""), token);
    auto opponentAvatar = _account.GetAvatarAsync(match.OpponentAvatarId.value_or(""), token);
    auto playerFrame = _account.GetAvatarFrameAsync(match.PlayerAvatarFrameId.value_or(""), token);
    auto opponentFrame = _account.GetAvatarFrameAsync(match.OpponentAvatarFrameId.value_or(""), token);
    model->PlayerAvatarSprite = co_await playerAvatar;
    model->OpponentAvatarSprite = co_await opponentAvatar;
    model->PlayerFrameSprite = co_await playerFrame;
    model->OpponentFrameSprite = co_await opponentFrame;
    // Null tells FetchMatchAsync to leave this duel out.
    if (token.IsCancellationRequested()) co_return nullptr;
    co_return model;
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
