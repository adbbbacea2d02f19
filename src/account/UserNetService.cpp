/*
 * Builds the GraphQL request for each of the player's operations and returns the network system's
 * task for it. Every method follows the same path: fill the variables if the operation has some,
 * send, and let a lambda pick the operation's one field out of the response. Nothing is stored
 * here, so keeping the fetched user is left to the caller.
 */
#include "account/UserNetService.h"

#include "contracts/api/operations/UserFindCurrentGQL.h"
#include "contracts/api/operations/UserGetPublicProfileStatsGQL.h"
#include "contracts/api/operations/UserUpdateOneGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::User {

using DTO::TcgApi::FCommandResult;
using DTO::TcgApi::FUser;
using DTO::TcgApi::FUserProfileStats;

Platform::Task<UserNetService::Response<std::optional<FUser>>> UserNetService::GetUserAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserFindCurrentGQL;
    // The request carries no user id. A successful response may still hold an empty optional,
    // which UserService::RefreshAsync stores as no user.
    return _net.RequestApiAsync<GQL::Response, std::optional<FUser>>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserFindCurrent; }, std::move(token));
}

Platform::Task<UserNetService::Response<std::optional<FUserProfileStats>>> UserNetService::GetUserPublicProfileStatsAsync(
    std::string userUuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserGetPublicProfileStatsGQL;
    GQL::Variables variables;
    // Unlike GetUserAsync, this names the player whose statistics are wanted, so it is not bound
    // to the current user.
    variables.Input.UserUuid = std::move(userUuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<FUserProfileStats>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserGetPublicProfileStats; },
        std::move(token));
}

Platform::Task<UserNetService::Response<std::optional<FCommandResult>>> UserNetService::UpdateLanguageAsync(
    DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserUpdateOneGQL;
    GQL::Variables variables;
    // Only the language is filled in; the other input fields, if there are some, keep their
    // defaults.
    variables.Input.LanguageCode = language;
    return _net.RequestApiAsync<GQL::Response, std::optional<FCommandResult>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserUpdateOne; },
        std::move(token));
}

}  // namespace VMR::Core::Services::User
