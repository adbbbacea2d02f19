#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "duel/scene/supplement/models/PlayPossibleCapturesModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {
class CapturesPreviewSupplement;
}

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models {

// The server's latest capture preview: for each hand card, by uuid, what each placement would capture.
class PlayCapturesPreviewModel {
public:
    using Map = std::unordered_map<std::string, std::shared_ptr<PlayPossibleCapturesModel>>;

    // None stays none, and so does an empty dictionary.
    explicit PlayCapturesPreviewModel(const Core::Services::Duel::Models::Protocol::Supplements::CapturesPreviewSupplement* supplement);

    std::optional<Map> Captures;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models
