/*
 * Builds the blasts sub-scene in code from one JSON record. Register stores a build callback with
 * the scene manager; when it runs, it loads four groups of settings from the same file, throws if
 * one of them fails, and otherwise passes them to BuildBlasts. That function creates the
 * fireball's objects with the local helpers, gets the other blasts' views from their own builders,
 * and collects them all in an installer's Views. The installer is then handed to the context,
 * which uses it to bind the views and managers. What is shown only during play is built first and
 * switched off afterwards.
 */
#include "duel/blasts/PlayBlastsScene.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "duel/blasts/PlayBlastsDebugger.h"
#include "duel/blasts/PlayBlastsInstaller.h"
#include "duel/blasts/drawoffate/PlayDrawOfFateViews.h"
#include "duel/blasts/fireball/view/PlayFireballBallController.h"
#include "duel/blasts/fireball/view/PlayFireballBallWidget.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesWidget.h"
#include "duel/blasts/drone/PlayDroneSceneBuilder.h"
#include "duel/blasts/hack/PlayHackSceneBuilder.h"
#include "duel/blasts/wave/PlayWaveSceneBuilder.h"
#include "overlays/common/OverlayElements.h"
#include "duel/scene/parameters/ParametersReader.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

namespace {

using Platform::GameObject;
using Platform::Transform;
namespace FireballView = Fireball::View;

// What the blasts scene's editor would have set: the fireball's looks.
struct PlayBlastsSceneSettings {
    // Per level 1, 2, 3.
    std::vector<float> BallRadius;
    // Picked by level in BlastsBall, for both the sphere and the impact's flash.
    Platform::Color Level1Color, Level2Color, Level3Color;
    Platform::Color TrailColor;
    Platform::Color ImpactColor;
    // The x of a size runs along the board's x axis and the y along its z axis, as BlastsWallsMesh
    // reads them.
    Platform::Vector2 CellEdgesSize;
    Platform::Vector2 BoardEdgesSize;
    float EdgesHeight = 0.0f;
    Platform::Color EdgesColor;
    Platform::Color BoardEdgesColor;
};

// Reads the fireball's settings and checks them, giving nullopt if the record can't be opened, a
// field fails to read or a value is out of range. The builders below rely on these checks and
// don't repeat them.
std::optional<PlayBlastsSceneSettings> BlastsSettingsLoad(const std::string& path) {
    auto reader = Root::Parameters::ParametersReader::Open(path, PlayBlastsScene::NAME);
    if (!reader) return std::nullopt;
    PlayBlastsSceneSettings record;
    reader->Floats("BallRadius", record.BallRadius);
    reader->Color("Level1Color", record.Level1Color);
    reader->Color("Level2Color", record.Level2Color);
    reader->Color("Level3Color", record.Level3Color);
    reader->Color("TrailColor", record.TrailColor);
    reader->Color("ImpactColor", record.ImpactColor);
    reader->Vector2("CellEdgesSize", record.CellEdgesSize);
    reader->Vector2("BoardEdgesSize", record.BoardEdgesSize);
    reader->Float("EdgesHeight", record.EdgesHeight);
    reader->Color("EdgesColor", record.EdgesColor);
    reader->Color("BoardEdgesColor", record.BoardEdgesColor);
    // Exactly three, since BlastsBall indexes the list with level - 1 for levels 1 to 3 and has no
    // bounds check. Each check first asks for Ok(), so an earlier failure isn't followed by others
    // that merely result from it.
    if (reader->Ok() && record.BallRadius.size() != 3) reader->Fail("BallRadius must give one radius per level");
    for (const float radius : record.BallRadius)
        if (reader->Ok() && radius <= 0.0f) reader->Fail("BallRadius must be above 0");
    // A side of zero would also leave a wall's middle at the origin, with no outward direction to
    // normalise.
    if (reader->Ok() && (record.CellEdgesSize.x <= 0.0f || record.CellEdgesSize.y <= 0.0f || record.BoardEdgesSize.x <= 0.0f ||
                         record.BoardEdgesSize.y <= 0.0f || record.EdgesHeight <= 0.0f))
        reader->Fail("CellEdgesSize, BoardEdgesSize and EdgesHeight must be above 0");
    // Catches failed reads as well as failed checks, so a partly filled record never leaves this
    // function.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Four walls around a rectangle of the board's plane, uv y 0 at their foot and 1 at their top.
std::shared_ptr<Platform::Mesh> BlastsWallsMesh(const std::string& name, Platform::Vector2 size, float height) {
    // The rectangle is centred on the origin, which is what lets each wall's normal be taken from
    // its middle point. A size of 4 x 2 gives corners at x -2 and 2, z -1 and 1.
    auto mesh = Platform::Mesh::Create(name);
    const float x = size.x / 2;
    const float z = size.y / 2;
    const Platform::Vector3 corners[] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    for (int side = 0; side < 4; ++side) {
        const Platform::Vector3 from = corners[side];
        // The modulo closes the loop: side 3 runs from corner 3 back to corner 0.
        const Platform::Vector3 to = corners[(side + 1) % 4];
        const Platform::Vector3 middle = (from + to) * 0.5f;
        // For the 4 x 2 rectangle, side 0 has its middle at (0, 0, -1), so its normal is (0, 0,
        // -1).
        const Platform::Vector3 outward = Platform::Vector3{middle.x, 0.0f, middle.z}.Normalized();
        // Taken before the insert, so it is the index of this wall's first vertex: 0, 4, 8 and 12.
        // Walls don't share corner vertices, because each needs its own normals and uv.
        const int first = static_cast<int>(mesh->Vertices.size());
        mesh->Vertices.insert(mesh->Vertices.end(), {from, to, {to.x, height, to.z}, {from.x, height, from.z}});
        mesh->UV.insert(mesh->UV.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->Normals.insert(mesh->Normals.end(), {outward, outward, outward, outward});
        // Both triangles wind the same way, so the cross product of their edges agrees with the
        // outward normal. Changing the order of the four vertices above means changing these
        // indices too.
        mesh->Triangles.insert(mesh->Triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    // Has to follow the loop, since the bounds come from the finished vertices.
    mesh->RecalculateBounds();
    return mesh;
}

// Makes one of two kinds of particle system. With loop it emits steadily in a narrow cone; without
// it, the rate is zero and the burst at time 0 is the sole source, so a one-shot system with burst
// 0 would show nothing.
Platform::ParticleSystem& BlastsParticles(const std::string& name, Transform& parent, Platform::Color color, bool loop, float speed,
                                          float size, int burst) {
    GameObject& object = GameObject::Create(name, parent);
    // Turns the object's z axis to point along the parent's y.
    object.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.Main.Loop = loop;
    // Nothing here calls Play. The systems start by themselves, and the ball and the impact are
    // shown or hidden through their parent objects.
    particles.Main.PlayOnAwake = true;
    particles.Main.Duration = loop ? 1.0f : 0.6f;
    particles.Main.StartLifetime = loop ? 0.4f : 0.5f;
    particles.Main.StartSpeed = speed;
    particles.Main.StartSize = size;
    particles.Main.StartColor = color;
    // At 40 a second and a lifetime of 0.4 seconds, about 16 looping particles are alive at once.
    particles.Emission.RateOverTime = loop ? 40.0f : 0.0f;
    if (burst > 0) particles.Emission.Bursts.push_back({0.0f, burst});
    particles.Shape.Angle = loop ? 15.0f : 85.0f;
    auto material = Platform::Material::Create("Particles/Standard Unlit");
    // White, so that the tint comes from StartColor alone.
    material->SetColor("_Color", Platform::Color::White());
    object.AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterial(material);
    return particles;
}

// An emissive sphere trailing sparks, and its impact burst, both off until the fireball plays.
FireballView::PlayFireballBallWidget& BlastsBall(int level, Transform& parent, const PlayBlastsSceneSettings& settings) {
    // Any level other than 2 or 3 falls back to the first colour, but the radius lookup below
    // still needs a level from 1 to 3.
    const Platform::Color color = level == 3 ? settings.Level3Color : level == 2 ? settings.Level2Color : settings.Level1Color;
    GameObject& object = GameObject::Create("Level" + std::to_string(level), parent);
    GameObject& ball = GameObject::Create("Ball", object.GetTransform());
    GameObject& sphere = GameObject::Create("Sphere", ball.GetTransform());
    sphere.AddComponent<Platform::MeshFilter>().SharedMesh = Platform::Mesh::Sphere(settings.BallRadius[static_cast<size_t>(level - 1)], 12, 24, "FireballBall");
    auto material = Platform::Material::Create("Unlit/Color");
    material->SetColor("_Color", color);
    material->SetColor("_EmissionColor", color * 0.6f);
    sphere.AddComponent<Platform::MeshRenderer>().SetSharedMaterials({material});
    // The negative speed sends the sparks backwards along the emitter's direction. Their size
    // grows with the level: 0.35, 0.7 and 1.05.
    BlastsParticles("Trail", ball.GetTransform(), settings.TrailColor, true, -2.0f, 0.35f * static_cast<float>(level), 0);
    // Only the child is switched off. The level's own object, which carries the widget, stays
    // active.
    ball.SetActive(false);
    GameObject& impact = GameObject::Create("Impact", object.GetTransform());
    // Six large particles in the level's colour, of size 2.2, 2.8 or 3.4, while the sparks below
    // number 20, 40 or 60 and use the shared impact colour.
    BlastsParticles("Flash", impact.GetTransform(), color, false, 1.5f, 1.6f + 0.6f * static_cast<float>(level), 6);
    BlastsParticles("Sparks", impact.GetTransform(), settings.ImpactColor, false, 6.0f + 2.0f * static_cast<float>(level), 0.3f,
                    20 * level);
    impact.SetActive(false);
    auto& widget = object.AddComponent<FireballView::PlayFireballBallWidget>();
    widget.SetParts(ball.GetTransform(), impact.GetTransform());
    return widget;
}

// Builds one glowing outline, used for the whole board and for the slot template. The widget sits
// on the outer object and the renderer on its Walls child; the outer object is returned inactive.
FireballView::PlayFireballEdgesWidget& BlastsEdges(const std::string& name, Transform& parent, std::shared_ptr<Platform::Mesh> mesh,
                                                   Platform::Color color) {
    GameObject& object = GameObject::Create(name, parent);
    GameObject& walls = GameObject::Create("Walls", object.GetTransform());
    walls.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    auto material = Platform::Material::Create(PlayBlastsScene::EDGES_SHADER);
    material->SetColor("_Color", color);
    material->SetColor("_EmissionColor", color * 0.5f);
    // The mesh already has its full height, but the glow starts at 0 and has to be raised through
    // this property to show.
    material->SetFloat(FireballView::PlayFireballEdgesWidget::HEIGHT, 0.0f);
    material->SetFloat("_Cull", 0.0f);
    material->SetRenderQueue(Platform::Material::TransparentQueue);
    auto& renderer = walls.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({material});
    auto& widget = object.AddComponent<FireballView::PlayFireballEdgesWidget>();
    widget.SetParts(renderer, nullptr);
    object.SetActive(false);
    return widget;
}

// Creates the root first, since the views hang below it, and sets the installer last, when every
// handle is filled. The settings are only read during the call and none of them is kept by
// reference in the callback.
void BuildBlasts(Platform::SceneBuildContext& context, const PlayBlastsSceneSettings& settings,
                 const Wave::PlayWaveSceneSettings& wave, const Drone::PlayDroneSceneSettings& drone,
                 const DrawOfFate::PlayDrawOfFateSceneSettings& drawOfFateLayout) {
    GameObject& root = context.CreateRoot(std::string(PlayBlastsScene::NAME) + "Root");
    context.SetParentScene(std::string(PlayBlastsScene::PARENT));
    GameObject& fireball = GameObject::Create("FireballBall", root.GetTransform());
    auto& level1 = BlastsBall(1, fireball.GetTransform(), settings);
    auto& level2 = BlastsBall(2, fireball.GetTransform(), settings);
    auto& level3 = BlastsBall(3, fireball.GetTransform(), settings);
    auto& ball = fireball.AddComponent<FireballView::PlayFireballBallController>();
    ball.SetWidgets(level1, level2, level3);

    GameObject& edgesObject = GameObject::Create("FireballEdges", root.GetTransform());
    auto& board = BlastsEdges("Board", edgesObject.GetTransform(), BlastsWallsMesh("BoardEdges", settings.BoardEdgesSize, settings.EdgesHeight),
                              settings.BoardEdgesColor);
    GameObject& slots = GameObject::Create("Slots", edgesObject.GetTransform());
    // Keeps the slot template apart from Slots, which starts empty and is given to the controller
    // as a parent of its own.
    GameObject& models = GameObject::Create("Models", edgesObject.GetTransform());
    auto& slotTemplate = BlastsEdges("Slot", models.GetTransform(), BlastsWallsMesh("SlotEdges", settings.CellEdgesSize, settings.EdgesHeight),
                                     settings.EdgesColor);
    auto& edges = edgesObject.AddComponent<FireballView::PlayFireballEdgesController>();
    edges.SetParts(board, slots.GetTransform(), slotTemplate);

    // The handles are collected by name as each builder returns. One that is missed here stays
    // empty until InstallBindings reads it.
    PlayBlastsInstaller::Views views;
    views.FireballBall = ball;
    views.FireballEdges = edges;
    const auto droneViews = Drone::BuildDroneViews(root.GetTransform(), drone);
    views.Drones = droneViews.Drones;
    views.DroneSpline = droneViews.Spline;
    const auto waveViews = Wave::BuildWaveViews(root.GetTransform(), wave);
    views.WaveBall = waveViews.Ball;
    views.WaveOrbs = waveViews.Orbs;
    views.WaveSparks = waveViews.Sparks;
    views.WaveVfx = waveViews.Vfx;
    // The hack's screen images cover the HUD, under the card selection that follows them.
    Platform::RectTransform& canvas = Context::OverlayElements::CanvasRoot(context, "BlastsCanvas", 1);
    Context::OverlayElements::ScaleWithScreen(canvas);
    views.HackEffects = Hack::BuildHackViews(canvas);
    const auto drawOfFate = DrawOfFate::PlayDrawOfFateViews::Build(context, drawOfFateLayout);
    views.DrawOfFateHeptagram = drawOfFate.Heptagram;
    views.DrawOfFateCard = drawOfFate.Card;
    views.DrawOfFateReorder = drawOfFate.Reorder;
    views.DrawOfFateUi = drawOfFate.Ui;
    // Both conditions must hold: the debugger is left out of builds outside the editor, and also
    // in the editor when the environment is live.
    if (Platform::Application::IsEditor() && !Core::Utils::Env::EnvUtils::IsLive())
        GameObject::Create("Debugger", root.GetTransform()).AddComponent<PlayBlastsDebugger>();
    // Shared ownership, because the callback runs after this function has returned. The lambda
    // holds a copy of the pointer and so keeps the installer and its handles alive.
    auto installer = std::make_shared<PlayBlastsInstaller>(views);
    context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void PlayBlastsScene::Register(Platform::SceneManager& scenes) {
    // Makes a second call do nothing. The test uses NAME while the registration passes PATH, so
    // the two constants have to keep naming the same scene.
    if (scenes.IsRegistered(NAME)) return;
    scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) {
        // Reading inside the callback means the file is opened when the scene is built, not when
        // it is registered.
        const std::string path = Platform::Application::ReadOnlyDataPath() + "/" + std::string(FILE);
        const auto settings = BlastsSettingsLoad(path);
        const auto wave = Wave::PlayWaveSceneSettings::Load(path, PlayBlastsScene::NAME);
        const auto drone = Drone::PlayDroneSceneSettings::Load(path, PlayBlastsScene::NAME);
        const auto drawOfFate = DrawOfFate::PlayDrawOfFateSceneSettings::Load(path, PlayBlastsScene::NAME);
        // All four loads have run by now, so a failure in one doesn't stop the others from being
        // tried. Throwing before BuildBlasts means no objects are left half built.
        if (!settings || !wave || !drone || !drawOfFate) throw std::runtime_error("the view record \"" + path + "\" is missing or invalid");
        BuildBlasts(context, *settings, *wave, *drone, *drawOfFate);
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
