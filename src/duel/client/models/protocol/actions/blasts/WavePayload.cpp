/*
 * Turns a wave into text from whichever of its two optional parts is present.
 */
#include "duel/client/models/protocol/actions/blasts/WavePayload.h"

#include "utils/json/Json.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {

std::string WavePayload::ToString() const {
    // The cell wins: with both present, the direction does not show in the text.
    if (Coordinates)
        return Coordinates->ToString();
    if (Direction)
        return std::string(Utils::Json::EnumToName(*Direction));
    return {};
}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts
