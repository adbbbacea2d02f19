/*
 * Follows a currency conversion from the preview's numbers through the shop blocks and the popup
 * to the request, and then to the granted rewards or the failure message. Tests that use the popup
 * go through ConvertWorld: Open sets the player's balance before the scene loads, TapConvert
 * brings the block into view and taps it, and the texts are then read from the popup. The source
 * amount is steps times stack, and the result is the source times the rounded ratio.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "shop/ShopSceneWorld.h"
#include "shop/popups/NewShopConvertModel.h"
#include "shop/popups/NewShopConvertPopupController.h"
#include "shop/popups/NewShopConvertPopupManager.h"
#include "platform/app/Input.h"
#include "shop/sections/NewShopSectionsController.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController;
using Core::Scenes::Main::NewShop::Popups::Convert::NewShopConvertModel;
using Core::Scenes::Main::NewShop::Popups::Convert::NewShopConvertPopupController;

constexpr const char* CONVERT = "ConvertPopup/ConvertPanel";
constexpr const char* RIR_BLOCK = "Body/List/ArksBlock";
constexpr const char* STONES_BLOCK = "Body/List/StonesBlock";

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A minimum or maximum below 1 is
// raised to 1: (-2, 1) becomes the range 1 to 1, while (3, 7) is kept and the popup's starting
// step is its minimum, 3.
TEST(NewShopConvertModelTest, APreviewGivesAtLeastOneStepAndRoundsItsRatioHalfToEven) {
    struct PreviewCase {
        int min, max;
        float ratio;
        int stack;
        NewShopConvertModel model;
    };
    const PreviewCase cases[] = {
        {0, 0, 2.5f, 100, {1, 2, 1, 1, 100}},
        {0, 0, 3.5f, 100, {1, 4, 1, 1, 100}},
        {3, 7, 2.4f, 10, {3, 2, 3, 7, 10}},
        {-2, 1, 0.6f, 5, {1, 1, 1, 1, 5}},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(NewShopConvertModel::FromPreview(c.min, c.max, c.ratio, c.stack), c.model);
    }
}

// Kept apart from the gtest fixture so that a test can build a new world for each of its cases, as
// the balance test does.
struct ConvertWorld {
    // The player holds this many Vudoru; the blocks stand in the viewport.
    bool Open(int vudoru = 320) {
        if (!World.Ready()) return false;
        auto user = boost::json::parse(ShopSceneWorld::ReadUserFixture());
        user.at("data").at("userFindCurrent").as_object()["freeGemsCount"] = vudoru;
        // The answer has to be in place before the scene opens, because opening it loads the user.
        // Set later, the fixture's own balance would be the one on show.
        World.Server().Api().Answer("UserFindCurrent", boost::json::serialize(user));
        if (!World.Open()) return false;
        // The scroll position takes effect over the next frames, hence the two steps before
        // anything is tapped.
        World.Resolve<NewShopSectionsController>().SetScrollRectVerticalPos(1000);
        Loop.StepFrames(2);
        return true;
    }
    void TapConvert(const std::string& block) {
        // Each block has its own scroll position, 1000 for the Rir block and 1700 for the stones.
        // A block name other than RIR_BLOCK gets the second one.
        World.Resolve<NewShopSectionsController>().SetScrollRectVerticalPos(block == RIR_BLOCK ? 1000 : 1700);
        Loop.StepFrames(2);
        World.Tap(block + "/Convert");
    }
    std::string Popup(const std::string& path) { return World.TextOf(std::string(CONVERT) + "/" + path); }
    Color CountColour(const std::string& side) {
        return World.Get(std::string(CONVERT) + "/" + side + "/Count").GetComponent<Text>()->GetColor();
    }
    bool Confirmable() { return World.Get(std::string(CONVERT) + "/ConfirmButton").GetComponent<Button>()->IsInteractable(); }
    // The key is held for two frames so that the press is seen, then released so that it does not
    // stay down for whatever runs next.
    void PressBack() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.StepFrames(2);
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.StepFrames(2);
    }
    // World is built on Loop and must be destroyed before it, so the order of these two members
    // matters.
    TestLoop Loop;
    ShopSceneWorld World{Loop};
};

class NewShopConvertTest : public ::testing::Test, public ConvertWorld {};

TEST_F(NewShopConvertTest, TheBlocksAndThePopupShowTheRatioStepAndWhatItGives) {
    ASSERT_TRUE(Open());
    // Rir: (0, 0, 2.5, 100); stones: (1, 5, 3.5, 10).
    EXPECT_EQ(World.TextOf(std::string(RIR_BLOCK) + "/Convert/Ratio"), "100<sprite name=vudoru> = 200<sprite name=ark>");
    // The ratio 3.5 rounds to 4 before it is multiplied, so a stack of 10 gives 40 and not 35.
    // Likewise 2.5 rounds to 2 above, and 100 gives 200.
    EXPECT_EQ(World.TextOf(std::string(STONES_BLOCK) + "/Convert/Ratio"), "10<sprite name=eternal-stone> = 40<sprite name=static-stone>");
    TapConvert(RIR_BLOCK);
    ASSERT_TRUE(World.Shown(CONVERT));
    EXPECT_EQ(Popup("Steps/Quantity"), "1");
    EXPECT_EQ(Popup("Source/Count"), "100");
    EXPECT_EQ(Popup("Result/Count"), "200");
    EXPECT_EQ(Popup("Ratio"), "100<sprite name=vudoru> = 200<sprite name=ark>");
    auto& localization = World.Rewards.Cards.Localization;
    EXPECT_EQ(Popup("Description"), "•\t" + localization.Get("shop/currency/convert-free-gems/description"));

    // Plus at Max and minus at Min keep the one step and still repaint.
    World.Get(std::string(CONVERT) + "/Steps/Quantity").GetComponent<Text>()->SetText("stale");
    World.Tap(std::string(CONVERT) + "/Steps/PlusButton");
    EXPECT_EQ(Popup("Steps/Quantity"), "1");
    World.Get(std::string(CONVERT) + "/Steps/Quantity").GetComponent<Text>()->SetText("stale");
    World.Tap(std::string(CONVERT) + "/Steps/MinusButton");
    EXPECT_EQ(Popup("Steps/Quantity"), "1");
    World.Tap(std::string(CONVERT) + "/CloseButton");
    EXPECT_FALSE(World.Shown(CONVERT));
}

TEST_F(NewShopConvertTest, TheStoneStepsMoveBetweenTheBoundsAndTheBackKeyCloses) {
    ASSERT_TRUE(Open());
    TapConvert(STONES_BLOCK);
    ASSERT_TRUE(World.Shown(CONVERT));
    struct StepCase {
        const char* key;
        const char* quantity;
        const char* source;
        const char* result;
    };
    // The cases build on one another, starting from step 1: plus gives 2, max gives 5, plus stays
    // at 5, minus gives 4, min gives 1, and minus stays at 1. One step costs 10 and yields 40, so
    // step 4 reads 40 and 160.
    const StepCase steps[] = {
        {"PlusButton", "2", "20", "80"}, {"MaxButton", "5", "50", "200"}, {"PlusButton", "5", "50", "200"},
        {"MinusButton", "4", "40", "160"}, {"MinButton", "1", "10", "40"}, {"MinusButton", "1", "10", "40"},
    };
    for (const StepCase& step : steps) {
        SCOPED_TRACE(step.key);
        World.Tap(std::string(CONVERT) + "/Steps/" + step.key);
        EXPECT_EQ(Popup("Steps/Quantity"), step.quantity);
        EXPECT_EQ(Popup("Source/Count"), step.source);
        EXPECT_EQ(Popup("Result/Count"), step.result);
    }
    PressBack();
    EXPECT_FALSE(World.Shown(CONVERT));
    // Stepping through amounts and leaving with the back key must not send a conversion; the
    // confirm button is not touched in this test.
    EXPECT_EQ(World.Sent("ShopConvertCraftingStones"), 0u);
}

TEST(NewShopConvertBalanceTest, TooFewVudoruDisablesConfirmAndColoursBothCounts) {
    struct BalanceCase {
        int vudoru;
        bool confirm;
    };
    // One step costs 100, so 99 is the highest balance that must be refused and 100 the lowest
    // that is enough.
    for (const BalanceCase c : {BalanceCase{99, false}, BalanceCase{100, true}}) {
        SCOPED_TRACE(c.vudoru);
        ConvertWorld fixture;
        ASSERT_TRUE(fixture.Open(c.vudoru));
        fixture.TapConvert(RIR_BLOCK);
        ASSERT_TRUE(fixture.World.Shown(CONVERT));
        EXPECT_EQ(fixture.Confirmable(), c.confirm);
        // Both counts share one colour, white when the balance suffices. Alpha is left out of the
        // comparison below.
        const Color expected = c.confirm ? Color{1, 1, 1, 1} : NewShopConvertPopupController::NOT_ENOUGH;
        for (const char* side : {"Source", "Result"}) {
            const Color colour = fixture.CountColour(side);
            EXPECT_FLOAT_EQ(colour.r, expected.r) << side;
            EXPECT_FLOAT_EQ(colour.g, expected.g) << side;
            EXPECT_FLOAT_EQ(colour.b, expected.b) << side;
        }
    }
}

TEST_F(NewShopConvertTest, AConfirmedConversionSendsTheSourceUnitsAndShowsTheGrantedRewards) {
    ASSERT_TRUE(Open());
    // Opening the shop has already fetched the user, so the later check counts from here and
    // expects one more fetch after the conversion.
    const size_t users = World.Sent("UserFindCurrent");
    TapConvert(RIR_BLOCK);
    World.Tap(std::string(CONVERT) + "/ConfirmButton");
    EXPECT_FALSE(World.Shown(CONVERT));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopConverFreeGems") == 1; }, 600));
    // The request being sent is not the end of the flow. Rewards, the user's reload and the
    // loading sign are checked after everything has settled.
    ASSERT_TRUE(World.Settle());
    // The request carries source units, one step times the stack of 100. It is neither the step
    // count 1 nor the 200 received.
    EXPECT_EQ(World.Server().Api().Last("ShopConverFreeGems")->Variables.at("input").at("freeGemsCount"), 100);
    ASSERT_NE(World.RewardOverlay().RewardsRx().Value(), nullptr);
    EXPECT_EQ(World.Sent("UserFindCurrent"), users + 1);
    // Neither the previews nor the content are loaded again.
    EXPECT_EQ(World.Sent("ShopGetContent"), 1u);
    EXPECT_EQ(World.Sent("ShopConvertFreeGemsPreview"), 1u);
    // The exact list also rules out a second switch on or a missing switch off.
    EXPECT_EQ(World.Loading.Calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(NewShopConvertTest, AnEmptyGrantShowsNothingAndAFailureShowsItsFixedText) {
    ASSERT_TRUE(Open());
    struct OutcomeCase {
        const char* name;
        bool fails;
    };
    // Both cases run in the same world, so popups and requests are compared with counts taken at
    // the start of each round.
    for (const OutcomeCase c : {OutcomeCase{"empty", false}, OutcomeCase{"failure", true}}) {
        SCOPED_TRACE(c.name);
        // The request is known as ShopConverFreeGems, while its answer data uses the key
        // shopConvertFreeGems. The two strings differ and must be kept as they are.
        if (c.fails)
            World.Server().Api().AnswerErrors("ShopConverFreeGems", {"SHOP_CONVERT_FAILED"});
        else
            World.Server().Api().AnswerData("ShopConverFreeGems", boost::json::parse(R"({"shopConvertFreeGems": []})"));
        const size_t popups = World.Popups.size();
        const size_t sent = World.Sent("ShopConverFreeGems");
        TapConvert(RIR_BLOCK);
        World.Tap(std::string(CONVERT) + "/ConfirmButton");
        ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent("ShopConverFreeGems") == sent + 1; }, 600));
        ASSERT_TRUE(World.Settle());
        // Null in both rounds: an empty list of rewards must not open the overlay, and neither
        // must an error.
        EXPECT_EQ(World.RewardOverlay().RewardsRx().Value(), nullptr);
        ASSERT_EQ(World.Popups.size(), popups + (c.fails ? 1 : 0));
        if (c.fails) {
            EXPECT_EQ(World.Popups.back()->Message, "Conversion failed!");
            ASSERT_TRUE(World.Popups.back()->Buttons.has_value());
            // The server's error code is not shown to the player; the message and its button are
            // fixed.
            EXPECT_EQ(World.Popups.back()->Buttons->at(0).Name, "Ok");
            World.Popups.back()->IsShown = false;
        }
        EXPECT_FALSE(World.Loading.On);
    }
}

TEST(NewShopConvertPreviewTest, AConvertClickBeforeThePreviewOrAfterItFailedDoesNothing) {
    struct PreviewCase {
        const char* name;
        bool fails;
    };
    // The delay of 100000 frames is far longer than the test runs, so that preview stays pending.
    // A failed preview is finished, which is why the world settles in that case alone.
    for (const PreviewCase c : {PreviewCase{"loading", false}, PreviewCase{"failed", true}}) {
        SCOPED_TRACE(c.name);
        TestLoop loop;
        ShopSceneWorld world(loop);
        ASSERT_TRUE(world.Ready());
        if (c.fails)
            world.Server().Api().AnswerErrors("ShopConvertFreeGemsPreview", {"SERVER_ERROR"});
        else
            world.Server().Api().DelayFrames("ShopConvertFreeGemsPreview", 100000);
        // A preview still on its way keeps the world from settling: only the content is waited for.
        const bool settled = world.Open();
        EXPECT_EQ(settled, c.fails);
        // Open may rightly return false here, so the content itself is asserted before the scene
        // is used.
        ASSERT_TRUE(world.Content() && world.Content()->Content().Value());
        auto& sections = world.Resolve<NewShopSectionsController>();
        sections.SetScrollRectVerticalPos(1000);
        loop.StepFrames(2);
        EXPECT_FALSE(world.Get(std::string(RIR_BLOCK) + "/Convert").GetComponent<Button>()->IsInteractable());
        // Even a click the disabled button would not pass is ignored.
        world.Resolve<Core::Scenes::Main::NewShop::Popups::Convert::NewShopConvertPopupManager>().OnArksConvertClicked();
        loop.StepFrames(2);
        EXPECT_FALSE(world.Shown(CONVERT));
        // The stones' preview came and its button works.
        EXPECT_TRUE(world.Get(std::string(STONES_BLOCK) + "/Convert").GetComponent<Button>()->IsInteractable());
    }
}

}  // namespace
}  // namespace VMR::Tests::Shop
