/*
 * Builds the end-of-duel views by hand from bare rects, images and texts, drives them through
 * their public setters and reads the result back from the same widgets. The avatar and recap tests
 * are synchronous: one setter call, then checks on fill, colour, text and active state. The
 * victory and defeat test loads tuning records from the data folder and pumps the loop until the
 * returned task completes, because those views animate over time. The last test covers the loading
 * of the view parameters from JSON, both the file in the data folder and one that must be refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "duel/scene/parameters/PlayEndVictoryParameters.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "matchmaking/end/PlayEndAvatarWidget.h"
#include "matchmaking/end/PlayEndController.h"
#include "matchmaking/end/PlayEndDefeatController.h"
#include "matchmaking/end/PlayEndRecapController.h"
#include "matchmaking/end/PlayEndVictoryController.h"
#include "matchmaking/end/PlayEndViewParameters.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

#include <fstream>
#include "ui/pointer/Flipbook.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
using namespace VMR::Core::Scenes::Main::Play::End;

// The helpers return references to components that live on objects of the engine, so a test may
// keep them for as long as the fixture exists. Picture and Label both create a new child rect
// under the given parent; calling them twice with one name gives two objects.
class PlayEndViewsTest : public ::testing::Test {
protected:
    Image& Picture(const char* name, Transform& parent) { return RectTransform::Create(name, parent).GetGameObject().AddComponent<Image>(); }
    Text& Label(const char* name, Transform& parent) { return RectTransform::Create(name, parent).GetGameObject().AddComponent<Text>(); }

    PlayEndAvatarWidget::Half Half(Transform& parent, bool isRight) {
        auto& rect = RectTransform::Create(isRight ? "Right" : "Left", parent);
        PlayEndAvatarWidget::Half half;
        half.IsRight = isRight;
        half.Rect = &rect;
        half.Artwork = &Picture("Artwork", rect);
        half.Frame = &Picture("Frame", rect);
        half.Mask = &Picture("Mask", rect);
        half.Burn = &Picture("Burn", rect);
        return half;
    }
    // Both Half calls are arguments of one call, and C++ leaves their order open, so the order of
    // Left and Right among the children is not fixed. Find a half through Left() or Right(), not
    // by child index.
    PlayEndAvatarWidget& Avatar() {
        auto& root = RectTransform::Create("Avatar");
        auto& widget = root.GetGameObject().AddComponent<PlayEndAvatarWidget>();
        widget.SetHalves(Half(root, false), Half(root, true));
        return widget;
    }
    PlayEndRecapController& Recap() {
        auto& root = RectTransform::Create("Recap");
        PlayEndRecapController::Parts parts;
        parts.MainContainer = &root;
        parts.Victory = &Label("Victory", root);
        parts.Defeat = &Label("Defeat", root);
        parts.Draw = &Label("Draw", root);
        parts.LevelUp = &Label("LevelUp", root);
        parts.RankUp = &Label("RankUp", root);
        parts.ExpGained = &Label("ExpGained", root);
        parts.CurrentLv = &Label("CurrentLv", root);
        parts.RankGained = &Label("RankGained", root);
        parts.CurrentPoints = &Label("CurrentPoints", root);
        parts.ShieldTooltip = &Label("ShieldTooltip", root);
        parts.Avatar = &Picture("Avatar", root);
        parts.ExpBar = &Picture("ExpBar", root);
        parts.RankIcon = &Picture("RankIcon", root);
        parts.Shield = &Picture("Shield", root);
        auto& recap = root.GetGameObject().AddComponent<PlayEndRecapController>();
        // The parts are moved into the component here, so tests read the widgets back through
        // GetParts() and not from a local copy.
        recap.SetParts(std::move(parts));
        return recap;
    }

    // Loop must stay declared above World: members are initialised in declaration order and World
    // takes its loop from Loop. Destruction runs in reverse, so the engine goes while the loop
    // still exists.
    TestLoop Loop;
    Engine World{Loop.Loop()};
};

// The expected fill is half of what the tear leaves, 0.5 * (1 - size), with the size held to 0..1.
// A size of 0.25 gives 0.5 * 0.75 = 0.375, while -0.5 counts as 0 and 3 counts as 1. The burn is
// on strictly between the two ends, so neither a whole nor a fully torn avatar shows it.
TEST_F(PlayEndViewsTest, TheTearSizeSetsBothHalvesAndShowsTheBurnOnlyWhileTorn) {
    struct Case {
        float Size;
        float Fill;
        bool Burn;
    };
    auto& avatar = Avatar();
    for (const Case c : {Case{-0.5f, 0.5f, false}, Case{0.0f, 0.5f, false}, Case{0.25f, 0.375f, true}, Case{1.0f, 0.0f, false},
                         Case{3.0f, 0.0f, false}}) {
        avatar.SetVarrow(c.Size);
        for (const auto* half : {&avatar.Left(), &avatar.Right()}) {
            EXPECT_FLOAT_EQ(half->Mask->FillAmount(), c.Fill) << c.Size;
            EXPECT_FLOAT_EQ(half->Frame->FillAmount(), c.Fill) << c.Size;
            EXPECT_EQ(half->Burn->GetGameObject().ActiveSelf(), c.Burn) << c.Size;
        }
        // The burn sits on each half's inner edge, mirrored on the right.
        EXPECT_FLOAT_EQ(avatar.Left().Burn->RectRef().AnchorMin().x, c.Fill);
        // With a size of 0.25 the left burn starts at x = 0.375 and the right one ends at 1 -
        // 0.375 = 0.625.
        EXPECT_FLOAT_EQ(avatar.Right().Burn->RectRef().AnchorMax().x, 1.0f - c.Fill);
    }
}

// One recap object serves every case in turn, so a value left over from the case before would show
// up as a failure.
TEST_F(PlayEndViewsTest, TheRecapStatesPointsAndExperienceAsTheyAre) {
    struct Case {
        int Gained;
        const char* Shown;
        Color Colour;
    };
    auto& recap = Recap();
    const auto& parts = recap.GetParts();
    // Zero counts as a gain: it keeps the plus sign and the gain colour, and the loss colour
    // starts below zero.
    for (const Case c : {Case{5, "+5", PlayEndRecapController::GAIN_COLOR}, Case{0, "+0", PlayEndRecapController::GAIN_COLOR},
                         Case{-12, "-12", PlayEndRecapController::LOSS_COLOR}}) {
        // The total is shown as passed in. It stays 1500 whether the change is 5, 0 or -12, so the
        // caller must hand over the final figure and the view adds nothing to it.
        recap.SetRankInfo(nullptr, 1500, c.Gained);
        EXPECT_EQ(parts.RankGained->GetText(), c.Shown);
        EXPECT_EQ(parts.RankGained->GetColor(), c.Colour) << c.Shown;
        EXPECT_EQ(parts.CurrentPoints->GetText(), "1500");
    }
    // The loop above compares with the named constants and would follow any change to them; these
    // two lines pin the actual channel values.
    EXPECT_EQ(PlayEndRecapController::GAIN_COLOR, Color(24 / 255.0f, 240 / 255.0f, 147 / 255.0f, 1.0f));
    EXPECT_EQ(PlayEndRecapController::LOSS_COLOR, Color(229 / 255.0f, 37 / 255.0f, 37 / 255.0f, 1.0f));

    // Unlike the rank change, an experience gain of 0 has no plus sign. The bar takes the given
    // 0.4 unchanged.
    recap.SetExpInfo(nullptr, 7, 0.4f, 0, false);
    EXPECT_EQ(parts.CurrentLv->GetText(), "7");
    EXPECT_EQ(parts.ExpGained->GetText(), "0xp");
    EXPECT_FLOAT_EQ(parts.ExpBar->FillAmount(), 0.4f);
    EXPECT_FALSE(parts.LevelUp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.Avatar->GetGameObject().ActiveSelf()) << "no avatar, no empty picture";
    // A progress above one, here 1.5, fills the bar to 1.0 and no further.
    recap.SetExpInfo(nullptr, 7, 1.5f, 0, true);
    EXPECT_TRUE(parts.LevelUp->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.ExpBar->FillAmount(), 1.0f);

    struct TitleCase {
        PlayEndRecapController::Title Title;
        bool Victory, Defeat, Draw;
    };
    // Each title is set on top of the one before, so the checks also prove that SetTitle hides the
    // previous text as well as showing the new one.
    for (const TitleCase c : {TitleCase{PlayEndRecapController::Title::Victory, true, false, false},
                              TitleCase{PlayEndRecapController::Title::Defeat, false, true, false},
                              TitleCase{PlayEndRecapController::Title::Draw, false, false, true}}) {
        recap.SetTitle(c.Title);
        EXPECT_EQ(parts.Victory->GetGameObject().ActiveSelf(), c.Victory);
        EXPECT_EQ(parts.Defeat->GetGameObject().ActiveSelf(), c.Defeat);
        EXPECT_EQ(parts.Draw->GetGameObject().ActiveSelf(), c.Draw);
    }
}

// Plays a victory to its end and then starts a defeat on the same PlayEndController, which has to
// put the victory layers back to their hidden state.
TEST_F(PlayEndViewsTest, ADefeatAfterAVictoryResetsTheVictoryLayers) {
    const auto records = Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords::Load(SourceDir() + "/data");
    // The records are dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(records.has_value());
    auto& root = RectTransform::Create("End");
    auto build = [&](const char* name) -> RectTransform& { return RectTransform::Create(name, root); };
    auto flipbook = [&](RectTransform& layer) -> Core::UI::Flipbook& {
        auto& image = Picture("Impact", layer);
        auto& book = image.GetGameObject().AddComponent<Core::UI::Flipbook>();
        book.SetImage(&image);
        // A single 2 by 2 frame is enough, as the test looks at whether the flipbook object is
        // active and not at what it draws.
        book.SetFrames({Sprite::Create("f", Texture2D::Create("f", 2, 2))});
        return book;
    };
    auto& victoryLayer = build("Victory");
    PlayEndVictoryController::Parts victoryParts;
    victoryParts.Background = &Picture("Background", victoryLayer);
    victoryParts.Breach = &Picture("Breach", victoryLayer);
    // The scale handle is the breach image's own rect, so its colour and its scale are checked on
    // one object.
    victoryParts.BreachScale = &victoryParts.Breach->RectRef();
    victoryParts.Bubble = &Picture("Bubble", victoryLayer);
    victoryParts.Halo = &Picture("Halo", victoryLayer);
    victoryParts.Smoke = &Picture("Smoke", victoryLayer);
    victoryParts.ShakeTarget = &victoryLayer;
    victoryParts.ShakeHidder = &RectTransform::Create("Hidder", victoryLayer);
    victoryParts.Flipbook = &flipbook(victoryLayer);
    auto& victory = victoryLayer.GetGameObject().AddComponent<PlayEndVictoryController>();
    // The parts are passed without a move, so victoryParts still points at the widgets the
    // controller works on and the checks below can read them directly.
    victory.SetParts(victoryParts);
    auto& defeatLayer = build("Defeat");
    PlayEndDefeatController::Parts defeatParts;
    // The eight image slots are filled alike; their common name does no harm because the checks
    // reach them through defeatParts and not by name.
    for (auto* slot : {&defeatParts.Background, &defeatParts.Explosion, &defeatParts.Smoke, &defeatParts.Bubble1, &defeatParts.Bubble2,
                       &defeatParts.BigRocks, &defeatParts.SmallRocks, &defeatParts.Sparks})
        *slot = &Picture("Layer", defeatLayer);
    defeatParts.ShakeTarget = &defeatLayer;
    defeatParts.ShakeHidder = &RectTransform::Create("Hidder", defeatLayer);
    defeatParts.Flipbook = &flipbook(defeatLayer);
    auto& defeat = defeatLayer.GetGameObject().AddComponent<PlayEndDefeatController>();
    defeat.SetParts(defeatParts);
    PlayEndController::Parts parts;
    parts.Victory = &victory;
    parts.Defeat = &defeat;
    auto& view = root.GetGameObject().AddComponent<PlayEndController>();
    view.SetParts(parts);

    auto shownVictory = view.VictoryAsync(records->EndVictory, "Victory", "Surrender", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return shownVictory.IsCompleted(); }, 2000));
    // These two checks guard the ones after the defeat: if the victory had never made its layers
    // visible, finding them at zero later would prove nothing.
    ASSERT_GT(victoryParts.Background->GetColor().a, 0.5f);
    ASSERT_GT(victoryParts.Halo->RectRef().LocalScale().x, 0.5f);

    auto shownDefeat = view.DefeatAsync(records->EndDefeat, "Defeat", "Surrender", {});
    // The loop has not run since DefeatAsync was called, so the reset has to happen inside the
    // call itself, before its first wait. Moving it behind a wait would leave the victory visible
    // under the defeat for a while and fail here.
    EXPECT_FLOAT_EQ(victoryParts.Background->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(victoryParts.Breach->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(victoryParts.BreachScale->LocalScale().y, 0.0f);
    EXPECT_FLOAT_EQ(victoryParts.BreachScale->LocalScale().x, 1.0f) << "only the height";
    for (auto* image : {victoryParts.Bubble.Get(), victoryParts.Halo.Get(), victoryParts.Smoke.Get()})
        EXPECT_FLOAT_EQ(image->RectRef().LocalScale().x, 0.0f);
    EXPECT_FALSE(victoryParts.ShakeHidder->GetGameObject().ActiveSelf());
    EXPECT_FALSE(victoryParts.Flipbook->GetGameObject().ActiveSelf());
    // The defeat is then run to its end, to show that the reset did not keep its own background
    // from appearing.
    ASSERT_TRUE(Loop.RunUntil([&] { return shownDefeat.IsCompleted(); }, 2000));
    EXPECT_GT(defeatParts.Background->GetColor().a, 0.5f);
}

TEST(PlayEndViewParametersTest, TheShippedRecordLoadsAndANegativeTimeLimitIsRefused) {
    const auto shipped = PlayEndViewParameters::Load(SourceDir() + "/data/PlayEndViewParameters.json");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_FLOAT_EQ(shipped->ResultTimeout, 20.0f);
    TempDirectory folder;
    const auto path = (folder.Path() / "end.json").string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load opens the path.
    std::ofstream(path) << R"({"AnnouncerDuration": 0.6, "AnnouncerEasing": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}],
        "AvatarDuration": 0.3, "AvatarCurve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}], "ResultTimeout": -1})";
    EXPECT_FALSE(PlayEndViewParameters::Load(path).has_value());
}

}  // namespace
}  // namespace VMR::Tests
