/*
 * Fills one side's nine affinity colours from a reader that the caller supplies, and leaves the
 * success check to that caller.
 */
#include "duel/scene/parameters/PlayParticipantAffinityParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// Gives back no result and does not test the reader, so the caller must check it before using out,
// which may be only partly filled after a failure.
void PlayParticipantAffinityParameters::Read(ParametersReader reader, PlayParticipantAffinityParameters& out) {
    reader.Color("CrystalDefaultBase", out.CrystalDefaultBase);
    reader.Color("CrystalDefaultEmissive", out.CrystalDefaultEmissive);
    reader.Color("CrystalDefaultCrack", out.CrystalDefaultCrack);
    reader.Color("CrystalClimaxBase", out.CrystalClimaxBase);
    reader.Color("CrystalAfterbreak", out.CrystalAfterbreak);
    reader.Color("CrystalGlow", out.CrystalGlow);
    reader.Color("SlotReflect", out.SlotReflect);
    reader.Color("SlotElectricityBase", out.SlotElectricityBase);
    reader.Color("SlotElectricityEmissive", out.SlotElectricityEmissive);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
