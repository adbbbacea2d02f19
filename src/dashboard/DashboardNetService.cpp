/*
 * Turns each home screen call into one typed request and hands it to the network system's
 * RequestApiAsync. The methods share one shape: build the operation's request, with variables if
 * it has any, and pass a small selector that picks the operation's field out of the response.
 * Nothing is awaited here, so the caller gets the transport's task directly and its token travels
 * along.
 */
#include "dashboard/DashboardNetService.h"

#include "contracts/api/operations/InAppMailFindManyGQL.h"
#include "contracts/api/operations/UserAcknowledgeChampionNotificationGQL.h"
#include "contracts/api/operations/UserDevResetStateGQL.h"
#include "contracts/api/operations/UserGetDashboardInformationGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using DTO::TcgApi::FInAppMailFindManyPreview;
using DTO::TcgApi::FSuccess;
using DTO::TcgApi::FUserDashboardInformation;

Platform::Task<DashboardNetService::Response<FUserDashboardInformation>> DashboardNetService::GetDashboardAsync(
    std::optional<std::string> deckUuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserGetDashboardInformationGQL;
    GQL::Variables variables;
    // With no deck given, the input's DeckUuid stays an empty optional rather than becoming an
    // empty string.
    variables.Input.DeckUuid = std::move(deckUuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<FUserDashboardInformation>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserGetDashboardInformation; },
        std::move(token));
}

Platform::Task<DashboardNetService::Response<FSuccess>> DashboardNetService::AcknowledgeChampionAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserAcknowledgeChampionNotificationGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserAcknowledgeChampionNotification; }, std::move(token));
}

Platform::Task<Systems::Network::Http::NetworkResponse<bool>> DashboardNetService::ResetPvEAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserDevResetStateGQL;
    // Presence is tested before Success is read, so a missing result is never dereferenced. Both a
    // missing result and an unset Success come out as false; the value alone does not tell them
    // apart.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserDevResetState && response.UserDevResetState->Success; },
        std::move(token));
}

Platform::Task<DashboardNetService::Response<FInAppMailFindManyPreview>> DashboardNetService::HaveInboxMails(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailFindManyGQL;
    GQL::Variables variables;
    // Skip 0 and Take 999 ask for a single page from the first mail on; there is no loop here for
    // a second page.
    variables.Input.Skip = 0;
    variables.Input.Take = MAILS_TAKE;
    return _net.RequestApiAsync<GQL::Response, std::optional<FInAppMailFindManyPreview>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.InAppMailFindMany; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
