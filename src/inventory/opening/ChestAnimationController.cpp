/*
 * Poses and animates the chest through handles to scene objects. SetParts supplies them,
 * ResetTransform places the chest below its start marker, and each async method runs one tween
 * that its caller can await. The tweens compute their values from markers or constants rather than
 * from the chest's current pose, so a stage begun before the previous one has finished makes the
 * chest jump. Apparition, travelling and exit all write the root's position and therefore have to
 * run one after another. A part that no longer resolves is skipped.
 */
#include "inventory/opening/ChestAnimationController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

using Platform::Handle;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;
using Utils::Easing;
using Utils::Interpolation;

namespace {

// Shared by ResetTransform and RotationAsync, so the turn begins at exactly the yaw the reset
// left.
Quaternion StartYaw() { return Quaternion::Euler(0.0f, ChestAnimationController::START_YAW, 0.0f); }

// Null stands for a lost renderer, a negative index and an index past the end alike: with two
// materials, index 1 gives the second and index 2 gives null.
std::shared_ptr<Platform::Material> SlotOf(const IndexedRenderer& slot) {
    Platform::Renderer* renderer = slot.Renderer.Get();
    if (!renderer || slot.Index < 0) return nullptr;
    const auto& materials = renderer->GetMaterials();
    return static_cast<size_t>(slot.Index) < materials.size() ? materials[static_cast<size_t>(slot.Index)] : nullptr;
}

}  // namespace

void ChestAnimationController::SetParts(Parts parts) { _parts = std::move(parts); }

// A handle added to Parts has to be added here too, or it keeps its old target. Index needs no
// remapping because it is a position in the renderer's material list.
void ChestAnimationController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.ChestAndBase, _parts.Start, _parts.End, _parts.RightDoor, _parts.LeftDoor, _parts.DoorParticles,
                 _parts.ChestExtension);
    for (IndexedRenderer& slot : _parts.ColoredNeonRenderers) map.Remap(slot.Renderer);
    for (IndexedRenderer& slot : _parts.ChestMatRenderers) map.Remap(slot.Renderer);
}

void ChestAnimationController::ResetTransform() {
    if (Transform* root = _parts.ChestAndBase.Get()) {
        // With the start marker at height 10 the chest waits at -290, the same point
        // ApparitionAsync computes for t = 0, so the rise begins without a jump.
        if (const Transform* start = _parts.Start.Get())
            root->SetPosition(start->Position() - Vector3::Up() * START_DEPTH);
        root->SetLocalRotation(StartYaw());
    }
    // A zero local position is the closed pose of either door.
    if (Transform* door = _parts.RightDoor.Get()) door->SetLocalPosition(Vector3::Zero());
    if (Transform* door = _parts.LeftDoor.Get()) door->SetLocalPosition(Vector3::Zero());
    SetLightDeployment(LIGHT_HIDDEN);
}

// Runs once per frame of LightDeploymentAsync. The value falls as the light comes out:
// LIGHT_HIDDEN is 190 and LIGHT_DEPLOYED is 18.
void ChestAnimationController::SetLightDeployment(float value) {
    for (const IndexedRenderer& slot : _parts.ColoredNeonRenderers)
        if (auto material = SlotOf(slot)) material->SetFloat("_Distance", value);
}

void ChestAnimationController::SetExtended(bool extended) {
    if (Platform::GameObject* extension = _parts.ChestExtension.Get()) extension->SetActive(extended);
}

// Touches a different shader property than SetLightDeployment, so the colour can change before or
// during the deployment without disturbing it.
void ChestAnimationController::SetNeonColor(Platform::Color color) {
    for (const IndexedRenderer& slot : _parts.ColoredNeonRenderers)
        if (auto material = SlotOf(slot)) material->SetColor("_EmissionColor", color);
}

