/*
 * Tests a video variant by downloading its sample and asking the compatibility service whether the
 * sample player can read it. SelectAsync first drops variants through IsExcluded, then makes or
 * reuses the player, and after each wait checks for abandonment before it touches the owner's
 * services again. Clear ends the player's life.
 */
#include "systems/reachables/logic/selection/selectors/VideoReachablesSelector.h"

#include <charconv>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesPaths.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors {

using Utils::ReachablesConsts;
using Utils::ReachablesPaths;

VideoReachablesSelector::~VideoReachablesSelector() = default;

// A key names a size factor only when it has exactly three parts split by '-' and the first is an
// integer plus one trailing character, which is dropped unread. "2x-a-b" gives 2 and is excluded
// unless GetSizeFactor() returns 2. "2x-a" and "x-a-b" name no factor and are not excluded.
bool VideoReachablesSelector::IsExcluded(std::string_view key) const {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('-', start);
        parts.push_back(key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 3 || parts[0].empty()) return false;
    const auto digits = parts[0].substr(0, parts[0].size() - 1);
    int factor = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), factor);
    // The end pointer must reach the last digit: "2ax" leaves "2a", parsing stops at 'a', and the
    // key counts as naming no factor.
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    return factor != _compatibility.GetSizeFactor();
}

void VideoReachablesSelector::CreateSamplePlayer() {
    if (_player) return;
    Platform::Transform* host = _host ? _host() : nullptr;
    auto& object = host ? Platform::GameObject::Create(std::string(PLAYER_NAME), *host)
                        : Platform::GameObject::Create(std::string(PLAYER_NAME));
    // Without a host the object would go with its scene on a scene change.
    if (!host) object.GetEngine().DontDestroyOnLoad(object);
    _playerObject = Platform::Handle<Platform::GameObject>(&object);
    _player = Platform::Handle<Platform::VideoPlayer>(&object.AddComponent<Platform::VideoPlayer>());
}

void VideoReachablesSelector::Clear() {
    if (auto* object = _playerObject.Get()) object->GetEngine().Destroy(*object);
    // Both handles are emptied so that the next CreateSamplePlayer builds a new player.
    _playerObject = {};
    _player = {};
}

Platform::Task<bool> VideoReachablesSelector::SelectAsync(std::string manifestDiscriminant, Structure::ReachablePtr sample,
                                                          Platform::CancellationToken token) {
    if (!sample || IsExcluded(manifestDiscriminant)) co_return false;
    CreateSamplePlayer();
    const auto url = ReachablesPaths::Join({_config.Current().Reachables, "video", ReachablesConsts::SAMPLES_DIRECTORY_NAME,
                                            sample->Filename});
    const auto folder = ReachablesPaths::Join({ReachablesConsts::ROOT_DIRECTORY(), "video", ReachablesConsts::SAMPLES_DIRECTORY_NAME});
    const auto destination = ReachablesPaths::Join({folder, sample->Filename});
    std::error_code error;
    // The error is not read here; the download's result decides.
    std::filesystem::create_directories(folder, error);
    bool downloaded = co_await _download.DownloadSingleFileAsync(url, destination, true, {}, token, sample);
    if (IsAbandoned()) co_return false;
    // One more attempt, so a sample is requested at most twice.
    if (!downloaded) downloaded = co_await _download.DownloadSingleFileAsync(url, destination, true, {}, token, sample);
    if (IsAbandoned()) co_return false;
    if (!downloaded) {
        _log.Error("Failed to download sample " + sample->Filename + "!");
        co_return false;
    }
    // Clear may have run during the download and taken the player away.
    if (!_player) co_return false;
    const bool readable = co_await _compatibility.CheckFileReadabilityAsync(_player, destination, token);
    if (IsAbandoned()) co_return false;
    _log.Info("Sample " + sample->Filename + " is " + (readable ? "readable" : "not readable") + "!");
    co_return readable;
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors
