/*
 * Shows the card collection of the player's own profile, one set at a time. A profile change hands
 * its statistics to the stat service, waits for them to be mapped, creates the carousel's boxes
 * and selects one. The carousel's focus event then selects the season in the stat service, and
 * DisplayedSeasonRx brings that season back to OnSeasonDisplayChange, which writes the totals,
 * rarities and advancements. For another player's profile the panel is hidden.
 */
#include "profile/logic/NewProfileCollectionStatsManager.h"

#include <cmath>

#include "contracts/helpers/StringUtils.h"
#include "profile/NewCollectionStatService.h"
#include "profile/NewProfileDataService.h"
#include "profile/NewProfileService.h"
#include "profile/ui/NewProfileSetSelectionUIController.h"
#include "profile/ui/NewProfileSetStatsUIController.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/CarouselController.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

using namespace Platform;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardRarity;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewProfileCollectionStatsManager::NewProfileCollectionStatsManager(UI::NewProfileSetStatsUIController& ui,
                                                                   UI::NewProfileSetSelectionUIController& uiSelection,
                                                                   Service::NewProfileDataService& profileData, Service::NewProfileService& profile,
                                                                   Service::NewCollectionStatService& stat,
                                                                   Services::Localization::LocalizationService& localization)
    : _ui(ui), _uiSelection(uiSelection), _profileData(profileData), _profile(profile), _stat(stat), _localization(localization) {}

// Cancels the waits of a running OnProfileInfoChange, which uses members of this object after each
// of them.
NewProfileCollectionStatsManager::~NewProfileCollectionStatsManager() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void NewProfileCollectionStatsManager::Initialize() {
    // Created before the subscriptions, because the profile callback reads it and may run as soon
    // as it subscribes.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _lifeDisposables.Add(_profileData.CurrentProfileRx().Subscribe([this](const Service::NewProfileDataService::InfoPtr& model) {
        OnProfileInfoChange(model, _lifeToken->Token()).Forget();
    }));
    if (auto* carousel = _uiSelection.CarouselController())
        _lifeDisposables.Add(carousel->FocusItemEvent().Subscribe([this](int index) { _stat.SelectSeason(index); }));
    _lifeDisposables.Add(_stat.DisplayedSeasonRx().Subscribe([this](const SeasonStatModelPtr& season) { OnSeasonDisplayChange(season); }));
}

