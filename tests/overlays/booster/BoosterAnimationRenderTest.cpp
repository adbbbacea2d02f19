#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../OffscreenWorld.h"
#include "BoosterWorld.h"
#include "platform/image/RgbaImage.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "support/FrameFile.h"

using namespace VMR;
using namespace VMR::Platform;

namespace {

// The opening scene drawn off-screen: the chest over the tinted backdrop, then the cards landed on both
// sides showing the look's card back.
class BoosterAnimationRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Overlays::BoosterWorld> {
protected:
    void SetUp() override {
        Random::InitState(11);
        ASSERT_NO_FATAL_FAILURE(OffscreenWorld::SetUp());
        Boot();
        // The placeholder main scene is one screen-space canvas, which would draw over every camera.
        Get(MAIN, "MainCanvas").SetActive(false);
    }
    static bool Near(RgbaImage::Pixel pixel, Color color, int tolerance = 6) {
        auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
        return std::abs(pixel.R - channel(color.r)) <= tolerance && std::abs(pixel.G - channel(color.g)) <= tolerance &&
               std::abs(pixel.B - channel(color.b)) <= tolerance;
    }
    // Where a world point lands on the screen, y from the bottom.
    Vector2 OnScreen(Vector3 world) {
        auto* camera = Get(SCENE, "BoosterAnimation/BoosterCamera").GetComponent<Camera>();
        const Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    // For a look at the picture: set VMR_FRAME_DIR.
    static void Keep(const RgbaImage& image, const std::string& name) {
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) Tests::WritePng(image, std::string(folder) + "/" + name);
    }
};

TEST_F(BoosterAnimationRenderTest, TheChestRisesOverTheBackdropAndTheCardsLandShowingTheirBack) {
    const Color background = Library._boosterAnimations[0].BackgroundColor;
    Animation().RunBoosterAnimation(Chest(), 6);
    Loop.StepSeconds(2.5);
    const RgbaImage chest = Frame();
    Keep(chest, "booster-chest.png");
    // The backdrop in the look's colour at the corners, the chest's body in the middle, its neon lit.
    EXPECT_TRUE(Near(At(chest, 20, HEIGHT - 20), background));
    // Above the doors, which are sliding apart by now.
    const Vector2 body = OnScreen(Get(SCENE, "BoosterAnimation/Chest/ChestAndBase/Body").GetTransform().TransformPoint({0, 30, 0}));
    EXPECT_TRUE(Near(At(chest, static_cast<int>(body.x), static_cast<int>(body.y)), {0.32f, 0.26f, 0.22f, 1.0f}));
    const Vector2 neon = OnScreen(Get(SCENE, "BoosterAnimation/Chest/ChestAndBase/LeftNeon").GetTransform().Position());
    const auto lit = At(chest, static_cast<int>(neon.x), static_cast<int>(neon.y));
    EXPECT_GT(lit.B, 150);
    EXPECT_GT(lit.G, 120);

    RunUntilCardsOut();
    Loop.StepSeconds(0.4);
    const RgbaImage cards = Frame();
    Keep(cards, "booster-cards.png");
    const Color back{0.6f, 0.1f, 0.1f, 1.0f};
    for (int path : {0, 1}) {
        SCOPED_TRACE(path);
        const Vector2 landed = OnScreen(PathEnd(path));
        EXPECT_TRUE(Near(At(cards, static_cast<int>(landed.x), static_cast<int>(landed.y)), back));
    }
    // The skip button, bottom right, over the 3D scene.
    EXPECT_FALSE(Near(At(cards, WIDTH - 120, 80), background, 20));
    EXPECT_TRUE(Near(At(cards, 20, HEIGHT - 20), background));
}

}  // namespace
