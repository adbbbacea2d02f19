/*
 * Downloads files from the fixture's media server and checks the bytes on disk, the number of
 * requests, the reported progress and the logged lines. Whole-manifest cases go through Download,
 * which compares first, passes the comparison to DownloadAsync and steps the loop until the task
 * ends. Single-file cases call DownloadSingleFileAsync and likewise wait with Finish before
 * reading the result. Running transfers are held in the ReachablesTransfers register, which must
 * be empty again once the work is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MediaServerFixture.h"
#include "systems/reachables/logic/comparison/ReachablesComparisonManager.h"
#include "systems/reachables/logic/download/ReachablesDownloadManager.h"
#include "systems/reachables/logic/download/ReachablesTransfers.h"

namespace VMR::Tests {
namespace {

using namespace Core::Systems::Reachables;
using namespace Core::Systems::Reachables::Structure;
using Logic::Comparison::ReachablesComparisonManager;
using Logic::Download::ReachableDownload;
using Logic::Download::ReachablesDownloadManager;
using Logic::Download::ReachablesTransfers;
using Logic::Filter::ReachablesFilterManager;
using Utils::MediaType;

class ReachablesDownloadTest : public MediaServerFixture {
protected:
    // Slowed answers stay in flight long enough to overlap, which the peak counts below depend on.
    // The setting holds for each case that does not choose its own.
    ReachablesDownloadTest() { Media().SetThrottle(64, 0.002); }

    // Each file differs from the others in length and letter: file0 is 200 times 'a', file3 is 203
    // times 'd', so mixed-up contents are noticed. Equal calls give equal bytes, which lets a case
    // call this again for its expected content. The letters stay within the alphabet for up to 26
    // files.
    static std::vector<std::pair<std::string, std::string>> Files(int count) {
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < count; ++i)
            files.emplace_back("file" + std::to_string(i) + ".webm", std::string(200 + static_cast<size_t>(i), static_cast<char>('a' + i)));
        return files;
    }
    // Returns the number of files that failed and the manifest of what is now present. A null
    // local means that nothing is recorded locally, and a null progress passes an empty callback.
    std::pair<int, ReachablesManifestPtr> Download(const ReachablesManifestPtr& remote, std::vector<float>* progress = nullptr,
                                                   const ReachablesManifest* local = nullptr) {
        auto comparison = _comparer.CompareManifests(*remote, local);
        auto task = _download.DownloadAsync(comparison, progress ? [progress](float p) { progress->push_back(p); }
                                                                 : ReachablesDownloadManager::Progress{},
                                            {});
        // A non-fatal check, because fatal ones need a function that returns void. The callback
        // writes through the caller's pointer, so the task is run to its end here while that
        // vector still exists.
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    std::string TransferUrl(const std::string& filename) const { return Endpoint() + "/video/hd/Files/" + filename; }

    ReachablesFilterManager _filter;
    ReachablesComparisonManager _comparer{_filter};
    ReachablesDownloadManager _download{Config()};
};

TEST_F(ReachablesDownloadTest, NineFilesRunInGroupsOfFourAndReportFlattenedProgress) {
    const auto remote = Serve(Files(9));
    std::vector<float> progress;
    const auto [failed, manifest] = Download(remote, &progress);
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(manifest);
    for (const auto& [filename, content] : Files(9)) EXPECT_EQ(Read(Path(filename)), content) << filename;
    // At most four at once proves the limit, and more than one proves that the files do not simply
    // run one by one.
    EXPECT_LE(Media().PeakTransfers(), 4u);
    EXPECT_GT(Media().PeakTransfers(), 1u);
    EXPECT_EQ(Media().Count(), 9u);

    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    auto reported = [&](float value) {
        return std::any_of(progress.begin(), progress.end(), [&](float p) { return std::fabs(p - value) < 1e-5f; });
    };
    // Nine files make groups of 4, 4 and 1. Each group is worth one third however many files it
    // has, so 1/3 and 2/3 mark the ends of the first two.
    EXPECT_TRUE(reported(1.0f / 3.0f));
    EXPECT_TRUE(reported(2.0f / 3.0f));
    ASSERT_GE(progress.size(), 2u);
    // The value 1 arrives at least twice at the end, so a receiver must cope with a repeated final
    // report.
    EXPECT_EQ(progress[progress.size() - 1], 1.0f);
    EXPECT_EQ(progress[progress.size() - 2], 1.0f);

    // The new manifest holds copies of the remote records, at the remote paths.
    const auto local = manifest->GetReachable("file3");
    ASSERT_TRUE(local);
    EXPECT_NE(local, remote->GetReachable("file3"));
    EXPECT_TRUE(local->SameRecord(*remote->GetReachable("file3")));
    EXPECT_EQ(local->GetLocalFilePath(), remote->GetReachable("file3")->GetLocalFilePath());
    EXPECT_EQ(ReachablesTransfers::Count(), 0u);
}

TEST_F(ReachablesDownloadTest, FailedFilesAreRetriedOneAtATimeAndEachPassRestartsTheProgress) {
    const auto remote = Serve(Files(3));
    // file1 is refused three times and file2 four times. With one first pass and three retries,
    // file1 succeeds on its fourth request, while file2 has used up all its attempts.
    Media().FailNext("video/hd/Files/file1.webm", 500, 3);
    Media().FailNext("video/hd/Files/file2.webm", 503, 4);
    std::vector<float> progress;
    const auto [failed, manifest] = Download(remote, &progress);

    // Three failures then success on the third retry pass; four failures leave the file out.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Media().Count("video/hd/Files/file1.webm"), 4u);
    EXPECT_EQ(Media().Count("video/hd/Files/file2.webm"), 4u);
    EXPECT_TRUE(std::filesystem::exists(Path("file1.webm")));
    EXPECT_FALSE(std::filesystem::exists(Path("file2.webm")));
    EXPECT_TRUE(manifest->GetReachable("file1"));
    EXPECT_FALSE(manifest->GetReachable("file2"));
    ASSERT_EQ(manifest->Catalogs.size(), 1u);

    // 0 to 1 for the first pass, then again for each of the three retry passes.
    int restarts = 0;
    // Values rise within a pass, so a fall marks the start of a new one: four passes give three
    // falls. Equal neighbours are not counted.
    for (size_t i = 1; i < progress.size(); ++i)
        if (progress[i] < progress[i - 1]) ++restarts;
    EXPECT_EQ(restarts, 3);
    EXPECT_TRUE(Logged("ReachablesDownloadManager | Failed to download file2.webm at web level with message : HTTP/1.1 503 (url: " +
                       TransferUrl("file2.webm") + ")"));
}

TEST_F(ReachablesDownloadTest, WrongContentIsDeletedRememberedAndNotAskedAgain) {
    const auto remote = Serve(Files(2));
    // The same 200 bytes in length as the recorded file, so the size looks right and only the
    // checksum reveals the wrong content.
    Media().Put("video/hd/Files/file0.webm", std::string(200, 'X'));
    const auto [failed, manifest] = Download(remote);
    EXPECT_EQ(failed, 1);
    // Unlike an error status, wrong content is not retried: a single request is made and the key
    // is remembered as rejected for its media type.
    EXPECT_EQ(Media().Count("video/hd/Files/file0.webm"), 1u);
    EXPECT_FALSE(manifest->GetReachable("file0"));
    EXPECT_TRUE(_download.IsRejected(MediaType::Video, "file0"));
    EXPECT_FALSE(_download.IsRejected(MediaType::Video, "file1"));
    // Neither the wrong file nor a partial one may remain.
    EXPECT_EQ(Tree(Root() / "video" / "hd" / "Files"), (std::set<std::string>{"file1.webm"}));
}

TEST_F(ReachablesDownloadTest, NothingToDownloadGivesTheKeptEntriesWithoutProgress) {
    const auto remote = Serve(Files(2));
    // Fills the disk and accounts for both requests counted at the end, so the second run must add
    // none.
    ASSERT_EQ(Download(remote).first, 0);
    const auto local = remote->DeepCopy();
    std::vector<float> progress;
    const auto [failed, manifest] = Download(remote, &progress, local.get());
    EXPECT_EQ(failed, 0);
    // Not even a final 1 is reported when there is nothing to fetch, so a receiver cannot wait for
    // it.
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(manifest->GetReachable("file0"));
    EXPECT_TRUE(manifest->GetReachable("file1"));
    EXPECT_EQ(Media().Count(), 2u);
}

TEST_F(ReachablesDownloadTest, SingleFileKeepsAPresentFileOnlyWhenItMatches) {
    const auto remote = Serve(Files(1));
    const auto record = remote->GetReachable("file0");
    const auto destination = Path("file0.webm");

    // Without a record a present file is taken as it is, even an incomplete one.
    Write(destination, "partial");
    // The third argument is the deletePrevious flag seen in the link case below. With false and no
    // record, the mere presence of the file gives success without a request.
    auto present = _download.DownloadSingleFileAsync(TransferUrl("file0.webm"), destination, false, {}, {});
    ASSERT_TRUE(Finish(present));
    EXPECT_TRUE(present.Result());
    EXPECT_EQ(Media().Count(), 0u);

    // With its record it is checked, found wrong, and fetched again.
    auto checked = _download.DownloadSingleFileAsync(TransferUrl("file0.webm"), destination, false, {}, {}, record);
    ASSERT_TRUE(Finish(checked));
    EXPECT_TRUE(checked.Result());
    EXPECT_EQ(Media().Count(), 1u);
    EXPECT_EQ(Read(destination), Files(1)[0].second);

    // The file now matches its record, so the count stays at 1.
    auto again = _download.DownloadSingleFileAsync(TransferUrl("file0.webm"), destination, false, {}, {}, record);
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(Media().Count(), 1u);

    // A missing file gives a false result and a logged line, and the task still completes
    // normally.
    auto missing = _download.DownloadSingleFileAsync(Endpoint() + "/video/hd/Files/none.webm", Path("none.webm"), true, {}, {});
    ASSERT_TRUE(Finish(missing));
    EXPECT_FALSE(missing.Result());
    EXPECT_FALSE(std::filesystem::exists(Path("none.webm")));
    EXPECT_TRUE(Logged("Failed to download none.webm at web level with message : HTTP/1.1 404 (url: " + Endpoint() +
                       "/video/hd/Files/none.webm)"));
}

TEST_F(ReachablesDownloadTest, TwoTransfersToOneFileRunOneAfterTheOther) {
    const auto remote = Serve(Files(1));
    const auto record = remote->GetReachable("file0");
    auto first = _download.DownloadSingleFileAsync(TransferUrl("file0.webm"), Path("file0.webm"), true, {}, {}, record);
    // Started while the first is still under way to the same path. Even with deletePrevious set,
    // it must wait and then accept the verified file instead of deleting and fetching it again.
    auto second = _download.DownloadSingleFileAsync(TransferUrl("file0.webm"), Path("file0.webm"), true, {}, {}, record);
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    // The second found the first's verified file and asked nothing.
    EXPECT_EQ(Media().Count(), 1u);
    EXPECT_EQ(Media().PeakTransfers(), 1u);
}

TEST_F(ReachablesDownloadTest, ACanceledTransferLeavesNoFileBehind) {
    const auto remote = Serve({{"big.webm", std::string(64 * 40, 'b')}});
    // Slower than the constructor's setting, so that the 2560 bytes are still arriving when the
    // cancel comes five frames later.
    Media().SetThrottle(64, 0.01);
    Platform::CancellationTokenSource source;
    auto task = _download.DownloadSingleFileAsync(TransferUrl("big.webm"), Path("big.webm"), true, {}, source.Token(),
                                                  remote->GetReachable("big"));
    Loop().StepFrames(5);
    source.Cancel();
    ASSERT_TRUE(Finish(task));
    // Cancelling shows as a false result, with its own log line.
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(Logged("Failed to download big.webm because task was canceled."));
    // Tree is also empty for a folder that does not exist, so this demands only that no file,
    // whole or partial, is left.
    EXPECT_TRUE(Tree(Root() / "video" / "hd" / "Files").empty());
    EXPECT_EQ(ReachablesTransfers::Count(), 0u);
}

}  // namespace
}  // namespace VMR::Tests

namespace VMR::Tests {
namespace {

TEST_F(ReachablesDownloadTest, NoTransferWritesOrDeletesThroughALink) {
    const auto remote = Serve(Files(1));
    const auto outside = DataFolder() / "outside";
    // Differs from the served content, so overwriting it through a link would be noticed.
    Write(outside / "file0.webm", "not the cache's");
    // The media type's folder of the destination is a link out of the cache; and a file that is a link.
    std::filesystem::create_directories(Root() / "video");
    std::filesystem::create_directory_symlink(outside, Root() / "video" / "hd");
    const auto linkedFile = Root() / "video" / "sd" / "file0.webm";
    std::filesystem::create_directories(linkedFile.parent_path());
    std::filesystem::create_symlink(outside / "file0.webm", linkedFile);

    for (const auto& destination : {Path("file0.webm"), linkedFile.generic_string()}) {
        // Both values matter: true could delete through the link, and false could inspect the
        // linked file, find it wrong and fetch over it.
        for (const bool deletePrevious : {true, false}) {
            auto task = _download.DownloadSingleFileAsync(TransferUrl("file0.webm"), destination, deletePrevious, {}, {},
                                                          remote->GetReachable("file0"));
            ASSERT_TRUE(Finish(task));
            EXPECT_FALSE(task.Result()) << destination;
        }
    }
    // The refusal comes before the server is asked for anything.
    EXPECT_EQ(Media().Count(), 0u);
    EXPECT_EQ(Read(outside / "file0.webm"), "not the cache's");
    // With "hd" linked here, the first destination would resolve to outside/Files/file0.webm. A
    // write through the link would add a "Files/" entry to this tree.
    EXPECT_EQ(Tree(outside), (std::set<std::string>{"file0.webm"}));
    EXPECT_TRUE(std::filesystem::is_symlink(linkedFile));
    // Two destinations times two flag values make four refusals, each with one line.
    EXPECT_EQ(CountLogged("goes through a symbolic link"), 4u);
}

}  // namespace
}  // namespace VMR::Tests
