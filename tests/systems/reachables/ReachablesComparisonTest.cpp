/*
 * Compares manifests and cleans the media cache, then checks the outcome against small manifests
 * built in memory and real files laid in the case's own data folder. Manifest derives size and
 * checksum from a content string, Place and Write put bytes on disk, and Keys reduces a result map
 * to its set of keys. The comparison cases depend on what is on disk when CompareManifests is
 * called, so files are laid first. The cleaning cases call _cleaner and then look at what remains
 * in the folders, including links and files of running transfers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ReachablesFixture.h"
#include "systems/reachables/logic/clean/ReachablesCleanManager.h"
#include "systems/reachables/logic/comparison/ReachablesComparisonManager.h"
#include "systems/reachables/logic/download/ReachablesTransfers.h"
#include "systems/reachables/utils/ReachablesUtils.h"
#include "utils/Cryptography.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems::Reachables;
using namespace Core::Systems::Reachables::Structure;
using Logic::Clean::ReachablesCleanManager;
using Logic::Comparison::ReachablesComparisonManager;
using Logic::Download::ReachablesTransfers;
using Logic::Filter::ReachablesFilterData;
using Logic::Filter::ReachablesFilterManager;
using Utils::MediaType;

// The digest case relies on this matching what the comparison computes from a file's bytes: a
// record made from "good bytes" accepts a file that holds "good bytes".
std::string Sha(const std::string& content) {
    return Core::Utils::Cryptography::Hash(Core::Utils::Cryptography::HashingAlgorithm::SHA256, content);
}

class ReachablesComparisonTest : public ReachablesFixture {
protected:
    // Card files of this one identifier can pass the filter, while those of 9999999999999 are
    // refused, which gives the cases both outcomes to work with.
    ReachablesComparisonTest() { _filter.SetFilterData(ReachablesFilterData{{"1234567890123"}}); }

    // One catalog "Cards" of a Video manifest "hd"; entries are key -> (file name, content).
    static ReachablesManifestPtr Manifest(const std::vector<std::tuple<std::string, std::string, std::string>>& entries,
                                          const std::string& catalog = "Cards") {
        // The media type and "hd" are fixed, so two manifests built here share one local directory
        // even when their catalogs have different names. The link case below makes use of that.
        auto manifest = std::make_shared<ReachablesManifest>(MediaType::Video, "hd");
        auto cards = std::make_shared<ReachablesCatalog>(catalog);
        // Size is the content length in millions of bytes, so "bbbbbb" gives 6e-6, and the
        // checksum is taken from the same string. A file holding exactly that content therefore
        // agrees with its record.
        for (const auto& [key, filename, content] : entries)
            cards->Add(key, std::make_shared<Reachable>(filename, static_cast<float>(content.size()) / 1e6f, Sha(content)));
        manifest->Add(cards);
        return manifest;
    }
    // The key must be in the manifest, because the record found is dereferenced at once for its
    // path. The content need not be the one the record was made from: several cases lay different
    // bytes to get a file that does not match.
    static void Place(const ReachablesManifest& manifest, const std::string& key, const std::string& content) {
        Write(manifest.GetReachable(key)->GetLocalFilePath(), content);
    }
    // A null map gives the same empty set as an empty map, so a case that cares about the
    // difference has to test the pointer itself.
    static std::set<std::string> Keys(const std::unique_ptr<Logic::Comparison::ReachablesCatalogComparison::Entries>& map) {
        std::set<std::string> keys;
        if (map)
            for (const auto& [key, value] : *map) keys.insert(key);
        return keys;
    }

    // Must stay declared before _comparer: members are initialised in declaration order and
    // _comparer takes the filter in its initialiser.
    ReachablesFilterManager _filter;
    ReachablesComparisonManager _comparer{_filter};
    ReachablesCleanManager _cleaner;
};

TEST_F(ReachablesComparisonTest, WithoutLocalManifestEveryKeptFileIsToDownload) {
    // No file is placed, so nothing can be kept. "featured" passes as variant 1 of the featured
    // identifier, "intro" passes as an ordinary file, and "other" is refused because its
    // identifier is not featured.
    const auto remote = Manifest({{"intro", "intro.webm", "aaaa"},
                                  {"featured", "1234567890123-1-full-opaque.webm", "bbbbbb"},
                                  {"other", "9999999999999-1-full-opaque.webm", "cc"}});
    const auto comparison = _comparer.CompareManifests(*remote, nullptr);
    // Without a local manifest the list of catalogs to delete is null, not empty. With one it
    // exists even when it has no names, as the next case checks.
    EXPECT_FALSE(comparison->CatalogsToDelete);
    ASSERT_EQ(comparison->CatalogsComparisons.size(), 1u);
    const auto& cards = *comparison->CatalogsComparisons[0];
    EXPECT_EQ(Keys(cards.ReachablesToDownload), (std::set<std::string>{"featured", "intro"}));
    // With no local manifest a refused entry is put among the deletions instead of being left out.
    EXPECT_EQ(Keys(cards.ReachablesToDelete), (std::set<std::string>{"other"}));
    // 4 bytes of "intro" and 6 of "featured" make 10e-6. The 2 bytes of the refused "other" do not
    // count.
    EXPECT_FLOAT_EQ(comparison->DownloadSize(), 10e-6f);
}

TEST_F(ReachablesComparisonTest, EntriesAreJudgedByRecordAndFilePresence) {
    // Each key names its situation. "old" and "new" have the same length, so only the checksum
    // tells "changed" apart; "dropped" is absent from the remote manifest; "fresh" and "skipped"
    // are absent from this one.
    const auto local = Manifest({{"same", "same.webm", "s"},
                                 {"gone", "gone.webm", "g"},
                                 {"changed", "changed.webm", "old"},
                                 {"resized", "resized.webm", "r"},
                                 {"unwanted", "1234567890123-2-full-opaque.webm", "u"},
                                 {"dropped", "dropped.webm", "d"}});
    auto remote = Manifest({{"same", "same.webm", "s"},
                            {"gone", "gone.webm", "g"},
                            {"changed", "changed.webm", "new"},
                            {"resized", "resized.webm", "r"},
                            {"unwanted", "1234567890123-2-full-opaque.webm", "u"},
                            {"fresh", "fresh.webm", "f"},
                            {"skipped", "opening-chest.webm", "o"}});
    // Same name and checksum, a size that differs only in its float value.
    remote->GetReachable("resized")->SizeMegaBytes += 1e-7f;
    // "gone" gets no file, so its matching record alone must not keep it. The byte "x" agrees with
    // none of the checksums, yet "same" and "unwanted" are kept below: when the local record
    // equals the remote one, presence is enough and the content is not hashed.
    for (const auto* key : {"same", "changed", "resized", "unwanted"}) Place(*local, key, "x");

    const auto comparison = _comparer.CompareManifests(*remote, local.get());
    ASSERT_EQ(comparison->CatalogsComparisons.size(), 1u);
    const auto& cards = *comparison->CatalogsComparisons[0];
    // An unchanged file on disk stays even when the filter no longer wants it up front.
    EXPECT_EQ(Keys(cards.ReachablesToKeep), (std::set<std::string>{"same", "unwanted"}));
    // Four different reasons lead here: another checksum, no local record, no file on disk, and
    // another size. "skipped" is refused by the filter and has no local record, and it shows up in
    // none of the three sets.
    EXPECT_EQ(Keys(cards.ReachablesToDownload), (std::set<std::string>{"changed", "fresh", "gone", "resized"}));
    // Listed for deletion because the remote manifest lacks it, although no file was placed for
    // it.
    EXPECT_EQ(Keys(cards.ReachablesToDelete), (std::set<std::string>{"dropped"}));
    ASSERT_TRUE(comparison->CatalogsToDelete);
    EXPECT_TRUE(comparison->CatalogsToDelete->empty());
}

TEST_F(ReachablesComparisonTest, AFileWithoutLocalRecordIsKeptOnlyWhenItsDigestMatches) {
    const auto remote = Manifest({{"good", "good.webm", "good bytes"}, {"bad", "bad.webm", "bad bytes"}});
    Place(*remote, "good", "good bytes");
    // "tampered!" and "bad bytes" are both 9 bytes long, so the size cannot give the difference
    // away and only the digest can.
    Place(*remote, "bad", "tampered!");
    // A local manifest is present and has the same catalog, but lists neither "good" nor "bad".
    // Both files are thus without a local record and must be judged by their bytes.
    const auto local = Manifest({{"other", "other.webm", "o"}});
    const auto comparison = _comparer.CompareManifests(*remote, local.get());
    const auto& cards = *comparison->CatalogsComparisons[0];
    EXPECT_EQ(Keys(cards.ReachablesToKeep), (std::set<std::string>{"good"}));
    EXPECT_EQ(Keys(cards.ReachablesToDownload), (std::set<std::string>{"bad"}));
}

// The catalog's folder is read once per comparison; each kind of entry in it must still be judged as a
// look at the file itself would judge it, and a change between two comparisons must be seen.
TEST_F(ReachablesComparisonTest, FilePresenceIsJudgedFromWhatTheFolderHoldsAtEachComparison) {
    namespace fs = std::filesystem;
    // Passed below as both the remote and the local manifest, which makes the records equal and
    // leaves file presence as the only thing that can change the verdict.
    const auto record = Manifest({{"k", "k.webm", "k"}});
    const auto path = fs::path(record->GetReachable("k")->GetLocalFilePath());
    const auto folder = path.parent_path();
    // Lies outside the folder that is wiped before each case, so the targets of the links outlast
    // the loop.
    const auto elsewhere = DataFolder() / "elsewhere";
    // Same name and content as the record, so that both a link to this file and a link to its
    // whole folder lead to a file whose digest matches.
    Write(elsewhere / "k.webm", "k");
    // lay brings the disk into the state that name describes, starting from a removed parent
    // folder, and kept is the verdict expected of both comparisons.
    struct Case {
        const char* name;
        std::function<void()> lay;
        bool kept;
    };
    // Links count as what they lead to, so a link to the file or to a folder holding it is as good
    // as the file. A directory with the file's name, a dangling link and a plain file in place of
    // the catalog folder all count as absent, and must not make the comparison fail.
    const std::vector<Case> cases = {
        {"no folder", [&] { fs::remove_all(folder.parent_path()); }, false},
        {"empty folder", [&] { fs::create_directories(folder); }, false},
        {"the file", [&] { Write(path, "k"); }, true},
        {"another file only", [&] { Write(folder / "other.webm", "k"); }, false},
        {"a folder of its name", [&] { fs::create_directories(path); }, false},
        {"a link to the file", [&] { fs::create_directories(folder); fs::create_symlink(elsewhere / "k.webm", path); }, true},
        {"a dangling link", [&] { fs::create_directories(folder); fs::create_symlink(elsewhere / "none.webm", path); }, false},
        {"the catalog folder a link", [&] {
             fs::create_directories(folder.parent_path());
             fs::create_directory_symlink(elsewhere, folder);
         }, true},
        {"a file where the folder should be", [&] { Write(folder, "x"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing, whatever the one before left. remove_all deletes a link
        // itself and not its target, so elsewhere/k.webm survives the link cases.
        fs::remove_all(folder.parent_path());
        c.lay();
        // Same record locally: kept only while the file is there.
        auto comparison = _comparer.CompareManifests(*record, record.get());
        // Stops before the index below when no catalog is listed.
        ASSERT_EQ(comparison->CatalogsComparisons.size(), 1u);
        EXPECT_EQ(Keys(comparison->CatalogsComparisons[0]->ReachablesToKeep).size(), c.kept ? 1u : 0u);
        // No local record: kept only when present and its digest matches.
        comparison = _comparer.CompareManifests(*record, nullptr);
        ASSERT_EQ(comparison->CatalogsComparisons.size(), 1u);
        EXPECT_EQ(Keys(comparison->CatalogsComparisons[0]->ReachablesToKeep).size(), c.kept ? 1u : 0u);
    }

    // Removed after a comparison that kept it: the next comparison downloads it again.
    fs::remove_all(folder.parent_path());
    Write(path, "k");
    EXPECT_EQ(Keys(_comparer.CompareManifests(*record, record.get())->CatalogsComparisons[0]->ReachablesToKeep).size(), 1u);
    fs::remove(path);
    // The folder is still there and the local record still matches; only the file has gone. A
    // listing remembered from the previous comparison would wrongly keep "k".
    const auto again = _comparer.CompareManifests(*record, record.get());
    EXPECT_EQ(Keys(again->CatalogsComparisons[0]->ReachablesToDownload), (std::set<std::string>{"k"}));
}

TEST_F(ReachablesComparisonTest, IdenticalCatalogsAreListedWithKeepsOnlyAndRejectedOnesNotAtAll) {
    const auto same = Manifest({{"a", "a.webm", "a"}});
    Place(*same, "a", "a");
    auto comparison = _comparer.CompareManifests(*same, same.get());
    ASSERT_EQ(comparison->CatalogsComparisons.size(), 1u);
    EXPECT_EQ(Keys(comparison->CatalogsComparisons[0]->ReachablesToKeep), (std::set<std::string>{"a"}));
    EXPECT_EQ(comparison->DownloadSize(), 0.0f);

    // Every entry refused by the filter, no local copy: nothing to download.
    const auto rejected = Manifest({{"x", "opening-x.webm", "x"}});
    comparison = _comparer.CompareManifests(*rejected, nullptr);
    EXPECT_EQ(comparison->DownloadSize(), 0.0f);
    // Passes too when no catalog is listed. Where one is, its download map must be null, and an
    // empty map would fail.
    for (const auto& catalog : comparison->CatalogsComparisons) EXPECT_FALSE(catalog->ReachablesToDownload);

    // A local catalog the remote manifest dropped is named.
    const auto old = Manifest({{"a", "a.webm", "a"}}, "Legacy");
    // Both manifests hold the same key, file name and content. Catalogs are matched by name, so
    // "Legacy" is still reported as dropped.
    comparison = _comparer.CompareManifests(*same, old.get());
    ASSERT_TRUE(comparison->CatalogsToDelete);
    EXPECT_EQ(*comparison->CatalogsToDelete, std::vector<std::string>{"Legacy"});
}

TEST_F(ReachablesComparisonTest, CleanManifestRemovesWhatItDoesNotListButNotRunningTransfers) {
    const auto manifest = Manifest({{"a", "a.webm", "a"}, {"b", "b.webm", "b"}});
    const auto folder = std::filesystem::path(manifest->GetLocalDirectoryPath());
    // The folder gets one sample of each kind: a listed file, an unlisted one, partial files with
    // and without a running transfer, a subfolder, and two catalogs the manifest does not list.
    Write(folder / "reachables-manifest.json", "{}");
    Write(folder / "Cards" / "a.webm", "a");
    Write(folder / "Cards" / "stale.webm", "s");
    Write(folder / "Cards" / "b.webm.transfer", "partial");
    Write(folder / "Cards" / "old.webm.transfer", "left by a crash");
    Write(folder / "Cards" / "nested" / "keep.txt", "k");
    Write(folder / "Legacy" / "x.webm", "x");
    Write(folder / "Busy" / "y.webm.transfer", "y");

    // A transfer is registered under its final path, without the ".transfer" ending. The cleaner
    // has to get from b.webm.transfer back to b.webm to find it, and old.webm.transfer has no such
    // entry.
    ASSERT_TRUE(ReachablesTransfers::TryBegin((folder / "Cards" / "b.webm").generic_string()));
    ASSERT_TRUE(ReachablesTransfers::TryBegin((folder / "Busy" / "y.webm").generic_string()));
    _cleaner.CleanManifest(manifest.get());
    // The register is reached through static calls and is not tied to this fixture, so entries
    // left in it would still be there for later cases in the same process.
    ReachablesTransfers::End((folder / "Cards" / "b.webm").generic_string());
    ReachablesTransfers::End((folder / "Busy" / "y.webm").generic_string());

    // stale.webm, old.webm.transfer and the whole of Legacy are gone. Busy is unlisted too but
    // stays because of its running transfer, and a subfolder inside a listed catalog is left with
    // its contents.
    EXPECT_EQ(Tree(folder), (std::set<std::string>{"reachables-manifest.json", "Cards/", "Cards/a.webm", "Cards/b.webm.transfer",
                                                   "Cards/nested/", "Cards/nested/keep.txt", "Busy/", "Busy/y.webm.transfer"}));
}

TEST_F(ReachablesComparisonTest, EmptiedCatalogsAndManifestsLoseTheirFolders) {
    auto manifest = Manifest({{"a", "a.webm", "a"}});
    const auto folder = std::filesystem::path(manifest->GetLocalDirectoryPath());
    Write(folder / "Cards" / "a.webm", "a");
    manifest->TryRemove("a");
    _cleaner.CleanManifest(manifest.get());
    // The catalog stays listed with no content; its folder goes.
    EXPECT_EQ(manifest->Catalogs.size(), 1u);
    // The manifest's own folder stays, although nothing is left in it, because a catalog is still
    // listed.
    EXPECT_TRUE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::exists(folder / "Cards"));

    // Written again so that the last step shows the folder going even with a manifest file in it,
    // once no catalog is listed.
    Write(folder / "reachables-manifest.json", "{}");
    manifest->Catalogs.clear();
    _cleaner.CleanManifest(manifest.get());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ReachablesComparisonTest, SelectionMediaTypeAndOldLayoutCleaning) {
    Write(Root() / "video" / "hd" / "Cards" / "a.webm", "a");
    Write(Root() / "video" / "sd" / "Cards" / "a.webm", "a");
    Write(Root() / "video" / "samples" / "sample.mp4", "s");
    Write(Root() / "text" / "en-en" / "reachables-manifest.json", "{}");
    Write(Root() / "image" / "x" / "a.png", "p");
    Write(Root() / "audio" / "x" / "a.mp3", "m");
    Write(DataFolder() / "reachables_v1" / "old.webm", "o");
    Write(DataFolder() / "Reachables.old" / "old.webm", "o");
    Write(DataFolder() / "settings" / "keep.json", "k");

    // The selection matches the folder "hd" whatever its case. The other folders beside it go,
    // "samples" included.
    _cleaner.CleanSelection(MediaType::Video, "HD");
    EXPECT_EQ(Tree(Root() / "video"), (std::set<std::string>{"hd/", "hd/Cards/", "hd/Cards/a.webm"}));
    // A blank selection and an empty list of types must delete nothing. Read literally they would
    // mean that nothing is to be kept, and the whole cache would be lost.
    _cleaner.CleanSelection(MediaType::Video, " ");
    _cleaner.CleanMediaTypes({});
    EXPECT_TRUE(std::filesystem::exists(Root() / "image"));

    // The argument lists the types to keep: Video stays, while the text and image folders go.
    _cleaner.CleanMediaTypes({MediaType::Video});
    EXPECT_FALSE(std::filesystem::exists(Root() / "text"));
    EXPECT_FALSE(std::filesystem::exists(Root() / "image"));
    // Not a managed media type.
    EXPECT_TRUE(std::filesystem::exists(Root() / "audio"));

    // Removes the two old folders next to the cache root, one with a capital and one without. The
    // current root and unrelated folders such as "settings" must survive.
    _cleaner.CleanOldReachablesFolder();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "reachables_v1"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Reachables.old"));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "settings" / "keep.json"));
    EXPECT_TRUE(std::filesystem::exists(Root() / "video" / "hd" / "Cards" / "a.webm"));
}

TEST_F(ReachablesComparisonTest, CleaningLeavesLinksAloneAndNeverDeletesThroughThem) {
    namespace fs = std::filesystem;
    const auto outside = DataFolder() / "outside";
    // Real files outside the cache, one for each link made below. A deletion that followed a link
    // would show as a gap in this tree.
    for (const auto* name : {"cards/stale.webm", "legacy/x.webm", "sd/Cards/a.webm", "lone.webm"}) Write(outside / name, "o");
    const auto manifest = Manifest({{"a", "a.webm", "a"}});
    const auto folder = fs::path(manifest->GetLocalDirectoryPath());
    // A listed catalog whose folder is a link, an unlisted one, and a linked file in a real catalog.
    fs::create_directories(folder);
    // The manifest lists "Cards" but not stale.webm, so following this link would delete
    // stale.webm as an unlisted file.
    fs::create_directory_symlink(outside / "cards", folder / "Cards");
    fs::create_directory_symlink(outside / "legacy", folder / "Legacy");
    _cleaner.CleanManifest(manifest.get());

    // Shares the directory of the first manifest but lists only "Real", so this second cleaning
    // meets "Cards" as well as "Legacy" as unlisted links.
    auto other = Manifest({{"a", "a.webm", "a"}}, "Real");
    const auto real = fs::path(other->GetLocalDirectoryPath()) / "Real";
    Write(real / "a.webm", "a");
    fs::create_symlink(outside / "lone.webm", real / "linked.webm");
    _cleaner.CleanManifest(other.get());

    // A discriminant folder that is a link, and a media type folder reached through one.
    fs::create_directory_symlink(outside / "sd", Root() / "video" / "sd");
    _cleaner.CleanSelection(MediaType::Video, "hd");
    // Video is not in the list, so its whole folder is up for removal. The links inside must
    // outlast that too, which the is_symlink checks below confirm.
    _cleaner.CleanMediaTypes({MediaType::Text});

    EXPECT_EQ(Tree(outside), (std::set<std::string>{"cards/", "cards/stale.webm", "legacy/", "legacy/x.webm", "sd/", "sd/Cards/",
                                                    "sd/Cards/a.webm", "lone.webm"}));
    EXPECT_TRUE(fs::is_symlink(folder / "Legacy"));
    EXPECT_TRUE(fs::is_symlink(real / "linked.webm"));
    EXPECT_TRUE(fs::is_symlink(Root() / "video" / "sd"));
    EXPECT_TRUE(Logged("Symbolic link in the media cache left alone: " + (folder / "Legacy").generic_string()));
    EXPECT_TRUE(Logged("Symbolic link in the media cache left alone: " + (real / "linked.webm").generic_string()));
}

}  // namespace
}  // namespace VMR::Tests
