#pragma once

#include "platform/math/Color.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

class ParametersReader;

// One side's affinity colours, held twice by the affinity record.
struct PlayParticipantAffinityParameters {
    Platform::Color CrystalDefaultBase;
    Platform::Color CrystalDefaultEmissive;
    Platform::Color CrystalDefaultCrack;
    Platform::Color CrystalClimaxBase;
    Platform::Color CrystalAfterbreak;
    Platform::Color CrystalGlow;
    Platform::Color SlotReflect;
    Platform::Color SlotElectricityBase;
    Platform::Color SlotElectricityEmissive;

    // Every field required; a failure fails the reader it came from.
    static void Read(ParametersReader reader, PlayParticipantAffinityParameters& out);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
