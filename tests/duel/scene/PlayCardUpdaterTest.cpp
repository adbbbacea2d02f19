/*
 * Applies the optional parts of a card update straight to a card, one static function per part,
 * and checks both the card and the returned flag. The flag tells whether the part counts as a
 * change, which is not the same as whether a value differs. Alterations follow a rule of their
 * own, since a missing list also has a meaning there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "duel/scene/PlayStateTestSupport.h"
#include "duel/scene/models/PlayCardUpdater.h"

namespace PlayCardUpdaterTest {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayAlterationModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardUpdater;
using Alteration = PlayCardUpdater::CardAlterationUpdate;
using VMR::DTO::TcgCommon::AlterationType;
using VMR::DTO::TcgCommon::CardElement;
using VMR::Tests::PlayState::MakeCard;

// A starting list whose types differ from those in the update below, so a leftover entry would
// show.
std::vector<PlayAlterationModel> ThreeAlterations() {
    return {
        PlayAlterationModel(AlterationType::FIELD, 1, {}, std::nullopt, std::nullopt),
        PlayAlterationModel(AlterationType::AFFINITY, 2, {}, std::nullopt, std::nullopt),
        PlayAlterationModel(AlterationType::MAGE_RUNE, 3, {}, std::nullopt, std::nullopt),
    };
}

// The update is the complete new list and not an addition: three entries become two, in the order
// given, and an absent turn count or level stays absent.
TEST(PlayCardUpdaterTest, AlterationEntriesReplaceTheWholeListInTheUpdatesOrder) {
    const auto card = MakeCard("c");
    card->SetAlterations(ThreeAlterations());
    const std::vector<Alteration> update = {
        Alteration(AlterationType::TOTEM_EXPLOSION, -2, {CardElement::FIRE, CardElement::WATER}, 3, std::nullopt),
        Alteration(AlterationType::BLAST_FIREBALL, 4, {}, std::nullopt, 2),
    };
    EXPECT_TRUE(PlayCardUpdater::UpdateAlterations(*card, update));
    ASSERT_TRUE(card->Alterations());
    const auto& stored = *card->Alterations();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Source, AlterationType::TOTEM_EXPLOSION);
    EXPECT_EQ(stored[0].Power, -2);
    EXPECT_EQ(stored[0].Elements, (std::vector<CardElement>{CardElement::FIRE, CardElement::WATER}));
    EXPECT_EQ(stored[0].RemainingTurnCount, 3);
    EXPECT_EQ(stored[0].Level, std::nullopt);
    EXPECT_EQ(stored[1].Source, AlterationType::BLAST_FIREBALL);
    EXPECT_EQ(stored[1].RemainingTurnCount, std::nullopt);
    EXPECT_EQ(stored[1].Level, 2);

    // The same entries again still count as a change.
    EXPECT_TRUE(PlayCardUpdater::UpdateAlterations(*card, update));
}

// Missing and empty updates mean the same: drop the list if it has entries, otherwise do nothing.
TEST(PlayCardUpdaterTest, NoAlterationsRemoveTheListOnlyFromACardThatHadSome) {
    struct Case {
        const char* Name;
        std::optional<std::vector<PlayAlterationModel>> Before;
        std::optional<std::vector<Alteration>> Update;
        bool Changed;
        bool ListAfter;
    };
    // In the third case the card holds a list without entries. That counts as having none, so no
    // change is reported and the empty list stays present.
    const Case cases[] = {
        {"absent update, no list", std::nullopt, std::nullopt, false, false},
        {"empty update, no list", std::nullopt, std::vector<Alteration>{}, false, false},
        {"empty update, empty list", std::vector<PlayAlterationModel>{}, std::vector<Alteration>{}, false, true},
        {"absent update, three alterations", ThreeAlterations(), std::nullopt, true, false},
        {"empty update, three alterations", ThreeAlterations(), std::vector<Alteration>{}, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto card = MakeCard("c");
        card->SetAlterations(test.Before);
        EXPECT_EQ(PlayCardUpdater::UpdateAlterations(*card, test.Update), test.Changed);
        EXPECT_EQ(card->Alterations().has_value(), test.ListAfter);
    }
}

// For power, control and state, presence alone decides the result; values are not compared with
// the old ones. A missing part returns false and leaves the card as it was.
TEST(PlayCardUpdaterTest, PresentPartsAreWrittenAndReportedEvenWithUnchangedValues) {
    const auto card = MakeCard("c", std::nullopt, 5);
    card->SetPower(2, 5, 1);
    // These are the numbers the card already has, yet the call reports true.
    EXPECT_TRUE(PlayCardUpdater::UpdatePower(*card, PlayCardUpdater::CardPowerUpdate(2, 5, 1)));
    EXPECT_TRUE(PlayCardUpdater::UpdatePower(*card, PlayCardUpdater::CardPowerUpdate(3, 8, 2)));
    EXPECT_EQ(card->BasePower(), 3);
    EXPECT_EQ(card->CurrentPower(), 8);
    EXPECT_EQ(card->PowerCost(), 2);
    EXPECT_FALSE(PlayCardUpdater::UpdatePower(*card, std::nullopt));
    EXPECT_EQ(card->CurrentPower(), 8);

    // False is a value to write here, not the lack of one; only an empty optional means no change.
    EXPECT_TRUE(PlayCardUpdater::UpdateControl(*card, PlayCardUpdater::CardControlUpdate(false)));
    EXPECT_FALSE(card->IsControlled);
    EXPECT_TRUE(PlayCardUpdater::UpdateControl(*card, PlayCardUpdater::CardControlUpdate(true)));
    EXPECT_TRUE(card->IsControlled);
    EXPECT_FALSE(PlayCardUpdater::UpdateControl(*card, std::nullopt));
    EXPECT_TRUE(card->IsControlled);

    EXPECT_TRUE(PlayCardUpdater::UpdateState(*card, PlayCardUpdater::CardStateUpdate(true)));
    EXPECT_TRUE(card->IsPlayable);
    EXPECT_FALSE(PlayCardUpdater::UpdateState(*card, std::nullopt));
    EXPECT_TRUE(card->IsPlayable);
}

}  // namespace PlayCardUpdaterTest
