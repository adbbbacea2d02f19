/*
 * Turns each leaderboard query into a typed request and hands it to the NetworkSystem, whose task
 * is returned without being awaited here. The methods share one path: fill the operation's
 * Variables where it has input, wrap them in a Request, and pass a function that picks the one
 * wanted field out of the response. Nothing is stored between calls, and an empty field reaches
 * the caller as an empty optional.
 */
#include "profile/leaderboard/LeaderboardNetService.h"

#include <utility>

#include "contracts/api/operations/LeaderboardGetGlobalDataGQL.h"
#include "contracts/api/operations/LeaderboardRewardsGQL.h"
#include "contracts/api/operations/LeaderboardUserFindManyGQL.h"
#include "contracts/api/operations/LeaderboardUserFindTop3GQL.h"
#include "contracts/api/operations/UserGetPublicProfileStatsV2GQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::Leaderboard::Service {

using namespace DTO::TcgApi;
using DTO::TcgCommon::ERating;
using Platform::CancellationToken;
using Platform::Task;

Task<LeaderboardNetService::Response<FUserProfileStatsV2>> LeaderboardNetService::UserGetPublicProfileStatsAsync(
    std::string userUuid, CancellationToken token) {
    using GQL = UserGetPublicProfileStatsV2GQL;
    GQL::Variables variables;
    // The string was taken by value and is moved on here, so userUuid must not be read after this
    // line.
    variables.Input.UserUuid = std::move(userUuid);
    // The first type is the whole response, the second the part handed out. The function captures
    // nothing, so it can still run after this method has returned and its locals are gone.
    return _net->RequestApiAsync<GQL::Response, std::optional<FUserProfileStatsV2>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserGetPublicProfileStatsV2; },
        std::move(token));
}

Task<LeaderboardNetService::Response<FLeaderboardGlobalData>> LeaderboardNetService::LeaderboardGetGlobalDataAsync(
    CancellationToken token) {
    using GQL = LeaderboardGetGlobalDataGQL;
    // The request is built without Variables because this query takes no input.
    return _net->RequestApiAsync<GQL::Response, std::optional<FLeaderboardGlobalData>>(
        GQL::Request(), [](const GQL::Response& response) { return response.LeaderboardGetGlobalData; }, std::move(token));
}

Task<LeaderboardNetService::Response<FLeaderboardUserFindManyResult>> LeaderboardNetService::LeaderboardUserFindManyAsync(
    int limit, LeaderboardPosition position, ERating erating, CancellationToken token, LeaderboardType leaderboardType,
    int weekNumber) {
    using GQL = LeaderboardUserFindManyGQL;
    GQL::Variables variables;
    variables.Input.Limit = limit;
    variables.Input.Position = position;
    // The tier travels under the name Rank; it is an ERating, not a numeric place in the list.
    variables.Input.Rank = erating;
    variables.Input.Type = leaderboardType;
    // Sent exactly as given, without a range check, so the caller answers for a valid week.
    variables.Input.WeekNumber = weekNumber;
    return _net->RequestApiAsync<GQL::Response, std::optional<FLeaderboardUserFindManyResult>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.LeaderboardUserFindMany; },
        std::move(token));
}

// Has no limit to set, unlike the long list. For a podium that matches that list, pass the same
// type and week to both.
Task<LeaderboardNetService::Response<FLeaderboardUserFindTop3Result>> LeaderboardNetService::LeaderboardUserFindTop3Async(
    CancellationToken token, LeaderboardType leaderboardType, int weekNumber) {
    using GQL = LeaderboardUserFindTop3GQL;
    GQL::Variables variables;
    variables.Input.Type = leaderboardType;
    variables.Input.WeekNumber = weekNumber;
    return _net->RequestApiAsync<GQL::Response, std::optional<FLeaderboardUserFindTop3Result>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.LeaderboardUserFindTop3; },
        std::move(token));
}

Task<LeaderboardNetService::Response<FLeaderboardRewardsPreview>> LeaderboardNetService::LeaderboardUserFindRewardsAsync(
    CancellationToken token) {
    using GQL = LeaderboardRewardsGQL;
    // No week or tier is sent, so the caller has no say in which preview comes back.
    return _net->RequestApiAsync<GQL::Response, std::optional<FLeaderboardRewardsPreview>>(
        GQL::Request(), [](const GQL::Response& response) { return response.LeaderboardRewards; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Service
