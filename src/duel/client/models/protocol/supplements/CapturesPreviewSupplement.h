#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/supplements/PossibleCapturesSupplement.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {

// For each card, by uuid, what it would capture on each cell where it may be played.
class CapturesPreviewSupplement {
public:
    using Map = std::unordered_map<std::string, PossibleCapturesSupplement>;

    CapturesPreviewSupplement(std::optional<Map> captures, MessageSource source)
        : Source(source), Captures(std::move(captures)) {}

    const MessageSource Source;
    // Absent when the server sent no preview.
    const std::optional<Map> Captures;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Supplements
