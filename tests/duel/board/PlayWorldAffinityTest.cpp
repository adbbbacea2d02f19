/*
 * Drives links between neighbouring cells of the board and checks the three views that answer
 * them: a crystal between the cells, a glow on each of the two slots, and a floating toast. Most
 * changes enter as server records through Add and Remove, then reach the views through the running
 * scene. Tests read materials, active flags and sounds after stepping the loop by the durations in
 * the affinity parameters. SettleCamera is called after opening and before any link is changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalWidget.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotWidget.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotsController.h"
#include "duel/board/world/affinities/view/PlayAffinityToastsController.h"
#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Affinities = World::Affinities::View;
using DTO::TcgCommon::AffinityState;

// The affinity links of the board on the real world, changed by the server's adds and removes.
class PlayWorldAffinityTest : public BoardWorld {
protected:
    // Opened with the texts read, as the sign-in leaves them.
    void OpenWithTexts() {
        // Needed only where a toast's wording is compared. The language must have finished loading
        // before a link is added; tests that only count toasts use Open alone.
        Open();
        auto change = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Until([&] { return change.IsCompleted(); }, 200));
    }
    // Sends one link as a server action. Adding a link that exists with another state changes its
    // owner, as the removal test does.
    void Add(int32_t x0, int32_t y0, int32_t x1, int32_t y1, AffinityState state) {
        auto add = BoardRecord(ActionTypes::AFFINITY_ADD, LOCAL);
        add.AffinityAdd = DTO::TcgGame::FAffinityAddAction{.Start = BoardAt(x0, y0), .End = BoardAt(x1, y1), .State = state};
        Send({add});
    }
    void Remove(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        auto remove = BoardRecord(ActionTypes::AFFINITY_REMOVE, LOCAL);
        remove.AffinityRemove = DTO::TcgGame::FAffinityRemoveAction{.Start = BoardAt(x0, y0), .End = BoardAt(x1, y1)};
        Send({remove});
    }
    // Gives null when no crystal stands between the two cells, so tests check the pointer before
    // using it.
    Affinities::PlayAffinityCrystalWidget* Crystal(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        return WorldService<Affinities::PlayAffinityCrystalsController>().Get(Coordinates(x0, y0), Coordinates(x1, y1));
    }
    Affinities::PlayAffinitySlotWidget* Slot(int32_t x, int32_t y) { return WorldService<Affinities::PlayAffinitySlotsController>().Get(Coordinates(x, y)); }
    // The slot must exist. The value is the position of the light sweep across it, running between
    // -1 and 1.
    float Reflect(int32_t x, int32_t y) { return Slot(x, y)->ReflectRenderer()->GetMaterial()->GetFloat("_Reflect"); }
    std::vector<Platform::Text*> Toasts() {
        std::vector<Platform::Text*> texts;
        auto* container = WorldService<Affinities::PlayAffinityToastsController>().Container();
        for (auto* text : container->GetGameObject().GetComponentsInChildren<Platform::Text>(false)) texts.push_back(text);
        return texts;
    }
    const Core::Scenes::Main::Play::Root::Parameters::PlayAffinityParameters& Params() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayAffinityParameters>();
    }
    // Compares red, green and blue within 0.001 and ignores alpha, which may differ while
    // something fades.
    static bool Near(Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }
    Platform::Color IdleGlow(Affinities::PlayAffinityCrystalWidget& crystal) {
        return crystal.IdleParticlesRenderer()->GetMaterial()->GetColor("_Color");
    }
};

TEST_F(PlayWorldAffinityTest, ThePlayersLinkGrowsItsCrystalSweepsBothSlotsTowardItAndSpawnsOneToastAndOneSound) {
    OpenWithTexts();
    SettleCamera();
    auto* crystal = Crystal(0, 0, 1, 0);
    ASSERT_NE(crystal, nullptr) << "a crystal per link once the cells are known";
    // The crystal is there from the start but inactive; adding the link only switches it on.
    EXPECT_FALSE(crystal->GetGameObject().ActiveSelf());
    const auto p0 = Positions().GetPosition(Coordinates(0, 0));
    const auto p1 = Positions().GetPosition(Coordinates(1, 0));
    // The crystal stands midway between its two cells.
    EXPECT_NEAR(crystal->GetTransform().Position().x, (p0.x + p1.x) / 2, 1e-3f);

    Add(0, 0, 1, 0, AffinityState::PLAYER);
    EXPECT_TRUE(crystal->GetGameObject().ActiveSelf());
    EXPECT_TRUE(crystal->Appearance()->ActiveSelf()) << "it grows in first";
    EXPECT_TRUE(Near(IdleGlow(*crystal), Params().Player.CrystalGlow));
    // Both slots sweep: the first from -1 to 1, the second the other way.
    Loop().StepFrames(1);
    EXPECT_LT(Reflect(0, 0), 0.0f);
    EXPECT_GT(Reflect(1, 0), 0.0f);
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->GetText(), "AFFINITY\nCREATED");
    // The extra 0.05 seconds carries the sweep past its end, so both slots rest at opposite ends:
    // 1 for the first cell and -1 for the second.
    Loop().StepSeconds(Params().ReflectDuration + 0.05);
    EXPECT_NEAR(Reflect(0, 0), 1.0f, 1e-3f);
    EXPECT_NEAR(Reflect(1, 0), -1.0f, 1e-3f);
    EXPECT_TRUE(Slot(0, 0)->IsVisible() && Slot(1, 0)->IsVisible());
    // By now the growth has given way to the idle state and the toast has gone. The sound counts
    // cover the whole test, so a repeat at any stage would show.
    Loop().StepSeconds(Params().ToastDuration + 1.0);
    EXPECT_TRUE(crystal->Idle()->ActiveSelf());
    EXPECT_FALSE(crystal->Appearance()->ActiveSelf());
    EXPECT_TRUE(Toasts().empty()) << "the toast goes once it has floated";
    EXPECT_EQ(Sounds.Count("sfx-play-affinity-created"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-affinity-deleted"), 0u);
}

TEST_F(PlayWorldAffinityTest, ARemovalBreaksTheCrystalKeepsTouchedSlotsInTheirLinksColoursAndAnOwnerChangeReplaysWithoutASound) {
    Open();
    SettleCamera();
    Add(0, 0, 1, 0, AffinityState::PLAYER);
    // The second link shares cell (1,0) with the first, which lets the removal below tell a slot
    // that still has a link from one that has none.
    Add(1, 0, 1, 1, AffinityState::PLAYER);
    Loop().StepSeconds(2.0);
    // To the other side: the crystal grows in again in the opponent's colours, silently.
    Sounds.Played.clear();
    // The same link with a new owner. The glow takes the opponent's colour at once, while the
    // crystal is still growing in.
    Add(0, 0, 1, 0, AffinityState::OPPONENT);
    auto* crystal = Crystal(0, 0, 1, 0);
    EXPECT_TRUE(crystal->Appearance()->ActiveSelf());
    EXPECT_TRUE(Near(IdleGlow(*crystal), Params().Opponent.CrystalGlow));
    Loop().StepSeconds(2.0);
    EXPECT_TRUE(Sounds.Played.empty());

    // Removed: it breaks and goes; (0,0) is left bare, (1,0) still has the other link.
    Remove(0, 0, 1, 0);
    // Waits for the break and what follows it, with 1.5 seconds to spare, before the crystal is
    // expected to be inactive.
    Loop().StepSeconds(Params().BreakDuration + Params().AfterbreakDuration + 1.5);
    EXPECT_FALSE(crystal->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Slot(0, 0)->IsVisible());
    EXPECT_FALSE(Slot(0, 0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Slot(1, 0)->IsVisible());
    // The removed link was the opponent's and the remaining one is the player's, so the slot has
    // to take its colour from the link that is left, not from the last one that changed.
    EXPECT_TRUE(Near(Slot(1, 0)->ReflectRenderer()->GetMaterial()->GetColor("_Color"), Params().Player.SlotReflect))
        << "kept, in the colours of the player's link that still lights it";
    // Compares the whole list, so the owner change must have added nothing since the list was
    // cleared.
    EXPECT_EQ(Sounds.Played, (std::vector<std::string>{"sfx-play-affinity-deleted"}));
}

TEST_F(PlayWorldAffinityTest, AConcordFadesItsOverlayInAfterTheAppearance) {
    Open();
    SettleCamera();
    // Goes straight to the service because the Add helper has no way to pass the concord flag, the
    // last argument here.
    RootService<StateServices::PlayAffinitiesService>().Add(Coordinates(2, 2), Coordinates(2, 3), AffinityState::PLAYER, true);
    auto* crystal = Crystal(2, 2, 2, 3);
    ASSERT_NE(crystal, nullptr);
    const auto opacity = [&] { return crystal->Concord()->GetMaterial()->GetFloat("_Opacity"); };
    Loop().StepFrames(2);
    // The overlay waits for the growth to end, so its opacity is still exactly 0 after two frames
    // and reaches 1 within the next 1.5 seconds.
    EXPECT_EQ(opacity(), 0.0f) << "not before the appearance ends";
    Loop().StepSeconds(1.5);
    EXPECT_NEAR(opacity(), 1.0f, 1e-4f);
}

// The crystal and the slots answer separately: a change for a missing crystal is logged and its slots
// and toast still show; a missing slot is logged alike.
TEST_F(PlayWorldAffinityTest, AChangeWithoutItsCrystalIsLoggedAndTheSlotsAndToastStillFollow) {
    Open();
    SettleCamera();
    auto& crystals = WorldService<Affinities::PlayAffinityCrystalsController>();
    auto* crystal = crystals.Get(Coordinates(3, 2), Coordinates(3, 3));
    ASSERT_NE(crystal, nullptr);
    // Removes the crystal behind the controller's back; the frame that follows lets the
    // destruction take effect before the link is added.
    Platform::Destroy(crystal->GetGameObject());
    Loop().StepFrames(1);
    Add(3, 2, 3, 3, AffinityState::OPPONENT);
    // The message must appear once, with both cells written as (x;y). The slots and the toast
    // below are expected all the same, so the failed lookup can't end the handling of the change.
    EXPECT_EQ(Errors("Didn't find an entry for given position : (3;2) & (3;3)"), 1u);
    EXPECT_TRUE(Slot(3, 2)->IsVisible());
    EXPECT_TRUE(Slot(3, 3)->IsVisible());
    EXPECT_EQ(Toasts().size(), 1u);
    // A cell without a slot widget is logged, and nothing else changes.
    WorldService<Affinities::PlayAffinitySlotsController>().SetVisible(Coordinates(4, 0), true, true,
                                                                       Core::Scenes::Main::Play::Root::Gameplay::Models::AffinityDirection::Left);
    // Cell (4,0) has no slot widget, so the call must log once and return without touching a null
    // widget.
    EXPECT_EQ(Errors("Didn't find an affinity slot for (4;0)"), 1u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
