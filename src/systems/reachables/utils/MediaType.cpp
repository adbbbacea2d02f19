#include "systems/reachables/utils/MediaType.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Systems::Reachables::Utils {

std::string_view MediaTypeName(MediaType type) { return Core::Utils::Json::EnumToName(type); }

std::string MediaTypeSegment(MediaType type) { return Core::Utils::StringUtils::SanitizeEnum(MediaTypeName(type), true); }

}  // namespace VMR::Core::Systems::Reachables::Utils
