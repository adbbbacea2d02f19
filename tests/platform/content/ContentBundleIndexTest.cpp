#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentBundle.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"
#include "platform/io/FileBytes.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/zip/ZipArchive.h"
#include "support/TempDirectory.h"

namespace BundleIndex {

using namespace VMR::Platform;

// A bundle of these files, as bytes.
std::string Bundle(const std::map<std::string, std::string>& files) {
    TempDirectory folder;
    const auto path = (folder.Path() / "b.bundle").string();
    EXPECT_TRUE(ZipArchive::CreateFromEntries(files, path));
    return ReadFileText(path);
}

std::string Picture(int width, int height) {
    const auto png = ImageCodec::EncodePng(RgbaImage(width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255)));
    return {png.begin(), png.end()};
}

}  // namespace BundleIndex

using namespace BundleIndex;

TEST(ContentBundleIndex, EntriesKeepTheirShapesAndValues) {
    const std::string bytes = Bundle({{"index.json", R"({ "assets": [
        { "key": "part", "type": "sprite", "file": "atlas.png", "rect": [2, 4, 6, 8], "pivot": [0.25, 1], "border": [1, 2, 3, 0.5] },
        { "key": "whole", "type": "sprite", "file": "atlas.png" },
        { "key": "glow", "type": "material", "shader": "UI/Glow", "floats": {"_A": 1.5}, "ints": {"_N": 3},
          "colors": {"_Color": [0.1, 0.2, 0.3, 0.4]}, "vectors": {"_V": [1, 2, 3, 4]} } ] })"},
                                      {"atlas.png", Picture(16, 16)}});
    std::string error;
    auto bundle = ContentBundle::Read("b", bytes, error);
    ASSERT_TRUE(bundle) << error;

    auto part = std::static_pointer_cast<Sprite>(bundle->Asset("part", "sprite", error));
    ASSERT_TRUE(part) << error;
    EXPECT_EQ(part->GetRect(), Rect(2, 4, 6, 8));
    EXPECT_EQ(part->Pivot(), Vector2(0.25f, 1.0f));
    EXPECT_EQ(part->Border(), Vector4(1, 2, 3, 0.5f));
    EXPECT_EQ(bundle->BorderOf("part"), Vector4(1, 2, 3, 0.5f));
    auto whole = std::static_pointer_cast<Sprite>(bundle->Asset("whole", "sprite", error));
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->GetRect(), Rect(0, 0, 16, 16));
    EXPECT_EQ(whole->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(bundle->BorderOf("whole"), Vector4());

    auto glow = std::static_pointer_cast<Material>(bundle->Asset("glow", "material", error));
    ASSERT_TRUE(glow) << error;
    EXPECT_EQ(glow->ShaderName(), "UI/Glow");
    EXPECT_EQ(glow->GetFloat("_A"), 1.5f);
    EXPECT_EQ(glow->GetInt("_N"), 3);
    EXPECT_EQ(glow->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(glow->GetVector("_V"), Vector4(1, 2, 3, 4));
}

// Numbers of the wrong count or kind refuse the whole bundle, naming the entry.
TEST(ContentBundleIndex, MalformedEntriesRefuseTheBundle) {
    for (const char* entry : {R"("rect": [1, 2, 3])", R"("rect": [1, 2, 3, 4, 5])", R"("pivot": [0.5])",
                              R"("pivot": [0.5, 0.5, 0.5, 0.5, 0.5])", R"("border": [1, "2", 3, 4])", R"("border": {})",
                              R"("colors": {"_C": [1, 2, 3]})", R"("colors": {"_C": [1, 2, 3, 4, 5]})",
                              R"("vectors": {"_V": "x"})", R"("ints": {"_N": 1.5})", R"("floats": [1])"}) {
        const std::string index = std::string(R"({ "assets": [ { "key": "k", "type": "sprite", "file": "a.png", )") + entry + " } ] }";
        std::string error;
        EXPECT_FALSE(ContentBundle::Read("b", Bundle({{"index.json", index}}), error)) << entry;
        EXPECT_EQ(error, "bundle 'b' has a malformed index entry 'k'") << entry;
    }
    for (const char* index : {R"({ "assets": [ { "type": "sprite" } ] })", R"({ "assets": [ 3 ] })", R"({ "assets": {} })", "{"}) {
        std::string error;
        EXPECT_FALSE(ContentBundle::Read("b", Bundle({{"index.json", index}}), error)) << index;
        EXPECT_NE(error.find("bundle 'b' has a"), std::string::npos) << index << ": " << error;
    }
}
