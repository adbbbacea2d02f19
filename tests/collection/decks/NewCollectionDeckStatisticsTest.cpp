/*
 * Feeds small made-up decks to the deck statistics panel and reads the resulting texts, gauge
 * fills and rune columns back from its parts. The fixture assembles the panel from plain labels
 * and images, and each test then calls SetStats, SetRunes or Clear on it. Texts and gauges are
 * checked straight after the call, while the rune table gets one loop step first. Several tests
 * fill the panel twice or clear it after filling, to show that nothing of the earlier deck
 * remains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckRuneDetails.h"
#include "platform/di/Di.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/di/InstantiationService.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Main::NewCollection::NewCollectionDeckContentStatisticsController;
using Core::Scenes::Main::NewCollection::NewCollectionDeckRuneDetails;
using Core::Scenes::Main::NewCollection::NewCollectionDeckStatistics;
using Core::Services::Cards::CardModel;
using Core::Services::Cards::RuneModel;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardType;
using DTO::TcgCommon::ECardRune;
using CardList = std::vector<std::shared_ptr<CardModel>>;

// Runes stays null when none are passed, so a plain card also exercises the case of a card without
// a rune list.
std::shared_ptr<CardModel> StatCard(int power, std::optional<CardElement> element = std::nullopt, CardType type = CardType::BATTLE,
                                    std::vector<RuneModel> runes = {}) {
    auto card = std::make_shared<CardModel>();
    card->CurrentPower = power;
    card->Element = element;
    card->Type = type;
    if (!runes.empty()) card->Runes = std::make_shared<std::vector<RuneModel>>(std::move(runes));
    return card;
}

// Puts the same card pointer in the list count times; the panel must therefore count entries, not
// distinct cards.
CardList Repeat(int count, const std::shared_ptr<CardModel>& card) { return CardList(static_cast<size_t>(count), card); }
CardList Join(CardList a, const CardList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A statistics panel of plain texts and gauges, with a rune column template whose tooltip sits off centre.
class NewCollectionDeckStatisticsTest : public UiTesting::UiFixture {
protected:
    // Construct hands over the instantiation service before SetParts hands over the template that
    // the rune columns are made from. The closing step lets the new components start before a test
    // uses the panel.
    NewCollectionDeckStatisticsTest() {
        RectTransform& root = Box("Stats", {0, 0}, {1200, 800});
        NewCollectionDeckContentStatisticsController::Parts parts;
        parts.StatsContainer = &root;
        parts.StatsTotalPowerText = &Label("Total", root);
        parts.StatsAveragePowerText = &Label("Average", root);
        parts.StatsFieldCardsCountText = &Label("Field", root);
        // The lines carry no element of their own here; a line's index alone decides which element
        // it shows.
        for (auto& line : parts.Elements) {
            line.Gauge = Box("Gauge", {0, 0}, {20, 100}, &root).GetGameObject().GetComponent<Image>();
            line.Count = &Label("Count", root);
        }
        RectTransform& column = Box("RuneColumn", {0, 0}, {100, 200}, &root);
        NewCollectionDeckRuneDetails::Parts rune;
        rune.RuneIcon = column.GetGameObject().GetComponent<Image>();
        rune.Lvl1Count = &Label("Lvl1", column);
        rune.Lvl2Count = &Label("Lvl2", column);
        rune.Lvl3Count = &Label("Lvl3", column);
        RectTransform& tooltip = Box("Tooltip", {TEMPLATE_TOOLTIP_X, 140}, {300, 120}, &column);
        // The tooltip is a child of the column, so its local position is measured from the column
        // and is copied along with the template.
        rune.TooltipContent = &tooltip;
        rune.TooltipName = &Label("Name", tooltip);
        rune.TooltipDesc = &Label("Desc", tooltip);
        auto& details = column.GetGameObject().AddComponent<NewCollectionDeckRuneDetails>();
        details.SetParts(std::move(rune));
        parts.RuneInfosTemplate = &details;
        parts.RuneInfosContainer = &Box("Runes", {0, -200}, {1000, 200}, &root);
        Panel = &root.GetGameObject().AddComponent<NewCollectionDeckContentStatisticsController>();
        Panel->Construct(Instantiation);
        Panel->SetParts(std::move(parts));
        loop.Step();
    }
    Text& Label(const std::string& name, RectTransform& parent) { return RectTransform::Create(name, parent).GetGameObject().AddComponent<Text>(); }
    std::string Shown(const Handle<Text>& text) { return text.Get() ? text.Get()->GetText() : "<none>"; }

    // Differs from 0, 220 and -220, the values SetTooltipPosition gives, so a column whose tooltip
    // was left alone can be told from one that was placed.
    static constexpr float TEMPLATE_TOOLTIP_X = 35;
    // Must stay declared before Instantiation, which takes it in its initializer; members are
    // built in the order of declaration.
    DiContainer Container;
    Core::Services::Instantiation::InstantiationService Instantiation{Container};
    // Not owned: the component belongs to the root object made in the constructor.
    NewCollectionDeckContentStatisticsController* Panel = nullptr;
};

// Counts holds the texts of levels 1, 2 and 3 joined by spaces, so "2 0 1" means two at level 1
// and one at level 3.
struct RuneColumnCase {
    std::string Name;
    std::string Counts;
    float TooltipX;
};

struct TooltipSideCase {
    bool Left;
    bool Right;
    float X;
};

// Gauges and Counts need one entry for each element line of the panel, because the test indexes
// them by line without a bounds check.
struct StatsCase {
    const char* Name;
    CardList Deck;
    const char* Total;
    const char* Average;
    const char* Field;
    std::vector<float> Gauges;  // in the panel's element order: FIRE LIFE EARTH DARK LIGHT AIR WATER
    std::vector<std::string> Counts;
};

TEST_F(NewCollectionDeckStatisticsTest, TotalsAverageAndGaugesFollowTheLargestElementCount) {
    const auto fire = StatCard(3, CardElement::FIRE, CardType::FIELD);
    const auto water = StatCard(2, CardElement::WATER);
    // In the last case 12 x 3 + 10 x 2 + 3 x 1 gives 59 over 25 cards, so 2.36 shows as 2. The
    // three cards without an element still add to the power, the average and the field count (12 +
    // 3 = 15); they are left out of the element lines only. Fire is the largest element with 12,
    // so water fills 10 / 12.
    const std::vector<StatsCase> cases = {
        {"empty", {}, "0", "0", "0", {0, 0, 0, 0, 0, 0, 0}, {"0", "0", "0", "0", "0", "0", "0"}},
        // Halves go to the even neighbour.
        {"12.5", {StatCard(12, CardElement::LIFE), StatCard(13, CardElement::LIFE)}, "25", "12", "0", {0, 1, 0, 0, 0, 0, 0},
         {"0", "2", "0", "0", "0", "0", "0"}},
        {"13.5", {StatCard(13, CardElement::AIR), StatCard(14)}, "27", "14", "0", {0, 0, 0, 0, 0, 1, 0}, {"0", "0", "0", "0", "0", "1", "0"}},
        // Field cards do not scale the gauges; a card without an element counts nowhere.
        {"fire and water", Join(Join(Repeat(12, fire), Repeat(10, water)), Repeat(3, StatCard(1, std::nullopt, CardType::FIELD))), "59", "2", "15",
         {1, 0, 0, 0, 0, 0, 10.0f / 12}, {"12", "0", "0", "0", "0", "0", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Over an earlier deck: nothing of it may stay.
        Panel->SetStats({StatCard(99, CardElement::DARK, CardType::FIELD)});
        // Checked without a loop step in between, so the panel has to write its texts and gauges
        // during the call.
        Panel->SetStats(c.Deck);
        const auto& parts = Panel->GetParts();
        EXPECT_EQ(Shown(parts.StatsTotalPowerText), c.Total);
        EXPECT_EQ(Shown(parts.StatsAveragePowerText), c.Average);
        EXPECT_EQ(Shown(parts.StatsFieldCardsCountText), c.Field);
        for (size_t i = 0; i < parts.Elements.size(); ++i) {
            EXPECT_FLOAT_EQ(parts.Elements[i].Gauge.Get()->FillAmount(), c.Gauges[i]) << i;
            EXPECT_EQ(Shown(parts.Elements[i].Count), c.Counts[i]) << i;
        }
    }
}

TEST_F(NewCollectionDeckStatisticsTest, ClearEmptiesEveryTextAndGauge) {
    // Four field cards of power 7 make the total 28, the average 7 and the field count 4, and fill
    // the earth line, so Clear has something to reset in each kind of part.
    Panel->SetStats(Repeat(4, StatCard(7, CardElement::EARTH, CardType::FIELD)));
    Panel->Clear();
    const auto& parts = Panel->GetParts();
    for (const auto* text : {&parts.StatsTotalPowerText, &parts.StatsAveragePowerText, &parts.StatsFieldCardsCountText}) EXPECT_EQ(Shown(*text), "0");
    for (const auto& line : parts.Elements) {
        EXPECT_EQ(line.Gauge.Get()->FillAmount(), 0);
        EXPECT_EQ(Shown(line.Count), "0");
    }
}

// Expects one column per name, including runes the deck does not have. The first column's tooltip
// goes to 220 and the last one's to -220; the three between keep the template's 35.
TEST_F(NewCollectionDeckStatisticsTest, TheRuneTableCountsEachEntryPerRuneAndLevelWithTheEndTooltipsTurnedInwards) {
    // The first card holds the same rune twice at level 1 and both entries count, giving Explosive
    // "2 0 1" together with the level 3 entry. Of the third card only the level 2 entry is
    // counted.
    const CardList deck = {
        StatCard(1, CardElement::FIRE, CardType::BATTLE, {{ECardRune::EXPLOSIVE, 1}, {ECardRune::EXPLOSIVE, 1}}),
        StatCard(1, CardElement::FIRE, CardType::BATTLE, {{ECardRune::EXPLOSIVE, 3}, {ECardRune::MAGE, 2}}),
        // Neither a level outside 1 to 3 nor an unknown rune has a cell.
        StatCard(1, CardElement::FIRE, CardType::BATTLE, {{ECardRune::OVERPOWERING, 4}, {ECardRune::Unknown, 1}, {ECardRune::OVERPOWERING, 2}}),
        StatCard(1),
    };
    const std::vector<std::string> names = {"Explosive", "Friendly", "Loot", "Mage", "Overpowering"};
    const std::vector<std::string> descriptions = {"e", "f", "l", "m", "o"};
    // Twice: the second table replaces the first.
    Panel->SetRunes({}, names, descriptions, {StatCard(1, std::nullopt, CardType::BATTLE, {{ECardRune::LOOT, 1}})});
    // The first table had one Loot rune at level 1, so Loot reading "0 0 0" below shows that its
    // counts did not carry over.
    Panel->SetRunes({}, names, descriptions, deck);
    loop.Step();

    const std::vector<RuneColumnCase> expected = {
        {"Explosive", "2 0 1", 220}, {"Friendly", "0 0 0", TEMPLATE_TOOLTIP_X}, {"Loot", "0 0 0", TEMPLATE_TOOLTIP_X},
        {"Mage", "0 1 0", TEMPLATE_TOOLTIP_X}, {"Overpowering", "0 1 0", -220},
    };
    const auto& runes = Panel->Runes();
    ASSERT_EQ(runes.size(), expected.size());
    auto& container = *Panel->GetParts().RuneInfosContainer.Get();
    // Counts active children only: five means that the columns of the first table are gone or
    // switched off, and that the second table did not add five more beside them.
    int active = 0;
    for (int i = 0; i < container.ChildCount(); ++i) active += container.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 5);
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& parts = runes[i].Get()->GetParts();
        EXPECT_EQ(Shown(parts.TooltipName), expected[i].Name);
        EXPECT_EQ(Shown(parts.Lvl1Count) + " " + Shown(parts.Lvl2Count) + " " + Shown(parts.Lvl3Count), expected[i].Counts) << expected[i].Name;
        EXPECT_FLOAT_EQ(parts.TooltipContent.Get()->LocalPosition().x, expected[i].TooltipX) << expected[i].Name;
        // Still the template's height, so turning a tooltip inwards changes x alone.
        EXPECT_FLOAT_EQ(parts.TooltipContent.Get()->LocalPosition().y, 140) << expected[i].Name;
    }
    // The template is only a source for copies and must not show as an extra column.
    EXPECT_FALSE(Panel->GetParts().RuneInfosTemplate.Get()->GetGameObject().ActiveSelf());
}

// Calls the column directly, without a table. Left wins when both flags are set (220), and with
// neither flag the tooltip is centred at 0 instead of keeping its old x.
TEST_F(NewCollectionDeckStatisticsTest, TheTooltipSidesLeaveYAlone) {
    auto& column = *Panel->GetParts().RuneInfosTemplate.Get();
    for (const TooltipSideCase& c : {TooltipSideCase{true, false, 220}, TooltipSideCase{false, true, -220}, TooltipSideCase{true, true, 220}, TooltipSideCase{false, false, 0}}) {
        column.SetTooltipPosition(c.Left, c.Right);
        const auto position = column.GetParts().TooltipContent.Get()->LocalPosition();
        EXPECT_FLOAT_EQ(position.x, c.X) << c.Left << c.Right;
        EXPECT_FLOAT_EQ(position.y, 140);
    }
}

}  // namespace
