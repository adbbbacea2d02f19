/*
 * Draws the opening overlay off-screen and checks colours at points where the overlay's camera
 * projects known objects. The looks use textures of one plain colour, so a sampled pixel tells
 * which surface was drawn there. Each test runs the animation to a given state, takes a frame,
 * compares a pixel on the object and one near the frame's edge, then skips to the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../overlays/OffscreenWorld.h"
#include "DisplayOpeningWorld.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "support/FrameFile.h"

using namespace VMR;
using namespace VMR::Platform;

namespace {

// The display opening overlay drawn off-screen: a box half open, then the booster path after the tear
// with the cards in their stack.
class DisplayOpeningRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Inventory::DisplayOpeningWorld> {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp would not by itself stop this function, so the
        // macro returns before Boot is reached.
        ASSERT_NO_FATAL_FAILURE(OffscreenWorld::SetUp());
        Boot();
    }
    // Scales each float channel to 0..255 with rounding and compares it within the tolerance. A
    // red of 0.2 becomes 51, so values from 39 to 63 pass. Alpha is not compared.
    static bool Near(RgbaImage::Pixel pixel, Color color, int tolerance = 12) {
        auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
        return std::abs(pixel.R - channel(color.r)) <= tolerance && std::abs(pixel.G - channel(color.g)) <= tolerance &&
               std::abs(pixel.B - channel(color.b)) <= tolerance;
    }
    // The camera is read at the time of the call, so the frame must be taken without stepping the
    // loop in between. The overlay must be loaded, as the camera is null otherwise.
    RgbaImage::Pixel Under(const RgbaImage& frame, Vector3 world) {
        const Vector3 point = OverlayCamera()->WorldToScreenPoint(world);
        return At(frame, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // For a look at the picture: set VMR_FRAME_DIR.
    static void Keep(const RgbaImage& image, const std::string& name) {
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) Tests::WritePng(image, std::string(folder) + "/" + name);
    }
};

TEST_F(DisplayOpeningRenderTest, AHalfOpenBoxShowsItsPictureWhereTheCameraProjectsIt) {
    Task<> play = Service().PlayOpeningAnimation("display-1", Cards(5), 1, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return View() != nullptr; }, 60));
    const auto* box = View()->Display(Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationType::DISPLAY_48);
    // A normalised time of 0.5 is the middle of the animation, whatever its length in seconds.
    ASSERT_TRUE(Loop.RunUntil([&] { return box->AnimController->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 0.5f; }, 300));
    const RgbaImage half = Frame();
    Keep(half, "display-box-half-open.png");
    // Below the boosters drawn inside it, the box's own surface.
    const Vector3 surface = box->Renderer->GetTransform().Position() + Vector3{0.0f, -2.5f, 0.0f};
    EXPECT_TRUE(Near(Under(half, surface), BOX)) << "the box's picture";
    // Guards against a frame filled with the box's colour, which would satisfy the check above as
    // well.
    EXPECT_FALSE(Near(At(half, 20, HEIGHT - 20), BOX)) << "the backdrop around it";
    View()->GetParts().SkipButton->OnClick().Invoke();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
}

TEST_F(DisplayOpeningRenderTest, AfterTheTearTheFrontCardOfTheStackShowsItsBackInTheMiddle) {
    Task<> play = Service().PlayOpeningAnimation("booster", Cards(5), 10, {});
    // The booster has to be on show before TearOpen, which does nothing without a loaded overlay.
    ASSERT_TRUE(Loop.RunUntil([&] { return BoostersShown(); }, 120));
    Loop.StepSeconds(1.0);
    const RgbaImage boosters = Frame();
    Keep(boosters, "booster-path-before-tear.png");
    TearOpen();
    // Checked before the long wait, so a tear that did not register fails here and not as a wait
    // that ran out.
    ASSERT_TRUE(Manager()->SlideCutFinished());
    ASSERT_TRUE(Loop.RunUntil([&] { return Manager()->CanRevealCards(); }, 600));
    Loop.StepSeconds(0.5);
    const RgbaImage stack = Frame();
    Keep(stack, "booster-path-stack.png");
    // No face is painted on the cards in this world, and BACK is the plain colour of the booster
    // look's card back texture.
    const auto& front = Manager()->Cards().front();
    EXPECT_TRUE(Near(Under(stack, front->GetTransform().Position()), BACK)) << "the card back, facing the camera";
    EXPECT_FALSE(Near(At(stack, 20, HEIGHT - 20), BACK)) << "the backdrop around it";
    View()->GetParts().SkipButton->OnClick().Invoke();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
}

}  // namespace
