/*
 * Runs the duel world on a stepped loop and checks what depends on time, order and accessibility
 * settings. A typical test opens the world, sends batches of board records or sets a scene
 * service, steps the loop, then reads the camera, lights, cards, sounds or mark widgets. Expected
 * durations and poses mostly come from the parameter services, so retuning those values moves the
 * expectations with them. Batches marked as Reconnection lay out the starting board, and a later
 * message or service call then carries the change under test. The fixture's helpers resolve scene
 * objects when called, so the world has to be open first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/world/board/attack/PlayBoardPowerDiffController.h"
#include "duel/board/world/board/captures/PlayBoardCapturePreviewWidget.h"
#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCameraParameters.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "overlays/settings/accessibility/ColorblindMode.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/loop/Time.h"
#include "platform/render/Light.h"
#include "platform/ui/Text.h"
#include "systems/persistance/DeviceSettings.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace RootParameters = Core::Scenes::Main::Play::Root::Parameters;
using Preview = World::Board::Captures::View::PlayBoardCapturesPreviewController;
using Conditions = Core::Scenes::Main::Play::Root::Supplement::Models::PlayCaptureConditionsModel;

// Adds lookups that read the live scene again on each call, so a result describes the moment of
// the call and has to be fetched again after the loop is stepped.
class PlayWorldBehaviourTest : public BoardWorld {
protected:
    const RootParameters::PlayBoardParameters& Tuning() { return RootService<RootParameters::PlayBoardParameters>(); }
    // Searches below the first root object of the world scene and returns the first light whose
    // object has this name. An unknown name throws instead of giving back a null, so a renamed
    // light fails the test with its name in the message.
    Platform::Light& LightNamed(const std::string& name) {
        for (auto* light : WorldScene().GetRootGameObjects().front()->GetComponentsInChildren<Platform::Light>(true))
            if (light->GetGameObject().Name() == name) return *light;
        throw std::logic_error("no light " + name);
    }
    Preview& Marks() { return WorldService<Preview>(); }
    // Scans the 4 by 4 cells with y outermost, so the result has a fixed order that tests can
    // compare as a whole: (2;1) comes after (1;1) and before (0;2). A cell without a widget counts
    // as not shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> cells;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x)
                if (auto* widget = Marks().Widget(Coordinates(x, y)); widget && widget->IsVisible()) cells.push_back(Coordinates(x, y).ToString());
        return cells;
    }
    // The texts the power-difference view shows now.
    std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        auto* container = WorldService<World::Board::Attack::View::PlayBoardPowerDiffController>().Container();
        for (auto* text : container->GetGameObject().GetComponentsInChildren<Platform::Text>()) texts.push_back(text->GetText());
        return texts;
    }
    // Seconds from now until the sound is asked for; negative when it never is within the frames.
    double SecondsUntilSound(const std::string& key, size_t count = 1) {
        const double start = Platform::Time::TimeSinceStart();
        // The count is a total for the whole test, not a number of new sounds: after one failure
        // sound, a caller waiting for the next has to pass 2, since passing 1 would be met
        // already. The time is checked as frames go by, so the result is only as fine as a frame,
        // which is why callers compare with a tolerance of 0.05 s.
        if (!Loop().RunUntil([&] { return Sounds.Count(key) >= count; }, 300)) return -1.0;
        return Platform::Time::TimeSinceStart() - start;
    }
};

TEST_F(PlayWorldBehaviourTest, TheCameraReportsItsTiltInZeroTo360AndABlastInputCutsTheIntroThenReturnsToTheNormalPose) {
    Open();
    auto& cam = Cam();
    // The tilt is read back as an angle from 0 to 360, so -10 becomes -10 + 360 = 350. Comparing a
    // negative tilt with the getter directly would fail.
    cam.SetTilt(-10.0f);
    EXPECT_NEAR(cam.GetTilt(), 350.0f, 1e-3f);
    const auto& params = RootService<RootParameters::PlayCameraParameters>();
    // The normal altitude, shift and tilt are functions of this device value, so the expected pose
    // has to be computed with the same t that the camera works from.
    const float t = Container().Resolve<Core::Systems::Device::PlatformSystem>().MiddleNormalized();

    cam.ZoomAnimation();
    // Stops 0.05 s after the delay, when the zoom has begun but not finished, so the blast input
    // has a running animation to interrupt.
    Loop().StepSeconds(params.AnimDelay + 0.05);
    auto& blasts = RootService<StateServices::PlayBlastService>();
    blasts.SetInputOngoing(std::make_shared<const StateServices::PlayBlastInput>(DTO::TcgCommon::SpecialAttack::SA_FIREBALL, 1));
    Loop().StepSeconds(params.BlastDuration + 0.1);
    EXPECT_NEAR(cam.GetAltitude(), params.BlastAltitude, 1e-3f);
    EXPECT_NEAR(cam.GetShift(), params.BlastShift, 1e-3f);
    EXPECT_NEAR(cam.GetTilt(), params.BlastTilt, 1e-2f);
    // A null input means that the blast pick is over. The camera then needs another BlastDuration
    // to travel back, and the extra 0.1 s covers frame rounding.
    blasts.SetInputOngoing(nullptr);
    Loop().StepSeconds(params.BlastDuration + 0.1);
    EXPECT_NEAR(cam.GetAltitude(), params.GetAltitude(t), 1e-3f);
    EXPECT_NEAR(cam.GetTilt(), params.GetTilt(t), 1e-2f);

    // A resize snaps to the normal pose even in the middle of a move.
    cam.ZoomAnimation();
    // Halfway through the zoom the camera is between its two poses. Reaching the normal one a
    // single frame after the refresh is possible only by a snap, not by letting the zoom run on.
    Loop().StepSeconds(params.AnimDelay + params.AnimDuration / 2);
    Container().Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
    Loop().StepFrames(1);
    EXPECT_NEAR(cam.GetAltitude(), params.GetAltitude(t), 1e-3f);
    EXPECT_NEAR(cam.GetShift(), params.GetShift(t), 1e-3f);
}

TEST_F(PlayWorldBehaviourTest, TheIntroHoldsItsFirstPoseUntilTheInitialiseStepAndItsDelayThenZoomsToTheNormalPose) {
    // The scenes are loaded step by step here so that the test itself enqueues the INIT step,
    // after it has checked the pose that comes before it.
    Start();
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    const auto& params = RootService<RootParameters::PlayCameraParameters>();
    const float t = Container().Resolve<Core::Systems::Device::PlatformSystem>().MiddleNormalized();
    Loop().StepSeconds(1.0);
    EXPECT_NEAR(Cam().GetAltitude(), params.GetAnimAltitude(t), 1e-3f) << "no step yet: the intro waits";
    EXPECT_NEAR(Cam().GetTilt(), params.AnimTilt, 1e-2f);
    Enqueue(Step(1, StepTypes::INIT));
    // The delay counts from the INIT step, not from loading: the second that has already passed
    // does not shorten it, and 0.05 s before its end the camera still holds the first pose.
    Loop().StepSeconds(params.AnimDelay - 0.05);
    EXPECT_NEAR(Cam().GetAltitude(), params.GetAnimAltitude(t), 1e-3f) << "then its delay";
    // Covers the 0.05 s left of the delay, the whole zoom and 0.1 s of slack.
    Loop().StepSeconds(0.05 + params.AnimDuration + 0.1);
    EXPECT_NEAR(Cam().GetAltitude(), params.GetAltitude(t), 1e-3f);
    EXPECT_NEAR(Cam().GetShift(), params.GetShift(t), 1e-3f);
    EXPECT_NEAR(Cam().GetTilt(), params.GetTilt(t), 1e-2f);
}

TEST_F(PlayWorldBehaviourTest, HiddenPointLightsBringTheDirectionalLightToOneAndBackAndAFieldsEndTintsToDefault) {
    Open();
    Loop().StepSeconds(0.5);
    auto& directional = LightNamed("DirectionalLight");
    auto& point = LightNamed("PointLight1");
    const float start = directional.Intensity;
    const float pointStart = point.Intensity;
    // Guards the check below: if the directional light started at 1, hiding the point lights would
    // seem to work even when nothing changed.
    ASSERT_NE(start, 1.0f);
    auto& lights = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayLightsService>();
    lights.SetPointLightsVisibles(false);
    Loop().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(directional.Intensity, 1.0f);
    EXPECT_FLOAT_EQ(point.Intensity, 0.0f);
    // Showing the lights again has to bring back the exact intensities read at the start, so a
    // fade that stopped near its target would fail these comparisons.
    lights.SetPointLightsVisibles(true);
    Loop().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(directional.Intensity, start);
    EXPECT_FLOAT_EQ(point.Intensity, pointStart);

    const auto& fields = RootService<RootParameters::PlayFieldParameters>();
    auto& field = RootService<StateServices::PlayFieldService>();
    auto& fieldLight = LightNamed("FieldLight");
    field.Set(std::make_shared<const Core::Scenes::Main::Play::Root::Gameplay::Models::PlayFieldModel>(DTO::TcgCommon::CardElement::FIRE, 2));
    Loop().StepSeconds(fields.LightDuration + 0.1);
    EXPECT_NEAR(fieldLight.LightColor.r, fields.Fire.r, 1e-4f);
    // A null model stands for a field that has ended. The light then fades to the Default colour
    // over LightDuration, just as it faded to the element's colour.
    field.Set(nullptr);
    Loop().StepSeconds(fields.LightDuration + 0.1);
    EXPECT_NEAR(fieldLight.LightColor.r, fields.Default.r, 1e-4f);
    EXPECT_NEAR(fieldLight.LightColor.b, fields.Default.b, 1e-4f);
}

// Which first battles wait and how long: the attacker's arrival decides.
TEST_F(PlayWorldBehaviourTest, TheFirstBattleOfAMessageWaitsForItsAttackerAndALaterOneStartsRightAway) {
    Open();
    const auto& tuning = Tuning();
    // These two cards are the defenders of the battles below. The attackers arrive in the same
    // message as their battle, because their arrival is what is being timed.
    Send({BoardInsertOf("card-a", 1, 1, LOCAL), BoardInsertOf("card-b", 3, 3, OPPONENT)}, MessageSource::Reconnection);
    // The player's attack: its attacker comes from the hand in a transfer.
    Send({BoardInsertOf("card-c", 1, 0, LOCAL), BoardAttackOf(1, 0, 1, 1, 0, false, LOCAL, LOCAL)});
    EXPECT_NEAR(SecondsUntilSound("sfx-play-card-capture-failure"), tuning.TransferDuration, 0.05);
    // The opponent's: its attacker flies in; the second battle of the message follows the first at once.
    Loop().StepSeconds(1.0);
    Send({BoardInsertOf("card-d", 3, 2, OPPONENT), BoardAttackOf(3, 2, 3, 3, -2, false, OPPONENT, OPPONENT),
          BoardAttackOf(3, 2, 1, 1, 3, false, OPPONENT, LOCAL)});
    // Both battles of this message ask for the same sound, so the running totals tell them apart:
    // 2 is the first battle here, 3 the one behind it.
    EXPECT_NEAR(SecondsUntilSound("sfx-play-card-capture-failure", 2), tuning.SplineTotalDuration(), 0.05);
    const auto& capture = RootService<RootParameters::PlayCaptureParameters>();
    // Measured from the moment the second sound was heard. The gap is one ShakeDuration, so the
    // later battle waits for the shake before it but not for another arrival.
    EXPECT_NEAR(SecondsUntilSound("sfx-play-card-capture-failure", 3), capture.ShakeDuration, 0.05);
    // A spectator's first battle waits for the flight whoever attacked.
    Loop().StepSeconds(1.0);
    Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
    // Attacker and side are both LOCAL, as in the first battle of this test, which waited
    // TransferDuration. With the spectator role the same kind of message waits for the longer
    // flight path instead.
    Send({BoardInsertOf("card-e", 0, 3, LOCAL), BoardAttackOf(0, 3, 1, 1, 1, false, LOCAL, LOCAL)});
    EXPECT_NEAR(SecondsUntilSound("sfx-play-card-capture-failure", 4), tuning.SplineTotalDuration(), 0.05);
    Status().SetRole(Core::Services::Duel::DuelRole::Player);
}

TEST_F(PlayWorldBehaviourTest, AFailedCaptureShakesBackToItsExactPlaceAndTheNumbersCarryTheirSigns) {
    Open();
    Send({BoardInsertOf("card-a", 1, 1, LOCAL), BoardInsertOf("card-b", 2, 1, OPPONENT), BoardInsertOf("card-c", 0, 0, OPPONENT)},
         MessageSource::Reconnection);
    Displayer* defender = CardAt(1, 1);
    ASSERT_NE(defender, nullptr);
    const auto before = defender->GetTransform().Position();
    // The fifth argument is the power difference that the view prints, and false makes the capture
    // fail, so the three battles should show 3, 0 and -2 in this order.
    Send({BoardAttackOf(2, 1, 1, 1, 3, false, OPPONENT, LOCAL), BoardAttackOf(2, 1, 0, 0, 0, false, LOCAL, OPPONENT),
          BoardAttackOf(2, 1, 2, 1, -2, false, LOCAL, OPPONENT)});
    const auto& capture = RootService<RootParameters::PlayCaptureParameters>();
    std::vector<std::string> seen;
    // A number is on screen for a limited time, so the view is sampled after each frame. Keeping a
    // text only when it is first seen turns many equal samples into the order in which the battles
    // played.
    for (int frame = 0; frame < 300; ++frame) {
        Loop().StepFrames(1);
        for (const auto& text : Numbers())
            if (std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
    }
    // Zero carries no sign, while a positive difference gets an explicit plus.
    EXPECT_EQ(seen, (std::vector<std::string>{"+3", "0", "-2"}));
    EXPECT_LT((defender->GetTransform().Position() - before).Magnitude(), 1e-6f);
    // With a magnitude of zero the defender would never leave its place and the position check
    // above would prove nothing.
    EXPECT_GT(capture.ShakeMagnitude, 0.0f);
}

TEST_F(PlayWorldBehaviourTest, AWaveMoveStartsAfterItsDelayAndHoldsTheChangesBehindItWhileAnUndelayedMoveIsAtOnce) {
    Open();
    Send({BoardInsertOf("card-a", 0, 0, OPPONENT), BoardInsertOf("card-b", 3, 3, OPPONENT)}, MessageSource::Reconnection);
    Displayer* a = CardAt(0, 0);
    auto& delays = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayDelayService>();
    // The delay is stored for this pair of start and target cells and has to be there before the
    // move is sent. A move between other cells does not pick it up.
    delays.AddCardMoveDelay(Coordinates(0, 0), Coordinates(0, 1), 0.5f);
    auto move = BoardRecord(ActionTypes::BOARD_CARD_MOVE, OPPONENT);
    move.BoardCardMove = DTO::TcgGame::FBoardCardMoveAction{.InitialPosition = BoardAt(0, 0), .TargetPosition = BoardAt(0, 1)};
    // The insert has no delay of its own. It stands behind the move in the same batch, so it shows
    // whether the queue is held.
    Send({move, BoardInsertOf("card-c", 2, 2, OPPONENT)});
    Loop().StepSeconds(0.4);
    EXPECT_EQ(CardAt(0, 0), a) << "the move waits for its delay";
    EXPECT_EQ(CardAt(2, 2), nullptr) << "and the insert behind it waits too";
    // Brings the total to 0.6 s, past the 0.5 s delay, while the check before it was made at 0.4
    // s.
    Loop().StepSeconds(0.2);
    EXPECT_EQ(CardAt(0, 1), a);
    EXPECT_NE(CardAt(2, 2), nullptr);
    // The delay was taken by its own move: the next one goes at once.
    auto next = BoardRecord(ActionTypes::BOARD_CARD_MOVE, OPPONENT);
    next.BoardCardMove = DTO::TcgGame::FBoardCardMoveAction{.InitialPosition = BoardAt(3, 3), .TargetPosition = BoardAt(3, 2)};
    Send({next});
    // The card belongs to its new cell right after the send, and its transform is compared with
    // that cell's position once TransferDuration has passed.
    EXPECT_NE(CardAt(3, 2), nullptr);
    Loop().StepSeconds(Tuning().TransferDuration + 0.05);
    EXPECT_LT((CardAt(3, 2)->GetTransform().Position() - Positions().GetPosition(Coordinates(3, 2))).Magnitude(), 1e-3f);
}

TEST_F(PlayWorldBehaviourTest, AnUpdateOnlyRepaintsAndAColourBlindChangeRecoloursTheBoardAtOnce) {
    Open();
    Send({BoardInsertOf("card-a", 1, 1, LOCAL), BoardInsertOf("card-b", 2, 2, OPPONENT)}, MessageSource::Reconnection);
    Displayer* a = CardAt(1, 1);
    const auto place = a->GetTransform().Position();
    const int paintings = Paintings.Paintings;
    auto update = BoardRecord(ActionTypes::BOARD_CARD_UPDATE, LOCAL);
    // The payload has to be created before its fields are written through the arrow operator.
    update.BoardCardUpdate.emplace();
    update.BoardCardUpdate->CardUuid = "card-a";
    update.BoardCardUpdate->Alterations = std::vector{DTO::TcgGame::FAlteration{.Type = DTO::TcgCommon::AlterationType::CAPTURE_IMMUNE}};
    Send({update});
    EXPECT_EQ(CardAt(1, 1), a);
    // Exactly one more painting, together with the same displayer at the same place, shows that
    // the card was neither rebuilt nor moved.
    EXPECT_EQ(Paintings.Paintings, paintings + 1);
    EXPECT_LT((a->GetTransform().Position() - place).Magnitude(), 1e-6f);

    const auto& glow = RootService<RootParameters::PlayGlowParameters>();
    Persistance().Set(Core::Systems::Persistance::DeviceSettings::ColorblindMode, static_cast<int>(Core::Scenes::Transition::Settings::ColorblindMode::Tritanopic),
                      false);
    const auto player = glow.GetColors(true, Persistance());
    const auto opponent = glow.GetColors(false, Persistance());
    // The loop is not stepped after the setting changes, so the cards have to take the new colours
    // within the Set call itself.
    EXPECT_NEAR(a->GetGlowColors().first.g, player.first.g, 1e-4f);
    EXPECT_NEAR(CardAt(2, 2)->GetGlowColors().first.g, opponent.first.g, 1e-4f);
    EXPECT_NE(opponent.first.g, glow.Default.OpponentBaseColor.g) << "the setting changed the colours";
}

// A failing change costs itself only: it is logged with its kind and cell and the next one still plays.
TEST_F(PlayWorldBehaviourTest, AFailingUpdateOrBattleIsLoggedAndTheNextOneStillPlays) {
    Open();
    // The painter now throws for this card, so its insert fails while the one behind it in the
    // same batch has to get through.
    Paintings.ThrowFor = "card-bad";
    Send({BoardInsertOf("card-bad", 0, 0, OPPONENT), BoardInsertOf("card-good", 1, 0, OPPONENT)}, MessageSource::Reconnection);
    EXPECT_EQ(Errors("Failed to apply the edit at (0;0): no painter"), 1u);
    EXPECT_NE(CardAt(1, 0), nullptr);

    Sounds.ThrowOn = "sfx-play-card-capture-success";
    Send({BoardInsertOf("card-d", 2, 2, LOCAL)}, MessageSource::Reconnection);
    // The battle behind the failing one in the same message still plays, without waiting for another.
    Send({BoardAttackOf(1, 0, 2, 2, 1, true, OPPONENT, OPPONENT), BoardAttackOf(0, 0, 2, 2, 1, false, OPPONENT, LOCAL)});
    Loop().StepSeconds(2.0);
    EXPECT_EQ(Errors("Failed to play the attack on (2;2): no sound device"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-card-capture-failure"), 1u);
}

TEST_F(PlayWorldBehaviourTest, MarksShowByKindHideOffTheBoardAndTheLayerStopsBobbing50MsAfterTheLast) {
    Open();
    auto& marks = Marks();
    // The first list holds the direct captures and the second the indirect ones.
    const auto conditions = std::make_shared<const Conditions>(std::vector{Coordinates(1, 1)}, std::vector{Coordinates(2, 1)});
    marks.SetCapturables(conditions);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"(1;1)", "(2;1)"}));
    EXPECT_TRUE(marks.IsBobbing());
    auto* direct = marks.Widget(Coordinates(1, 1));
    // Both looks exist on the widget and the scale chooses between them: a direct capture has its
    // icon version grown and the plain one at 0.
    EXPECT_GT(direct->PreviewWithIcon()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(direct->PreviewWithoutIcon()->LocalScale().x, 0.0f);

    marks.SetCapturables(nullptr);
    // Two frames have to stay shorter than the 50 ms wait, otherwise the layer could already have
    // stopped at this check.
    Loop().StepFrames(2);
    EXPECT_TRUE(marks.IsBobbing()) << "the check waits 50 ms";
    Loop().StepSeconds(0.05);
    EXPECT_FALSE(marks.IsBobbing());
    // Read after bobbing has ended. An equal height 0.3 s later shows that the layer neither keeps
    // moving nor returns to a rest height.
    const float height = marks.GetTransform().LocalPosition().y;
    Loop().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(marks.GetTransform().LocalPosition().y, height) << "it stays where it stopped";
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
