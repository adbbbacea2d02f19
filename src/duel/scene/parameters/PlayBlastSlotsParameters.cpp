/*
 * Loads a pair of materials for each blast and looks them up by blast type. Load fills the shared
 * pointers or returns no value; GetSelector and GetSelected then map the same enum values to the
 * two halves of a pair. The lookups dereference the pointers without a test, so they rely on a
 * record that Load has filled.
 */
#include "duel/scene/parameters/PlayBlastSlotsParameters.h"

#include "duel/scene/parameters/ParametersReader.h"
#include "platform/render/Material.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayBlastSlotsParameters> PlayBlastSlotsParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayBlastSlotsParameters record;
    reader->Material("FireballSelector", record.FireballSelector);
    reader->Material("FireballSelected", record.FireballSelected);
    reader->Material("DroneSelector", record.DroneSelector);
    reader->Material("DroneSelected", record.DroneSelected);
    reader->Material("WaveSelector", record.WaveSelector);
    reader->Material("WaveSelected", record.WaveSelected);
    reader->Material("HackSelector", record.HackSelector);
    reader->Material("HackSelected", record.HackSelected);
    reader->Material("DrawOfFateSelector", record.DrawOfFateSelector);
    reader->Material("DrawOfFateSelected", record.DrawOfFateSelected);
    // A default-built record holds null pointers, so a partly read one must not get past this
    // point.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// The record keeps ownership: the returned reference stays valid only while this record, or
// another shared pointer to the same material, is alive.
const Platform::Material& PlayBlastSlotsParameters::GetSelector(DTO::TcgCommon::SpecialAttack blast) const {
    using Blast = DTO::TcgCommon::SpecialAttack;
    switch (blast) {
        case Blast::SA_DRAW_OF_FATE:
            return *DrawOfFateSelector;
        case Blast::SA_DRONE_COMMAND:
            return *DroneSelector;
        case Blast::SA_GRAVITATIONAL_WAVE:
            return *WaveSelector;
        case Blast::SA_HACK:
            return *HackSelector;
        // SA_NONE ends here too. A blast added to the enum would also land here silently, so it
        // needs its own case in both lookups.
        default:
            return *FireballSelector;
    }
}

// The cases must pair up with GetSelector's: SA_HACK gives HackSelector there and HackSelected
// here.
const Platform::Material& PlayBlastSlotsParameters::GetSelected(DTO::TcgCommon::SpecialAttack blast) const {
    using Blast = DTO::TcgCommon::SpecialAttack;
    switch (blast) {
        case Blast::SA_DRAW_OF_FATE:
            return *DrawOfFateSelected;
        case Blast::SA_DRONE_COMMAND:
            return *DroneSelected;
        case Blast::SA_GRAVITATIONAL_WAVE:
            return *WaveSelected;
        case Blast::SA_HACK:
            return *HackSelected;
        default:
            return *FireballSelected;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
