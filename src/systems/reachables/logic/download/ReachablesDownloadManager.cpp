/*
 * Turns a manifest comparison into files on disk and a new manifest that describes them.
 * DownloadAsync builds the jobs, the bulk method runs them group by group, the parallel method
 * runs one group side by side, and RunJobAsync hands each job to TransferAsync, where the request,
 * the checks and the rename happen. Progress flows back up through shared slots and wrapped
 * callbacks, while failed jobs return as lists that DownloadAsync tries again. Two pieces of state
 * outlast a call: the rejected keys, kept by the manager, and the active destinations in
 * ReachablesTransfers, shared between managers.
 */
#include "systems/reachables/logic/download/ReachablesDownloadManager.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "systems/reachables/logic/download/ReachablesTransfers.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesExtensions.h"
#include "systems/reachables/utils/ReachablesVerification.h"
#include "utils/DigestStream.h"
#include "utils/FileUtils.h"
#include "utils/MathUtils.h"

namespace VMR::Core::Systems::Reachables::Logic::Download {

namespace fs = std::filesystem;
using namespace Structure;
using Core::Utils::DigestStream;
using Core::Utils::FileUtils;
using Core::Utils::MathUtils;
using Utils::ReachablesConsts;
using Utils::ReachablesExtensions;
using Utils::ReachablesVerification;

namespace {

// The query or fragment is cut before the last slash is looked for, since either may hold slashes
// of its own: "media/a.png?from=x/y" gives "a.png". A url that ends in a slash gives an empty
// name. The result is only used in log messages.
std::string LastSegment(std::string_view url) {
    const auto query = url.find_first_of("?#");
    if (query != std::string_view::npos) url = url.substr(0, query);
    const auto slash = url.find_last_of('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// Releases the destination whatever way the transfer ends.
struct TransferLease {
    std::string Destination;
    ~TransferLease() { ReachablesTransfers::End(Destination); }
};

// The error_code overload keeps a missing or locked file from throwing; callers use this for
// cleanup, where the outcome of the transfer is already decided.
void RemoveQuietly(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
}

// Without a response there is no status to show, so the transport's own message is used, or the
// name of its error code when that message is empty.
std::string WebError(const Platform::HttpResponse& response) {
    if (!response.HasResponse()) return response.ErrorMessage.empty() ? std::string(Platform::ToString(response.Error)) : response.ErrorMessage;
    return "HTTP/1.1 " + std::to_string(response.Status);
}

}  // namespace

// The configuration is held by reference, so it must outlive the manager.
ReachablesDownloadManager::ReachablesDownloadManager(const Network::NetworkConfig& config)
    : _config(config), _http(std::make_unique<Platform::HttpClient>()), _log(LOG, !Platform::Application::IsEditor()) {}

Platform::Task<std::pair<int, ReachablesManifestPtr>> ReachablesDownloadManager::DownloadAsync(
    std::shared_ptr<Comparison::ReachablesManifestComparison> comparison, Progress progressAction,
    Platform::CancellationToken token) {
    // Nothing to compare counts as zero failures, so callers must still check the manifest for
    // null.
    if (!comparison) co_return std::pair<int, ReachablesManifestPtr>{0, nullptr};
    // Copied once, so every job of this call gets its url from the same endpoint even if the
    // configuration changes during the downloads.
    const auto endpoint = _config.Current().Reachables;
    auto manifest = std::make_shared<ReachablesManifest>(comparison->MediaType, comparison->Discriminant);
    std::vector<ReachableDownload> jobs;
    for (const auto& catalogComparison : comparison->CatalogsComparisons) {
        if (!catalogComparison) continue;
        auto catalog = std::make_shared<ReachablesCatalog>(catalogComparison->Name);
        // The new manifest's paths are the remote ones: same media type, discriminant and catalog names.
        catalog->Parent = manifest;
        // Makes a fresh record for each entry, so the new manifest shares no Reachable with the
        // remote one.
        auto copyInto = [&](const std::string& key, const ReachablePtr& remote) {
            catalog->Add(key, std::make_shared<Reachable>(remote->Filename, remote->SizeMegaBytes, remote->Checksum));
        };
        if (catalogComparison->ReachablesToDownload) {
            for (const auto& [key, remote] : *catalogComparison->ReachablesToDownload) {
                if (!remote) continue;
                ReachableDownload job;
                job.Key = key;
                job.Url = remote->GetRemoteFilePath(endpoint);
                job.Destination = remote->GetLocalFilePath();
                job.Filename = remote->Filename;
                job.MediaType = comparison->MediaType;
                job.Expected = remote;
                // The entry goes in before its file exists. The last loop of this method takes it
                // out again by key when the job is reported as failed.
                copyInto(key, remote);
                jobs.push_back(std::move(job));
            }
        }
        if (catalogComparison->ReachablesToKeep)
            for (const auto& [key, remote] : *catalogComparison->ReachablesToKeep)
                if (remote) copyInto(key, remote);
        // A catalog whose entries were all null, or that had none, is left out of the new
        // manifest.
        if (!catalog->Content.empty()) manifest->Add(catalog);
    }

    auto failed = co_await DownloadMultipleFilesBulkedAsync(jobs, ReachablesConsts::DOWNLOAD_BULK_SIZE, progressAction, token);
    // These passes come on top of the first round: if MAX_FILE_RETRY were 2, a file that keeps
    // failing would be transferred three times. They use a group size of 1, so retries run one
    // after another instead of side by side.
    for (int pass = 0; pass < ReachablesConsts::MAX_FILE_RETRY && !token.IsCancellationRequested(); ++pass) {
        // Wrong content comes back wrong: only transfers that failed are tried again.
        std::vector<ReachableDownload> retried;
        for (const auto& job : failed)
            if (!IsRejected(job.MediaType, job.Key)) retried.push_back(job);
        if (retried.empty()) break;
        auto stillFailed = co_await DownloadMultipleFilesBulkedAsync(retried, 1, progressAction, token);
        for (auto& job : failed)
            if (IsRejected(job.MediaType, job.Key)) stillFailed.push_back(std::move(job));
        failed = std::move(stillFailed);
    }
    for (const auto& job : failed) manifest->TryRemove(job.Key);
    co_return std::pair<int, ReachablesManifestPtr>{static_cast<int>(failed.size()), manifest};
}

// Groups run strictly in sequence: the next one starts only when the previous one has returned, so
// bulkSize bounds how many transfers this call has running at once. Failures are collected and do
// not stop later groups.
Platform::Task<std::vector<ReachableDownload>> ReachablesDownloadManager::DownloadMultipleFilesBulkedAsync(
    std::vector<ReachableDownload> downloads, int bulkSize, Progress progressAction, Platform::CancellationToken token) {
    std::vector<ReachableDownload> failed;
    if (downloads.empty()) co_return failed;
    if (bulkSize < 1) bulkSize = 1;
    // Rounds up so that a partly filled last group counts: 10 downloads in groups of 4 give (10 +
    // 3) / 4 = 3 groups.
    const int groupCount = static_cast<int>((downloads.size() + static_cast<size_t>(bulkSize) - 1) / static_cast<size_t>(bulkSize));
    int groupIndex = 0;
    std::vector<ReachableDownload> group;
    for (size_t i = 0; i < downloads.size(); ++i) {
        if (token.IsCancellationRequested()) co_return failed;
        group.push_back(std::move(downloads[i]));
        // Keeps filling until the group is full or the list ends; the second condition lets a
        // short last group run.
        if (static_cast<int>(group.size()) < bulkSize && i + 1 < downloads.size()) continue;
        // A copy fixed for this group, because the callback below keeps it while groupIndex moves
        // on.
        const int index = groupIndex;
        // Stays empty when the caller gave no callback, so the check for one in the parallel
        // method still works.
        Progress flattened;
        if (progressAction)
            flattened = [progressAction, index, groupCount](float p) {
                progressAction(MathUtils::FlattenProgress(p, index, groupCount));
            };
        auto groupFailed = co_await DownloadMultipleFilesInParallelAsync(std::move(group), flattened, token);
        for (auto& job : groupFailed) failed.push_back(std::move(job));
        // The vector was moved from, which leaves its content unspecified; clearing it makes it a
        // known empty group again.
        group.clear();
        ++groupIndex;
    }
    if (!token.IsCancellationRequested() && progressAction) progressAction(1.0f);
    co_return failed;
}

// Takes the job by value and the slots by shared pointer because a canceled group returns without
// awaiting its tasks: a transfer still winding down then writes its progress into memory that is
// still alive.
Platform::Task<bool> ReachablesDownloadManager::RunJobAsync(ReachableDownload job, std::shared_ptr<std::vector<float>> slots,
                                                           size_t index, Platform::CancellationToken token) {
    Progress slot = [slots, index](float p) { (*slots)[index] = p; };
    // Passing true for deletePrevious means a file already on disk is replaced. Present can then
    // only come from having waited for another transfer to the same destination.
    auto result = co_await TransferAsync(job.Url, job.Destination, true, std::move(slot), token, job.Expected);
    // Remembered by media type and key, which is how DownloadAsync knows to leave the job out of
    // its retry passes.
    if (result == DownloadResult::Rejected) Reject(job.MediaType, job.Key);
    co_return result == DownloadResult::Downloaded || result == DownloadResult::Present;
}

Platform::Task<std::vector<ReachableDownload>> ReachablesDownloadManager::DownloadMultipleFilesInParallelAsync(
    std::vector<ReachableDownload> downloads, Progress progressAction, Platform::CancellationToken token) {
    if (downloads.empty()) co_return downloads;
    auto slots = std::make_shared<std::vector<float>>(downloads.size(), 0.0f);
    std::vector<Platform::Task<bool>> tasks;
    tasks.reserve(downloads.size());
    for (size_t i = 0; i < downloads.size(); ++i) {
        if (token.IsCancellationRequested()) break;
        tasks.push_back(RunJobAsync(downloads[i], slots, i, token));
        // Spreads the starts over frames, so a group does not open all its requests in a single
        // one.
        co_await Platform::NextFrame(token);
    }
    auto anyRunning = [&] {
        for (const auto& task : tasks)
            if (!task.IsCompleted()) return true;
        return false;
    };
    while (anyRunning() && !token.IsCancellationRequested()) {
        if (progressAction) {
            // The mean over all jobs, each weighing the same whatever its size: slots of 1, 0.5,
            // 0.5 and 0 report 0.5.
            float sum = 0;
            for (const float slot : *slots) sum += slot;
            progressAction(sum / static_cast<float>(downloads.size()));
        }
        co_await Platform::NextFrame(token);
    }
    std::vector<ReachableDownload> failed;
    // Cancellation may have stopped the start loop early, so tasks can be shorter than downloads.
    // The index is tested first, then success, and only then is the result read.
    if (token.IsCancellationRequested()) {
        // Every job counts as failed until it has succeeded.
        for (size_t i = 0; i < downloads.size(); ++i)
            if (i >= tasks.size() || !tasks[i].IsSucceeded() || !tasks[i].Result()) failed.push_back(downloads[i]);
        co_return failed;
    }
    // Here every job has a task, as the start loop only breaks off on cancellation, which has
    // returned above. The tasks have also completed, so awaiting them just collects a result or
    // rethrows an exception.
    for (size_t i = 0; i < downloads.size(); ++i) {
        bool succeeded = false;
        try {
            succeeded = co_await tasks[i];
        } catch (const Platform::OperationCanceledException&) {
            // Cancellation ends the whole group, whereas any other exception is logged below and
            // fails only its own job.
            throw;
        } catch (const std::exception& error) {
            _log.Error("Failed to download " + downloads[i].Filename + ": " + error.what());
        }
        if (!succeeded) failed.push_back(downloads[i]);
    }
    if (progressAction) progressAction(1.0f);
    co_return failed;
}

Platform::Task<bool> ReachablesDownloadManager::DownloadSingleFileAsync(std::string url, std::string destination,
                                                                       bool deletePrevious, Progress progressCallback,
                                                                       Platform::CancellationToken token,
                                                                       ReachablePtr expected) {
    // Folds four outcomes into two: Rejected comes back as false just like Failed, and the key is
    // not recorded as rejected here.
    const auto result = co_await TransferAsync(std::move(url), std::move(destination), deletePrevious,
                                               std::move(progressCallback), token, std::move(expected));
    co_return result == DownloadResult::Downloaded || result == DownloadResult::Present;
}

// Works in a fixed order: wait for a running transfer, check the path, settle what is already on
// disk, claim the destination, stream into the temporary, verify, rename. Each early return after
// the claim relies on the local guards to release it.
Platform::Task<DownloadResult> ReachablesDownloadManager::TransferAsync(std::string url, std::string destination,
                                                                       bool deletePrevious, Progress progressCallback,
                                                                       Platform::CancellationToken token,
                                                                       ReachablePtr expected) {
    const auto name = LastSegment(url);
    // A second transfer to the same file waits for the first, then takes its result when it fits.
    if (ReachablesTransfers::IsActive(destination)) {
        std::function<bool()> busy = [destination] { return ReachablesTransfers::IsActive(destination); };
        co_await Platform::WaitWhile(std::move(busy), token);
        // Without a record there is nothing to judge the other transfer's file by, so control goes
        // on to the ordinary checks below.
        if (expected && ReachablesExtensions::IsValidFile(destination) &&
            ReachablesVerification::IsFileVerified(destination, *expected))
            co_return DownloadResult::Present;
    }
    // Checked before anything is deleted or made: the cache never writes through a link.
    if (ReachablesExtensions::GoesThroughLink(destination)) {
        _log.Error("Failed to download " + name + ": its path goes through a symbolic link, left alone (" + destination + ")");
        co_return DownloadResult::Failed;
    }
    if (deletePrevious) {
        FileUtils::TryDeleteFile(destination);
    } else if (ReachablesExtensions::IsValidFile(destination)) {
        // A valid file with no record to compare is accepted as it is; one that fails its record
        // is deleted and fetched again.
        if (!expected || ReachablesVerification::IsFileVerified(destination, *expected)) co_return DownloadResult::Present;
        _log.Error("File " + name + " on disk does not match its record, downloading it again.");
        FileUtils::TryDeleteFile(destination);
    }

    ReachablesTransfers::TryBegin(destination);
    // Declared before removeWhenGone and therefore destroyed after it: the temporary is removed
    // while the destination is still claimed.
    TransferLease lease{destination};
    std::error_code error;
    const auto folder = fs::path(destination).parent_path();
    // A bare file name has an empty parent path and needs no folder. Folders that already exist
    // are not an error.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) {
        _log.Error("Failed to create file! (" + error.message() + ")");
        co_return DownloadResult::Failed;
    }
    const auto temporary = ReachablesTransfers::TemporaryPathOf(destination);
    // Clears what an earlier, interrupted transfer may have left under the same temporary name.
    RemoveQuietly(temporary);
    // Only the temporary exists so far: a transfer outliving the manager leaves nothing half-written.
    struct RemoveWhenGone {
        Platform::Lifetime Owner;
        // Refers to the local above, which must stay declared before this guard so that it is
        // still alive when the destructor runs.
        const std::string& Path;
        ~RemoveWhenGone() {
            if (Owner.HasGone()) RemoveQuietly(Path);
        }
    } removeWhenGone{GetLifetime(), temporary};

    // Shared with the data callback, which may be held longer than this coroutine's own locals.
    auto digest = std::make_shared<DigestStream>();
    auto progress = std::make_shared<Platform::HttpProgress>();
    // Hashing the bytes as they arrive spares a second read of the finished file.
    progress->OnData = [digest](const char* data, size_t size) { digest->Update(data, size); };
    auto request = _http->DownloadAsync(Platform::HttpRequest::Get(url), temporary, progress, token);
    while (!request.IsCompleted() && !token.IsCancellationRequested()) {
        if (progressCallback) progressCallback(static_cast<float>(progress->Fraction()));
        // Waits without the token, so cancellation is noticed by the loop condition and control
        // still reaches the cleanup below.
        co_await Platform::NextFrame();
    }

    Platform::HttpResponse response;
    bool canceled = token.IsCancellationRequested();
    try {
        // Awaited even after cancellation, so the request has ended before its temporary file is
        // removed. A transfer that completes just as the token is canceled is still discarded,
        // because the flag was read beforehand.
        response = co_await std::move(request);
    } catch (const Platform::OperationCanceledException&) {
        canceled = true;
    }
    // Only the temporary exists so far: nothing ever stands under the final name half-written.
    if (canceled) {
        RemoveQuietly(temporary);
        _log.Error("Failed to download " + name + " because task was canceled.");
        co_return DownloadResult::Failed;
    }
    if (!response.IsSuccessStatus()) {
        RemoveQuietly(temporary);
        _log.Error("Failed to download " + name + " at web level with message : " + WebError(response) + " (url: " + url + ")");
        co_return DownloadResult::Failed;
    }
    if (expected) {
        const auto checksum = digest->Finish();
        // Both size and checksum must agree. Returning Rejected instead of Failed is what keeps
        // RunJobAsync's caller from asking for the same content again.
        if (!ReachablesVerification::SizeMatches(digest->Bytes(), expected->SizeMegaBytes) ||
            !ReachablesVerification::ChecksumMatches(checksum, expected->Checksum)) {
            RemoveQuietly(temporary);
            _log.Error("Failed to download " + name + ": received " + std::to_string(digest->Bytes()) +
                       " bytes that do not match its record (url: " + url + ")");
            co_return DownloadResult::Rejected;
        }
    }
    // The temporary name is the destination plus a suffix, so both lie in the same folder and the
    // rename needs no copying.
    fs::rename(temporary, destination, error);
    if (error) {
        RemoveQuietly(temporary);
        _log.Error("Failed to download " + name + " at task level.");
        co_return DownloadResult::Failed;
    }
    _log.Info("Successfully downloaded " + name + ", wrote file at " + destination);
    // The polling loop stops as soon as the request completes and may miss the last fraction, so
    // the end is reported here.
    if (progressCallback) progressCallback(1.0f);
    co_return DownloadResult::Downloaded;
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Download
