#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/rewards/RewardUtils.h"
#include "cards/rewards/RewardsWorld.h"
#include "net/http/NetworkResponse.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
using Core::Services::Cards::CardRewardData;
using Core::Services::Cards::ChestRewardData;
using Core::Services::Cards::CosmeticRewardData;
using Core::Services::Cards::NewRewardModel;
using Core::Services::Cards::NewRewardModelPtr;
using Platform::TestLoop;
using Strings = std::vector<std::string>;
namespace json = boost::json;

// Fills the data list that goes with the type; other types, such as currencies, get none. An
// absent list of uuids stays absent and does not become an empty one.
NewRewardModelPtr Granted(RewardType type, std::optional<Strings> uuids, bool granted = true) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = type;
    model->IsGrantedReward = granted;
    if (type == RewardType::SPECIFIC_CARDS) model->CardRewardData = std::vector<CardRewardData>{{nullptr, uuids, std::nullopt}};
    // The uuids are the third value of a chest's data but the second of a card's, so the two lines
    // are not interchangeable.
    if (type == RewardType::CHESTS) model->ChestRewardData = std::vector<ChestRewardData>{{nullptr, std::nullopt, uuids}};
    return model;
}

// Cosmetics are known by an id instead of uuids, and these are always granted.
NewRewardModelPtr Cosmetic(std::string id) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::COSMETICS;
    model->IsGrantedReward = true;
    model->CosmeticRewardData = std::vector<CosmeticRewardData>{{nullptr, std::move(id), CosmeticType::EMOTE, std::nullopt}};
    return model;
}

class RewardAcknowledgeTest : public ::testing::Test {
protected:
    // The body runs after both members are built, so the wait is set on a loop the world already
    // uses.
    RewardAcknowledgeTest() { Loop.Loop().SetIoWait(std::chrono::microseconds(500)); }

    void Acknowledge(std::vector<NewRewardModelPtr> rewards) {
        auto task = World.Service->AcknowledgeRewardAsync(std::move(rewards), {});
        // The limit turns a task that never ends into a failure. It leaves only this helper, not
        // the calling test.
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 20000));
        EXPECT_TRUE(task.IsSucceeded());
    }
    // What each request of an operation carried in the named input list, in order.
    std::vector<Strings> Sent(const std::string& operation, const char* field) {
        std::vector<Strings> sent;
        for (const auto& request : World.Cards.Standin.Api().Requests()) {
            if (request.OperationName != operation) continue;
            Strings values;
            // A request without this list, or with a value of another type, throws here and so
            // fails the test instead of being skipped.
            for (const auto& value : request.Variables.as_object().at("input").as_object().at(field).as_array()) values.emplace_back(value.as_string());
            sent.push_back(values);
        }
        return sent;
    }
    // Counts requests by name whatever they carried, for the tests where the contents do not
    // matter.
    size_t Count(const std::string& operation) { return World.Cards.Standin.Api().Count(operation); }

    TestLoop Loop;
    // Takes a reference to the loop, which therefore has to stay declared above it.
    Tests::RewardsWorld World{Loop};
};

TEST_F(RewardAcknowledgeTest, GrantedCardsChestsAndCosmetics_EachGoInOneRequestInListOrder) {
    Acknowledge({Granted(RewardType::SPECIFIC_CARDS, Strings{"a", "b"}), Granted(RewardType::CHESTS, Strings{"chest-1"}),
                 Granted(RewardType::SPECIFIC_CARDS, Strings{"c"}), Cosmetic("emote-wave"),
                 // Never acknowledged: not granted, or of a kind the server does not track.
                 Granted(RewardType::SPECIFIC_CARDS, Strings{"potential"}, false), Granted(RewardType::CURRENCIES, std::nullopt),
                 Granted(RewardType::SPECIFIC_CARDS, std::nullopt)});
    // One inner list means one request: "a", "b" and "c" come from two models with a chest between
    // them, yet travel together.
    EXPECT_EQ(Sent("CardAcknowledgeCards", "cardsUuids"), (std::vector<Strings>{{"a", "b", "c"}}));
    EXPECT_EQ(Sent("CardChestAcknowledgeCardChests", "chestUuids"), (std::vector<Strings>{{"chest-1"}}));
    EXPECT_EQ(Sent("CosmeticAcknowledgeCosmetics", "cosmeticIds"), (std::vector<Strings>{{"emote-wave"}}));
}

