#include "duel/scene/parameters/PlayTuningRecords.h"

#include <filesystem>
#include <utility>

#include "platform/di/DiContainer.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

namespace {

template <class T>
bool ReadTuningRecord(const std::string& folder, std::string_view name, T& out) {
    auto read = T::Load(PlayTuningRecords::PathOf(folder, name));
    if (!read) return false;
    out = std::move(*read);
    return true;
}

}  // namespace

std::string PlayTuningRecords::PathOf(const std::string& readOnlyDataFolder, std::string_view name) {
    return (std::filesystem::path(readOnlyDataFolder) / FOLDER / (std::string(name) + ".json")).string();
}

std::optional<PlayTuningRecords> PlayTuningRecords::Load(const std::string& folder) {
    PlayTuningRecords records;
    if (!ReadTuningRecord(folder, "PlayEndVictoryParameters", records.EndVictory) ||
        !ReadTuningRecord(folder, "PlayEndDefeatParameters", records.EndDefeat))
        return std::nullopt;
    return records;
}

void PlayTuningRecords::Bind(Platform::DiContainer& container) {
    container.Bind<PlayEndVictoryParameters>().FromInstance(EndVictory);
    container.Bind<PlayEndDefeatParameters>().FromInstance(EndDefeat);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
