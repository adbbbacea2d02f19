/*
 * Copies fetched files into the local manifest and saves manifests to disk, one save at a time per
 * media type and sanitized discriminant. Both write methods take their turn through AcquireAsync,
 * which enters the file in _saving, and give it back through a SaveLease when the coroutine ends.
 * WriteLocalAsync merges with the manifest on disk, while WriteAsync saves what it is given.
 */
#include "systems/reachables/logic/usage/ReachablesUsageManager.h"

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/utils/ReachablesPersistance.h"

namespace VMR::Core::Systems::Reachables::Logic::Usage {

using namespace Structure;
using Utils::ReachablesPersistance;

namespace {

// Ends a save's turn on every way out, exceptions included. The coroutine may outlive the manager,
// whose set is then gone, so the lifetime is tested before the reference is used.
struct SaveLease {
    Platform::Lifetime Owner;
    std::set<std::pair<Utils::MediaType, std::string>>& Saving;
    std::pair<Utils::MediaType, std::string> File;
    ~SaveLease() {
        if (Owner.IsAlive()) Saving.erase(File);
    }
};

// Puts a copy of every entry of `from` into `into`, replacing entries of the same key.
void MergeInto(ReachablesManifest& into, const ReachablesManifest& from) {
    for (const auto& catalog : from.Catalogs) {
        if (!catalog) continue;
        // Entries are copied because Add points a file's Parent at its new catalog; sharing them
        // would detach the files from the local manifest.
        auto target = into.GetCatalog(catalog->Name);
        const bool created = !target;
        if (created) {
            target = std::make_shared<ReachablesCatalog>(catalog->Name);
            target->Parent = into.weak_from_this();
        }
        for (const auto& [key, reachable] : catalog->Content)
            if (reachable)
                target->Add(key, std::make_shared<Reachable>(reachable->Filename, reachable->SizeMegaBytes, reachable->Checksum));
        // A new catalog joins the manifest only when it received a file, so empty or all-null
        // catalogs add nothing.
        if (created && !target->Content.empty()) into.Add(target);
    }
}

}  // namespace

// The media type, discriminant and catalog name come from the entry's parents, which are weak
// links: the call fails once the remote catalog or manifest has been freed.
bool ReachablesUsageManager::AddLocal(const std::string& key, const ReachablePtr& remoteReachable) {
    if (!remoteReachable) return false;
    const auto remoteCatalog = remoteReachable->Parent.lock();
    if (!remoteCatalog) return false;
    const auto remoteManifest = remoteCatalog->Parent.lock();
    if (!remoteManifest) return false;

    auto manifest = _localGroup.GetManifest(remoteManifest->MediaType);
    if (!manifest) {
        manifest = std::make_shared<ReachablesManifest>(remoteManifest->MediaType, remoteManifest->Discriminant);
        // Set keeps an existing manifest, so it takes effect here only because none was found.
        _localGroup.Set(remoteManifest->MediaType, manifest);
    }
    auto catalog = manifest->GetCatalog(remoteCatalog->Name);
    const bool created = !catalog;
    if (created) {
        catalog = std::make_shared<ReachablesCatalog>(remoteCatalog->Name);
        catalog->Parent = manifest;
    }
    // A copy, so the remote entry keeps its remote catalog as Parent.
    catalog->Add(key, std::make_shared<Reachable>(remoteReachable->Filename, remoteReachable->SizeMegaBytes,
                                                  remoteReachable->Checksum));
    if (created) manifest->Add(catalog);
    return true;
}

Platform::Task<> ReachablesUsageManager::AcquireAsync(const std::pair<Utils::MediaType, std::string>& file,
                                                      Platform::CancellationToken token) {
    auto& saving = _saving;
    // Copied because the polling function may run after the caller's pair is gone.
    const auto key = file;
    // It polls past the manager's end too: it reads the saves only while the manager lives.
    std::function<bool()> busy = [&saving, key, owner = GetLifetime()] { return owner.IsAlive() && saving.contains(key); };
    if (saving.contains(key)) co_await Platform::WaitWhile(std::move(busy), token);
    saving.insert(key);
}

Platform::Task<bool> ReachablesUsageManager::WriteLocalAsync(Utils::MediaType type, Platform::CancellationToken token) {
    const auto local = _localGroup.GetManifest(type);
    if (!local) co_return false;
    const std::pair<Utils::MediaType, std::string> file{type, Core::Utils::StringUtils::SanitizeEnum(local->Discriminant, true)};
    co_await AcquireAsync(file, token);
    // Made only after AcquireAsync returns: if that throws, no lease exists that could erase the
    // entry of the save still running.
    SaveLease lease{GetLifetime(), _saving, file};
    auto merged = co_await ReachablesPersistance::ReadManifestAsync(type, local->Discriminant, token);
    // With no usable manifest on disk, the merge starts from an empty one.
    if (!merged || merged->MediaType != type) {
        merged = std::make_shared<ReachablesManifest>(type, local->Discriminant);
    }
    // Done after the waits, so files that AddLocal put into this manifest meanwhile are saved too.
    // On equal keys the local entry wins.
    MergeInto(*merged, *local);
    co_return co_await ReachablesPersistance::SaveManifestAsync(merged, token);
}

Platform::Task<bool> ReachablesUsageManager::WriteAsync(ReachablesManifestPtr manifest, Platform::CancellationToken token) {
    if (!manifest) co_return false;
    const std::pair<Utils::MediaType, std::string> file{manifest->MediaType,
                                                        Core::Utils::StringUtils::SanitizeEnum(manifest->Discriminant, true)};
    co_await AcquireAsync(file, token);
    SaveLease lease{GetLifetime(), _saving, file};
    co_return co_await ReachablesPersistance::SaveManifestAsync(manifest, token);
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Usage
