/*
 * Checks the path from pixels to PNG or JPEG bytes and back, and from there into textures.
 * Pictures are built in memory, encoded, then decoded or loaded and compared: exactly for PNG,
 * loosely for JPEG. Damaged and forged bytes must be refused with a reason and leave the target as
 * it was. Images hold their top row first while textures hold the bottom row first, so each
 * crossing between the two has to turn the rows.
 */
#include <gtest/gtest.h>

#include <boost/crc.hpp>

#include <algorithm>
#include <cstdlib>

#include "platform/image/ImageCodec.h"
#include "platform/image/ImageConversion.h"
#include "platform/image/RowOrder.h"
#include "platform/render/Texture.h"

using namespace VMR::Platform;

namespace {

// Builds a picture whose channels vary with position, so swapped axes, turned rows or lost alpha
// show up in a comparison. Width and height must be at least 2, since the code divides by width -
// 1 and height - 1. In a 37x21 picture the last pixel (36, 20) is red 255, green 255, blue 56,
// alpha 219.
RgbaImage Gradient(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, {static_cast<uint8_t>(x * 255 / (width - 1)), static_cast<uint8_t>(y * 255 / (height - 1)),
                                  static_cast<uint8_t>((x + y) % 256), static_cast<uint8_t>(255 - x)});
        }
    }
    return image;
}

}  // namespace

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
    const RgbaImage source = Gradient(37, 21);
    const auto bytes = ImageCodec::EncodePng(source);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(ImageCodec::Sniff(bytes), ImageFormat::Png);

    std::string error;
    const auto decoded = ImageCodec::Decode(bytes, &error);
    ASSERT_TRUE(decoded) << error;
    // PNG is lossless, so the whole picture is compared for equality, alpha included.
    EXPECT_EQ(*decoded, source);
}

TEST(ImageCodec, JpegRoundTripIsCloseAndOpaque) {
    RgbaImage source(16, 16);
    // JPEG stores no alpha, so the 17 given here has to come back as 255. A flat colour compresses
    // with little error, which allows a tolerance of 6 levels.
    source.Fill({200, 40, 90, 17});
    const auto bytes = ImageCodec::EncodeJpeg(source, 90);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(ImageCodec::Sniff(bytes), ImageFormat::Jpeg);

    const auto decoded = ImageCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Width(), 16);
    ASSERT_EQ(decoded->Height(), 16);
    const auto pixel = decoded->GetPixel(8, 8);
    EXPECT_NEAR(pixel.R, 200, 6);
    EXPECT_NEAR(pixel.G, 40, 6);
    EXPECT_NEAR(pixel.B, 90, 6);
    EXPECT_EQ(pixel.A, 255);
}

TEST(ImageCodec, PngDecodedAndReencodedAsJpegKeepsItsSize) {
    const auto png = ImageCodec::EncodePng(Gradient(64, 48));
    const auto image = ImageCodec::DecodePng(png);
    ASSERT_TRUE(image);
    // Only the size is compared at the end, because quality 50 changes the pixel values.
    const auto jpeg = ImageCodec::EncodeJpeg(*image, 50);
    const auto back = ImageCodec::DecodeJpeg(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 64);
    EXPECT_EQ(back->Height(), 48);
}

TEST(ImageCodec, BadInputIsRefusedWithAReason) {
    const auto png = ImageCodec::EncodePng(Gradient(8, 8));
    const auto jpeg = ImageCodec::EncodeJpeg(Gradient(8, 8));
    std::vector<uint8_t> truncatedPng(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> truncatedJpeg(jpeg.begin(), jpeg.begin() + 20);
    std::vector<uint8_t> corruptPng = png;
    // The signature and header chunk take the first 8 + 25 = 33 bytes and the closing chunk the
    // last 12. The damage lies between them, so the header still reads well and the fault is met
    // only further on.
    for (size_t i = 40; i < corruptPng.size() - 12; ++i) corruptPng[i] ^= 0x5a;

    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png magic only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}},
        {"truncated png", truncatedPng},
        {"corrupt png", corruptPng},
        {"jpeg magic only", {0xff, 0xd8, 0xff}},
        {"truncated jpeg", truncatedJpeg},
    };
    for (const auto& c : cases) {
        std::string error;
        // The case name is printed on failure, since all the cases share these two checks.
        EXPECT_FALSE(ImageCodec::Decode(c.Bytes, &error)) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
    }
}

