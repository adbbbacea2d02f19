/*
 * Builds, from generated meshes, materials and particle systems, the object tree that shows
 * affinities in the world. Build makes one branch each for crystals, slots and toasts, and every
 * branch holds a controller, a template and a separate container. The helpers above it assemble a
 * template part by part and hand the parts to its widget, which later switches and colours them.
 * Effects are started by turning objects on, so what is active or inactive in a template matters
 * as much as its looks.
 */
#include "duel/board/world/affinities/PlayAffinitiesBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "duel/board/world/affinities/view/PlayAffinityCrystalWidget.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotWidget.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotsController.h"
#include "duel/board/world/affinities/view/PlayAffinityToastsController.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities {

namespace {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

// A diamond lying flat, facing up.
std::shared_ptr<Platform::Mesh> AffinityDiamondMesh(const std::string& name, float width, float depth) {
    // Starts from a flat quad of the same size and moves its four corners to the middles of the
    // sides, so the quad's triangles serve the diamond too.
    auto mesh = Platform::Mesh::FlatQuad(width, depth, name);
    // A width of 0.7 and a depth of 0.9 give corners at x = 0.35 and -0.35 and at z = 0.45 and
    // -0.45.
    const float x = width / 2;
    const float z = depth / 2;
    mesh->Vertices = {{0, 0, -z}, {x, 0, 0}, {0, 0, z}, {-x, 0, 0}};
    // The corners were replaced after the quad was made, so the bounds are worked out again from
    // them.
    mesh->RecalculateBounds();
    return mesh;
}

// Makes a new material on each call, so a colour or opacity set on one part does not reach
// another. The transparent queue draws it after the opaque board, over which it has to blend.
std::shared_ptr<Platform::Material> AffinityMaterial(const char* shader, Platform::Color color) {
    auto material = Platform::Material::Create(shader);
    material->SetColor("_Color", color);
    material->SetRenderQueue(Platform::Material::TransparentQueue);
    return material;
}

// Adds one drawn part under the parent, raised by height along y. The heights keep overlapping
// flat parts apart: in the crystal, the concord overlay lies at 0.33, the crystal at 0.35 and the
// flash at 0.37, so they do not fight for the same depth.
Platform::MeshRenderer& AffinityRenderer(const std::string& name, Transform& parent, std::shared_ptr<Platform::Mesh> mesh,
                                         std::shared_ptr<Platform::Material> material, float height) {
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    object.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({std::move(material)});
    return renderer;
}

// Particles that play once when their object turns on; a loop keeps emitting while it is on.
Platform::ParticleSystem& AffinityParticles(const std::string& name, Transform& parent, Platform::Color color, float duration, bool loop,
                                            int count) {
    GameObject& object = GameObject::Create(name, parent);
    // Turns the emitter to face up, away from the flat board.
    object.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.Main.Loop = loop;
    // Makes activation the trigger: the widgets need no play call, but an object that is already
    // on has to go off and on again to repeat its effect.
    particles.Main.PlayOnAwake = true;
    particles.Main.Duration = duration;
    // A burst's particles are born at time 0 and live for the whole duration, so they end together
    // with the system. A loop uses a fixed 0.8 seconds.
    particles.Main.StartLifetime = loop ? 0.8f : duration;
    particles.Main.StartSpeed = loop ? 0.4f : 2.0f;
    particles.Main.StartSize = 0.25f;
    particles.Main.StartColor = color;
    // A loop emits 8 particles a second that live 0.8 seconds, so about six are alive at a time.
    // It ignores count, which is why the looping callers pass 0.
    particles.Emission.RateOverTime = loop ? 8.0f : 0.0f;
    if (!loop) particles.Emission.Bursts.push_back({0.0f, count});
    particles.Shape.Angle = 60.0f;
    // The white material adds no tint of its own, so the particles show their start colour until a
    // widget sets another.
    object.AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterial(AffinityMaterial("Particles/Standard Unlit", Platform::Color::White()));
    return particles;
}

// Expects a system made by AffinityParticles, which puts the renderer on the same object; the
// result is dereferenced without a null test.
Platform::Renderer& AffinityRendererOf(Platform::ParticleSystem& particles) {
    return *particles.GetGameObject().GetComponent<Platform::ParticleSystemRenderer>();
}

// Idle, Concord, Appearance and Break are siblings under the root, so the widget can switch one
// without touching the others. Concord stays out of Idle for that reason: its visibility is ruled
// by opacity, not by activation.
View::PlayAffinityCrystalWidget& AffinityCrystalTemplate(Transform& parent) {
    GameObject& object = GameObject::Create("CrystalTemplate", parent);
    GameObject& idle = GameObject::Create("Idle", object.GetTransform());
    auto& mesh = AffinityRenderer("Crystal", idle.GetTransform(), AffinityDiamondMesh("Crystal", 0.7f, 0.9f),
                                  AffinityMaterial("Unlit/Transparent", Platform::Color(0.85f, 0.9f, 1.0f, 0.9f)), 0.35f);
    auto& glow = AffinityParticles("Glow", idle.GetTransform(), Platform::Color::White(), 1.0f, true, 0);
    auto& electricity = AffinityParticles("Electricity", idle.GetTransform(), Platform::Color::White(), 1.0f, true, 0);
    auto& flash = AffinityRenderer("Flash", idle.GetTransform(), AffinityDiamondMesh("Flash", 0.5f, 0.5f),
                                   AffinityMaterial("Unlit/Transparent", Platform::Color(1.0f, 1.0f, 1.0f, 0.4f)), 0.37f);
    auto concordMaterial = AffinityMaterial("Unlit/Transparent", Platform::Color(1.0f, 0.85f, 0.3f, 0.8f));
    // Starts the overlay unseen. The widget's fade begins at the opacity it finds, so a crystal
    // without concord has nothing to fade when it first appears.
    concordMaterial->SetFloat(View::PlayAffinityCrystalWidget::OPACITY, 0.0f);
    auto& concord = AffinityRenderer("Concord", object.GetTransform(), AffinityDiamondMesh("Concord", 1.0f, 1.2f), concordMaterial, 0.33f);
    GameObject& appearance = GameObject::Create("Appearance", object.GetTransform());
    auto& appearanceParticles = AffinityParticles("AppearanceParticles", appearance.GetTransform(), Platform::Color::White(), 0.5f, false, 20);
    GameObject& breaking = GameObject::Create("Break", object.GetTransform());
    auto& left = AffinityParticles("BreakLeft", breaking.GetTransform(), Platform::Color::White(), 0.5f, false, 12);
    auto& right = AffinityParticles("BreakRight", breaking.GetTransform(), Platform::Color::White(), 0.5f, false, 12);
    auto& out = AffinityParticles("BreakOut", breaking.GetTransform(), Platform::Color::White(), 0.5f, false, 16);
    // Both groups hold bursts that play on activation, so they wait switched off until the widget
    // shows or breaks the crystal.
    appearance.SetActive(false);
    breaking.SetActive(false);
    auto& widget = object.AddComponent<View::PlayAffinityCrystalWidget>();
    // These pointers name the template's own objects. A copy of the template has to have them
    // remapped to its own children, which the widget's RemapReferences does.
    widget.SetParts({.Idle = &idle,
                     .IdleRenderer = &mesh,
                     .IdleParticlesRenderer = &AffinityRendererOf(glow),
                     .IdleElectricityParticlesRenderer = &AffinityRendererOf(electricity),
                     .IdleElectricityFlashRenderer = &flash,
                     .Concord = &concord,
                     .Appearance = &appearance,
                     .AppearanceParticles = &appearanceParticles,
                     .AppearanceParticlesRenderer = &AffinityRendererOf(appearanceParticles),
                     .Break = &breaking,
                     .BreakLeftParticles = &left,
                     .BreakLeftParticlesRenderer = &AffinityRendererOf(left),
                     .BreakRightParticlesRenderer = &AffinityRendererOf(right),
                     .BreakOutParticlesRenderer = &AffinityRendererOf(out)});
    return widget;
}

// A faint quad just above the tile, at 0.03, with a single burst of ten particles that plays when
// the object turns on.
View::PlayAffinitySlotWidget& AffinitySlotTemplate(Transform& parent) {
    GameObject& object = GameObject::Create("SlotTemplate", parent);
    auto& reflect = AffinityRenderer("Reflect", object.GetTransform(), Platform::Mesh::FlatQuad(2.4f, 3.4f, "Reflect"),
                                     AffinityMaterial("Unlit/Transparent", Platform::Color(1.0f, 1.0f, 1.0f, 0.25f)), 0.03f);
    auto& electricity = AffinityParticles("Electricity", object.GetTransform(), Platform::Color::White(), 0.5f, false, 10);
    auto& widget = object.AddComponent<View::PlayAffinitySlotWidget>();
    widget.SetParts(reflect, electricity, AffinityRendererOf(electricity));
    return widget;
}

// The canvas is laid out in large units and scaled by 0.01: 420 by 220 becomes 4.2 by 2.2 world
// units, and the font size of 64 becomes 0.64.
Platform::Text& AffinityToastTemplate(Transform& parent) {
    auto& rect = Platform::RectTransform::Create("ToastTemplate", parent);
    rect.SetSizeDelta({420.0f, 220.0f});
    rect.SetLocalScale(Vector3::One() * 0.01f);
    auto& canvas = rect.GetGameObject().AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::WorldSpace);
    auto& text = rect.GetGameObject().AddComponent<Platform::Text>();
    text.SetFontSize(64.0f);
    // Line breaks come from the text itself: PlayAffinitiesManager replaces the spaces by newlines
    // before it spawns a toast.
    text.SetWrapText(false);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetOutlineWidth(0.2f);
    return text;
}

}  // namespace

