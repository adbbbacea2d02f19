/*
 * Checks the reachables records and their helpers on literal JSON and small files, with no server
 * involved. Documents are parsed from text, looked up, changed, written to the cache folder and
 * read back, and the outcome is compared by value or by the lines it left in the log. Reads and
 * saves are tasks, so a test normally drives one to its end with Finish() before it takes
 * Result(). A bad document is expected to come back as null with the test going on, so refusals
 * show in results and log lines, not in exceptions.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "ReachablesFixture.h"
#include "systems/reachables/logic/selection/ReachablesSelection.h"
#include "systems/reachables/structure/ReachablesLibrary.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "systems/reachables/utils/ReachablesDocuments.h"
#include "systems/reachables/utils/ReachablesExtensions.h"
#include "systems/reachables/utils/ReachablesPaths.h"
#include "systems/reachables/utils/ReachablesPersistance.h"
#include "systems/reachables/utils/ReachablesUtils.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems::Reachables;
using namespace Core::Systems::Reachables::Structure;
using Logic::Selection::ReachablesManifestLocator;
using Logic::Selection::ReachablesSelection;
using Utils::MediaType;
using Utils::ReachablesDocuments;
using Utils::ReachablesPaths;
using Utils::ReachablesPersistance;
using Utils::ReachablesUtils;

// Three tests read this text, so its values are tied to their expectations. The key "shared"
// stands in both catalogs with different file names, which makes the lookup order visible, the
// sizes add up to 0.25 + 1 + 2 = 3.25, the second catalog has no checksum, and "Unknown" is a
// member that must be passed over quietly.
constexpr const char* MANIFEST = R"({
  "MediaType": "Text", "Discriminant": "EN_EN", "Checksum": "m1", "Unknown": 4,
  "Catalogs": [
    {"Name": "Lore", "Checksum": "c1", "Content": {
        "lore": {"Filename": "lore.json", "SizeMegaBytes": 0.25, "Checksum": "AA"},
        "shared": {"Filename": "shared-a.json", "SizeMegaBytes": 1, "Checksum": "BB"}}},
    {"Name": "UI", "Content": {
        "shared": {"Filename": "shared-b.json", "SizeMegaBytes": 2, "Checksum": "CC"}}}
  ]})";

class ReachablesRecordsTest : public ReachablesFixture {};

// Goes from parsing to lookups to paths to removal on one manifest. The removal comes last because
// it changes what the key "shared" answers.
TEST_F(ReachablesRecordsTest, ManifestReadsWithParentsAndBuildsItsPathsFromItsOwnFields) {
    const auto manifest = ReachablesDocuments::ParseManifest(MANIFEST);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->MediaType, MediaType::Text);
    ASSERT_EQ(manifest->Catalogs.size(), 2u);
    // Both "shared" entries count, since the sum runs over the entries of all catalogs and not
    // over distinct keys.
    EXPECT_FLOAT_EQ(manifest->SizeMegaBytes(), 3.25f);
    EXPECT_EQ(manifest->ToString(), "M : Text : EN_EN (2)");
    EXPECT_EQ(manifest->Catalogs[0]->ToString(), "Catalog:Lore => [lore.json, shared-a.json]");

    // A key present in two catalogs answers from the first in list order.
    const auto shared = manifest->GetReachable("shared");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Filename, "shared-a.json");
    EXPECT_EQ(manifest->GetReachable("missing"), nullptr);

    const std::string root = Root().generic_string();
    // A record holds just its file name, so the rest of this path comes through its parents: the
    // catalog gives Lore, the manifest gives text and en-en. Parsing must therefore link the
    // parents. The discriminant is lowered and its underscore becomes a dash (EN_EN to en-en),
    // while the catalog name keeps its case.
    EXPECT_EQ(shared->GetLocalFilePath(), root + "/text/en-en/Lore/shared-a.json");
    EXPECT_EQ(manifest->GetLocalFilePath(), root + "/text/en-en/reachables-manifest.json");
    EXPECT_EQ(shared->GetRemoteFilePath("https://media.test/env"), "https://media.test/env/text/en-en/Lore/shared-a.json");
    // This base ends in a slash and the one above does not, yet both give a single slash before
    // the media type.
    EXPECT_EQ(ReachablesManifest::GetRemoteFilePath("https://media.test/env/", MediaType::Video, "2x_HD_vp9"),
              "https://media.test/env/video/2x-hd-vp9/reachables-manifest.json");
    EXPECT_EQ(ReachablesUtils::GetSelectionsDirectory(MediaType::Video), root + "/video");
    EXPECT_EQ(ReachablesLibrary::GetRemoteFilePath("http://h/m"), "http://h/m/reachables-library.json");

    // Removes one entry, not every entry under the key: shared-a.json goes from Lore, and the same
    // key then answers shared-b.json from UI.
    EXPECT_TRUE(manifest->TryRemove("shared"));
    EXPECT_EQ(manifest->GetReachable("shared")->Filename, "shared-b.json");
    EXPECT_FALSE(manifest->TryRemove("missing"));
}

// The media type is written by name, so the file does not depend on the order of the enum. A
// checksum that was not set is left out rather than written as null, and the link from catalog to
// parent stays out of the file because reading sets it again.
TEST_F(ReachablesRecordsTest, ManifestWritesDeclaredNamesByNameAndLeavesAbsentValuesOut) {
    auto manifest = std::make_shared<ReachablesManifest>(MediaType::Video, "hd");
    auto catalog = std::make_shared<ReachablesCatalog>("Cards");
    catalog->Add("hero", std::make_shared<Reachable>("hero.webm", 1.5f, "ABCD"));
    manifest->Add(catalog);
    std::string json;
    // The last argument asks for indented text, which the search for a line break confirms; other
    // tests pass false for the compact form.
    ASSERT_TRUE(Core::Utils::JSON::TrySerialize(*manifest, json, true));
    EXPECT_NE(json.find('\n'), std::string::npos);
    const auto value = boost::json::parse(json).as_object();
    EXPECT_EQ(value.at("MediaType").as_string(), "Video");
    EXPECT_FALSE(value.contains("Checksum"));
    const auto& written = value.at("Catalogs").as_array().at(0).as_object();
    EXPECT_FALSE(written.contains("Checksum"));
    EXPECT_FALSE(written.contains("Parent"));
    EXPECT_EQ(written.at("Content").at("hero").at("Filename").as_string(), "hero.webm");

    auto back = ReachablesDocuments::ParseManifest(json);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->GetReachable("hero")->SameRecord(*manifest->GetReachable("hero")));
}

// Add answers a catalog it refuses with a log line and leaves the manifest as it was, so a caller
// that needs to know must look at the manifest afterwards.
TEST_F(ReachablesRecordsTest, ManifestRefusesNullEmptyAndRepeatedCatalogs) {
    ReachablesManifest holder(MediaType::Video, "hd");
    auto manifest = std::make_shared<ReachablesManifest>(MediaType::Video, "hd");
    auto first = std::make_shared<ReachablesCatalog>("Cards");
    first->Add("a", std::make_shared<Reachable>("a.webm", 1, "A"));
    // The catalog gets its entry before it is added, since one that is still empty at that moment
    // would be refused.
    manifest->Add(first);
    // The same name with other content is dropped whole and not merged into the first catalog,
    // which is why the key "b" is not found below.
    auto second = std::make_shared<ReachablesCatalog>("Cards");
    second->Add("b", std::make_shared<Reachable>("b.webm", 1, "B"));
    manifest->Add(second);
    manifest->Add(nullptr);
    manifest->Add(std::make_shared<ReachablesCatalog>("Empty"));

    ASSERT_EQ(manifest->Catalogs.size(), 1u);
    EXPECT_EQ(manifest->GetReachable("b"), nullptr);
    EXPECT_TRUE(Logged("ReachablesManifest | There is already a catalog named Cards in this manifest!"));
    EXPECT_TRUE(Logged("ReachablesManifest | Trying to add a null catalog!"));
    EXPECT_TRUE(Logged("ReachablesManifest | Trying to add an empty catalog Empty!"));
    // Adding a catalog also sets its parent link. The link is weak, so it does not keep the
    // manifest alive, and the manifest has to be owned by a shared_ptr for lock() to give it back.
    EXPECT_EQ(first->Parent.lock(), manifest);
}

// The shelves in this JSON carry no media type of their own; the key each one stands under in
// Content supplies it, so "Text" gives a shelf whose MediaType is Text.
TEST_F(ReachablesRecordsTest, LibraryShelvesTakeTheirMediaTypesFromTheirKeys) {
    const auto library = ReachablesDocuments::ParseLibrary(R"({"Checksum": "l", "Content": {
        "Text": {"Checksum": "t1", "Manifests": ["de-de", "en-en"]},
        "Video": {"Checksum": "v1", "Manifests": ["2x-hd", "1x-sd"],
                  "Samples": {"2x-hd": {"Filename": "sample-hd.mp4", "SizeMegaBytes": 0.1, "Checksum": "S"}}},
        "Hologram": {"Manifests": ["x"]}}})");
    ASSERT_TRUE(library);
    ASSERT_TRUE(library->Content.count(MediaType::Text));
    EXPECT_EQ(library->Content.at(MediaType::Text)->MediaType, MediaType::Text);
    EXPECT_EQ(library->Content.at(MediaType::Video)->GetSample("2x-hd")->Filename, "sample-hd.mp4");
    // The variant is listed in Manifests but has no sample, and that is a plain null answer.
    // Callers must check for it before they use the sample.
    EXPECT_EQ(library->Content.at(MediaType::Video)->GetSample("1x-sd"), nullptr);
    // A media type this client does not know reads as Unknown rather than failing the whole library.
    EXPECT_TRUE(library->Content.count(MediaType::Unknown));

    // An empty text, a JSON null and an object cut off halfway all come back as a null library.
    EXPECT_EQ(ReachablesDocuments::ParseLibrary(""), nullptr);
    EXPECT_EQ(ReachablesDocuments::ParseLibrary("null"), nullptr);
    EXPECT_EQ(ReachablesDocuments::ParseLibrary("{\"Content\": 3"), nullptr);
}

// A name is judged by its parts between slashes: none may be empty, "." or "..". Backslashes,
// colons and control characters are refused wherever they stand. Since whole parts are compared,
// "..hidden.webm" passes although it begins with two dots.
TEST(ReachablesPathsTest, NamesThatCouldLeaveTheCacheAreRefused) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The name with a zero byte is built with an explicit length of 3. From the bare literal the
    // string would end at the zero and hold just "a", which is an accepted name, and the case
    // would test nothing.
    const Case cases[] = {
        {"hero.webm", true},        {"sub/hero.webm", true},  {"Lore", true},         {"en-en", true},
        {"..hidden.webm", true},    {"", false},              {".", false},           {"..", false},
        {"../../x", false},         {"a/../b", false},        {"a//b", false},        {"/abs", false},
        {"a/", false},              {"a\\b", false},          {"c:x", false},         {std::string("a\0b", 3), false},
        {"line\nbreak", false},     {"tab\t", false},         {"del\x7f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ReachablesPaths::IsSafeName(c.name), c.safe) << "name: " << c.name;

    // Inside means strictly below the root, so the root itself does not count, and a trailing
    // slash on it makes no difference. Whole parts are compared, otherwise "reachables-old" would
    // pass as a text prefix. Dots are resolved first: "/data/reachables/a/../../x" is "/data/x",
    // which lies outside.
    EXPECT_TRUE(ReachablesPaths::IsInside("/data/reachables", "/data/reachables/video/x"));
    EXPECT_TRUE(ReachablesPaths::IsInside("/data/reachables/", "/data/reachables/video"));
    EXPECT_FALSE(ReachablesPaths::IsInside("/data/reachables", "/data/reachables"));
    EXPECT_FALSE(ReachablesPaths::IsInside("/data/reachables", "/data/reachables/../x"));
    EXPECT_FALSE(ReachablesPaths::IsInside("/data/reachables", "/data/reachables-old/x"));
    EXPECT_FALSE(ReachablesPaths::IsInside("/data/reachables", "/data/reachables/a/../../x"));

    // Join also turns backslashes within a part into slashes, so the three parts give four levels.
    EXPECT_EQ(ReachablesPaths::Join({"a\\b", "c", "d"}), "a/b/c/d");
}

TEST_F(ReachablesRecordsTest, UnsafeServerNamesDropTheirManifestCatalogOrEntry) {
    // The discriminant becomes a folder of the cache, so a bad one costs the whole manifest, even
    // though its catalog list is sound and empty.
    EXPECT_EQ(ReachablesDocuments::ParseManifest(R"({"MediaType": "Video", "Discriminant": "../../x", "Catalogs": []})"),
              nullptr);
    // A bad name costs as little as possible below the manifest. The catalog ".." goes, the first
    // Cards loses "evil" and keeps "ok", and the second Cards goes as a repeated name, which
    // leaves one catalog with one entry.
    const auto manifest = ReachablesDocuments::ParseManifest(R"({"MediaType": "Video", "Discriminant": "hd", "Catalogs": [
        {"Name": "..", "Content": {"a": {"Filename": "a.webm", "SizeMegaBytes": 1, "Checksum": "A"}}},
        {"Name": "Cards", "Content": {
            "evil": {"Filename": "../../x", "SizeMegaBytes": 1, "Checksum": "E"},
            "ok": {"Filename": "ok.webm", "SizeMegaBytes": 1, "Checksum": "O"}}},
        {"Name": "Cards", "Content": {"b": {"Filename": "b.webm", "SizeMegaBytes": 1, "Checksum": "B"}}}]})");
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->Catalogs.size(), 1u);
    EXPECT_EQ(manifest->Catalogs[0]->Content.size(), 1u);
    EXPECT_TRUE(manifest->GetReachable("ok"));
    EXPECT_TRUE(Logged("\"../../x\""));

    // The bad variant name leaves the list, while "hd" stays listed although its sample is dropped
    // for its file name. Losing a sample does not remove the variant.
    const auto library = ReachablesDocuments::ParseLibrary(R"({"Content": {"Video": {"Manifests": ["hd", "../up"],
        "Samples": {"hd": {"Filename": "../s.mp4", "SizeMegaBytes": 1, "Checksum": "S"}}}}})");
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Content.at(MediaType::Video)->Manifests, std::vector<std::string>{"hd"});
    EXPECT_TRUE(library->Content.at(MediaType::Video)->Samples.empty());
}

// The extension goes first, then a last part that marks a variant: opaque, transparent or hex
// digits, with or without a number after it. "hero-fade" loses its ending because f, a, d and e
// are all hex digits. A number after an ordinary word stays, so "hero-intro-2" is kept whole.
TEST(ReachablesUtilsTest, KeyFromFilenameDropsTheVariantSuffix) {
    const std::pair<const char*, const char*> cases[] = {
        {"hero-opaque.webm", "hero"},     {"hero-transparent.webm", "hero"}, {"hero-ff0000-2.webm", "hero"},
        {"hero.webm", "hero"},            {"hero-intro.webm", "hero-intro"}, {"hero-fade.webm", "hero"},
        {"hero-ff0000.webm", "hero"},     {"hero-intro-2.webm", "hero-intro-2"},
        {"a-b-opaque.mp4", "a-b"},        {"hero", "hero"},
    };
    for (const auto& [file, key] : cases) EXPECT_EQ(ReachablesUtils::KeyFromFilename(file, '-'), key) << file;
}

// An extension without a media type gives Unknown and a log line naming both the extension and the
// file; it is not an error for the caller.
TEST_F(ReachablesRecordsTest, DeductMediaTypeReadsTheExtensionInAnyCase) {
    const std::pair<const char*, MediaType> cases[] = {
        {"a.webm", MediaType::Video}, {"a.MOV", MediaType::Video}, {"a.mp4", MediaType::Video},
        {"a.txt", MediaType::Text},   {"a.JSON", MediaType::Text}, {"a.jpeg", MediaType::Image},
        {"a.png", MediaType::Image},  {"a.mp3", MediaType::Audio}, {"a.pdf", MediaType::Unknown},
    };
    for (const auto& [file, type] : cases) EXPECT_EQ(ReachablesUtils::DeductMediaType(file), type) << file;
    EXPECT_TRUE(Logged("ReachablesUtils | No MediaType associated at extension .pdf for file a.pdf"));
}

// The text choice follows the device language at selection time, so it is not stored; the video
// choice has to survive the round trip with its checksum and discriminant.
TEST_F(ReachablesRecordsTest, SelectionIsSavedWithoutItsTextEntry) {
    auto selection = std::make_shared<ReachablesSelection>();
    selection->Selections[MediaType::Video] = std::make_shared<ReachablesManifestLocator>(ReachablesManifestLocator{"v1", "hd"});
    selection->Selections[MediaType::Text] = std::make_shared<ReachablesManifestLocator>(ReachablesManifestLocator{"t1", "en-en"});
    auto save = ReachablesPersistance::SaveSelectionAsync(selection, {});
    ASSERT_TRUE(Finish(save));
    EXPECT_TRUE(save.Result());
    // The save takes the entry out of the caller's own selection, not out of a copy. Code that
    // still needs the text choice must read it before saving.
    EXPECT_FALSE(selection->Selections.count(MediaType::Text));

    const auto written = boost::json::parse(Read(Root() / "reachables-selection.json")).as_object();
    EXPECT_EQ(written.at("Selections").as_object().size(), 1u);
    EXPECT_EQ(written.at("Selections").at("Video").at("ManifestDiscriminant").as_string(), "hd");

    auto read = ReachablesPersistance::ReadSelectionAsync({});
    ASSERT_TRUE(Finish(read));
    ASSERT_TRUE(read.Result());
    EXPECT_EQ(*read.Result()->Get(MediaType::Video)->Checksum, "v1");
    EXPECT_EQ(read.Result()->Get(MediaType::Text), nullptr);
}

// The file is saved under the folder en-en and asked for again as EN_EN, so saving and reading
// must derive the folder name in the same way.
TEST_F(ReachablesRecordsTest, ManifestRoundTripsOnDiskAndBadFilesReadAsAbsent) {
    auto manifest = ReachablesDocuments::ParseManifest(MANIFEST);
    auto save = ReachablesPersistance::SaveManifestAsync(manifest, {});
    ASSERT_TRUE(Finish(save));
    EXPECT_TRUE(save.Result());
    EXPECT_TRUE(std::filesystem::exists(Root() / "text" / "en-en" / "reachables-manifest.json"));

    auto read = ReachablesPersistance::ReadManifestAsync(MediaType::Text, "EN_EN", {});
    ASSERT_TRUE(Finish(read));
    ASSERT_TRUE(read.Result());
    // Equal local paths show that the parents were linked again after the read, since a path
    // cannot be built without them.
    EXPECT_EQ(read.Result()->GetReachable("lore")->GetLocalFilePath(), manifest->GetReachable("lore")->GetLocalFilePath());

    auto nullSave = ReachablesPersistance::SaveManifestAsync(nullptr, {});
    // A null manifest is answered within the call, so the result is taken here without running the
    // loop.
    EXPECT_FALSE(nullSave.Result());

    for (const char* bad : {"", "{not json", "null"}) {
        Write(Root() / "video" / "hd" / "reachables-manifest.json", bad);
        auto broken = ReachablesPersistance::ReadManifestAsync(MediaType::Video, "hd", {});
        ASSERT_TRUE(Finish(broken));
        EXPECT_EQ(broken.Result(), nullptr) << bad;
    }
    auto missing = ReachablesPersistance::ReadManifestAsync(MediaType::Image, "none", {});
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing.Result(), nullptr);
}

// The manifest is parsed off the loop: each kept file, sound or not, gives the manifest and the lines the
// loop's own read and parse of it gives (a bad text's or a bad member's errors), in that order.
TEST_F(ReachablesRecordsTest, AKeptManifestReadsAndLogsAsTheLoopsOwnParseOfIt) {
    const auto file = Root() / "text" / "en-en" / "reachables-manifest.json";
    // Spare and Odd are members no record has, one at manifest level and one at catalog level;
    // neither may add a log line.
    const std::string extra = R"({"MediaType": "Text", "Discriminant": "EN_EN", "Spare": [1], "Catalogs": [{"Name": "Lore", "Odd": 1,
        "Content": {"lore": {"Filename": "lore.json", "SizeMegaBytes": 0.5, "Checksum": "AA"}}}]})";
    // Logs says whether the text must leave lines. It is checked on the reference read, so that
    // two empty logs cannot count as agreement where an error line is due.
    struct Case {
        const char* Name;
        std::string Text;
        bool Logs;
    };
    const std::vector<Case> cases = {
        {"a sound manifest", MANIFEST, false},
        {"members nobody reads", extra, false},
        {"a size that is no number", R"({"MediaType": "Text", "Catalogs": [{"Name": "Lore", "Content": {"lore": {"Filename": "lore.json", "SizeMegaBytes": "big"}}}]})", true},
        {"no JSON", "{not json", true},
        {"a wrong kind of member", R"({"MediaType": "Text", "Catalogs": 4})", true},
        {"null", "null", true},
        {"blank", "  \n", false},
    };
    // Copies the lines from a given position on. The copy stays valid when later reads add to the
    // log, which iterators into it would not.
    const auto linesOf = [](const LogCapture& log, size_t from) {
        return decltype(log.Lines)(log.Lines.begin() + static_cast<std::ptrdiff_t>(from), log.Lines.end());
    };
    for (const auto& [name, text, logs] : cases) {
        Write(file, text);
        const size_t before = Logs().Lines.size();
        auto reference = Core::Utils::FileUtils::ReadAndParseAsync<ReachablesManifestPtr>(file.string(), {});
        ASSERT_TRUE(Finish(reference)) << name;
        ReachablesManifestPtr manifest = reference.Result();
        // Parsing alone does not check names, so the reference applies the same second step by
        // hand. When Sanitize returns false the whole manifest is given up, not just a part of it.
        if (manifest && !ReachablesDocuments::Sanitize(*manifest)) manifest = nullptr;
        const auto expected = linesOf(Logs(), before);
        EXPECT_EQ(!expected.empty(), logs) << name;
        // Marked after the reference read has ended, so its lines are not counted for the read
        // under test.
        const size_t between = Logs().Lines.size();
        auto read = ReachablesPersistance::ReadManifestAsync(MediaType::Text, "EN_EN", {});
        ASSERT_TRUE(Finish(read)) << name;
        EXPECT_EQ(linesOf(Logs(), between), expected) << name;
        ASSERT_EQ(read.Result() != nullptr, manifest != nullptr) << name;
        // Both are null at this point, as the assertion above has shown, so there is nothing to
        // serialize.
        if (!manifest) continue;
        std::string written, expectedText;
        ASSERT_TRUE(Core::Utils::JSON::TrySerialize(*read.Result(), written, false)) << name;
        ASSERT_TRUE(Core::Utils::JSON::TrySerialize(*manifest, expectedText, false)) << name;
        EXPECT_EQ(written, expectedText) << name;
    }
}

// The cache's plain paths take a shorter way than other spellings of them: each spelling still finds the
// same links, a root the user made a link left alone.
TEST_F(ReachablesRecordsTest, ALinkIsFoundOnTheWayFromTheRootWhateverTheSpellingOfThePath) {
    namespace fs = std::filesystem;
    const fs::path outside = DataFolder() / "outside";
    fs::create_directories(outside / "folder");
    Write(outside / "file.webm", "x");
    // This file comes before the links because creating a link needs its parent folder, and
    // writing the file brings video/hd/Screens into being.
    Write(Root() / "video" / "hd" / "Screens" / "plain.webm", "x");
    fs::create_directory_symlink(outside / "folder", Root() / "video" / "linked");
    fs::create_symlink(outside / "file.webm", Root() / "video" / "hd" / "Screens" / "link.webm");
    fs::create_symlink(outside / "file.webm", DataFolder() / "outside-link.webm");
    const std::string root = Root().generic_string();
    // Missing files and folders are not links and give false instead of an error.
    // "linked/inner.webm" does not exist either, but a link lies on the way to it, so it gives
    // true. Outside the root, the path given is looked at itself: the plain file is none, the link
    // is one.
    const std::vector<std::pair<std::string, bool>> cases{
        {root + "/video/hd/Screens/plain.webm", false},
        {root + "/video/hd/Screens/missing.webm", false},
        {root + "/video/missing/Screens/any.webm", false},
        {root + "/video/hd/Screens/link.webm", true},
        {root + "/video/linked", true},
        {root + "/video/linked/inner.webm", true},
        {root, false},
        {(DataFolder() / "outside" / "file.webm").generic_string(), false},
        {(DataFolder() / "outside-link.webm").generic_string(), true},
    };
    auto spellings = [&](const std::string& path) {
        std::vector<std::string> forms{path};
        // Below the root only: a trailing separator makes a link to a file outside an error to look at.
        if (path.starts_with(root) && path.size() > root.size()) {
            forms.push_back(path + "/");
            // The offset of one skips the slash after the root, so "/video/linked" gives
            // "/./video/linked", "//video/linked" and "/video/../video/linked" behind the root.
            // The last form needs video to be a real folder.
            forms.push_back(root + "/./" + path.substr(root.size() + 1));
            forms.push_back(root + "//" + path.substr(root.size() + 1));
            forms.push_back(root + "/video/../" + path.substr(root.size() + 1));
        }
        return forms;
    };
    // The six paths below the root are tried in five spellings and the other three in one, 33
    // checks in all.
    for (const auto& [path, expected] : cases)
        for (const auto& form : spellings(path)) EXPECT_EQ(Utils::ReachablesExtensions::GoesThroughLink(form), expected) << form;

    // The root a link of the user's: only what lies below it counts.
    const fs::path moved = DataFolder() / "moved-root";
    // The folder is moved away first, since a link cannot be created under a name that is taken.
    // The old root path then leads to the same files through a link.
    fs::rename(Root(), moved);
    fs::create_directory_symlink(moved, Root());
    EXPECT_FALSE(Utils::ReachablesExtensions::GoesThroughLink(root + "/video/hd/Screens/plain.webm"));
    EXPECT_TRUE(Utils::ReachablesExtensions::GoesThroughLink(root + "/video/hd/Screens/link.webm"));
    // Asked about the root itself the link does count, unlike for the paths below it.
    EXPECT_TRUE(Utils::ReachablesExtensions::GoesThroughLink(root));
}

// An empty text is refused with false before the file is touched, so a failed serialization cannot
// wipe a good document.
TEST_F(ReachablesRecordsTest, OverrideTextKeepsTheOldFileForAnEmptyText) {
    const auto file = Root() / "x" / "doc.json";
    Write(file, "old");
    auto empty = ReachablesPersistance::OverrideTextAsync(file.string(), "", {});
    ASSERT_TRUE(Finish(empty));
    EXPECT_FALSE(empty.Result());
    EXPECT_EQ(Read(file), "old");

    auto replaced = ReachablesPersistance::OverrideTextAsync(file.string(), "new", {});
    ASSERT_TRUE(Finish(replaced));
    EXPECT_TRUE(replaced.Result());
    EXPECT_EQ(Read(file), "new");
    // No temporary file is left beside it.
    EXPECT_EQ(Tree(file.parent_path()), (std::set<std::string>{"doc.json"}));
}

}  // namespace
}  // namespace VMR::Tests
