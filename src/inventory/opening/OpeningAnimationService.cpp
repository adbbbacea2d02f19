/*
 * Turns a chest key and its cards into one overlay request and holds that request until it ends.
 * PlayOpeningAnimation looks the key up, stores the matching model and passes the cards to
 * PlayAnimation, which filters them, adds the overlay scene and suspends until Close is called or
 * the token is cancelled. The request lives in member fields, so these must be filled before the
 * scene is added and may be cleared only after the wait. Two overlapping calls would overwrite
 * each other's fields.
 */
#include "inventory/opening/OpeningAnimationService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>

#include "cards/CardModel.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "platform/task/Awaiters.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Service {

using namespace Platform;
using DTO::TcgCommon::CardRarity;

namespace DisplayCardChoice {

// From the most common to the rarest.
int RarityRank(CardRarity rarity) {
    // The position in this array is the rank, whatever the enum's own values are: COMMON gives 0,
    // UNIQUE gives 8. Moving an entry changes which cards survive the cut in ExtractCardToDisplay.
    static constexpr CardRarity ORDER[] = {CardRarity::COMMON,       CardRarity::UNCOMMON,  CardRarity::RARE,
                                           CardRarity::ULTRA_RARE,   CardRarity::MYTHIC,    CardRarity::SPECIAL_RARE,
                                           CardRarity::EXCLUSIVE,    CardRarity::DIVINE,    CardRarity::UNIQUE};
    for (int rank = 0; rank < static_cast<int>(std::size(ORDER)); ++rank)
        if (ORDER[rank] == rarity) return rank;
    // A rarity not listed above ranks below COMMON, so its cards are the first to be cut.
    return -1;
}

}  // namespace DisplayCardChoice

OpeningAnimationService::OpeningAnimationService(Services::Navigation::NavigationService& navigation, Asset::DisplayAnimationLibrary& displays,
                                                 BoosterAnimation::Asset::BoosterAnimationLibrary& boosters)
    : _navigation(&navigation), _displays(&displays), _boosters(&boosters) {}

bool OpeningAnimationService::KeyExist(const std::string& key) const {
    // The protected default constructor leaves the library pointers null; such an instance answers
    // that no key exists.
    if (!_displays) return false;
    const auto& models = _displays->Models();
    return std::any_of(models.begin(), models.end(), [&key](const Asset::DisplayAnimationModel& model) { return model.Key == key; });
}

Task<> OpeningAnimationService::PlayOpeningAnimation(std::string key, std::vector<CardPtr> cardModels, int boosterCount,
                                                     CancellationToken token) {
    const Asset::DisplayAnimationModel* display = nullptr;
    const BoosterAnimation::Logic::BoosterAnimationParameters* booster = nullptr;
    if (_displays)
        for (const auto& model : _displays->Models())
            if (model.Key == key) {
                display = &model;
                break;
            }
    if (display) {
        // A copy, so the request does not depend on the library's entry while the overlay is up.
        _currentDisplayModel = *display;
        co_await PlayAnimation(std::move(cardModels), token);
    } else if (booster = _boosters ? _boosters->GetBoosterAnimationByKey(key) : nullptr; booster) {
        // Reached only when no display model has the key: a key found in both libraries plays as a
        // display box.
        _currentBoosterModel = *booster;
        _boosterCount = boosterCount;
        co_await PlayAnimation(std::move(cardModels), token);
    } else {
        // An unknown key is only logged. The task still completes normally, so the caller goes on
        // as if an animation had played.
        Utils::Logging::Log::Error("No display or booster animation found associated with key " + key, std::string_view{});
    }
    // A failed or cancelled add returns normally from PlayAnimation, so those requests are cleared
    // here too.
    _boosterCount = 1;
    _currentBoosterModel.reset();
    _currentDisplayModel.reset();
    _cardModels.reset();
}

