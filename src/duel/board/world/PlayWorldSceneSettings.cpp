/*
 * Reads the world scene's view values from a parameters file into one record and turns a cell's
 * indices into a place on the table. Load opens the file through a ParametersReader, which gathers
 * the outcome of the reads, so success is judged once after the last of them instead of after
 * every line. The caller gets a complete record or nothing, never a half-filled one. CellCentre
 * works on a loaded record, because it depends on CellSpacing.
 */
#include "duel/board/world/PlayWorldSceneSettings.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World {

// Needs one read for every field of the struct, under a key spelled like the field. A field added
// to the struct without a line here would keep its default and raise no error.
std::optional<PlayWorldSceneSettings> PlayWorldSceneSettings::Load(const std::string& path) {
    auto reader = Root::Parameters::ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayWorldSceneSettings record;
    reader->Float("CameraFieldOfView", record.CameraFieldOfView);
    reader->Vector3("CameraRigPosition", record.CameraRigPosition);
    reader->Float("CameraRigScale", record.CameraRigScale);
    reader->Color("BackgroundColor", record.BackgroundColor);
    reader->Color("AmbientColor", record.AmbientColor);
    reader->Vector3("DirectionalLightAngles", record.DirectionalLightAngles);
    reader->Color("DirectionalLightColor", record.DirectionalLightColor);
    reader->Float("DirectionalLightIntensity", record.DirectionalLightIntensity);
    reader->Vector3("FieldLightPosition", record.FieldLightPosition);
    reader->Float("FieldLightRange", record.FieldLightRange);
    reader->Float("FieldLightIntensity", record.FieldLightIntensity);
    reader->Vector3("PointLight1Position", record.PointLight1Position);
    reader->Vector3("PointLight2Position", record.PointLight2Position);
    reader->Color("PointLightColor", record.PointLightColor);
    reader->Float("PointLightIntensity", record.PointLightIntensity);
    reader->Float("PointLightRange", record.PointLightRange);
    // CellSpacing.x runs along world x and CellSpacing.y along world z, as CellCentre uses them.
    reader->Vector2("CellSpacing", record.CellSpacing);
    reader->Float("TileScale", record.TileScale);
    reader->Color("TileColor", record.TileColor);
    reader->Color("TileControlledColor", record.TileControlledColor);
    reader->Vector2("BoardSize", record.BoardSize);
    reader->Color("BoardStandaloneColor", record.BoardStandaloneColor);
    reader->Color("BoardMobileColor", record.BoardMobileColor);
    reader->Color("MossColor", record.MossColor);
    reader->Color("TableColor", record.TableColor);
    reader->Float("MarksAltitude", record.MarksAltitude);
    reader->Curve("MarksBobbingAltitude", record.MarksBobbingAltitude);
    reader->Curve("MarksBobbingEasing", record.MarksBobbingEasing);
    reader->Float("MarksBobbingDuration", record.MarksBobbingDuration);
    reader->Vector3("FlightStart", record.FlightStart);
    reader->Vector3("FlightMiddle", record.FlightMiddle);
    reader->Vector3("FlightAbove", record.FlightAbove);
    reader->Vector3("DecorationPosition", record.DecorationPosition);
    reader->Vector3("RotatorAxes", record.RotatorAxes);
    reader->Float("RotatorSpeed", record.RotatorSpeed);
    reader->Vector3("HandPosition", record.HandPosition);
    reader->Float("HandScale", record.HandScale);
    reader->Vector3("HandCardColliderSize", record.HandCardColliderSize);
    reader->Vector3("OverflowStart", record.OverflowStart);
    reader->Vector3("OverflowEnd", record.OverflowEnd);
    reader->Float("OverflowScale", record.OverflowScale);
    reader->Float("OverflowDuration", record.OverflowDuration);
    reader->Curve("OverflowEasing", record.OverflowEasing);
    reader->Float("OverflowDissolveDelay", record.OverflowDissolveDelay);
    reader->Float("OverflowDissolveDuration", record.OverflowDissolveDuration);
    // Tests the ranges only when the reads succeeded: a field that could not be read may still
    // hold its default 0, and would then be reported for its range as well.
    if (reader->Ok() && (record.CameraRigScale <= 0.0f || record.TileScale <= 0.0f || record.MarksBobbingDuration <= 0.0f))
        reader->Fail("CameraRigScale, TileScale and MarksBobbingDuration must be above 0");
    // Catches both a failed read and the range failure just above.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Centres a grid of four by four cells, indices 0 to 3, on the origin. With a CellSpacing.x of 2,
// x = 0 gives -3, x = 1 gives -1 and x = 3 gives 3. Indices are not checked, so others give places
// beyond the board.
Platform::Vector3 PlayWorldSceneSettings::CellCentre(int x, int y) const {
    return {(static_cast<float>(x) - 1.5f) * CellSpacing.x, 0.0f, (static_cast<float>(y) - 1.5f) * CellSpacing.y};
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
