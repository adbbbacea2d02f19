#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/task/Tasks.h"
#include "systems/reachables/structure/ReachablesManifest.h"

namespace VMR::Core::Systems::Reachables::Logic::Usage {

// The manifests in use: per media type the remote manifest of the last preparation, and the local
// manifest of what this run has put on disk (a media-type download, or files fetched on demand).
class ReachablesUsageManager : public Platform::LifetimeOwner {
public:
    class ManifestsGroup {
    public:
        std::map<Utils::MediaType, Structure::ReachablesManifestPtr> Manifests;

        // Only when the media type has none yet.
        void Set(Utils::MediaType mediaType, Structure::ReachablesManifestPtr manifest) {
            if (manifest && !Manifests.contains(mediaType)) Manifests[mediaType] = std::move(manifest);
        }
        void Replace(Utils::MediaType mediaType, Structure::ReachablesManifestPtr manifest) {
            if (manifest) Manifests[mediaType] = std::move(manifest);
        }
        Structure::ReachablesManifestPtr GetManifest(Utils::MediaType mediaType) const {
            const auto it = Manifests.find(mediaType);
            return it == Manifests.end() ? nullptr : it->second;
        }
        Structure::ReachablePtr Get(Utils::MediaType mediaType, std::string_view key) const {
            const auto manifest = GetManifest(mediaType);
            return manifest ? manifest->GetReachable(key) : nullptr;
        }
        bool Contains(Utils::MediaType mediaType) const { return Manifests.contains(mediaType); }
        void Clear() { Manifests.clear(); }
    };

    void SetLocal(Utils::MediaType type, Structure::ReachablesManifestPtr manifest) { _localGroup.Set(type, std::move(manifest)); }
    void ReplaceLocal(Utils::MediaType type, Structure::ReachablesManifestPtr manifest) { _localGroup.Replace(type, std::move(manifest)); }
    Structure::ReachablePtr GetLocal(Utils::MediaType type, std::string_view key) const { return _localGroup.Get(type, key); }
    Structure::ReachablesManifestPtr GetLocalManifest(Utils::MediaType type) const { return _localGroup.GetManifest(type); }
    bool ContainsLocally(Utils::MediaType type) const { return _localGroup.Contains(type); }
    void ClearLocal() { _localGroup.Clear(); }

    void SetRemote(Utils::MediaType type, Structure::ReachablesManifestPtr manifest) { _remoteGroup.Set(type, std::move(manifest)); }
    void ReplaceRemote(Utils::MediaType type, Structure::ReachablesManifestPtr manifest) { _remoteGroup.Replace(type, std::move(manifest)); }
    Structure::ReachablePtr GetRemote(Utils::MediaType type, std::string_view key) const { return _remoteGroup.Get(type, key); }
    Structure::ReachablesManifestPtr GetRemoteManifest(Utils::MediaType type) const { return _remoteGroup.GetManifest(type); }
    bool ContainsRemotely(Utils::MediaType type) const { return _remoteGroup.Contains(type); }
    void ClearRemote() { _remoteGroup.Clear(); }

    // Copies the remote entry into the local manifest of its media type, creating the manifest and the
    // catalog when missing. False for an entry without catalog or manifest.
    bool AddLocal(const std::string& key, const Structure::ReachablePtr& remoteReachable);

    // Saves the media type's local manifest merged into the one on disk of the same discriminant, so files
    // of earlier runs stay listed. False when there is no local manifest.
    Platform::Task<bool> WriteLocalAsync(Utils::MediaType type, Platform::CancellationToken token);
    ReachablesUsageManager() = default;
    ReachablesUsageManager(const ReachablesUsageManager&) = delete;
    ReachablesUsageManager& operator=(const ReachablesUsageManager&) = delete;

    // Saves a manifest as it is, replacing the one on disk.
    Platform::Task<bool> WriteAsync(Structure::ReachablesManifestPtr manifest, Platform::CancellationToken token);

private:
    // Saves of one media type and discriminant run one after the other.
    Platform::Task<> AcquireAsync(const std::pair<Utils::MediaType, std::string>& file, Platform::CancellationToken token);

    ManifestsGroup _localGroup;
    ManifestsGroup _remoteGroup;
    std::set<std::pair<Utils::MediaType, std::string>> _saving;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Usage
