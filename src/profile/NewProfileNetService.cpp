/*
 * Translates the overlay's calls into GraphQL operations and sends them through the network system
 * held in _net. The methods share one shape: name the operation as GQL, fill its variables if it
 * has any, and pass a small function that picks the one wanted field out of the answer. Most
 * return the network task directly, so success, failure and data reach the caller in the response.
 * No result is stored here, so every call is a new request.
 */
#include "profile/NewProfileNetService.h"

#include "contracts/api/operations/AttackAnimationFindManyGQL.h"
#include "contracts/api/operations/AvatarFindManyGQL.h"
#include "contracts/api/operations/AvatarFrameFindManyGQL.h"
#include "contracts/api/operations/DuelHistoryFromPlayerGQL.h"
#include "contracts/api/operations/EmoteFindManyGQL.h"
#include "contracts/api/operations/EmoteUpdateSelectionGQL.h"
#include "contracts/api/operations/EventInsigniaFindManyGQL.h"
#include "contracts/api/operations/RedeemCodesClaimRewardGQL.h"
#include "contracts/api/operations/SpecialAttackBarFindManyGQL.h"
#include "contracts/api/operations/UserExtraUpdateOneGQL.h"
#include "contracts/api/operations/UserGetProfileStatsGQL.h"
#include "contracts/api/operations/UserGetProfileStatsV2GQL.h"
#include "contracts/api/operations/UserGetPublicProfileStatsGQL.h"
#include "contracts/api/operations/UserGetPublicProfileStatsV2GQL.h"
#include "contracts/api/operations/UserUpdateOneGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using namespace DTO::TcgApi;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// Strips blanks from both ends and keeps those inside. For "  AB 12\r\n" first is 2 and last is 6,
// so 5 characters from index 2 remain: "AB 12".
std::string TrimRedeemCode(const std::string& code) {
    constexpr const char* blanks = " \t\r\n\v\f";
    const size_t first = code.find_first_not_of(blanks);
    // An empty or all-blank code has no first character to keep; without this return, substr would
    // be given npos as its start and throw.
    if (first == std::string::npos) return std::string();
    const size_t last = code.find_last_not_of(blanks);
    return code.substr(first, last - first + 1);
}

}  // namespace

// Carries no id; NewProfileDataService uses it when the own profile is shown.
Task<NewProfileNetService::Response<FUserProfileStatsV2>> NewProfileNetService::UserGetProfileStatsV2Async(CancellationToken token) {
    using GQL = UserGetProfileStatsV2GQL;
    // The second type argument is what the picking function returns. It is optional because an
    // answer can lack the field, a case MapProfileStatAsync tests before reading.
    return _net->RequestApiAsync<GQL::Response, std::optional<FUserProfileStatsV2>>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserGetProfileStatsV2; }, std::move(token));
}

// Answers with the same record type as the own-profile request, which is why the caller can store
// either in one variable.
Task<NewProfileNetService::Response<FUserProfileStatsV2>> NewProfileNetService::UserGetPublicProfileStatsV2Async(
    std::string userUuid, CancellationToken token) {
    using GQL = UserGetPublicProfileStatsV2GQL;
    GQL::Variables variables;
    // The id was taken by value, so it can be moved into the request and does not depend on the
    // caller's string while the request runs.
    variables.Input.UserUuid = std::move(userUuid);
    return _net->RequestApiAsync<GQL::Response, std::optional<FUserProfileStatsV2>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserGetPublicProfileStatsV2; },
        std::move(token));
}

// Yields FUserProfileStats, a different type from the V2 requests above, so its result cannot be
// handed to MapProfileStatAsync.
Task<NewProfileNetService::Response<FUserProfileStats>> NewProfileNetService::UserGetProfileStatsAsync(CancellationToken token) {
    using GQL = UserGetProfileStatsGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<FUserProfileStats>>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserGetProfileStats; }, std::move(token));
}

Task<NewProfileNetService::Response<FUserProfileStats>> NewProfileNetService::UserGetPublicProfileStatsAsync(std::string userUuid,
                                                                                                            CancellationToken token) {
    using GQL = UserGetPublicProfileStatsGQL;
    GQL::Variables variables;
    variables.Input.UserUuid = std::move(userUuid);
    return _net->RequestApiAsync<GQL::Response, std::optional<FUserProfileStats>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserGetPublicProfileStats; },
        std::move(token));
}

// Sends no filter or page variables, like the other cosmetic list requests below, so a caller
// wanting a part of the list has to pick it out itself.
Task<NewProfileNetService::ListResponse<FGqlCosmetic>> NewProfileNetService::AvatarFindManyAsync(CancellationToken token) {
    using GQL = AvatarFindManyGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGqlCosmetic>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.AvatarFindMany; }, std::move(token));
}

Task<NewProfileNetService::ListResponse<FGqlCosmetic>> NewProfileNetService::AvatarFrameFindManyAsync(CancellationToken token) {
    using GQL = AvatarFrameFindManyGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGqlCosmetic>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.AvatarFrameFindMany; }, std::move(token));
}

// Insignias come as their own record type, while the other four kinds share FGqlCosmetic; code
// written for those four does not accept this list unchanged.
Task<NewProfileNetService::ListResponse<FGqlEventInsignia>> NewProfileNetService::EventInsigniaFindManyAsync(CancellationToken token) {
    using GQL = EventInsigniaFindManyGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGqlEventInsignia>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.EventInsigniaFindMany; }, std::move(token));
}

// What this code calls an end-turn attack is an attack animation in the API, as also in the
// AttackAnimationId of the profile statistics.
Task<NewProfileNetService::ListResponse<FGqlCosmetic>> NewProfileNetService::EndTurnAttackFindManyAsync(CancellationToken token) {
    using GQL = AttackAnimationFindManyGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGqlCosmetic>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.AttackAnimationFindMany; }, std::move(token));
}

// Likewise a blast gauge is a special attack bar in the API, matching SpecialAttackBarId in the
// statistics and in the update input.
Task<NewProfileNetService::ListResponse<FGqlCosmetic>> NewProfileNetService::BlastGaugeFindManyAsync(CancellationToken token) {
    using GQL = SpecialAttackBarFindManyGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGqlCosmetic>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.SpecialAttackBarFindMany; }, std::move(token));
}

Task<NewProfileNetService::ListResponse<FGqlEmote>> NewProfileNetService::EmoteFindManyAsync(CancellationToken token) {
    using GQL = EmoteFindManyGQL;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGqlEmote>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.EmoteFindMany; }, std::move(token));
}

Task<NewProfileNetService::Response<FSuccess>> NewProfileNetService::EmoteUpdateSelectionAsync(std::vector<std::string> emoteIds,
                                                                                              CancellationToken token) {
    using GQL = EmoteUpdateSelectionGQL;
    GQL::Variables variables;
    // Always a list, even an empty one: an unset field would not clear the selection.
    variables.Input.EmoteIds = std::move(emoteIds);
    return _net->RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.EmoteUpdateSelection; },
        std::move(token));
}

// Saves up to five choices in one request. The five ids have the same type, so the compiler does
// not notice two swapped arguments: the order is avatar, frame, insignia, end-turn attack, blast
// gauge.
Task<NewProfileNetService::Response<FCommandResult>> NewProfileNetService::UpdateUserCosmeticsAsync(
    CancellationToken token, std::optional<std::string> avatarId, std::optional<std::string> avatarFrameId,
    std::optional<std::string> insigniaId, std::optional<std::string> endTurnAttackId, std::optional<std::string> blastGaugeId) {
    using GQL = UserUpdateOneGQL;
    GQL::Variables variables;
    // An argument without a value leaves its input field without one too; an empty string would
    // instead be passed on as a value.
    variables.Input.AvatarId = std::move(avatarId);
    variables.Input.AvatarFrameId = std::move(avatarFrameId);
    variables.Input.EventInsigniaId = std::move(insigniaId);
    variables.Input.AttackAnimationId = std::move(endTurnAttackId);
    variables.Input.SpecialAttackBarId = std::move(blastGaugeId);
    return _net->RequestApiAsync<GQL::Response, std::optional<FCommandResult>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserUpdateOne; }, std::move(token));
}

// Pasted codes often bring spaces or a line break, so the code is trimmed before it is sent. A
// code of blanks only becomes an empty string and is still sent, leaving the refusal to the
// answer.
Task<NewProfileNetService::Response<FSuccess>> NewProfileNetService::RedeemCodeAsync(std::string code, CancellationToken token) {
    using GQL = RedeemCodesClaimRewardGQL;
    GQL::Variables variables;
    variables.Input.Code = TrimRedeemCode(code);
    return _net->RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.RedeemCodesClaimReward; },
        std::move(token));
}

// Asks for a single page starting at the first entry, at most DUEL_HISTORY_TAKE long; entries
// beyond it cannot be reached through this method.
Task<NewProfileNetService::ListResponse<FDuelHistory>> NewProfileNetService::DuelHistoryFromPlayerAsync(
    CancellationToken token, std::optional<DTO::TcgCommon::DuelType> type) {
    using GQL = DuelHistoryFromPlayerGQL;
    GQL::Variables variables;
    variables.Input.Skip = 0;
    variables.Input.Take = DUEL_HISTORY_TAKE;
    // Without a type the field stays unset, so the request names no kind of duel to filter by.
    variables.Input.Type = type;
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FDuelHistory>>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.DuelHistoryFromPlayer; },
        std::move(token));
}

Task<> NewProfileNetService::UpdateFeaturedCardAsync(std::string, int, CancellationToken token) {
    // The user-extra input has no field for a featured card: the request carries an empty input.
    using GQL = UserExtraUpdateOneGQL;
    (void)co_await _net->RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(GQL::Variables{}), [](const GQL::Response& response) { return response.UserExtraUpdateOne; },
        std::move(token));
}

// The answer is awaited but dropped, so the caller learns when the request has ended and not
// whether it was accepted. NewProfileDataService therefore refreshes the user afterwards to obtain
// the stored state.
Task<> NewProfileNetService::UpdateRestrictedProfileAsync(bool isRestricted, CancellationToken token) {
    using GQL = UserExtraUpdateOneGQL;
    GQL::Variables variables;
    // Assigned for false as well as true, so lifting the restriction is sent as an explicit value.
    // The other fields of the input are not touched here.
    variables.Input.RestrictProfile = isRestricted;
    (void)co_await _net->RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserExtraUpdateOne; },
        std::move(token));
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
