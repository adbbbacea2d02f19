/*
 * Puts a special attack's sanitised key between a common prefix and a suffix, so its name and
 * description keys differ only in their ending.
 */
#include "ui/pointer/SpecialAttackUtils.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::UI {

std::string SpecialAttackUtils::GetNameKey(std::string_view specialAttackKey) {
    return "entity/sa/" + Utils::StringUtils::SanitizeEnum(specialAttackKey, true) + "/name";
}

std::string SpecialAttackUtils::GetDescriptionKey(std::string_view specialAttackKey) {
    return "entity/sa/" + Utils::StringUtils::SanitizeEnum(specialAttackKey, true) + "/description";
}

}  // namespace VMR::Core::UI