void ChestAnimationController::SetChestMaterial(const std::shared_ptr<Platform::Material>& material) {
    // A null material leaves the chest with the one it has.
    if (!material) return;
    for (const IndexedRenderer& slot : _parts.ChestMatRenderers) {
        Platform::Renderer* renderer = slot.Renderer.Get();
        if (!renderer || slot.Index < 0) continue;
        // The renderer takes its materials back as a whole list, so one entry is replaced in a
        // copy. The list is read again for each slot, which lets two slots on the same renderer
        // both keep their change.
        std::vector<std::shared_ptr<Platform::Material>> materials = renderer->GetMaterials();
        if (static_cast<size_t>(slot.Index) >= materials.size()) continue;
        materials[static_cast<size_t>(slot.Index)] = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
}

// Each tween reads its handles every frame: the chest may be unloaded while one runs.
Platform::Task<> ChestAnimationController::TravellingAsync(float seconds, Platform::CancellationToken token) {
    // The tween works on its own copy of the handles, so a later SetParts does not redirect it
    // halfway.
    Parts parts = _parts;
    auto tween = Interpolation::Async(
        [parts](float t) {
            Transform* root = parts.ChestAndBase.Get();
            const Transform* start = parts.Start.Get();
            const Transform* end = parts.End.Get();
            // A frame without all three objects changes nothing, which avoids a pose mixed from
            // old and new values.
            if (!root || !start || !end) return;
            root->SetPosition(Vector3::Lerp(start->Position(), end->Position(), t));
            root->SetRotation(Quaternion::Lerp(start->Rotation(), end->Rotation(), t));
            root->SetLocalScale(Vector3::Lerp(start->LocalScale(), end->LocalScale(), t));
        },
        0.0f, 1.0f, seconds, Easing::EasingFunction::EaseInOutQuint, std::move(token));
    co_await tween;
}

Platform::Task<> ChestAnimationController::ApparitionAsync(float seconds, Platform::CancellationToken token) {
    Parts parts = _parts;
    auto tween = Interpolation::Async(
        [parts](float t) {
            Transform* root = parts.ChestAndBase.Get();
            const Transform* start = parts.Start.Get();
            if (!root || !start) return;
            const Vector3 target = start->Position();
            // At an eased t of 0.5 the chest is 150 below the start marker, and at 1 it sits on
            // it.
            root->SetPosition(Vector3::Lerp(target - Vector3::Up() * START_DEPTH, target, t));
        },
        0.0f, 1.0f, seconds, Easing::EasingFunction::EaseOutQuint, std::move(token));
    co_await tween;
}

Platform::Task<> ChestAnimationController::RotationAsync(float seconds, Platform::CancellationToken token) {
    Handle<Transform> root = _parts.ChestAndBase;
    auto tween = Interpolation::Async(
        [root](float t) {
            if (Transform* chest = root.Get()) chest->SetLocalRotation(Quaternion::Lerp(StartYaw(), Quaternion::Identity(), t));
        },
        0.0f, 1.0f, seconds, Easing::EasingFunction::EaseInOutQuint, std::move(token));
    co_await tween;
}

Platform::Task<> ChestAnimationController::LightDeploymentAsync(float seconds, Platform::CancellationToken token) {
    // The callback goes through SetLightDeployment and so needs the controller itself. A handle is
    // captured instead of this because the component may be destroyed while the tween runs.
    Handle<ChestAnimationController> self(this);
    auto tween = Interpolation::Async(
        [self](float value) {
            if (ChestAnimationController* chest = self.Get()) chest->SetLightDeployment(value);
        },
        LIGHT_HIDDEN, LIGHT_DEPLOYED, seconds, Easing::EasingFunction::Linear, std::move(token));
    co_await tween;
}

Platform::Task<> ChestAnimationController::ExitAsync(float seconds, Platform::CancellationToken token) {
    Parts parts = _parts;
    auto tween = Interpolation::Async(
        [parts](float t) {
            Transform* root = parts.ChestAndBase.Get();
            const Transform* end = parts.End.Get();
            if (!root || !end) return;
            const Vector3 from = end->Position();
            // Sinks from the end marker, where TravellingAsync leaves the chest: 30 below it at an
            // eased t of 0.5, and 60 below at the end.
            root->SetPosition(Vector3::Lerp(from, from - Vector3::Up() * EXIT_DEPTH, t));
        },
        0.0f, 1.0f, seconds, Easing::EasingFunction::EaseInQuint, std::move(token));
    co_await tween;
}

void ChestAnimationController::PlayDoorParticles() {
    if (Platform::ParticleSystem* particles = _parts.DoorParticles.Get()) particles->Play();
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
