/*
 * Asks the server for the set summaries through the shared network system and hands on just the
 * list field of the reply. An absent list stays absent, distinct from an empty one.
 */
#include "collection/pages/NewCollectionSetsNetService.h"

#include "contracts/api/operations/GetSummaryCollectionGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection {

Platform::Task<NewCollectionSetsNetService::Response> NewCollectionSetsNetService::GetSetsAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::GetSummaryCollectionGQL;
    return _net.RequestApiAsync<GQL::Response, Summaries>(
        GQL::Request(), [](const GQL::Response& response) { return response.GetSummaryCollection; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
