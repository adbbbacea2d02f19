/*
 * Plays lists of collider indices into a tear gesture and compares the text made from each step
 * with the expected text. One gesture serves a whole row of the table, so each drag is judged by
 * the state the drags before it left. A separate gesture at the end finishes a tear, is reset and
 * must start anew.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "inventory/opening/TearGesture.h"

namespace VMR::Tests::Inventory {
namespace TearGestureTesting {

using Core::Scenes::Transition::DisplayAnimation::Logic::TearGesture;

// One line per drag: the slider shown ("-" for none), then "finished" when the tear ends there.
std::vector<std::string> Drag(TearGesture& gesture, const std::vector<int>& indices) {
    std::vector<std::string> seen;
    for (int index : indices) {
        const auto step = gesture.OnSlideColliderDrag(index);
        char line[32];
        if (step.Slider) std::snprintf(line, sizeof(line), "%.2f", *step.Slider);
        else std::snprintf(line, sizeof(line), "-");
        // A step has a slider, a finish or neither, so a string compare covers both values at once
        // and prints readably on failure.
        seen.push_back(std::string(line) + (step.Finished ? " finished" : ""));
    }
    return seen;
}

TEST(TearGestureTest, ATearStartsAtAnEndFollowsTheFingerAndFinishesAtTheOther) {
    struct Case {
        const char* name;
        int colliders;
        std::vector<int> drags;
        std::vector<std::string> seen;
        bool finished;
    };
    // The slider's size is the way left to the far end over the collider count, and its sign tells
    // the starting end. From 0 with ten colliders, index 5 gives (9 - 5) / 10, shown as -0.40;
    // from 9, index 8 gives 8 / 10, shown as 0.80.
    const Case cases[] = {
        {"from 0 over ten colliders", 10, {0, 1, 5, 8, 9}, {"-", "-0.80", "-0.40", "-0.10", "- finished"}, true},
        {"from 9 over ten colliders", 10, {9, 8, 1, 0}, {"-", "0.80", "0.10", "- finished"}, true},
        {"an inner start starts nothing", 10, {4, 5, 9}, {"-", "-", "-"}, false},
        {"back to the starting end does nothing", 10, {0, 3, 0, 2}, {"-", "-0.60", "-", "-0.70"}, false},
        {"a collider off the line releases", 10, {0, 3, -1, 9}, {"-", "-0.60", "-1.00", "-"}, false},
        {"a jump to the far end finishes", 10, {0, 9}, {"-", "- finished"}, true},
        {"nothing after the finish", 4, {3, 0, 3, 1, -1}, {"-", "- finished", "-", "-", "-"}, true},
        {"a line of one collider never tears", 1, {0, 0}, {"-", "-"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearGesture gesture(c.colliders);
        EXPECT_EQ(Drag(gesture, c.drags), c.seen);
        EXPECT_EQ(gesture.SlideCutFinished(), c.finished);
        // An unfinished row may stop in the middle of a tear, as the one ending at index 2 does,
        // so the cleared indices are asked for after a finish.
        if (c.finished) {
            EXPECT_EQ(gesture.StartSlidingIndex(), TearGesture::NONE);
            EXPECT_EQ(gesture.CurrentSlidingIndex(), TearGesture::NONE);
        }
    }
    TearGesture gesture(10);
    Drag(gesture, {0, 9});
    gesture.Reset();
    EXPECT_EQ(Drag(gesture, {9, 8}), (std::vector<std::string>{"-", "0.80"})) << "a reset booster tears again";
}

}  // namespace TearGestureTesting
}  // namespace VMR::Tests::Inventory
