/*
 * Builds the opening scene object by object and offers its main components for injection. Build
 * creates the world objects first, then the two timeline directors and the chest, then the canvas,
 * and last hands the pieces to the controllers as raw pointers in Parts structs. Timelines find
 * their targets through string keys, so a track's key and its SetGenericBinding call must match to
 * the letter. The installer at the end carries four of the built components into the container,
 * where the manager receives three of them.
 */
#include "inventory/booster/BoosterAnimationScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "duel/scene/helpers/CardDisplayer3D.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "inventory/opening/AnimationEventHolder.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationService.h"
#include "inventory/booster/BoosterAnimationTester.h"
#include "inventory/opening/ChestAnimationController.h"
#include "overlays/audio/AudioService.h"
#include "inventory/booster/BoosterAnimationController.h"
#include "inventory/booster/BoosterAnimationInstaller.h"
#include "inventory/booster/BoosterAnimationManager.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/TextureUtils.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

using namespace Platform;
using E = Context::OverlayElements;
using Main::Play::Root::Helpers::CardDisplayer3D;
using Main::Play::Root::Helpers::CardTemplate3D;

namespace {

// The camera sits at the origin looking along +Z: the booster and the cards a dozen units away, the chest
// a few hundred, as its markers and the 300-unit rise ask.
constexpr float CAMERA_DEPTH = 10.0f;
// The depth equals that of BOOSTER_OPEN, so the timeline lifts the booster straight up by 14 units
// without changing its distance.
constexpr Vector3 BOOSTER_POSE{0.0f, -14.0f, 14.0f};
constexpr Vector3 BOOSTER_OPEN{0.0f, 0.0f, 14.0f};
// Shared by the backdrop quad and the canvas's camera view, so both start from the same tint.
constexpr Color BACKDROP{0.05f, 0.04f, 0.09f, 1.0f};
constexpr Color CHEST_BODY{0.32f, 0.26f, 0.22f, 1.0f};
constexpr Color CHEST_DOOR{0.42f, 0.34f, 0.28f, 1.0f};
constexpr Color SKIP_KEY{0.10f, 0.11f, 0.16f, 0.85f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};

// A quad in its object's XY plane, facing -Z (the camera), optionally with a second, larger quad just
// behind it as a second sub-mesh.
std::shared_ptr<Mesh> Quad(float width, float height, float outline = 0.0f) {
    auto mesh = Mesh::Quad(width, height);
    if (outline > 0.0f) {
        // Quad(4, 6, 0.2) gives ox 2.2 and oy 3.2, a rim 0.2 wide on every side, set back by 0.02.
        const float ox = width * 0.5f + outline;
        const float oy = height * 0.5f + outline;
        // +Z leads away from the camera, so the positive offset keeps the larger quad from
        // covering the face or flickering against it.
        const float behind = outline * 0.1f;
        mesh->Vertices.insert(mesh->Vertices.end(), {{-ox, -oy, behind}, {-ox, oy, behind}, {ox, oy, behind}, {ox, -oy, behind}});
        mesh->UV.insert(mesh->UV.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetSubMeshCount(2);
        // Indices 4 to 7 count on Mesh::Quad having supplied exactly four vertices; the four added
        // above follow them.
        mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
        // Rewritten for the whole mesh, because the normals must be as many as the vertices after
        // the insert.
        mesh->Normals.assign(mesh->Vertices.size(), Vector3::Back());
        mesh->RecalculateBounds();
    }
    return mesh;
}

// Each call creates a material of its own, so recolouring one shape leaves the others alone, even
// where names repeat, as with the two doors.
std::shared_ptr<Material> Colored(std::string name, std::string shader, Color color, const char* property = "_Color") {
    auto material = Material::Create(std::move(shader));
    material->Name = std::move(name);
    material->SetColor(property, color);
    return material;
}

GameObject& Node(std::string name, Transform& parent, Vector3 localPosition) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object;
}

// Materials match sub-meshes by position: the first paints sub-mesh 0, the second sub-mesh 1.
MeshRenderer& Shape(std::string name, Transform& parent, Vector3 localPosition, std::shared_ptr<Mesh> mesh,
                    std::vector<std::shared_ptr<Material>> materials) {
    GameObject& object = Node(std::move(name), parent, localPosition);
    object.AddComponent<MeshFilter>().SharedMesh = std::move(mesh);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials(std::move(materials));
    return renderer;
}

// The loop flag picks one of two presets: a slow ambient drift, or a single fast burst.
ParticleSystem& Effect(std::string name, Transform& parent, Vector3 localPosition, bool loop) {
    GameObject& object = Node(std::move(name), parent, localPosition);
    auto& effect = object.AddComponent<ParticleSystem>();
    effect.Main.Loop = loop;
    // A burst must not go off when the scene loads, so it waits to be played; the ambient effect
    // starts by itself.
    effect.Main.PlayOnAwake = loop;
    effect.Main.Duration = loop ? 5.0f : 0.6f;
    effect.Main.StartLifetime = loop ? 4.0f : 0.8f;
    effect.Main.StartSpeed = loop ? 0.5f : 6.0f;
    effect.Main.StartSize = loop ? 0.15f : 0.4f;
    // The drift emits 12 particles a second that live 4 seconds, so about 48 are alive at once.
    // The burst has no rate and throws 40 at time 0.
    effect.Emission.RateOverTime = loop ? 12.0f : 0.0f;
    if (!loop) effect.Emission.Bursts.push_back({0.0f, 40});
    effect.Shape.Angle = loop ? 80.0f : 45.0f;
    object.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(
        Colored(object.Name() + "-particles", "Particles/Standard Unlit", Color::White()));
    return effect;
}

// The booster rises into place, swells and goes as the cards leave it; "BoosterIsOpen" lets them out.
std::shared_ptr<TimelineAsset> BoosterTimeline() {
    auto asset = std::make_shared<TimelineAsset>();
    asset->Name = "BoosterOpening";
    asset->Duration = 2.0;
    // The name repeats the manager's BOOSTER_IS_OPEN constant as a literal; the two must be
    // changed together.
    asset->Signals = {{1.5, "BoosterIsOpen"}};
    asset->Tracks.push_back({"booster", TimelineTrackKind::LocalPosition, {{0.0, BOOSTER_POSE}, {1.0, BOOSTER_OPEN}}});
    // The swell starts at 1.0, when the rise has ended, and peaks at the moment of the signal: the
    // 4-unit wide booster is then 4.6 wide.
    asset->Tracks.push_back({"booster", TimelineTrackKind::LocalScale, {{1.0, Vector3::One()}, {1.5, {1.15f, 1.15f, 1.15f}}}});
    // The booster stays visible until 1.6, a tenth of a second after the signal, so it is still
    // there when the cards are let out.
    asset->Tracks.push_back({"booster", TimelineTrackKind::Activation, {}, 0.0, 1.6});
    return asset;
}

// The chest's sounds as it comes ("start"), opens ("doors") and bursts ("particles"), and its doors
// sliding apart.
std::shared_ptr<TimelineAsset> ChestTimeline() {
    auto asset = std::make_shared<TimelineAsset>();
    asset->Name = "ChestOpening";
    asset->Duration = 2.8;
    // The particles signal comes at 2.5, while the doors, moving from 2.3 to 2.6, are still
    // sliding.
    asset->Signals = {{0.0, "start"}, {2.3, "doors"}, {2.5, "particles"}};
    // Positions are relative to the door's pivot at x -11. The 22-wide door covers -22 to 0 when
    // closed and -44 to -22 when open, inside the body's edge at -45.
    asset->Tracks.push_back({"left-door", TimelineTrackKind::LocalPosition, {{2.3, Vector3::Zero()}, {2.6, {-22, 0, 0}}}});
    asset->Tracks.push_back({"right-door", TimelineTrackKind::LocalPosition, {{2.3, Vector3::Zero()}, {2.6, {22, 0, 0}}}});
    return asset;
}

// The director must be the one that holds the chest's tracks, as the doors are bound to it here.
ChestAnimationController& BuildChest(GameObject& root, PlayableDirector& timeline) {
    Transform& parent = root.GetTransform();
    // Start and End are empty markers that only lend their transforms; End also carries the final
    // scale of 1.2.
    GameObject& start = Node("ChestStart", parent, {0.0f, -40.0f, 260.0f});
    GameObject& end = Node("ChestEnd", parent, {0.0f, -25.0f, 200.0f});
    end.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    end.GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});

    // The chest is placed on the start marker, 60 units deeper and 15 lower than the end marker.
    // Whatever hangs under this node travels with it.
    GameObject& chestAndBase = Node("ChestAndBase", parent, start.GetTransform().LocalPosition());
    Transform& moving = chestAndBase.GetTransform();
    MeshRenderer& body = Shape("Body", moving, {0, 0, 0}, Quad(90, 70), {Colored("chest-body", "Unlit/Color", CHEST_BODY)});
    // The timeline writes the doors' local position outright, starting from zero. The pivots hold
    // the offset of 11; without them both doors would begin on top of each other in the middle.
    GameObject& leftPivot = Node("LeftDoorPivot", moving, {-11.0f, 0.0f, -1.0f});
    GameObject& rightPivot = Node("RightDoorPivot", moving, {11.0f, 0.0f, -1.0f});
    MeshRenderer& leftDoor = Shape("LeftDoor", leftPivot.GetTransform(), {0, 0, 0}, Quad(22, 50),
                                   {Colored("chest-door", "Unlit/Color", CHEST_DOOR)});
    MeshRenderer& rightDoor = Shape("RightDoor", rightPivot.GetTransform(), {0, 0, 0}, Quad(22, 50),
                                    {Colored("chest-door", "Unlit/Color", CHEST_DOOR)});
    // The strips start black. At z -1.5 they lie in front of the doors at -1, so an open door,
    // reaching x 44, passes behind the strip at 38 to 42.
    auto neon = [&](std::string name, Vector3 at) -> MeshRenderer& {
        return Shape(std::move(name), moving, at, Quad(4, 60), {Colored("chest-neon", "Unlit/Color", Color::Black())});
    };
    MeshRenderer& leftNeon = neon("LeftNeon", {-40.0f, 0.0f, -1.5f});
    MeshRenderer& rightNeon = neon("RightNeon", {40.0f, 0.0f, -1.5f});
    // The body's top edge is at 35 and this piece spans 35 to 53, so it stands flush on the body.
    MeshRenderer& extension = Shape("Extension", moving, {0.0f, 44.0f, 0.0f}, Quad(70, 18),
                                    {Colored("chest-extension", "Unlit/Color", CHEST_DOOR)});
    ParticleSystem& doors = Effect("DoorParticles", moving, {0.0f, 0.0f, -6.0f}, false);
    // The keys are those of ChestTimeline's tracks. The door objects are bound, not their pivots,
    // which must stay still.
    timeline.SetGenericBinding("left-door", &leftDoor.GetGameObject());
    timeline.SetGenericBinding("right-door", &rightDoor.GetGameObject());

    ChestAnimationController::Parts parts;
    parts.ChestAndBase = &moving;
    parts.Start = &start.GetTransform();
    parts.End = &end.GetTransform();
    parts.RightDoor = &rightDoor.GetTransform();
    parts.LeftDoor = &leftDoor.GetTransform();
    parts.DoorParticles = &doors;
    parts.ChestExtension = &extension.GetGameObject();
    parts.ColoredNeonRenderers = {{&leftNeon, 0}, {&rightNeon, 0}};
    parts.ChestMatRenderers = {{&body, 0}};
    // The controller sits on the resting root, while the node it gets as ChestAndBase is a child.
    auto& chest = root.AddComponent<ChestAnimationController>();
    chest.SetParts(std::move(parts));
    return chest;
}

