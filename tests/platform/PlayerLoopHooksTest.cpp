#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

// Hooks of a stage run by order; added or removed ones change the next pass, including changes made by a
// hook while the stage's hooks run.
TEST(PlayerLoopHooks, ChangesMadeDuringAPassTakeTheirOrderFromTheNextPass) {
    TestLoop loop;
    std::vector<std::string> ran;
    PlayerLoop::HookId late = 0;
    PlayerLoop::HookId early = 0;
    bool added = false;
    auto& player = loop.Loop();
    const auto middle = player.AddHook(LoopStage::Update, 50, [&] {
        ran.push_back("middle");
        if (added) return;
        added = true;
        early = player.AddHook(LoopStage::Update, 10, [&] { ran.push_back("early"); });
        player.RemoveHook(late);
    });
    late = player.AddHook(LoopStage::Update, 90, [&] { ran.push_back("late"); });
    player.AddHook(LoopStage::Update, 70, [&] { ran.push_back("after"); });

    loop.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"middle", "after"})) << "removed in the pass: not run; added: not yet";
    ran.clear();
    loop.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "middle", "after"}));

    ran.clear();
    player.RemoveHook(early);
    player.RemoveHook(middle);
    player.AddHook(LoopStage::Update, 0, [&] { ran.push_back("first"); });
    loop.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after"}));
}

// A running hook may remove itself and add enough hooks to move the stage's list; what it captured must
// still stand until it returns, and the hooks it added run from the next pass.
TEST(PlayerLoopHooks, AHookThatRemovesItselfAndGrowsTheListKeepsItsCapturesUntilItReturns) {
    struct Case {
        const char* Name;
        int Added;
        bool RemoveFirst;
    };
    const Case cases[] = {
        {"removes itself, then adds a few", 3, true},
        {"adds many (the list moves), then removes itself", 200, false},
        {"removes itself, then adds many", 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestLoop loop;
        auto& player = loop.Loop();
        std::vector<std::string> seen;
        int addedRuns = 0;
        PlayerLoop::HookId self = 0;
        // Long enough to live on the heap, so a freed capture is a read of freed memory.
        const std::string label(64, 'h');
        self = player.AddHook(LoopStage::Update, 50, [&, label, c] {
            if (c.RemoveFirst) player.RemoveHook(self);
            for (int i = 0; i < c.Added; ++i) player.AddHook(LoopStage::Update, i % 100, [&addedRuns] { ++addedRuns; });
            if (!c.RemoveFirst) player.RemoveHook(self);
            seen.push_back(label);
        });
        loop.Step();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], label);
        EXPECT_EQ(addedRuns, 0) << "hooks added in the pass wait for the next";
        loop.Step();
        EXPECT_EQ(seen.size(), 1u) << "a removed hook runs no more";
        EXPECT_EQ(addedRuns, c.Added);
    }
}
