#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"

namespace VMR::Platform {
class Material;
}

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The materials of the cell markers of the blasts' target inputs: the cells a blast may target, and the chosen one.
// Read from "data/duel/PlayBlastSlotsParameters.json"; every field is authored, none has a default.
struct PlayBlastSlotsParameters {
    static constexpr std::string_view LOG = "PlayBlastSlotsParameters";

    std::shared_ptr<const Platform::Material> FireballSelector;
    std::shared_ptr<const Platform::Material> FireballSelected;
    std::shared_ptr<const Platform::Material> DroneSelector;
    std::shared_ptr<const Platform::Material> DroneSelected;
    std::shared_ptr<const Platform::Material> WaveSelector;
    std::shared_ptr<const Platform::Material> WaveSelected;
    std::shared_ptr<const Platform::Material> HackSelector;
    std::shared_ptr<const Platform::Material> HackSelected;
    std::shared_ptr<const Platform::Material> DrawOfFateSelector;
    std::shared_ptr<const Platform::Material> DrawOfFateSelected;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayBlastSlotsParameters> Load(const std::string& path);

    // The fireball's material for SA_FIREBALL, SA_NONE and any value outside the five blasts.
    const Platform::Material& GetSelector(DTO::TcgCommon::SpecialAttack blast) const;
    const Platform::Material& GetSelected(DTO::TcgCommon::SpecialAttack blast) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
