/*
 * Builds the affinity record from a JSON file in one pass. Load opens a reader, copies each named
 * field into a local record and hands that record out only if the reader still reports success.
 * The two participant blocks are filled through nested readers that share the same failure state.
 */
#include "duel/scene/parameters/PlayAffinityParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayAffinityParameters> PlayAffinityParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayAffinityParameters record;
    // The results of these reads can go unchecked: the first failure sticks, and later reads fail
    // quietly until Ok is tested.
    reader->Curve("AppearanceColorEasing", record.AppearanceColorEasing);
    reader->Float("BreakDuration", record.BreakDuration);
    reader->Curve("BreakEasing", record.BreakEasing);
    reader->Float("AfterbreakDuration", record.AfterbreakDuration);
    reader->Curve("AfterbreakEasing", record.AfterbreakEasing);
    reader->Curve("FadeEasing", record.FadeEasing);
    reader->Float("ReflectDuration", record.ReflectDuration);
    reader->Curve("ReflectEasing", record.ReflectEasing);
    // A bad field in this object is reported with a "Player." prefix and fails the outer reader
    // too, so the single test at the end covers both participants.
    PlayParticipantAffinityParameters::Read(reader->Child("Player"), record.Player);
    PlayParticipantAffinityParameters::Read(reader->Child("Opponent"), record.Opponent);
    reader->Gradient("ToastCreationGradient", record.ToastCreationGradient);
    reader->Gradient("ToastDeletionGradient", record.ToastDeletionGradient);
    reader->Color("ToastCreationOutline", record.ToastCreationOutline);
    reader->Color("ToastCreationGlow", record.ToastCreationGlow);
    reader->Color("ToastDeletionOutline", record.ToastDeletionOutline);
    reader->Color("ToastDeletionGlow", record.ToastDeletionGlow);
    reader->Curve("ToastMoveEasing", record.ToastMoveEasing);
    reader->Curve("ToastAlphaEasing", record.ToastAlphaEasing);
    reader->Float("ToastDuration", record.ToastDuration);
    reader->Float("ToastLength", record.ToastLength);
    reader->Vector2("ToastShift", record.ToastShift);
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
