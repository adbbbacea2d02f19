/*
 * Builds real bundle archives around hand-written index texts and checks what ContentBundle::Read
 * makes of them. A helper zips a map of files and hands back the bytes; Read either gives a
 * bundle, whose assets are then asked for by key and type, or nothing and an error text. The last
 * test folds both results into one line of text, so a long table of indexes can be compared with
 * plain strings. No state is shared between cases, as each of them builds its own archive and
 * reads it once.
 */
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
    // CreateFromEntries writes to a path while Read takes bytes, so the archive makes a detour
    // through a file. The folder is local to the call, which lets every case reuse the name
    // b.bundle.
    TempDirectory folder;
    const auto path = (folder.Path() / "b.bundle").string();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a string. A failed write is therefore recorded and the function
    // carries on to the read.
    EXPECT_TRUE(ZipArchive::CreateFromEntries(files, path));
    return ReadFileText(path);
}

// An opaque white PNG of the given size, since all four bytes of each pixel are 255. A 16 by 16
// picture takes 16 * 16 * 4 = 1024 bytes before encoding.
std::string Picture(int width, int height) {
    const auto png = ImageCodec::EncodePng(RgbaImage(width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255)));
    return {png.begin(), png.end()};
}

}  // namespace BundleIndex

using namespace BundleIndex;

// One sprite gives every optional field, one gives none, and one material gives a value of each
// kind, so both the reading of values and the defaults are covered by a single bundle.
TEST(ContentBundleIndex, EntriesKeepTheirShapesAndValues) {
    // The rect of "part" lies inside the 16 by 16 atlas: it reaches x = 2 + 6 = 8 and y = 4 + 8 =
    // 12. Its four numbers differ, as do those of the border, so a swapped pair would show.
    const std::string bytes = Bundle({{"index.json", R"({ "assets": [
        { "key": "part", "type": "sprite", "file": "atlas.png", "rect": [2, 4, 6, 8], "pivot": [0.25, 1], "border": [1, 2, 3, 0.5] },
        { "key": "whole", "type": "sprite", "file": "atlas.png" },
        { "key": "glow", "type": "material", "shader": "UI/Glow", "floats": {"_A": 1.5}, "ints": {"_N": 3},
          "colors": {"_Color": [0.1, 0.2, 0.3, 0.4]}, "vectors": {"_V": [1, 2, 3, 4]} } ] })"},
                                      {"atlas.png", Picture(16, 16)}});
    std::string error;
    auto bundle = ContentBundle::Read("b", bytes, error);
    ASSERT_TRUE(bundle) << error;

    // static_pointer_cast checks nothing at run time, so the type text asked for must agree with
    // the class cast to. A null result stays null through the cast, which is why the assertion
    // comes before the first use.
    auto part = std::static_pointer_cast<Sprite>(bundle->Asset("part", "sprite", error));
    ASSERT_TRUE(part) << error;
    EXPECT_EQ(part->GetRect(), Rect(2, 4, 6, 8));
    EXPECT_EQ(part->Pivot(), Vector2(0.25f, 1.0f));
    EXPECT_EQ(part->Border(), Vector4(1, 2, 3, 0.5f));
    // The bundle answers for a border by key as well, and must agree with the sprite it made.
    EXPECT_EQ(bundle->BorderOf("part"), Vector4(1, 2, 3, 0.5f));
    auto whole = std::static_pointer_cast<Sprite>(bundle->Asset("whole", "sprite", error));
    ASSERT_TRUE(whole) << error;
    // Without a rect the sprite covers its whole picture, here 16 by 16, and without a pivot it
    // turns about the middle. A missing border equals a default Vector4.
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
    // Each fragment is added to the same sprite entry. A rect takes four numbers, a pivot two, a
    // border four, a colour four, and an int has to be whole. The colour, vector, int and float
    // fragments show that material fields are checked even though the entry's type is sprite.
    for (const char* entry : {R"("rect": [1, 2, 3])", R"("rect": [1, 2, 3, 4, 5])", R"("pivot": [0.5])",
                              R"("pivot": [0.5, 0.5, 0.5, 0.5, 0.5])", R"("border": [1, "2", 3, 4])", R"("border": {})",
                              R"("colors": {"_C": [1, 2, 3]})", R"("colors": {"_C": [1, 2, 3, 4, 5]})",
                              R"("vectors": {"_V": "x"})", R"("ints": {"_N": 1.5})", R"("floats": [1])"}) {
        const std::string index = std::string(R"({ "assets": [ { "key": "k", "type": "sprite", "file": "a.png", )") + entry + " } ] }";
        std::string error;
        // The archive holds no a.png although the entry names it. The error still has to speak of
        // the index entry, so the index is judged before a missing picture can matter.
        EXPECT_FALSE(ContentBundle::Read("b", Bundle({{"index.json", index}}), error)) << entry;
        EXPECT_EQ(error, "bundle 'b' has a malformed index entry 'k'") << entry;
    }
    // These faults have no key to name: an entry without one, an entry that is a number, a list
    // that is an object, and a text cut short.
    for (const char* index : {R"({ "assets": [ { "type": "sprite" } ] })", R"({ "assets": [ 3 ] })", R"({ "assets": {} })", "{"}) {
        std::string error;
        EXPECT_FALSE(ContentBundle::Read("b", Bundle({{"index.json", index}}), error)) << index;
        // Only the common start is compared, because the messages go on differently: "has a
        // malformed index" and "has an index entry that is no object" both contain "has a".
        EXPECT_NE(error.find("bundle 'b' has a"), std::string::npos) << index << ": " << error;
    }
}

