#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "duel/scene/parameters/PlayAttackParameters.h"
#include "duel/scene/parameters/PlayBlastBarParameters.h"
#include "duel/scene/parameters/PlayBlastSlotsParameters.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCameraParameters.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "duel/scene/parameters/PlayCardSelectionParameters.h"
#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "duel/scene/parameters/PlayEndVictoryParameters.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "duel/scene/parameters/PlayMulliganParameters.h"
#include "duel/scene/parameters/PlaySwordParameters.h"
#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/parameters/blasts/BlastDroneParameters.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/parameters/blasts/BlastHackParameters.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

struct PlayGlowParameters;

// The duel's tuning records, one file each under "duel/" of the read-only data folder, named after the
// record; read and checked at start with the other records, and bound by the duel root for its scenes.
struct PlayTuningRecords {
    static constexpr std::string_view LOG = "PlayTuningRecords";
    static constexpr std::string_view FOLDER = "duel";

    PlayHandParameters Hand;
    PlayBoardParameters Board;
    PlayAttackParameters Attack;
    PlayCaptureParameters Capture;
    PlayMulliganParameters Mulligan;
    PlayAffinityParameters Affinity;
    PlaySwordParameters Sword;
    PlayCameraParameters Camera;
    PlayFieldParameters Field;
    PlayTotemsParameters Totems;
    PlayCardSelectionParameters CardSelection;
    PlayBlastSlotsParameters BlastSlots;
    PlayBlastBarParameters BlastBar;
    Blasts::BlastFireballParameters Fireball;
    Blasts::BlastDroneParameters Drone;
    Blasts::BlastWaveParameters Wave;
    Blasts::BlastHackParameters Hack;
    Blasts::BlastDrawOfFateParameters DrawOfFate;
    PlayEndVictoryParameters EndVictory;
    PlayEndDefeatParameters EndDefeat;

    // Absent, with one error line naming the first file that is missing or invalid.
    static std::optional<PlayTuningRecords> Load(const std::string& readOnlyDataFolder);
    // "<folder>/duel/<name>.json".
    static std::string PathOf(const std::string& readOnlyDataFolder, std::string_view name);
    // The record names, which are also their file names, in binding order.
    static const std::array<std::string_view, 20>& Names();

    // Ready instances of every record, in the duel's binding order with the glow record in its place; the
    // records must outlive the container.
    void Bind(Platform::DiContainer& container, PlayGlowParameters& glow);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
