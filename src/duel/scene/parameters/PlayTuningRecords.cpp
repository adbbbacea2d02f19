/*
 * Gathers the duel's twenty tuning records at start and later hands them to the dependency
 * container. Load builds each file path with PathOf, lets the record's own type parse the file,
 * and stops at the first one that fails. Bind then registers each loaded record under its type,
 * together with a glow record that the caller provides. The records stay owned by the
 * PlayTuningRecords object, so it has to be loaded before Bind and kept alive while the container
 * is in use.
 */
#include "duel/scene/parameters/PlayTuningRecords.h"

#include <filesystem>
#include <utility>

#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/di/DiContainer.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

namespace {

// T is deduced from out, so the member passed in decides which Load runs, while name decides only
// which file is opened. The compiler can't check that the two belong together: a wrong name would
// have one record's parser read another record's file.
template <class T>
bool ReadTuningRecord(const std::string& folder, std::string_view name, T& out) {
    auto read = T::Load(PlayTuningRecords::PathOf(folder, name));
    if (!read) return false;
    // Reached only after a successful read, so on failure out keeps the value it had before the
    // call.
    out = std::move(*read);
    return true;
}

}  // namespace

// With "data" and "PlaySwordParameters" this gives "data/duel/PlaySwordParameters.json", using the
// platform's own separator between the parts. The name is copied into a string first so that the
// extension can be appended to it.
std::string PlayTuningRecords::PathOf(const std::string& readOnlyDataFolder, std::string_view name) {
    return (std::filesystem::path(readOnlyDataFolder) / FOLDER / (std::string(name) + ".json")).string();
}

// The same names in the same order as the reads in Load, but kept as a separate list: a new record
// needs an entry here, a read in Load and a line in Bind. The size needs raising too, since one
// name too many does not compile, while one too few compiles and leaves an empty name at the end.
// The array is built on the first call, and the returned reference stays valid from then on.
const std::array<std::string_view, 20>& PlayTuningRecords::Names() {
    static const std::array<std::string_view, 20> names = {
        "PlayHandParameters",
        "PlayBoardParameters",
        "PlayAttackParameters",
        "PlayCaptureParameters",
        "PlayMulliganParameters",
        "PlayAffinityParameters",
        "PlaySwordParameters",
        "PlayCameraParameters",
        "PlayFieldParameters",
        "PlayTotemsParameters",
        "PlayCardSelectionParameters",
        "PlayBlastSlotsParameters",
        "PlayBlastBarParameters",
        "BlastFireballParameters",
        "BlastDroneParameters",
        "BlastWaveParameters",
        "BlastHackParameters",
        "BlastDrawOfFateParameters",
        "PlayEndVictoryParameters",
        "PlayEndDefeatParameters"};
    return names;
}

// The && chain reads from top to bottom and ends at the first false. If the sword file, seventh in
// the chain, is invalid, the six before it have been read, the thirteen after it are not opened,
// and the partly filled records object is dropped.
std::optional<PlayTuningRecords> PlayTuningRecords::Load(const std::string& folder) {
    PlayTuningRecords records;
    // The first failure stops the reading, so the start reports one file.
    if (!(ReadTuningRecord(folder, "PlayHandParameters", records.Hand) &&
          ReadTuningRecord(folder, "PlayBoardParameters", records.Board) &&
          ReadTuningRecord(folder, "PlayAttackParameters", records.Attack) &&
          ReadTuningRecord(folder, "PlayCaptureParameters", records.Capture) &&
          ReadTuningRecord(folder, "PlayMulliganParameters", records.Mulligan) &&
          ReadTuningRecord(folder, "PlayAffinityParameters", records.Affinity) &&
          ReadTuningRecord(folder, "PlaySwordParameters", records.Sword) &&
          ReadTuningRecord(folder, "PlayCameraParameters", records.Camera) &&
          ReadTuningRecord(folder, "PlayFieldParameters", records.Field) &&
          ReadTuningRecord(folder, "PlayTotemsParameters", records.Totems) &&
          ReadTuningRecord(folder, "PlayCardSelectionParameters", records.CardSelection) &&
          ReadTuningRecord(folder, "PlayBlastSlotsParameters", records.BlastSlots) &&
          ReadTuningRecord(folder, "PlayBlastBarParameters", records.BlastBar) &&
          ReadTuningRecord(folder, "BlastFireballParameters", records.Fireball) &&
          ReadTuningRecord(folder, "BlastDroneParameters", records.Drone) &&
          ReadTuningRecord(folder, "BlastWaveParameters", records.Wave) &&
          ReadTuningRecord(folder, "BlastHackParameters", records.Hack) &&
          ReadTuningRecord(folder, "BlastDrawOfFateParameters", records.DrawOfFate) &&
          ReadTuningRecord(folder, "PlayEndVictoryParameters", records.EndVictory) &&
          ReadTuningRecord(folder, "PlayEndDefeatParameters", records.EndDefeat)))
        return std::nullopt;
    return records;
}

// Binding is by type, so each record needs a type of its own to be told apart. The instances are
// this object's own members: call it on the long-lived object, not on a temporary copy.
void PlayTuningRecords::Bind(Platform::DiContainer& container, PlayGlowParameters& glow) {
    container.Bind<PlayHandParameters>().FromInstance(Hand);
    container.Bind<PlayBoardParameters>().FromInstance(Board);
    container.Bind<PlayAttackParameters>().FromInstance(Attack);
    container.Bind<PlayCaptureParameters>().FromInstance(Capture);
    container.Bind<PlayMulliganParameters>().FromInstance(Mulligan);
    container.Bind<PlayAffinityParameters>().FromInstance(Affinity);
    container.Bind<PlaySwordParameters>().FromInstance(Sword);
    container.Bind<PlayCameraParameters>().FromInstance(Camera);
    // Not one of the twenty records that Load reads; the caller owns it, and it must outlive the
    // container just as they must.
    container.Bind<PlayGlowParameters>().FromInstance(glow);
    container.Bind<PlayFieldParameters>().FromInstance(Field);
    container.Bind<PlayTotemsParameters>().FromInstance(Totems);
    container.Bind<PlayCardSelectionParameters>().FromInstance(CardSelection);
    container.Bind<PlayBlastSlotsParameters>().FromInstance(BlastSlots);
    container.Bind<PlayBlastBarParameters>().FromInstance(BlastBar);
    container.Bind<Blasts::BlastFireballParameters>().FromInstance(Fireball);
    container.Bind<Blasts::BlastDroneParameters>().FromInstance(Drone);
    container.Bind<Blasts::BlastWaveParameters>().FromInstance(Wave);
    container.Bind<Blasts::BlastHackParameters>().FromInstance(Hack);
    container.Bind<Blasts::BlastDrawOfFateParameters>().FromInstance(DrawOfFate);
    container.Bind<PlayEndVictoryParameters>().FromInstance(EndVictory);
    container.Bind<PlayEndDefeatParameters>().FromInstance(EndDefeat);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