// Call it once for each world, since every call adds a new "Affinities" branch. The returned
// pointers do not own the controllers; they belong to their objects in the scene and are valid
// only as long as those live.
PlayAffinitiesViews PlayAffinitiesViews::Build(Transform& world) {
    GameObject& root = GameObject::Create("Affinities", world);
    GameObject& crystalsObject = GameObject::Create("Crystals", root.GetTransform());
    GameObject& crystalsContainer = GameObject::Create("Container", crystalsObject.GetTransform());
    auto& crystals = crystalsObject.AddComponent<View::PlayAffinityCrystalsController>();
    crystals.SetParts(AffinityCrystalTemplate(crystalsObject.GetTransform()), crystalsContainer.GetTransform());

    GameObject& slotsObject = GameObject::Create("Slots", root.GetTransform());
    GameObject& slotsContainer = GameObject::Create("Container", slotsObject.GetTransform());
    auto& slots = slotsObject.AddComponent<View::PlayAffinitySlotsController>();
    slots.SetParts(AffinitySlotTemplate(slotsObject.GetTransform()), slotsContainer.GetTransform());

    // Toasts lie flat above the board, as the power differences do, and rise toward the player.
    GameObject& toastsObject = GameObject::Create("Toasts", root.GetTransform());
    GameObject& toastsContainer = GameObject::Create("Container", toastsObject.GetTransform());
    // At 0.7 the toasts start above the crystal's meshes, the highest of which lies at 0.37.
    toastsContainer.GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
    toastsContainer.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& toasts = toastsObject.AddComponent<View::PlayAffinityToastsController>();
    toasts.SetParts(AffinityToastTemplate(toastsObject.GetTransform()), toastsContainer.GetTransform());
    return {&crystals, &slots, &toasts};
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities
