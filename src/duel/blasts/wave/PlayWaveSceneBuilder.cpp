/*
 * Builds the scene objects for the wave blast in code and returns their four controllers: ball,
 * orbs, sparks and effects. PlayWaveSceneSettings::Load reads and checks the sizes and colours,
 * and BuildWaveViews then passes them to one builder per controller. Each builder creates a named
 * object under the root, adds meshes, colliders or particles below it, and wires the handles into
 * the widgets and controller last, when the parts exist. The builders rely on the checked sizes
 * and do no checks themselves.
 */
#include "duel/blasts/wave/PlayWaveSceneBuilder.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "duel/blasts/wave/view/PlayWaveBallController.h"
#include "duel/blasts/wave/view/PlayWaveBallWidget.h"
#include "duel/blasts/wave/view/PlayWaveOrbWidget.h"
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"
#include "duel/blasts/wave/view/PlayWaveSparksController.h"
#include "duel/blasts/wave/view/PlayWaveSparksOrbWidget.h"
#include "duel/blasts/wave/view/PlayWaveSparksWidget.h"
#include "duel/blasts/wave/view/PlayWaveVfxController.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave {

namespace {

using Platform::GameObject;
using Platform::Transform;

// Makes a child object with a mesh and a new material of its own, so a later change to one
// object's material leaves the others alone. The renderer is returned because callers reach the
// object, transform and material through it.
Platform::MeshRenderer& WaveMeshObject(const std::string& name, Transform& parent, std::shared_ptr<Platform::Mesh> mesh, const char* shader,
                                       Platform::Color color) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    auto material = Platform::Material::Create(shader);
    material->SetColor("_Color", color);
    material->SetColor("_EmissionColor", color * 0.6f);
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({material});
    return renderer;
}

// Makes a one-shot particle effect. The particles live 0.7 seconds and start together, so the last
// is gone before the 0.8-second duration ends.
void WaveParticles(const std::string& name, Transform& parent, Platform::Color color, float speed, float size, int burst) {
    GameObject& object = GameObject::Create(name, parent);
    // Turns the emitter's forward axis upwards, so the wide cone opens above the board.
    object.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.Main.Loop = false;
    particles.Main.PlayOnAwake = true;
    particles.Main.Duration = 0.8f;
    particles.Main.StartLifetime = 0.7f;
    particles.Main.StartSpeed = speed;
    particles.Main.StartSize = size;
    particles.Main.StartColor = color;
    // With no steady rate, the burst at time 0 is the whole emission: a burst of 30 gives 30
    // particles per play.
    particles.Emission.RateOverTime = 0.0f;
    particles.Emission.Bursts.push_back({0.0f, burst});
    particles.Shape.Angle = 80.0f;
    auto material = Platform::Material::Create("Particles/Standard Unlit");
    material->SetColor("_Color", Platform::Color::White());
    object.AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterial(material);
}

// Widget and controller sit on the outer object, which stays active, so hiding the ball does not
// switch them off.
View::PlayWaveBallController& WaveBall(Transform& root, const PlayWaveSceneSettings& settings) {
    GameObject& object = GameObject::Create("WaveBall", root);
    auto& ball = WaveMeshObject("Ball", object.GetTransform(), Platform::Mesh::Sphere(settings.BallRadius, 10, 20, "WaveSphere"), "Unlit/Color", settings.BallColor);
    // A child of the ball, so it moves with it and cannot be seen while the ball is inactive. Its
    // side is twice the ball's diameter: a radius of 0.5 gives a ball 1 across and a 2 by 2 quad.
    auto& circle = WaveMeshObject("Circle", ball.GetTransform(), Platform::Mesh::FlatQuad(settings.BallRadius * 4.0f, settings.BallRadius * 4.0f),
                                  "Unlit/Transparent", settings.BallColor.WithAlpha(0.35f));
    // Both start inactive, so nothing shows until the ball is switched on; the circle has a flag
    // of its own and has to be switched on as well.
    circle.GetGameObject().SetActive(false);
    ball.GetGameObject().SetActive(false);
    auto& widget = object.AddComponent<View::PlayWaveBallWidget>();
    widget.SetParts(ball.GetTransform(), circle.GetTransform());
    auto& controller = object.AddComponent<View::PlayWaveBallController>();
    controller.SetWidget(widget);
    return controller;
}

// Builds a single orb under Models, plus three empty groups that the controller receives as
// separate transforms.
View::PlayWaveOrbsController& WaveOrbs(Transform& root, const PlayWaveSceneSettings& settings) {
    GameObject& object = GameObject::Create("WaveOrbs", root);
    GameObject& columns = GameObject::Create("Columns", object.GetTransform());
    GameObject& lines = GameObject::Create("Lines", object.GetTransform());
    GameObject& distortions = GameObject::Create("Distortions", object.GetTransform());
    GameObject& models = GameObject::Create("Models", object.GetTransform());
    GameObject& orb = GameObject::Create("Orb", models.GetTransform());
    auto& glow = WaveMeshObject("Glow", orb.GetTransform(), Platform::Mesh::Sphere(settings.OrbRadius, 10, 20, "WaveSphere"), "Unlit/Color", settings.BallColor);
    // Upright and laid flat, so its scale's y runs along the board's depth.
    auto& distortion = WaveMeshObject("Distortion", orb.GetTransform(), Platform::Mesh::Quad(1.0f, 1.0f), "Duel/WaveDistortion",
                                      settings.DistortionColor);
    distortion.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // Moves the quad to the transparent queue, so it is drawn after the opaque objects.
    distortion.SharedMaterial()->SetRenderQueue(Platform::Material::TransparentQueue);
    // Sits on the orb object itself, next to the hoverable. With an orb radius of 0.5 it reaches
    // 0.8.
    auto& collider = orb.AddComponent<Platform::SphereCollider>();
    // A little wider than the orb, so the pointer finds it while dragging.
    collider.Radius = settings.OrbRadius * 1.6f;
    auto& hover = orb.AddComponent<Core::UI::Hoverable>();
    auto& widget = orb.AddComponent<View::PlayWaveOrbWidget>();
    widget.SetParts(distortion, collider, hover, glow);
    auto& controller = object.AddComponent<View::PlayWaveOrbsController>();
    // The three groups have the same type, so the compiler would not notice if two were swapped.
    controller.SetParts(widget, columns.GetTransform(), lines.GetTransform(), distortions.GetTransform());
    return controller;
}

// Builds one edge zone: a box for the pointer and a line of sparks between two ends. The from and
// to arguments are full positions, not offsets from the centre.
View::PlayWaveSparksController::Zone WaveZone(const std::string& name, Transform& parent, Platform::Vector3 centre, Platform::Vector3 size,
                                              Platform::Vector3 from, Platform::Vector3 to, const PlayWaveSceneSettings& settings,
                                              const std::vector<std::shared_ptr<Platform::Material>>& materials) {
    GameObject& zone = GameObject::Create(name, parent);
    // The zone is placed before its ends, since moving it afterwards would carry them along.
    zone.GetTransform().SetLocalPosition(centre);
    auto& box = zone.AddComponent<Platform::BoxCollider>();
    box.Size = size;
    auto& hover = zone.AddComponent<Core::UI::Hoverable>();
    GameObject& start = GameObject::Create("Start", zone.GetTransform());
    start.GetTransform().SetPosition(from);
    GameObject& end = GameObject::Create("End", zone.GetTransform());
    end.GetTransform().SetPosition(to);
    auto& orbGlow = WaveMeshObject("Orb", zone.GetTransform(), Platform::Mesh::Sphere(settings.OrbRadius, 10, 20, "WaveSphere"), "Unlit/Color", settings.SparksColor);
    auto& orb = orbGlow.GetGameObject().AddComponent<View::PlayWaveSparksOrbWidget>();
    orb.SetGlow(orbGlow);
    // The zone's orb starts hidden, while its box and hoverable stay active.
    orbGlow.GetGameObject().SetActive(false);
    auto& sparks = zone.AddComponent<View::PlayWaveSparksWidget>();
    View::PlayWaveSparksWidget::Settings looks;
    // The list holds shared pointers, so all four zones are given the same material object, not
    // copies.
    looks.Materials = materials;
    looks.SparkCount = settings.SparkCount;
    looks.Width = Platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // Pinned at both ends, bent most in the middle.
    looks.Deviation = Platform::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    // Completes the curve with its third key: 0 at the start, 1 at 0.5 and 0 again at the end.
    // Without it the bend would not return to zero.
    looks.Deviation.AddKey(1.0f, 0.0f);
    looks.OrbDistance = 0.0f;
    // Hands the settings over by move, so looks must not be read after this call.
    sparks.SetParts(start.GetTransform(), end.GetTransform(), orb, std::move(looks));
    return {Platform::Handle<View::PlayWaveSparksWidget>(&sparks), Platform::Handle<Core::UI::Hoverable>(&hover)};
}

// Lays four zones round the board as a rectangle centred on the object.
View::PlayWaveSparksController& WaveSparks(Transform& root, const PlayWaveSceneSettings& settings) {
    GameObject& object = GameObject::Create("WaveSparks", root);
    auto material = Platform::Material::Create("Unlit/Transparent");
    material->SetColor("_Color", settings.SparksColor);
    const std::vector<std::shared_ptr<Platform::Material>> materials{material};
    // The extents are half sizes, and the vector's y is used as depth along z. With extents 4 and
    // 6 and width 1, the left box is centred at x = -4, is 1 wide and 12 deep, and its sparks run
    // from z = -6 to 6.
    const float x = settings.ZonesExtent.x;
    const float z = settings.ZonesExtent.y;
    const float w = settings.ZonesWidth;
    constexpr float height = 0.3f;
    auto& t = object.GetTransform();
    auto left = WaveZone("Left", t, {-x, height, 0.0f}, {w, 1.0f, 2.0f * z}, {-x, height, -z}, {-x, height, z}, settings, materials);
    auto right = WaveZone("Right", t, {x, height, 0.0f}, {w, 1.0f, 2.0f * z}, {x, height, -z}, {x, height, z}, settings, materials);
    // The side and end boxes overlap at the corners by half a width each way. In the same example,
    // left and top both cover x from -4 to -3.5 and z from 5.5 to 6.
    auto top = WaveZone("Top", t, {0.0f, height, z}, {2.0f * x, 1.0f, w}, {-x, height, z}, {x, height, z}, settings, materials);
    auto bottom = WaveZone("Bottom", t, {0.0f, height, -z}, {2.0f * x, 1.0f, w}, {-x, height, -z}, {x, height, -z}, settings, materials);
    auto& controller = object.AddComponent<View::PlayWaveSparksController>();
    // Four arguments of one type, so their order is all that tells the sides apart.
    controller.SetZones(left, right, top, bottom);
    controller.Profile = settings.SparksProfile;
    controller.WidthMultiplicatorDistribution = {1.0f, 0.6f, 1.4f};
    return controller;
}

// Builds one group per blast level, so that each can be handled as a whole; the shockwave belongs
// to level 2 alone.
View::PlayWaveVfxController& WaveVfx(Transform& root, const PlayWaveSceneSettings& settings) {
    GameObject& object = GameObject::Create("WaveVfx", root);
    GameObject& level1 = GameObject::Create("Level1", object.GetTransform());
    WaveParticles("Push", level1.GetTransform(), settings.EffectColor, 6.0f, 0.5f, 30);
    GameObject& level2 = GameObject::Create("Level2", object.GetTransform());
    WaveParticles("Burst", level2.GetTransform(), settings.EffectColor, 4.0f, 0.6f, 40);
    auto& shockwave = WaveMeshObject("Shockwave", level2.GetTransform(), Platform::Mesh::FlatQuad(6.0f, 6.0f), "Unlit/Transparent",
                                     settings.EffectColor.WithAlpha(0.5f));
    // Starts the shockwave's property at 0. The material was made for this quad, so no other
    // object is affected.
    shockwave.SharedMaterial()->SetFloat(View::PlayWaveVfxController::SHOCKWAVE, 0.0f);
    GameObject& level3 = GameObject::Create("Level3", object.GetTransform());
    WaveParticles("Front", level3.GetTransform(), settings.EffectColor, 8.0f, 0.8f, 80);
    auto& controller = object.AddComponent<View::PlayWaveVfxController>();
    controller.SetParts(level1.GetTransform(), level2.GetTransform(), level3.GetTransform(), shockwave, settings.Level1Offset,
                        settings.Level3Offset, settings.EffectAltitude);
    return controller;
}

}  // namespace

// Returns nothing if the file cannot be opened, a read fails or a size is out of range, so a
// caller never gets a half-checked record.
std::optional<PlayWaveSceneSettings> PlayWaveSceneSettings::Load(const std::string& path, std::string_view logTag) {
    auto reader = Root::Parameters::ParametersReader::Open(path, logTag);
    if (!reader) return std::nullopt;
    PlayWaveSceneSettings record;
    reader->Float("WaveBallRadius", record.BallRadius);
    reader->Float("WaveOrbRadius", record.OrbRadius);
    reader->Color("WaveBallColor", record.BallColor);
    reader->Color("WaveDistortionColor", record.DistortionColor);
    reader->Color("WaveSparksColor", record.SparksColor);
    reader->Color("WaveEffectColor", record.EffectColor);
    reader->Vector2("WaveZonesExtent", record.ZonesExtent);
    reader->Float("WaveZonesWidth", record.ZonesWidth);
    reader->Int("WaveSparkCount", record.SparkCount);
    reader->Curve("WaveSparksProfile", record.SparksProfile);
    reader->Vector2("WaveLevel1Offset", record.Level1Offset);
    reader->Vector2("WaveLevel3Offset", record.Level3Offset);
    reader->Float("WaveEffectAltitude", record.EffectAltitude);
    // The range test runs just when the reads went well, so a failed read is not reported a second
    // time as a bad size. A spark count of 1 passes and 0 fails; a zero extent would shrink two of
    // the zones to no length. Offsets, altitude and colours are not limited here.
    if (reader->Ok() && (record.BallRadius <= 0.0f || record.OrbRadius <= 0.0f || record.ZonesWidth <= 0.0f || record.SparkCount < 1 ||
                         record.ZonesExtent.x <= 0.0f || record.ZonesExtent.y <= 0.0f))
        reader->Fail("WaveBallRadius, WaveOrbRadius, WaveZonesWidth, WaveZonesExtent and WaveSparkCount must be above 0");
    // Catches both a failed read and the range failure raised just above.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Expects settings that passed the checks in Load. The four builders do not depend on one another,
// but each call adds a new set of objects under the root, so it should run once per root.
PlayWaveViews BuildWaveViews(Platform::Transform& root, const PlayWaveSceneSettings& settings) {
    PlayWaveViews views;
    views.Ball = WaveBall(root, settings);
    views.Orbs = WaveOrbs(root, settings);
    views.Sparks = WaveSparks(root, settings);
    views.Vfx = WaveVfx(root, settings);
    return views;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave
