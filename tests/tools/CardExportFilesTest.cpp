/*
 * Checks the file side of the card export: variant names, the alpha computed from a white and a
 * black capture, output paths, and the manifest and PNG files on disk. The first tests call pure
 * functions with tables of input and expected output. The last one starts asynchronous writes in a
 * temporary folder and drives a test loop until each task completes, then reads the files back.
 * Names, paths and composed images are the pieces that an export run puts together, so a change in
 * format here also changes what the run tests expect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "cards/CardModel.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "support/TempDirectory.h"
#include "tools/cardexport/CardExportFiles.h"

namespace VMR::Core::Tools::CardExport {
namespace {

using Pixel = Platform::RgbaImage::Pixel;

// Binary mode keeps the bytes exactly as stored, which the PNG decoder needs. A file that can't be
// opened gives an empty vector, so a missing file shows up as a failed decode or parse in the
// caller.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::filesystem::path& path) {
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The name joins IAN, foil flag, element, rank, grade and level with dashes. A missing element
// leaves its place empty and a missing grade becomes 0, so a plain card of rank 3 at level 0 reads
// "X-0--3-0-0", with two dashes where the element would be.
TEST(CardExportFilesTest, VariantNamesFollowTheCardsFields) {
    struct Case {
        std::optional<DTO::TcgCommon::CardElement> Element;
        std::optional<DTO::TcgCommon::CardGrade> Grade;
        int Rank;
        bool Foil;
        int Level;
        std::string Expected;
    };
    const std::vector<Case> cases{
        {DTO::TcgCommon::CardElement::FIRE, DTO::TcgCommon::CardGrade::S, 3, true, 2, "X-1-fire-3-s-2"},
        {std::nullopt, std::nullopt, 3, false, 0, "X-0--3-0-0"},
        {DTO::TcgCommon::CardElement::WATER, DTO::TcgCommon::CardGrade::A, 12, false, 3, "X-0-water-12-a-3"},
    };
    for (const auto& c : cases) {
        Services::Cards::CardModel card;
        card.IAN = "X";
        card.Element = c.Element;
        card.Grade = c.Grade;
        card.Rank = c.Rank;
        card.IsFoil = c.Foil;
        card.AnimationLevel = c.Level;
        const auto variant = CardExportVariant::FromCard(card);
        EXPECT_EQ(CardExportFiles::VariantName(variant), c.Expected);
        EXPECT_TRUE(CardExportFiles::IsSafeVariant(variant)) << c.Expected;
    }
}

// Letters, digits, underscore and dash pass; dots, slashes, backslashes, spaces and non-ASCII
// letters don't. An empty part is accepted because a card may have no element, but a variant with
// an empty IAN is still refused, so that rule belongs to the variant check and not to the part
// check.
TEST(CardExportFilesTest, NamePartsOutsideTheSafeSetAreRefused) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"1020110001001", true}, {"a_b-C9", true}, {"", true},      {"../x", false}, {"a/b", false},
        {"a\\b", false},         {"a.b", false},   {"a b", false}, {"é", false},
    };
    for (const auto& [part, safe] : cases) EXPECT_EQ(CardExportFiles::IsSafeNamePart(part), safe) << part;

    CardExportVariant variant;
    variant.IAN = "../X";
    EXPECT_FALSE(CardExportFiles::IsSafeVariant(variant));
    variant.IAN = "";
    EXPECT_FALSE(CardExportFiles::IsSafeVariant(variant));
    variant.IAN = "X";
    variant.Element = "fi/re";
    EXPECT_FALSE(CardExportFiles::IsSafeVariant(variant));
}

// Alpha is 255 minus the difference between the white and black red values, limited to 255. The
// half covered case gives 255 - 127 = 128. In the last case the difference is 0 - 90 = -90, which
// would give 345 without the limit.
TEST(CardExportFilesTest, AlphaComesFromTheRedChannelsAndColourFromTheBlackCapture) {
    struct Case {
        Pixel White, Black, Expected;
    };
    const std::vector<Case> cases{
        // Background: white on white, black on black.
        {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}},
        // Opaque white.
        {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
        // Half covered: 178 - 51 = 127 of the background shows through.
        {{178, 200, 210, 255}, {51, 60, 70, 255}, {51, 60, 70, 128}},
        // Only red counts; the black capture's colour is kept undivided.
        {{10, 255, 255, 255}, {10, 0, 40, 255}, {10, 0, 40, 255}},
        // A brighter black capture than white clamps to opaque.
        {{0, 0, 0, 255}, {90, 80, 70, 255}, {90, 80, 70, 255}},
    };
    for (const auto& c : cases) {
        const auto pixel = CardExportFiles::ComposePixel(c.White, c.Black);
        // The casts make a failure print channel values as numbers; byte-sized channels would be
        // streamed as characters.
        EXPECT_EQ(pixel, c.Expected) << int(c.White.R) << "/" << int(c.Black.R) << " -> " << int(pixel.R) << ","
                                     << int(pixel.G) << "," << int(pixel.B) << "," << int(pixel.A);
    }
}

TEST(CardExportFilesTest, WholeImagesComposePixelByPixelAndRefuseMismatchedSizes) {
    Platform::RgbaImage white(2, 1), black(2, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    black.SetPixel(0, 0, {0, 0, 0, 255});
    // The white capture's green and blue differ from the black one's on purpose: the result must
    // take 2 and 3 from the black capture and use the white one for its red value only.
    white.SetPixel(1, 0, {178, 1, 1, 255});
    black.SetPixel(1, 0, {51, 2, 3, 255});
    const auto output = CardExportFiles::ComposeAlpha(white, black);
    ASSERT_EQ(output.Width(), 2);
    EXPECT_EQ(output.GetPixel(0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(output.GetPixel(1, 0), (Pixel{51, 2, 3, 128}));
    // A 2x1 and a 1x2 image hold the same number of pixels, so this fails if only the totals are
    // compared instead of width and height. The refusal is an empty image.
    EXPECT_TRUE(CardExportFiles::ComposeAlpha(white, Platform::RgbaImage(1, 2)).IsEmpty());
}

// The folder gets forward slashes and a closing slash. The image path adds a separator or ".png"
// only where it is lacking, so "X.png" doesn't become "X.png.png".
TEST(CardExportFilesTest, PathsUseForwardSlashesAndOneExtension) {
    EXPECT_EQ(CardExportFiles::OutputFolder("C:\\work\\game"), "C:/work/game/CardExports/");
    EXPECT_EQ(CardExportFiles::OutputFolder("/home/dev"), "/home/dev/CardExports/");
    EXPECT_EQ(CardExportFiles::ImagePath("/d/CardExports/", "X-0--3-0-0"), "/d/CardExports/X-0--3-0-0.png");
    EXPECT_EQ(CardExportFiles::ImagePath("/d/CardExports", "X.png"), "/d/CardExports/X.png");
}

TEST(CardExportFilesTest, ManifestAndImageAreWrittenIntoTheFolder) {
    TempDirectory temp;
    Platform::TestLoop loop;
    const auto folder = (temp.Path() / "CardExports").string();

    // The test doesn't create the folder beforehand, so the manifest write has to do it.
    auto first = CardExportFiles::WriteManifestAsync(folder, {"A-0--1-0-0"}, {});
    ASSERT_TRUE(loop.RunUntil([&] { return first.IsCompleted(); }));
    EXPECT_EQ(boost::json::parse(ReadText(std::filesystem::path(folder) / "manifest.json")),
              boost::json::parse(R"(["A-0--1-0-0"])"));

    // The second write replaces the first manifest completely. Appending would leave two arrays in
    // the file, which is no longer valid JSON.
    auto second = CardExportFiles::WriteManifestAsync(folder, {"A-0--1-0-0", "A-1--1-0-0"}, {});
    ASSERT_TRUE(loop.RunUntil([&] { return second.IsCompleted(); }));
    const auto text = ReadText(std::filesystem::path(folder) / "manifest.json");
    EXPECT_NE(text.find('\n'), std::string::npos) << "indented";
    EXPECT_EQ(boost::json::parse(text), boost::json::parse(R"(["A-0--1-0-0","A-1--1-0-0"])"));

    // Rows stay top-down: the top-left pixel is the transparent one.
    Platform::RgbaImage image(3, 2);
    image.Fill({9, 8, 7, 255});
    // One differing pixel in a corner is enough to reveal a flip: with the rows reversed it would
    // come back at (0, 1) and the whole-image comparison below would fail.
    image.SetPixel(0, 0, {0, 0, 0, 0});
    const auto path = CardExportFiles::ImagePath(CardExportFiles::OutputFolder(temp.Path().string()), "A-0--1-0-0");
    auto png = CardExportFiles::WritePngAsync(path, image, {});
    ASSERT_TRUE(loop.RunUntil([&] { return png.IsCompleted(); }));
    EXPECT_TRUE(png.Result());
    const auto decoded = Platform::ImageCodec::DecodePng(ReadBytes(path));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, image);
}

}  // namespace
}  // namespace VMR::Core::Tools::CardExport
