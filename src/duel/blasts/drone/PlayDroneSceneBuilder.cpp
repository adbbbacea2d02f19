/*
 * Builds the drone objects in code and reads the intro path from the parameters. Load turns a flat
 * list of floats into knots, and BuildDroneViews hands those knots to the spline controller and a
 * freshly built template to the drone controller. The visible parts are all made by two helpers,
 * one for meshes and one for smoke bursts. They start switched off, so nothing shows until a view
 * activates them.
 */
#include "duel/blasts/drone/PlayDroneSceneBuilder.h"

#include <memory>
#include <string>

#include "duel/blasts/drone/view/PlayDroneController.h"
#include "duel/blasts/drone/view/PlayDroneWidget.h"
#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/blasts/BlastDroneParameters.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone {

namespace {

using Platform::GameObject;
using Platform::Transform;

// Each call creates its own material, so fading or tinting one part through the returned renderer
// leaves the others alone. The property names come from PlayDroneWidget, which keeps the builder
// and the widget on the same shader properties.
Platform::MeshRenderer& DronePart(const std::string& name, Transform& parent, std::shared_ptr<Platform::Mesh> mesh, const char* shader,
                                  Platform::Color color) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    auto material = Platform::Material::Create(shader);
    material->SetColor("_Color", color);
    material->SetColor(View::PlayDroneWidget::EMISSION_COLOR, color);
    // Transparency and visibility both start at 0; the widget's names are used here so that these
    // are the values it finds on its first change.
    material->SetFloat(View::PlayDroneWidget::TRANSPARENCY, 0.0f);
    material->SetFloat(View::PlayDroneWidget::VISIBILITY, 0.0f);
    material->SetRenderQueue(Platform::Material::TransparentQueue);
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({material});
    return renderer;
}

// A one-shot puff: the steady rate is 0 and a single burst of 16 particles at time 0 does all the
// work. Duration and lifetime are both 0.6, so a particle born in the burst is gone 0.6 after the
// start.
Transform& DroneSmoke(const std::string& name, Transform& parent, Platform::Color color) {
    GameObject& object = GameObject::Create(name, parent);
    // The quarter turn about x brings the emitter's local z axis to the vertical.
    object.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.Main.Loop = false;
    particles.Main.PlayOnAwake = true;
    particles.Main.Duration = 0.6f;
    particles.Main.StartLifetime = 0.6f;
    particles.Main.StartSpeed = 1.5f;
    particles.Main.StartSize = 0.7f;
    particles.Main.StartColor = color;
    particles.Emission.RateOverTime = 0.0f;
    particles.Emission.Bursts.push_back({0.0f, 16});
    particles.Shape.Angle = 70.0f;
    auto material = Platform::Material::Create("Particles/Standard Unlit");
    material->SetColor("_Color", Platform::Color::White());
    object.AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterial(material);
    // PlayOnAwake is set, so the object is kept inactive here and the burst is left for the moment
    // it is activated.
    object.SetActive(false);
    return object.GetTransform();
}

// The child objects are switched off one by one while the template object itself stays active. A
// copy therefore needs its parts activated, not its root.
View::PlayDroneWidget& DroneTemplate(Transform& parent) {
    GameObject& object = GameObject::Create("DroneTemplate", parent);
    auto& body = DronePart("Drone", object.GetTransform(), Platform::Mesh::FlatQuad(1.4f, 1.4f), "Unlit/Color", {0.25f, 0.28f, 0.32f, 1.0f});
    body.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    body.GetGameObject().SetActive(false);
    auto& greySmoke = DroneSmoke("GreySmoke", object.GetTransform(), {0.6f, 0.6f, 0.6f, 0.8f});
    auto& blueSmoke = DroneSmoke("BlueSmoke", object.GetTransform(), {0.3f, 0.6f, 1.0f, 0.8f});
    auto& beam = DronePart("Beam", object.GetTransform(), Platform::Mesh::Quad(0.8f, 2.0f), "Duel/DroneBeam", {0.3f, 0.8f, 1.0f, 0.6f});
    // The beam quad is 2.0 high and centred at 1.0, so it spans heights 0 to 2 and ends where the
    // drone body hangs, at 2.0.
    beam.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    beam.GetGameObject().SetActive(false);
    auto& slot = DronePart("Slot", object.GetTransform(), Platform::Mesh::FlatQuad(2.4f, 3.2f), "Unlit/Transparent", {0.3f, 0.8f, 1.0f, 0.5f});
    slot.GetGameObject().SetActive(false);
    auto& hidder = DronePart("Hidder", object.GetTransform(), Platform::Mesh::FlatQuad(2.6f, 3.4f), "Duel/DroneHidder", {0.85f, 0.95f, 1.0f, 1.0f});
    // Raised by 0.2 and slightly larger than the slot (2.6 by 3.4 against 2.4 by 3.2), so it lies
    // above the glow and covers its edges.
    hidder.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    hidder.GetGameObject().SetActive(false);
    auto& widget = object.AddComponent<View::PlayDroneWidget>();
    View::PlayDroneWidget::Parts parts;
    parts.Drone = body.GetTransform();
    parts.GreySmoke = greySmoke;
    parts.BlueSmoke = blueSmoke;
    parts.Beam = beam;
    parts.Slot = slot;
    parts.Hidder = hidder;
    widget.SetParts(parts);
    return widget;
}

}  // namespace

std::optional<PlayDroneSceneSettings> PlayDroneSceneSettings::Load(const std::string& path, std::string_view logTag) {
    auto reader = Root::Parameters::ParametersReader::Open(path, logTag);
    if (!reader) return std::nullopt;
    std::vector<float> numbers;
    reader->Floats("DroneSplineKnots", numbers);
    // Six floats make the two knots a path needs at least. Six or nine values pass, while three
    // (one knot) and seven (a broken triple) fail. The Ok test comes first so that an earlier read
    // error is not reported again as a count error.
    if (reader->Ok() && (numbers.size() < 6 || numbers.size() % 3 != 0)) reader->Fail("DroneSplineKnots must give two knots or more, x, y, z each");
    if (!reader->Ok()) return std::nullopt;
    PlayDroneSceneSettings record;
    // Writing the bound as i + 2 < size avoids an unsigned underflow on short lists. With six
    // values, i takes 0 and 3 and gives two knots, in the order of the record.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) record.Knots.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    return record;
}

PlayDroneViews BuildDroneViews(Platform::Transform& root, const PlayDroneSceneSettings& settings) {
    GameObject& object = GameObject::Create("Drones", root);
    auto& droneTemplate = DroneTemplate(object.GetTransform());
    auto& drones = object.AddComponent<View::PlayDroneController>();
    drones.SetTemplate(droneTemplate);

    GameObject& splineObject = GameObject::Create("DroneSpline", root);
    // Same mesh size, shader and colour as the template's "Drone" part; change both together if
    // the intro drone is to look like the others.
    auto& intro = DronePart("IntroDrone", splineObject.GetTransform(), Platform::Mesh::FlatQuad(1.4f, 1.4f), "Unlit/Color",
                            {0.25f, 0.28f, 0.32f, 1.0f});
    intro.GetGameObject().SetActive(false);
    auto& spline = splineObject.AddComponent<View::PlayDroneSplineController>();
    spline.SetParts(intro.GetTransform(), settings.Knots);
    return {Platform::Handle<View::PlayDroneController>(&drones), Platform::Handle<View::PlayDroneSplineController>(&spline)};
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone
