/*
 * Builds the display opening scene in code and registers it with the scene manager. When the scene
 * is built, BuildDisplayScene creates the camera, three box variants, the front booster with its
 * tear line, the card stack and the canvas, gathering handles to them in one Parts value. That
 * value is moved into the DisplayAnimationController, which is then handed to the installer. The
 * installer localises the hint and binds the controller and the opening manager in the container.
 * Boxes, effects, front booster and card template start inactive, and whoever drives the opening
 * has to switch them on.
 */
#include "inventory/opening/DisplayAnimationScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/DisplayCardsService.h"
#include "cards/LoadingCardsService.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "inventory/opening/BoosterAnimationWidget.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationController.h"
#include "inventory/opening/DisplayAnimationTester.h"
#include "inventory/opening/OpeningAnimationManager.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {

using namespace Platform;
using E = Context::OverlayElements;
using Main::Play::Root::Helpers::CardDisplayer3D;
using Main::Play::Root::Helpers::CardTemplate3D;
using Widget::BoosterAnimationWidget;

namespace {

// The camera at the origin looks along +Z: the front booster 12 units away, the boxes behind it.
constexpr float DISPLAY_CAMERA_DEPTH = 10.0f;
// Also the base of the tear line's position, so moving the booster moves its colliders along with
// it.
constexpr Vector3 DISPLAY_BOOSTER_POSE{0.0f, -0.5f, 12.0f};
constexpr Vector3 DISPLAY_STACK_POSE{0.0f, 0.0f, 3.0f};
constexpr float DISPLAY_STACK_SCALE = 0.5f;
constexpr int DISPLAY_TEAR_COLLIDERS = 10;
constexpr Color DISPLAY_BACKDROP{0.04f, 0.04f, 0.08f, 1.0f};
constexpr Color DISPLAY_KEY{0.10f, 0.11f, 0.16f, 0.85f};
constexpr Color DISPLAY_INK{0.95f, 0.95f, 0.95f, 1.0f};

// Returns a reference to an object attached to its parent. Callers keep its address or a
// component's address in handles.
GameObject& DisplayNode(std::string name, Transform& parent, Vector3 localPosition) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object;
}

