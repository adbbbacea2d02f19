#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Overlays {

// Screen pixels of a rectangle (y from the bottom, as screen points are).
struct Area {
    int X0, Y0, X1, Y1;
};

// An overlay world drawn off-screen on a screen of the given size, its frames read back as pixels.
template <class Base, int Width = 1280, int Height = 720>
class OffscreenWorld : public Base {
protected:
    static constexpr int WIDTH = Width;
    static constexpr int HEIGHT = Height;

    void SetUp() override {
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(this->World.World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
    }
    void TearDown() override {
        if (this->World.Container.IsStarted()) this->World.Container.Dispose();
        _display.reset();
        Platform::Screen::Reset();
    }

    Platform::RgbaImage Frame() {
        this->Loop.Step();
        return _display->ReadFrame();
    }
    // y counts from the bottom, as screen points do.
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, int x, int y) {
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
    // How many light pixels the area holds.
    static int Bright(const Platform::RgbaImage& frame, const Area& area) {
        int count = 0;
        for (int y = area.Y0; y < area.Y1; ++y) {
            for (int x = area.X0; x < area.X1; ++x) {
                const auto pixel = At(frame, x, y);
                count += pixel.R > 200 && pixel.G > 200 && pixel.B > 200 ? 1 : 0;
            }
        }
        return count;
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

}  // namespace VMR::Tests::Overlays
