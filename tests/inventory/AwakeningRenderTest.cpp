/*
 * Draws the overlay off-screen in the middle of the gems' flight and compares single pixels with
 * the gem colour. World positions of slots and start points are projected through the overlay's
 * own camera to find the pixels to read. The moment is chosen so that some gems have landed and
 * the last has not yet left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../overlays/OffscreenWorld.h"
#include "AwakeningWorld.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/Time.h"
#include "support/FrameFile.h"

using namespace VMR;
using namespace VMR::Platform;

namespace {

// The awakening reveal drawn off-screen while the gems of a grade-S card fly into their slots.
class AwakeningRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Inventory::AwakeningWorld> {
protected:
    void SetUp() override {
        // The off-screen side is set up before the scene boots, and a fatal failure in either step
        // ends SetUp.
        ASSERT_NO_FATAL_FAILURE(OffscreenWorld::SetUp());
        ASSERT_NO_FATAL_FAILURE(Boot());
    }
    // Scales each channel from 0..1 to 0..255 with rounding: 0.35 becomes 89, so a red value from
    // 73 to 105 passes at the default tolerance. Alpha is not compared.
    static bool Near(RgbaImage::Pixel pixel, Color color, int tolerance = 16) {
        auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
        return std::abs(pixel.R - channel(color.r)) <= tolerance && std::abs(pixel.G - channel(color.g)) <= tolerance &&
               std::abs(pixel.B - channel(color.b)) <= tolerance;
    }
    Camera& OverlayCamera() { return *Overlay()->GetRootGameObjects().front()->GetTransform().Find("AwakeningCamera")->GetGameObject().GetComponent<Camera>(); }
    RgbaImage::Pixel Under(const RgbaImage& frame, Vector3 world) {
        const Vector3 point = OverlayCamera().WorldToScreenPoint(world);
        return At(frame, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static void Keep(const RgbaImage& image, const std::string& name) {
        // Writes the picture only when VMR_FRAME_DIR is set; an ordinary run leaves no file.
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) Tests::WritePng(image, std::string(folder) + "/" + name);
    }
    static constexpr Color GEM{0.35f, 0.90f, 0.95f, 1.0f};
};

TEST_F(AwakeningRenderTest, MidFlightTheLandedGemsShowInTheirSlotsUnderTheCard_TheLastStillOnItsWay) {
    Task<> run = Open(Card(DTO::TcgCommon::CardGrade::S));
    ASSERT_NE(Manager(), nullptr);
    const double opened = Time::TimeSinceStart();
    // Past the middle of the gems' tween: the first three are home, the last has not left.
    Loop.StepSeconds(opened + 2.0 + 0.56 * 2.5 - Time::TimeSinceStart());
    const RgbaImage frame = Frame();
    Keep(frame, "awakening-gems.png");
    const auto& parts = Gems().GetParts();
    // Stops at the third gem because the fourth is still in the air, between 0.48 and 0.68.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(Under(frame, parts.Slots[static_cast<size_t>(i)]->Position()), GEM)) << "gem " << i << " in its slot";
    EXPECT_FALSE(Near(Under(frame, parts.Slots[4]->Position()), GEM)) << "the last slot still empty";
    EXPECT_TRUE(Near(Under(frame, parts.StartSlots[4]->Position()), GEM)) << "the last gem at its start";
    // Guards against a frame filled with the gem colour, which would pass the positive checks.
    EXPECT_FALSE(Near(At(frame, 10, HEIGHT - 10), GEM)) << "the backdrop";
    Skip();
    ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 10));
}

}  // namespace
