#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "LayoutWorld.h"
#include "overlays/OffscreenWorld.h"
#include "platform/image/RgbaImage.h"
#include "shell/session/UserModel.h"
#include "support/FrameFile.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Layout::LayoutFooterModel;
using Core::Services::Layout::LayoutFooterTab;
using Core::Services::Layout::LayoutHeaderCurrency;
using Core::Services::Layout::LayoutHeaderModel;

namespace {

using Tests::Overlays::Area;

// The bars drawn off-screen over a plain main scene, read back where the tree puts each element.
class LayoutRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Overlays::LayoutWorld> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OffscreenWorld::SetUp());
        StartLayout();
    }
    // The element's screen pixels, shrunk by a margin.
    Area AreaOf(const std::string& path, int margin = 0) {
        const auto corners = Rect(path).GetWorldCorners();
        return {static_cast<int>(corners[0].x) + margin, static_cast<int>(corners[0].y) + margin,
                static_cast<int>(corners[2].x) - margin, static_cast<int>(corners[2].y) - margin};
    }
    // For a look at the screen: VMR_LAYOUT_SCREENSHOT names the PNG file to write.
    static void Keep(const RgbaImage& frame) {
        if (const char* path = std::getenv("VMR_LAYOUT_SCREENSHOT")) Tests::WritePng(frame, path);
    }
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
