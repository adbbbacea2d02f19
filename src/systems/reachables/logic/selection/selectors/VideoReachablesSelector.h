/*
 * Declares the video selector, which keeps one sample player across the variants it tests and
 * borrows the services it works with. The player is made on the first variant that has a sample
 * and is not excluded, and stays until Clear.
 */
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/video/VideoPlayer.h"
#include "systems/env/NetworkConfig.h"
#include "systems/reachables/logic/download/ReachablesDownloadManager.h"
#include "systems/reachables/logic/selection/selectors/IReachablesSelector.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors {

// Videos: the first variant whose sample this device downloads and plays. Variants named for another
// size factor are not tried.
class VideoReachablesSelector final : public IReachablesSelector {
public:
    static constexpr std::string_view LOG = "VideoReachablesSelector";
    static constexpr std::string_view PLAYER_NAME = "VideoAvailabilityPlayer";

    // The persistent host of the video players, when the video system has made it.
    using PlayersHost = std::function<Platform::Transform*()>;

    VideoReachablesSelector(const Network::NetworkConfig& config, Download::ReachablesDownloadManager& download,
                            Video::VideoCompatibilityService& compatibility, PlayersHost host)
        : _config(config), _download(download), _compatibility(compatibility), _host(std::move(host)) {}
    ~VideoReachablesSelector() override;

    Platform::Task<bool> SelectAsync(std::string manifestDiscriminant, Structure::ReachablePtr sample,
                                     Platform::CancellationToken token) override;
    void Clear() override;

    // Asks the compatibility service for the size factor only when the key names one.
    bool IsExcluded(std::string_view key) const;
    // Does nothing while a player exists.
    void CreateSamplePlayer();
    bool HasSamplePlayer() const { return static_cast<bool>(_player); }

private:
    // This and the next two are borrowed: a selection that outlives the owner must check
    // IsAbandoned before using them after a wait.
    const Network::NetworkConfig& _config;
    Download::ReachablesDownloadManager& _download;
    Video::VideoCompatibilityService& _compatibility;
    // Asked each time a player is created, so a host made later is still found; may be empty or
    // return null.
    PlayersHost _host;
    // Set together with _player and reset together with it; the object carries the player as its
    // component.
    Platform::Handle<Platform::GameObject> _playerObject;
    Platform::Handle<Platform::VideoPlayer> _player;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors
