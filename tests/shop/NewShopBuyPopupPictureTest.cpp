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
#include "shop/sections/NewShopItemWidget.h"
#include "shop/sections/NewShopSectionsController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTreeQuery.h"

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
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    void TearDown() override {
        _display.reset();
        Platform::Screen::Reset();
    }
    Platform::RgbaImage Frame(const std::string& name) {
        Loop.Step();
        _display->Redraw();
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

// The Rir section as the list stands when the shop is opened on it: the sold-out daily tile's red cap over
// its sold-out overlay, where the tree places them.
class NewShopSoldOutPictureTest : public NewShopBuyPopupPictureTest {
protected:
    // A part's centre and size in canvas points from the screen's centre.
    static std::pair<Platform::Vector2, Platform::Vector2> CanvasBox(Platform::GameObject& object) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {{(corners[0].x + corners[2].x) / 2 - 960, (corners[0].y + corners[2].y) / 2 - 540},
                {corners[2].x - corners[0].x, corners[2].y - corners[0].y}};
    }
    Platform::GameObject& Part(const std::string& sku, const std::string& path) {
        auto* tile = World.Resolve<Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController>().GetItemWidget(sku);
        auto* part = tile ? Platform::UiTreeQuery::FindByPath(tile->GetGameObject(), path) : nullptr;
        if (!part) throw std::runtime_error("no " + path + " in " + sku);
        return *part;
    }
};

TEST_F(NewShopSoldOutPictureTest, TheSoldOutDailyTileDrawsItsRedCapOverItsSoldOutOverlay) {
    World.Resolve<Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController>().SetScrollRectVerticalPos(691);
    Loop.StepFrames(3);
    const auto frame = Frame("shop-sold-out-daily");
    const auto [cap, capSize] = CanvasBox(Part("ark_daily_deal", "CapContainer/Cap"));
    EXPECT_GT(Near(frame, cap, capSize, 0xC0, 0x23, 0x80), 15);
    // The overlay's words over the sold-out tile, and nothing of them over the open one beside it.
    const auto [words, wordsSize] = CanvasBox(Part("ark_daily_deal", "ClaimedContainer/SoldOut"));
    const auto [open, openSize] = CanvasBox(Part("stones_for_rir", "BoxBackground"));
    const auto [soldOut, soldOutSize] = CanvasBox(Part("ark_daily_deal", "BoxBackground"));
    EXPECT_GT(Near(frame, words, wordsSize, 242, 242, 242), 40);
    const Platform::Vector2 same{open.x + (words.x - soldOut.x), open.y + (words.y - soldOut.y)};
    EXPECT_EQ(Near(frame, same, wordsSize, 242, 242, 242), 0);
    // The open tile's cap is not drawn at all: it has no limit.
    EXPECT_FALSE(Part("stones_for_rir", "CapContainer").ActiveSelf());
}

}  // namespace BuyPopupPicture
}  // namespace VMR::Tests::Shop
