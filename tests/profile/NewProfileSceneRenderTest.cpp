#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "profile/NewProfileSceneWorld.h"
#include "support/FrameFile.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace NewProfileSceneRenderTest {

using Platform::RgbaImage;

// The own profile page drawn off-screen at 1920 x 1080.
class NewProfileSceneRenderTest : public NewProfileSceneWorld {
protected:
    void SetUp() override {
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
    }
    void TearDown() override { _display.reset(); }

    RgbaImage Frame(const std::string& name = "page") {
        Loop.Step();
        RgbaImage frame = _display->ReadFrame();
        if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) WritePng(frame, std::string(keep) + "/new-profile-" + name + ".png");
        return frame;
    }
    struct Box {
        float X0, Y0, X1, Y1;
    };
    Box BoxOf(const std::string& path) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(Get(path).GetTransform()).GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    static RgbaImage::Pixel At(const RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
    }
    static bool Near(RgbaImage::Pixel pixel, int r, int g, int b) {
        return std::abs(pixel.R - r) <= 3 && std::abs(pixel.G - g) <= 3 && std::abs(pixel.B - b) <= 3;
    }
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(NewProfileSceneRenderTest, ThePortraitIsDrawnInItsRectsAndTheGaugeFillsFortyPercentOfItsWidth) {
    ASSERT_TRUE(OpenOwn());
    const RgbaImage frame = Frame();
    // The stand-in's cosmetic pictures are all of its atlas colour.
    const Box avatar = BoxOf("Container/Portrait/Avatar");
    const Box frameBox = BoxOf("Container/Portrait/AvatarFrame");
    EXPECT_TRUE(Near(At(frame, (avatar.X0 + avatar.X1) * 0.5f, (avatar.Y0 + avatar.Y1) * 0.5f), 60, 160, 120));
    EXPECT_TRUE(Near(At(frame, frameBox.X0 + 4, frameBox.Y0 + 4), 60, 160, 120)) << "the frame covers its whole rect";
    EXPECT_FALSE(Near(At(frame, frameBox.X0 - 6, (frameBox.Y0 + frameBox.Y1) * 0.5f), 60, 160, 120)) << "and nothing beyond";
    const Box gauge = BoxOf("Container/XPGauge");
    const float y = (gauge.Y0 + gauge.Y1) * 0.5f;
    const float width = gauge.X1 - gauge.X0;
    const auto filled = At(frame, gauge.X0 + width * 0.38f, y);
    const auto empty = At(frame, gauge.X0 + width * 0.42f, y);
    EXPECT_TRUE(Near(filled, 13, 224, 245)) << int(filled.R) << "," << int(filled.G) << "," << int(filled.B);
    EXPECT_FALSE(Near(empty, 13, 224, 245)) << "the fill stops at 40 %";
}

TEST_F(NewProfileSceneRenderTest, TheHistoryRowsLieInsideTheListOneUnderTheOther) {
    ASSERT_TRUE(OpenOwn());
    Tap("Container/MatchHistoryButton");
    ASSERT_TRUE(Visible("MatchHistory"));
    Loop.StepFrames(3);
    (void)Frame("history");
    const Box list = BoxOf("MatchHistory/List");
    const auto& content = Get("MatchHistory/List/Content").GetTransform();
    std::vector<Box> rows;
    for (int i = 0; i < content.ChildCount(); ++i) {
        const auto& child = content.GetChild(i).GetGameObject();
        if (!child.ActiveSelf()) continue;
        const auto corners = dynamic_cast<const Platform::RectTransform&>(child.GetTransform()).GetWorldCorners();
        rows.push_back({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    }
    ASSERT_GE(rows.size(), 2u);
    for (const Box& row : {rows[0], rows[1]}) {
        EXPECT_GE(row.X0, list.X0 - 0.5f);
        EXPECT_LE(row.X1, list.X1 + 0.5f);
        EXPECT_LE(row.Y1, list.Y1 + 0.5f);
    }
    EXPECT_LE(rows[1].Y1, rows[0].Y0 + 0.5f) << "the second row lies under the first";
}

}  // namespace NewProfileSceneRenderTest
}  // namespace VMR::Tests::ProfileSceneTesting
