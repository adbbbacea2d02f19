/*
 * Covers loading a texture from a picture file and making plain textures in memory. The file tests
 * write real and broken files into a LoggedFolder, drive the load on a test loop, and compare the
 * returned texture and the captured console lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "utils/Texture2DUtils.h"
#include "utils/TextureUtils.h"
#include "utils/UtilsTestSupport.h"

using VMR::Core::Utils::Texture2DUtils;
using VMR::Core::Utils::TextureUtils;
using VMR::Platform::CancellationToken;
using VMR::Tests::LoggedFolder;

namespace {

// Equals the fixed clock LoggedFolder uses by default, so whole log lines can be compared.
const std::string Date = "2026-01-02 15:04:05.1234567";

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(Texture2DUtils, FileBecomesATextureOfThePicturesSizeOrOneErrorLine) {
    LoggedFolder folder;
    VMR::Platform::TestLoop loop;
    const auto png = folder.Root + "/picture.png";
    WriteBytes(png, VMR::Platform::ImageCodec::EncodePng(VMR::Platform::RgbaImage(5, 3)));
    LoggedFolder::WriteFile(folder.Root + "/broken.png", "not a picture");

    auto read = Texture2DUtils::CreateFromFile(png, CancellationToken::None());
    // The load needs the loop to finish. These are ASSERTs because the result is dereferenced
    // right after.
    ASSERT_TRUE(loop.RunUntil([&] { return read.IsCompleted(); }));
    ASSERT_TRUE(read.Result());
    EXPECT_EQ(read.Result()->Width(), 5);
    EXPECT_EQ(read.Result()->Height(), 3);
    EXPECT_TRUE(folder.Console.empty());

    struct Case {
        std::string Path;
        std::string Line;
    };
    for (const auto& test : {Case{"  ", "Given path is null or empty!"},
                             Case{folder.Root + "/missing.png", "Given file path doesn't exist!"},
                             Case{folder.Root + "/broken.png", "Failed to load image!"}}) {
        // Cleared for each case, so the comparison below sees exactly the one line that this path
        // caused.
        folder.Console.clear();
        auto failed = Texture2DUtils::CreateFromFile(test.Path, CancellationToken::None());
        ASSERT_TRUE(loop.RunUntil([&] { return failed.IsCompleted(); }));
        EXPECT_EQ(failed.Result(), nullptr) << test.Path;
        EXPECT_EQ(folder.Console, (std::vector<std::string>{"[e] " + Date + " | Texture2DUtils | " + test.Line}));
    }
}

TEST(TextureUtils, PlainTexturesAndTheSharedEmptyOne) {
    const auto red = TextureUtils::CreateTexture2D(3, 2, VMR::Platform::Color::Red());
    EXPECT_EQ(red->Width(), 3);
    EXPECT_EQ(red->Height(), 2);
    // Four bytes a pixel: 3 x 2 pixels give 24 bytes. The last four are the final pixel, opaque
    // red, which shows the fill reached the end.
    ASSERT_EQ(red->Pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(std::vector<uint8_t>(red->Pixels().end() - 4, red->Pixels().end()), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_NE(TextureUtils::CreateTexture2D(1, 1, VMR::Platform::Color::Red()), red) << "each call makes a new one";

    const auto& empty = TextureUtils::GetEmpty();
    // Compares the pointers, not the pixels: repeated calls hand out the same shared texture,
    // unlike CreateTexture2D above.
    EXPECT_EQ(TextureUtils::GetEmpty(), empty);
    EXPECT_EQ(TextureUtils::Empty(), empty);
    EXPECT_EQ(empty->Width(), TextureUtils::EMPTY_SIZE);
    EXPECT_EQ(empty->Pixels(), std::vector<uint8_t>(TextureUtils::EMPTY_SIZE * TextureUtils::EMPTY_SIZE * 4, 0));
}
