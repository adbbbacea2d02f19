#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "contracts/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "systems/video/VideoSamples.h"

// A frame loop, an engine and the sample clips: clip.mp4 (1 s), long.mp4 (6 s), intro.mp4 (44.3 s, so
// that 3.14 s is 7 % of it) at 10 frames per second, and garbage.mp4.
class VideoFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (_samples) return;
        _samples = std::make_unique<TempDirectory>();
        _made = VideoSamples::Make(_samples->Path() / "clip.mp4", 1.0) &&
                VideoSamples::Make(_samples->Path() / "long.mp4", 6.0) &&
                VideoSamples::Make(_samples->Path() / "intro.mp4", 44.3);
        VideoSamples::MakeGarbage(_samples->Path() / "garbage.mp4");
    }
    void SetUp() override { ASSERT_TRUE(_made) << "the ffmpeg program could not make the sample videos"; }

    static std::string Sample(const std::string& name) { return (_samples->Path() / name).string(); }

    bool Logged(const std::string& line) const {
        return std::any_of(_logs.Lines.begin(), _logs.Lines.end(), [&](const auto& entry) { return entry.second == line; });
    }

    // Shared by every test of the executable; removed when the process ends.
    static inline std::unique_ptr<TempDirectory> _samples;
    static inline bool _made = false;
    VMR::Tests::LogCapture _logs;
    VMR::Platform::TestLoop _loop;
    VMR::Platform::Engine _engine{_loop.Loop()};
};
