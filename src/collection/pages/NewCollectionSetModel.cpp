/*
 * Turns the server's summary of one set into the counts and claim flags of its entry. The
 * constructor fills the whole model, while a refresh writes into an existing one and leaves the
 * totals alone. Both stop early for a prestige set and share the helpers for the claim flags and
 * the collab test.
 */
#include "collection/pages/NewCollectionSetModel.h"

#include <algorithm>

#include "contracts/api/records/FCollectionSetSummary.h"

namespace VMR::Core::Scenes::Main::NewCollection {

namespace {

using DTO::TcgApi::FCollectionSetSummary;
using DTO::TcgCommon::ECollectionMission;

// Only the first status of a mission counts; no status at all is "not told", not "nothing to claim".
std::optional<bool> SetModelClaimableOf(const FCollectionSetSummary& summary, ECollectionMission mission) {
    if (!summary.MissionsStatus) return std::nullopt;
    for (const auto& status : *summary.MissionsStatus) {
        if (status.Name != mission) continue;
        // A mission listed without thresholds counts as told, so the answer is false and not
        // absent. With thresholds, one claimable entry is enough: CanClaim values of false, true
        // give true, and an empty list gives false.
        if (!status.Thresholds) return false;
        return std::any_of(status.Thresholds->begin(), status.Thresholds->end(),
                           [](const auto& threshold) { return threshold.CanClaim; });
    }
    return std::nullopt;
}

bool SetModelIsCollab(const FCollectionSetSummary& summary) { return summary.Season == 2 && summary.Set == 2; }

}  // namespace

NewCollectionSetModel::NewCollectionSetModel(const FCollectionSetSummary& summary, std::shared_ptr<Platform::Sprite> boxSprite,
                                             std::string title)
    : SetData(summary.Season, summary.Set, summary.PhysicalSets.value_or(std::vector<int32_t>{})),
      IsPrestige(summary.IsPrestige),
      IsCollab(SetModelIsCollab(summary)),
      BoxSprite(std::move(boxSprite)),
      Title(std::move(title)) {
    // A prestige set keeps the defaults: counts and totals of 0 and three absent flags. For other
    // sets, a missing block likewise leaves its own pair at 0.
    if (IsPrestige) return;
    if (summary.FoilCardsData) {
        FoilCount = summary.FoilCardsData->UserCount;
        FoilMaxCount = summary.FoilCardsData->Total;
    }
    if (summary.CardsData) {
        CardsCount = summary.CardsData->UserCount;
        CardsMaxCount = summary.CardsData->Total;
    }
    if (summary.GradeSCardsData) {
        GradeCount = summary.GradeSCardsData->UserCount;
        GradeMaxCount = summary.GradeSCardsData->Total;
    }
    IsFoilClaimable = SetModelClaimableOf(summary, ECollectionMission::ALL_FOIL);
    IsCardClaimable = SetModelClaimableOf(summary, ECollectionMission::ALL_CARDS);
    IsMaxGradeClaimable = SetModelClaimableOf(summary, ECollectionMission::ALL_S);
}

void NewCollectionSetModel::UpdateSetOnRefresh(const FCollectionSetSummary& summary) {
    IsPrestige = summary.IsPrestige;
    IsCollab = SetModelIsCollab(summary);
    if (IsPrestige) return;
    // A block missing from this answer leaves the previous count standing, whereas the flags below
    // are overwritten each time and can go back to absent.
    if (summary.FoilCardsData) FoilCount = summary.FoilCardsData->UserCount;
    if (summary.CardsData) CardsCount = summary.CardsData->UserCount;
    if (summary.GradeSCardsData) GradeCount = summary.GradeSCardsData->UserCount;
    IsFoilClaimable = SetModelClaimableOf(summary, ECollectionMission::ALL_FOIL);
    IsCardClaimable = SetModelClaimableOf(summary, ECollectionMission::ALL_CARDS);
    IsMaxGradeClaimable = SetModelClaimableOf(summary, ECollectionMission::ALL_S);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
