/*
 * Counts a deck's cards into totals, element gauges and rune levels, and shows the result in the
 * statistics panel. NewCollectionDeckStatistics::Of does the counting without touching the view;
 * SetStats and SetRunes each run it on the cards they are given, so both need the same list to
 * agree. SetStats fills fixed texts and gauges, while SetRunes replaces its rows with new clones
 * of a hidden template. Opening and closing the panel is independent of its contents.
 */
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"

#include <algorithm>
#include <cmath>

#include "collection/decks/NewCollectionDeckRuneDetails.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardType;

// Works in one pass, then derives the average and the gauges. Powers 5 and 2 with a null entry
// give a total of 7 over two cards, 3.5, shown as 4; a total of 5 over two cards is 2.5 and
// becomes 2. An empty list leaves the average at its initial value.
NewCollectionDeckStatistics NewCollectionDeckStatistics::Of(const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards) {
    NewCollectionDeckStatistics stats;
    int counted = 0;
    for (const auto& card : cards) {
        // Empty slots count neither for the total nor for the average's divisor.
        if (!card) continue;
        ++counted;
        stats.TotalPower += card->CurrentPower;
        if (card->Type == CardType::FIELD) ++stats.FieldCards;
        // A card without an element still adds its power; it just appears in no gauge.
        if (card->Element)
            for (size_t i = 0; i < ELEMENTS.size(); ++i)
                if (*card->Element == ELEMENTS[i]) ++stats.ElementCounts[i];
        if (card->Runes)
            for (const auto& rune : *card->Runes) {
                const int name = static_cast<int>(rune.Name);
                // Name and level index the table below, so values outside it are skipped. Levels
                // start at 1 and slots at 0: a level 3 rune lands in slot 2.
                if (name < 0 || name >= RUNE_COUNT || rune.Level < 1 || rune.Level > RUNE_LEVELS) continue;
                ++stats.RuneCounts[name][rune.Level - 1];
            }
    }
    // Halves go to the even neighbour: the default rounding mode of nearbyint.
    if (counted > 0) stats.AveragePower = static_cast<long long>(std::nearbyint(static_cast<double>(stats.TotalPower) / counted));
    // The gauges are scaled to the most frequent element, not to the deck size. Counts of 8, 4 and
    // 0 fill 1, 0.5 and 0, so the leading element has a full gauge. Without any element the scale
    // is 0, which GetGaugeFillAmount handles.
    const int scale = *std::max_element(stats.ElementCounts.begin(), stats.ElementCounts.end());
    for (size_t i = 0; i < ELEMENTS.size(); ++i)
        stats.GaugeFills[i] = NewCollectionDeckContentStatisticsController::GetGaugeFillAmount(stats.ElementCounts[i], scale);
    return stats;
}

// Passes the held handles through the map. A handle added to the parts has to be added here too,
// or it keeps its former target.
void NewCollectionDeckContentStatisticsController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.StatsContainer, _parts.OpenStatsBtn, _parts.StatsBackgroundBtn, _parts.CloseStatsBtn, _parts.StatsTotalPowerText,
                 _parts.StatsAveragePowerText, _parts.StatsFieldCardsCountText, _parts.RuneInfosTemplate, _parts.RuneInfosContainer);
    for (auto& line : _parts.Elements) map.RemapAll(line.Gauge, line.Count);
    // The rune rows already created are held outside the parts and need remapping as well.
    for (auto& rune : _runes) map.RemapAll(rune);
}

void NewCollectionDeckContentStatisticsController::SetParts(Parts parts) {
    _parts = std::move(parts);
    // The template is only a source for clones and must not show up as a row itself.
    if (auto* rune = _parts.RuneInfosTemplate.Get()) rune->GetGameObject().SetActive(false);
}

void NewCollectionDeckContentStatisticsController::Awake() {
    // Covers a template that is already in place when the object wakes, without a SetParts call on
    // this instance.
    if (auto* rune = _parts.RuneInfosTemplate.Get()) rune->GetGameObject().SetActive(false);
}

void NewCollectionDeckContentStatisticsController::Start() {
    if (auto* open = _parts.OpenStatsBtn.Get())
        _subscriptions.Add(open->OnClickAsObservable().Subscribe([this](const Unit&) { ShowStatisticsPanel(true); }));
    if (auto* close = _parts.CloseStatsBtn.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowStatisticsPanel(false); }));
    if (auto* background = _parts.StatsBackgroundBtn.Get())
        _subscriptions.Add(background->ClickEvent().Subscribe([this](const UI::ClickEvent&) { ShowStatisticsPanel(false); }));
}

// The event follows the switch and goes out even if the panel is missing.
void NewCollectionDeckContentStatisticsController::ShowStatisticsPanel(bool show) {
    if (auto* panel = _parts.StatsContainer.Get()) panel->GetGameObject().SetActive(show);
    _onShowStats.OnNext(show);
}

float NewCollectionDeckContentStatisticsController::GetGaugeFillAmount(int cardCount, int totalCardCount) {
    // Avoids a division by zero when no card has an element. The casts below keep the fraction: 3
    // of 4 gives 0.75, where integers would give 0.
    if (totalCardCount == 0) return 0;
    return static_cast<float>(cardCount) / static_cast<float>(totalCardCount);
}

void NewCollectionDeckContentStatisticsController::SetStats(const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards) {
    const auto stats = NewCollectionDeckStatistics::Of(cards);
    if (auto* text = _parts.StatsTotalPowerText.Get()) text->SetText(std::to_string(stats.TotalPower));
    if (auto* text = _parts.StatsAveragePowerText.Get()) text->SetText(std::to_string(stats.AveragePower));
    if (auto* text = _parts.StatsFieldCardsCountText.Get()) text->SetText(std::to_string(stats.FieldCards));
    // The index ties the lines to the statistics: line i shows ELEMENTS[i], so the lines must keep
    // that order and not outnumber it.
    for (size_t i = 0; i < _parts.Elements.size(); ++i) {
        if (auto* gauge = _parts.Elements[i].Gauge.Get()) gauge->SetFillAmount(stats.GaugeFills[i]);
        if (auto* text = _parts.Elements[i].Count.Get()) text->SetText(std::to_string(stats.ElementCounts[i]));
    }
}

// Rebuilds one row per rune, including runes the deck does not have. Icons and tooltip texts are
// looked up by the rune's number; where a list is too short the row gets a null icon or an empty
// text.
void NewCollectionDeckContentStatisticsController::SetRunes(const std::vector<std::shared_ptr<Sprite>>& runesIcon,
                                                            const std::vector<std::string>& runesTooltipName,
                                                            const std::vector<std::string>& runesTooltipDesc,
                                                            const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards) {
    for (auto& handle : _runes)
        if (auto* rune = handle.Get()) {
            // Hidden first, so an old row does not show beside the new ones should its destruction
            // take effect later.
            rune->GetGameObject().SetActive(false);
            Destroy(rune->GetGameObject());
        }
    // Emptied before the early return below, so no handles to destroyed rows stay behind.
    _runes.clear();
    auto* source = _parts.RuneInfosTemplate.Get();
    auto* container = _parts.RuneInfosContainer.Get();
    if (!source || !container || !_instantiation) return;
    const auto stats = NewCollectionDeckStatistics::Of(cards);
    for (int value = 0; value < NewCollectionDeckStatistics::RUNE_COUNT; ++value) {
        NewCollectionDeckRuneDetails& rune = _instantiation->Instantiate(*source, container);
        // The clone comes from an inactive template and has to be switched on.
        rune.GetGameObject().SetActive(true);
        // Kept so that the next call can find and destroy this row.
        _runes.emplace_back(&rune);
        const auto index = static_cast<size_t>(value);
        const auto& counts = stats.RuneCounts[index];
        // Slots 0, 1 and 2 are the counts for levels 1, 2 and 3.
        rune.SetRuneInfos(index < runesIcon.size() ? runesIcon[index] : nullptr, std::to_string(counts[0]), std::to_string(counts[1]),
                          std::to_string(counts[2]), index < runesTooltipName.size() ? runesTooltipName[index] : std::string(),
                          index < runesTooltipDesc.size() ? runesTooltipDesc[index] : std::string());
    }
    // The two end rows get tooltip settings of their own. Taking front and back relies on the loop
    // having added at least one row, so RUNE_COUNT must be above zero.
    if (auto* first = _runes.front().Get()) first->SetTooltipPosition(true, false);
    if (auto* last = _runes.back().Get()) last->SetTooltipPosition(false, true);
}

// Resets the texts and gauges to zero; the rune rows stay until the next SetRunes.
void NewCollectionDeckContentStatisticsController::Clear() {
    for (auto* text : {_parts.StatsTotalPowerText.Get(), _parts.StatsAveragePowerText.Get(), _parts.StatsFieldCardsCountText.Get()})
        if (text) text->SetText("0");
    for (auto& line : _parts.Elements) {
        if (auto* gauge = line.Gauge.Get()) gauge->SetFillAmount(0);
        if (auto* text = line.Count.Get()) text->SetText("0");
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
