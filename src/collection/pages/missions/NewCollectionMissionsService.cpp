/*
 * Reduces network responses to an optional for the screens and ties a successful claim to the
 * collection's claimable flags. Callers see an empty value for a failed request and for a success
 * without data alike, so they cannot tell the two apart.
 */
#include "collection/pages/missions/NewCollectionMissionsService.h"

#include "collection/pages/missions/NewCollectionMissionsNetService.h"
#include "collection/shell/NewCollectionProductsService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

Platform::Task<NewCollectionMissionsService::Status> NewCollectionMissionsService::GetCollectionMissionsStatus(int season, int set,
                                                                                                             Platform::CancellationToken token) {
    auto response = co_await _net.GetCollectionMissionsStatus(season, set, std::move(token));
    if (!response.IsSuccess()) co_return std::nullopt;
    co_return response.Data();
}

Platform::Task<NewCollectionMissionsService::Claim> NewCollectionMissionsService::ClaimCollectionMission(int season, int set,
                                                                                                       Platform::CancellationToken token) {
    auto response = co_await _net.ClaimCollectionMission(season, set, std::move(token));
    // A success without data counts as no claim, so the flags below stay set.
    if (!response.IsSuccess() || !response.Data()) co_return std::nullopt;
    // Cleared before the result is handed back, so the caller already finds the flags down when it
    // goes on.
    _products.ClearClaimableMissionsRewardsFlags();
    co_return response.Data();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
