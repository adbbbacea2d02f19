/*
 * Works out a link's direction from its two cells and describes the link as text.
 */
#include "duel/scene/models/PlayAffinityModel.h"

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

AffinityDirection PlayAffinityModel::GetDirection() const {
    // From (1;1) to (1;2) the X values match and 1 < 2 gives Bottom; from (0;1) to (1;1) the
    // result is Left.
    if (IsVertical())
        return Start.Y < End.Y ? AffinityDirection::Bottom : AffinityDirection::Top;
    return Start.X > End.X ? AffinityDirection::Right : AffinityDirection::Left;
}

std::string PlayAffinityModel::ToString() const {
    std::string state = "DELETED";
    if (State) {
        const auto name = Core::Utils::Json::EnumToName(*State);
        // A state without a known name is printed as its number.
        state = name.empty() ? std::to_string(static_cast<int32_t>(*State)) : std::string(name);
    }
    return "Affinity from " + Start.ToString() + " to " + End.ToString() + " is : " + state;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
