#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "SettingsWorld.h"
#include "overlays/settings/SettingsElements.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::Settings::ColorblindMode;

namespace {

struct Area {
    int X0, Y0, X1, Y1;
};

// The settings drawn off-screen over a plain main scene, read back where the tree puts each widget.
class SettingsRenderTest : public Tests::Overlays::SettingsWorld {
protected:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    void SetUp() override {
        Screen::SetSize(WIDTH, HEIGHT);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        _display = Display::Open(World.World);
        ASSERT_EQ(_display->GetMode(), Display::Mode::Offscreen);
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
    Area AreaOf(const std::string& path) {
        const auto corners = dynamic_cast<const RectTransform&>(Part(path).GetTransform()).GetWorldCorners();
        return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
                static_cast<int>(corners[2].y)};
    }
    static RgbaImage::Pixel At(const RgbaImage& frame, int x, int y) { return frame.GetPixel(x, frame.Height() - 1 - y); }
    static void ExpectPixel(RgbaImage::Pixel pixel, Color color) {
        EXPECT_NEAR(pixel.R, color.r * 255.0f, 6.0f);
        EXPECT_NEAR(pixel.G, color.g * 255.0f, 6.0f);
        EXPECT_NEAR(pixel.B, color.b * 255.0f, 6.0f);
    }
    // For a look at the screen: VMR_SETTINGS_SCREENSHOT names the PNG file to write.
    static void Keep(const RgbaImage& frame) {
        const char* path = std::getenv("VMR_SETTINGS_SCREENSHOT");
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
