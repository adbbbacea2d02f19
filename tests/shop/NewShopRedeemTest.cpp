/*
 * Taps through the shop's redeem popup in the full scene and checks the field's text, the popup's
 * closing and the RedeemCodesClaimReward requests that reach the test server. The fixture opens
 * the shop before each test. Requests are counted over the whole test, so the counts add up across
 * several openings of the popup.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Input.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/InputField.h"
#include "shop/ShopSceneWorld.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;

constexpr const char* OPEN = "Body/List/Top/RedeemButton";
constexpr const char* PANEL = "RedeemPopup/RedeemPanel";

class NewShopRedeemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    InputField& Field() { return *World.Get(std::string(PANEL) + "/InputField").GetComponent<InputField>(); }
    // An ASSERT in here ends this helper only; the calling test runs on with the failure recorded.
    void Redeem(const std::string& typed) {
        World.Tap(OPEN);
        ASSERT_TRUE(World.Shown(PANEL));
        Field().SetText(typed);
        World.Tap(std::string(PANEL) + "/RedeemButton");
        EXPECT_FALSE(World.Shown(PANEL));
        Loop.StepFrames(2);
        ASSERT_TRUE(World.Settle());
    }
    // Must stay above World, which is built with a reference to it and is destroyed first.
    TestLoop Loop;
    ShopSceneWorld World{Loop};
};

TEST_F(NewShopRedeemTest, ACodeIsHandedOnAsTypedAndAnEmptyFieldSendsNothing) {
    Redeem("");
    EXPECT_EQ(World.Sent("RedeemCodesClaimReward"), 0u);
    // The gift-code service trims the code and puts it in upper case before it sends it.
    Redeem("  gift-42 ");
    // One request after two redeems: the empty one added none.
    ASSERT_EQ(World.Sent("RedeemCodesClaimReward"), 1u);
    EXPECT_EQ(World.Server().Api().Last("RedeemCodesClaimReward")->Variables.at("input").at("code"), "GIFT-42");
}

TEST_F(NewShopRedeemTest, ReopeningShowsAnEmptyFieldAndQuittingRedeemsNothing) {
    struct QuitCase {
        const char* name;
        bool backKey;
    };
    for (const QuitCase c : {QuitCase{"close button", false}, QuitCase{"back key", true}}) {
        SCOPED_TRACE(c.name);
        World.Tap(OPEN);
        ASSERT_TRUE(World.Shown(PANEL));
        EXPECT_EQ(Field().GetText(), "");
        Field().SetText("TYPED-BEFORE");
        if (c.backKey) {
            Input::PressKey(KeyCode::Escape);
            Loop.StepFrames(2);
            Input::ReleaseKey(KeyCode::Escape);
            Loop.StepFrames(2);
        } else {
            World.Tap(std::string(PANEL) + "/CloseButton");
        }
        EXPECT_FALSE(World.Shown(PANEL));
    }
    // A third opening is needed to see what the back key round left in the field.
    World.Tap(OPEN);
    EXPECT_EQ(Field().GetText(), "");
    Loop.StepFrames(10);
    EXPECT_EQ(World.Sent("RedeemCodesClaimReward"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::Shop
