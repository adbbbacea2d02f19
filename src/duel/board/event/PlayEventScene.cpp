/*
 * Builds the whole event scene in code: totem, root and explosion templates, the ground decor, and
 * the screen counters. Register hands the scene manager a callback, and when that runs it loads a
 * settings record, checks it and passes it to BuildEvent. The small Event functions each make one
 * mesh, visual or template, and BuildEvent hangs them under one root and gives them to their
 * controllers. Last, an installer holding those controllers is attached so that the container can
 * bind them. Nothing is created if the record cannot be read.
 */
#include "duel/board/event/PlayEventScene.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "duel/board/event/PlayEventDebugger.h"
#include "duel/board/event/PlayEventInstaller.h"
#include "duel/board/event/decor/PlayDecorController.h"
#include "duel/board/event/explosions/PlayExplosionWidget.h"
#include "duel/board/event/explosions/PlayExplosionsController.h"
#include "duel/board/event/roots/PlayRootWidget.h"
#include "duel/board/event/roots/PlayRootsController.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountController.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountWidget.h"
#include "duel/board/event/totems/view/PlayTotemWidget.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/scene/parameters/ParametersReader.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

namespace {

using Platform::GameObject;
using Platform::Transform;

// What the event scene's editor would have set: the totem models' shape and colours.
struct PlayEventSceneSettings {
    // Size of the totem body; the stem is scaled from the same two numbers.
    float Radius = 0.0f;
    float Height = 0.0f;
    // One totem model per entry, with that many ribs.
    std::vector<float> Ribs;
    // Pumpkin also colours the badge and the number of both counters.
    Platform::Color Pumpkin, Stem, Halo;
    float HaloRadius = 0.0f;
    Platform::Color Roots;
    // Gives the thorns their height too, at a quarter of the radius.
    float RootsRadius = 0.0f;
    // The destroyed-totem counters, on the 1920 x 1080 screen the HUD is laid out on.
    Platform::Vector2 PlayerCounter, OpponentCounter;
    Platform::Color CounterBackground;
    // The decor: cursed ground framing the board and, inside it, the glowing pit the board sits in.
    Platform::Vector2 DecorInner, DecorOuter, HoleOuter;
    float DecorAltitude = 0.0f;
    Platform::Color Ground, Hole;
};

// Returns nothing if the record can't be opened, a field fails to read or a check below fails, so
// a returned record has passed every check.
std::optional<PlayEventSceneSettings> EventSettingsLoad(const std::string& path) {
    auto reader = Root::Parameters::ParametersReader::Open(path, PlayEventScene::NAME);
    if (!reader) return std::nullopt;
    PlayEventSceneSettings record;
    reader->Float("Radius", record.Radius);
    reader->Float("Height", record.Height);
    reader->Floats("Ribs", record.Ribs);
    reader->Color("Pumpkin", record.Pumpkin);
    reader->Color("Stem", record.Stem);
    reader->Color("Halo", record.Halo);
    reader->Float("HaloRadius", record.HaloRadius);
    reader->Color("Roots", record.Roots);
    reader->Float("RootsRadius", record.RootsRadius);
    reader->Vector2("PlayerCounter", record.PlayerCounter);
    reader->Vector2("OpponentCounter", record.OpponentCounter);
    reader->Color("CounterBackground", record.CounterBackground);
    reader->Vector2("DecorInner", record.DecorInner);
    reader->Vector2("DecorOuter", record.DecorOuter);
    reader->Vector2("HoleOuter", record.HoleOuter);
    reader->Float("DecorAltitude", record.DecorAltitude);
    reader->Color("Ground", record.Ground);
    reader->Color("Hole", record.Hole);
    // These sizes scale the meshes directly: zero would flatten them and a negative height would
    // turn the body upside down. Testing Ok() first keeps a failed read from being judged by its
    // default of 0.
    if (reader->Ok() && (record.Radius <= 0.0f || record.Height <= 0.0f || record.HaloRadius <= 0.0f || record.RootsRadius <= 0.0f))
        reader->Fail("Radius, Height, HaloRadius and RootsRadius must be above 0");
    // Strict nesting on both axes gives each frame a positive width. For example 6 x 6, 8 x 8 and
    // 20 x 20 pass, while 6 x 6 followed by 8 x 6 fails. It also keeps the frame's UV division
    // away from zero.
    if (reader->Ok() && (record.DecorInner.x <= 0.0f || record.DecorInner.y <= 0.0f || record.HoleOuter.x <= record.DecorInner.x ||
                         record.HoleOuter.y <= record.DecorInner.y || record.DecorOuter.x <= record.HoleOuter.x ||
                         record.DecorOuter.y <= record.HoleOuter.y))
        reader->Fail("DecorInner, HoleOuter and DecorOuter must each enclose the one before");
    // Each entry becomes a template, so an empty list would leave the totems controller with none.
    if (reader->Ok() && record.Ribs.empty()) reader->Fail("Ribs must name at least one model");
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// A squashed sphere whose radius swells between ribs, standing on the ground.
std::shared_ptr<Platform::Mesh> EventPumpkinMesh(float radius, float height, int ribs) {
    // Gives 11 x 33 = 363 vertices and 10 * 32 * 2 = 640 triangles, since both loops include their
    // last index.
    constexpr int ROWS = 10;
    constexpr int COLUMNS = 32;
    constexpr float PI = 3.14159265f;
    auto mesh = Platform::Mesh::Create("Pumpkin");
    for (int row = 0; row <= ROWS; ++row) {
        // Runs from the bottom pole to the top: row 0 has y = 0, row 5 is the widest ring at half
        // the height, and row 10 is at full height. The base therefore rests on the local origin.
        const float theta = PI * static_cast<float>(row) / ROWS;
        const float ring = std::sin(theta);
        const float y = (1.0f - std::cos(theta)) * 0.5f * height;
        // Column 32 repeats the position of column 0 but has u = 1, so a texture closes at the
        // seam without running backwards.
        for (int column = 0; column <= COLUMNS; ++column) {
            const float phi = 2.0f * PI * static_cast<float>(column) / COLUMNS;
            // Varies the radius between 0.92 and 1.08 with one bulge per rib. An integer rib count
            // makes the wave meet itself at the seam; 0 ribs gives a constant 1.08.
            const float swell = 1.0f + 0.08f * std::cos(static_cast<float>(ribs) * phi);
            // The normal is that of a plain sphere, so the ribs shape the outline but not the
            // shading.
            const Platform::Vector3 normal{ring * std::cos(phi), -std::cos(theta), ring * std::sin(phi)};
            mesh->Vertices.push_back({radius * swell * normal.x, y, radius * swell * normal.z});
            mesh->Normals.push_back(normal);
            mesh->UV.push_back({static_cast<float>(column) / COLUMNS, static_cast<float>(row) / ROWS});
        }
    }
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // a and b are the same column on neighbouring rows. For row 0, column 0 they are 0 and
            // 33, giving triangles 0, 33, 1 and 1, 33, 34.
            const int a = row * (COLUMNS + 1) + column;
            const int b = a + COLUMNS + 1;
            // Wound so the outside faces front, which the lit shaders light from its own normal.
            mesh->Triangles.insert(mesh->Triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

// A flat disc facing up, for the halo under a totem.
std::shared_ptr<Platform::Mesh> EventHaloMesh(float radius) {
    constexpr int SEGMENTS = 24;
    constexpr float PI = 3.14159265f;
    auto mesh = Platform::Mesh::Create("Halo");
    // Vertex 0 is the centre that every triangle shares; the rim starts at index 1.
    mesh->Vertices.push_back({0, 0, 0});
    mesh->Normals.push_back(Platform::Vector3::Up());
    mesh->UV.push_back({0.5f, 0.5f});
    // Makes 25 rim vertices, the last on top of the first, so the fan closes without wrapping its
    // index.
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float phi = 2.0f * PI * static_cast<float>(i) / SEGMENTS;
        mesh->Vertices.push_back({radius * std::cos(phi), 0, radius * std::sin(phi)});
        mesh->Normals.push_back(Platform::Vector3::Up());
        // Fits the disc into the unit square, with the centre at (0.5, 0.5) and the rim touching
        // the edges.
        mesh->UV.push_back({0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    // Going from i + 1 back to i turns the face upward; the reverse order would show the disc only
    // from below.
    for (int i = 1; i <= SEGMENTS; ++i) mesh->Triangles.insert(mesh->Triangles.end(), {0, i + 1, i});
    mesh->RecalculateBounds();
    return mesh;
}

// A flat rectangular frame facing up: the ring between an inner and an outer size, both centred.
std::shared_ptr<Platform::Mesh> EventFrameMesh(const std::string& name, Platform::Vector2 inner, Platform::Vector2 outer) {
    auto mesh = Platform::Mesh::Create(name);
    // Half sizes, as the frame is centred on its origin. The y of both sizes lies along z.
    const float ix = inner.x / 2, iz = inner.y / 2, ox = outer.x / 2, oz = outer.y / 2;
    // Outer corners take indices 0 to 3 and inner ones 4 to 7, in the same order around, so corner
    // i and corner 4 + i belong together.
    mesh->Vertices = {{-ox, 0, -oz}, {ox, 0, -oz}, {ox, 0, oz}, {-ox, 0, oz}, {-ix, 0, -iz}, {ix, 0, -iz}, {ix, 0, iz}, {-ix, 0, iz}};
    // UVs span the outer rectangle: with an inner width of 6 and an outer width of 8, the inner
    // edges fall at 0.125 and 0.875.
    for (const auto& vertex : mesh->Vertices) {
        mesh->Normals.push_back(Platform::Vector3::Up());
        mesh->UV.push_back({vertex.x / outer.x + 0.5f, vertex.z / outer.y + 0.5f});
    }
    // Four quads between the outer corner i and the inner corner i, wound as the engine's front faces are.
    for (int i = 0; i < 4; ++i) {
        // The modulo joins the last side to the first: i = 3 gives outer corners 3 and 0 with
        // inner corners 7 and 4.
        const int o0 = i, o1 = (i + 1) % 4, i0 = 4 + i, i1 = 4 + (i + 1) % 4;
        mesh->Triangles.insert(mesh->Triangles.end(), {o0, i1, o1, o0, i0, i1});
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Common step for every mesh here: makes a child object with a filter and a renderer. The renderer
// is returned so that callers can move it or pass it to a widget.
Platform::Renderer& EventVisual(const std::string& name, Transform& parent, std::shared_ptr<Platform::Mesh> mesh,
                                std::shared_ptr<Platform::Material> material) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({std::move(material)});
    return renderer;
}

// Assembles one template from a ribbed body, a stem and a halo. The index must be within Ribs, as
// it selects the rib count and also names the object.
Totems::View::PlayTotemWidget& EventTotemModel(int index, Transform& parent, const PlayEventSceneSettings& settings) {
    GameObject& object = GameObject::Create("Totem" + std::to_string(index), parent);
    auto body = Platform::Material::Create("Board/Dissolve");
    body->SetColor("_Color", settings.Pumpkin);
    body->SetFloat(Totems::View::PlayTotemWidget::PROPERTY, 1.0f);
    // The rib count is read as a float and cut to an integer, so 8.7 gives 8 ribs.
    auto& pumpkin = EventVisual("Pumpkin", object.GetTransform(),
                                EventPumpkinMesh(settings.Radius, settings.Height, static_cast<int>(settings.Ribs[static_cast<size_t>(index)])),
                                body);
    auto stem = Platform::Material::Create("Unlit/Color");
    stem->SetColor("_Color", settings.Stem);
    // Reuses the body mesh without ribs. Being a child of the body, the stem follows it when it
    // moves, scales or is hidden.
    auto& stemRenderer = EventVisual("Stem", pumpkin.GetTransform(), EventPumpkinMesh(settings.Radius * 0.12f, settings.Height * 0.3f, 0), stem);
    // Starts slightly below the top so that no gap shows. With Height 2 the stem runs from 1.8 to
    // 2.4.
    stemRenderer.GetTransform().SetLocalPosition({0.0f, settings.Height * 0.9f, 0.0f});
    auto glow = Platform::Material::Create("Unlit/Transparent");
    glow->SetColor("_Color", settings.Halo);
    // Transparent surfaces have to draw after the opaque ones to blend over them.
    glow->SetRenderQueue(Platform::Material::TransparentQueue);
    auto& halo = EventVisual("Halo", object.GetTransform(), EventHaloMesh(settings.HaloRadius), glow);
    // A small lift keeps the disc from lying in the same plane as the ground at the model's base.
    halo.GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
    auto& widget = object.AddComponent<Totems::View::PlayTotemWidget>();
    // The widget receives the body and the halo; the stem keeps its own material and is not passed
    // on.
    widget.SetParts(pumpkin, halo);
    return widget;
}

// Low thorny roots around a cell, in a transparent material fading through "_Alpha".
Roots::PlayRootWidget& EventRootModel(Transform& parent, const PlayEventSceneSettings& settings) {
    GameObject& object = GameObject::Create("Roots", parent);
    auto material = Platform::Material::Create("Unlit/Transparent");
    material->SetColor("_Color", settings.Roots);
    // Starts at 0, so the roots are fully faded out until the property is raised.
    material->SetFloat(Roots::PlayRootWidget::PROPERTY, 0.0f);
    material->SetRenderQueue(Platform::Material::TransparentQueue);
    // The pumpkin mesh again, flattened and with five lobes: a radius of 0.4 gives a height of
    // 0.1.
    auto& renderer = EventVisual("Thorns", object.GetTransform(), EventPumpkinMesh(settings.RootsRadius, settings.RootsRadius * 0.25f, 5), material);
    auto& widget = object.AddComponent<Roots::PlayRootWidget>();
    widget.SetRenderer(renderer);
    return widget;
}

// A flash and a spray of sparks, each a one-shot particle burst.
Explosions::PlayExplosionWidget& EventExplosionModel(Transform& parent) {
    GameObject& effect = GameObject::Create("Explosion", parent);
    std::vector<Platform::Handle<Platform::ParticleSystem>> systems;
    // Builds one particle child and adds it to the list. It captures the list by reference, so
    // both calls must come before the list is moved into the widget.
    const auto burst = [&effect, &systems](const std::string& name, Platform::Color color, float speed, float size, int count) {
        GameObject& object = GameObject::Create(name, effect.GetTransform());
        // Tips the emission cone from the local forward axis to point upward.
        object.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        auto& particles = object.AddComponent<Platform::ParticleSystem>();
        // No loop means the system stops by itself, and play on awake means that activating the
        // object is enough to start it.
        particles.Main.Loop = false;
        particles.Main.PlayOnAwake = true;
        particles.Main.Duration = 0.7f;
        particles.Main.StartLifetime = 0.6f;
        particles.Main.StartSpeed = speed;
        particles.Main.StartSize = size;
        particles.Main.StartColor = color;
        // With no steady rate, the single burst at time 0 is all that is emitted. Its particles
        // live 0.6 s, within the 0.7 s duration.
        particles.Emission.RateOverTime = 0.0f;
        particles.Emission.Bursts.push_back({0.0f, count});
        particles.Shape.Angle = 80.0f;
        auto material = Platform::Material::Create("Particles/Standard Unlit");
        material->SetColor("_Color", Platform::Color::White());
        object.AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterial(material);
        systems.emplace_back(&particles);
    };
    // Few large, slow particles form the flash; many small, fast ones form the sparks.
    burst("Flash", Platform::Color(1.0f, 0.7f, 0.2f, 1.0f), 1.5f, 2.0f, 8);
    burst("Sparks", Platform::Color(1.0f, 0.45f, 0.05f, 1.0f), 7.0f, 0.35f, 40);
    auto& widget = effect.AddComponent<Explosions::PlayExplosionWidget>();
    widget.SetParticles(std::move(systems));
    // Switched off last, so the template itself doesn't show as an explosion in the scene.
    effect.SetActive(false);
    return widget;
}

// A pill with a pumpkin-coloured badge and the count beside it.
Totems::View::PlayTotemDestructionCountWidget& EventCounter(const std::string& name, Platform::RectTransform& canvas, Platform::Vector2 position,
                                                            const PlayEventSceneSettings& settings) {
    using E = Core::Scenes::Context::OverlayElements;
    Platform::RectTransform& box = E::Box(name, canvas, position, {180.0f, 80.0f});
    auto& background = box.GetGameObject().AddComponent<Platform::Image>();
    background.SetColor(settings.CounterBackground);
    // Neither image takes pointer hits, so the counter doesn't block input to what lies beneath
    // it.
    background.SetRaycastTarget(false);
    Platform::RectTransform& badge = E::Box("Badge", box, {-50.0f, 0.0f}, {48.0f, 48.0f});
    auto& icon = badge.GetGameObject().AddComponent<Platform::Image>();
    icon.SetColor(settings.Pumpkin);
    icon.SetRaycastTarget(false);
    Platform::Text& count = E::Label("Count", box, {35.0f, 0.0f}, {100.0f, 70.0f}, 48.0f, settings.Pumpkin);
    // The widget sits on the box, so it goes with the background, the badge and the label as one
    // object.
    auto& widget = box.GetGameObject().AddComponent<Totems::View::PlayTotemDestructionCountWidget>();
    widget.SetText(count);
    return widget;
}

// Only the pumpkin mode shows it; the controller decides once the duel's first step is known.
void EventDecor(Transform& parent, const PlayEventSceneSettings& settings) {
    // Two levels on purpose: the holder stays active and carries the controller, while the child
    // below it can be switched off without stopping the controller.
    GameObject& holder = GameObject::Create("Decor", parent);
    holder.GetTransform().SetLocalPosition({0.0f, settings.DecorAltitude, 0.0f});
    GameObject& decor = GameObject::Create("Ground", holder.GetTransform());
    auto ground = Platform::Material::Create("Standard");
    ground->SetColor("_Color", settings.Ground);
    // HoleOuter is the inner edge here and the outer edge of the pit below, so the two frames meet
    // without gap or overlap.
    EventVisual("GroundMesh", decor.GetTransform(), EventFrameMesh("Ground", settings.HoleOuter, settings.DecorOuter), ground);
    auto hole = Platform::Material::Create("Unlit/Transparent");
    hole->SetColor("_Color", settings.Hole);
    // Starts at 0 under the property name that the decor controller defines.
    hole->SetFloat(Decor::PlayDecorController::PROPERTY, 0.0f);
    hole->SetRenderQueue(Platform::Material::TransparentQueue);
    // Also a child of the ground object, so one switch shows or hides both.
    auto& holeRenderer = EventVisual("Hole", decor.GetTransform(), EventFrameMesh("Hole", settings.DecorInner, settings.HoleOuter), hole);
    decor.SetActive(false);
    holder.AddComponent<Decor::PlayDecorController>().SetParts(decor, holeRenderer);
}

// Creates the objects from the root down, since each child needs its parent's transform and each
// controller needs its templates. The installer comes last because it takes all four controllers.
void BuildEvent(Platform::SceneBuildContext& context, const PlayEventSceneSettings& settings) {
    GameObject& root = context.CreateRoot(std::string(PlayEventScene::NAME) + "Root");
    context.SetParentScene(std::string(PlayEventScene::PARENT));
    GameObject& totemsObject = GameObject::Create("Totems", root.GetTransform());
    GameObject& models = GameObject::Create("Models", totemsObject.GetTransform());
    // Keeps the order of Ribs, so template i has the rib count of entry i.
    std::vector<Platform::Handle<Totems::View::PlayTotemWidget>> templates;
    for (size_t i = 0; i < settings.Ribs.size(); ++i)
        templates.emplace_back(&EventTotemModel(static_cast<int>(i), models.GetTransform(), settings));
    auto& totems = totemsObject.AddComponent<Totems::View::PlayTotemsController>();
    // The templates stay under Models, while the controller is given the Totems transform itself
    // as the second argument.
    totems.SetTemplates(std::move(templates), totemsObject.GetTransform());
    GameObject& rootsObject = GameObject::Create("Roots", root.GetTransform());
    GameObject& rootModels = GameObject::Create("Models", rootsObject.GetTransform());
    // A list with a single entry, since the controller takes several templates but there is one
    // root model.
    std::vector<Platform::Handle<Roots::PlayRootWidget>> rootTemplates{Platform::Handle<Roots::PlayRootWidget>(&EventRootModel(rootModels.GetTransform(), settings))};
    auto& roots = rootsObject.AddComponent<Roots::PlayRootsController>();
    roots.SetTemplates(std::move(rootTemplates), rootsObject.GetTransform());
    GameObject& explosionsObject = GameObject::Create("Explosions", root.GetTransform());
    auto& explosionModel = EventExplosionModel(explosionsObject.GetTransform());
    auto& explosions = explosionsObject.AddComponent<Explosions::PlayExplosionsController>();
    explosions.SetTemplate(explosionModel, explosionsObject.GetTransform());
    EventDecor(root.GetTransform(), settings);
    // The debugger is added only in an editor run whose environment is not live, so other runs
    // have no such object at all.
    if (Platform::Application::IsEditor() && !Core::Utils::Env::EnvUtils::IsLive())
        GameObject::Create("Debugger", root.GetTransform()).AddComponent<PlayEventDebugger>();
    // The counters lie on the screen, under the HUD's bands and toasts.
    Platform::RectTransform& canvas = Core::Scenes::Context::OverlayElements::CanvasRoot(context, std::string(PlayEventScene::CANVAS), PlayEventScene::SORTING_ORDER);
    Core::Scenes::Context::OverlayElements::ScaleWithScreen(canvas);
    auto& destructionCount = canvas.GetGameObject().AddComponent<Totems::View::PlayTotemDestructionCountController>();
    destructionCount.SetWidgets(EventCounter("PlayerCount", canvas, settings.PlayerCounter, settings),
                                EventCounter("OpponentCount", canvas, settings.OpponentCounter, settings));
    // Shared ownership lets the callback below keep the installer alive after this function
    // returns.
    auto installer = std::make_shared<PlayEventInstaller>(totems, roots, explosions, destructionCount);
    context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

// Adds the scene to the manager without building it. A second call finds the name already
// registered and changes nothing.
void PlayEventScene::Register(Platform::SceneManager& scenes) {
    if (scenes.IsRegistered(NAME)) return;
    // The record is read each time the callback runs, so a changed record takes effect at the next
    // build.
    scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) {
        const std::string path = Platform::Application::ReadOnlyDataPath() + "/" + std::string(FILE);
        const auto settings = EventSettingsLoad(path);
        // Thrown before BuildEvent starts, so a bad record leaves no half-built scene, and the
        // message names the path to look at.
        if (!settings) throw std::runtime_error("the view record \"" + path + "\" is missing or invalid");
        BuildEvent(context, *settings);
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