// The merge key leaves the kind out: a card whose card did not resolve and a chest the catalogue lacks
// both read "-" and merge, and a granted model may merge into one that is not. Every uuid still goes.
TEST_F(RewardAcknowledgeTest, MergedModels_AreAcknowledgedWithTheUuidsOfEveryModelMergedWhateverTheirKinds) {
    // Cards and Chests hold the uuids expected on the wire; an empty list means no request of that
    // sort.
    struct Case {
        const char* Name;
        std::vector<NewRewardModelPtr> Models;
        Strings Cards;
        Strings Chests;
    };
    const Case cases[] = {
        {"a chest into a card", {Granted(RewardType::SPECIFIC_CARDS, Strings{"a"}), Granted(RewardType::CHESTS, Strings{"chest-1"})}, {"a"}, {"chest-1"}},
        {"a card into a chest", {Granted(RewardType::CHESTS, Strings{"chest-2"}), Granted(RewardType::SPECIFIC_CARDS, Strings{"b"})}, {"b"}, {"chest-2"}},
        {"granted into potential", {Granted(RewardType::SPECIFIC_CARDS, std::nullopt, false), Granted(RewardType::SPECIFIC_CARDS, Strings{"c"})}, {"c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one world, so the record still holds the requests of earlier cases.
        // These counts mark where this case begins.
        const size_t cardRequests = Sent("CardAcknowledgeCards", "cardsUuids").size();
        const size_t chestRequests = Sent("CardChestAcknowledgeCardChests", "chestUuids").size();
        const auto merged = Core::Services::Cards::RewardUtils::MergeRewards(c.Models);
        // Confirms that the models really merged; two separate models would send the same uuids
        // and prove nothing.
        ASSERT_EQ(merged.size(), 1u);
        EXPECT_EQ(merged[0]->Type, c.Models[0]->Type) << "the first model stays, as it was shown";
        Acknowledge(merged);
        // What this case sent: at most one request of each, holding every uuid.
        const auto latest = [](const std::vector<Strings>& requests, size_t before) {
            std::vector<Strings> sent(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end());
            return sent;
        };
        // No uuids must mean no request at all, not a request with an empty list. The third case
        // expects this for chests.
        const auto expected = [](const Strings& uuids) { return uuids.empty() ? std::vector<Strings>{} : std::vector<Strings>{uuids}; };
        EXPECT_EQ(latest(Sent("CardAcknowledgeCards", "cardsUuids"), cardRequests), expected(c.Cards));
        EXPECT_EQ(latest(Sent("CardChestAcknowledgeCardChests", "chestUuids"), chestRequests), expected(c.Chests));
    }
}

// An empty uuid list and an empty list of rewards must both end without a request.
TEST_F(RewardAcknowledgeTest, NothingToAcknowledge_SendsNothing) {
    // A chest built from its name carries an empty uuid list.
    auto chestTask = World.Service->CreateRewardFromChestAsync("starter-pack", 1, true, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return chestTask.IsCompleted(); }, 600));
    Acknowledge({chestTask.Result()});
    Acknowledge({});
    // Counts every operation, so building the chest from its name must not have sent anything
    // either.
    EXPECT_EQ(World.Cards.Standin.Api().Count(), 0u);
}

