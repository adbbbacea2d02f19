#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cards/rewards/RewardTileTemplate.h"
#include "cards/rewards/RewardsWorld.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameFile.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::DTO::TcgCommon;
using Core::Services::Cards::CurrencyRewardData;
using Core::Services::Cards::NewRewardModel;
using Pixel = RgbaImage::Pixel;

constexpr int WIDTH = 600;
constexpr int HEIGHT = 400;

std::string Show(Pixel p) { return std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B); }

std::array<float, 2> Centre(GameObject& object) {
    const auto corners = RectTransform::Ensure(object).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

TEST(RewardRenderTest, TilesShowTheirIconTintAmountAndBadge) {
    TestLoop loop;
    Screen::Reset();
    Screen::SetSize(WIDTH, HEIGHT);
    Tests::RewardsWorld world{loop};
    ASSERT_TRUE(world.Ready());
    auto display = Display::Open(world.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);

    auto& canvas = RectTransform::Create("Canvas");
    canvas.GetGameObject().AddComponent<Canvas>();
    auto& granted = Tests::RewardTileTemplate::Build("Granted", canvas, {-140.0f, 0.0f});
    auto& points = Tests::RewardTileTemplate::Build("Points", canvas, {140.0f, 0.0f});

    const auto gold = world.Icon(Core::Services::Addressables::IconType::Gold);
    ASSERT_TRUE(gold);
    auto ark = std::make_shared<NewRewardModel>();
    ark->Type = RewardType::CURRENCIES;
    ark->CurrencyRewardData = std::vector<CurrencyRewardData>{{gold, CurrencyType::ARK, std::nullopt}};
    ark->Amount = 50;
    ark->State = BlockchainState::MINTED;
    ark->Name = "Ark";
    auto tinted = std::make_shared<NewRewardModel>(*ark);
    tinted->CurrencyRewardData = std::vector<CurrencyRewardData>{{gold, CurrencyType::MISSION_POINT, Color::FromBytes(0x0D, 0xE1, 0xF4)}};
    tinted->Amount = 1;
    tinted->State.reset();
    world.Service->DisplayReward(ark, &granted);
    world.Service->DisplayReward(tinted, &points);
    loop.Step();
    loop.Step();

    const RgbaImage frame = display->ReadFrame();
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) Tests::WritePng(frame, std::string(keep) + "/reward-tiles.png");
    auto at = [&](std::array<float, 2> point) {
        return frame.GetPixel(static_cast<int>(point[0]), frame.Height() - 1 - static_cast<int>(point[1]));
    };
    auto centreOf = [](auto* part) { return Centre(part->GetGameObject()); };
    auto iconOf = [&](Core::Scenes::Transition::NewReward::UI::NewRewardWidget& tile) {
        auto* container = tile.DisplayerContainer();
        return Centre(container->GetChild(0).GetGameObject());
    };

    // The icon in its own colours, and tinted by the override: red nearly gone, blue kept.
    const Pixel own = at(iconOf(granted));
    const Pixel tint = at(iconOf(points));
    EXPECT_NEAR(tint.R, own.R * 0x0D / 255.0, 12) << Show(own) << " / " << Show(tint);
    EXPECT_NEAR(tint.G, own.G * 0xE1 / 255.0, 12) << Show(own) << " / " << Show(tint);
    EXPECT_NEAR(tint.B, own.B * 0xF4 / 255.0, 12) << Show(own) << " / " << Show(tint);

    // Amount and badge: drawn on the tile of 50 MINTED, the tile's own background on the other.
    const Pixel background = at(centreOf(points.GetParts().AmountContainer.Get()));
    EXPECT_NEAR(background.R, 0.12 * 255, 3) << Show(background);
    const Pixel amount = at(centreOf(granted.GetParts().AmountContainer.Get()));
    EXPECT_NE(Show(amount), Show(background));
    const Pixel badge = at(centreOf(granted.GetParts().BlockchainState.Get()));
    const Pixel noBadge = at(centreOf(points.GetParts().BlockchainState.Get()));
    EXPECT_NE(Show(badge), Show(noBadge));
    EXPECT_EQ(Show(noBadge), Show(background));
    display.reset();
    Screen::Reset();
}

}  // namespace
