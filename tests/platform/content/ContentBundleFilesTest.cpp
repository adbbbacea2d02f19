#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentBundle.h"
#include "platform/render/Texture.h"
#include "support/TempDirectory.h"

namespace BundleFiles {

using namespace VMR::Platform;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Little(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Flips bytes in the middle of an entry's stored data, as a bad disk or a cut download would.
void DamageEntry(std::string& archive, const std::string& name) {
    const std::string header = std::string("PK\x03\x04", 4);
    for (size_t at = archive.find(header); at != std::string::npos; at = archive.find(header, at + 1)) {
        const uint32_t nameLength = Little(archive, at + 26, 2);
        if (archive.compare(at + 30, nameLength, name) != 0) continue;
        const size_t data = at + 30 + nameLength + Little(archive, at + 28, 2);
        const uint32_t size = Little(archive, at + 18, 4);
        ASSERT_GT(size, 8u);
        for (size_t i = data + size / 2 - 4; i < data + size / 2 + 4; ++i) archive[i] = static_cast<char>(~archive[i]);
        return;
    }
    FAIL() << "no entry " << name;
}

constexpr const char* TWO_PICTURES = R"({ "bundles": [ { "name": "art",
  "files": { "good.png": { "width": 64, "height": 64, "color": [10, 200, 30, 255] },
             "bad.png": { "width": 64, "height": 64, "color": [200, 10, 30, 255] } },
  "assets": [ { "key": "good", "type": "sprite", "file": "good.png" },
              { "key": "bad", "type": "sprite", "file": "bad.png" },
              { "key": "click", "type": "audio", "length": 0.4 } ] } ] })";

}  // namespace BundleFiles

using namespace BundleFiles;

// Only the index is read at load: a damaged file fails the assets made of it, with its name, and no other.
TEST(ContentBundleFiles, ADamagedFileFailsOnlyItsOwnAssets) {
    TempDirectory folder;
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(TWO_PICTURES, folder.Path().string(), error)) << error;
    std::string bytes = FileBytes(folder.Path() / "art.bundle");
    DamageEntry(bytes, "bad.png");
    auto bundle = ContentBundle::Read("art", bytes, error);
    ASSERT_TRUE(bundle) << error;

    auto good = std::static_pointer_cast<Sprite>(bundle->Asset("good", "sprite", error));
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->GetTexture()->Pixels().size(), 64u * 64u * 4u);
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
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_NEAR(clip->Length(), 0.4, 0.02);
    ASSERT_TRUE(clip->HasData());
    EXPECT_TRUE(clip->IsDecoded());
    EXPECT_NEAR(clip->Length(), 0.4, 0.02);
}