// Path 0 also holds the first move: from the booster (child 0) to the point above it (child 1), where
// both paths begin.
Transform& BuildPath(const std::string& name, Transform& parent, float side) {
    GameObject& root = Node(name, parent, Vector3::Zero());
    Transform& path = root.GetTransform();
    // Creation order sets the child index, so a node added before Start or End would shift the
    // indices described above.
    Node("Start", path, {0.0f, 0.0f, 13.5f});
    Node("End", path, {0.0f, 2.5f, 12.0f});
    // Side mirrors the curve: -1 puts Control1 at x -2, Control2 at -5 and Land at -4.5, and 1
    // gives the positive values. Start and End ignore it, so both paths share them.
    Node("Control1", path, {2.0f * side, 4.5f, 11.0f});
    Node("Control2", path, {5.0f * side, 3.0f, 11.0f});
    Node("Land", path, {4.5f * side, -1.5f, 12.0f});
    return path;
}

// The shared 3D card, where the booster leaves its cards.
CardDisplayer3D& BuildCardTemplate(Transform& parent, Camera& camera) {
    CardDisplayer3D& displayer = CardTemplate3D::Build(parent, CardTemplate3D::Variant::Plain, &camera);
    // The same point as a path's Start, half a unit nearer to the camera than the open booster, so
    // cards appear in front of it.
    displayer.GetTransform().SetLocalPosition({0.0f, 0.0f, 13.5f});
    return displayer;
}