// Every shape gets a material of its own, so a texture or alpha set on one box or booster does not
// show on another.
MeshRenderer& DisplayShape(std::string name, Transform& parent, Vector3 localPosition, float width, float height,
                           std::string shader, Color color) {
    GameObject& object = DisplayNode(std::move(name), parent, localPosition);
    object.AddComponent<MeshFilter>().SharedMesh = Mesh::Quad(width, height);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    auto material = Material::Create(std::move(shader));
    // The name was moved into the object above, so it is read back from there.
    material->Name = object.Name();
    material->SetColor("_Color", color);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// The boosters drawn inside a box fade with its surface, as its opening clip would take them away.
class DisplayBoxInsideFade final : public MonoBehaviour {
public:
    // Both fields are filled by BuildDisplayBox right after the component is added. Until then
    // LateUpdate finds no surface and returns.
    Handle<Renderer> Surface;
    std::vector<Handle<Renderer>> Inside;

protected:
    // Polls the surface's "_Alpha" and copies it to the boosters, so whatever fades the box needs
    // to know nothing about them.
    void LateUpdate() override {
        Renderer* surface = Surface.Get();
        const auto material = surface ? surface->SharedMaterial() : nullptr;
        if (!material) return;
        const float alpha = material->GetFloat("_Alpha");
        for (const auto& booster : Inside)
            if (Renderer* inside = booster.Get())
                if (const auto own = inside->SharedMaterial()) own->SetFloat("_Alpha", alpha);
    }
    // Without this a remapped box would go on fading the boosters of the box it was copied from.
    void RemapReferences(const ReferenceMap& map) override {
        map.RemapAll(Surface);
        map.Remap(Inside);
    }
};

// One box variant: its surface, the boosters drawn inside it, its opening clip and its effects, hidden.
DisplayBoxParts BuildDisplayBox(Transform& world, int variant, int insideBoosters, float width) {
    DisplayBoxParts box;
    GameObject& root = DisplayNode("Display" + std::to_string(variant), world, {0.0f, 0.0f, 20.0f});
    // Untinted: the box shows its picture as drawn.
    MeshRenderer& surface = DisplayShape("Box", root.GetTransform(), Vector3::Zero(), width, 7.0f, "Display/Box", Color::White());
    // LateUpdate copies this value to the boosters inside, so it needs a defined starting point of
    // fully opaque.
    surface.SharedMaterial()->SetFloat("_Alpha", 1.0f);
    for (int i = 0; i < insideBoosters; ++i) {
        // Centres each booster in an equal share of the width. For a width of 9 and 3 boosters the
        // centres are -3, 0 and 3, and each is 9 / 3 * 0.8 = 2.4 wide, which leaves gaps of 0.6.
        // The z of -0.1 puts them just in front of the surface.
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(insideBoosters);
        box.BoosterRenderers.emplace_back(&DisplayShape("Booster" + std::to_string(i), root.GetTransform(), {x, 1.0f, -0.1f},
                                                        width / static_cast<float>(insideBoosters) * 0.8f, 3.0f, "Unlit/Texture",
                                                        Color::White()));
    }
    auto& fade = root.AddComponent<DisplayBoxInsideFade>();
    fade.Surface = &surface;
    fade.Inside = box.BoosterRenderers;
    auto& animator = root.AddComponent<Animator>();
    animator.AddState("Opening", 1.5f);
    animator.SetDefaultState("Opening");
    box.RootObject = &root;
    box.Renderer = &surface;
    box.AnimController = &animator;
    // A child of the world, not of the box, so showing or hiding the box leaves the effects alone
    // and they have to be switched separately. At z 19 they lie one unit nearer the camera than
    // the box.
    box.VfxObject = &DisplayNode("Vfx" + std::to_string(variant), world, {0.0f, 0.0f, 19.0f});
    box.VfxObject->SetActive(false);
    root.SetActive(false);
    return box;
}

// The front booster: two halves, the card inside and two effects; hidden until the boosters are shown.
BoosterAnimationWidget& BuildFrontBooster(Transform& world) {
    GameObject& root = DisplayNode("UniqueBooster", world, DISPLAY_BOOSTER_POSE);
    Transform& at = root.GetTransform();
    BoosterAnimationWidget::Parts parts;
    // Slightly behind the two halves and smaller than they are together, so the closed booster
    // covers the card.
    MeshRenderer& card = DisplayShape("Card", at, {0.0f, 0.0f, 0.05f}, 2.5f, 3.5f, "Unlit/Texture", Color::White());
    parts.BoosterTopRenderer = &DisplayShape("Top", at, {0.0f, 2.0f, 0.0f}, 4.0f, 1.2f, "Booster/Tear", Color::White());
    parts.BoosterBottomRenderer = &DisplayShape("Bottom", at, {0.0f, -0.6f, 0.0f}, 4.0f, 4.8f, "Booster/Tear", Color::White());
    parts.CardTransform = &card.GetTransform();
    parts.CardRenderer = &card;
    parts.OpenVfx = &DisplayNode("OpenVfx", at, Vector3::Zero());
    parts.IdleVfx = &DisplayNode("IdleVfx", at, Vector3::Zero());
    // The effects are switched off on their own as well as through the root, so that activating
    // the booster does not start them.
    parts.OpenVfx->SetActive(false);
    parts.IdleVfx->SetActive(false);
    auto& widget = root.AddComponent<BoosterAnimationWidget>();
    widget.SetParts(std::move(parts));
    root.SetActive(false);
    return widget;
}

void BuildDisplayScene(SceneBuildContext& context) {
    GameObject& root = context.CreateRoot("DisplayAnimation");
    Transform& world = root.GetTransform();
    // Created first because the card template, the canvas view and the controller's parts all
    // refer to it.
    auto& camera = DisplayNode("DisplayCamera", world, Vector3::Zero()).AddComponent<Camera>();
    camera.Depth = DISPLAY_CAMERA_DEPTH;
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = DISPLAY_BACKDROP;
    camera.FarClipPlane = 200.0f;
    // Lies beyond the boxes at z 20 and inside the far clip plane of 200. Its colour equals the
    // camera's clear colour, so its edges cannot be told from the empty background.
    DisplayShape("Background", world, {0.0f, 0.0f, 150.0f}, 400.0f, 250.0f, "Unlit/Color", DISPLAY_BACKDROP);

    DisplayAnimationController::Parts parts;
    // The slot must match the value of DisplayAnimationType, because
    // DisplayAnimationController::Display uses that value as the index. Larger variants get a
    // wider box with more boosters inside.
    parts.Displays[0] = BuildDisplayBox(world, 24, 3, 9.0f);
    parts.Displays[1] = BuildDisplayBox(world, 48, 4, 11.0f);
    parts.Displays[2] = BuildDisplayBox(world, 96, 6, 14.0f);
    BoosterAnimationWidget& front = BuildFrontBooster(world);
    parts.UniqueBoosterWidget = &front;
    // The tear line runs across the top of the front booster, from left to right.
    GameObject& line = DisplayNode("TearLine", world, DISPLAY_BOOSTER_POSE + Vector3{0.0f, 2.0f, -0.2f});
    // The order of creation is the order along the tear, and SlidingOpenColliders keeps it from
    // one end to the other.
    for (int i = 0; i < DISPLAY_TEAR_COLLIDERS; ++i) {
        // Centres run from -2.25 to 2.25 in steps of 0.5. As each collider is 0.5 wide, they touch
        // without gaps and cover -2.5 to 2.5, half a unit past either side of the booster, which
        // is 4 wide.
        const float x = -2.25f + 0.5f * static_cast<float>(i);
        auto& collider = DisplayNode("Slide" + std::to_string(i), line.GetTransform(), {x, 0.0f, 0.0f}).AddComponent<BoxCollider>();
        // The height of 1.6 exceeds the 1.2 of the booster's top half, so a swipe may stray a
        // little above or below it.
        collider.Size = {0.5f, 1.6f, 0.2f};
        parts.SlidingOpenColliders.emplace_back(&collider);
    }
    parts.DuplicatedBoosterContainer = &DisplayNode("DuplicatedBoosters", world, Vector3::Zero()).GetTransform();
    // The stack is laid out in this node's space: the front card rests 0.85 in front of it, nearer the
    // camera than the boosters, and the cards wait 25 above, out of the camera's sight. At half size a
    // card sent 1.5 to the left clears the one turned over after it. At half size too its small print
    // cannot be read in the smallest window: the summary's overview shows it at full size.
    Transform& stack = DisplayNode("CardStack", world, DISPLAY_STACK_POSE).GetTransform();
    // Offsets inside the stack are halved too: the 0.85 in front becomes 0.425 in the scene, which
    // puts the front card at z 2.575, well before the booster at 12.
    stack.SetLocalScale({DISPLAY_STACK_SCALE, DISPLAY_STACK_SCALE, DISPLAY_STACK_SCALE});
    CardDisplayer3D& cardTemplate =
        CardTemplate3D::WithoutSmallPrint(CardTemplate3D::Build(stack, CardTemplate3D::Variant::Plain, &camera));
    cardTemplate.GetTransform().SetLocalPosition(Vector3::Zero());
    // The template is only a source for clones, so it stays hidden itself.
    cardTemplate.GetGameObject().SetActive(false);
    parts.CardDisplayerTemplate = &cardTemplate;
    parts.OverlayCamera = &camera;

    RectTransform& canvas = E::CanvasRoot(context, "DisplayCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(canvas);
    E::CameraView(canvas, camera, "DisplayCameraView", DISPLAY_BACKDROP);
    // Under the skip button, so that taps on it never reveal a card.
    RectTransform& cardArea = E::Box("CardButton", canvas, {0, 0}, {0, 0});
    // With the anchors in opposite corners, the size of zero means no margin, so the button covers
    // the whole canvas at any resolution.
    cardArea.SetAnchorMin({0, 0});
    cardArea.SetAnchorMax({1, 1});
    // Fully transparent, so the camera view beneath stays visible.
    E::Paint(cardArea, Color{0, 0, 0, 0});
    parts.CardButton = &cardArea.GetGameObject().AddComponent<Button>();
    // Starts with alpha 0, and the controller's pulse changes the alpha alone, so the ink colour
    // chosen here lasts.
    Text& hint = E::Label("TearOpenText", canvas, {0, -300}, {700, 80}, 44, Color{DISPLAY_INK.r, DISPLAY_INK.g, DISPLAY_INK.b, 0.0f});
    hint.SetText("Swipe to tear open");
    parts.TearOpenTxt = &hint;
    RectTransform& skip = E::Box("SkipButton", canvas, {0, 0}, {180, 90});
    // Anchored to the bottom right corner, so the offset of 120 to the left and 80 up holds at any
    // canvas size.
    skip.SetAnchorMin({1, 0});
    skip.SetAnchorMax({1, 0});
    skip.SetAnchoredPosition({-120, 80});
    E::Paint(skip, DISPLAY_KEY);
    E::Label("Label", skip, {0, 0}, {180, 90}, 40, DISPLAY_INK).SetText(">>");
    parts.SkipButton = &skip.GetGameObject().AddComponent<Button>();

    auto& controller = root.AddComponent<DisplayAnimationController>();
    // The parts are moved, so every handle has to be filled in before this call.
    controller.SetParts(std::move(parts));
    // The tester gets a root of its own and exists only where it is allowed, which leaves the
    // scene's hierarchy the same either way.
    if (DisplayAnimationTester::IsAllowed()) context.CreateRoot("DisplayAnimationTester").AddComponent<DisplayAnimationTester>();
    context.SetInstaller(DisplayAnimationInstaller::AsSceneInstaller(std::make_shared<DisplayAnimationInstaller>(controller)));
}

}  // namespace

void DisplayAnimationScene::Register(SceneManager& scenes) {
    // The check makes repeated calls harmless: a second one finds the name registered and does
    // nothing.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildDisplayScene);
}

DisplayAnimationInstaller::DisplayAnimationInstaller(DisplayAnimationController& controller) : _controller(&controller) {}

// The hint is replaced only if the localisation service resolves, the text object exists and the
// wording is not empty. Otherwise "Swipe to tear open" remains.
void DisplayAnimationInstaller::InstallLocalBindings(DiContainer& container) {
    // The authored wording stays while the texts are not loaded.
    if (auto* texts = container.TryResolve<Services::Localization::LocalizationService>())
        if (Text* hint = _controller ? _controller->GetParts().TearOpenTxt.Get() : nullptr)
            if (std::string wording = texts->Get(TEAR_OPEN_KEY); !wording.empty()) hint->SetText(wording);
    // NonLazy creates the single manager without waiting for something to ask for it, so the
    // opening can run although nothing here resolves it.
    container.BindInterfacesAndSelfTo<Manager::OpeningAnimationManager>().AsSingle().NonLazy();
    // Binds the component already built in the scene, so whoever resolves the controller gets the
    // one that holds the handles.
    container.Bind<DisplayAnimationController>().FromInstance(*_controller);
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene
