/*
 * Checks when a bundle reads, unzips and decodes its files, and how far the harm of a damaged one
 * spreads. Archives come from ContentBuilder or, where the index must hold odd entries, straight
 * from ZipArchive; DamageEntry then spoils one entry in a copy held in memory. The bundle is read
 * from those bytes or from a mapped file, with or without the mark that they were checked against
 * a digest. Failures at creation arrive in the error string, while those at a later decode reach
 * only the log, so tests put a sink into PlatformLog for the call that decodes. That sink is
 * shared by the whole program and refers to a local string, so it has to be removed before the
 * string goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentBundle.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "platform/image/RowOrder.h"
#include "platform/io/MappedFile.h"
#include "platform/render/Texture.h"
#include "platform/zip/ZipArchive.h"
#include "support/PresentPages.h"
#include "support/TempDirectory.h"

namespace BundleFiles {

using namespace VMR::Platform;

// Binary mode keeps the bytes as they are on disk, which the offsets used by DamageEntry depend
// on.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads an unsigned little-endian number of up to four bytes, starting from its highest byte: 34
// 12 (hex) with width 2 gives 0x12, then 0x12 << 8 | 0x34 = 0x1234. The cast to uint8_t matters
// where char is signed, as a byte of 0x80 or more would otherwise fill the upper bits with ones.
uint32_t Little(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Flips bytes in the middle of an entry's stored data, as a bad disk or a cut download would.
void DamageEntry(std::string& archive, const std::string& name) {
    const std::string header = std::string("PK\x03\x04", 4);
    // Walks the zip's local file headers. The same four bytes may also turn up by chance inside
    // compressed data, so a hit counts only if the wanted name follows at offset 30.
    for (size_t at = archive.find(header); at != std::string::npos; at = archive.find(header, at + 1)) {
        const uint32_t nameLength = Little(archive, at + 26, 2);
        // Compares exactly nameLength bytes with the whole name, so an entry whose name merely
        // begins with the wanted one does not match.
        if (archive.compare(at + 30, nameLength, name) != 0) continue;
        // The data follows the 30 fixed bytes, the name and the extra field, whose length stands
        // at offset 28.
        const size_t data = at + 30 + nameLength + Little(archive, at + 28, 2);
        // The compressed size in the local header. A zip writer may leave it zero there and put it
        // after the data; the assertion below would then stop the damage.
        const uint32_t size = Little(archive, at + 18, 4);
        // With fewer than 8 bytes, size / 2 - 4 would wrap around or the range would leave the
        // entry. A failure here returns from this function only; the calling test carries on.
        ASSERT_GT(size, 8u);
        // Inverting all bits makes sure that each of the eight bytes changes. For a size of 100
        // these are bytes 46 to 53 of the data.
        for (size_t i = data + size / 2 - 4; i < data + size / 2 + 4; ++i) archive[i] = static_cast<char>(~archive[i]);
        return;
    }
    FAIL() << "no entry " << name;
}

// Shared by several tests. The sound names no file of its own; the builder stores it as click.wav,
// the name used to damage it and to look for it in errors.
constexpr const char* TWO_PICTURES = R"({ "bundles": [ { "name": "art",
  "files": { "good.png": { "width": 64, "height": 64, "color": [10, 200, 30, 255] },
             "bad.png": { "width": 64, "height": 64, "color": [200, 10, 30, 255] } },
  "assets": [ { "key": "good", "type": "sprite", "file": "good.png" },
              { "key": "bad", "type": "sprite", "file": "bad.png" },
              { "key": "click", "type": "audio", "length": 0.4 } ] } ] })";

// Pixels no compressor shrinks, so the middle of a picture's file lies far past its header in the archive too.
RgbaImage Noise(int width, int height, uint32_t seed) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (uint8_t& byte : pixels) {
        // Unsigned arithmetic wraps, so a seed gives the same pixels on each run and a test can
        // make the picture again to compare. The byte is taken from the top because the low bits
        // of such a generator repeat after a short cycle. Seed 1 becomes 1015568748, whose top
        // byte is 60.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    return RgbaImage(width, height, std::move(pixels));
}

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace BundleFiles

using namespace BundleFiles;

// Only the index is read at load: a damaged file fails the assets made of it, with its name, and no other.
TEST(ContentBundleFiles, ADamagedFileFailsOnlyItsOwnAssets) {
    TempDirectory folder;
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(TWO_PICTURES, folder.Path().string(), error)) << error;
    std::string bytes = FileBytes(folder.Path() / "art.bundle");
    // Only the copy in memory is damaged; the file in the folder stays intact.
    DamageEntry(bytes, "bad.png");
    auto bundle = ContentBundle::Read("art", bytes, error);
    ASSERT_TRUE(bundle) << error;

    auto good = std::static_pointer_cast<Sprite>(bundle->Asset("good", "sprite", error));
    ASSERT_TRUE(good) << error;
    // Asking for the pixels proves that the picture really decodes, not just that the sprite
    // exists.
    EXPECT_EQ(good->GetTexture()->Pixels().size(), 64u * 64u * 4u);
    // Cleared before each expected failure, so that an older message cannot satisfy the search.
    error.clear();
    EXPECT_FALSE(bundle->Asset("bad", "sprite", error));
    EXPECT_NE(error.find("bad.png"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(bundle->Asset("missing", "sprite", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// A sound is decoded when first played, not when its bundle or its asset is loaded.
TEST(ContentBundleFiles, ASoundIsDecodedWhenFirstPlayed) {
    TempDirectory folder;
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(TWO_PICTURES, folder.Path().string(), error)) << error;
    auto bundle = ContentBundle::Read("art", FileBytes(folder.Path() / "art.bundle"), error);
    ASSERT_TRUE(bundle) << error;
    auto clip = std::static_pointer_cast<AudioClip>(bundle->Asset("click", "audio", error));
    ASSERT_TRUE(clip) << error;
    // Has to come before HasData, which does the decoding. The length is already known at this
    // point and must stay the same afterwards.
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_NEAR(clip->Length(), 0.4, 0.02);
    ASSERT_TRUE(clip->HasData());
    EXPECT_TRUE(clip->IsDecoded());
    EXPECT_NEAR(clip->Length(), 0.4, 0.02);
}

// A bundle checked against its digest sizes its pictures from their headers, as a whole read would (a
// JPEG's longer header is read whole); a picture damaged past its header fails when decoded, with its name.
TEST(ContentBundleFiles, ACheckedBundleSizesItsPicturesFromTheirHeaders) {
    const RgbaImage wide = Noise(64, 32, 1);
    // The archive is put together by hand so that its index can hold entries that must fail:
    // "outside" reaches column 60 + 8 = 68 of a picture 64 wide, and "note" names a text file as a
    // picture.
    const std::map<std::string, std::string> files{
        {"index.json", R"({ "assets": [
            { "key": "wide", "type": "sprite", "file": "wide.png" },
            { "key": "wide-part", "type": "sprite", "file": "wide.png", "rect": [8, 4, 16, 8] },
            { "key": "outside", "type": "sprite", "file": "wide.png", "rect": [60, 0, 8, 8] },
            { "key": "photo", "type": "sprite", "file": "photo.jpg" },
            { "key": "bad", "type": "sprite", "file": "bad.png" },
            { "key": "note", "type": "sprite", "file": "note.txt" } ] })"},
        {"wide.png", AsText(ImageCodec::EncodePng(wide))},
        {"photo.jpg", AsText(ImageCodec::EncodeJpeg(Noise(24, 16, 2), 90))},
        {"bad.png", AsText(ImageCodec::EncodePng(Noise(64, 64, 3)))},
        {"note.txt", "no picture"}};
    TempDirectory folder;
    ASSERT_TRUE(ZipArchive::CreateFromEntries(files, (folder.Path() / "art.bundle").string()));
    std::string bytes = FileBytes(folder.Path() / "art.bundle");
    // The noise is 64 * 64 * 4 = 16384 bytes before packing and hardly shrinks, so the flipped
    // bytes lie thousands of bytes past the header, which still gives the right size.
    DamageEntry(bytes, "bad.png");
    std::string error;
    // The mark is the caller's word: no digest is computed here, and the bytes have just been
    // damaged. That is what lets a bad picture get as far as its decode.
    auto bundle = ContentBundle::Read("art", std::make_shared<const std::string>(bytes), error, ContentBundle::Checked::AgainstDigest);
    ASSERT_TRUE(bundle) << error;

    // Width and Height belong to the texture, the other two to the sprite. They differ for
    // "wide-part", which shows 16 by 8 of a 64 by 32 picture.
    struct Case {
        const char* Key;
        int Width, Height;
        float SpriteWidth, SpriteHeight;
    };
    // Keeps the sprites so that pixels are asked for only after the loop, when all sizes have been
    // checked.
    std::map<std::string, std::shared_ptr<Sprite>> made;
    for (const Case& c : {Case{"wide", 64, 32, 64, 32}, Case{"wide-part", 64, 32, 16, 8}, Case{"photo", 24, 16, 24, 16},
                          Case{"bad", 64, 64, 64, 64}}) {
        auto sprite = std::static_pointer_cast<Sprite>(bundle->Asset(c.Key, "sprite", error));
        ASSERT_TRUE(sprite) << c.Key << ": " << error;
        EXPECT_EQ(sprite->GetTexture()->Width(), c.Width) << c.Key;
        EXPECT_EQ(sprite->GetTexture()->Height(), c.Height) << c.Key;
        EXPECT_EQ(sprite->Size().x, c.SpriteWidth) << c.Key;
        EXPECT_EQ(sprite->Size().y, c.SpriteHeight) << c.Key;
        made[c.Key] = sprite;
    }
    EXPECT_EQ(made["wide"]->GetTexture(), made["wide-part"]->GetTexture()) << "one picture, one texture";
    // PNG loses nothing, so the pixels must match exactly once the rows are turned bottom up. JPEG
    // does lose detail, so for the photo only the byte count is compared.
    EXPECT_EQ(made["wide"]->GetTexture()->Pixels(), RowsBottomUp(wide));
    EXPECT_EQ(made["photo"]->GetTexture()->Pixels().size(), 24u * 16u * 4u);
    // A rect outside its picture is reported by the asset's key, a file that is no picture by the
    // file's name.
    for (const auto& [key, expected] : std::map<std::string, std::string>{{"outside", "outside"}, {"note", "note.txt"}}) {
        error.clear();
        EXPECT_FALSE(bundle->Asset(key, "sprite", error)) << key;
        EXPECT_NE(error.find(expected), std::string::npos) << key << ": " << error;
    }

    std::string logged;
    PlatformLog::SetSink([&logged](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) logged += std::string(line) + "\n";
    });
    // Pixels decodes here and has no error parameter: a failure shows as an empty result and an
    // Error line in the log. No assertion stands between setting and removing the sink, since one
    // that returned early would leave it pointing at a dead string.
    const bool decoded = !made["bad"]->GetTexture()->Pixels().empty();
    PlatformLog::SetSink(nullptr);
    EXPECT_FALSE(decoded);
    EXPECT_NE(logged.find("art/bad.png"), std::string::npos) << logged;
}

// The sizes measured on a checked bundle size the same bytes' pictures later without a header read; a
// picture they leave out is read as before, and a damaged one still fails only itself, at its decode.
TEST(ContentBundleFiles, ACheckedBundleGivenItsMeasuredSizesReadsNoPictureHeader) {
    // Two assets share wide.png, absent.png is in the index but not in the archive, and "click" is
    // a sound. The measured sizes must cope with all three.
    const std::map<std::string, std::string> files{
        {"index.json", R"({ "assets": [
            { "key": "wide", "type": "sprite", "file": "wide.png" },
            { "key": "wide-part", "type": "sprite", "file": "wide.png", "rect": [8, 4, 16, 8] },
            { "key": "square", "type": "texture", "file": "square.png" },
            { "key": "bad", "type": "sprite", "file": "bad.png" },
            { "key": "note", "type": "sprite", "file": "note.txt" },
            { "key": "absent", "type": "sprite", "file": "absent.png" },
            { "key": "click", "type": "audio", "file": "note.txt" } ] })"},
        {"wide.png", AsText(ImageCodec::EncodePng(Noise(64, 32, 1)))},
        {"square.png", AsText(ImageCodec::EncodePng(Noise(16, 16, 2)))},
        {"bad.png", AsText(ImageCodec::EncodePng(Noise(64, 64, 3)))},
        {"note.txt", "no picture"}};
    TempDirectory folder;
    ASSERT_TRUE(ZipArchive::CreateFromEntries(files, (folder.Path() / "art.bundle").string()));
    std::string archive = FileBytes(folder.Path() / "art.bundle");
    DamageEntry(archive, "bad.png");
    // Both bundles below read this same buffer, so sizes measured on the first hold for the
    // second.
    const auto bytes = std::make_shared<const std::string>(archive);
    std::string error;

    auto first = ContentBundle::Read("art", bytes, error, ContentBundle::Checked::AgainstDigest);
    ASSERT_TRUE(first) << error;
    // Sizes are kept by file name, not by asset key, so wide.png appears once. The damaged picture
    // is among them, as its header is intact.
    const ContentBundle::PictureSizes measured = first->MeasurePictures();
    EXPECT_EQ(measured, (ContentBundle::PictureSizes{{"wide.png", {64, 32}}, {"square.png", {16, 16}}, {"bad.png", {64, 64}}}))
        << "each picture once, no sound, no text, no missing file";

    auto later = ContentBundle::Read("art", bytes, error, ContentBundle::Checked::AgainstDigest);
    ASSERT_TRUE(later) << error;
    // Has to come before the first asset is made, or that asset would need a header read.
    later->SetPictureSizes(measured);
    struct Case {
        const char* Key;
        const char* Type;
        int Width, Height;
    };
    std::map<std::string, std::shared_ptr<Texture2D>> made;
    for (const Case& c : {Case{"wide", "sprite", 64, 32}, Case{"wide-part", "sprite", 64, 32}, Case{"square", "texture", 16, 16},
                          Case{"bad", "sprite", 64, 64}}) {
        auto asset = later->Asset(c.Key, c.Type, error);
        ASSERT_TRUE(asset) << c.Key << ": " << error;
        // The cast is unchecked, so it must follow the type that was asked for: a sprite leads to
        // its texture, while a "texture" asset is one itself.
        auto texture = std::string(c.Type) == "sprite" ? std::static_pointer_cast<Sprite>(asset)->GetTexture()
                                                       : std::static_pointer_cast<Texture2D>(asset);
        EXPECT_EQ(texture->Width(), c.Width) << c.Key;
        EXPECT_EQ(texture->Height(), c.Height) << c.Key;
        made[c.Key] = texture;
    }
    // Checked before "note" and "absent" are asked for, because neither has a measured size and so
    // they are looked up in the archive.
    EXPECT_EQ(later->HeaderReads(), 0);
    EXPECT_EQ(made["wide"]->Pixels(), RowsBottomUp(Noise(64, 32, 1)));

    std::string logged;
    PlatformLog::SetSink([&logged](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) logged += std::string(line) + "\n";
    });
    // The given size let the damaged picture be made; its first use of pixels is where the damage
    // comes out.
    const bool decoded = !made["bad"]->Pixels().empty();
    PlatformLog::SetSink(nullptr);
    EXPECT_FALSE(decoded);
    EXPECT_NE(logged.find("art/bad.png"), std::string::npos) << logged;

    for (const auto& [key, expected] : std::map<std::string, std::string>{{"note", "note.txt"}, {"absent", "absent.png"}}) {
        error.clear();
        EXPECT_FALSE(later->Asset(key, "sprite", error)) << key;
        EXPECT_NE(error.find(expected), std::string::npos) << key << ": " << error;
    }
}

// A checked bundle's sound of known length is unzipped when first played: whole when intact, else it plays
// as silence with one line naming its file. Unchecked bytes unzip it when the clip is made, failing it there.
TEST(ContentBundleFiles, ACheckedBundleUnzipsASoundWhenItIsFirstPlayed) {
    TempDirectory folder;
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(TWO_PICTURES, folder.Path().string(), error)) << error;
    // The intact bytes are kept beside the damaged copy, so both go through the same steps below.
    const std::string intact = FileBytes(folder.Path() / "art.bundle");
    std::string damaged = intact;
    DamageEntry(damaged, "click.wav");

    // Made tells whether the clip can be created at all, Plays whether it then has data. Bytes is
    // a reference, so the two strings must outlive the table.
    struct Case {
        const char* What;
        const std::string& Bytes;
        ContentBundle::Checked Checked;
        bool Made;
        bool Plays;
    };
    // Damage shows in Made for unchecked bytes, but only in Plays for checked ones.
    const Case cases[] = {
        {"unchecked, intact", intact, ContentBundle::Checked::No, true, true},
        {"unchecked, damaged", damaged, ContentBundle::Checked::No, false, false},
        {"checked, intact", intact, ContentBundle::Checked::AgainstDigest, true, true},
        {"checked, damaged", damaged, ContentBundle::Checked::AgainstDigest, true, false},
    };
    for (const Case& c : cases) {
        auto bundle = ContentBundle::Read("art", std::make_shared<const std::string>(c.Bytes), error, c.Checked);
        ASSERT_TRUE(bundle) << c.What << ": " << error;
        error.clear();
        auto clip = std::static_pointer_cast<AudioClip>(bundle->Asset("click", "audio", error));
        ASSERT_EQ(clip != nullptr, c.Made) << c.What << ": " << error;
        // Only the unchecked, damaged case gets here: the assertion above has already compared a
        // null clip with Made.
        if (!clip) {
            EXPECT_NE(error.find("click.wav"), std::string::npos) << c.What << ": " << error;
            continue;
        }
        // Holds for unchecked bytes too: they are unzipped by now, but decoding is a separate step
        // that still waits for HasData.
        EXPECT_FALSE(clip->IsDecoded()) << c.What;
        EXPECT_NEAR(clip->Length(), 0.4, 0.02) << c.What;
        std::string logged;
        PlatformLog::SetSink([&logged](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) logged += std::string(line) + "\n";
        });
        const bool first = clip->HasData();
        // Asked a second time while the sink is still in place, so a repeated attempt would add a
        // second line to the log.
        const bool again = clip->HasData();
        PlatformLog::SetSink(nullptr);
        // True for the damaged sound as well: a failed decode counts as done and leaves silence.
        EXPECT_TRUE(clip->IsDecoded()) << c.What;
        EXPECT_EQ(first, c.Plays) << c.What << ": " << logged;
        EXPECT_EQ(again, c.Plays) << c.What;
        if (c.Plays) {
            EXPECT_NEAR(clip->Length(), 0.4, 0.02) << c.What;
            EXPECT_EQ(logged, "") << c.What;
        } else {
            EXPECT_NE(logged.find("art/click.wav"), std::string::npos) << c.What << ": " << logged;
            // The sink ends each message with a newline, so the newlines give the number of
            // messages.
            EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << c.What << ": one line, however often played";
        }
    }
}

using VMR::Tests::PresentPages;

// A bundle read over its mapped file copies out what it reads: the file's pages leave memory after each
// read (the index, a picture, a sound), and the sound and picture come out as from the bytes in memory.
TEST(ContentBundleFiles, AMappedBundleLetsGoOfThePagesItRead) {
    TempDirectory folder;
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(R"({ "bundles": [ { "name": "art",
      "files": { "good.png": { "width": 256, "height": 256, "color": [10, 200, 30, 255] } },
      "assets": [ { "key": "good", "type": "sprite", "file": "good.png" },
                  { "key": "music", "type": "audio", "length": 6 } ] } ] })",
                                      folder.Path().string(), error))
        << error;
    const auto file = MappedFile::Open(folder.Path() / "art.bundle", error);
    ASSERT_TRUE(file) << error;
    const std::string_view mapped = file->Bytes();
    // 16 * 4096 is 65536 bytes. In a smaller file a single fault could bring in everything, and
    // the page counts would say little. The six seconds of music provide the bulk.
    ASSERT_GT(mapped.size(), 16u * 4096u) << "larger than the pages one fault maps";
    // As a digest check leaves it: every page read.
    const std::string copy(mapped);
    // Shows that pages are in memory to begin with; without this the zeros below could pass with
    // nothing ever released.
    ASSERT_GT(PresentPages(mapped), 0u);

    auto bundle = ContentBundle::Read("art", file, error, ContentBundle::Checked::AgainstDigest);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(PresentPages(mapped), 0u) << "after the index";
    auto clip = std::static_pointer_cast<AudioClip>(bundle->Asset("music", "audio", error));
    ASSERT_TRUE(clip) << error;
    // HasData makes the clip read its bytes from the mapping, so the next count covers the sound's
    // pages.
    ASSERT_TRUE(clip->HasData());
    EXPECT_EQ(PresentPages(mapped), 0u) << "after the sound";
    auto sprite = std::static_pointer_cast<Sprite>(bundle->Asset("good", "sprite", error));
    ASSERT_TRUE(sprite) << error;
    // Copied so that the pixels can be compared at the end with those of the second bundle.
    const std::vector<uint8_t> pixels = sprite->GetTexture()->Pixels();
    EXPECT_EQ(PresentPages(mapped), 0u) << "after the picture";

    // The second bundle reads from ordinary memory and never touches the mapping, which makes it
    // the reference for the sound and the picture.
    auto inMemory = ContentBundle::Read("art", std::make_shared<const std::string>(copy), error, ContentBundle::Checked::AgainstDigest);
    ASSERT_TRUE(inMemory) << error;
    auto sameClip = std::static_pointer_cast<AudioClip>(inMemory->Asset("music", "audio", error));
    auto sameSprite = std::static_pointer_cast<Sprite>(inMemory->Asset("good", "sprite", error));
    ASSERT_TRUE(sameClip && sameSprite) << error;
    EXPECT_TRUE(clip->Data() == sameClip->Data());
    EXPECT_TRUE(pixels == sameSprite->GetTexture()->Pixels());
    // Comes last because comparing reads the whole mapping and brings its pages back. It shows
    // that letting pages go did not end the mapping or change its contents.
    EXPECT_EQ(file->Bytes(), copy) << "the mapping still reads the file";
}