// The builder that Register hands to the scene manager. Parts take addresses, so a new piece must
// be created before the SetParts call that passes it on.
void Build(SceneBuildContext& context) {
    GameObject& root = context.CreateRoot("BoosterAnimation");
    Transform& world = root.GetTransform();

    GameObject& cameraObject = Node("BoosterCamera", world, Vector3::Zero());
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.Depth = CAMERA_DEPTH;
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color::Black();
    // The far plane has to stay beyond the backdrop at depth 600, or the backdrop would be clipped
    // away.
    camera.FarClipPlane = 1000.0f;

    // With a half height of 450 at depth 600 the quad fills a vertical view of up to about 73
    // degrees. Its colour is stored under the controller's own property name, not the default one.
    MeshRenderer& backdrop = Shape("Background", world, {0.0f, 0.0f, 600.0f}, Quad(1600, 900),
                                   {Colored("booster-background", "Unlit/Color", BACKDROP, BoosterAnimationController::BACKGROUND_COLOR)});
    // Depth 40 puts the drift behind the booster and the cards but in front of the chest.
    ParticleSystem& backgroundParticles = Effect("BackgroundParticles", world, {0.0f, 0.0f, 40.0f}, true);

    auto wrapper = Material::Create("Unlit/Texture");
    wrapper->Name = "booster-wrapper";
    auto outline = Material::Create("Unlit/Color");
    outline->Name = "booster-outline";
    // Slot 0, the wrapper, paints the face and slot 1 the rim, so the order of the list matters.
    MeshRenderer& booster = Shape("Booster", world, BOOSTER_POSE, Quad(4.0f, 6.0f, 0.2f), {wrapper, outline});
    ParticleSystem& opening = Effect("OpeningParticles", world, BOOSTER_OPEN, false);
    // The custom stream has to be enabled for its colour to reach the particles; of the effects
    // here only this one uses it.
    opening.CustomData.Enabled = true;
    opening.CustomData.SetMode(ParticleSystemCustomData::Custom1, ParticleSystemCustomDataMode::Color);
    ParticleSystem& trail = Effect("TrailExplosion", world, BOOSTER_OPEN, false);
    // Sits on the End point of the card paths, above the booster.
    ParticleSystem& returnEffect = Effect("ReturnEffect", world, {0.0f, 2.5f, 12.0f}, false);

    GameObject& boosterTimeline = Node("BoosterTimeline", world, Vector3::Zero());
    auto& boosterDirector = boosterTimeline.AddComponent<PlayableDirector>();
    {
        // The asset only carries data: duration, signals and tracks are passed to the director one
        // by one, so a new kind of timeline data needs a line here and in the chest's block.
        auto asset = BoosterTimeline();
        boosterDirector.Duration = asset->Duration;
        for (const auto& [time, name] : asset->Signals) boosterDirector.AddSignal(time, name);
        for (const TimelineTrack& track : asset->Tracks) boosterDirector.AddTrack(track);
    }
    boosterDirector.SetGenericBinding("booster", &booster.GetGameObject());
    boosterTimeline.AddComponent<AnimationEventHolder>().SetSource(&boosterDirector);

    GameObject& chestTimeline = Node("ChestTimeline", world, Vector3::Zero());
    auto& chestDirector = chestTimeline.AddComponent<PlayableDirector>();
    {
        auto asset = ChestTimeline();
        chestDirector.Duration = asset->Duration;
        for (const auto& [time, name] : asset->Signals) chestDirector.AddSignal(time, name);
        for (const TimelineTrack& track : asset->Tracks) chestDirector.AddTrack(track);
    }
    GameObject& chestRoot = Node("Chest", world, Vector3::Zero());
    ChestAnimationController& chest = BuildChest(chestRoot, chestDirector);
    // Unlike the booster's holder, this one is kept: it goes to the controller and into the
    // container, so whoever injects an AnimationEventHolder gets the chest's.
    auto& soundHolder = chestTimeline.AddComponent<AnimationEventHolder>();
    soundHolder.SetSource(&chestDirector);

    GameObject& paths = Node("CardPaths", world, Vector3::Zero());
    Transform& left = BuildPath("Path0", paths.GetTransform(), -1.0f);
    Transform& right = BuildPath("Path1", paths.GetTransform(), 1.0f);
    GameObject& cards = Node("Cards", world, Vector3::Zero());
    CardDisplayer3D& cardTemplate = BuildCardTemplate(cards.GetTransform(), camera);

    RectTransform& canvas = E::CanvasRoot(context, "BoosterCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(canvas);
    E::CameraView(canvas, camera, "BoosterCameraView", BACKDROP);
    RectTransform& skip = E::Box("SkipButton", canvas, {0, 0}, {180, 90});
    // Both anchors are the bottom right corner, so the offset of 120 left and 80 up holds for any
    // screen shape.
    skip.SetAnchorMin({1, 0});
    skip.SetAnchorMax({1, 0});
    skip.SetAnchoredPosition({-120, 80});
    E::Paint(skip, SKIP_KEY);
    E::Label("Label", skip, {0, 0}, {180, 90}, 40, INK).SetText(">>");
    auto& skipButton = skip.GetGameObject().AddComponent<Button>();
    // Hidden at first; the button takes no presses until its object is activated.
    skip.GetGameObject().SetActive(false);

    BoosterAnimationController::Parts parts;
    parts.BoosterRenderer = &booster;
    parts.CardDisplayer3D = &cardTemplate;
    parts.BackgroundRenderer = &backdrop;
    parts.OpeningParticleSystem = &opening;
    parts.TrailExplosion = &trail;
    parts.ReturnEffect = &returnEffect;
    parts.BackgroundParticles = &backgroundParticles;
    parts.BoosterPlayableDirector = &boosterDirector;
    parts.ChestPlayableDirector = &chestDirector;
    parts.SkipButton = &skipButton;
    // The order counts: the path at index 0 is the one that also supplies the first move.
    parts.CardPathRoot = {&left, &right};
    parts.AnimationHolder = &soundHolder;
    auto& controller = root.AddComponent<BoosterAnimationController>();
    controller.SetParts(std::move(parts));
    if (Logic::BoosterAnimationTester::IsAllowed()) context.CreateRoot("BoosterAnimationTester").AddComponent<Logic::BoosterAnimationTester>();

    // Set last, because the installer is given references to components built above.
    context.SetInstaller(Logic::BoosterAnimationInstaller::AsSceneInstaller(
        std::make_shared<Logic::BoosterAnimationInstaller>(controller, cardTemplate, chest, soundHolder)));
}

}  // namespace

