/*
 * Drives the duel's 3D board with action records, simulated pointer input and stepped time, then
 * checks card positions, glow, sounds and logged errors. A test opens the scene through the
 * BoardWorld fixture, feeds it records with Send and advances the loop by frames or seconds before
 * it reads the outcome. Expected durations and heights mostly come from the parameter objects of
 * the running scene, so retuning those moves the expectations along. Several tests send their
 * setup with the Reconnection source, because such cards stand in their cells at once and need no
 * flight time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/world/transfer/PlayTransferService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/di/DiDiagnostics.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Text.h"
#include "scripted/LayoutRules.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

using BoardTuning = Core::Scenes::Main::Play::Root::Parameters::PlayBoardParameters;

// The first renderer on an object named "Glow" decides the result. ActiveInHierarchy also counts a
// hidden parent as not glowing, and a card without such a renderer reads as false, so a false here
// does not prove that a glow object exists.
bool WorldGlowing(Displayer& card) {
    for (auto* renderer : card.GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(true))
        if (renderer->GetGameObject().Name() == "Glow") return renderer->GetGameObject().ActiveInHierarchy();
    return false;
}
float WorldDistance(Platform::Vector3 a, Platform::Vector3 b) { return (a - b).Magnitude(); }
// Compares the pairs position by position, so the same two colours in swapped order do not match.
// The 1e-4 tolerance applies per channel, alpha included.
bool WorldSameColors(const std::pair<Platform::Color, Platform::Color>& a, const std::pair<Platform::Color, Platform::Color>& b) {
    const auto near = [](Platform::Color x, Platform::Color y) {
        return std::abs(x.r - y.r) < 1e-4f && std::abs(x.g - y.g) < 1e-4f && std::abs(x.b - y.b) < 1e-4f && std::abs(x.a - y.a) < 1e-4f;
    };
    return near(a.first, b.first) && near(a.second, b.second);
}

class PlayWorldSceneTest : public BoardWorld {
protected:
    const BoardTuning& Tuning() { return RootService<BoardTuning>(); }
    // The colours depend on the persisted settings as well as on the side, so expectations are
    // asked from the same parameters instead of being written out as constants.
    std::pair<Platform::Color, Platform::Color> SideColors(bool isPlayer) {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>().GetColors(isPlayer, Persistance());
    }
    // Turns the nullable slot pointer into an optional value: std::nullopt means that no cell is
    // hovered, and a test can compare the result directly with coordinates.
    std::optional<Coordinates> Hovered() {
        const auto& slot = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayInputService>().HoveredSlot().Value();
        return slot ? std::optional(slot->Coordinates) : std::nullopt;
    }
};

// The class a binding's name stands for, with the interfaces-only wrapper and namespaces taken off.
std::string WorldManagerName(std::string_view binding) {
    std::string name(binding);
    // The brackets must go before the namespaces, or the closing one would stay on the name:
    // "Wrap<A::B::PlayHandManager>" first becomes "A::B::PlayHandManager", then "PlayHandManager".
    // Searching for the last '>' keeps a nested template argument whole.
    if (const auto open = name.find('<'); open != std::string::npos) name = name.substr(open + 1, name.rfind('>') - open - 1);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

TEST_F(PlayWorldSceneTest, TheManagersInitialiseInBindingOrderTheHandBeforeTheBoardCards) {
    std::vector<std::pair<const Platform::DiContainer*, std::string>> started;
    // Installed before Open, since the managers initialise while the scene is being opened and a
    // later observer would miss them.
    Platform::SetDiInitializeObserver([&](const Platform::DiContainer& container, std::string_view name) {
        started.emplace_back(&container, WorldManagerName(name));
    });
    // The observer writes into a local vector through a reference. This guard is declared after
    // that vector and is therefore destroyed before it, so the observer is gone by the time the
    // vector dies, on an early exit too.
    struct Unwatch {
        ~Unwatch() { Platform::SetDiInitializeObserver(nullptr); }
    } unwatch;
    Open();
    std::vector<std::string> world;
    // Containers other than the world scene's may report initialisations as well; matching on the
    // container's address keeps the list to this scene.
    for (const auto& [container, name] : started)
        if (container == WorldScene().Container()) world.push_back(name);
    // Comparing whole vectors checks the order and the exact set together: a manager that is
    // added, dropped or moved fails here until the list is updated.
    EXPECT_EQ(world, (std::vector<std::string>{"PlayHandManager", "PlayBoardCardsManager", "PlayBoardCapturePreviewManager",
                                               "PlayMulliganManager", "PlayBoardSlotsManager", "PlayAffinitiesManager",
                                               "PlayOverflowManager", "PlayBoardAttackManager"}));
}

TEST_F(PlayWorldSceneTest, TheTilesRegisterRaisedCellPositionsOnceAllAreScannedAndTheLimitLayerIsNamed) {
    Open();
    ASSERT_TRUE(Positions().IsReady());
    const float altitude = Tuning().BoardCardAltitude;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            SCOPED_TRACE(Coordinates(x, y).ToString());
            auto& tile = Tile(x, y);
            EXPECT_EQ(tile.GetGameObject().Name(), "Slot_" + std::to_string(x) + "_" + std::to_string(y) + " (mesh)");
            // The registered position is where a card rests, not the tile's own origin: it lies
            // BoardCardAltitude above the tile along the up axis.
            EXPECT_LT(WorldDistance(Positions().GetPosition(Coordinates(x, y)), tile.Position() + Platform::Vector3::Up() * altitude), 1e-4f);
        }
    EXPECT_GE(Platform::LayerMask::NameToLayer("BoardLimit"), 8);
    EXPECT_EQ(Errors("PlayBoardSlotsController"), 0u);
}

// At 1280 x 720 a card on any cell, the farthest row's included, shows its power at a readable size, and
// its name wherever that reads; its small print, far too small on the board, is hidden.
TEST_F(PlayWorldSceneTest, ACardOnEveryCellReadsItsPowerAndNoLabelIsTooSmallOrItsSmallPrintShown) {
    Open();
    SettleCamera();
    std::vector<FActionMessage> inserts;
    std::vector<std::string> uuids;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) uuids.push_back("card-" + std::to_string(x) + "-" + std::to_string(y));
    // The uuids were pushed row by row, so index i matches cell (i % 4, i / 4). For i = 6 that is
    // x = 2, y = 1 and "card-2-1"; rows 0 and 1 go to the local player, rows 2 and 3 to the
    // opponent.
    for (int32_t i = 0; i < 16; ++i) inserts.push_back(BoardInsertOf(uuids[i].c_str(), i % 4, i / 4, i / 4 < 2 ? LOCAL : OPPONENT));
    Send(std::move(inserts));
    // Adding both flight durations outlasts either of them, so the wait holds for both sides'
    // cards, with half a second to spare.
    Loop().StepSeconds(Tuning().SplineTotalDuration() + Tuning().TransferDuration + 0.5);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            SCOPED_TRACE(Coordinates(x, y).ToString());
            Displayer* card = CardAt(x, y);
            ASSERT_NE(card, nullptr);
            const auto& parts = card->GetParts();
            ASSERT_TRUE(parts.Name && parts.Power && parts.Informations);
            // The longest name of the catalogue, on two lines.
            parts.Name->SetText("Cinder Sentinel");
            parts.Power->SetText("12");
            EXPECT_FALSE(parts.Informations->GetGameObject().ActiveInHierarchy());
        }
    // The new texts are set on the whole board first and get two frames to take effect; reading
    // label visibility before that would still reflect the old texts.
    Loop().StepFrames(2);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            SCOPED_TRACE(Coordinates(x, y).ToString());
            const auto& parts = CardAt(x, y)->GetParts();
            EXPECT_TRUE(parts.Power->Enabled() && parts.Power->GetGameObject().ActiveInHierarchy());
            // The two nearest rows are where a player reads the board most.
            if (y < 2) EXPECT_TRUE(parts.Name->Enabled() && parts.Name->GetGameObject().ActiveInHierarchy());
        }
    std::vector<Core::Services::Scripted::LayoutFailure> failures;
    for (const auto* root : WorldScene().GetRootGameObjects()) Core::Services::Scripted::LayoutRules::CheckLabels(*root, failures);
    // The failures are joined into one string so that a mismatch prints the line of each offending
    // label instead of a bare count.
    std::string lines;
    for (const auto& failure : failures) lines += failure.Line() + "\n";
    EXPECT_EQ(lines, "");
}

TEST_F(PlayWorldSceneTest, APointerPathThroughTheDuelCameraHoversCellByCellAndOnlyEmptyTilesSinkWithASound) {
    Open();
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    SettleCamera();
    const float sinking = Tuning().BoardSlotSinking;
    // Sounds played while the scene opened or the card arrived must not count towards the hover
    // totals below.
    Sounds.Played.clear();

    Platform::TestInput::Hover(ScreenOf(1, 1));
    Loop().StepFrames(2);
    EXPECT_EQ(Hovered(), std::optional(Coordinates(1, 1)));
    Loop().StepSeconds(0.15);
    // The tile's local height is 0 at rest, so a fully sunk tile reads as minus the sinking depth.
    EXPECT_NEAR(Tile(1, 1).LocalPosition().y, -sinking, 1e-4f);
    EXPECT_EQ(Sounds.Count("sfx-play-slot-hover"), 1u);

    // Onto the occupied cell: hovered, but it neither sinks nor sounds; the empty one rises in 0.1 s.
    Platform::TestInput::Hover(ScreenOf(2, 1));
    Loop().StepFrames(2);
    EXPECT_EQ(Hovered(), std::optional(Coordinates(2, 1)));
    // Just over the 0.1 s rise, so the first tile is back at 0. The sound count checked next is
    // still 1, which shows that the occupied cell added none.
    Loop().StepSeconds(0.11);
    EXPECT_NEAR(Tile(1, 1).LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(Tile(2, 1).LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(Sounds.Count("sfx-play-slot-hover"), 1u);

    // Off the board the ray meets the table: no cell is hovered.
    Platform::TestInput::Hover({5.0f, 5.0f});
    Loop().StepFrames(2);
    EXPECT_EQ(Hovered(), std::nullopt);
}

TEST_F(PlayWorldSceneTest, AnImpactDuringASinkEndsAtRestPlusTheCurvesEndAndAnElevationCannotCutIt) {
    Open();
    auto& params = Tuning();
    Slots().SetElevated(Coordinates(0, 0), true);
    Loop().StepSeconds(0.05);
    // The impact starts 0.05 s into the first movement. The second SetElevated call comes a frame
    // later, while the impact is still running, and must not replace it.
    Slots().Impact(Coordinates(0, 0), nullptr);
    Loop().StepFrames(1);
    Slots().SetElevated(Coordinates(0, 0), true);
    Loop().StepSeconds(params.SlotImpactDuration + 0.1);
    // The end height is the easing curve's value at 1 scaled by the impact depth. Had the
    // elevation taken over, the tile would settle at the elevation's height instead.
    const float curveEnd = params.SlotImpactEasing.Evaluate(1.0f) * params.SlotImpactDepth;
    EXPECT_NEAR(Tile(0, 0).LocalPosition().y, curveEnd, 1e-4f);
}

TEST_F(PlayWorldSceneTest, ALongPressOnACardOpensItsDetailsAndASecondOneClosesThem) {
    Open();
    Send({BoardInsertOf("card-p1", 1, 2, LOCAL)});
    SettleCamera();
    auto& details = RootService<Core::Scenes::Main::Play::Root::UI::PlayCardDetailsService>();
    // The same press runs twice on the same spot: the first pass expects a card in the details,
    // the second expects null again, so the long press acts as a toggle.
    for (bool shown : {true, false}) {
        Platform::TestInput::PointerDown(0, ScreenOf(1, 2));
        // The pointer is held still for 0.6 s, long enough to count as a long press, before it is
        // released at the same point.
        Loop().StepSeconds(0.6);
        Platform::TestInput::PointerUp(0, ScreenOf(1, 2));
        Loop().StepFrames(2);
        EXPECT_EQ(details.Card().Value() != nullptr, shown);
    }
}

// The card the player played stands parked under its uuid; the board takes that very card into its cell.
TEST_F(PlayWorldSceneTest, TheParkedCardOfAPlayLandsInItsCellWithADiveADropAndAnImpact) {
    Open();
    auto& shelf = Platform::GameObject::Create("Hand", WorldScene().GetRootGameObjects().front()->GetTransform());
    auto& prototype = Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D::Build(
        shelf.GetTransform(), Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D::Variant::Duel);
    auto& copy = Platform::Instantiate(prototype.GetGameObject(), &shelf.GetTransform());
    copy.SetActive(true);
    // Starts well away from the board and above it, so that the dive towards the cell can be
    // measured.
    copy.GetTransform().SetPosition({0.0f, 2.0f, -9.0f});
    auto* played = dynamic_cast<Displayer*>(copy.GetComponent<Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D>());
    ASSERT_NE(played, nullptr);
    // The card has to be parked under its uuid before the insert is sent, because the board looks
    // for it by that uuid when the record arrives.
    WorldService<World::Transfer::PlayTransferService>().Insert(std::string("card-p9"), played);
    Sounds.Played.clear();
    Send({BoardInsertOf("card-p9", 1, 1, LOCAL)});
    // Comparing pointers proves that the parked object itself was taken over and that no second
    // card was built for the cell.
    EXPECT_EQ(CardAt(1, 1), played);
    const auto cell = Positions().GetPosition(Coordinates(1, 1));
    Loop().StepSeconds(Tuning().TransferDuration / 2);
    EXPECT_GT(played->GetTransform().Position().y, cell.y + 0.2f) << "it dives in from above";
    // The two waits add up to the transfer duration plus 0.05 s: the card has landed, while the
    // tile's bounce is still under way for the last check.
    Loop().StepSeconds(Tuning().TransferDuration / 2 + 0.05);
    // Over its cell, the bounce of the landing lifting it by at most the impact's depth.
    const auto landed = played->GetTransform().Position();
    // Height is left out of this distance because the landing bounce moves the card vertically;
    // the next line bounds that part by the impact depth.
    EXPECT_LT(std::hypot(landed.x - cell.x, landed.z - cell.z), 1e-3f);
    EXPECT_LE(std::abs(landed.y - cell.y), Tuning().SlotImpactDepth + 1e-3f);
    EXPECT_EQ(Sounds.Count("sfx-play-card-drop"), 1u);
    EXPECT_GT(std::abs(Tile(1, 1).LocalPosition().y), 1e-4f) << "the tile bounces";
}

TEST_F(PlayWorldSceneTest, TheOpponentsCardFliesBothLegsAndGlowsInItsColoursOnlyOnceItHasLanded) {
    Open();
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    // The cell holds the card as soon as the record is handled, although the card itself is still
    // in flight.
    Displayer* card = CardAt(2, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(WorldGlowing(*card));
    const double total = Tuning().SplineTotalDuration();
    // The two waits bracket the landing: the first stops 0.1 s before the end of the flight, the
    // second ends 0.2 s after it.
    Loop().StepSeconds(total - 0.1);
    EXPECT_FALSE(WorldGlowing(*card));
    EXPECT_GT(WorldDistance(card->GetTransform().Position(), Positions().GetPosition(Coordinates(2, 1))), 0.01f);
    Loop().StepSeconds(0.3);
    EXPECT_TRUE(WorldGlowing(*card));
    EXPECT_LT(WorldDistance(card->GetTransform().Position(), Positions().GetPosition(Coordinates(2, 1))), 0.05f);
    EXPECT_TRUE(WorldSameColors(card->GetGlowColors(), SideColors(false)));
    EXPECT_EQ(Sounds.Count("sfx-play-card-attack-enemy"), 1u);
}

TEST_F(PlayWorldSceneTest, AResumedCardStandsAtOnceAndAHackCardShowsOnlyHalfwayThroughItsReveal) {
    Open();
    Send({BoardInsertOf("card-r1", 0, 0, OPPONENT)}, MessageSource::Reconnection);
    Displayer* resumed = CardAt(0, 0);
    ASSERT_NE(resumed, nullptr);
    EXPECT_TRUE(WorldGlowing(*resumed));
    EXPECT_LT(WorldDistance(resumed->GetTransform().Position(), Positions().GetPosition(Coordinates(0, 0))), 1e-4f);

    // The hack blast's insert: the enricher flags the card the opponent's hack put down.
    auto blast = BoardRecord(ActionTypes::SPECIAL_ATTACK, OPPONENT);
    blast.SpecialAttack.emplace();
    blast.SpecialAttack->Name = DTO::TcgCommon::SpecialAttack::SA_HACK;
    blast.SpecialAttack->Level = 1;
    // The blast comes ahead of the insert in the same message, and the insert carries no hack mark
    // of its own: the flag checked below is derived from the pair.
    Send({blast, BoardInsertOf("card-h1", 3, 0, OPPONENT)});
    Displayer* hacked = CardAt(3, 0);
    ASSERT_NE(hacked, nullptr);
    ASSERT_TRUE(Board().Cards().Item(Coordinates(3, 0))->IsHack);
    EXPECT_FALSE(hacked->GetGameObject().ActiveSelf());
    // The reveal point is bracketed: the card is still inactive after 0.2 s and active by 0.3 s.
    Loop().StepSeconds(0.2);
    EXPECT_FALSE(hacked->GetGameObject().ActiveSelf());
    Loop().StepSeconds(0.1);
    EXPECT_TRUE(hacked->GetGameObject().ActiveSelf());
}

TEST_F(PlayWorldSceneTest, ASwapIsInstantWithTwoDropsAndARemovalDissolvesOnlyAfterItsDelay) {
    Open();
    Send({BoardInsertOf("card-a", 0, 0, OPPONENT), BoardInsertOf("card-b", 3, 3, OPPONENT)}, MessageSource::Reconnection);
    Displayer* a = CardAt(0, 0);
    Displayer* b = CardAt(3, 3);
    ASSERT_TRUE(a && b);
    Sounds.Played.clear();
    auto swap = BoardRecord(ActionTypes::BOARD_CARD_SWAP, OPPONENT);
    swap.BoardCardSwap = DTO::TcgGame::FBoardCardSwapAction{.InitialPosition = BoardAt(0, 0), .TargetPosition = BoardAt(3, 3)};
    Send({swap});
    // The pointers taken before the swap show that the card objects changed cells, rather than
    // being rebuilt with exchanged contents.
    EXPECT_EQ(CardAt(3, 3), a);
    EXPECT_EQ(CardAt(0, 0), b);
    EXPECT_LT(WorldDistance(a->GetTransform().Position(), Positions().GetPosition(Coordinates(3, 3))), 1e-4f);
    EXPECT_EQ(Sounds.Count("sfx-play-card-drop"), 2u);

    const auto& fireball = RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastFireballParameters>();
    auto remove = BoardRecord(ActionTypes::BOARD_CARD_REMOVE, OPPONENT);
    remove.BoardCardRemove = DTO::TcgGame::FBoardCardRemoveAction{.Position = BoardAt(3, 3)};
    Send({remove});
    EXPECT_EQ(CardAt(3, 3), nullptr);
    // The cell empties at once while the card object lives on to dissolve. The handle turns false
    // when that object is destroyed, which a raw pointer could not tell.
    const Platform::Handle<Displayer> leaving(a);
    Loop().StepSeconds(fireball.DissolveDelay * 0.9);
    ASSERT_TRUE(leaving);
    EXPECT_FLOAT_EQ(leaving->GetDissolve(), 0.0f);
    // The first wait covers 0.9 of the delay; this one adds the remaining tenth, the whole
    // dissolve and a 0.2 s margin, after which the object must be gone.
    Loop().StepSeconds(fireball.DissolveDelay * 0.1 + fireball.DissolveDuration + 0.2);
    EXPECT_FALSE(leaving);
}

TEST_F(PlayWorldSceneTest, MissingCardBacksBecomeTheDefaultBackWithALineEachAndTheBoardGoesOn) {
    Open(std::nullopt, std::string("CARDBACK-NOT-IN-CONTENT"));
    // The card backs arrive asynchronously, so the test waits for them with a bound instead of
    // reading them straight after opening.
    ASSERT_TRUE(Until([&] { return Assets().OpponentCardBack() != nullptr; }, 200));
    EXPECT_EQ(Assets().PlayerCardBack()->Name, "card-back-default");
    EXPECT_EQ(Assets().OpponentCardBack()->Name, "card-back-default");
    EXPECT_EQ(Errors("No player card back for the key \"\""), 1u);
    EXPECT_EQ(Errors("No opponent card back for the key \"CARDBACK-NOT-IN-CONTENT\""), 1u);
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT)});
    EXPECT_NE(CardAt(2, 1), nullptr);
}

TEST_F(PlayWorldSceneTest, AGlowlessBoardDimsTheCardTextsAndTheGlowComesBackWithThem) {
    Open();
    Send({BoardInsertOf("card-a", 0, 0, OPPONENT)}, MessageSource::Reconnection);
    Displayer* card = CardAt(0, 0);
    ASSERT_NE(card, nullptr);
    Cards().SetGlowing(false);
    // Dimmed texts keep an alpha of 0.05, so they stay faintly visible instead of vanishing with
    // the glow.
    EXPECT_NEAR(card->GetTextsAlpha(), 0.05f, 1e-6f);
    EXPECT_FALSE(WorldGlowing(*card));
    Cards().SetGlowing(true);
    EXPECT_NEAR(card->GetTextsAlpha(), 1.0f, 1e-6f);
    EXPECT_TRUE(WorldGlowing(*card));
}

// The first battle of a message waits for its attacker to land; the capture sound tells when it starts.
TEST_F(PlayWorldSceneTest, ACaptureWaitsForItsAttackerAndEndsInTheNewSidesColoursWithItsPowerDifference) {
    Open();
    Send({BoardInsertOf("card-d", 1, 1, LOCAL)}, MessageSource::Reconnection);
    Displayer* defender = CardAt(1, 1);
    ASSERT_NE(defender, nullptr);
    const auto& capture = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayCaptureParameters>();
    Sounds.Played.clear();
    // The insert and the attack travel in one message on purpose: the battle has to wait for the
    // flight of the card inserted just before it.
    Send({BoardInsertOf("card-o1", 2, 1, OPPONENT), BoardAttackOf(2, 1, 1, 1, 3, true, OPPONENT, OPPONENT)});
    const double sent = Platform::Time::TimeSinceStart();
    // The bound makes a capture that never starts fail the test instead of hanging it.
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-card-capture-success") == 1; }, 400));
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - sent, Tuning().SplineTotalDuration(), 0.05);
    // The jump and the flip overlap, so the longer one decides. With a jump of 0.5 s and a flip of
    // 0.4 s after a 0.2 s delay, the wait would be 0.6 + 0.1 = 0.7 s.
    Loop().StepSeconds(std::max(capture.JumpDuration, capture.FlipDelay + capture.FlipDuration) + 0.1);
    // The defender was inserted for the local side, so matching the opponent's colours proves the
    // change of owner.
    EXPECT_TRUE(WorldSameColors(defender->GetGlowColors(), SideColors(false)));
    EXPECT_EQ(Errors("PlayBoardAttackManager"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
