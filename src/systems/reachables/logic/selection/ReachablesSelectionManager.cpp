/*
 * Walks a shelf's discriminants in listed order and returns the first one that the media type's
 * selector accepts. The constructor sets up a video and a text selector; a walk shares ownership
 * of the one it uses and checks after each refusal whether that selector was abandoned.
 */
#include "systems/reachables/logic/selection/ReachablesSelectionManager.h"

#include "systems/reachables/logic/selection/selectors/TextReachablesSelector.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection {

ReachablesSelectionManager::ReachablesSelectionManager(const Network::NetworkConfig& config,
                                                       Download::ReachablesDownloadManager& download,
                                                       Video::VideoCompatibilityService& compatibility,
                                                       Persistance::PersistanceSystem& persistance,
                                                       Selectors::VideoReachablesSelector::PlayersHost host) {
    _selectors[Utils::MediaType::Video] =
        std::make_shared<Selectors::VideoReachablesSelector>(config, download, compatibility, std::move(host));
    _selectors[Utils::MediaType::Text] = std::make_shared<Selectors::TextReachablesSelector>(persistance);
}

ReachablesSelectionManager::~ReachablesSelectionManager() {
    // A walk still suspended keeps its selector alive, so the flag is how it learns that the
    // manager is gone.
    for (auto& [type, selector] : _selectors)
        if (selector) selector->Abandon();
}

Platform::Task<std::string> ReachablesSelectionManager::SelectAsync(std::shared_ptr<Structure::ReachablesShelf> shelf,
                                                                   Platform::CancellationToken token) {
    if (!shelf || shelf->Manifests.empty()) co_return std::string();
    const auto it = _selectors.find(shelf->MediaType);
    // A null selector set through SetSelector counts as none.
    if (it == _selectors.end() || !it->second) co_return shelf->Manifests.front();
    // Held for the whole walk: a selector replaced meanwhile is not freed under it.
    const auto selector = it->second;
    // A copy, because the shelf's list may change while the loop is suspended in a selector.
    const auto discriminants = shelf->Manifests;
    for (const auto& discriminant : discriminants) {
        if (token.IsCancellationRequested()) break;
        auto sample = shelf->GetSample(discriminant);
        if (co_await selector->SelectAsync(discriminant, std::move(sample), token)) co_return discriminant;
        // Returns before Clear, which would reach into the engine after the owner's end.
        if (selector->IsAbandoned()) co_return std::string();
    }
    // Reached on cancellation or when every discriminant was refused; an accepted one returns
    // above and leaves the selector's resources in place.
    selector->Clear();
    co_return std::string();
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection
