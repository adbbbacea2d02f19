/*
 * Sends hand-built board actions into an open duel and checks what the event sub-scene shows for
 * them over time. A test opens the duel, sends a record through a fixture helper, steps the loop
 * by part or all of a duration taken from the parameters, then reads progress, scale, position or
 * visibility from the widgets. Widgets are looked up by cell in the controllers of the loaded
 * scene, so Open has to come before any lookup. Comparing widget pointers before and after an
 * action shows whether a totem moved, was replaced or was reused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/event/PlayEventDebugger.h"
#include "duel/board/event/PlayEventScene.h"
#include "duel/board/event/decor/PlayDecorController.h"
#include "duel/board/event/explosions/PlayExplosionWidget.h"
#include "duel/board/event/roots/PlayRootWidget.h"
#include "duel/board/event/roots/PlayRootsController.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountController.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountWidget.h"
#include "duel/board/event/totems/view/PlayTotemWidget.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "duel/scene/services/PlayBlastService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Event = Core::Scenes::Main::Play::Branches::Event;
using Totem = Event::Totems::View::PlayTotemWidget;

// The duel with the real event sub-scene: the totem actions reach it through the facade and the root.
class PlayEventSceneTest : public BoardWorld {
protected:
    // The scene is registered before a test calls Open, so that the duel finds it when it loads
    // its sub-scenes.
    PlayEventSceneTest() { Event::PlayEventScene::Register(World.Scenes()); }

    // The default uuid is the one Health sends, so a totem meant to take a health change should be
    // inserted without naming another.
    void Insert(int32_t x, int32_t y, const char* uuid = "totem", int32_t health = 3) {
        auto r = BoardRecord(ActionTypes::BOARD_TOTEM_INSERT, LOCAL);
        r.BoardTotemInsert = DTO::TcgGame::FBoardTotemInsertAction{
            .Totem = DTO::TcgGame::FTotemForDuel{.Uuid = uuid, .Type = DTO::TcgCommon::TotemType::PUMPKIN, .Health = health},
            .Position = BoardAt(x, y)};
        Send({r});
    }
    void Remove(int32_t x, int32_t y) {
        auto r = BoardRecord(ActionTypes::BOARD_TOTEM_REMOVE, LOCAL);
        r.BoardTotemRemove = DTO::TcgGame::FBoardTotemRemoveAction{.Position = BoardAt(x, y)};
        Send({r});
    }
    void Health(int32_t x, int32_t y, int32_t health) {
        auto r = BoardRecord(ActionTypes::BOARD_TOTEM_HEALTH_UPDATE, LOCAL);
        r.BoardTotemHealthUpdate =
            DTO::TcgGame::FBoardTotemHealthUpdateAction{.Position = BoardAt(x, y), .TotemUuid = "totem", .Health = health, .DamageDealt = 1};
        Send({r});
    }
    // With move true the totem goes to the target cell; otherwise the totems of both cells change
    // places. Only the payload that matches the record's type is filled in.
    void Swap(int32_t fromX, int32_t fromY, int32_t x, int32_t y, bool move) {
        auto r = BoardRecord(move ? ActionTypes::BOARD_TOTEM_MOVE : ActionTypes::BOARD_TOTEM_SWAP, LOCAL);
        if (move)
            r.BoardTotemMove = DTO::TcgGame::FBoardTotemMoveAction{.InitialPosition = BoardAt(fromX, fromY), .TargetPosition = BoardAt(x, y)};
        else
            r.BoardTotemSwap = DTO::TcgGame::FBoardTotemSwapAction{.InitialPosition = BoardAt(fromX, fromY), .TargetPosition = BoardAt(x, y)};
        Send({r});
    }
    // An insert carries the whole root, while a removal needs nothing but the cell.
    void Roots(int32_t x, int32_t y, bool inserted) {
        auto r = BoardRecord(inserted ? ActionTypes::BOARD_ROOT_INSERT : ActionTypes::BOARD_ROOT_REMOVE, LOCAL);
        if (inserted)
            r.BoardRootInsert = DTO::TcgGame::FBoardRootInsertAction{
                .Root = DTO::TcgGame::FRootForDuel{.Uuid = "root", .Type = DTO::TcgCommon::RootType::DESTRUCTIBLE_ROOT, .TurnLeftBeforeTransformation = 10},
                .Position = BoardAt(x, y)};
        else
            r.BoardRootRemove = DTO::TcgGame::FBoardRootRemoveAction{.Position = BoardAt(x, y)};
        Send({r});
    }
    // The count is a side's new total, not an amount to add: sending 2 and then 13 shows 13. The
    // initiator decides which side's counter changes.
    void Destroyed(const char* initiator, int32_t count) {
        auto r = BoardRecord(ActionTypes::DESTROYED_TOTEM_COUNT_UPDATE, initiator);
        r.DestroyedTotemCountUpdate = DTO::TcgGame::FDestroyedTotemCountUpdateAction{.Count = count};
        Send({r});
    }
    void HealthOf(const char* initiator, int32_t health) {
        auto r = BoardRecord(ActionTypes::HEALTH_UPDATE, initiator);
        r.HealthUpdate = DTO::TcgGame::FHealthUpdateAction{.Health = health, .IsAttack = false};
        Send({r});
    }
    // What a side's counter shows: its text, or nothing while it is hidden.
    std::optional<std::string> Counter(bool isPlayer) {
        auto* widget = SceneOf(std::string(Event::PlayEventScene::NAME))
                           ->Container()
                           ->Resolve<Event::Totems::View::PlayTotemDestructionCountController>()
                           .Widget(isPlayer);
        // Activity is read through the hierarchy, so a counter under a hidden parent counts as
        // hidden too. The caller gets nullopt then, which can't be mistaken for a shown text.
        if (!widget || !widget->GetGameObject().ActiveInHierarchy()) return std::nullopt;
        return widget->CountText()->GetText();
    }
    void Field(std::optional<DTO::TcgCommon::CardElement> element) {
        auto r = BoardRecord(ActionTypes::FIELD_UPDATE, LOCAL);
        // No element means the field has ended, which is sent as 0 turns left; AIR only fills the
        // member in that case. A real element is sent with 3 turns left.
        r.FieldUpdate = DTO::TcgGame::FFieldUpdateAction{.Element = element.value_or(DTO::TcgCommon::CardElement::AIR), .TurnLeft = element ? 3 : 0};
        Send({r});
    }
    Event::Decor::PlayDecorController& Decor() {
        // The result is dereferenced without a check, so the scene must be loaded and hold a decor
        // controller under its first root object.
        return *SceneOf(std::string(Event::PlayEventScene::NAME))->GetRootGameObjects().front()->GetComponentInChildren<Event::Decor::PlayDecorController>(true);
    }
    bool DecorShown() { return Decor().Decor()->ActiveInHierarchy(); }
    // Null for a cell where no roots were ever inserted.
    Event::Roots::PlayRootWidget* RootAt(int32_t x, int32_t y) {
        return SceneOf(std::string(Event::PlayEventScene::NAME))->Container()->Resolve<Event::Roots::PlayRootsController>().Get(Coordinates(x, y));
    }
    // The explosions playing, each with where it plays.
    std::vector<Platform::Vector3> Explosions() {
        // Positions are local ones, like those of totems and roots, and can be compared directly
        // with what the coordinates service gives for a cell.
        std::vector<Platform::Vector3> playing;
        auto* scene = SceneOf(std::string(Event::PlayEventScene::NAME));
        for (auto* widget : scene->GetRootGameObjects().front()->GetComponentsInChildren<Event::Explosions::PlayExplosionWidget>(false))
            playing.push_back(widget->GetTransform().LocalPosition());
        return playing;
    }
    Event::Totems::View::PlayTotemsController& Totems() {
        return SceneOf(std::string(Event::PlayEventScene::NAME))->Container()->Resolve<Event::Totems::View::PlayTotemsController>();
    }
    // Null for a cell without a totem, including one that a totem has just moved away from.
    Totem* At(int32_t x, int32_t y) { return Totems().Get(Coordinates(x, y)); }
    const Core::Scenes::Main::Play::Root::Parameters::PlayTotemsParameters& Params() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayTotemsParameters>();
    }
    // Reads x alone as the measure of the halo's scale.
    float HaloScale(Totem& totem) { return totem.Halo()->GetTransform().LocalScale().x; }
    // How far the widget still is from a cell: near 0 once it rests there, and larger while it
    // slides.
    float Distance(Totem& totem, int32_t x, int32_t y) {
        return (totem.GetTransform().LocalPosition() - Positions().GetPosition(Coordinates(x, y))).Magnitude();
    }
};

TEST_F(PlayEventSceneTest, AnInsertedTotemUndoesItsDissolveGrowsItsHaloAndBumpsWhileAHealthChangeShowsNothing) {
    Open();
    EXPECT_EQ(SceneOf(std::string(Event::PlayEventScene::NAME))->GetRootGameObjects().front()->GetComponentInChildren<Event::PlayEventDebugger>(true),
              nullptr)
        << "a player's run has no debugger";
    Insert(1, 2);
    Totem* totem = At(1, 2);
    ASSERT_NE(totem, nullptr);
    EXPECT_TRUE(totem->GetGameObject().ActiveSelf());
    EXPECT_LT(Distance(*totem, 1, 2), 1e-3f);
    const double shown = Platform::Time::TimeSinceStart();
    Loop().StepSeconds(Params().TotemDuration / 2);
    // The loop advances in whole frames, so the curve is read at the time that really passed and
    // not at an assumed 0.5.
    const float t = static_cast<float>(Platform::Time::TimeSinceStart() - shown) / Params().TotemDuration;
    // Progress is a fraction and stays within 0 and 1 even where the easing curve leaves that
    // range.
    const float eased = Platform::Mathf::Clamp01(Params().TotemEasing.Evaluate(t));
    EXPECT_NEAR(totem->Progress(), eased, 0.05f);
    // Dissolve mirrors progress: at a progress of 0.8 the totem is still 0.2 dissolved, and its
    // halo has 0.8 of its full scale.
    EXPECT_NEAR(totem->Dissolve(), 1.0f - totem->Progress(), 1e-4f);
    EXPECT_NEAR(HaloScale(*totem), Params().TotemHaloScale * totem->Progress(), 1e-4f);
    // The bump is read unclamped, and overshoots past its peak.
    EXPECT_NEAR(totem->GetTransform().LocalScale().x, Params().TotemBumpEasing.Evaluate(t), 0.08f);
    // Half a duration has already run, so another whole one carries the animation past its end,
    // where the values must be exact.
    Loop().StepSeconds(Params().TotemDuration);
    EXPECT_FLOAT_EQ(totem->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(totem->Dissolve(), 0.0f);
    EXPECT_FLOAT_EQ(HaloScale(*totem), Params().TotemHaloScale);
    // The resting scale is whatever the bump curve gives at 1, so the check holds even if the
    // curve is tuned to end elsewhere.
    EXPECT_FLOAT_EQ(totem->GetTransform().LocalScale().x, Params().TotemBumpEasing.Evaluate(1.0f));

    // The totem was inserted with 3 health, so this is a loss that does not destroy it.
    Health(1, 2, 1);
    EXPECT_TRUE(Explosions().empty()) << "a health change explodes nothing";
    Loop().StepSeconds(Params().TotemDuration);
    EXPECT_EQ(At(1, 2), totem);
    EXPECT_FLOAT_EQ(totem->Progress(), 1.0f);
    EXPECT_TRUE(totem->GetGameObject().ActiveSelf());
    EXPECT_EQ(At(0, 0), nullptr) << "a cell without a totem has no widget";
    // The second totem is caught in the middle of its fade. With a shared renderer or material,
    // the first one's dissolve would leave 0 here.
    Insert(0, 0, "second");
    Loop().StepSeconds(Params().TotemDuration / 2);
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_NE(At(0, 0)->Pumpkin(), totem->Pumpkin()) << "each totem owns its renderer";
    EXPECT_TRUE(At(0, 0)->Pumpkin()->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(totem->Dissolve(), 0.0f) << "the second totem's fade leaves the first alone";
}

// Totem changes wait in a queue while a blast is animating, but the explosion of a removed totem
// does not. The blast flag is set by hand to hold the queue still and look at both.
TEST_F(PlayEventSceneTest, ARemovalDuringABlastFadesOutOnlyAfterItAndAReinsertReusesTheWidget) {
    Open();
    Insert(2, 1);
    // The extra 0.1 seconds make sure that the last frame of the fade has been passed.
    Loop().StepSeconds(Params().TotemDuration + 0.1);
    Totem* totem = At(2, 1);
    ASSERT_NE(totem, nullptr);
    auto& blast = RootService<StateServices::PlayBlastService>();
    blast.SetAnimating(true);
    // Nothing may be exploding yet, so that the single explosion found after the removal can only
    // come from it.
    ASSERT_TRUE(Explosions().empty());
    Remove(2, 1);
    // The explosion does not wait for the totems' queue.
    const auto exploding = Explosions();
    ASSERT_EQ(exploding.size(), 1u);
    EXPECT_LT((exploding[0] - Positions().GetPosition(Coordinates(2, 1))).Magnitude(), 1e-3f);
    // Twice the fade's length is ample for a removal that had not been held back to finish and
    // hide the totem.
    Loop().StepSeconds(Params().TotemDuration * 2);
    EXPECT_FLOAT_EQ(totem->Progress(), 1.0f) << "the removal waits for the blast animation";
    EXPECT_TRUE(totem->GetGameObject().ActiveSelf());
    blast.SetAnimating(false);
    // Clearing the flag releases the removal. Progress is only checked to lie strictly between its
    // ends, since the exact frame on which the fade starts is not fixed here.
    Loop().StepSeconds(Params().TotemDuration / 2);
    EXPECT_GT(totem->Progress(), 0.0f);
    EXPECT_LT(totem->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(totem->GetTransform().LocalScale().x, 1.0f) << "no bump when fading out";
    Loop().StepSeconds(Params().TotemDuration);
    EXPECT_TRUE(Explosions().empty()) << "the copy is destroyed once its particles stop";
    EXPECT_FLOAT_EQ(totem->Progress(), 0.0f);
    EXPECT_FLOAT_EQ(totem->Dissolve(), 1.0f);
    EXPECT_FALSE(totem->GetGameObject().ActiveSelf());

    // A different uuid on the same cell brings back the same widget, so a kept pointer does not
    // tell one totem from the next.
    Insert(2, 1, "another");
    EXPECT_EQ(At(2, 1), totem) << "the same widget, and so the same model";
    EXPECT_TRUE(totem->GetGameObject().ActiveSelf());
    Loop().StepSeconds(Params().TotemDuration + 0.1);
    EXPECT_FLOAT_EQ(totem->Progress(), 1.0f);
}

TEST_F(PlayEventSceneTest, ASwapSlidesBothTotemsAtOnceAndAMoveOntoAnEmptyCellSlidesOne) {
    Open();
    Insert(0, 0, "a");
    Insert(3, 3, "b");
    Loop().StepSeconds(Params().TotemDuration + 0.1);
    Totem* a = At(0, 0);
    Totem* b = At(3, 3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The full length of the slide, taken before the swap as the measure for its midpoint.
    const float span = Distance(*a, 3, 3);
    Swap(0, 0, 3, 3, false);
    // The cells change hands as soon as the swap is handled, before either widget arrives. Looking
    // a totem up by cell therefore gives its destination, while Distance tells where it is drawn.
    EXPECT_EQ(At(3, 3), a);
    EXPECT_EQ(At(0, 0), b);
    Loop().StepSeconds(Params().TotemMoveDuration / 2);
    // Halfway through the time, at least a tenth of the way must be covered. The loose bound
    // leaves room for a curve that starts slowly, yet fails if a totem stands still, and checking
    // both shows that they slide together.
    EXPECT_LT(Distance(*a, 3, 3), span * 0.9f);
    EXPECT_LT(Distance(*b, 0, 0), span * 0.9f);
    Loop().StepSeconds(Params().TotemMoveDuration);
    EXPECT_LT(Distance(*a, 3, 3), 1e-3f);
    EXPECT_LT(Distance(*b, 0, 0), 1e-3f);

    // The totem that started at (0, 0) now stands on (3, 3) and moves on to the empty (2, 3). Its
    // old cell must end up empty and the other totem must not stir.
    Swap(3, 3, 2, 3, true);
    Loop().StepSeconds(Params().TotemMoveDuration + 0.1);
    EXPECT_EQ(At(2, 3), a);
    EXPECT_EQ(At(3, 3), nullptr);
    EXPECT_LT(Distance(*a, 2, 3), 1e-3f);
    EXPECT_LT(Distance(*b, 0, 0), 1e-3f);
}

TEST_F(PlayEventSceneTest, RootsFadeInAlongTheirCurveAtTheirCellAndFadeOutToInactiveWithoutWaitingForABlast) {
    Open();
    // Roots have no queue: a blast animation holds back totems only.
    RootService<StateServices::PlayBlastService>().SetAnimating(true);
    Roots(3, 0, true);
    auto* roots = RootAt(3, 0);
    ASSERT_NE(roots, nullptr);
    EXPECT_TRUE(roots->GetGameObject().ActiveSelf());
    EXPECT_LT((roots->GetTransform().LocalPosition() - Positions().GetPosition(Coordinates(3, 0))).Magnitude(), 1e-3f);
    // The elapsed time is measured here as well, so that the expected alpha matches the frames
    // really stepped.
    const double shown = Platform::Time::TimeSinceStart();
    Loop().StepSeconds(Params().RootDuration / 2);
    const float t = static_cast<float>(Platform::Time::TimeSinceStart() - shown) / Params().RootDuration;
    EXPECT_NEAR(roots->Alpha(), Platform::Mathf::Clamp01(Params().RootEasing.Evaluate(t)), 0.05f);
    Loop().StepSeconds(Params().RootDuration);
    EXPECT_FLOAT_EQ(roots->Alpha(), 1.0f);
    // The blast flag is still set, so this also shows that the fade out is not held back.
    Roots(3, 0, false);
    Loop().StepSeconds(Params().RootDuration / 2);
    EXPECT_GT(roots->Alpha(), 0.0f);
    EXPECT_LT(roots->Alpha(), 1.0f);
    Loop().StepSeconds(Params().RootDuration);
    EXPECT_FLOAT_EQ(roots->Alpha(), 0.0f);
    EXPECT_FALSE(roots->GetGameObject().ActiveSelf());
    // Inserting again finds the widget that the removal left inactive.
    Roots(3, 0, true);
    EXPECT_EQ(RootAt(3, 0), roots) << "the cell's roots widget is reused";
    EXPECT_EQ(RootAt(2, 0), nullptr);
}

TEST_F(PlayEventSceneTest, EachSidesCounterShowsItsDestroyedTotemsOnlyAboveZeroAndIgnoresItsOtherChanges) {
    Open();
    EXPECT_EQ(Counter(true), std::nullopt) << "both counters start hidden";
    EXPECT_EQ(Counter(false), std::nullopt);
    // Only the local side's counter appears; the opponent's has had no update and stays hidden.
    Destroyed(LOCAL, 2);
    EXPECT_EQ(Counter(true), "2");
    EXPECT_EQ(Counter(false), std::nullopt) << "the other side's counter is its own";
    Destroyed(OPPONENT, 1);
    EXPECT_EQ(Counter(false), "1");
    // Health updates are also sent per side, and the values 12 and 11 differ from the counts, so a
    // counter that took them by mistake would show it.
    HealthOf(LOCAL, 12);
    HealthOf(OPPONENT, 11);
    EXPECT_EQ(Counter(true), "2") << "a health change leaves the counters alone";
    EXPECT_EQ(Counter(false), "1");
    // Two digits check that the whole number is written, not just one figure.
    Destroyed(LOCAL, 13);
    EXPECT_EQ(Counter(true), "13");
    // Zero hides the local counter alone; the opponent's 1 must survive it.
    Destroyed(LOCAL, 0);
    EXPECT_EQ(Counter(true), std::nullopt) << "a count of 0 hides the counter";
    EXPECT_EQ(Counter(false), "1");
}

TEST_F(PlayEventSceneTest, ThePumpkinModeShowsTheDecorWhoseHoleFadesOutUnderAFieldAndBackWhenItEnds) {
    Open();
    // Mode is left at the fixture's own value here, and the decor stands as soon as the duel is
    // open.
    ASSERT_TRUE(DecorShown());
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION + 0.05);
    EXPECT_FLOAT_EQ(Decor().HoleAlpha(), 1.0f) << "no field: the hole shows";
    Field(DTO::TcgCommon::CardElement::FIRE);
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION / 2);
    EXPECT_GT(Decor().HoleAlpha(), 0.0f);
    EXPECT_LT(Decor().HoleAlpha(), 1.0f);
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION);
    EXPECT_FLOAT_EQ(Decor().HoleAlpha(), 0.0f);
    // A new field while one covers the board keeps the hole away.
    Field(DTO::TcgCommon::CardElement::WATER);
    // Half a fade is the telling moment: had the change of element restarted the fade from a full
    // hole, the alpha would be well above 0 now.
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION / 2);
    EXPECT_FLOAT_EQ(Decor().HoleAlpha(), 0.0f);
    Field(std::nullopt);
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION / 2);
    // Kept as the point from which the next fade must turn around.
    const float halfway = Decor().HoleAlpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // A field mid-fade turns the hole back from where it stood.
    Field(DTO::TcgCommon::CardElement::LIFE);
    // After a single frame the alpha may not have risen, which rules out a jump back to 1, and may
    // not be 0, which rules out cutting the hole off at once.
    Loop().Step();
    EXPECT_LE(Decor().HoleAlpha(), halfway + 1e-4f);
    EXPECT_GT(Decor().HoleAlpha(), 0.0f);
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION + 0.05);
    EXPECT_FLOAT_EQ(Decor().HoleAlpha(), 0.0f);
    EXPECT_TRUE(DecorShown());
}

TEST_F(PlayEventSceneTest, AHealthDuelHidesTheDecorAndItsHoleNeverFollowsTheField) {
    // The mode has to be set before Open, because the duel is built from it.
    Mode = DTO::TcgCommon::DuelMode::HEALTH;
    Open();
    EXPECT_FALSE(DecorShown());
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION + 0.05);
    EXPECT_FLOAT_EQ(Decor().HoleAlpha(), 0.0f);
    // In the pumpkin mode, the end of a field brings the hole back to 1. Here both updates must
    // leave it at 0, where it stood before them.
    Field(DTO::TcgCommon::CardElement::FIRE);
    Field(std::nullopt);
    Loop().StepSeconds(Event::Decor::PlayDecorController::HOLE_DURATION + 0.05);
    EXPECT_FLOAT_EQ(Decor().HoleAlpha(), 0.0f);
    EXPECT_FALSE(DecorShown());
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
