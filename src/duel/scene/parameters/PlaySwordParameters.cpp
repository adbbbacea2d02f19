/*
 * Turns one JSON file into a sword record in three steps: open the file, read twelve keys into a
 * local record, then check the reader once. The caller gets either the whole record or nothing.
 */
#include "duel/scene/parameters/PlaySwordParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlaySwordParameters> PlaySwordParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlaySwordParameters record;
    reader->Float("HeaderPlaneDistanceDelta", record.HeaderPlaneDistanceDelta);
    reader->Float("FooterPlaneDistanceDelta", record.FooterPlaneDistanceDelta);
    // Read with Int because the member is an int; the other plain numbers here are floats.
    reader->Int("FramesCount", record.FramesCount);
    reader->Float("Acceleration", record.Acceleration);
    reader->Curve("AccelerationEasing", record.AccelerationEasing);
    reader->Curve("RotationEasing", record.RotationEasing);
    reader->Float("OpponentTravelingLength", record.OpponentTravelingLength);
    reader->Float("OpponentTravelingDuration", record.OpponentTravelingDuration);
    reader->Curve("OpponentTravelingEasing", record.OpponentTravelingEasing);
    reader->Vector3("CameraShakeDirection", record.CameraShakeDirection);
    reader->Float("CameraShakeDuration", record.CameraShakeDuration);
    reader->Float("CameraShakeMagnitude", record.CameraShakeMagnitude);
    // The reads above drop any result of their own, so this single check is what keeps a
    // half-filled record from reaching the caller.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
