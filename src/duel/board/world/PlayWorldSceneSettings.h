#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World {

// What the duel world's editor would have set on its objects: the camera's lens and rig, the lights,
// the board's size and colours, the capture marks' bobbing, the placement legs and a turning decoration.
// Read from "data/duel/PlayWorldScene.json"; every field is required.
struct PlayWorldSceneSettings {
    static constexpr std::string_view LOG = "PlayWorldScene";
    static constexpr std::string_view FILE = "duel/PlayWorldScene.json";

    float CameraFieldOfView = 0.0f;
    Platform::Vector3 CameraRigPosition;
    float CameraRigScale = 0.0f;
    Platform::Color BackgroundColor;
    Platform::Color AmbientColor;
    Platform::Vector3 DirectionalLightAngles;
    Platform::Color DirectionalLightColor;
    float DirectionalLightIntensity = 0.0f;
    Platform::Vector3 FieldLightPosition;
    float FieldLightRange = 0.0f;
    float FieldLightIntensity = 0.0f;
    Platform::Vector3 PointLight1Position;
    Platform::Vector3 PointLight2Position;
    Platform::Color PointLightColor;
    float PointLightIntensity = 0.0f;
    float PointLightRange = 0.0f;
    Platform::Vector2 CellSpacing;
    float TileScale = 0.0f;
    Platform::Color TileColor;
    Platform::Color TileControlledColor;
    Platform::Vector2 BoardSize;
    Platform::Color BoardStandaloneColor;
    Platform::Color BoardMobileColor;
    Platform::Color MossColor;
    Platform::Color TableColor;
    float MarksAltitude = 0.0f;
    Platform::AnimationCurve MarksBobbingAltitude;
    Platform::AnimationCurve MarksBobbingEasing;
    float MarksBobbingDuration = 0.0f;
    Platform::Vector3 FlightStart;
    Platform::Vector3 FlightMiddle;
    Platform::Vector3 FlightAbove;
    Platform::Vector3 DecorationPosition;
    Platform::Vector3 RotatorAxes;
    float RotatorSpeed = 0.0f;
    // The hand rides with the camera: its place and scale in the camera's space, and its cards' collider.
    Platform::Vector3 HandPosition;
    float HandScale = 0.0f;
    Platform::Vector3 HandCardColliderSize;
    // The lost card of a full hand: its flight in the camera's space, then its dissolve.
    Platform::Vector3 OverflowStart;
    Platform::Vector3 OverflowEnd;
    float OverflowScale = 0.0f;
    float OverflowDuration = 0.0f;
    Platform::AnimationCurve OverflowEasing;
    float OverflowDissolveDelay = 0.0f;
    float OverflowDissolveDuration = 0.0f;

    // Absent, with one error line naming the file, when it is missing or a field is absent or malformed.
    static std::optional<PlayWorldSceneSettings> Load(const std::string& path);

    // The centre of a board cell on the table, before any tile moves.
    Platform::Vector3 CellCentre(int x, int y) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
