/*
 * Builds the awakening overlay's objects in code and registers the builder with the scene manager.
 * The builder creates the camera, mesh, effects, gems and canvas, and gives the controllers
 * pointers to the parts they drive. It then passes the finished views to an installer, which binds
 * them in the scene's container so that the manager can be constructed with them. The reveal
 * mesh's glow is linked through a material property: its value is turned into the glow layer's
 * alpha every frame.
 */
#include "inventory/awakening/AwakeningAnimationScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "inventory/awakening/AwakeningAnimationController.h"
#include "inventory/awakening/AwakeningAnimationManager.h"
#include "inventory/awakening/CameraSwitcher.h"
#include "inventory/awakening/CardRevealController.h"
#include "inventory/awakening/GemsController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// The camera at the origin looks along +Z: the gems fly at 20 units, around the card the canvas shows in
// the middle; the reveal mesh glows behind them.
constexpr float AWAKENING_CAMERA_DEPTH = 12.0f;
// Shared by the slots and the start points, so both rows lie in one plane facing the camera.
constexpr float AWAKENING_GEM_DEPTH = 20.0f;
// The slots are 2.5 apart, so gems resting in neighbouring slots leave a gap of 1.3.
constexpr float AWAKENING_GEM_SIZE = 1.2f;
constexpr Color AWAKENING_BACKDROP{0.03f, 0.02f, 0.07f, 1.0f};
constexpr Color AWAKENING_MESH_BASE{0.10f, 0.06f, 0.20f, 1.0f};
constexpr Color AWAKENING_MESH_GLOW{0.95f, 0.78f, 0.35f, 1.0f};
constexpr Color AWAKENING_GEM{0.35f, 0.90f, 0.95f, 1.0f};
// Slightly see-through, so the scene still shows behind the skip button.
constexpr Color AWAKENING_KEY{0.10f, 0.11f, 0.16f, 0.85f};
constexpr Color AWAKENING_INK{0.95f, 0.95f, 0.95f, 1.0f};
// Slots in a row under the card; the gems come in from far out above it.
constexpr std::array<Vector3, GemsController::GEM_COUNT> AWAKENING_SLOTS{
    {{-5.0f, -8.5f, AWAKENING_GEM_DEPTH}, {-2.5f, -8.5f, AWAKENING_GEM_DEPTH}, {0.0f, -8.5f, AWAKENING_GEM_DEPTH},
     {2.5f, -8.5f, AWAKENING_GEM_DEPTH}, {5.0f, -8.5f, AWAKENING_GEM_DEPTH}}};
// Entry i belongs with slot i. The middle gem starts straight above its slot, while the outer ones
// start at 16 to the side against 5 for their slots.
constexpr std::array<Vector3, GemsController::GEM_COUNT> AWAKENING_STARTS{
    {{-16.0f, 9.0f, AWAKENING_GEM_DEPTH}, {-9.0f, 10.0f, AWAKENING_GEM_DEPTH}, {0.0f, 10.5f, AWAKENING_GEM_DEPTH},
     {9.0f, 10.0f, AWAKENING_GEM_DEPTH}, {16.0f, 9.0f, AWAKENING_GEM_DEPTH}}};

// The position is local to the parent. The grouping nodes below all sit at zero, so their
// children's coordinates can be read as relative to the scene root.
GameObject& AwakeningNode(std::string name, Transform& parent, Vector3 localPosition) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object;
}

// Each call makes a material of its own, so a value changed on one, such as the glow's alpha,
// leaves the others alone.
std::shared_ptr<Material> AwakeningMaterial(std::string name, Color color, bool transparent) {
    auto material = Material::Create("Unlit/Color");
    material->Name = std::move(name);
    material->SetColor("_Color", color);
    // -1 is the hidden end of the range AwakeningGlow reads, so the glow layer begins with an
    // alpha of 0.
    material->SetFloat(CardRevealController::ADD_PROPERTY, -1.0f);
    if (transparent) material->SetRenderQueue(3000);
    return material;
}

