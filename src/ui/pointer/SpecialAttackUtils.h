#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::UI {

// Localisation keys of a special attack's texts.
class SpecialAttackUtils {
public:
    static std::string GetNameKey(std::string_view specialAttackKey);
    static std::string GetDescriptionKey(std::string_view specialAttackKey);
};

}  // namespace VMR::Core::UI
