/*
 * Runs artwork displays with animated, static and parallax skins and checks which video plays,
 * which one is bound to the surface, and how the materials and layers end up. Show starts a
 * display on the fixture's single UI surface, so a second Show in the same test competes with the
 * first for it. The tests then drive the loop until a state or the task's end is reached, and look
 * the videos up by the key of card and level. The last test adds a scene surface beside the UI one
 * to compare their layer depths.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/display/ArtworkDisplayerGame.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/DisplayWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/loop/Time.h"
#include "systems/video/reader/VideoReader.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;
using DTO::TcgCommon::ECardSkin;

// The stand-in's media hold levels 1 to 3 of the first card and levels 1 and 2 of the second.
const std::string ANIMATED = "1020110001001";
// Its missing level makes a level 3 display fail in preparation, although its level 2 could be
// played.
const std::string NO_LEVEL_3 = "1020110002001";

class CardVideosTest : public ::testing::Test {
protected:
    // The media come before the wait for the world, and a failure in either keeps the test body
    // from running.
    void SetUp() override {
        ASSERT_TRUE(World.PrepareMedia());
        ASSERT_TRUE(World.Ready());
    }
    ArtworkDisplayerUI& Surface() {
        // Built on first use, because the world's root is wanted only after SetUp. Later calls
        // return the same surface, which is what lets one display replace another.
        if (!_surface) _surface = &CardViewTemplates::BuildArtworkDisplayerUI("Art", World.Root(), {0, 0}, {260, 250}, {420, 320}, World.Settings);
        return *_surface;
    }
    RawImage& VideoImage() { return *Surface().GetParts().VideoRenderer; }
    // Has to match the key the display itself uses: with another key no reader is found, and the
    // checks that a video is gone would pass without proving anything.
    std::string Key(const std::string& ian, int level) const { return World.VideoKeys.GetCardVideoKey(ian, level, true); }
    // The returned task may already be finished, as it is for a blank IAN, or may need the loop to
    // run.
    Task<> Show(const std::string& ian, ECardSkin skin, bool isFoil = true) {
        return World.Display().DisplayArtworkAwaitable(ian, &Surface(), true, isFoil, false, skin);
    }
    bool Playing(const std::string& key) { return World.Videos().IsPlaying(key); }
    // Stricter than having a reader: the reader must also be drawing into this surface's image. No
    // reader counts as not bound.
    bool Bound(const std::string& key) {
        const auto* reader = World.Videos().GetReader(key);
        return reader && reader->IsUsing(&VideoImage());
    }
    double Now() const { return Time::TimeSinceStart(); }

    TestLoop Loop;
    // Declared after the loop it is built on, so it is also destroyed before it.
    Tests::DisplayWorld World{Loop};

private:
    ArtworkDisplayerUI* _surface = nullptr;
};

TEST_F(CardVideosTest, LevelThreeFadesTheIntroInPlaysItOnceThenLoopsLevelTwoWithTheIntrosLook) {
    const std::string intro = Key(ANIMATED, 3);
    const std::string loop = Key(ANIMATED, 2);
    auto display = Show(ANIMATED, ECardSkin::ANIMATION_LEVEL_3);
    ASSERT_TRUE(Loop.RunUntil([&] { return VideoImage().GetGameObject().ActiveSelf(); }, 3000));
    // Both were prepared before the intro was bound.
    EXPECT_TRUE(World.Videos().IsReady(intro));
    EXPECT_TRUE(World.Videos().IsReady(loop));
    EXPECT_TRUE(Bound(intro));
    const double boundAt = Now();
    // Half of the half-second fade, so the alpha should be near 0.5; the wide limits leave room
    // for the length of a step.
    Loop.StepSeconds(0.25);
    const float midway = VideoImage().GetMaterial()->GetColor("_Color").a;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    // The intro holds still until the fade is over, so none of its single run is spent half
    // transparent.
    EXPECT_FALSE(Playing(intro));
    ASSERT_TRUE(Loop.RunUntil([&] { return Playing(intro); }, 600));
    // Playback starts when the fade ends, about 0.5 seconds after binding, and the alpha is then
    // exactly full.
    EXPECT_NEAR(Now() - boundAt, 0.5, 0.1);
    EXPECT_EQ(VideoImage().GetMaterial()->GetColor("_Color").a, 1.0f);
    EXPECT_EQ(VideoImage().GetMaterial()->GetFloat("_FoilWeight"), 1.0f);
    EXPECT_FALSE(Playing(loop));

    // The task ends once the loop video has taken over, not when that video stops, since it
    // repeats.
    ASSERT_TRUE(World.Finish(display, 3000));
    EXPECT_TRUE(display.IsSucceeded());
    EXPECT_TRUE(Playing(loop));
    EXPECT_TRUE(Bound(loop));
    // The intro played once: it left with its surface.
    EXPECT_EQ(World.Videos().GetReader(intro), nullptr);
    // The foil weight set for the intro must carry over to the loop, or the look would jump at the
    // switch.
    EXPECT_EQ(VideoImage().GetMaterial()->GetFloat("_FoilWeight"), 1.0f);
    EXPECT_EQ(VideoImage().GetMaterial()->GetFloat("_GreyscaleWeight"), 0.0f);
    EXPECT_EQ(World.Display().PendingDisplays(), 0u);
    // The static layered artwork stays under the video.
    EXPECT_NE(Surface().GetParts().Layers[0]->GetMaterial()->GetTexture("_MainTex"), nullptr);
}

TEST_F(CardVideosTest, ANewerDisplayBeforeTheIntroEndsClearsTheFirstOnesVideos) {
    auto first = Show(ANIMATED, ECardSkin::ANIMATION_LEVEL_3);
    ASSERT_TRUE(Loop.RunUntil([&] { return Playing(Key(ANIMATED, 3)); }, 3000));
    // Uses the same surface while the first display still waits for its intro to end, so it takes
    // the surface over.
    auto second = Show(NO_LEVEL_3, ECardSkin::ANIMATION_LEVEL_2);
    ASSERT_TRUE(World.Finish(second, 3000));
    // The replaced display's task must end as well, rather than wait for an intro that is gone.
    ASSERT_TRUE(World.Finish(first, 600));
    // One more second gives a leftover of the first display time to show itself. Its level 2 video
    // was prepared but never bound, and must be released too.
    Loop.StepSeconds(1.0);
    EXPECT_EQ(World.Videos().GetReader(Key(ANIMATED, 3)), nullptr);
    EXPECT_EQ(World.Videos().GetReader(Key(ANIMATED, 2)), nullptr);
    EXPECT_TRUE(Playing(Key(NO_LEVEL_3, 2)));
    EXPECT_TRUE(Bound(Key(NO_LEVEL_3, 2)));
    EXPECT_EQ(World.Display().PendingDisplays(), 0u);
}

TEST_F(CardVideosTest, ABlankIanLeavesTheRunningDisplayAlone) {
    auto first = Show(ANIMATED, ECardSkin::ANIMATION_LEVEL_3);
    ASSERT_TRUE(Loop.RunUntil([&] { return Playing(Key(ANIMATED, 3)); }, 3000));
    for (const char* blank : {"", "   "}) {
        // Empty and spaces-only IANs both end at once, without a step of the loop and before
        // touching the surface; otherwise the first display would be cancelled and never reach its
        // level 2.
        auto none = Show(blank, ECardSkin::ANIMATION_LEVEL_1);
        EXPECT_TRUE(none.IsSucceeded());
    }
    ASSERT_TRUE(World.Finish(first, 3000));
    EXPECT_TRUE(Playing(Key(ANIMATED, 2)));
    EXPECT_TRUE(Bound(Key(ANIMATED, 2)));
}

TEST_F(CardVideosTest, AFailedPreparationHidesTheVideoAndKeepsTheStaticArtwork) {
    auto display = Show(NO_LEVEL_3, ECardSkin::ANIMATION_LEVEL_3);
    ASSERT_TRUE(World.Finish(display, 3000));
    // A video that can't be prepared is not a failed display: the task succeeds with the static
    // layers, and level 2 is not played in its place.
    EXPECT_TRUE(display.IsSucceeded());
    EXPECT_FALSE(VideoImage().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Playing(Key(NO_LEVEL_3, 2)));
    const auto* layer = Surface().GetParts().Layers[0].Get();
    EXPECT_TRUE(layer->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(layer->GetMaterial()->GetTexture("_MainTex"), nullptr);
}

TEST_F(CardVideosTest, LoopingLevelsPlayOneVideoAndTheVideoSettingCanForbidIt) {
    auto loop = Show(ANIMATED, ECardSkin::ANIMATION_LEVEL_1);
    ASSERT_TRUE(World.Finish(loop, 3000));
    EXPECT_TRUE(Playing(Key(ANIMATED, 1)));
    EXPECT_TRUE(Bound(Key(ANIMATED, 1)));
    // The static skin takes the video away again.
    auto still = Show(ANIMATED, ECardSkin::ANIMATION_LEVEL_0);
    ASSERT_TRUE(World.Finish(still, 600));
    // Both displays share one surface, so this shows that the static skin released the binding the
    // first one made.
    EXPECT_FALSE(Bound(Key(ANIMATED, 1)));
    EXPECT_FALSE(VideoImage().GetGameObject().ActiveSelf());
}

TEST_F(CardVideosTest, ParallaxInADuelKeepsSceneSurfacesFlatWhileUiLayersSpread) {
    auto& root = GameObject::Create("Scene").GetTransform();
    auto& game = root.GetGameObject().AddComponent<ArtworkDisplayerGame>();
    ArtworkDisplayerGame::Parts parts;
    for (int i = 0; i < 4; ++i) parts.Layers.emplace_back(GameObject::Create("Layer" + std::to_string(i), root).AddComponent<SpriteRenderer>());
    parts.VideoRenderer = GameObject::Create("Video", root).AddComponent<SpriteRenderer>();
    game.SetParts(parts);
    struct Case {
        bool InDuel;
        float GameFront;
    };
    for (const Case& c : {Case{true, 0.0f}, Case{false, 4.0f}}) {
        SCOPED_TRACE(c.InDuel);
        // Set before the displays start, so that both are laid out under it. The second pass
        // reuses the surfaces flattened in the first and so also checks that the depth comes back.
        World.Duel.InDuel = c.InDuel;
        auto ui = Show(ANIMATED, ECardSkin::PARALLAX);
        // Runs alongside the UI display; they have different surfaces, so neither replaces the
        // other.
        auto scene = World.Display().DisplayArtworkAwaitable(ANIMATED, &game, false, false, false, ECardSkin::PARALLAX);
        ASSERT_TRUE(World.Finish(ui));
        ASSERT_TRUE(World.Finish(scene));
        for (int i = 0; i < 4; ++i) {
            const auto& layer = Surface().GetParts().Layers[i]->GetTransform();
            // Layers 0 to 3 lie at z 200, 150, 100 and 50 with scales 1.35, 1.25, 1.15 and 1.05,
            // in a duel or not.
            EXPECT_NEAR(layer.LocalPosition().z, 200.0f - 50.0f * static_cast<float>(i), 1e-3f);
            EXPECT_NEAR(layer.LocalScale().x, 1.35f - 0.1f * static_cast<float>(i), 1e-4f);
        }
        const auto& front = game.GetParts().Layers[0]->GetTransform();
        // Layer 0 of the scene surface is flat in a duel, at z 0 and scale 1; outside it stands at
        // z 4 with the same 1.35 scale as the UI's layer 0.
        EXPECT_NEAR(front.LocalPosition().z, c.GameFront, 1e-4f);
        EXPECT_NEAR(front.LocalScale().x, c.InDuel ? 1.0f : 1.35f, 1e-4f);
    }
}

}  // namespace