// The glow layer of the reveal mesh shows as much as "_Add" has climbed: none at -1, whole at 0.
class AwakeningGlow final : public MonoBehaviour {
public:
    Handle<MeshRenderer> Mesh;

protected:
    // Runs after the frame's ordinary updates, so a value they set is picked up in the same frame.
    // A value of -0.4 gives an alpha of 0.6, and anything above 0 stays at 1.
    void LateUpdate() override {
        MeshRenderer* renderer = Mesh.Get();
        // The glow is the second material, so a renderer with fewer than two has nothing to fade.
        if (!renderer || renderer->SharedMaterials().size() < 2) return;
        const auto& glow = renderer->SharedMaterials()[1];
        if (glow) glow->SetFloat("_Alpha", std::clamp(glow->GetFloat(CardRevealController::ADD_PROPERTY) + 1.0f, 0.0f, 1.0f));
    }
    void RemapReferences(const ReferenceMap& map) override { map.RemapAll(Mesh); }
};

// The effect loops and plays from the start, so the rate decides whether anything is seen: with a
// rate of 0 no particles come out over time until the rate is changed.
ParticleSystem& AwakeningEffect(std::string name, Transform& parent, Vector3 localPosition, float rate, float radius) {
    GameObject& object = AwakeningNode(std::move(name), parent, localPosition);
    auto& effect = object.AddComponent<ParticleSystem>();
    effect.Main.Loop = true;
    effect.Main.PlayOnAwake = true;
    effect.Main.StartLifetime = 1.2f;
    effect.Main.StartSpeed = 3.0f;
    effect.Main.StartSize = 0.25f;
    // At 60 particles a second living 1.2 s, about 72 are alive at once. The cap leaves room for
    // rates up to roughly 1600 a second.
    effect.Main.MaxParticles = 2000;
    effect.Emission.RateOverTime = rate;
    effect.Shape.Angle = 80.0f;
    effect.Shape.Radius = radius;
    object.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(AwakeningMaterial(object.Name(), AWAKENING_MESH_GLOW, true));
    return effect;
}

// Parts are created before the controllers that receive them, the camera before the canvas that
// shows its view, and the installer last because it needs every view.
void BuildAwakeningScene(SceneBuildContext& context) {
    GameObject& root = context.CreateRoot("AwakeningAnimation");
    Transform& world = root.GetTransform();
    GameObject& cameraObject = AwakeningNode("AwakeningCamera", world, Vector3::Zero());
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.Depth = AWAKENING_CAMERA_DEPTH;
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = AWAKENING_BACKDROP;
    camera.FarClipPlane = 200.0f;
    cameraObject.AddComponent<CameraSwitcher>();

    // At 40 the mesh lies behind the gems at 20 and the effects at 22 to 30.
    GameObject& meshObject = AwakeningNode("RevealMesh", world, {0.0f, 0.0f, 40.0f});
    meshObject.AddComponent<MeshFilter>().SharedMesh = Mesh::Quad(32.0f, 29.0f);
    auto& mesh = meshObject.AddComponent<MeshRenderer>();
    // The order is fixed: AwakeningGlow fades the entry at index 1, so the glow has to follow the
    // base.
    mesh.SetSharedMaterials({AwakeningMaterial("RevealBase", AWAKENING_MESH_BASE, false), AwakeningMaterial("RevealGlow", AWAKENING_MESH_GLOW, true)});
    meshObject.AddComponent<AwakeningGlow>().Mesh = &mesh;

    CardRevealController::Parts reveal;
    reveal.MeshRenderer = &mesh;
    reveal.NorrhavenParticleSystem = &AwakeningEffect("NorrhavenParticles", world, {0.0f, -8.0f, 30.0f}, 60.0f, 6.0f);
    reveal.GradeParticleSystem = &AwakeningEffect("GradeParticles", world, {0.0f, -7.0f, 22.0f}, 40.0f, 5.0f);
    // Starts with a rate of 0, so unlike the other two effects it is silent when the scene opens.
    reveal.CenterParticleSystem = &AwakeningEffect("CenterParticles", world, {0.0f, 0.0f, 25.0f}, 0.0f, CardRevealController::CENTER_MAX_RADIUS);
    auto& revealController = root.AddComponent<CardRevealController>();
    revealController.SetParts(std::move(reveal));

    GemsController::Parts gems;
    Transform& gemRoot = AwakeningNode("Gems", world, Vector3::Zero()).GetTransform();
    Transform& slotRoot = AwakeningNode("Slots", world, Vector3::Zero()).GetTransform();
    Transform& startRoot = AwakeningNode("StartSlots", world, Vector3::Zero()).GetTransform();
    // The three arrays are filled with the same index, which keeps each gem matched to its start
    // point and slot. Gems are created at their start points.
    for (size_t i = 0; i < GemsController::GEM_COUNT; ++i) {
        const std::string index = std::to_string(i);
        gems.Slots[i] = &AwakeningNode("Slot" + index, slotRoot, AWAKENING_SLOTS[i]).GetTransform();
        gems.StartSlots[i] = &AwakeningNode("StartSlot" + index, startRoot, AWAKENING_STARTS[i]).GetTransform();
        GameObject& gem = AwakeningNode("Gem" + index, gemRoot, AWAKENING_STARTS[i]);
        gem.AddComponent<MeshFilter>().SharedMesh = Mesh::Quad(AWAKENING_GEM_SIZE, AWAKENING_GEM_SIZE);
        gem.AddComponent<MeshRenderer>().SetSharedMaterial(AwakeningMaterial(gem.Name(), AWAKENING_GEM, false));
        // Every gem begins hidden, because the grade, and with it the number of gems to show, is
        // not known while the scene is being built.
        gem.SetActive(false);
        gems.Gems[i] = &gem.GetTransform();
    }
    auto& gemsController = root.AddComponent<GemsController>();
    gemsController.SetParts(std::move(gems));

    RectTransform& canvas = E::CanvasRoot(context, "AwakeningCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(canvas);
    // Added before the card and the skip button, since later children of a canvas are drawn over
    // earlier ones.
    E::CameraView(canvas, camera, "AwakeningCameraView", AWAKENING_BACKDROP);
    Services::Cards::CardViewSettings settings;
    settings.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("CardDisplayer", canvas, settings);
    // Hidden from the outset, so no empty card is seen before the manager has painted it.
    card.GetGameObject().SetActive(false);
    RectTransform& skip = E::Box("SkipButton", canvas, {0, 0}, {180, 90});
    // Both anchors sit in the bottom right corner, so the offset below means 120 units in from the
    // right edge and 80 up, whatever the screen size.
    skip.SetAnchorMin({1, 0});
    skip.SetAnchorMax({1, 0});
    skip.SetAnchoredPosition({-120, 80});
    E::Paint(skip, AWAKENING_KEY);
    E::Label("Label", skip, {0, 0}, {180, 90}, 40, AWAKENING_INK).SetText(">>");
    AwakeningAnimationController::Parts controls;
    controls.SkipBtn = &skip.GetGameObject().AddComponent<Button>();
    auto& controller = root.AddComponent<AwakeningAnimationController>();
    controller.SetParts(std::move(controls));

    // The lambda shares ownership of the installer, which therefore lives on after this function
    // returns. The views are listed in the order of the fields of Views.
    auto installer = std::make_shared<AwakeningAnimationInstaller>(
        AwakeningAnimationInstaller::Views{&revealController, &gemsController, &controller, &card});
    context.SetInstaller([installer](DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void AwakeningAnimationScene::Register(SceneManager& scenes) {
    // Makes repeated calls harmless. The check goes by name and the registration by path, whose
    // file name is the same text, so the two constants have to change together.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildAwakeningScene);
}

// The manager is bound with its interfaces so that the container can initialize and dispose it,
// and non-lazily because no other binding here asks for it. A view that has gone is left unbound.
// The services the manager also takes are not bound here, so they have to come from an enclosing
// container.
void AwakeningAnimationInstaller::InstallBindings(DiContainer& container) {
    container.BindInterfacesAndSelfTo<AwakeningAnimationManager>().AsSingle().NonLazy();
    if (auto* reveal = _views.Reveal.Get()) container.Bind<CardRevealController>().FromInstance(*reveal);
    if (auto* gems = _views.Gems.Get()) container.Bind<GemsController>().FromInstance(*gems);
    if (auto* controller = _views.Controller.Get()) container.Bind<AwakeningAnimationController>().FromInstance(*controller);
    if (auto* displayer = _views.Displayer.Get()) container.Bind<Services::Cards::NewCardUIDisplayer>().FromInstance(*displayer);
}

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