TEST_F(RewardAcknowledgeTest, CosmeticsAlone_SendExactlyOneRequest) {
    Acknowledge({Cosmetic("emote-wave"), Cosmetic("frame-gold")});
    // The total over all operations, so empty card or chest requests sent alongside would be
    // noticed.
    EXPECT_EQ(World.Cards.Standin.Api().Count(), 1u);
    EXPECT_EQ(Sent("CosmeticAcknowledgeCosmetics", "cosmeticIds"), (std::vector<Strings>{{"emote-wave", "frame-gold"}}));
}

TEST_F(RewardAcknowledgeTest, AFailedRequest_DoesNotStopTheNext) {
    // Set before acknowledging, so that the card request meets the error. The helper also expects
    // success, which shows that the failure does not spread to the whole task.
    World.Cards.Standin.Api().AnswerErrors("CardAcknowledgeCards", {"CARD_NOT_FOUND"});
    Acknowledge({Granted(RewardType::SPECIFIC_CARDS, Strings{"a"}), Granted(RewardType::CHESTS, Strings{"chest-1"})});
    EXPECT_EQ(Count("CardAcknowledgeCards"), 1u);
    EXPECT_EQ(Count("CardChestAcknowledgeCardChests"), 1u);
}

TEST_F(RewardAcknowledgeTest, NetService_SendsWhatItIsGiven_AndACancelledTokenGivesACancelledResponse) {
    // The uuids are deliberately out of order, so sorting them on the way would be noticed.
    auto sent = World.Ack->CardAcknowledgeCardsAsync({"u2", "u1"}, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return sent.IsCompleted(); }, 20000));
    ASSERT_TRUE(sent.IsSucceeded());
    EXPECT_TRUE(sent.Result().IsSuccess());
    EXPECT_TRUE(sent.Result().Data());
    EXPECT_EQ(Sent("CardAcknowledgeCards", "cardsUuids"), (std::vector<Strings>{{"u2", "u1"}}));

    // Cancelled while the server takes its time.
    World.Cards.Standin.Api().DelayFrames("CardChestAcknowledgeCardChests", 30);
    Platform::CancellationTokenSource cancelled;
    auto never = World.Ack->AcknowledgeChestsAsync({"chest-1"}, cancelled.Token());
    // Two of the thirty frames of delay: the call has started but cannot have been answered yet.
    Loop.StepFrames(2);
    cancelled.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return never.IsCompleted(); }, 2000));
    // Cancelling does not cancel the task. It succeeds and carries a Canceled status, so a caller
    // has to read the response to find out.
    ASSERT_TRUE(never.IsSucceeded());
    EXPECT_EQ(never.Result().Status(), Core::Systems::Network::Http::NetworkResponseStatus::Canceled);

    // The other four answer with the server's flag too.
    struct Case {
        std::string Operation;
        Platform::Task<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService::Response> Task;
    };
    // The four calls start as they are added, before any is waited for, so they are under way
    // together.
    std::vector<Case> cases;
    cases.push_back({"CardAcknowledgeCard", World.Ack->CardAcknowledgeCardAsync("u3", {})});
    cases.push_back({"CardChestBulkAcknowledgeContent", World.Ack->BulkAcknowledgeAsync("opening-1", {})});
    cases.push_back({"CosmeticAcknowledgeCosmetics", World.Ack->CosmeticAcknowledgeCosmeticsAsync({"emote-wave"}, {})});
    cases.push_back({"InAppMailAcknowledgeAssets", World.Ack->InAppMailAcknowledgeAssetsAsync("mail-1", {})});
    for (auto& c : cases) {
        SCOPED_TRACE(c.Operation);
        ASSERT_TRUE(Loop.RunUntil([&] { return c.Task.IsCompleted(); }, 20000));
        ASSERT_TRUE(c.Task.IsSucceeded());
        EXPECT_TRUE(c.Task.Result().IsSuccess());
        // The name is matched whole: "CardAcknowledgeCard" counts 1 although
        // "CardAcknowledgeCards" was sent earlier in this test.
        EXPECT_EQ(Count(c.Operation), 1u);
    }
}

}  // namespace
