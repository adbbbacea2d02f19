#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SettingsWorld.h"
#include "overlays/OffscreenWorld.h"
#include "overlays/settings/SettingsElements.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::Settings::ColorblindMode;

namespace {

using Tests::Overlays::Area;

// The settings drawn off-screen over a plain main scene, read back where the tree puts each widget.
class SettingsRenderTest : public Tests::Overlays::OffscreenWorld<Tests::Overlays::SettingsWorld, 1920, 1080> {
protected:
    Area AreaOf(const std::string& path) {
        const auto corners = dynamic_cast<const RectTransform&>(Part(path).GetTransform()).GetWorldCorners();
        return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
                static_cast<int>(corners[2].y)};
    }
    static void ExpectPixel(RgbaImage::Pixel pixel, Color color) {
        EXPECT_NEAR(pixel.R, color.r * 255.0f, 6.0f);
        EXPECT_NEAR(pixel.G, color.g * 255.0f, 6.0f);
        EXPECT_NEAR(pixel.B, color.b * 255.0f, 6.0f);
    }
    // For a look at the screen: VMR_SETTINGS_SCREENSHOT names the PNG file to write.
    static void Keep(const RgbaImage& frame) {
        if (const char* path = std::getenv("VMR_SETTINGS_SCREENSHOT")) Tests::WritePng(frame, path);
    }
};

TEST_F(SettingsRenderTest, TheSectionsWidgetsAndTheTwoGlowPreviewsShowInTheirColours) {
    StartWorld();
    Persistance().Set(DeviceSettings::ColorblindMode, ColorblindMode::Tritanopic, false);
    Persistance().Set(DeviceSettings::Music, 0.25f, false);
    OpenSettings();
    Loop.StepSeconds(0.6);
    const RgbaImage frame = Frame();
    Keep(frame);

    // The glow rims around both sample cards, in the filter's highlight colour of each side.
    const Area player = AreaOf("Sections/Accessibility/PlayerCard");
    const Area opponent = AreaOf("Sections/Accessibility/OpponentCard");
    const auto playerRim = At(frame, player.X0 + 4, (player.Y0 + player.Y1) / 2);
    const auto opponentRim = At(frame, opponent.X0 + 4, (opponent.Y0 + opponent.Y1) / 2);
    ExpectPixel(playerRim, Glow.Tritanope.PlayerHighlightColor);
    ExpectPixel(opponentRim, Glow.Tritanope.OpponentHighlightColor);
    EXPECT_NE(playerRim, opponentRim);

    // The music slider's fill covers a quarter of its track, in the accent colour.
    const Area music = AreaOf("Sections/Audio/MusicSlider");
    const int y = (music.Y0 + music.Y1) / 2;
    const int width = music.X1 - music.X0;
    const auto filled = At(frame, music.X0 + width / 8, y);
    const auto empty = At(frame, music.X0 + width * 3 / 4, y);
    ExpectPixel(filled, Core::Scenes::Transition::Settings::SettingsElements::ACCENT);
    EXPECT_NE(filled, empty);

    // The video switch is on: the knob in the left half, the "on" image showing in the right one.
    const Area toggle = AreaOf("Sections/Effects/VideoToggle");
    const auto track = At(frame, toggle.X1 - 8, (toggle.Y0 + toggle.Y1) / 2);
    const auto knob = At(frame, toggle.X0 + 20, (toggle.Y0 + toggle.Y1) / 2);
    EXPECT_GT(track.G, track.R);
    EXPECT_GT(knob.R, 200);

    // The panels draw over the background, and the background over the main scene.
    const Area audio = AreaOf("Sections/Audio");
    ExpectPixel(At(frame, audio.X1 - 10, audio.Y0 + 5), Core::Scenes::Transition::Settings::SettingsElements::PANEL);
    ExpectPixel(At(frame, 20, HEIGHT / 2), {0.04f, 0.05f, 0.08f, 1.0f});
}

}  // namespace
