#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/board/HandWorld.h"
#include "duel/client/DuelRole.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/services/HandError.h"
#include "duel/scene/services/PlayBlastService.h"
#include "platform/loop/Time.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using StateServices::HandError;

class PlayHandFlowTest : public HandWorld {
protected:
    std::vector<HandError> Errors() const { return _errors; }
    void WatchErrors() {
        _errorsSub = HandState().ErrorEvent().Subscribe([this](const HandError& error) { _errors.push_back(error); });
    }
    ~PlayHandFlowTest() override { _errorsSub.Dispose(); }

private:
    std::vector<HandError> _errors;
    Platform::Disposable _errorsSub;
};

TEST_F(PlayHandFlowTest, AVerticalDragOntoAnEmptyCellSendsThePlayAndTheSameCardLandsThere) {
    OpenWithHand({"hand-a", "hand-b", "hand-c"}, 3);
    ASSERT_EQ(Hand().Count(), 3);
    CardOf("hand-b")->Model()->PowerCost = 3;
    Answer("DuelPlayCard", {HandRemoveOf("hand-b", true), BoardInsertOf("hand-b", 1, 1, LOCAL)});
    Displayer* dragged = Hand().Get(1);
    ASSERT_NE(dragged, nullptr);

    DragCardTo(1, ScreenOf(1, 1));
    ASSERT_TRUE(Loop().RunUntil([&] { return CardAt(1, 1) != nullptr; }, 200));
    EXPECT_EQ(Requests("DuelPlayCard"), 1u);
    const auto input = Input("DuelPlayCard");
    EXPECT_EQ(input.at("cardUuid").as_string(), "hand-b");
    EXPECT_EQ(input.at("position").as_object().at("x").as_int64(), 1);
    EXPECT_EQ(input.at("position").as_object().at("y").as_int64(), 1);
    EXPECT_EQ(CardAt(1, 1), dragged);
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Hand().Count(), 2);
    EXPECT_EQ(Hand().IndexOf("hand-b"), -1);
    EXPECT_EQ(Logged("Card play result : success"), 1u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