// The check goes by NAME and the registration by PATH, whose file name is NAME plus an extension,
// so the two constants must change together.
void BoosterAnimationScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

// Keeps addresses only, so the scene's components must still exist when InstallBindings runs.
BoosterAnimationInstaller::BoosterAnimationInstaller(Scene::BoosterAnimationController& controller,
                                                     Main::Play::Root::Helpers::CardDisplayer3D& cardTemplate,
                                                     Scene::ChestAnimationController& chest,
                                                     Scene::AnimationEventHolder& soundHolder)
    : _controller(&controller), _cardTemplate(&cardTemplate), _chest(&chest), _soundHolder(&soundHolder) {}

BoosterAnimationInstaller::~BoosterAnimationInstaller() = default;

void BoosterAnimationInstaller::InstallBindings(Platform::DiContainer& container) {
    // Binding the interfaces as well lets the container call Initialize and Dispose, and NonLazy
    // creates the manager though nobody asks for it. The service, library and audio it needs must
    // be bound outside this installer.
    container.BindInterfacesAndSelfTo<BoosterAnimationManager>().AsSingle().NonLazy();
    container.Bind<Scene::BoosterAnimationController>().FromInstance(*_controller);
    container.Bind<Main::Play::Root::Helpers::CardDisplayer3D>().FromInstance(*_cardTemplate);
    container.Bind<Scene::ChestAnimationController>().FromInstance(*_chest);
    container.Bind<Scene::AnimationEventHolder>().FromInstance(*_soundHolder);
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
