#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/VipService.h"
#include "account/PerksNetService.h"
#include "utils/JSON.h"

namespace VMR::Tests {
namespace {

using namespace AccountTesting;
using Core::Scenes::Transition::Profile::Service::PerksNetService;
using Core::Services::Vip::VipModel;
using Core::Services::Vip::VipService;

constexpr const char* LOYALTY_OPERATION = "UserGetLoyaltyState";

VipModel Model(const std::string& json) {
    DTO::TcgApi::FUserLoyaltyState state;
    EXPECT_TRUE(Core::Utils::JSON::TryDeserialize(json, state)) << json;
    return VipModel(state);
}

// The fixed part ends in a comma and this function closes the object, so the extra text must hold
// at least one member and no trailing comma.
std::string State(const std::string& extra) {
    return R"({"loyaltyPoints":10,"loyaltyPointsFromVmrTokenStake":0,"loyaltyPointsFromVmrTokenSpend":0,
        "nextLoyaltyLevelThreshold":100,"maxLoyaltyLevelThrehold":900,"maxLoyaltyLevel":5,)" + extra + "}";
}

TEST(VipModelTest, FieldsFromTheLoyaltyState) {
    struct Case {
        std::string Name;
        std::string Json;
        std::function<void(const VipModel&)> Check;
    };
    const std::vector<Case> cases = {
        {"below the top level, only the raid queue",
         State(R"("loyaltyLevel":3,"loyaltyPointsNextDecreaseAt":"2026-02-01T00:00:00Z",
             "perks":{"global":{"shopDiscount":0.05,"mintDiscount":0.1,"marketFeesNominator":3,"marketFeesDenominator":100},
                      "tcg":{"unlocker":2,"exclusiveMythicShards":4,"features":["RAID_QUEUE"],"exclusiveCardPercentWeekly":1.5,
                             "eternalStonesCountWeekly":7}})"),
         [](const VipModel& m) {
             EXPECT_EQ(m.CurrentLevel, 3);
             // State fixes maxLoyaltyLevel at 5, so level 3 is below the top and level 5 in the
             // next case reaches it.
             EXPECT_FALSE(m.IsMaxLevel);
             EXPECT_EQ(m.CurrentVp, 10);
             EXPECT_EQ(m.CurrentTreshold, 100);
             EXPECT_EQ(m.MaxTreshold, 900);
             // The end time comes from loyaltyPointsNextDecreaseAt and is absent when the record
             // has no such date, as in the next case.
             ASSERT_TRUE(m.EndTime.has_value());
             EXPECT_FLOAT_EQ(m.ShopDiscount, 0.05f);
             EXPECT_FLOAT_EQ(m.MintDiscount, 0.1f);
             // Nominator and denominator are passed on as they stand, 3 and 100. They are not
             // divided into a rate, so MarketFeesMax is the denominator.
             EXPECT_FLOAT_EQ(m.MarketFeesCurrent, 3.0f);
             EXPECT_FLOAT_EQ(m.MarketFeesMax, 100.0f);
             EXPECT_EQ(m.UnlockerAmount, 2);
             EXPECT_EQ(m.ShardAmount, 4);
             EXPECT_FLOAT_EQ(m.ExclusiveCardPercent, 1.5f);
             // Each switch follows one entry of the features list: RAID_QUEUE alone sets this one
             // and leaves the other three off.
             EXPECT_TRUE(m.QueueuRaid);
             EXPECT_FALSE(m.AutoUnlockedEnabled || m.SpeedUpEnabled || m.AutoRaid);
         }},
        {"the top level, every switch",
         State(R"("loyaltyLevel":5,"perks":{"tcg":{"unlocker":0,"exclusiveMythicShards":0,"exclusiveCardPercentWeekly":0,
             "eternalStonesCountWeekly":0,"features":["UNLOCKER_AUTO_CLAIM","ANIMATION_SPEEDUP","AUTO_IN_RAID","RAID_QUEUE"]}})"),
         [](const VipModel& m) {
             EXPECT_TRUE(m.IsMaxLevel);
             EXPECT_FALSE(m.EndTime.has_value());
             EXPECT_TRUE(m.AutoUnlockedEnabled && m.SpeedUpEnabled && m.AutoRaid && m.QueueuRaid);
             EXPECT_EQ(m.ShopDiscount, 0.0f) << "no global part";
         }},
        {"no perks at all",
         State(R"("loyaltyLevel":1)"),
         [](const VipModel& m) {
             // A record without perks still gives its level; amounts fall to zero and switches to
             // off.
             EXPECT_EQ(m.CurrentLevel, 1);
             EXPECT_EQ(m.UnlockerAmount + m.ShardAmount, 0);
             EXPECT_FALSE(m.AutoUnlockedEnabled || m.SpeedUpEnabled || m.AutoRaid || m.QueueuRaid);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check(Model(c.Json));
    }
}

