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
