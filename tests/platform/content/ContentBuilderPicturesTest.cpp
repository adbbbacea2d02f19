/*
 * Builds bundles from JSON descriptions, then checks what comes out of them. The picture and sound
 * tests write a bundle into a temporary folder, read the file back with ReadFile and
 * ContentBundle::Read, and take assets out by key and type. Pictures are then judged pixel by
 * pixel through PixelOf, sounds by length, loudness and pitch. The malformed descriptions stop at
 * the build, where only the failure and the name in its error text are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentBundle.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Texture.h"
#include "support/TempDirectory.h"

namespace {

using namespace VMR::Platform;

// A path that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The colour of a sprite's pixel, (x, y) from its top left corner.
RgbaImage::Pixel PixelOf(const Sprite& sprite, int x, int y) {
    // The sprite must have a texture, and (x, y) must lie inside its rect: neither is checked
    // here.
    const Texture2D& texture = *sprite.GetTexture();
    const Rect rect = sprite.GetRect();
    // Texture rows run bottom up.
    const int row = static_cast<int>(rect.y + rect.height) - 1 - y;
    // The stride is the whole texture's width, since a sprite may be one cell of a larger picture.
    // In a texture 128 wide, a cell at x 64 with row 2 and x 5 gives (2 * 128 + 64 + 5) * 4 =
    // 1300, the pixel's red byte.
    const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(rect.x) + x) * 4;
    const auto& pixels = texture.Pixels();
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

}  // namespace

TEST(ContentBuilderPictures, EachPictureGetsItsOwnCellWithItsShapeAndLabel) {
    TempDirectory folder;
    const std::string description = R"({ "bundles": [ { "name": "icons",
      "files": { "atlas.png": { "width": 4, "height": 4, "color": [1, 2, 3, 255] } },
      "assets": [
        { "key": "currency-gold", "type": "sprite",
          "picture": { "size": [64, 48], "color": [10, 10, 10, 255], "shape": "circle", "shapeColor": [240, 200, 40, 255], "label": "G" } },
        { "key": "plain", "type": "sprite", "file": "atlas.png", "rect": [0, 0, 4, 4] },
        { "key": "element-water", "type": "sprite",
          "picture": { "size": [32, 32], "shape": "drop", "shapeColor": [40, 120, 230, 255] } },
        { "key": "card-name", "type": "sprite", "picture": { "size": [128, 128], "label": "Amber Warden Of The North" } },
        { "key": "chest-name", "type": "sprite",
          "picture": { "size": [128, 128], "color": [10, 10, 10, 255], "shape": "square", "shapeColor": [200, 60, 60, 255],
                       "label": "Season three chest" } } ] } ] })";
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(description, folder.Path().string(), error)) << error;
    auto bundle = ContentBundle::Read("icons", ReadFile(folder.Path() / "icons.bundle"), error);
    ASSERT_TRUE(bundle) << error;

    // The cast does not check the type, so it relies on asking Asset for "sprite". A null is only
    // reported here, because ASSERT macros cannot be used in a lambda that returns a value; the
    // ASSERT_TRUE after the five calls stops the test before one is dereferenced.
    auto sprite = [&](const std::string& key) {
        auto asset = std::static_pointer_cast<Sprite>(bundle->Asset(key, "sprite", error));
        EXPECT_TRUE(asset) << key << ": " << error;
        return asset;
    };
    auto gold = sprite("currency-gold");
    auto water = sprite("element-water");
    auto plain = sprite("plain");
    auto name = sprite("card-name");
    auto chest = sprite("chest-name");
    ASSERT_TRUE(gold && water && plain && name && chest);
    EXPECT_EQ(gold->GetRect().width, 64);
    EXPECT_EQ(gold->GetRect().height, 48);
    EXPECT_EQ(water->GetRect().width, 32);
    // A described file stays as it was.
    EXPECT_EQ(PixelOf(*plain, 0, 0), (RgbaImage::Pixel{1, 2, 3, 255}));

    // The corner is the background, the shape fills the middle and the label draws over it.
    EXPECT_EQ(PixelOf(*gold, 1, 1), (RgbaImage::Pixel{10, 10, 10, 255}));
    // Column 32 is the middle of 64, and row 6 is above the label but still in the circle, which
    // has to reach 18 rows up from the centre at row 24.
    EXPECT_EQ(PixelOf(*gold, 32, 6), (RgbaImage::Pixel{240, 200, 40, 255}));
    // Neither the background nor the shape colour is white, so pure white pixels can only come
    // from the label. The limit of 20 is a floor, which leaves the exact form of the letter open.
    int white = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) white += PixelOf(*gold, x, y) == RgbaImage::Pixel{255, 255, 255, 255};
    EXPECT_GT(white, 20);
    EXPECT_EQ(PixelOf(*water, 16, 22), (RgbaImage::Pixel{40, 120, 230, 255}));
    // This picture gives no "color", so the corner is only required to differ from the drop.
    EXPECT_NE(PixelOf(*water, 2, 2), (RgbaImage::Pixel{40, 120, 230, 255}));
    // A long name is fitted into its cell: no white along the cell's left and right edges.
    int edge = 0;
    // Counts rows, not pixels: a row with white at both edges adds one. Red alone is enough here,
    // as this picture has no shape.
    for (int y = 0; y < 128; ++y) edge += PixelOf(*name, 0, y).R > 128 || PixelOf(*name, 127, y).R > 128;
    EXPECT_EQ(edge, 0);
    // A name over a shape keeps inside the shape (the square spans columns 21 to 107): no white beside it.
    int inside = 0, beside = 0;
    // Blue is tested as well because the square's own red is 200; its blue of 60 keeps it out of
    // the count. Columns 20 and 108 still count as inside, one column of slack on each side of the
    // square.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) (x < 20 || x > 108 ? beside : inside) += PixelOf(*chest, x, y).R > 128 && PixelOf(*chest, x, y).B > 128;
    EXPECT_GT(inside, 20) << "the name is drawn";
    EXPECT_EQ(beside, 0);
}

TEST(ContentBuilderPictures, AMalformedPictureFailsTheBuildNamingItsAsset) {
    struct Case {
        const char* Picture;
    };
    // In turn: an unknown shape, a zero side, a side of 5000, a colour without alpha, a label that
    // is a number, and a picture that is no object. Each is valid JSON by itself, so the failure
    // has to come from the picture's meaning and not from parsing.
    for (const Case& item : {Case{R"({ "shape": "blob" })"}, Case{R"({ "size": [0, 10] })"}, Case{R"({ "size": [5000, 10] })"},
                             Case{R"({ "color": [1, 2, 3] })"}, Case{R"({ "label": 7 })"}, Case{R"("circle")"}}) {
        TempDirectory folder;
        const std::string description = std::string(R"({ "bundles": [ { "name": "b", "assets": [ { "key": "odd", "type": "sprite", "picture": )") +
                                        item.Picture + " } ] } ] }";
        std::string error;
        EXPECT_FALSE(ContentBuilder::Build(description, folder.Path().string(), error)) << item.Picture;
        EXPECT_NE(error.find("'odd'"), std::string::npos) << error;
    }
    // A described file called pictures.png beside a picture asset must fail the build too, and
    // here the error has to name the file.
    TempDirectory folder;
    std::string error;
    EXPECT_FALSE(ContentBuilder::Build(R"({ "bundles": [ { "name": "b", "files": { "pictures.png": { "text": "x" } },
        "assets": [ { "key": "k", "type": "sprite", "picture": {} } ] } ] })",
                                       folder.Path().string(), error));
    EXPECT_NE(error.find("pictures.png"), std::string::npos) << error;
}

TEST(ContentBuilderSounds, ASoundDescribedByItsLengthIsAnAudibleToneOfItsOwnPitch) {
    TempDirectory folder;
    const std::string description = R"({ "bundles": [ { "name": "sounds", "assets": [
        { "key": "sfx-ui-click", "type": "audio", "length": 0.4 },
        { "key": "sfx-play-sword-start", "type": "audio", "length": 0.4 },
        { "key": "bgm-menu", "type": "audio", "length": 2.0 } ] } ] })";
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(description, folder.Path().string(), error)) << error;
    auto bundle = ContentBundle::Read("sounds", ReadFile(folder.Path() / "sounds.bundle"), error);
    ASSERT_TRUE(bundle) << error;
    // The pitch, from the zero crossings of the first channel.
    auto pitchOf = [](const AudioClip& clip) {
        // Channels alternate in the data, so a step of two stays on the first one. A tone crosses
        // zero twice a cycle: 352 crossings in 0.4 seconds are 176 cycles, or 440 Hz.
        int crossings = 0;
        const auto& data = clip.Data();
        for (size_t i = 2; i < data.size(); i += 2) crossings += (data[i - 2] < 0) != (data[i] < 0);
        return crossings / 2.0 / clip.Length();
    };
    // Holds the pitches of the two effects only. They have the same length, so a difference
    // between them cannot come from that; the music is checked for its range alone.
    double pitches[2] = {};
    int at = 0;
    for (const auto& [key, seconds] : {std::pair{"sfx-ui-click", 0.4}, std::pair{"sfx-play-sword-start", 0.4}, std::pair{"bgm-menu", 2.0}}) {
        SCOPED_TRACE(key);
        auto clip = std::static_pointer_cast<AudioClip>(bundle->Asset(key, "audio", error));
        ASSERT_TRUE(clip) << error;
        ASSERT_TRUE(clip->HasData()) << "a sound of the stand-in is heard, not silence";
        EXPECT_NEAR(clip->Length(), seconds, 0.02);
        double energy = 0;
        // Root mean square over both channels. A steady sine needs a peak of about 0.14 to pass
        // 0.1, so a faint tone fails as silence does.
        for (const int16_t sample : clip->Data()) energy += std::pow(AudioClip::ToFloat(sample), 2.0);
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->Data().size())), 0.1);
        const double pitch = pitchOf(*clip);
        EXPECT_GT(pitch, 200);
        EXPECT_LT(pitch, 1000);
        if (at < 2) pitches[at++] = pitch;
    }
    EXPECT_GT(std::abs(pitches[0] - pitches[1]), 10) << "two sounds are told apart by their pitch";
}