Task<> OpeningAnimationService::PlayAnimation(std::vector<CardPtr> cardModels, CancellationToken token) {
    bool added = true;
    _cardModels = cardModels.empty() ? std::vector<CardPtr>{} : ExtractCardToDisplay(cardModels);
    // Must be reset before the overlay is added: the flag left by the previous request would end
    // the new wait at once.
    _closed = false;
    Task<> add = _navigation->AddTransitionSceneAsync(std::string(SCENE_NAME));
    try {
        co_await add;
    } catch (const OperationCanceledException&) {
        // Cancellation while adding is an ordinary end and is not logged, unlike the failures
        // below. Neither reaches the caller as an exception.
        added = false;
    } catch (const std::exception& error) {
        _log.Error(std::string("The opening overlay could not be shown: ") + error.what());
        added = false;
    }
    // Nothing would ever close a request whose overlay the navigation does not hold.
    if (added && !_navigation->IsTransitionSceneLoaded(SCENE_NAME)) {
        _log.Error("The opening overlay was refused");
        added = false;
    }
    if (!added) co_return;
    // Cancellation is one of the polled conditions rather than an argument of the wait, so it ends
    // the wait by a normal return and the removal of the overlay below still runs.
    std::function<bool()> done = [this, owner = Platform::LifetimeOf(*this), token] { return owner.HasGone() || _closed || token.IsCancellationRequested(); };
    co_await WaitUntil(done);
    _navigation->RemoveTransitionSceneAsync(std::string(SCENE_NAME)).Forget();
}

// Only raises a flag; the waiting PlayAnimation sees it at its next check and does the removal. A
// second call changes nothing more, and a call with no request pending is undone when the next one
// starts.
void OpeningAnimationService::Close() {
    Utils::Logging::Log::Info(" ----------------- Close display animation service", std::string_view{});
    _closed = true;
}

std::vector<OpeningAnimationService::CardPtr> OpeningAnimationService::ExtractCardToDisplay(const std::vector<CardPtr>& rawDisplayContent) {
    // The main season: the most cards, the earliest first card on a tie.
    std::vector<std::pair<int, int>> seasons;  // season, count, in order of first appearance
    // EXCLUSIVE cards count towards their season here although the next loop drops them, so they
    // can decide which season is the main one.
    for (const auto& card : rawDisplayContent) {
        if (!card) continue;
        auto found = std::find_if(seasons.begin(), seasons.end(), [&card](const auto& entry) { return entry.first == card->Season; });
        if (found == seasons.end()) seasons.emplace_back(card->Season, 1);
        else ++found->second;
    }
    if (seasons.empty()) return {};
    // Starting from the first season and replacing it only on a strictly higher count settles
    // ties. Seasons 3, 5, 5, 3 give the counts (3, 2) and (5, 2); 2 is not more than 2, so season
    // 3 stays.
    int mainSeason = seasons.front().first;
    int mostCards = seasons.front().second;
    for (const auto& [season, count] : seasons)
        if (count > mostCards) mainSeason = season, mostCards = count;

    // One card per IAN, in order of first appearance: the strongest, the earlier on a tie.
    std::vector<CardPtr> kept;
    for (const auto& card : rawDisplayContent) {
        if (!card || card->Season != mainSeason || card->Rarity == CardRarity::EXCLUSIVE) continue;
        // Cards without an IAN compare equal to each other, so at most one of them is kept.
        const std::string ian = card->IAN.value_or("");
        auto same = std::find_if(kept.begin(), kept.end(), [&ian](const CardPtr& other) { return other->IAN.value_or("") == ian; });
        // A stronger card takes over the slot of the one it replaces. With IAN 1 at power 300, IAN
        // 2 at 500 and IAN 1 at 700, the list ends as 700, 500.
        if (same == kept.end()) kept.push_back(card);
        else if (card->BasePower > (*same)->BasePower) *same = card;
    }
    // This sort decides which cards survive the cut, rarity before power; the later one only sets
    // the reveal order. Given five RARE cards of power 100 to 500 and a COMMON one of 900, rank 2
    // beats rank 0, so the COMMON card is cut and the rest are shown from 100 up to 500.
    std::stable_sort(kept.begin(), kept.end(), [](const CardPtr& a, const CardPtr& b) {
        const int rankA = DisplayCardChoice::RarityRank(a->Rarity);
        const int rankB = DisplayCardChoice::RarityRank(b->Rarity);
        if (rankA != rankB) return rankA > rankB;
        return a->BasePower > b->BasePower;
    });
    if (kept.size() > MAX_DISPLAYED_CARDS) kept.resize(MAX_DISPLAYED_CARDS);
    // Stacked and revealed weakest first: the strongest comes last.
    std::stable_sort(kept.begin(), kept.end(), [](const CardPtr& a, const CardPtr& b) { return a->BasePower < b->BasePower; });
    // Cards of equal power keep the order of the first sort, the rarer one ahead.
    return kept;
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Service
