#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "missions/inbox/InboxWorld.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "support/TestPaths.h"

namespace VMR::Tests::InboxTesting {
namespace {

// The inbox drawn off-screen on the world's 1280 x 720 screen: the canvas's 1920 x 1080 reference is
// scaled by 2/3, so a canvas point (x, y) from the centre is the pixel (640 + 2x/3, 360 + 2y/3), y up.
class InboxPictureTest : public InboxWorld {
protected:
    // The colours the scene paints with.
    static constexpr Platform::Color BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};
    static constexpr Platform::Color LINE{0.20f, 0.26f, 0.38f, 1.0f};
    static constexpr Platform::Color GIFT{0.96f, 0.80f, 0.35f, 1.0f};
    static constexpr float READ_COVER_ALPHA = 0.25f;
    // Lines are 110 high, 10 apart, from the top of the list's view.
    static constexpr float FIRST_LINE_Y = 275;
    static constexpr float LINE_STEP = 120;
    static constexpr float PANEL_X = -810;  // inside a line's panel, left of its envelope
    static constexpr float GIFT_X = 360;

    void SetUp() override {
        ASSERT_TRUE(OpenInbox());
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    void TearDown() override { _display.reset(); }

    Platform::RgbaImage Frame(const std::string& name) {
        Loop.Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        // A folder named by the environment keeps the pictures for a person to look at.
        if (const char* folder = std::getenv("VMR_INBOX_PICTURES")) {
            const auto png = Platform::ImageCodec::EncodePng(frame);
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(std::lround(640 + x * 2 / 3)), frame.Height() - 1 - static_cast<int>(std::lround(360 + y * 2 / 3)));
    }
    static float LineY(int index) { return FIRST_LINE_Y - LINE_STEP * static_cast<float>(index); }
    static Platform::Color Blend(Platform::Color top, float alpha, Platform::Color under) {
        return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha), top.b * alpha + under.b * (1 - alpha), 1};
    }
    // Within a few levels of 255 per channel.
    static ::testing::AssertionResult Near(const Platform::RgbaImage::Pixel& pixel, Platform::Color expected) {
        const int want[] = {static_cast<int>(std::lround(expected.r * 255)), static_cast<int>(std::lround(expected.g * 255)),
                            static_cast<int>(std::lround(expected.b * 255))};
        const int got[] = {pixel.R, pixel.G, pixel.B};
        for (int i = 0; i < 3; ++i)
            if (std::abs(want[i] - got[i]) > 4)
                return ::testing::AssertionFailure() << "drawn " << got[0] << "," << got[1] << "," << got[2] << " for " << want[0] << ","
                                                     << want[1] << "," << want[2];
        return ::testing::AssertionSuccess();
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(InboxPictureTest, ReadLinesAreFadedOverTheBackground_UnreadOnesOpaque_GiftsOnlyWhereTheyAre) {
    const auto frame = Frame("inbox-list");
    // A read line: its panel at 0.6 over the background, under the read cover.
    const Platform::Color read = Blend({0, 0, 0, 1}, READ_COVER_ALPHA, Blend(LINE, 0.6f, BACKGROUND));
    struct Case {
        const char* Mail;
        int Index;
        bool Read;
        bool Gift;
    };
    const Case cases[] = {
        {"unread with rewards", 0, false, true},
        {"read with nothing", 1, true, false},
        {"unread with acknowledgements", 2, false, true},
        {"read without expiry", 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mail);
        const Platform::Color panel = c.Read ? read : LINE;
        EXPECT_TRUE(Near(At(frame, PANEL_X, LineY(c.Index) + 40), panel));
        EXPECT_TRUE(Near(At(frame, GIFT_X, LineY(c.Index)), c.Gift ? GIFT : panel));
    }
    // Between the lines, the background itself.
    EXPECT_TRUE(Near(At(frame, PANEL_X, LineY(0) - 60), BACKGROUND));
}

TEST_F(InboxPictureTest, AnOpenMailDrawsItsPanelAndStripOverTheShadedList) {
    Mails().SetCurrentSingleMail(std::string("mail-gift"));
    ASSERT_TRUE(Settle());
    const auto frame = Frame("inbox-mail");
    constexpr Platform::Color PANEL{0.12f, 0.15f, 0.21f, 1.0f};
    constexpr float SHADE_ALPHA = 0.7f;
    // Beside the panel, the list's first line under the shade; inside it, the panel's own colour.
    EXPECT_TRUE(Near(At(frame, PANEL_X, LineY(0) + 40), Blend({0, 0, 0, 1}, SHADE_ALPHA, LINE)));
    EXPECT_TRUE(Near(At(frame, -580, 200), PANEL));
}

}  // namespace
}  // namespace VMR::Tests::InboxTesting
