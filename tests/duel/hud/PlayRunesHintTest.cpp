/*
 * Checks the hint box that describes the runes of the selected hand card, or the rune being aimed
 * while a target is chosen. Tests fill the hand, change its selection and step the loop to follow
 * the box's fade through its alpha and active state. The text comes from two sources, the hand
 * selection and the rune input service of the helpers scene, and one test covers the handover
 * between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/RuneModel.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/ui/runeshint/PlayRunesHintManager.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Actions = Core::Services::Duel::Models::Protocol::Actions;
using Core::Scenes::Main::Play::Branches::UI::RunesHint::PlayRunesHintManager;
using DTO::TcgCommon::ECardRune;

class PlayRunesHintTest : public HudLogsWorld {
protected:
    // Appends to the end of the hand, so cards get the indices 0, 1, 2 in the order of the calls,
    // which is what Select expects. The uuid doubles as the name.
    std::shared_ptr<Card> HandCard(const std::string& uuid, std::vector<Core::Services::Cards::RuneModel> runes) {
        auto card = MakeCard(uuid, uuid, 100, true);
        card->Model()->Type = DTO::TcgCommon::CardType::BATTLE;
        card->Model()->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(std::move(runes));
        auto& hand = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>();
        EXPECT_TRUE(hand.Insert(card, static_cast<int32_t>(hand.Cards().Count())));
        return card;
    }
    // -1 clears the selection.
    void Select(int index) { RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>().SetSelection(index); }
    Platform::GameObject& Box() { return *Hud("PlayUiCanvas/RunesHint"); }
    float Alpha() { return Box().GetComponent<Platform::CanvasGroup>()->Alpha(); }
    std::string Shown() { return TextAt(Box(), "Text"); }
};

TEST_F(PlayRunesHintTest, TheSelectedCardListsItsRunesAndADeselectionHidesThem) {
    OpenHud();
    EXPECT_FALSE(Box().ActiveSelf());
    HandCard("one", {{ECardRune::LOOT, 1}});
    HandCard("two", {{ECardRune::LOOT, 1}, {ECardRune::MAGE, 2}});
    HandCard("none", {});

    Select(0);
    // Long enough for a whole fade, so the alpha can be compared exactly.
    Loop().StepSeconds(0.3);
    EXPECT_TRUE(Box().ActiveSelf());
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Shown(), "Rune: <color=#FFEB04FF>Loot</color> level 1");

    Select(1);
    Loop().StepSeconds(0.3);
    // Two runes switch the heading to its plural and are joined with a comma, in the order of the
    // card's list.
    EXPECT_EQ(Shown(), "Runes: <color=#FFEB04FF>Loot</color> level 1, <color=#FFEB04FF>Mage</color> level 2");
    EXPECT_EQ(Alpha(), 1.0f);

    // A card without runes hides the box as a deselection does.
    Select(2);
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(Box().ActiveSelf());
    // Shows the box again first, so that the deselection has something to hide.
    Select(1);
    Loop().StepSeconds(0.3);
    Select(-1);
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(Box().ActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(PlayRunesHintTest, TheEndOfARuneInputHidesTheBoxWithACardStillSelected) {
    OpenHud();
    HandCard("one", {{ECardRune::LOOT, 1}});
    Select(0);
    Loop().StepSeconds(0.3);
    auto mage = MakeCard("mage", "mage", 100, true);
    // The type matters: a field card with a mage rune would not be asked for a target.
    mage->Model()->Type = DTO::TcgCommon::CardType::BATTLE;
    mage->Model()->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(
        std::vector<Core::Services::Cards::RuneModel>{{ECardRune::MAGE, 2}});
    auto* helpers = SceneOf("PlayHelpersScene");
    ASSERT_NE(helpers, nullptr);
    auto& input = helpers->Container()->Resolve<Core::Scenes::Main::Play::Branches::Helpers::RuneInput::PlayRuneInputService>();
    // The mage card is not in the hand. The input is started directly on the service, while the
    // loot card stays selected and its list is on screen.
    auto pick = input.RuneInputAsync(mage, {});
    // The rune being aimed replaces the list at once.
    EXPECT_EQ(Shown(), "Choose the cell the mage rune strikes hard");
    // A turn swap ends the pick, if the slot selection has not already answered: the rune input empties
    // while the hand card stays selected.
    Apply<Actions::SwapTurnAction>(4, false, false, false, 0, 0, Core::Utils::DateTime{});
    Loop().StepSeconds(0.3);
    EXPECT_TRUE(pick.IsCompleted());
    // The card is still selected, yet the box goes away: the end of the input hides it and does
    // not bring the loot list back.
    EXPECT_NE(RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>().Selection().Value(), nullptr);
    EXPECT_FALSE(Box().ActiveSelf());
}

TEST_F(PlayRunesHintTest, AShowDuringAFadeGoesOnFromTheReachedAlpha) {
    OpenHud();
    HandCard("one", {{ECardRune::LOOT, 1}});
    Select(0);
    Loop().StepSeconds(0.3);
    Select(-1);
    // Stops inside the fade-out, with the alpha strictly between 0 and 1.
    Loop().StepSeconds(0.1);
    const float reached = Alpha();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    Select(0);
    Loop().Step();
    // The alpha may not drop below the reached value, as it would if the fade started over from 0,
    // nor jump straight to 1.
    EXPECT_GE(Alpha(), reached);
    EXPECT_LT(Alpha(), 1.0f);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Box().ActiveSelf());
    // Already shown: a new request changes nothing but the text.
    Select(0);
    Loop().Step();
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(PlayRunesHintTest, TheBoxFollowsTheScreenShape) {
    // The three values show the range: 0.5 lands on -260, midway between the ends, while 3.0 and
    // -1.0 stop at -290 and -230 and do not run past them.
    EXPECT_FLOAT_EQ(PlayRunesHintManager::PositionY(0.5f), -260.0f);
    EXPECT_FLOAT_EQ(PlayRunesHintManager::PositionY(3.0f), -290.0f);
    EXPECT_FLOAT_EQ(PlayRunesHintManager::PositionY(-1.0f), -230.0f);
    OpenHud();
    // The test screen is wider than 0.75: the widest place.
    EXPECT_FLOAT_EQ(Box().GetComponent<Platform::RectTransform>()->AnchoredPosition().y, -290.0f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
