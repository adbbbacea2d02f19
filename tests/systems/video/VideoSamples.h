#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/ProgramRunner.h"
#include "support/TempDirectory.h"

// Small video files made once per test run with the ffmpeg program.
class VideoSamples {
public:
    // A clip of `seconds` at 10 frames per second, 64x48.
    static bool Make(const std::filesystem::path& destination, double seconds = 1.0, const std::string& codec = "mpeg4") {
        std::filesystem::create_directories(destination.parent_path());
        const std::string source = "testsrc=duration=" + std::to_string(seconds) + ":size=64x48:rate=10";
        return RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:v", codec, "-pix_fmt", "yuv420p",
                           destination.string()}) == 0;
    }

    // Bytes that no decoder accepts.
    static void MakeGarbage(const std::filesystem::path& destination, size_t size = 4096) {
        std::filesystem::create_directories(destination.parent_path());
        std::ofstream(destination, std::ios::binary) << std::string(size, '\x5a');
    }
};
