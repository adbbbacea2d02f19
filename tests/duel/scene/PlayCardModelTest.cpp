/*
 * Checks that a duel card reads and writes through the shared card model it was built on, and that
 * a totem is changed by copying. Whoever else holds the model can therefore change what the card
 * shows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/CardModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayTotemModel.h"

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayTotemModel;
using VMR::Core::Services::Cards::CardModel;
namespace Common = VMR::DTO::TcgCommon;

// Fields not set on the model, such as element and grade, must come back as empty optionals and
// not as some default value.
TEST(PlayCardModelTest, NewCardReadsThroughItsModelWithEveryFlagFalse) {
    auto model = std::make_shared<CardModel>();
    model->Uuid = "card-1";
    model->Numbering = 12;
    model->OwnerProfileId = "prf-1";
    model->Type = Common::CardType::FIELD;
    model->IsLeader = true;
    const PlayCardModel card(model);
    EXPECT_EQ(card.Uuid(), "card-1");
    EXPECT_EQ(card.Numbering(), 12);
    EXPECT_EQ(card.OwnerProfileId(), "prf-1");
    EXPECT_EQ(card.Type(), Common::CardType::FIELD);
    EXPECT_TRUE(card.IsLeader());
    EXPECT_EQ(card.Element(), std::nullopt);
    EXPECT_EQ(card.Grade(), std::nullopt);
    EXPECT_EQ(card.Faction(), std::nullopt);
    EXPECT_FALSE(card.Alterations());
    EXPECT_FALSE(card.IsPlayable || card.IsControlled || card.IsDiscarded || card.IsDrawn || card.IsHack ||
                 card.IsTransfer || card.IsFromReconnection);

    // A change of the model is seen at once.
    model->Element = Common::CardElement::FIRE;
    EXPECT_EQ(card.Element(), Common::CardElement::FIRE);
}

// Power goes into the model behind the card, and each card here has its own: the second still
// reads 0, and the numbering set before stays 4.
TEST(PlayCardModelTest, SetPowerWritesOnlyItsOwnModel) {
    PlayCardModel first(std::make_shared<CardModel>());
    const PlayCardModel second(std::make_shared<CardModel>());
    first.Model()->Numbering = 4;
    first.SetPower(3, 7, 2);
    EXPECT_EQ(first.BasePower(), 3);
    EXPECT_EQ(first.CurrentPower(), 7);
    EXPECT_EQ(first.PowerCost(), 2);
    EXPECT_EQ(first.Numbering(), 4);
    EXPECT_EQ(second.CurrentPower(), 0);
}

// WithHealth returns a new totem with the same uuid: hit has 4 while totem keeps 10.
TEST(PlayTotemModelTest, WithHealthLeavesTheOriginal) {
    const PlayTotemModel totem("totem-1", Common::TotemType::PUMPKIN, 10);
    const auto hit = totem.WithHealth(4);
    EXPECT_EQ(hit.Health, 4);
    EXPECT_EQ(hit.Uuid, "totem-1");
    EXPECT_EQ(totem.Health, 10);
}