void NewProfileCollectionStatsManager::Dispose() {
    // Subscriptions end before the token, so no further profile change starts work on a cancelled
    // one.
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

// These rarities show their counts without a fill or a completed state.
bool NewProfileCollectionStatsManager::HasNoGauge(CardRarity rarity) {
    return rarity == CardRarity::SPECIAL_RARE || rarity == CardRarity::EXCLUSIVE || rarity == CardRarity::DIVINE || rarity == CardRarity::UNIQUE;
}

float NewProfileCollectionStatsManager::Fill(int owned, int over) {
    // A maximum of 0 cannot be divided by: 0 of 0 counts as full, 3 of 0 as empty. Otherwise 3 of
    // 12 gives 0.25.
    if (over <= 0) return owned == over ? 1.0f : 0.0f;
    return static_cast<float>(owned) / static_cast<float>(over);
}

Task<> NewProfileCollectionStatsManager::OnProfileInfoChange(std::shared_ptr<const NewProfileInfoModel> model, CancellationToken token) {
    if (!_profile.IsOwnProfile) {
        _ui.HideAll();
        co_return;
    }
    if (!model) {
        _ui.EnableContainer(false);
        co_return;
    }
    _ui.EnableLoading(true);
    // Read before SetData, which may finish a mapping at once; read afterwards, the count would
    // already include it and the wait would be for another one. With 3 read here, the wait ends at
    // 4.
    const int ended = _stat.MappingsEnded;
    _stat.SetData(model->CollectionStat);
    // Until this mapping ended, with or without a set: a profile without sets does not keep the spinner.
    co_await WaitUntil([this, ended] { return _stat.MappingsEnded > ended; }, token);
    if (!_stat.SeasonsStat || _stat.SeasonsStat->empty()) {
        _ui.EnableLoading(false);
        co_return;
    }
    SetupCarouselElements();
    _ui.ShowAll();
    // Without a bundle the carousel still centres the shown set's box: it opens on its middle box otherwise.
    const auto& bundle = _profile.Bundle;
    // With a bundle the search starts from 0, so a bundle whose season and set match no entry
    // opens the first set.
    int index = bundle ? 0 : _stat.SeasonIndex;
    for (size_t i = 0; bundle && i < _stat.SeasonsStat->size(); ++i) {
        const auto& set = (*_stat.SeasonsStat)[i];
        if (set && set->Season == bundle->Season && set->Set == bundle->Set) {
            index = static_cast<int>(i);
            break;
        }
    }
    co_await NextFrame(token);
    // The carousel collects its boxes on its first shown frame, and then snaps to the box nearest its
    // middle: only a selection after that frame holds.
    auto* carousel = _uiSelection.CarouselController();
    // An inactive carousel gets no shown frame in which to collect its boxes, so waiting for them
    // would hold this task until the token is cancelled.
    if (carousel && carousel->GetGameObject().ActiveInHierarchy()) {
        co_await WaitUntil([carousel] { return carousel->ItemCount() > 0; }, token);
        // The boxes being there does not mean the snap is over; one more frame lets it pass, or it
        // would override the selection below.
        co_await NextFrame(token);
    }
    // The carousel's focus event shows the set.
    if (carousel) carousel->Select(index);
}

void NewProfileCollectionStatsManager::SetupCarouselElements() {
    // The boxes are created once, so a later profile change does not add a second row of them.
    if (_carouselIsInitialized) return;
    _carouselIsInitialized = true;
    if (_stat.SeasonsStat)
        for (size_t i = 0; i < _stat.SeasonsStat->size(); ++i)
            if (const auto& model = (*_stat.SeasonsStat)[i]) _uiSelection.CreateBox(model->SeasonBoxSprite, static_cast<int>(i));
    // Selects a set without the carousel, whose focus event otherwise does this.
    _stat.SelectSeason(0);
}

void NewProfileCollectionStatsManager::OnSeasonDisplayChange(const SeasonStatModelPtr& season) {
    // No season to show: on the own profile only the container is switched off, on another
    // player's everything is hidden.
    if (!season) {
        if (_profile.IsOwnProfile)
            _ui.EnableContainer(false);
        else
            _ui.HideAll();
        return;
    }
    // Counts over all three advancements: 10 + 5 + 1 owned of 20 + 10 + 2 gives "16" and "32". The
    // set is complete only when both sums are equal.
    const int current = season->StandardCount + season->AlternativeCount + season->ComboCount;
    const int max = season->MaxStandardCount + season->MaxAlternativeCount + season->MaxComboCount;
    // The cast cuts the decimals off, so 99.9 reads "99" and is not announced as 100, while the
    // bar is filled to 0.999.
    const std::string completion = std::to_string(static_cast<int>(season->TotalCompletion));
    _ui.SetSet(season->SeasonBackgroundSprite, season->SeasonBlast, season->SeasonName,
               Utils::StringUtils::ToUpper(_localization.Get("profile/collection/completion", {completion})), season->TotalCompletion / 100.0f,
               std::to_string(current), std::to_string(max), current == max);
    // Goes through every rarity in the enum table instead of those in the season, so that rows the
    // season lacks are reset as well.
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<CardRarity>.Names) {
        const CardRarity rarity = entry.Value;
        const RarityCountModel* found = nullptr;
        for (const auto& count : season->RaritiesCount)
            if (count.Rarity == rarity) {
                found = &count;
                break;
            }
        const bool showFill = !HasNoGauge(rarity);
        // Clears the texts and the fill, which would otherwise still show the previously displayed
        // set. Only this case passes false as the last argument.
        if (!found) {
            _ui.SetRarityInfos(rarity, "", "", 0.0f, showFill, false, false);
            continue;
        }
        const std::string over = found->Over ? std::to_string(*found->Over) : std::string();
        // The counts are still written, but even 2 of 2 is not passed on as completed.
        if (!showFill) {
            _ui.SetRarityInfos(rarity, std::to_string(found->Owned), over, 0.0f, false, false, true);
            continue;
        }
        // Without a known maximum the gauge stays empty, its text is blank and the rarity cannot
        // be completed.
        const float fill = found->Over ? Fill(found->Owned, *found->Over) : 0.0f;
        _ui.SetRarityInfos(rarity, std::to_string(found->Owned), over, fill, true, found->Over && *found->Over == found->Owned, true);
    }
    // Pairs each advancement with its own count and maximum, so the loop below treats all three
    // alike. An advancement with 0 of 0 cards appears full and completed, as Fill returns 1 for
    // it.
    const struct {
        CardAdvancement Advancement;
        int Count, Max;
    } advancements[] = {{CardAdvancement::STANDARD, season->StandardCount, season->MaxStandardCount},
                        {CardAdvancement::ALTERNATIVE, season->AlternativeCount, season->MaxAlternativeCount},
                        {CardAdvancement::COMBO, season->ComboCount, season->MaxComboCount}};
    for (const auto& row : advancements)
        _ui.SetAdvancementInfos(row.Advancement, std::to_string(row.Count), std::to_string(row.Max), Fill(row.Count, row.Max), row.Count == row.Max,
                                true);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