namespace BundleIndex {

// What reading an index gives: the error, or what the probed entries hold.
std::string Outcome(const std::string& index) {
    // The result is either "error: " with the message or "ok" followed by a part for each probed
    // key that was found.
    std::string error;
    // Every index comes with the same 16 by 16 a.png, so a sprite entry can be loaded as long as
    // it names that file.
    auto bundle = ContentBundle::Read("b", Bundle({{"index.json", index}, {"a.png", Picture(16, 16)}}), error);
    if (!bundle) return "error: " + error;
    std::string out = "ok";
    // Entries under other keys leave no trace in the text, so an index holding none of these three
    // reads as plain "ok". The middle key is the unescaped form of a key written with escapes in
    // the table.
    for (const char* key : {"k", "a\"b\u00e9", "late"}) {
        std::string missing;
        // Each key is asked for as a sprite and as a material. The type that does not fit gives
        // null and adds nothing, and its error in "missing" is dropped on purpose.
        if (auto sprite = std::static_pointer_cast<Sprite>(bundle->Asset(key, "sprite", missing))) {
            const Rect r = sprite->GetRect();
            // std::to_string writes floats with six decimals, so a width of 4 appears in the table
            // as 4.000000.
            out += std::string(" ") + key + " rect " + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) +
                   "," + std::to_string(r.height);
        }
        if (auto material = std::static_pointer_cast<Material>(bundle->Asset(key, "material", missing))) {
            // A name the material does not hold reads as zero, so "_A 0.000000 _N 0" in the table
            // means that neither value was set.
            out += std::string(" ") + key + " shader " + material->ShaderName() + " _A " + std::to_string(material->GetFloat("_A")) +
                   " _N " + std::to_string(material->GetInt("_N"));
        }
    }
    return out;
}

}  // namespace BundleIndex

