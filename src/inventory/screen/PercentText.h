#pragma once

#include <string>

namespace VMR::Core::Scenes::Main::Inventory::UI {

// "{0}%" of a rate: whole rates without decimals (10%), others with what they carry (12.5%).
struct PercentText {
    static std::string Of(float value);
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
