/*
 * Turns each service call into one GraphQL request and hands back the network layer's task. Every
 * method follows the same path: build the operation's request, name the response type, and give a
 * small function that picks the operation's field out of that response. Nothing is cached, retried
 * or checked here, so callers look at the returned response for failure and pass a token to
 * cancel.
 */
#include "missions/event/EventNetService.h"

#include "contracts/api/operations/DuelPveGetRaidInformationGQL.h"
#include "contracts/api/operations/EventGetInformationsGQL.h"
#include "contracts/api/operations/EventInsigniaBuyInsigniaGQL.h"
#include "contracts/api/operations/EventInsigniaBuyLevelGQL.h"
#include "contracts/api/operations/EventInsigniaBuyLevelPreviewGQL.h"
#include "contracts/api/operations/EventInsigniaClaimRewardGQL.h"
#include "contracts/api/operations/EventInsigniaGetStatusGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Event {

using namespace DTO::TcgApi;

// The answer is a list, of which HappeningEventService uses only the first entry, so the order in
// which the server lists events matters.
Platform::Task<EventNetService::Response<std::vector<FEventInformations>>> EventNetService::GetHappeningEventAsync(
    Platform::CancellationToken token) {
    using GQL = EventGetInformationsGQL;
    // The second type argument has to be the optional form, since Response<T> stands for a
    // NetworkResponse of std::optional<T>. The picking function returns its field by value, so the
    // result doesn't point into the parsed response.
    return _net.RequestApiAsync<GQL::Response, std::optional<std::vector<FEventInformations>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.EventGetInformations; }, std::move(token));
}

Platform::Task<EventNetService::Response<FEventInsigniaStatus>> EventNetService::GetInsigniatatusAync(Platform::CancellationToken token) {
    using GQL = EventInsigniaGetStatusGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FEventInsigniaStatus>>(
        GQL::Request(), [](const GQL::Response& response) { return response.EventInsigniaGetStatus; }, std::move(token));
}

Platform::Task<EventNetService::Response<FSuccess>> EventNetService::BuyInsigniaAsync(Platform::CancellationToken token) {
    using GQL = EventInsigniaBuyInsigniaGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(), [](const GQL::Response& response) { return response.EventInsigniaBuyInsignia; }, std::move(token));
}

// Takes no reward or level: the request has no variables, so what gets claimed is not chosen here.
Platform::Task<EventNetService::Response<std::vector<FGrantedReward>>> EventNetService::ClaimRewardsAsync(Platform::CancellationToken token) {
    using GQL = EventInsigniaClaimRewardGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<std::vector<FGrantedReward>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.EventInsigniaClaimReward; }, std::move(token));
}

// Sends the same LevelsToBuy input as the purchase below, but as a different operation. The number
// goes out as given, without a range check.
Platform::Task<EventNetService::Response<FEventInsigniaBuyLevelPreview>> EventNetService::PreviewEventInsigniaBuyLevelAsync(
    int levelsToBuy, Platform::CancellationToken token) {
    using GQL = EventInsigniaBuyLevelPreviewGQL;
    GQL::Variables variables;
    variables.Input.LevelsToBuy = levelsToBuy;
    return _net.RequestApiAsync<GQL::Response, std::optional<FEventInsigniaBuyLevelPreview>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.EventInsigniaBuyLevelPreview; },
        std::move(token));
}

// Doesn't depend on an earlier preview: a caller that showed one has to pass the same number again
// to buy what was shown.
Platform::Task<EventNetService::Response<FSuccess>> EventNetService::EventInsigniaBuyLevelAsync(int levelsToBuy,
                                                                                                Platform::CancellationToken token) {
    using GQL = EventInsigniaBuyLevelGQL;
    GQL::Variables variables;
    variables.Input.LevelsToBuy = levelsToBuy;
    return _net.RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.EventInsigniaBuyLevel; }, std::move(token));
}

// Shares the network system with the event calls but uses a duel operation, so its answer is a
// separate record.
Platform::Task<EventNetService::Response<FRaidInformation>> EventNetService::GetRaidInformationsAsync(Platform::CancellationToken token) {
    using GQL = DuelPveGetRaidInformationGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FRaidInformation>>(
        GQL::Request(), [](const GQL::Response& response) { return response.DuelPveGetRaidInformation; }, std::move(token));
}

}  // namespace VMR::Core::Services::Event
