/*
 * Adapts the media cache to the interface localization reads its texts through, by forwarding both
 * questions to the reachables system and keeping no state of its own.
 */
#pragma once

#include <string>

#include "platform/di/Di.h"
#include "shell/localization/LocalizationTextSource.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Core::Injection {

// Localisation reads its text files from the media cache.
class ReachablesTextSource : public Services::Localization::LocalizationTextSource {
public:
    using Inject = Platform::Deps<Platform::Lazy<Systems::Reachables::Logic::ReachablesSystem>>;
    explicit ReachablesTextSource(Platform::Lazy<Systems::Reachables::Logic::ReachablesSystem> reachables)
        : _reachables(reachables) {}

    // Asks about the text type alone, so localization need not wait for videos.
    bool IsTextReady() const override { return _reachables->IsMediaTypeReady(Systems::Reachables::Utils::MediaType::Text); }
    std::string GetTextLocalPath(const std::string& key) const override { return _reachables->GetTextLocalPath(key); }

private:
    // Resolved on first use, so constructing this source does not require the system yet.
    Platform::Lazy<Systems::Reachables::Logic::ReachablesSystem> _reachables;
};

}  // namespace VMR::Core::Injection
