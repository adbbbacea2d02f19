/*
 * Exercises the shop's serie details from the server's state down to the popups. The mapping test
 * needs only the shop world and rebuilds it for each case; the fixture tests open the whole shop
 * scene in SetUp. Those tests drive the UI through paths below the details panel, then read back
 * texts, visibility and the requests the server recorded. Opening the details is asynchronous, so
 * the loop has to be stepped until the panel is shown before its contents can be checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/loop/TestLoop.h"
#include "shop/ShopSceneWorld.h"
#include "shop/popups/NewShopPityContainerWidget.h"
#include "shop/popups/NewShopSerieDetailsController.h"
#include "shop/popups/NewShopSerieDetailsPopupManager.h"
#include "shop/popups/NewShopSerieDetailsService.h"
#include "shop/popups/NewShopSerieInfoController.h"
#include "shop/sections/NewShopSectionHeaderWidget.h"
#include "shop/sections/NewShopSectionsController.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewShop::Popups::Serie::NewShopPityCardModel;
using Core::Scenes::Main::NewShop::Popups::Serie::NewShopSerieDetailsController;
using Core::Scenes::Main::NewShop::Popups::Serie::NewShopSerieDetailsModel;
using Core::Scenes::Main::NewShop::Popups::Serie::NewShopSerieDetailsPopupManager;
using Core::Scenes::Main::NewShop::Popups::Serie::NewShopSerieInfoController;
using Core::Scenes::Main::NewShop::Services::NewShopSerieDetailsService;
using DTO::TcgCommon::CardRarity;
using DTO::TcgCommon::ECardSerie;

constexpr const char* DETAILS = "SerieDetails/SeriePanel";

// Parsed afresh on every call, so a case can edit its own document. A missing file reads as empty
// text, which the JSON parser rejects by throwing, and the test fails there.
boost::json::value SerieFixture() {
    std::ifstream in(::VMR::Standin::FixturesDir() / "api" / "graphql" / "CardChestGetSerieUserState.json");
    return boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(NewShopSerieMappingTest, EachPityCardKeepsItsOwnCountAndOnlyFoilCardsMakeAFoilList) {
    struct MappingCase {
        const char* name;
        bool dropFoil;
        std::vector<int> foil;
        std::vector<int> normal;
        // Sum of the obtainable counts that have a card: 2 + 3 + 1 = 6 with the foil card, 3 + 1 =
        // 4 without it. The 7 of the state without a card must not get in.
        int total;
    };
    // The fixture: a foil card (2), a normal one (3), a state without a card (7), a normal one (1).
    const MappingCase cases[] = {
        {"mixed", false, {2}, {3, 1}, 6},
        {"no foil", true, {}, {3, 1}, 4},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so the answer registered for one case cannot reach the next.
        TestLoop loop;
        ShopWorld world(loop);
        ASSERT_TRUE(world.Ready());
        auto document = SerieFixture();
        // A reference into the document, so the erase below changes what is serialized for the
        // server. The foil card is the first state, which is why erasing begin() leaves no foil
        // card.
        auto& states = document.at("data").at("cardChestGetSerieUserState").at("cardsState").as_array();
        if (c.dropFoil) states.erase(states.begin());
        world.Server().Api().Answer("CardChestGetSerieUserState", boost::json::serialize(document));
        auto response = world.Run(world.ContentNetService->GetSerieDetailsAsync(ECardSerie::S2_PERMANENT_1, {}));
        ASSERT_TRUE(response.IsSuccess());
        const auto model = world.Run(world.MapperService->MapSerieAsync(ECardSerie::S2_PERMANENT_1, *response.Data(), {}));
        EXPECT_EQ(model.Serie, ECardSerie::S2_PERMANENT_1);
        // An absent list and an empty one both come out as {} here, so the has_value() check below
        // is what tells them apart: without foil cards the list must be absent.
        const auto counts = [](const std::optional<std::vector<NewShopPityCardModel>>& list) {
            std::vector<int> values;
            if (list)
                for (const auto& card : *list) values.push_back(card.ObtainableCount);
            return values;
        };
        EXPECT_EQ(model.PityFoilCards.has_value(), !c.foil.empty());
        EXPECT_EQ(counts(model.PityFoilCards), c.foil);
        EXPECT_EQ(counts(model.PityNormalCards), c.normal);
        EXPECT_EQ(model.RemainingBoostersCount, c.total);
        // Fatal on purpose, since the next two checks index into the list.
        ASSERT_EQ(model.Packs.size(), 2u);
        EXPECT_EQ(model.Packs[1].UltraRare, 1);
        EXPECT_EQ(model.Packs[0].Field, 1);
    }
}

// Sets the rarity alone, the one property the counters group by.
std::shared_ptr<Core::Services::Cards::CardModel> PityCard(CardRarity rarity) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Rarity = rarity;
    return card;
}

class NewShopSerieDetailsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
    // loaded scene.
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    // Count("Normal", "Rare") reads the text at SerieDetails/SeriePanel/Normal/Rare/Count.
    std::string Count(const std::string& list, const std::string& rarity) {
        return World.TextOf(std::string(DETAILS) + "/" + list + "/" + rarity + "/Count");
    }
    // Returns false instead of asserting, so the caller's ASSERT_TRUE stops the caller's own test.
    // Requests are settled only once the panel has appeared.
    bool OpenDetails() {
        World.Resolve<NewShopSerieDetailsService>().Show(ECardSerie::S2_PERMANENT_1);
        return Loop.RunUntil([&] { return World.Shown(DETAILS); }, 600) && World.Settle();
    }
    // Must stay declared before World: World is built on this loop and steps it again in its
    // destructor, and members are destroyed in reverse order.
    TestLoop Loop;
    ShopSceneWorld World{Loop};
};

// The two rare cards add up to 2 + 3 = 5. The foil list is never set, so its counters have to read
// 0 and its card container has to stay empty.
TEST_F(NewShopSerieDetailsTest, TheCountersSumEachRarityAndAnEmptyListCountsNothing) {
    auto model = std::make_shared<NewShopSerieDetailsModel>();
    model->PityNormalCards = std::vector<NewShopPityCardModel>{
        {PityCard(CardRarity::RARE), 2}, {PityCard(CardRarity::RARE), 3}, {PityCard(CardRarity::MYTHIC), 1}, {PityCard(CardRarity::UNIQUE), 4}};
    // Equals 2 + 3 + 1 + 4, the unique card included. It is set by hand because the model goes
    // straight to the controller without passing through the mapper.
    model->RemainingBoostersCount = 10;
    World.Resolve<NewShopSerieDetailsController>().Show(model);
    Loop.StepFrames(2);
    ASSERT_TRUE(World.Shown(DETAILS));
    struct CounterCase {
        const char* list;
        const char* rarity;
        const char* count;
    };
    const CounterCase counters[] = {
        {"Normal", "Common", "0"}, {"Normal", "Uncommon", "0"}, {"Normal", "Rare", "5"}, {"Normal", "UltraRare", "0"}, {"Normal", "Mythic", "1"},
        {"Foil", "Common", "0"},   {"Foil", "Rare", "0"},       {"Foil", "Mythic", "0"},
    };
    // Not fatal, so one wrong counter does not hide the others; the message names the list and
    // rarity.
    for (const CounterCase& c : counters) EXPECT_EQ(Count(c.list, c.rarity), c.count) << c.list << " " << c.rarity;
    // A unique card is listed and counted in no rarity.
    EXPECT_EQ(World.Children(std::string(DETAILS) + "/Normal/Cards").size(), 4u);
    EXPECT_TRUE(World.Children(std::string(DETAILS) + "/Foil/Cards").empty());
    EXPECT_EQ(World.TextOf(std::string(DETAILS) + "/Remaining"), World.Rewards.Cards.Localization.Get("shop/remaining") + ": 10");
}

TEST_F(NewShopSerieDetailsTest, APackListsOnlyTheKindsItHolds) {
    auto& localization = World.Rewards.Cards.Localization;
    NewShopSerieDetailsModel model;
    // One pack with 3 in the first kind and 1 in the third. The zeros must give no line, and the
    // last value adds none either, so the expected text has just two kinds under its header.
    model.Packs = {{3, 0, 1, 0, 0, 1}};
    const std::string text = World.Resolve<NewShopSerieDetailsPopupManager>().PacksText(model);
    EXPECT_EQ(text, "<color=#F5CD87>" + localization.Get("loot/opening/pack", {"1"}) + "</color>\n\n3 " +
                        localization.Get("cards-template/rarity/common") + "\n1 " + localization.Get("cards-template/rarity/rare") + "\n\n");
    // Without packs not even a header is written.
    EXPECT_EQ(World.Resolve<NewShopSerieDetailsPopupManager>().PacksText(NewShopSerieDetailsModel{}), "");
}

TEST_F(NewShopSerieDetailsTest, TheRulesPairTitlesWithParagraphsAndStopAtTheShorterList) {
    auto& info = World.Resolve<NewShopSerieInfoController>();
    struct LabelCase {
        size_t titles, paragraphs, labels;
    };
    // Labels number twice the shorter list: 3 titles and 5 paragraphs give 2 * 3 = 6, and 2 titles
    // without paragraphs give 0. The same controller is shown each time, so the falling counts
    // also prove that earlier labels are gone.
    for (const LabelCase c : {LabelCase{4, 4, 8}, LabelCase{3, 5, 6}, LabelCase{2, 0, 0}}) {
        info.Show(std::vector<std::string>(c.titles, "T"), std::vector<std::string>(c.paragraphs, "P"));
        Loop.StepFrames(2);
        EXPECT_EQ(info.LabelCount(), c.labels) << c.titles << "/" << c.paragraphs;
    }
    // Hidden again so that the popup examined below is the one the info button opens.
    info.SetVisible(false);
    // Opened from the details, title before paragraph, the packs inside the second paragraph.
    ASSERT_TRUE(OpenDetails());
    World.Tap(std::string(DETAILS) + "/InfoButton");
    const auto labels = World.Children("SerieInfos/InfoPanel/Texts");
    ASSERT_EQ(labels.size(), 8u);
    auto& localization = World.Rewards.Cards.Localization;
    // Titles sit at even indexes and paragraphs at odd ones, so labels[0] is the first title and
    // labels[3] the second paragraph. Titles are displayed in upper case.
    EXPECT_EQ(labels[0]->GetComponent<Text>()->GetText(), Core::Utils::StringUtils::ToUpper(localization.Get("shop/serie/important-notice/1/title")));
    EXPECT_NE(labels[3]->GetComponent<Text>()->GetText().find(localization.Get("loot/opening/pack", {"2"})), std::string::npos);
    // The corner of the shade, clear of the panel.
    const auto corners = dynamic_cast<const RectTransform&>(World.Get("SerieInfos/Background").GetTransform()).GetWorldCorners();
    // World.Tap aims at an object's centre, so the point is worked out by hand: corner 0, moved 10
    // along both axes.
    TestInput::Tap({corners[0].x + 10, corners[0].y + 10});
    Loop.StepFrames(2);
    EXPECT_FALSE(World.Shown("SerieInfos"));
    // Closing the rules must leave the details underneath open.
    EXPECT_TRUE(World.Shown(DETAILS));
}

TEST_F(NewShopSerieDetailsTest, AConfirmedResetSendsTheSeriesShownAndReshowsItsDetails) {
    ASSERT_TRUE(OpenDetails());
    // The baseline: opening read the state once, so a count of 2 later means exactly one reload.
    EXPECT_EQ(World.Sent("CardChestGetSerieUserState"), 1u);
    World.Tap(std::string(DETAILS) + "/RefillButton");
    ASSERT_FALSE(World.Popups.empty());
    EXPECT_EQ(World.Popups.back()->Message, World.Rewards.Cards.Localization.Get("shop/reset-serie"));
    // The cancel button first, emphasised and without an action of its own.
    ASSERT_TRUE(World.Popups.back()->Buttons.has_value());
    EXPECT_TRUE(World.Popups.back()->Buttons->at(0).IsEmphasized);
    EXPECT_FALSE(World.Popups.back()->Buttons->at(1).IsEmphasized);
    // Index 1 is the confirming button, as index 0 cancels.
    ASSERT_TRUE(World.Confirm(1));
    // Waits for the second read and not for the panel, which was already shown before the reset
    // and would prove nothing.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("CardChestGetSerieUserState") == 2; }, 600));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Sent("CardChestResetSerieUserState"), 1u);
    EXPECT_EQ(World.Server().Api().Last("CardChestResetSerieUserState")->Variables.at("input").at("serie"), "S2_PERMANENT_1");
    EXPECT_TRUE(World.Shown(DETAILS));
    // Calls is never cleared, so this covers the whole test: the cover went up once and came down
    // once, and opening the scene and the details left it alone.
    EXPECT_EQ(World.Loading.Calls, (std::vector<std::string>{"on", "off"}));
    // A reset reloads the details only.
    EXPECT_EQ(World.Sent("ShopGetContent"), 1u);
}

TEST_F(NewShopSerieDetailsTest, TheBackgroundClosesTheDetailsLikeTheBackButton) {
    // Both ways run in one world, so the second turn also shows that the details can be reopened
    // after being closed.
    for (const char* quit : {"SerieDetails/Background", "SerieDetails/SeriePanel/BackButton"}) {
        SCOPED_TRACE(quit);
        ASSERT_TRUE(OpenDetails());
        // The corner of the shade, clear of the panel.
        if (std::string(quit).ends_with("Background")) {
            const auto corners = dynamic_cast<const RectTransform&>(World.Get(quit).GetTransform()).GetWorldCorners();
            TestInput::Tap({corners[0].x + 10, corners[0].y + 10});
            Loop.StepFrames(2);
        } else {
            World.Tap(quit);
        }
        EXPECT_FALSE(World.Shown(DETAILS));
        // Hiding the panel is not enough: the service must also drop the serie it was showing.
        EXPECT_EQ(World.Resolve<NewShopSerieDetailsService>().Serie().Value(), nullptr);
    }
}

TEST_F(NewShopSerieDetailsTest, TheSeriesSectionsInfoButtonOpensItsDetails) {
    auto* header = World.Resolve<Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController>().GetHeader(
        DTO::TcgApi::EShopSection::PERMA_PACK);
    ASSERT_NE(header, nullptr);
    // The tap below goes to a screen point, so the list is scrolled first and given two frames
    // before the button's centre is read.
    World.Resolve<Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController>().SetScrollRectVerticalPos(2400);
    Loop.StepFrames(2);
    TestInput::Tap(ShopSceneWorld::Centre(*UiTreeQuery::FindByPath(header->GetGameObject(), "InfoButton")));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Shown(DETAILS); }, 600));
    // Shows that the header passed on the serie of its own section.
    EXPECT_EQ(World.Server().Api().Last("CardChestGetSerieUserState")->Variables.at("input").at("serie"), "S2_PERMANENT_1");
}

}  // namespace
}  // namespace VMR::Tests::Shop
