/*
 * Checks the duel action models as plain objects: the text that cells and blasts print, the blast
 * name that follows from the payload, and the fields the client fills in after an action is built.
 * Actions are constructed directly, so no container, socket or message parsing takes part. The
 * longest test follows an action through its stages: freshly built, wrapped in a DuelAction,
 * enriched, then read through a pointer to const.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "duel/client/models/protocol/DuelAction.h"

using namespace VMR;
using namespace VMR::Core::Services::Duel;
using namespace VMR::Core::Services::Duel::Models::Protocol;
using namespace VMR::Core::Services::Duel::Models::Protocol::Actions;
using DTO::TcgCommon::BoardDirection;

namespace {

// Given to each action built here, so the envelope test can compare DuelAction::Source with what
// the payload was constructed with.
constexpr auto SOURCE = MessageSource::Mock;

// The payload's static type picks the overload, and with it the SpecialAttackAction constructor
// that decides Name. The other arguments stay fixed because the checks read only what the payload
// determines.
SpecialAttackAction Blast(Blasts::FireballPayload payload) {
    return SpecialAttackAction(true, 1, 0, 1, payload, SOURCE);
}
SpecialAttackAction Blast(Blasts::WavePayload payload) {
    return SpecialAttackAction(true, 1, 0, 1, payload, SOURCE);
}
SpecialAttackAction Blast(Blasts::DronePayload payload) {
    return SpecialAttackAction(true, 1, 0, 1, payload, SOURCE);
}

}  // namespace

TEST(DuelActionModelsTest, TextFormsOfCellsAndBlasts) {
    struct Case {
        const char* label;
        std::string text;
        std::string expected;
    };
    const Blasts::DronePayload drone(Coordinates(1, 2), Coordinates(3, 0));
    // A wave prints its cell when it has one, even if a direction is set: (0,1) with EAST gives
    // "(0;1)". The direction is the fallback, and with neither the text is empty. A blast prints
    // exactly what its payload prints.
    const std::vector<Case> cases = {
        {"cell", Coordinates(1, 2).ToString(), "(1;2)"},
        {"negative cell", Coordinates(-1, 0).ToString(), "(-1;0)"},
        {"fireball", Blasts::FireballPayload(Coordinates(2, 3)).ToString(), "(2;3)"},
        {"wave with a cell", Blasts::WavePayload(Coordinates(0, 1), BoardDirection::EAST).ToString(),
         "(0;1)"},
        {"wave with a direction only", Blasts::WavePayload(std::nullopt, BoardDirection::WEST).ToString(),
         "WEST"},
        {"wave with neither", Blasts::WavePayload(std::nullopt, std::nullopt).ToString(), ""},
        {"drone", drone.ToString(), "(1;2) => (3;0)"},
        {"fireball blast", Blast(Blasts::FireballPayload(Coordinates(2, 3))).ToString(), "(2;3)"},
        {"wave blast", Blast(Blasts::WavePayload(std::nullopt, BoardDirection::NORTH)).ToString(), "NORTH"},
        {"drone blast", Blast(drone).ToString(), "(1;2) => (3;0)"},
        {"hack blast",
         SpecialAttackAction(true, 1, 0, 1, Blasts::HackPayload(std::nullopt), SOURCE).ToString(), ""},
        {"blast without payload", SpecialAttackAction(true, 1, 0, 1, SOURCE).ToString(), ""},
    };
    for (const auto& [label, text, expected] : cases) EXPECT_EQ(text, expected) << label;
}

TEST(DuelActionModelsTest, BlastNameFollowsItsPayloadAndADrawOfFateMayHaveNone) {
    // The empty optional still has a payload type, which selects the draw-of-fate constructor.
    // Name is therefore set although DrawOfFate() is null, so a reader must test the pointer even
    // when the name matches.
    const SpecialAttackAction drawOfFate(false, 2, 1, 3, std::optional<Blasts::DrawOfFatePlayload>(), SOURCE);
    EXPECT_EQ(drawOfFate.Name, DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE);
    EXPECT_EQ(drawOfFate.DrawOfFate(), nullptr);
    EXPECT_EQ(drawOfFate.GetCoordinates(), std::nullopt);
    const SpecialAttackAction none(false, 2, 1, 3, SOURCE);
    EXPECT_EQ(none.Name, DTO::TcgCommon::SpecialAttack::SA_NONE);
    const auto hack = Blast(Blasts::FireballPayload(Coordinates(0, 0)));
    EXPECT_EQ(hack.Name, DTO::TcgCommon::SpecialAttack::SA_FIREBALL);
    // Asking a fireball blast for its wave payload gives null, so a payload accessor doubles as a
    // test of the kind.
    EXPECT_EQ(hack.Wave(), nullptr);
    // A missing cell stays nullopt and does not turn into a default cell such as (0;0), which
    // would be a valid position.
    EXPECT_EQ(Blast(Blasts::WavePayload(std::nullopt, std::nullopt)).GetCoordinates(), std::nullopt);
}

TEST(DuelActionModelsTest, ClientFieldsHoldZeroUntilEnrichedAndEnvelopeCopiesTheSource) {
    const Coordinates cell(1, 1);
    auto card = std::make_shared<PlayCardModel>(std::make_shared<Core::Services::Cards::CardModel>());
    auto totem = std::make_shared<const PlayTotemModel>("totem-1", DTO::TcgCommon::TotemType::PUMPKIN, 5);

    auto insert = std::make_shared<BoardCardInsertAction>(cell, card, SOURCE);
    auto move = std::make_shared<BoardCardMoveAction>(cell, cell, SOURCE);
    auto remove = std::make_shared<HandCardRemoveAction>("card-1", SOURCE);
    auto attack = std::make_shared<CardAttackAction>("a", cell, "d", cell, 1, true, false, false, SOURCE);
    auto affinity =
        std::make_shared<AffinityAddAction>(cell, cell, DTO::TcgCommon::AffinityState::PLAYER, SOURCE);
    auto rune = std::make_shared<RuneAction>(true, DTO::TcgCommon::ECardRune::MAGE, 1, "card-1", std::nullopt,
                                             SOURCE);
    auto totemRemove = std::make_shared<BoardTotemRemoveAction>(cell, SOURCE);
    auto health = std::make_shared<HealthUpdateAction>(true, 900, false, SOURCE);
    // From here to the health checks nothing has been enriched, so client-side fields must read as
    // false, zero, null or nullopt.
    EXPECT_FALSE(insert->IsHack());
    EXPECT_EQ(move->Delay(), 0.0f);
    EXPECT_FALSE(remove->IsTransfer() || remove->IsHack() || remove->RemovedCard());
    EXPECT_FALSE(attack->IsFirstOfMessage() || attack->AttackerCard() || attack->DefenderCard());
    EXPECT_FALSE(affinity->IsConcord());
    EXPECT_EQ(rune->EffectPosition(), std::nullopt);
    EXPECT_EQ(rune->TargetCardsPositions, std::nullopt);
    EXPECT_EQ(totemRemove->RemovedTotem(), nullptr);
    // Health comes from the constructor and is 900 at once, while OldHealth is client knowledge
    // and stays 0 until filled in.
    EXPECT_EQ(health->OldHealth(), 0);
    EXPECT_EQ(health->Health, 900);
    EXPECT_FALSE(health->IsAttack);

    // The enricher reaches the payload through the action it holds; readers get it read-only.
    auto action = std::make_shared<DuelAction>(remove);
    action->HandCardRemove()->Enrich(card, true, false);
    std::shared_ptr<const DuelAction> published = action;
    EXPECT_EQ(published->HandCardRemove()->RemovedCard(), card);
    EXPECT_TRUE(published->HandCardRemove()->IsTransfer());
    // The envelope was constructed from the payload alone, so both Source and Type have to be
    // derived from it.
    EXPECT_EQ(published->Source, SOURCE);
    EXPECT_EQ(published->Type, DTO::TcgCommon::ActionTypes::HAND_CARD_REMOVE);
    EXPECT_EQ(published->BoardCardInsert(), nullptr);

    rune->Enrich(Coordinates(0, 3));
    totemRemove->Enrich(totem);
    // An attack may be enriched with an attacker and no defender; the first-of-message flag is
    // still stored.
    attack->Enrich(card, nullptr, true);
    EXPECT_EQ(rune->EffectPosition(), Coordinates(0, 3));
    EXPECT_EQ(totemRemove->RemovedTotem(), totem);
    EXPECT_TRUE(attack->IsFirstOfMessage());
}

TEST(DuelActionModelsTest, AffinityAddIsThePlayersByItsState) {
    using DTO::TcgCommon::AffinityState;
    for (const auto& [state, isPlayers] :
         {std::pair{AffinityState::PLAYER, true}, std::pair{AffinityState::OPPONENT, false}})
        EXPECT_EQ(AffinityAddAction(Coordinates(0, 0), Coordinates(0, 1), state, SOURCE).IsPlayers(),
                  isPlayers);
}
