#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "duel/scene/parameters/PlayEndVictoryParameters.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The duel's tuning records, one file each under "duel/" of the read-only data folder, read and checked
// at start with the other records; the duel root binds them for its scenes.
struct PlayTuningRecords {
    static constexpr std::string_view LOG = "PlayTuningRecords";
    static constexpr std::string_view FOLDER = "duel";

    PlayEndVictoryParameters EndVictory;
    PlayEndDefeatParameters EndDefeat;

    // Absent, with one error line naming the first file that is missing or invalid.
    static std::optional<PlayTuningRecords> Load(const std::string& readOnlyDataFolder);
    // "<folder>/duel/<name>.json".
    static std::string PathOf(const std::string& readOnlyDataFolder, std::string_view name);

    // Ready instances of every record; the records must outlive the container.
    void Bind(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
