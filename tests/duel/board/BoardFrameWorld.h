#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/TextSpriteSet.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting::BoardTesting {

// A duel world drawn off-screen; each shot is also kept as a PNG under VMR_FRAME_DIR when it is set.
template <class TWorld>
class BoardFrameWorld : public TWorld {
protected:
    using Pixel = Platform::RgbaImage::Pixel;

    void SetUp() override {
        _display = Platform::Display::Open(this->World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    ~BoardFrameWorld() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }
    Platform::RgbaImage Shot(const std::string& name) {
        this->Loop().StepFrames(1);
        _display->Redraw();
        auto frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // The pixel at a screen point (rows of the frame run top down).
    static Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
    }
    static int Distance(Pixel a, Pixel b) {
        return std::abs(int(a.R) - int(b.R)) + std::abs(int(a.G) - int(b.G)) + std::abs(int(a.B) - int(b.B));
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

}  // namespace VMR::Tests::DuelTesting::BoardTesting
