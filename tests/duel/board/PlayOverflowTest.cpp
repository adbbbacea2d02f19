/*
 * Follows the card that is shown when a drawn card doesn't fit in the hand, and what a second
 * overflow does to a flight under way. Overflow records are sent as server actions, and one
 * displayer is reused for both cards, so the test keeps a single pointer and watches its
 * paintings, position, scale and dissolve. Durations and positions come from the scene's settings,
 * so the expectations follow the data file.
 */
#include <gtest/gtest.h>

#include "duel/board/HandWorld.h"
#include "duel/board/world/overflow/PlayOverflowController.h"
#include "duel/board/world/PlayWorldSceneSettings.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

FActionMessage OverflowOf(const char* uuid) {
    auto r = BoardRecord(ActionTypes::HAND_OVERFLOW, LOCAL);
    r.HandOverflow = DTO::TcgGame::FHandOverflowAction{.Card = CardRecord(uuid)};
    return r;
}

class PlayOverflowTest : public HandWorld {
protected:
    World::PlayWorldSceneSettings Settings() {
        // Reads the settings from the source tree; value() throws if they can't be loaded, so a
        // test never runs on default numbers.
        return World::PlayWorldSceneSettings::Load(SourceDir() + "/data/" + std::string(World::PlayWorldSceneSettings::FILE)).value();
    }
};

TEST_F(PlayOverflowTest, ASecondOverflowRepaintsTheCardAndRestartsItsFlightFromTheStart) {
    OpenWithHand({"hand-a"});
    const auto settings = Settings();
    auto& view = WorldService<World::Overflow::View::PlayOverflowController>();
    auto* card = view.GetDisplayer();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "at rest";
    // Opening the hand may already have painted cards, so later counts are taken relative to this
    // one.
    const int paintings = Paintings.Paintings;

    Send({OverflowOf("lost-1")});
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(Paintings.Paintings, paintings + 1);
    // Half of the flight puts the card clearly away from its start, so that the return checked
    // below can be told from a card that never moved.
    Loop().StepSeconds(settings.OverflowDuration * 0.5);
    const auto halfway = card->GetTransform().LocalPosition();
    EXPECT_GT((halfway - settings.OverflowStart).Magnitude(), 0.1f);

    Send({OverflowOf("lost-2")});
    EXPECT_EQ(Paintings.Paintings, paintings + 2);
    // Within the frame it was applied in: one step of the flight at most.
    const float path = (settings.OverflowEnd - settings.OverflowStart).Magnitude();
    EXPECT_LT((card->GetTransform().LocalPosition() - settings.OverflowStart).Magnitude(), 0.1f * path) << "back at the start";
    // The scale starts again too: the card grows during the flight and is still below a tenth of
    // its full size.
    EXPECT_LT(card->GetTransform().LocalScale().x, 0.1f * settings.OverflowScale);

    Sounds.Played.clear();
    // Covers the flight, the wait, the dissolve and 0.3 seconds to spare. Had the first flight
    // kept running, its sound would make the count 2.
    Loop().StepSeconds(settings.OverflowDuration + settings.OverflowDissolveDelay + settings.OverflowDissolveDuration + 0.3);
    EXPECT_EQ(Sounds.Count("sfx-play-overflow"), 1u) << "the first flight was cut before its sound";
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_NEAR(card->GetDissolve(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
