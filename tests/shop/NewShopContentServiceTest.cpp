/*
 * Checks what the content service publishes as it loads: the stream starts at null, a good load
 * adds a value, and a failed, cancelled or disposed load adds none. Each test builds a TestLoop,
 * then a ShopWorld on it, waits for Ready and subscribes before Initialize, so that the whole run
 * is seen. Server errors and delays are set before the request they are meant for, and stepping
 * the loop lets requests and answers through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "shop/ShopWorld.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using ContentPtr = Core::Scenes::Main::NewShop::Common::Models::NewShopContentPtr;

// Subscribing delivers the current value at once, so entry 0 is the state before the test acts.
// The callback holds this, so a journal must stay where it was built.
struct ContentJournal {
    explicit ContentJournal(ShopWorld& world) {
        subscription = world.Content->Content().Subscribe([this](const ContentPtr& content) { Values.push_back(content); });
    }
    std::vector<ContentPtr> Values;
    // Declared after Values, so it is destroyed before the vector its callback fills.
    Disposable subscription;
};

TEST(NewShopContentServiceTest, StartLoadsOnceAndEveryRefreshPublishesANewValue) {
    TestLoop loop;
    ShopWorld world(loop);
    ASSERT_TRUE(world.Ready());
    ContentJournal journal(world);
    ASSERT_EQ(journal.Values.size(), 1u);
    EXPECT_EQ(journal.Values[0], nullptr);

    world.Content->Initialize();
    ASSERT_TRUE(loop.RunUntil([&] { return journal.Values.size() == 2; }, 600));
    ASSERT_NE(journal.Values[1], nullptr);
    world.Content->Refresh();
    ASSERT_TRUE(loop.RunUntil([&] { return journal.Values.size() == 3; }, 600));
    // Equal content, yet a value of its own.
    EXPECT_NE(journal.Values[2], journal.Values[1]);
    EXPECT_EQ(world.Sent("ShopGetContent"), 2u);
}

TEST(NewShopContentServiceTest, AFailedLoadKeepsTheValueAndLogsOnce) {
    TestLoop loop;
    ShopWorld world(loop);
    ASSERT_TRUE(world.Ready());
    ContentJournal journal(world);
    world.Content->Initialize();
    ASSERT_TRUE(loop.RunUntil([&] { return journal.Values.size() == 2; }, 600));
    world.Server().Api().AnswerErrors("ShopGetContent", {"INTERNAL_ERROR"});
    world.Content->Refresh();
    ASSERT_TRUE(loop.RunUntil([&] { return world.Sent("ShopGetContent") == 2; }, 600));
    // The request is counted before its failure is dealt with; the extra frames give an unwanted
    // value or a second log line time to appear.
    loop.StepFrames(30);
    EXPECT_EQ(journal.Values.size(), 2u);
    EXPECT_EQ(world.Content->Content().Value(), journal.Values[1]);
    const auto errors = world.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "NewShopContentService | Failed to fetch shop content!"), 1);
}

TEST(NewShopContentServiceTest, ARefreshCancelsTheRunningLoad) {
    TestLoop loop;
    ShopWorld world(loop);
    ASSERT_TRUE(world.Ready());
    ContentJournal journal(world);
    // The first answer is held back; the second load's answer comes at once.
    world.Server().Api().DelayFrames("ShopGetContent", 40);
    world.Content->Initialize();
    loop.StepFrames(5);
    world.Server().Api().DelayFrames("ShopGetContent", 0);
    world.Content->Refresh();
    ASSERT_TRUE(loop.RunUntil([&] { return journal.Values.size() >= 2; }, 600));
    // 80 frames outlast the 40-frame hold, so a late first answer would show up here as a third
    // value.
    loop.StepFrames(80);
    // The first load, cancelled, published nothing.
    EXPECT_EQ(journal.Values.size(), 2u);
}

TEST(NewShopContentServiceTest, DisposeEndsTheLoadAndTheSubscriptions) {
    TestLoop loop;
    ShopWorld world(loop);
    ASSERT_TRUE(world.Ready());
    bool completed = false;
    Disposable subscription = world.Content->Content().Subscribe([](const ContentPtr&) {}, [&] { completed = true; });
    world.Server().Api().DelayFrames("ShopGetContent", 20);
    world.Content->Initialize();
    loop.StepFrames(2);
    world.Content->Dispose();
    EXPECT_TRUE(completed);
    // 60 frames outlast the 20-frame delay, so the time of the answer passes and the value stays
    // null.
    loop.StepFrames(60);
    EXPECT_EQ(world.Content->Content().Value(), nullptr);
}

}  // namespace
}  // namespace VMR::Tests::Shop
