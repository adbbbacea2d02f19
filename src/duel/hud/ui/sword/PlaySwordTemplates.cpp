/*
 * Builds the sword and its impact burst in code and registers a factory for each under its key.
 * The sword carries a blade mesh, an animator with a single timed state, a swing component and a
 * child object with a trail. The animator serves as the clock: while it is enabled, the swing
 * reads its normalized time every frame and turns it into a local position. Both the animator and
 * the trail start switched off, so a new sword rests until something enables them.
 */
#include "duel/hud/ui/sword/PlaySwordTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/content/ContentBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

namespace {

// A flat blade with its hilt at the origin and its point along +z.
std::shared_ptr<Platform::Mesh> SwordBladeMesh() {
    auto mesh = Platform::Mesh::Create("PlaySwordBlade");
    // Two corners behind the hilt at z -0.1, two shoulders at 0.7 and the point at 0.85, listed
    // around the outline. This order is what the UV and triangle lists below index.
    mesh->Vertices = {{-0.06f, 0.0f, -0.1f}, {0.06f, 0.0f, -0.1f}, {0.06f, 0.0f, 0.7f}, {0.0f, 0.0f, 0.85f}, {-0.06f, 0.0f, 0.7f}};
    mesh->UV = {{0, 0}, {1, 0}, {1, 0.9f}, {0.5f, 1}, {0, 0.9f}};
    // One normal for each of the five vertices; the count has to follow if a vertex is added.
    mesh->Normals.assign(5, Platform::Vector3::Up());
    // The first two triangles make the rectangle and the third the point. All three wind the same
    // way, with their cross product along +y like the normals, so a swapped pair would turn that
    // piece over.
    mesh->Triangles = {0, 2, 1, 0, 4, 2, 4, 3, 2};
    mesh->RecalculateBounds();
    return mesh;
}

Platform::GameObject& SwordObject(Platform::Transform* parent) {
    Platform::GameObject& root = parent ? Platform::GameObject::Create("PlaySword", *parent) : Platform::GameObject::Create("PlaySword");
    root.AddComponent<Platform::MeshFilter>().SharedMesh = SwordBladeMesh();
    auto material = Platform::Material::Create("Unlit/Color");
    material->SetColor("_Color", {0.92f, 0.92f, 1.0f, 1.0f});
    root.AddComponent<Platform::MeshRenderer>().SetSharedMaterials({material});
    auto& animator = root.AddComponent<Platform::Animator>();
    // The state is given just a name and a length; the movement itself is computed in
    // PlaySwordSwing::Update.
    animator.AddState(std::string(PlaySwordTemplates::CLIP), PlaySwordTemplates::CLIP_SECONDS);
    animator.SetDefaultState(std::string(PlaySwordTemplates::CLIP));
    // Played when the attack turns it on.
    animator.SetEnabled(false);
    root.AddComponent<PlaySwordSwing>().Animator = animator;
    Platform::GameObject& tip = Platform::GameObject::Create("Trail", root.GetTransform());
    // Slightly short of the blade's point at 0.85, so the streak starts inside the blade.
    tip.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.8f});
    auto& trail = tip.AddComponent<Platform::TrailRenderer>();
    trail.Time = 0.25f;
    trail.StartWidth = 0.08f;
    trail.EndWidth = 0.0f;
    trail.MinVertexDistance = 0.02f;
    trail.Emitting = false;
    auto trailMaterial = Platform::Material::Create("Particles/Alpha Blended");
    trailMaterial->SetColor("_Color", {0.7f, 0.85f, 1.0f, 0.6f});
    trail.SetSharedMaterials({trailMaterial});
    return root;
}

Platform::GameObject& ImpactObject(Platform::Transform* parent) {
    Platform::GameObject& root =
        parent ? Platform::GameObject::Create("PlaySwordImpact", *parent) : Platform::GameObject::Create("PlaySwordImpact");
    auto& particles = root.AddComponent<Platform::ParticleSystem>();
    particles.Main.Duration = 0.4f;
    particles.Main.Loop = false;
    particles.Main.StartLifetime = 0.35f;
    particles.Main.StartSpeed = 2.5f;
    particles.Main.StartSize = 0.12f;
    particles.Main.StartColor = {1.0f, 0.8f, 0.35f, 1.0f};
    particles.Emission.RateOverTime = 0.0f;
    particles.Emission.Bursts = {{0.0f, 24}};
    particles.Shape.Angle = 80.0f;
    auto material = Platform::Material::Create("Particles/Standard Unlit");
    particles.GetGameObject().AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterials({material});
    return root;
}

}  // namespace

// Writes the whole local position, so while the animator is enabled any other offset given to this
// object is overwritten on the next frame.
void PlaySwordSwing::Update() {
    auto* animator = Animator.Get();
    if (!animator || !animator->IsEnabledSelf()) return;
    // Normalized time can run past 1 once the clip is over; without the clamp the sword would keep
    // drifting backwards.
    const float t = std::clamp(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f, 1.0f);
    // Up in the first half, drawn back in the second: the speed at the end is what the flight starts at.
    const float rise = std::min(1.0f, t * 2.0f) * RISE;
    // With RISE 0.5 and DRAW_BACK 0.3, t = 0.25 gives rise 0.25 and back 0, t = 0.75 gives rise
    // 0.5 and back 0.15, and t = 1 ends at 0.5 and 0.3.
    const float back = std::max(0.0f, t * 2.0f - 1.0f) * DRAW_BACK;
    GetTransform().SetLocalPosition({0.0f, rise, -back});
}

// Each key is tested on its own, so a repeated call adds nothing and a template already registered
// under a key is kept.
void PlaySwordTemplates::Register() {
    if (!Platform::ContentTemplate::IsRegistered(SWORD))
        Platform::ContentTemplate::Register(std::string(SWORD), [](Platform::Transform* parent) -> Platform::GameObject& { return SwordObject(parent); });
    if (!Platform::ContentTemplate::IsRegistered(IMPACT))
        Platform::ContentTemplate::Register(std::string(IMPACT),
                                            [](Platform::Transform* parent) -> Platform::GameObject& { return ImpactObject(parent); });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
