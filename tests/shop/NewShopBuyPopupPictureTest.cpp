#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/TestLoop.h"
#include "shop/ShopSceneWorld.h"
#include "shop/vip/NewShopVipController.h"

namespace VMR::Tests::Shop {
namespace BuyPopupPicture {

// The shop drawn off-screen on a 1920 x 1080 screen, its canvas's reference size: a canvas point (x, y)
// from the centre is the pixel (960 + x, 540 + y), y from the bottom.
class NewShopBuyPopupPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::SetSize(1920, 1080);
        ASSERT_TRUE(World.Open(250));
        _display = Platform::Display::Open(World.Rewards.Cards.Extras->Shell.World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
    }
    void TearDown() override {
        _display.reset();
        Platform::Screen::Reset();
    }
    Platform::RgbaImage Frame(const std::string& name) {
        Loop.Step();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_SHOP_PICTURES")) {
            const auto png = Platform::ImageCodec::EncodePng(frame);
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return frame;
    }
    // Pixels of the canvas box (centre, size) close to the colour.
    static int Near(const Platform::RgbaImage& frame, Platform::Vector2 centre, Platform::Vector2 size, int r, int g, int b) {
        int found = 0;
        for (int y = static_cast<int>(centre.y - size.y / 2); y < static_cast<int>(centre.y + size.y / 2); ++y)
            for (int x = static_cast<int>(centre.x - size.x / 2); x < static_cast<int>(centre.x + size.x / 2); ++x) {
                const auto pixel = frame.GetPixel(960 + x, frame.Height() - 1 - (540 + y));
                if (std::abs(pixel.R - r) < 24 && std::abs(pixel.G - g) < 24 && std::abs(pixel.B - b) < 24) ++found;
            }
        return found;
    }

    Platform::TestLoop Loop;
    ShopSceneWorld World{Loop};

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(NewShopBuyPopupPictureTest, ANegativeBalanceIsDrawnInTheNotEnoughColour) {
    auto item = World.Content()->Content().Value()->Sections.at(0).Rows.at(0).at(0);
    item.Price.ArkPrice = 300;
    World.Resolve<Core::Scenes::Main::NewShop::Services::NewShopBuyService>().PreviewItem(item);
    Loop.StepFrames(3);
    const auto frame = Frame("shop-buy-popup-negative");
    // The after amount (-50) and the balance before it (250), inside the balance block.
    EXPECT_GT(Near(frame, {290 + 190, -30}, {180, 60}, 0xC0, 0x23, 0x80), 20);
    EXPECT_EQ(Near(frame, {290 - 130, -30}, {180, 60}, 0xC0, 0x23, 0x80), 0);
}

// The VIP block sits under the carousel at (-640, -305), 480 x 110.
class NewShopVipPictureTest : public NewShopBuyPopupPictureTest {};

TEST_F(NewShopVipPictureTest, TheBlockDrawsOneLookWithTheLevelOverIt) {
    auto& vip = World.Resolve<Core::Scenes::Main::NewShop::Content::Vip::View::NewShopVipController>();
    vip.SetLevel("Level 3");
    struct LookCase {
        bool gold;
        const char* name;
    };
    for (const LookCase& look : {LookCase{false, "shop-vip-grey"}, LookCase{true, "shop-vip-gold"}}) {
        SCOPED_TRACE(look.name);
        vip.EnableGold(look.gold);
        Loop.StepFrames(2);
        const auto frame = Frame(look.name);
        // A strip along the block's top, clear of its texts and button: 200 x 10 pixels.
        const int gold = Near(frame, {-760, -258}, {200, 10}, 219, 158, 46);
        const int grey = Near(frame, {-760, -258}, {200, 10}, 84, 89, 102);
        EXPECT_GT(look.gold ? gold : grey, 1800);
        EXPECT_EQ(look.gold ? grey : gold, 0);
        // The level's dark ink is drawn over the look, not hidden by it.
        EXPECT_GT(Near(frame, {-660, -305}, {180, 60}, 15, 15, 20), 20);
    }
}

}  // namespace BuyPopupPicture
}  // namespace VMR::Tests::Shop
