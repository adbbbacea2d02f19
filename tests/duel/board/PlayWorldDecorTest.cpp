/*
 * Checks the effect of an explosive rune and the moss of the LIFE field by sending rune and field
 * records through the message path and reading the resulting scene objects. The rune tests follow
 * the effect's active flag, position and play counts around the card transfer time. The moss test
 * samples one material value while fades start, continue and reverse. Each test has to open the
 * world before it uses the helpers, because they look the controllers up in the loaded scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/world/board/decor/PlayBoardDecorController.h"
#include "duel/board/world/board/runes/PlayBoardRunesController.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::ECardRune;

// The board's dressing on the real world: the explosive rune's effect and the LIFE field's moss.
class PlayWorldDecorTest : public BoardWorld {
protected:
    void Rune(ECardRune name, const char* source) {
        auto rune = BoardRecord(ActionTypes::RUNE_ACTION, LOCAL);
        rune.RuneAction = DTO::TcgGame::FRuneAction{.Name = name, .Level = 1, .SourceCardUuid = std::string(source)};
        Send({rune});
    }
    // An empty element is sent as AIR with 0 turns left, whatever turns says, so it is the turn
    // count that ends the field. Field(LIFE, 2) sends LIFE with 2 turns.
    void Field(std::optional<CardElement> element, int32_t turns = 3) {
        auto update = BoardRecord(ActionTypes::FIELD_UPDATE, LOCAL);
        update.FieldUpdate = DTO::TcgGame::FFieldUpdateAction{.Element = element.value_or(CardElement::AIR), .TurnLeft = element ? turns : 0};
        Send({update});
    }
    Platform::GameObject& Effect() {
        auto* runes = WorldScene().GetRootGameObjects().front()->GetComponentInChildren<World::Board::Runes::PlayBoardRunesController>(true);
        return *runes->Explosive();
    }
    // The moss is the second material of the decor's renderer, so reordering the materials makes
    // this read the wrong one. Its _Alpha runs from 0, hidden, to 1, fully shown.
    float Moss() {
        auto* decor = WorldScene().GetRootGameObjects().front()->GetComponentInChildren<World::Board::Decor::PlayBoardDecorController>(true);
        return decor->GetGameObject().GetComponent<Platform::MeshRenderer>()->GetMaterials()[1]->GetFloat("_Alpha");
    }
    // Adds up the play counts of the particle systems under the effect. The counts grow with each
    // start, so a restart shows as a higher total even when the effect stays active throughout.
    int Plays() {
        int plays = 0;
        for (auto* system : Effect().GetComponentsInChildren<Platform::ParticleSystem>(true)) plays += system->PlayCount();
        return plays;
    }
    float Transfer() { return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayBoardParameters>().TransferDuration; }
    const Core::Scenes::Main::Play::Root::Parameters::PlayFieldParameters& FieldParams() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayFieldParameters>();
    }
};

TEST_F(PlayWorldDecorTest, AnExplosiveRunePlaysAtItsCardsCellAfterTheTransferAndASecondOneRestartsItAtItsOwn) {
    Open();
    Send({BoardInsertOf("card-a", 1, 2, LOCAL), BoardInsertOf("card-b", 3, 0, OPPONENT)}, MessageSource::Reconnection);
    ASSERT_FALSE(Effect().ActiveSelf());
    Rune(ECardRune::EXPLOSIVE, "card-a");
    // Two checks frame the start: 0.05 s before the transfer ends the effect is off, and 0.05 s
    // after it the effect is on.
    Loop().StepSeconds(Transfer() - 0.05);
    EXPECT_FALSE(Effect().ActiveSelf()) << "the card lands first";
    Loop().StepSeconds(0.1);
    ASSERT_TRUE(Effect().ActiveSelf());
    const auto cell = Positions().GetPosition(Coordinates(1, 2));
    EXPECT_NEAR(Effect().GetTransform().LocalPosition().x, cell.x, 1e-4f);
    // The effect sits 0.1 above the board while x and z come from the cell.
    EXPECT_NEAR(Effect().GetTransform().LocalPosition().y, 0.1f, 1e-4f);
    EXPECT_NEAR(Effect().GetTransform().LocalPosition().z, cell.z, 1e-4f);
    // The baseline for the second rune. The active flag cannot show a restart, because it is
    // already true.
    const int first = Plays();
    EXPECT_GT(first, 0);

    // While it plays, another goes off: the effect moves, stays on, and its particles start over.
    Loop().StepSeconds(0.2);
    Rune(ECardRune::EXPLOSIVE, "card-b");
    Loop().StepSeconds(Transfer() + 0.05);
    EXPECT_TRUE(Effect().ActiveSelf());
    EXPECT_NEAR(Effect().GetTransform().LocalPosition().x, Positions().GetPosition(Coordinates(3, 0)).x, 1e-4f);
    EXPECT_GT(Plays(), first);
    Loop().StepSeconds(1.5);
    EXPECT_FALSE(Effect().ActiveSelf()) << "off once its particles have played";
}

TEST_F(PlayWorldDecorTest, OtherRunesAndAnExplosiveOneWithoutACellShowNothing) {
    Open();
    Send({BoardInsertOf("card-a", 1, 2, LOCAL)}, MessageSource::Reconnection);
    struct Case {
        ECardRune Name;
        const char* Source;
    };
    // The first four cases have a card on the board but another rune. The last has the right rune,
    // but its source is not on the board, so there is no cell to play at.
    for (const Case c : {Case{ECardRune::MAGE, "card-a"}, Case{ECardRune::FRIENDLY, "card-a"}, Case{ECardRune::LOOT, "card-a"},
                         Case{ECardRune::OVERPOWERING, "card-a"}, Case{ECardRune::EXPLOSIVE, "card-gone"}}) {
        SCOPED_TRACE(static_cast<int>(c.Name));
        Rune(c.Name, c.Source);
        // Waits past the moment at which an explosive rune would have started, so a late effect
        // would be caught too.
        Loop().StepSeconds(Transfer() + 0.1);
        EXPECT_FALSE(Effect().ActiveSelf());
        EXPECT_EQ(Plays(), 0);
    }
}

TEST_F(PlayWorldDecorTest, TheMossFollowsTheLifeFieldAndLeavingItMidFadeFadesOutFromTheValueReached) {
    Open();
    const auto& params = FieldParams();
    const float duration = params.FieldDuration;
    EXPECT_EQ(Moss(), 0.0f);
    Field(CardElement::LIFE, 3);
    Loop().StepSeconds(duration / 4);
    // A new LIFE model, other turns: the running fade goes on, not restarted.
    const float quarter = Moss();
    // Same element with 2 turns instead of 3. If this restarted the fade, the value after another
    // quarter would be about the same as the first and the comparison below would fail.
    Field(CardElement::LIFE, 2);
    Loop().StepSeconds(duration / 4);
    const float reached = Moss();
    EXPECT_GT(reached, quarter);
    EXPECT_LT(reached, 1.0f);
    // Leaving LIFE halfway: down from there along the hide curve, over the whole duration.
    Field(CardElement::FIRE);
    Loop().StepSeconds(duration / 2);
    // The hide curve scales the value reached, not 1. With 0.4 reached and a curve at 0.5 halfway,
    // the moss would be at 0.4 * (1 - 0.5) = 0.2. The tolerance allows for the frames.
    EXPECT_NEAR(Moss(), reached * (1.0f - params.FieldHideEasing.Evaluate(0.5f)), 0.06f);
    Loop().StepSeconds(duration / 2 + 0.05f);
    EXPECT_EQ(Moss(), 0.0f);

    Field(CardElement::LIFE);
    Loop().StepSeconds(duration + 0.05f);
    EXPECT_EQ(Moss(), 1.0f);
    Field(std::nullopt);
    Loop().StepSeconds(duration + 0.05f);
    EXPECT_EQ(Moss(), 0.0f) << "a field that ends hides the moss";
    EXPECT_EQ(Errors("No moss material on board!"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
