#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "LayoutWorld.h"
#include "account/UserModel.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Layout::LayoutFooterModel;
using Core::Services::Layout::LayoutFooterTab;
using Core::Services::Layout::LayoutHeaderCurrency;
using Core::Services::Layout::LayoutHeaderModel;

namespace {

// Screen pixels of a rectangle, shrunk by a margin (y from the bottom, as screen points are).
struct Area {
    int X0, Y0, X1, Y1;
};

// The bars drawn off-screen over a plain main scene, read back where the tree puts each element.
class LayoutRenderTest : public Tests::Overlays::LayoutWorld {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        Screen::SetSize(WIDTH, HEIGHT);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        _display = Display::Open(World.World);
        ASSERT_EQ(_display->GetMode(), Display::Mode::Offscreen);
        StartLayout();
    }
    void TearDown() override {
        if (World.Container.IsStarted()) World.Container.Dispose();
        _display.reset();
        Screen::Reset();
    }

    RgbaImage Frame() {
        Loop.Step();
        return _display->ReadFrame();
    }
    Area AreaOf(const std::string& path, int margin = 0) {
        const auto corners = Rect(path).GetWorldCorners();
        return {static_cast<int>(corners[0].x) + margin, static_cast<int>(corners[0].y) + margin,
                static_cast<int>(corners[2].x) - margin, static_cast<int>(corners[2].y) - margin};
    }
    static RgbaImage::Pixel At(const RgbaImage& frame, int x, int y) { return frame.GetPixel(x, frame.Height() - 1 - y); }
    static int Bright(const RgbaImage& frame, const Area& area) {
        int count = 0;
        for (int y = area.Y0; y < area.Y1; ++y) {
            for (int x = area.X0; x < area.X1; ++x) {
                const auto pixel = At(frame, x, y);
                count += pixel.R > 200 && pixel.G > 200 && pixel.B > 200 ? 1 : 0;
            }
        }
        return count;
    }
    // For a look at the screen: VMR_LAYOUT_SCREENSHOT names the PNG file to write.
    static void Keep(const RgbaImage& frame) {
        const char* path = std::getenv("VMR_LAYOUT_SCREENSHOT");
        if (!path) return;
        const auto png = ImageCodec::EncodePng(frame);
        if (std::FILE* file = std::fopen(path, "wb")) {
            std::fwrite(png.data(), 1, png.size(), file);
            std::fclose(file);
        }
    }

private:
    std::unique_ptr<Display> _display;
};

TEST_F(LayoutRenderTest, TheTitleTheCountersAndTheSelectedTabShowWhereTheTreePutsThem) {
    const RgbaImage before = Frame();
    auto user = std::make_shared<Core::Models::UserModel>();
    user->Rir = 1234;
    user->FreeGemsCount = 56;
    Users.SetUser(user);
    Layout().ShowHeader(std::make_shared<const LayoutHeaderModel>(
        "Shop", true, false, LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::Vudoru}));
    Layout().ShowFooter(std::make_shared<const LayoutFooterModel>(LayoutFooterTab::Adventure));
    Loop.StepSeconds(0.6);
    const RgbaImage frame = Frame();
    Keep(frame);

    // The header covers the top of the main scene; light title glyphs sit in the title's box only.
    const Area header = AreaOf("Header/Body");
    EXPECT_EQ(header.Y1, HEIGHT);
    const auto bar = At(frame, header.X0 + 20, header.Y0 + 5);
    EXPECT_LT(bar.R, 60);
    EXPECT_NE(bar, At(before, header.X0 + 20, header.Y0 + 5));
    const Area title = AreaOf("Header/Body/TitleContainer/Title");
    EXPECT_GT(Bright(frame, title), 20);
    EXPECT_EQ(Bright(frame, {title.X0 + 200, header.Y0 + 5, title.X0 + 320, header.Y1 - 30}), 0);

    // Each shown counter: its own panel colour, its amount in light glyphs, the "more" marker on Rir only.
    const Area rir = AreaOf("Header/Body/Currencies/Rir");
    const auto panel = At(frame, rir.X0 + 4, rir.Y0 + 4);
    EXPECT_NE(panel, bar);
    EXPECT_GT(Bright(frame, AreaOf("Header/Body/Currencies/Rir/Value")), 10);
    EXPECT_GT(Bright(frame, AreaOf("Header/Body/Currencies/Vudoru/Value")), 10);
    const Area more = AreaOf("Header/Body/Currencies/Rir/More", 2);
    const auto marker = At(frame, more.X0, more.Y0);
    EXPECT_GT(marker.G, marker.R);
    const Area token = AreaOf("Header/Body/Currencies/VmrToken");
    EXPECT_EQ(At(frame, token.X0 + 4, token.Y0 + 4), bar);

    // The selector sits behind the selected tab, not behind the others.
    const Area selected = AreaOf("TabFooter/Body/Adventure");
    const Area other = AreaOf("TabFooter/Body/Collection");
    const auto behind = At(frame, selected.X0 + 6, selected.Y1 - 6);
    const auto plain = At(frame, other.X0 + 6, other.Y1 - 6);
    EXPECT_NE(behind, plain);
    EXPECT_GT(behind.B, plain.B);
    EXPECT_EQ(selected.Y0, 0);
}

}  // namespace
