/*
 * Loads one profile and publishes it as a finished record, and separately changes the restricted
 * flag of the own profile. A load runs from RefreshProfileAwaitable, which renews the token,
 * through GetProfileStatAsync, which picks the own or public request, to MapProfileStatAsync,
 * which gathers the pictures and publishes. The flag change has its own token source, so neither
 * operation cancels the other. After each wait the token is checked again, because an answer can
 * still arrive once its operation has been replaced.
 */
#include "profile/NewProfileDataService.h"

#include <vector>

#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "shell/assets/AccountAssetsService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using Platform::CancellationToken;
using Platform::Task;
using Utils::Extensions::CancellationTokenSourceExtensions;
using SpritePtr = Logic::UserCosmeticInfoModel::SpritePtr;

namespace {

// Fills the slot of an absent cosmetic with a null picture, so the list of loads keeps five
// entries and its fixed positions.
Task<SpritePtr> NoProfilePicture() { co_return nullptr; }

}  // namespace

NewProfileDataService::NewProfileDataService(NewProfileService& profile, NewProfileNetService& net,
                                             Services::Addressables::AccountAssetsService& account, Services::User::UserService& user,
                                             Services::Addressables::AddressablesService& addressables)
    : _profile(profile), _net(net), _account(account), _user(user), _addressableService(addressables) {}

// Cancels here as well, for an object destroyed without a call to Dispose.
NewProfileDataService::~NewProfileDataService() {
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_restrictedToken);
}

// Nobody waits for this first load; its outcome shows only through the published profile.
void NewProfileDataService::Initialize() { RefreshProfileAwaitable().Forget(); }

void NewProfileDataService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_refreshToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_restrictedToken);
    _refreshToken.reset();
    _restrictedToken.reset();
}

// Not a coroutine: the previous load is cancelled during the call itself, and the caller gets the
// task of the new one.
Task<> NewProfileDataService::RefreshProfileAwaitable() {
    _refreshToken = CancellationTokenSourceExtensions::Renew(_refreshToken);
    return GetProfileStatAsync(_refreshToken->Token());
}

Task<> NewProfileDataService::GetProfileStatAsync(CancellationToken token) {
    // One await per statement: the compiler mishandles the temporaries of awaits inside a conditional.
    NewProfileNetService::Response<DTO::TcgApi::FUserProfileStatsV2> response;
    // The own profile is requested without an id, any other by its UserUuid. Both answers have the
    // same type, so one mapping serves both.
    if (_profile.IsOwnProfile) {
        response = co_await _net.UserGetProfileStatsV2Async(token);
    } else {
        response = co_await _net.UserGetPublicProfileStatsV2Async(_profile.UserUuid, token);
    }
    // A failed or outdated answer publishes nothing, so observers keep the profile they had.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    co_await MapProfileStatAsync(response.Data(), token);
}

Task<> NewProfileDataService::MapProfileStatAsync(std::optional<DTO::TcgApi::FUserProfileStatsV2> stats, CancellationToken token) {
    // A request can succeed and still carry no statistics; this too leaves the shown profile as it
    // was.
    if (!stats) co_return;
    auto info = std::make_shared<Logic::NewProfileInfoModel>();
    info->IsProfileRestricted = stats->IsRestricted;
    info->Username = stats->Username.value_or("");
    info->UserLevel = stats->Level;
    info->CurrentExp = stats->LevelExpTotal;
    info->NextLevelExp = stats->NextLevelExpThreshold;
    if (stats->CollectionStatistics) info->CollectionStat = stats->CollectionStatistics;
    info->SuccessCount = stats->MissionsGeneralTotalExp;
    info->AdventurePoints = 0;
    info->CollectionScore = stats->CollectionScore;
    // Without a rank in the current era the points are left empty, not zero, so "no rank" stays
    // distinct from a rank with 0 points.
    if (stats->CurrentEraRank) {
        info->Rank = stats->CurrentEraRank->Rank;
        info->RankPoints = stats->CurrentEraRank->Points;
    } else {
        info->Rank = DTO::TcgCommon::ERating::UNRANKED;
        info->RankPoints.reset();
    }
    info->EM = stats->Em;

    // A cosmetic the player does not show has no picture to ask for; the two content keys are always asked,
    // an empty id giving a key that finds nothing.
    std::vector<Task<SpritePtr>> loads;
    // The order of these five entries fixes the indices read from sprites below: 0 avatar, 1
    // frame, 2 insignia, 3 end-turn attack, 4 blast gauge.
    loads.push_back(stats->AvatarId ? _account.GetAvatarAsync(*stats->AvatarId, token) : NoProfilePicture());
    loads.push_back(stats->AvatarFrameId ? _account.GetAvatarFrameAsync(*stats->AvatarFrameId, token) : NoProfilePicture());
    // This load and the two after it are given no token, so they may run to their end after a
    // cancel; the check after WhenAll discards their result.
    loads.push_back(stats->EventInsigniaId ? _account.GetInsigniaAsync(*stats->EventInsigniaId) : NoProfilePicture());
    // An id "fire" asks for "fire-lvl1" here and would ask for "fire-complete" as a blast gauge.
    loads.push_back(_addressableService.GetSingleAsync<Platform::Sprite>(
        stats->AttackAnimationId.value_or("") + std::string(END_TURN_ATTACK_SUFFIX), true));
    loads.push_back(_addressableService.GetSingleAsync<Platform::Sprite>(
        stats->SpecialAttackBarId.value_or("") + std::string(BLAST_GAUGE_SUFFIX), true));
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    if (token.IsCancellationRequested()) co_return;

    Logic::UserCosmeticInfoModel& cosmetics = info->UserCosmeticInfo;
    cosmetics.AvatarId = stats->AvatarId;
    cosmetics.FrameId = stats->AvatarFrameId;
    cosmetics.InsigniaId = stats->EventInsigniaId;
    cosmetics.EndTurnAttackId = stats->AttackAnimationId;
    cosmetics.BlastGaugeId = stats->SpecialAttackBarId;
    cosmetics.AvatarSprite = sprites[0];
    cosmetics.FrameSprite = sprites[1];
    cosmetics.InsigniaSprite = sprites[2];
    cosmetics.EndTurnAttackSprite = sprites[3];
    cosmetics.BlastGaugeSprite = sprites[4];
    cosmetics.InsigniaLevel = stats->EventInsigniaLevel;
    // Published last, when ids and pictures are all in place, so no observer sees a half-filled
    // record.
    _currentProfileRx.SetValue(std::move(info));
}

void NewProfileDataService::UpdateRestrictedProfile(bool isRestricted) {
    _restrictedToken = CancellationTokenSourceExtensions::Renew(_restrictedToken);
    UpdateRestrictedProfileAsync(isRestricted, _restrictedToken->Token()).Forget();
}

Task<> NewProfileDataService::UpdateRestrictedProfileAsync(bool isRestricted, CancellationToken token) {
    // The write must end before the refresh starts, or the refresh could read back the old flag.
    co_await _net.UpdateRestrictedProfileAsync(isRestricted, token);
    if (token.IsCancellationRequested()) co_return;
    // The refreshed player carries what the server stored; the shown profile is not reloaded.
    (void)co_await _user.RefreshAsync(token);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