// Indexes as they come, odd ones too: members in any order and repeated, texts with escapes, members and
// top-level fields nobody reads (holding the names read elsewhere), numbers of every kind, and an error of
// the text itself wherever it lies, which is reported before any entry's.
TEST(ContentBundleIndex, EveryIndexReadsAsItsParsedTreeSays) {
    // The doubled backslash puts the two characters of a JSON escape into the text, so the key is
    // 6002 characters as written and 6001 once unescaped. That length makes the parser hand it
    // over in pieces, which must be joined or skipped as one.
    const std::string longKey = std::string(3000, 'x') + "\\n" + std::string(3000, 'y');
    // A repeated member replaces the earlier one whole and is not merged with it: floats {"_A": 1}
    // followed by floats {"_B": 2} leaves _A at zero. Only the last value is judged too, so a
    // malformed rect followed by a good one passes, and the other way round fails.
    struct Case {
        std::string index;
        std::string outcome;
    };
    // Numbers are narrowed to the field's type. The int 4294967297 is 2^32 + 1 and keeps its low
    // 32 bits, giving 1, while 18446744073709551615 does not fit a signed 64-bit number and is
    // refused as an int; as a float it rounds to 2^64. For the depth, the top object, the list and
    // the entry already make 3 levels, so 29 brackets reach 32 and pass, and 30 reach 33 and fail.
    const Case cases[] = {
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": [0, 0.0, 4, 4e0]}]})", "ok k rect 0.000000,0.000000,4.000000,4.000000"},
        {R"({"assets": [{"key": "a\"b\u00e9", "type": "material", "shader": "S\/T", "floats": {"_A": 2}}]})", "ok a\"b\u00e9 shader S/T _A 2.000000 _N 0"},
        {R"({"assets": [{"key": ")" + longKey + R"(", "type": "material"}, {"key": "k", "type": "material", "shader": "X"}]})", "ok k shader X _A 0.000000 _N 0"},
        {R"({"version": 2, "more": {"assets": 3}, "assets": [{"type": "material", "key": "k", "extra": {"key": "z", "rect": [1], "floats": 3, "list": [[{"key": "q"}], []]}}], "tail": [1, {"a": null}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "ints": {"_N": -3}, "floats": {"_A": -1.25}}]})", "ok k shader Standard _A -1.250000 _N -3"},
        {R"({"assets": [{"key": "k", "type": "material", "ints": {"_N": 4294967297}}]})", "ok k shader Standard _A 0.000000 _N 1"},
        {R"({"assets": [{"key": "k", "type": "material", "ints": {"_N": 18446744073709551615}}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": 18446744073709551615}}]})", "ok k shader Standard _A 18446744073709551616.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "length": "x", "shader": 3, "file": null}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": [1], "rect": [0, 0, 8, 8]}]})", "ok k rect 0.000000,0.000000,8.000000,8.000000"},
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": [0, 0, 8, 8], "rect": [1, 1, 2, 2]}]})", "ok k rect 1.000000,1.000000,2.000000,2.000000"},
        {R"({"assets": [{"key": "first", "type": "material", "key": "k"}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": 1, "_A": 2}}]})", "ok k shader Standard _A 2.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": 1}, "floats": {"_B": 2}}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "x", "type": "material"}], "assets": [{"key": "k", "type": "material"}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material"}], "assets": 3})", "error: bundle 'b' has a malformed index"},
        {R"({"assets": []})", "ok"},
        {R"({"assets": [{"rect": [1], "key": "late", "type": "sprite"}]})", "error: bundle 'b' has a malformed index entry 'late'"},
        {R"({"assets": [{"key": 5, "type": "sprite"}]})", "error: bundle 'b' has a malformed index entry ''"},
        {R"({"assets": [{"key": "k", "type": "sprite", "rect": [1]}, 3]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [3, {"key": "k", "type": "sprite", "rect": [1]}]})", "error: bundle 'b' has an index entry that is no object"},
        {R"({"assets": [{"type": "sprite"}], )", "error: bundle 'b' has a malformed index"},
        {R"({"assets": [{"key": "k", "type": "material"}]} x)", "error: bundle 'b' has a malformed index"},
        {R"({"assets": [{"key": "k", "type": "material"}]} // note)", "error: bundle 'b' has a malformed index"},
        {R"([{"key": "k", "type": "material"}])", "error: bundle 'b' has a malformed index"},
        {R"({"other": [{"key": "k", "type": "material"}]})", "error: bundle 'b' has a malformed index"},
        {R"({"assets": [{"key": "k", "type": "material", "deep": )" + std::string(40, '[') + std::string(40, ']') + "}]}", "error: bundle 'b' has a malformed index"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": 1e400}}]})", "ok k shader Standard _A inf _N 0"},
        {"", "error: bundle 'b' has a malformed index"},
        // A repeated member's last value decides, whatever came before it.
        {R"({"assets": [{"key": "k", "key": 5, "type": "material"}]})", "error: bundle 'b' has a malformed index entry ''"},
        {R"({"assets": [{"key": "k", "type": "material", "type": ["material"]}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": "x", "rect": [0, 0, 8, 8]}]})", "ok k rect 0.000000,0.000000,8.000000,8.000000"},
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": [0, 0, 8, 8], "rect": {}}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": 3, "floats": {"_A": 4}}]})", "ok k shader Standard _A 4.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": 4}, "floats": [1]}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": "x", "_A": 3}}]})", "ok k shader Standard _A 3.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "floats": {"_A": 3, "_A": "x"}}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "material", "ints": {"_N": 1.5, "_M": 2, "_N": 7}}]})", "ok k shader Standard _A 0.000000 _N 7"},
        {R"({"assets": [{"key": "k", "type": "material", "colors": {"_C": [1, 2, 3], "_C": [1, 2, 3, 4]}}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "vectors": {"_V": [1, 2, 3, 4], "_V": [1, [2], 3, 4]}}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "material", "length": 2, "length": [2], "shader": "S", "shader": {"a": "T"}}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "sprite", "rect": [1]}], "assets": [{"key": "k", "type": "material"}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material"}], "assets": [{"key": "k", "type": "material"}, null]})", "error: bundle 'b' has an index entry that is no object"},
        {R"({"assets": [{"key": "k", "type": "material"}], "assets": {"key": "k"}})", "error: bundle 'b' has a malformed index"},
        // Lists of numbers hold numbers only, and exactly as many as asked.
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": [0, 0, [8], 8]}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "pivot": [0.5, null]}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        {R"({"assets": [{"key": "k", "type": "sprite", "file": "a.png", "rect": [0, 0, 8, 8, {}]}]})", "error: bundle 'b' has a malformed index entry 'k'"},
        // Names are compared once unescaped; a long name nobody reads comes in parts.
        {R"({"assets": [{"k\u0065y": "k", "\u0074ype": "material", "sh\u0061der": "S"}]})", "ok k shader S _A 0.000000 _N 0"},
        {R"({"assets": [{")" + longKey + R"(": {"key": "x"}, "key": "k", "type": "material"}]})", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"ass\u0065ts": [{"key": "k", "type": "material"}]})", "ok k shader Standard _A 0.000000 _N 0"},
        // The depth allowed is the tree's, counted from the text's top.
        {R"({"assets": [{"key": "k", "type": "material", "deep": )" + std::string(29, '[') + std::string(29, ']') + "}]}", "ok k shader Standard _A 0.000000 _N 0"},
        {R"({"assets": [{"key": "k", "type": "material", "deep": )" + std::string(30, '[') + std::string(30, ']') + "}]}", "error: bundle 'b' has a malformed index"},
    };
    // EXPECT lets the remaining cases run after a mismatch. The printed index is cut to 300
    // characters, since those with the long key run past 6000.
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.index), c.outcome) << c.index.substr(0, 300);
}
