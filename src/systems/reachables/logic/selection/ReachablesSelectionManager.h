#pragma once

#include <map>
#include <memory>
#include <string>

#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/selection/selectors/IReachablesSelector.h"
#include "systems/reachables/logic/selection/selectors/VideoReachablesSelector.h"
#include "systems/reachables/structure/ReachablesShelf.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection {

// Picks the discriminant of a shelf: the first one its media type's selector accepts; the first listed
// when the media type has no selector.
class ReachablesSelectionManager {
public:
    ReachablesSelectionManager(const Network::NetworkConfig& config, Download::ReachablesDownloadManager& download,
                               Video::VideoCompatibilityService& compatibility, Persistance::PersistanceSystem& persistance,
                               Selectors::VideoReachablesSelector::PlayersHost host = {});
    ~ReachablesSelectionManager();
    ReachablesSelectionManager(const ReachablesSelectionManager&) = delete;
    ReachablesSelectionManager& operator=(const ReachablesSelectionManager&) = delete;

    // The empty text when none fits.
    Platform::Task<std::string> SelectAsync(std::shared_ptr<Structure::ReachablesShelf> shelf, Platform::CancellationToken token);

    // Replaces the selector of a media type (tests, and media types added later).
    void SetSelector(Utils::MediaType type, std::shared_ptr<Selectors::IReachablesSelector> selector) {
        _selectors[type] = std::move(selector);
    }
    Selectors::IReachablesSelector* GetSelector(Utils::MediaType type) const {
        const auto it = _selectors.find(type);
        return it == _selectors.end() ? nullptr : it->second.get();
    }

private:
    std::map<Utils::MediaType, std::shared_ptr<Selectors::IReachablesSelector>> _selectors;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection
