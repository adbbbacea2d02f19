/*
 * Drives the duel board's element fields from field-update actions to what the player sees and
 * hears. The tests open the duel, send updates, step the loop and check widget alpha, the active
 * flag and the names of sounds played and stopped. Fade times come from FieldDuration in the
 * scene's own parameters, while the loop sound is expected one second after its intro. The played
 * and stopped lists grow through a test, so a check on one phase notes the size of the played list
 * first and compares only the tail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/fields/PlayFieldsDebugger.h"
#include "duel/board/fields/PlayFieldsScene.h"
#include "duel/board/fields/view/PlayFieldWidget.h"
#include "duel/board/fields/view/PlayFieldsController.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/services/PlayFieldService.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Fields = Core::Scenes::Main::Play::Branches::Fields;
using DTO::TcgCommon::CardElement;
using Keys = std::vector<std::string>;

// The duel with the real fields sub-scene: the field updates reach it through the facade and the root.
class PlayFieldsSceneTest : public BoardWorld {
protected:
    // Registered in the constructor so that the scene is known before a test body calls Open.
    PlayFieldsSceneTest() { Fields::PlayFieldsScene::Register(World.Scenes()); }

    // A field of this element for some turns; no element ends the field.
    void Field(std::optional<CardElement> element, int32_t turns = 3) {
        auto update = BoardRecord(ActionTypes::FIELD_UPDATE, LOCAL);
        // The action needs an element even when the field ends, so AIR is only a filler there and
        // zero turns marks the end. Field(FIRE, 2) sends FIRE with 2 turns; Field(nullopt) sends
        // AIR with 0, whatever turns says.
        update.FieldUpdate = DTO::TcgGame::FFieldUpdateAction{.Element = element.value_or(CardElement::AIR), .TurnLeft = element ? turns : 0};
        Send({update});
    }
    Fields::View::PlayFieldWidget& Widget(CardElement element) {
        // The scene is dereferenced unchecked, so Widget, Alpha and Active may be called only
        // while the fields scene is loaded.
        return *SceneOf(std::string(Fields::PlayFieldsScene::NAME))->Container()->Resolve<Fields::View::PlayFieldsController>().GetWidget(element);
    }
    float Alpha(CardElement element) { return Widget(element).GetAlpha(); }
    bool Active(CardElement element) { return Widget(element).GetGameObject().ActiveSelf(); }
    const Core::Scenes::Main::Play::Root::Parameters::PlayFieldParameters& Params() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayFieldParameters>();
    }
    // Null means either that the scene is not loaded or that no debugger was found in it, so a
    // null result proves the debugger's absence only after Open.
    Fields::PlayFieldsDebugger* Debugger() {
        auto* scene = SceneOf(std::string(Fields::PlayFieldsScene::NAME));
        return scene ? scene->GetRootGameObjects().front()->GetComponentInChildren<Fields::PlayFieldsDebugger>(true) : nullptr;
    }
    // The index must not exceed the current size, so the played list must not be cleared between
    // noting it and calling this.
    Keys PlayedSince(size_t from) const { return Keys(Sounds.Played.begin() + static_cast<std::ptrdiff_t>(from), Sounds.Played.end()); }
};

TEST_F(PlayFieldsSceneTest, AFireFieldFadesInAlongItsCurveAndItsLoopFollowsTheIntroASecondLaterWhateverTheTurnsDo) {
    Open();
    const float duration = Params().FieldDuration;
    ASSERT_FALSE(Active(CardElement::FIRE));
    EXPECT_EQ(Debugger(), nullptr) << "a player's run has no debugger";
    const size_t from = Sounds.Played.size();
    Field(CardElement::FIRE, 3);
    const double shown = Platform::Time::TimeSinceStart();
    EXPECT_TRUE(Active(CardElement::FIRE));
    Loop().StepSeconds(duration / 2);
    // The curve is evaluated at the time that really passed, not at exactly half the duration,
    // since stepping by frames need not end on the half.
    const float elapsed = static_cast<float>(Platform::Time::TimeSinceStart() - shown);
    EXPECT_NEAR(Alpha(CardElement::FIRE), Params().FieldShowEasing.Evaluate(elapsed / duration), 0.05f);
    // Only the remaining turns change, inside the intro's second: no sound, and the loop keeps its time.
    Field(CardElement::FIRE, 2);
    Loop().StepSeconds(1.2);
    EXPECT_NEAR(Alpha(CardElement::FIRE), 1.0f, 1e-4f);
    // The exact list also covers the second update: a restarted intro would add a third name.
    EXPECT_EQ(PlayedSince(from), (Keys{"sfx-play-field-fire-intro", "sfx-play-field-fire-loop"}));
    const auto intro = Sounds.FirstTime("sfx-play-field-fire-intro", from);
    const auto loop = Sounds.FirstTime("sfx-play-field-fire-loop", from);
    ASSERT_TRUE(intro && loop);
    EXPECT_NEAR(*loop - *intro, 1.0, 0.05);
    for (const auto other : {CardElement::AIR, CardElement::WATER, CardElement::LIFE}) EXPECT_FALSE(Active(other));
}

TEST_F(PlayFieldsSceneTest, FireToWaterCrossFadesAndSwapsTheSoundsThenTheFieldsEndFadesWaterOutWithItsOutro) {
    Open();
    const float duration = Params().FieldDuration;
    Field(CardElement::FIRE);
    // Two seconds carry fire past its one-second intro, so a loop is running for the change to
    // stop and an outro is due.
    Loop().StepSeconds(2.0);
    size_t from = Sounds.Played.size();
    Field(CardElement::WATER);
    Loop().StepSeconds(duration / 2);
    EXPECT_TRUE(Active(CardElement::FIRE) && Active(CardElement::WATER)) << "both show during the cross-fade";
    EXPECT_GT(Alpha(CardElement::FIRE), 0.0f);
    EXPECT_LT(Alpha(CardElement::FIRE), 1.0f);
    EXPECT_GT(Alpha(CardElement::WATER), 0.0f);
    Loop().StepSeconds(1.2);
    EXPECT_FALSE(Active(CardElement::FIRE));
    EXPECT_EQ(Alpha(CardElement::FIRE), 0.0f);
    EXPECT_NEAR(Alpha(CardElement::WATER), 1.0f, 1e-4f);
    // Stopped is compared from the start of the test: one loop here, two after the field's end
    // below.
    EXPECT_EQ(Sounds.Stopped, (Keys{"sfx-play-field-fire-loop"}));
    EXPECT_EQ(PlayedSince(from), (Keys{"sfx-play-field-fire-outro", "sfx-play-field-water-intro", "sfx-play-field-water-loop"}));

    from = Sounds.Played.size();
    Field(std::nullopt);
    Loop().StepSeconds(duration / 2);
    EXPECT_TRUE(Active(CardElement::WATER));
    EXPECT_LT(Alpha(CardElement::WATER), 1.0f);
    Loop().StepSeconds(duration);
    EXPECT_FALSE(Active(CardElement::WATER));
    EXPECT_EQ(Sounds.Stopped, (Keys{"sfx-play-field-fire-loop", "sfx-play-field-water-loop"}));
    EXPECT_EQ(PlayedSince(from), (Keys{"sfx-play-field-water-outro"}));
}

// Three changes in three frames: the fades play one after another, each from the alpha the one before left.
TEST_F(PlayFieldsSceneTest, QuickChangesFadeInTurnEachFromTheAlphaLeftBefore) {
    Open();
    const float duration = Params().FieldDuration;
    Field(CardElement::FIRE);
    Field(CardElement::WATER);
    Field(CardElement::FIRE);
    struct Case {
        float At;  // in fades since the first change
        float Fire, Water;
    };
    float done = 0.0f;
    // Each checkpoint lies 0.02 of a fade past the end of one. Water must be full at 2.02 although
    // fire was already requested again, which fails if a later change cuts the queued fades short.
    for (const Case c : {Case{1.02f, 1.0f, 0.0f}, Case{2.02f, 0.0f, 1.0f}, Case{3.02f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.At);
        // At counts from the first change but the loop steps onward from now: the second case
        // steps (2.02 - 1.02) fades, which is one.
        Loop().StepSeconds((c.At - done) * duration);
        done = c.At;
        EXPECT_NEAR(Alpha(CardElement::FIRE), c.Fire, 0.05f);
        EXPECT_NEAR(Alpha(CardElement::WATER), c.Water, 0.05f);
    }
    Loop().StepSeconds(1.5);
    // The sounds follow the last change alone: fire's intro, then its loop.
    EXPECT_EQ(Sounds.Count("sfx-play-field-fire-loop"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-field-water-loop"), 0u);
}

// A field that ends during its intro plays nothing more, and the same element coming back sounds again.
TEST_F(PlayFieldsSceneTest, AFieldEndedDuringItsIntroStartsNoLoopAndTheSameElementLaterSoundsAgain) {
    Open();
    Field(CardElement::LIFE);
    Loop().StepSeconds(0.3);
    Field(std::nullopt);
    // Long enough for the loop to have been due, at one second after the intro, so a delayed start
    // that was not cancelled would be counted.
    Loop().StepSeconds(1.5);
    EXPECT_EQ(Sounds.Count("sfx-play-field-life-loop"), 0u);
    EXPECT_EQ(Sounds.Count("sfx-play-field-life-outro"), 0u) << "no loop ran: nothing to end";
    Field(CardElement::LIFE);
    Loop().StepSeconds(1.5);
    // The counts cover the whole test: both fields played their intro, only the second reached its
    // loop.
    EXPECT_EQ(Sounds.Count("sfx-play-field-life-intro"), 2u);
    EXPECT_EQ(Sounds.Count("sfx-play-field-life-loop"), 1u);
}

TEST_F(PlayFieldsSceneTest, LeavingTheDuelStopsTheFieldsLoopWithoutItsOutro) {
    Open();
    Field(CardElement::DARK);
    Loop().StepSeconds(1.5);
    ASSERT_EQ(Sounds.Count("sfx-play-field-dark-loop"), 1u);
    // Nothing may have been stopped yet, so that the stop checked at the end can only come from
    // leaving.
    ASSERT_TRUE(Sounds.Stopped.empty());
    ASSERT_TRUE(Until([&] { return !Nav().IsBusy(); }, 200));
    auto pop = Nav().PopAsync();
    ASSERT_TRUE(Until([&] { return SceneOf(std::string(Fields::PlayFieldsScene::NAME)) == nullptr && !Nav().IsBusy(); }, 400));
    EXPECT_EQ(Sounds.Stopped, (Keys{"sfx-play-field-dark-loop"}));
    EXPECT_EQ(Sounds.Count("sfx-play-field-dark-outro"), 0u);
}

TEST_F(PlayFieldsSceneTest, AnEditorRunHasTheDebuggerWhoseMockSetsAOneTurnField) {
    Platform::Application::SetEditor(true);
    Open();
    auto* debugger = Debugger();
    ASSERT_NE(debugger, nullptr);
    debugger->MockField(CardElement::EARTH);
    // Read with no frame stepped after MockField, so the mock has to reach the service at once;
    // only the widget gets time to react.
    const auto& field = RootService<StateServices::PlayFieldService>().Field().Value();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Element, CardElement::EARTH);
    EXPECT_EQ(field->RemainingTurnCount, 1);
    Loop().StepSeconds(0.1);
    EXPECT_TRUE(Active(CardElement::EARTH));
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