TEST(ImageCodec, ForgedHugeDimensionsAreRefusedBeforeAllocating) {
    auto png = ImageCodec::EncodePng(Gradient(4, 4));
    // A valid header claiming 16000x16000 (a gigabyte of pixels) over a tiny body: width and height sit
    // at bytes 16..23 and the header's checksum covers bytes 12..28.
    const uint8_t size[] = {0x00, 0x00, 0x3e, 0x80};
    // PNG stores numbers with the high byte first, so 00 00 3e 80 reads as 0x3e80 = 16000.
    std::copy(std::begin(size), std::end(size), png.begin() + 16);
    std::copy(std::begin(size), std::end(size), png.begin() + 20);
    boost::crc_32_type checksum;
    // The checksum covers the 4-byte chunk type and 13 bytes of header data, 17 bytes from offset
    // 12, and is itself stored at 29 to 32. It has to be renewed here, or the file could be
    // refused for a bad checksum before its size is ever judged.
    checksum.process_bytes(png.data() + 12, 17);
    const uint32_t crc = checksum.checksum();
    // Writes the high byte first: i = 0 shifts by 24, i = 3 by 0.
    for (int i = 0; i < 4; ++i) png[29 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    std::string error;
    EXPECT_FALSE(ImageCodec::DecodePng(png, &error));
    // The wording is checked because the tiny body would also fail to decode; only this message
    // shows that the size was the reason.
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

// The header alone gives the size; what is no picture, or a forged size, is refused there already.
TEST(ImageCodec, SizeIsReadFromTheHeaderAlone) {
    const auto png = ImageCodec::EncodePng(Gradient(37, 21));
    const auto jpeg = ImageCodec::EncodeJpeg(Gradient(16, 9));
    // The forged copy gets a matching checksum too, so that its size is the only thing wrong with
    // its header.
    auto forged = png;
    const uint8_t huge[] = {0x00, 0x00, 0x3e, 0x80};
    std::copy(std::begin(huge), std::end(huge), forged.begin() + 16);
    std::copy(std::begin(huge), std::end(huge), forged.begin() + 20);
    boost::crc_32_type checksum;
    checksum.process_bytes(forged.data() + 12, 17);
    for (int i = 0; i < 4; ++i) forged[29 + static_cast<size_t>(i)] = static_cast<uint8_t>(checksum.checksum() >> (24 - 8 * i));
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
        bool Read;
        int Width;
        int Height;
    };
    const Case cases[] = {
        {"png", png, true, 37, 21},
        {"jpeg", jpeg, true, 16, 9},
        {"text", {'h', 'e', 'l', 'l', 'o'}, false, 0, 0},
        {"png magic only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, false, 0, 0},
        {"jpeg magic only", {0xff, 0xd8, 0xff}, false, 0, 0},
        {"forged size", forged, false, 0, 0},
    };
    for (const auto& c : cases) {
        int width = 0;
        int height = 0;
        std::string error;
        EXPECT_EQ(ImageCodec::ReadSize(c.Bytes, width, height, &error), c.Read) << c.Name;
        // One comparison covers both directions: a successful read leaves the error empty, and a
        // refusal has to fill it.
        EXPECT_EQ(error.empty(), c.Read) << c.Name << ": " << error;
        if (!c.Read) continue;
        EXPECT_EQ(width, c.Width) << c.Name;
        EXPECT_EQ(height, c.Height) << c.Name;
    }
}

// A texture with a pixel source decodes once, when first read; pixels dropped after an upload are made
// again on the next read, a failing source leaves no pixels, and set pixels replace the source.
TEST(Texture2DPixelSource, PixelsAreMadeWhenFirstReadAndAgainAfterADrop) {
    int made = 0;
    auto texture = Texture2D::Create("lazy", 2, 1);
    // The source must yield width x height x 4 bytes, here 2 x 1 x 4 = 8. The counter shows how
    // often it is really run.
    texture->SetPixelSource([&made] {
        ++made;
        return std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
    });
    const uint64_t version = texture->PixelsVersion();
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ(made, 0) << "nothing read yet";
    EXPECT_EQ(texture->Pixels(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(texture->Pixels().size(), 8u);
    EXPECT_EQ(made, 1);
    // The drop releases the bytes but keeps the source, so HasPixels stays true and the next read
    // runs the source a second time.
    texture->DropRemakeablePixels();
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ(texture->Pixels()[4], 5);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(texture->PixelsVersion(), version) << "the same picture: no upload again";

    // Pixels given directly take the place of the source. The drop that follows has nothing to
    // make them from again, so it must leave them, and the counter stays at 2.
    texture->SetPixels(std::vector<uint8_t>(8, 9));
    texture->DropRemakeablePixels();
    EXPECT_EQ(texture->Pixels(), std::vector<uint8_t>(8, 9)) << "given pixels cannot be made again, so they stay";
    EXPECT_EQ(made, 2);

    auto broken = Texture2D::Create("broken", 2, 2);
    // A 2x2 texture needs 16 bytes and this source gives 3. HasPixels is asked after the read,
    // because a source that has not yet run counts as having pixels.
    broken->SetPixelSource([] { return std::vector<uint8_t>(3, 0); });
    EXPECT_TRUE(broken->Pixels().empty()) << "pixels of the wrong size are refused";
    EXPECT_FALSE(broken->HasPixels());
}

TEST(ImageCodec, EmptyImagesAreNotEncoded) {
    std::string error;
    EXPECT_TRUE(ImageCodec::EncodePng(RgbaImage(), &error).empty());
    EXPECT_FALSE(error.empty());
    // Cleared so that the second check cannot pass on the message left by the first. A width of 0
    // makes the picture empty even with a height of 5.
    error.clear();
    EXPECT_TRUE(ImageCodec::EncodeJpeg(RgbaImage(0, 5), 75, &error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(ImageConversion, RowsTurnedInPlaceMatchTheCopyAtOddAndEvenHeights) {
    // Height 0 has no rows to turn, and odd heights have a middle row that stays put: with 3 rows,
    // 0 and 2 change places and 1 remains.
    for (int height : {0, 1, 2, 3, 4, 7}) {
        SCOPED_TRACE(height);
        RgbaImage picture(3, height);
        // Steps of 7 repeat only after 256 values and the largest picture has 3 x 7 x 4 = 84
        // bytes, so no two bytes are equal and a misplaced one is noticed.
        for (size_t i = 0; i < picture.Pixels().size(); ++i) picture.Pixels()[i] = static_cast<uint8_t>(i * 7 + 1);
        const std::vector<uint8_t> copied = RowsBottomUp(picture);
        if (height > 0) {
            // The copy's first row is the picture's last.
            EXPECT_TRUE(std::equal(copied.begin(), copied.begin() + 12, picture.Pixels().end() - 12));
        }
        // Turning the rows twice must give back the original order.
        EXPECT_EQ(RowsTurned(copied, picture.Stride()), picture.Pixels());
        RgbaImage moved = picture;
        // Handing the picture over by move gives the same bytes as the copy, but empties the
        // picture; the work is done on a duplicate so that the original stays comparable.
        EXPECT_EQ(RowsBottomUp(std::move(moved)), copied);
        EXPECT_TRUE(moved.IsEmpty());
    }
}

TEST(ImageConversion, TextureRoundTripsThroughPngWithRowsBottomUp) {
    RgbaImage picture(3, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});  // top left
    picture.SetPixel(2, 1, {0, 0, 255, 128});  // bottom right
    // Starts as 1x1, so the load has to resize the texture to 3x2 as well as fill it.
    Texture2D texture("art", 1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(texture, ImageCodec::EncodePng(picture)));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    // Bottom-up: the first row held is the picture's bottom row.
    EXPECT_EQ(texture.Pixels()[8], 0);
    // The bottom right pixel is third in the first row held, so it begins at byte 2 x 4 = 8: red
    // at 8, blue at 10, alpha at 11.
    EXPECT_EQ(texture.Pixels()[10], 255);
    EXPECT_EQ(texture.Pixels()[11], 128);

    const auto back = ImageCodec::DecodePng(ImageConversion::EncodeToPNG(texture));
    ASSERT_TRUE(back);
    // Encoding turns the rows back to top first; if only one of the two directions did so, the
    // picture would come back upside down.
    EXPECT_EQ(*back, picture);
    EXPECT_FALSE(ImageConversion::EncodeToJPG(texture, 50).empty());
}

TEST(ImageConversion, BadBytesLeaveTheTextureAsItWas) {
    Texture2D texture("art", 2, 2);
    ASSERT_TRUE(texture.SetPixels(std::vector<uint8_t>(16, 7)));
    const std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0};
    std::string error;
    // The bytes start like a PNG but break off inside the signature. The refusal has to come
    // before the texture is resized or written to.
    EXPECT_FALSE(ImageConversion::LoadImage(texture, bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Pixels(), std::vector<uint8_t>(16, 7));
}

TEST(ImageConversion, TextureWithoutPixelsEncodesAsATransparentPicture) {
    Texture2D texture("blank", 4, 3);
    // A texture that was never given pixels still encodes, at its own size and with alpha 0,
    // instead of failing.
    const auto image = ImageCodec::DecodePng(ImageConversion::EncodeToPNG(texture));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->GetPixel(1, 1).A, 0);
}
