/*
 * Checks how the runes of a played card are turned into target cells, one slot selection per rune
 * that needs a target. A test calls RuneInputAsync, reads which selectors are shown, answers with
 * ReleaseOver and then looks at the finished task. The fixture records the published runes
 * alongside, which shows the order of the choices and that each ends with a null. No frames are
 * stepped between most answers and checks, so the next choice or the result has to follow
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duel/hud/HelpersTestWorld.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Tests::DuelHelpers {

namespace {

using Core::Services::Cards::RuneModel;
using Common::CardType;
using Common::ECardRune;
using RuneAnswer = std::shared_ptr<const Helpers::RuneInput::PlayRuneInputModel>;

// Records what `Input` publishes: "-" for null, else the rune's name and level.
class RuneInputTest : public HelpersTestWorld {
protected:
    void StartRunes() {
        Start();
        // Subscribing delivers the current value at once, which is why the expected lists start
        // with "-" before any rune has been asked for.
        _sub = Runes().Input().Subscribe([this](const std::optional<RuneModel>& rune) {
            Published.push_back(!rune ? "-"
                                      : (rune->Name == ECardRune::MAGE ? "MAGE " : rune->Name == ECardRune::OVERPOWERING
                                                                                       ? "OVERPOWERING "
                                                                                       : "OTHER ") +
                                            std::to_string(rune->Level));
        });
    }
    ~RuneInputTest() override { _sub.Dispose(); }

    static PlaySlotSelectionService::CardValue Played(CardType type, std::vector<RuneModel> runes) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = "played";
        model->Type = type;
        // The list exists even when it is empty, so the "no rune" case covers an empty list and
        // not a null one.
        model->Runes = std::make_shared<std::vector<RuneModel>>(std::move(runes));
        return std::make_shared<Root::Gameplay::Models::PlayCardModel>(model);
    }

    std::vector<std::string> Published;

private:
    Platform::Disposable _sub;
};

TEST_F(RuneInputTest, CardsWithoutTargetRunesAnswerNullAtOnceAndPublishNothing) {
    StartRunes();
    struct Case {
        std::string Name;
        PlaySlotSelectionService::CardValue Card;
    };
    const std::vector<Case> cases = {
        {"no card", nullptr},
        {"explosive and loot only",
         Played(CardType::BATTLE, {{ECardRune::EXPLOSIVE, 1}, {ECardRune::LOOT, 2}})},
        {"a field card with a mage rune", Played(CardType::FIELD, {{ECardRune::MAGE, 1}})},
        {"no rune", Played(CardType::BATTLE, {})},
    };
    // An own card on the board would be a valid target, so a null answer below comes from the card
    // played and not from a lack of cells.
    PutCard({1, 1}, true);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        auto input = Runes().RuneInputAsync(testCase.Card, {});
        ASSERT_TRUE(input.IsCompleted());
        EXPECT_EQ(input.Result(), nullptr);
        // Published is not cleared between cases. The single "-" from the subscription therefore
        // proves that no case so far has published anything.
        EXPECT_EQ(Published, std::vector<std::string>{"-"});
        EXPECT_TRUE(ShownSelectors().empty());
    }
}

TEST_F(RuneInputTest, MageThenOverpoweringAsksTwiceInThatOrder) {
    StartRunes();
    PutCard({0, 0}, false);
    PutCard({2, 1}, true);
    PutTotem({3, 3});
    auto input = Runes().RuneInputAsync(
        Played(CardType::BATTLE, {{ECardRune::MAGE, 2}, {ECardRune::OVERPOWERING, 1}}), {});
    // Any card of either side, and the totems.
    EXPECT_EQ(ShownSelectors(), (std::vector<Coordinates>{{0, 0}, {2, 1}, {3, 3}}));
    EXPECT_EQ(Published, (std::vector<std::string>{"-", "MAGE 2"}));
    // Answers the mage choice and starts the next one in the same call. A "-" is published between
    // the two runes, so a listener sees the first end before the second begins.
    ReleaseOver(Coordinates(0, 0));
    // Only the player's own cards.
    EXPECT_EQ(ShownSelectors(), std::vector<Coordinates>{Coordinates(2, 1)});
    EXPECT_EQ(Published, (std::vector<std::string>{"-", "MAGE 2", "-", "OVERPOWERING 1"}));
    ReleaseOver(Coordinates(2, 1));
    ASSERT_TRUE(input.IsCompleted());
    const RuneAnswer answer = input.Result();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->MageTargetSlot, Coordinates(0, 0));
    EXPECT_EQ(answer->OverpoweringTargetSlot, Coordinates(2, 1));
    EXPECT_EQ(Published, (std::vector<std::string>{"-", "MAGE 2", "-", "OVERPOWERING 1", "-"}));
}

TEST_F(RuneInputTest, OverpoweringWithoutAnOwnCardLeavesItsTargetUnset) {
    StartRunes();
    PutCard({1, 0}, false);
    // The one card on the board is the opponent's, so this rune has no cell to offer. The task
    // finishes at once with null and an error is logged.
    auto alone = Runes().RuneInputAsync(Played(CardType::BATTLE, {{ECardRune::OVERPOWERING, 1}}), {});
    ASSERT_TRUE(alone.IsCompleted());
    EXPECT_EQ(alone.Result(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Slot selection canceled! (no suitable position)"});

    // Overpowering comes first in the list, yet a single release is enough: it answers the mage
    // rune, and the other gets no choice. One found target is enough for a non-null result, with
    // the missing one left unset.
    auto withMage = Runes().RuneInputAsync(
        Played(CardType::BATTLE, {{ECardRune::OVERPOWERING, 1}, {ECardRune::MAGE, 1}}), {});
    ReleaseOver(Coordinates(1, 0));
    ASSERT_TRUE(withMage.IsCompleted());
    ASSERT_TRUE(withMage.Result());
    EXPECT_EQ(withMage.Result()->MageTargetSlot, Coordinates(1, 0));
    EXPECT_EQ(withMage.Result()->OverpoweringTargetSlot, std::nullopt);
}

TEST_F(RuneInputTest, TwoMageRunesKeepTheSecondAnswerEvenWhenItIsNone) {
    StartRunes();
    PutCard({1, 0}, false);
    PutCard({2, 0}, true);
    auto input = Runes().RuneInputAsync(Played(CardType::BATTLE, {{ECardRune::MAGE, 1}, {ECardRune::MAGE, 3}}), {});
    ReleaseOver(Coordinates(1, 0));
    EXPECT_FALSE(input.IsCompleted());
    // Released over no cell. This second answer replaces the first, so (1;0) is lost and, with no
    // target left, the whole result is null.
    ReleaseOver(std::nullopt);
    ASSERT_TRUE(input.IsCompleted());
    EXPECT_EQ(input.Result(), nullptr);
    EXPECT_EQ(Published, (std::vector<std::string>{"-", "MAGE 1", "-", "MAGE 3", "-"}));
}

TEST_F(RuneInputTest, ATokenCancelledDuringTheFirstChoiceSkipsTheSecond) {
    StartRunes();
    // An own card suits both runes, so the second choice is skipped because of the token and not
    // for want of a target.
    PutCard({1, 0}, true);
    Platform::CancellationTokenSource play;
    auto input = Runes().RuneInputAsync(
        Played(CardType::BATTLE, {{ECardRune::MAGE, 1}, {ECardRune::OVERPOWERING, 1}}), play.Token());
    play.Cancel();
    Scene.Loop.StepFrames(2);
    // Cancelling does not end a selection that is already open; it still waits for the release.
    EXPECT_FALSE(input.IsCompleted());
    ReleaseOver(Coordinates(1, 0));
    ASSERT_TRUE(input.IsCompleted());
    // Null although a cell was chosen: the cancelled token discards the first answer too.
    EXPECT_EQ(input.Result(), nullptr);
    EXPECT_EQ(Published, (std::vector<std::string>{"-", "MAGE 1", "-"}));
    EXPECT_FALSE(Selection().IsSelecting());
}

}  // namespace

}  // namespace VMR::Tests::DuelHelpers
