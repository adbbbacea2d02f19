/*
 * Turns the collection statistics into one model per set and publishes the one in focus. SetData
 * starts a mapping, which asks for the sets' pictures and blasts together, waits for them, builds
 * the models in the order of the statistics and then replaces SeasonsStat as a whole. SelectSeason
 * moves the focus within that list, and the chosen index carries over to the next mapping as long
 * as it still fits.
 */
#include "profile/NewCollectionStatService.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/api/operations/DeckFindManySpecialAttackGQL.h"
#include "contracts/helpers/CardUtils.h"
#include "net/NetworkSystem.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using namespace Platform;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardRarity;
using DTO::TcgCommon::SpecialAttack;
using Logic::RarityCountModel;
using Logic::SeasonStatModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace CollectionStatOrder {

// Positions in the highest-first order; the rows show the reverse, COMMON on top.
int PositionOf(CardRarity rarity) {
    const auto& order = Utils::CardUtils::RARITIES_ORDER;
    const auto found = std::find(order.begin(), order.end(), rarity);
    // A rarity outside the order gets -1, below every real position, which the descending sort in
    // SortRarities puts at the end.
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// Works on its own copy of the text and replaces the first {0} and the first {1}, each three
// characters long: "entity/set/{0}/{1}" with season 2 and set 1 becomes "entity/set/2/1". A
// placeholder that isn't there is passed over.
std::string Fill(std::string format, int season, int set) {
    const auto first = format.find("{0}");
    if (first != std::string::npos) format.replace(first, 3, std::to_string(season));
    const auto second = format.find("{1}");
    if (second != std::string::npos) format.replace(second, 3, std::to_string(set));
    return format;
}

}  // namespace CollectionStatOrder

NewCollectionStatService::NewCollectionStatService(Services::Addressables::GlobalCardExtrasService& extras,
                                                   Services::Addressables::AddressablesService& addressables,
                                                   Services::Localization::LocalizationService& localization, Systems::Network::NetworkSystem& net,
                                                   Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons)
    : _extras(extras), _addressables(addressables), _localization(localization), _net(net), _blastIcons(blastIcons) {}

NewCollectionStatService::~NewCollectionStatService() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void NewCollectionStatService::Initialize() { _lifeToken = std::make_unique<CancellationTokenSource>(); }

void NewCollectionStatService::Dispose() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void NewCollectionStatService::SetData(std::optional<DTO::TcgApi::FCollectionStatistics> stat) {
    // Before Initialize there is no source yet, so the mapping runs with a default token that
    // isn't tied to the service's life.
    MapDataAsync(std::move(stat), _lifeToken ? _lifeToken->Token() : CancellationToken{}).Forget();
}

void NewCollectionStatService::SelectSeason(int index) {
    // An index outside the list, or a call before a mapping has ended, changes neither the focus
    // nor the displayed set.
    if (!SeasonsStat || index < 0 || static_cast<size_t>(index) >= SeasonsStat->size()) return;
    // Stored before the set is published, so whoever reacts to the set reads the index that
    // belongs to it.
    SeasonIndex = index;
    _displayedSeasonRx->SetValue((*SeasonsStat)[static_cast<size_t>(index)]);
}

Task<NewCollectionStatService::Blasts> NewCollectionStatService::RequestAllSeasonsSAAsync(CancellationToken token) {
    using GQL = DTO::TcgApi::DeckFindManySpecialAttackGQL;
    // Hands back the network call's own task without waiting; the lambda picks the one field of
    // the response that callers need.
    return _net.RequestApiAsync<GQL::Response, std::optional<std::vector<DTO::TcgApi::FDeckSpecialAttack>>>(
        GQL::Request(), [](const GQL::Response& response) { return response.DeckFindManySpecialAttack; }, std::move(token));
}

void NewCollectionStatService::SortRarities(std::vector<RarityCountModel>& rarities) {
    // Sorts by descending position: UNIQUE stands at 0 in the highest-first order, so it comes
    // after the rarities with larger positions, and -1 comes after UNIQUE. The comparison has to
    // stay strict, since the sort requires that equal elements don't precede each other.
    std::stable_sort(rarities.begin(), rarities.end(), [](const RarityCountModel& a, const RarityCountModel& b) {
        return CollectionStatOrder::PositionOf(a.Rarity) > CollectionStatOrder::PositionOf(b.Rarity);
    });
}

Task<> NewCollectionStatService::MapDataAsync(std::optional<DTO::TcgApi::FCollectionStatistics> stat, CancellationToken token) {
    std::vector<Logic::SeasonStatModelPtr> result;
    std::vector<std::tuple<int, int, SpecialAttack>> blasts;
    // Copied into the coroutine's frame. Absent statistics or absent seasons give an empty vector,
    // so the mapping still runs through and ends with an empty list.
    const auto seasons = stat && stat->Seasons ? *stat->Seasons : std::vector<DTO::TcgApi::FCollectionSeasonStatistics>{};
    // Every set's pictures are asked for at once, with the sets' blasts, released with the main scene: one
    // after the other, their loads' frames added up and kept the panel loading for seconds on a slow machine.
    std::vector<std::pair<Task<std::shared_ptr<Sprite>>, Task<std::shared_ptr<Sprite>>>> pictures;
    pictures.reserve(seasons.size());
    // One pair per season in the same order, since the loop below finds a set's pictures by its
    // index. Season 1, set 2 asks for "ui-s-profile-collection-bg-s1-2" and
    // "ui-s-collection-box-s1-2".
    for (const auto& season : seasons)
        pictures.emplace_back(
            _addressables.GetSingleAsync<Sprite>(CollectionStatOrder::Fill("ui-s-profile-collection-bg-s{0}-{1}", season.Season, season.Set), true),
            _addressables.GetSingleAsync<Sprite>(CollectionStatOrder::Fill("ui-s-collection-box-s{0}-{1}", season.Season, season.Set), true));
    auto request = RequestAllSeasonsSAAsync(token);
    const Blasts response = co_await request;
    // A failed request costs only the blast icons: the list stays empty and the sets are mapped
    // without them.
    if (response.IsSuccess() && !token.IsCancellationRequested() && response.Data())
        for (const auto& entry : *response.Data()) blasts.emplace_back(entry.Season, entry.Set, entry.SpecialAttack);
    for (size_t index = 0; index < seasons.size(); ++index) {
        const auto& season = seasons[index];
        auto model = std::make_shared<SeasonStatModel>();
        model->Season = season.Season;
        model->Set = season.Set;
        // Bound by reference, so the tasks are awaited where they lie in the vector.
        auto& [background, box] = pictures[index];
        model->SeasonBackgroundSprite = co_await background;
        model->SeasonBoxSprite = co_await box;
        // Leaving here drops the models built so far: SeasonsStat keeps its former list and
        // MappingsEnded isn't raised.
        if (token.IsCancellationRequested()) co_return;
        // The first entry with both the same season and the same set decides; later ones are
        // ignored.
        for (const auto& [s, set, blast] : blasts)
            if (s == season.Season && set == season.Set) {
                model->SeasonBlast = _blastIcons.GetIcon(blast, BLAST_LEVEL);
                break;
            }
        model->SeasonName = _localization.Get(CollectionStatOrder::Fill("entity/set/{0}/{1}", season.Season, season.Set));
        // Cut and not rounded: 99.7 becomes 99, so a set short of 100 doesn't read as complete.
        model->TotalCompletion = std::trunc(season.Completion);
        for (const auto& rarity : season.Rarities.value_or(std::vector<DTO::TcgApi::FCollectionSeasonRarityStatistics>{}))
            model->RaritiesCount.push_back({_extras.GetRaritySprite(rarity.Rarity), rarity.Over, rarity.Owned, rarity.Rarity});
        SortRarities(model->RaritiesCount);
        for (const auto& advancement : season.Advancements.value_or(std::vector<DTO::TcgApi::FCollectionSeasonAdvancementStatistics>{})) {
            // Owned is the count and Over its maximum. A kind that the answer leaves out keeps the
            // model's initial values, and a kind without a case here is skipped.
            switch (advancement.Advancement) {
                case CardAdvancement::STANDARD:
                    model->StandardCount = advancement.Owned;
                    model->MaxStandardCount = advancement.Over;
                    break;
                case CardAdvancement::ALTERNATIVE:
                    model->AlternativeCount = advancement.Owned;
                    model->MaxAlternativeCount = advancement.Over;
                    break;
                case CardAdvancement::COMBO:
                    model->ComboCount = advancement.Owned;
                    model->MaxComboCount = advancement.Over;
                    break;
                default: break;
            }
        }
        result.push_back(std::move(model));
    }
    // Replaced only now that every set is mapped, so readers don't meet a half-filled list.
    SeasonsStat = std::move(result);
    // Raised before the return below, so that a mapping without a set counts too. In that case the
    // displayed set stays as it was.
    ++MappingsEnded;
    if (SeasonsStat->empty()) co_return;
    // The focus survives a new mapping where it can: index 2 stays with three sets, while index 4
    // falls back to 0.
    if (SeasonIndex < 0 || static_cast<size_t>(SeasonIndex) >= SeasonsStat->size()) SeasonIndex = 0;
    _displayedSeasonRx->SetValue((*SeasonsStat)[static_cast<size_t>(SeasonIndex)]);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
