#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

// One material slot of a renderer. Changes go to the renderer's own copy of that material, never to a
// material other renderers share.
struct IndexedRenderer {
    Platform::Handle<Platform::Renderer> Renderer;
    int Index = 0;
};

// The 3D chest: rises into view, turns, lights its neon, travels to its end pose, opens its doors in
// particles and sinks out. Start and end values are read from the markers on every frame.
class ChestAnimationController : public Platform::MonoBehaviour {
public:
    static constexpr float START_DEPTH = 300.0f;
    static constexpr float EXIT_DEPTH = 60.0f;
    static constexpr float START_YAW = 21.0f;
    static constexpr float LIGHT_HIDDEN = 190.0f;
    static constexpr float LIGHT_DEPLOYED = 18.0f;

    struct Parts {
        Platform::Handle<Platform::Transform> ChestAndBase;
        Platform::Handle<Platform::Transform> Start;
        Platform::Handle<Platform::Transform> End;
        Platform::Handle<Platform::Transform> RightDoor;
        Platform::Handle<Platform::Transform> LeftDoor;
        Platform::Handle<Platform::ParticleSystem> DoorParticles;
        Platform::Handle<Platform::GameObject> ChestExtension;
        std::vector<IndexedRenderer> ColoredNeonRenderers;
        std::vector<IndexedRenderer> ChestMatRenderers;
    };

    ChestAnimationController() = default;
    ChestAnimationController(const ChestAnimationController& other) = default;
    void SetParts(Parts parts);

    // The hidden start pose: below the start point, turned, doors closed, neon light drawn in.
    void ResetTransform();
    void SetLightDeployment(float value);
    void SetExtended(bool extended);
    void SetNeonColor(Platform::Color color);
    void SetChestMaterial(const std::shared_ptr<Platform::Material>& material);

    Platform::Task<> TravellingAsync(float seconds, Platform::CancellationToken token);
    Platform::Task<> ApparitionAsync(float seconds, Platform::CancellationToken token);
    Platform::Task<> RotationAsync(float seconds, Platform::CancellationToken token);
    Platform::Task<> LightDeploymentAsync(float seconds, Platform::CancellationToken token);
    Platform::Task<> ExitAsync(float seconds, Platform::CancellationToken token);
    void PlayDoorParticles();

protected:
    void Awake() override { ResetTransform(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
