#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "inventory/InventoryWorld.h"
#include "inventory/screen/InventoryService.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/TestLoop.h"

namespace VMR::Tests::Inventory {
namespace InventoryPictureTest {

using Core::Scenes::Main::Inventory::Service::InventoryService;

// The inventory drawn off-screen on a 1920 x 1080 screen, the reference size of its canvas: a canvas
// point (x, y) from the centre is the screen pixel (960 + x, 540 + y), y from the bottom.
class InventoryPictureTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    void SetUp() override {
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        ASSERT_TRUE(World.Open());
        // The fonts are read from the shipped data once the test catalogue is in.
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World.Loot.Cards.Extras->Shell.World);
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
        // A folder named by the environment keeps the pictures for a person to look at.
        if (const char* folder = std::getenv("VMR_INVENTORY_PICTURES")) {
            const auto png = Platform::ImageCodec::EncodePng(frame);
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(960 + x), frame.Height() - 1 - static_cast<int>(540 + y));
    }
    static bool Grey(const Platform::RgbaImage::Pixel& pixel) {
        return std::abs(pixel.R - pixel.G) < 8 && std::abs(pixel.G - pixel.B) < 8;
    }
    static bool Saturated(const Platform::RgbaImage::Pixel& pixel) {
        const int high = std::max({pixel.R, pixel.G, pixel.B});
        const int low = std::min({pixel.R, pixel.G, pixel.B});
        // The stand-in's pastel chests included, well clear of a greyscale picture's spread.
        return high - low > 35;
    }

    Platform::TestLoop Loop;
    InventoryWorld World{Loop};

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(InventoryPictureTest, ListDrawsEachGroupsItemsWithTheirIcons) {
    const auto frame = Frame("inventory-list");
    // The first tile of each group: flex (a chest), static (the starter pack), eternal (the minted chest).
    for (float y : {205.0f + 4, 5.0f + 4, -195.0f + 4}) {
        SCOPED_TRACE(y);
        const auto icon = At(frame, -620 + 70, y);
        EXPECT_TRUE(Saturated(icon)) << int(icon.R) << "," << int(icon.G) << "," << int(icon.B);
    }
    // The static group's second tile: the empty season-two pack, drawn greyscale.
    const auto empty = At(frame, -620 + 140 + 18 + 70, 5 + 4);
    EXPECT_TRUE(Grey(empty)) << int(empty.R) << "," << int(empty.G) << "," << int(empty.B);
}

TEST_F(InventoryPictureTest, BoosterPanelOnAnEmptyChestIsGreyWithTheShopButton) {
    World.Resolve<InventoryService>().ShowBooster("2010200000002");
    Loop.StepSeconds(1.2);
    const auto frame = Frame("booster-panel-empty-chest");
    const auto icon = At(frame, 0, 130 + 60);
    EXPECT_TRUE(Grey(icon)) << int(icon.R) << "," << int(icon.G) << "," << int(icon.B);
    EXPECT_GT(icon.R, 40) << "the icon is drawn, not the background";
    // The shop button's orange, where the open button would be.
    const auto shop = At(frame, -140, -280);
    EXPECT_GT(shop.R, 150);
    EXPECT_LT(shop.B, 90);
    // The neighbours' icons sit 364 pixels away, in colour; the third on the right is clipped whole.
    EXPECT_TRUE(Saturated(At(frame, -364, 190)));
    EXPECT_TRUE(Saturated(At(frame, 364, 190)));
    EXPECT_TRUE(Saturated(At(frame, 728, 190)));
    EXPECT_FALSE(Saturated(At(frame, 935, 190)));
}

}  // namespace InventoryPictureTest
}  // namespace VMR::Tests::Inventory