class VipServiceTest : public AccountFixture {
protected:
    // Bound in the constructor, so both services are in the container before a test body calls
    // Start.
    VipServiceTest() {
        _container.BindInterfacesAndSelfTo<VipService>().AsSingle();
        _container.Bind<PerksNetService>().AsSingle();
    }
    VipService& Vip() { return _container.Resolve<VipService>(); }
    size_t Requests() { return _standin.Api().Count(LOYALTY_OPERATION); }
    // Time moves in quarter seconds and a deadline is met at the next step, so the tests keep a
    // margin around the 300 s mark.
    void Wait(double seconds) { Loop().StepSeconds(seconds, 0.25); }
};

TEST_F(VipServiceTest, RefreshedAtSignInAndEveryFiveMinutes_UntilSignOut) {
    Start();
    Wait(10);
    EXPECT_EQ(Requests(), 0u) << "nobody signed in";
    EXPECT_EQ(Vip().VipStatusRx().Value(), nullptr);

    ASSERT_TRUE(SignIn().IsSuccess());
    ASSERT_TRUE(Until([&] { return Vip().VipStatusRx().Value() != nullptr; }));
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(_standin.Api().Last(LOYALTY_OPERATION)->Http.Headers.Get("Authorization"), "Bearer standin-token");
    const auto first = Vip().VipStatusRx().Value();
    EXPECT_EQ(first->CurrentLevel, 2);
    EXPECT_TRUE(first->SpeedUpEnabled);

    // Nothing may be sent 299 s after the first fetch; 2 s more cross the mark and bring the
    // second.
    Wait(299);
    EXPECT_EQ(Requests(), 1u);
    Wait(2);
    ASSERT_TRUE(Until([&] { return Vip().VipStatusRx().Value() != first; }));
    EXPECT_EQ(Requests(), 2u) << "the same answer is a new model";

    // A failed refresh keeps the last status.
    const auto second = Vip().VipStatusRx().Value();
    _standin.Api().AnswerOnce(LOYALTY_OPERATION, Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL_SERVER_ERROR"}));
    Wait(300);
    ASSERT_TRUE(Until([&] { return Requests() == 3u; }));
    // A request is counted before its answer has been handled, so these frames let the error
    // arrive before the status is compared.
    Loop().StepFrames(20);
    EXPECT_EQ(Vip().VipStatusRx().Value(), second);

    // Signed out: the loop stops, the last status stays.
    Users().Clear(true);
    // Long enough for three more rounds if the loop were still running.
    Wait(900);
    EXPECT_EQ(Requests(), 3u);
    EXPECT_EQ(Vip().VipStatusRx().Value(), second);
}

TEST_F(VipServiceTest, SigningInAgainRestartsTheRhythm) {
    Start();
    ASSERT_TRUE(SignIn().IsSuccess());
    ASSERT_TRUE(Until([&] { return Requests() == 1u; }));
    // With the first sign-in at 0 s, the sign-out comes at 120 s and the new sign-in at 180 s. A
    // loop left over from the first would fire at 300 s, inside the 290 s wait below, and raise
    // the count to 3 too early.
    Wait(120);
    Users().Clear(true);
    Wait(60);
    ASSERT_TRUE(SignIn().IsSuccess());
    ASSERT_TRUE(Until([&] { return Requests() == 2u; }));
    // 300 s from the new sign-in, not from the first.
    Wait(290);
    EXPECT_EQ(Requests(), 2u);
    // 290 + 15 = 305 s after the new sign-in, just past its first interval.
    Wait(15);
    ASSERT_TRUE(Until([&] { return Requests() == 3u; }));
}

}  // namespace
}  // namespace VMR::Tests
