/*
 * Builds the 3D duel board scene in code and registers the builder with the scene manager.
 * Registration stores a callback; when the scene is built, the callback loads the settings record
 * and passes it to the world builder, which creates objects, meshes, materials and controllers
 * under one root. Small helpers make meshes, lights, colliders and inactive templates, and hand
 * back references to the components they add. Order matters: the camera comes before the card
 * templates that take it, and the capture preview before the slots that point to it. At the end
 * the finished controllers are gathered into a set of views, and an installer made from them binds
 * them into the scene's container.
 */
#include "duel/board/world/PlayWorldScene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "duel/board/world/PlayWorldDebugger.h"
#include "duel/board/world/PlayWorldInstaller.h"
#include "duel/board/world/PlayWorldSceneSettings.h"
#include "duel/board/world/affinities/PlayAffinitiesBuilder.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotsController.h"
#include "duel/board/world/affinities/view/PlayAffinityToastsController.h"
#include "duel/board/world/board/attack/PlayBoardPowerDiffController.h"
#include "duel/board/world/board/captures/PlayBoardCapturePreviewWidget.h"
#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/board/world/board/cards/PlayBoardSplineController.h"
#include "duel/board/world/board/decor/PlayBoardDecorController.h"
#include "duel/board/world/board/runes/PlayBoardRunesController.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/hand/PlayHandBehaviour.h"
#include "duel/board/world/hand/PlayHandController.h"
#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/board/world/helpers/PlayBaseMapColorSetter.h"
#include "duel/board/world/helpers/PlayCamera.h"
#include "duel/board/world/helpers/PlayLightsController.h"
#include "duel/board/world/helpers/PlayRotator.h"
#include "duel/board/world/mulligan/PlayMulliganController.h"
#include "duel/board/world/overflow/PlayOverflowController.h"
#include "duel/board/world/transfer/PlayTransferHolder.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "duel/scene/helpers/CardTextsOnScreen.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCameraParameters.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SplineContainer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/device/PlatformSystem.h"
#include "ui/Clickable.h"
#include "ui/camera/CameraBindingService.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/BlastWidget.h"
#include "utils/Layers.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World {

namespace {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

// Appends a flat rectangle at height y facing up, wound as the engine's front faces are.
void WorldQuad(Platform::Mesh& mesh, std::vector<int>& triangles, float x0, float z0, float x1, float z1, float y) {
    // The index of the first new vertex is taken before the insert, so several quads can share one
    // mesh. On a mesh that already holds 4 vertices the two triangles become 4, 6, 5 and 4, 7, 6.
    // The indices go to the caller's list, not to the mesh, which lets the caller choose the
    // submesh they end up in.
    const int at = mesh.VertexCount();
    mesh.Vertices.insert(mesh.Vertices.end(), {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}});
    mesh.UV.insert(mesh.UV.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Positions, UVs and normals must stay the same length, so each corner gets its own normal.
    for (int i = 0; i < 4; ++i) mesh.Normals.push_back(Vector3::Up());
    triangles.insert(triangles.end(), {at, at + 2, at + 1, at, at + 3, at + 2});
}

// The mesh is centred on its origin with its top at y = 0, so placing the object places the
// visible surface. A thickness of zero leaves just the four corners of the quad.
std::shared_ptr<Platform::Mesh> WorldFlatMesh(const std::string& name, float width, float depth, float thickness = 0.0f) {
    auto mesh = Platform::Mesh::Create(name);
    std::vector<int> triangles;
    WorldQuad(*mesh, triangles, -width / 2, -depth / 2, width / 2, depth / 2, 0.0f);
    // Corners below the top give the tile a thickness for its collider; nothing draws them.
    if (thickness > 0.0f) {
        // Two opposite corners are enough to stretch the bounds. A tile of 1.0 by 1.45 with
        // thickness 0.1 adds (-0.5, -0.1, -0.725) and (0.5, -0.1, 0.725), so its bounds reach from
        // y = -0.1 to y = 0.
        mesh->Vertices.insert(mesh->Vertices.end(), {{-width / 2, -thickness, -depth / 2}, {width / 2, -thickness, depth / 2}});
        mesh->UV.insert(mesh->UV.end(), {{0, 0}, {1, 1}});
        mesh->Normals.insert(mesh->Normals.end(), {Vector3::Up(), Vector3::Up()});
    }
    mesh->Triangles = std::move(triangles);
    // Bounds come from the vertices, so this has to follow the last insert.
    mesh->RecalculateBounds();
    return mesh;
}

// The board: its wooden middle (first material) inside a moss frame (second material).
std::shared_ptr<Platform::Mesh> WorldBoardMesh(float width, float depth, float frame) {
    // The frame must be narrower than half of the shorter side, otherwise the inner edges cross
    // over. For a board of 10 by 8 with a frame of 0.6, the middle reaches 4.4 to each side in x
    // and 3.4 in z.
    auto mesh = Platform::Mesh::Create("Board");
    const float x = width / 2;
    const float z = depth / 2;
    const float ix = x - frame;
    const float iz = z - frame;
    std::vector<int> middle;
    WorldQuad(*mesh, middle, -ix, -iz, ix, iz, 0.0f);
    std::vector<int> moss;
    // The first two strips run the full width along the near and far edges, and the last two fill
    // only the sides between them. The corners are therefore covered once, with no overlapping
    // faces that would flicker or blend twice.
    WorldQuad(*mesh, moss, -x, -z, x, -iz, 0.0f);
    WorldQuad(*mesh, moss, -x, iz, x, z, 0.0f);
    WorldQuad(*mesh, moss, -x, -iz, -ix, iz, 0.0f);
    WorldQuad(*mesh, moss, ix, -iz, x, iz, 0.0f);
    // The middle becomes submesh 0, then the count is raised to two so that submesh 1 exists when
    // the moss is written to it. The renderer's material list has to follow the same order.
    mesh->Triangles = std::move(middle);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::move(moss), 1);
    mesh->RecalculateBounds();
    return mesh;
}

// Each call makes a new material, so two objects share a colour change only when they are given
// the same pointer. The property name is a parameter because the board and the moss are coloured
// through "_BaseColor", while the table and the tiles use the default.
std::shared_ptr<Platform::Material> WorldLit(Platform::Color color, std::string_view property = "_Color") {
    auto material = Platform::Material::Create("Standard");
    material->SetColor(property, color);
    return material;
}

// Returns the renderer rather than the object, so callers can go on to its transform or keep it
// for a controller. Mesh and materials are shared pointers: passing the same ones again, as the
// tiles do, reuses them without a copy. Material 0 draws submesh 0, material 1 draws submesh 1.
Platform::MeshRenderer& WorldRenderer(const std::string& name, Transform& parent, std::shared_ptr<Platform::Mesh> mesh,
                                      std::vector<std::shared_ptr<Platform::Material>> materials) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials(std::move(materials));
    return renderer;
}

// Sets only what both light types have in common. The caller sets the range of a point light and
// the angles of a directional one on the returned reference.
Platform::Light& WorldLight(const std::string& name, Transform& parent, Platform::LightType type, Platform::Color color, float intensity) {
    GameObject& object = GameObject::Create(name, parent);
    auto& light = object.AddComponent<Platform::Light>();
    light.Type = type;
    light.LightColor = color;
    light.Intensity = intensity;
    return light;
}

// Centre and size are in the parent's space, because the new object keeps an identity transform
// and the offset goes into the collider itself.
Platform::BoxCollider& WorldCollider(const std::string& name, Transform& parent, Vector3 centre, Vector3 size, std::string_view layer) {
    GameObject& object = GameObject::Create(name, parent);
    const int index = Platform::LayerMask::NameToLayer(layer);
    // A negative index means that the layer name is not known. The object then keeps the layer it
    // was created with, and the build goes on.
    if (index >= 0) object.SetLayer(index);
    auto& collider = object.AddComponent<Platform::BoxCollider>();
    collider.Center = centre;
    collider.Size = size;
    return collider;
}

// The two legs of a placement flight in the splines' own space: from the opponent's side over the board,
// then from above the board into the cell (its end is moved to the cell for each flight).
Platform::SplineContainer& WorldSplines(Transform& parent, const PlayWorldSceneSettings& settings) {
    GameObject& object = GameObject::Create("Splines", parent);
    auto& splines = object.AddComponent<Platform::SplineContainer>();
    // This leg ends at the point where the next one starts, so a card passes from one to the other
    // without a jump. The controller that receives the container relies on this order: approach
    // first, descent second.
    splines.Splines.push_back(Platform::Spline::CatmullRom({settings.FlightStart, settings.FlightMiddle, settings.FlightAbove}));
    // The middle point is halfway between the point above the board and the cell, raised by 0.8,
    // which bends the descent into an arc. With the upper point at y = 4 and the cell at y = 0 it
    // lies at y = 2.8. Cell (1, 1) only gives the curve a valid end to begin with.
    splines.Splines.push_back(Platform::Spline::CatmullRom(
        {settings.FlightAbove, (settings.FlightAbove + settings.CellCentre(1, 1)) * 0.5f + Vector3(0, 0.8f, 0), settings.CellCentre(1, 1)}));
    return splines;
}

// Builds one mark with two alternative looks, plain and with an icon, and hands both transforms to
// the widget so that it can switch between them. The object is turned off at the end because it is
// a template.
Board::Captures::View::PlayBoardCapturePreviewWidget& WorldMarkTemplate(Transform& parent) {
    GameObject& object = GameObject::Create("CapturePreviewTemplate", parent);
    auto& widget = object.AddComponent<Board::Captures::View::PlayBoardCapturePreviewWidget>();
    // Both looks use this one material, so a change to its colour or opacity reaches the two of
    // them together.
    auto markMaterial = Platform::Material::Create("Unlit/Transparent");
    markMaterial->SetColor("_Color", Platform::Color(1.0f, 0.45f, 0.2f, 0.55f));
    auto& without = WorldRenderer("WithoutIcon", object.GetTransform(), WorldFlatMesh("Mark", 2.1f, 3.0f), {markMaterial});
    auto& with = WorldRenderer("WithIcon", object.GetTransform(), WorldFlatMesh("Mark", 2.1f, 3.0f), {markMaterial});
    auto iconMaterial = Platform::Material::Create("Unlit/Color");
    iconMaterial->SetColor("_Color", Platform::Color(1.0f, 0.9f, 0.3f, 1.0f));
    // The icon is a child of the second look and therefore appears and disappears with it. The
    // lift of 0.02 keeps it from lying in the same plane as the mark, where the two would flicker.
    WorldRenderer("Icon", with.GetTransform(), WorldFlatMesh("Icon", 0.8f, 0.8f), {iconMaterial}).GetTransform().SetLocalPosition({0, 0.02f, 0});
    widget.SetLooks(without.GetTransform(), with.GetTransform());
    object.SetActive(false);
    return widget;
}

// The explosive rune's effect: a flash and sparks that play once each time it turns on.
void WorldExplosiveRune(Transform& parent) {
    GameObject& effect = GameObject::Create("ExplosiveRune", parent);
    // Makes one particle system under the effect object, so switching that object on or off drives
    // all the bursts together. The capture by reference is fine because the lambda is called only
    // inside this function.
    const auto burst = [&effect](const std::string& name, Platform::Color color, float speed, float size, int count) {
        GameObject& object = GameObject::Create(name, effect.GetTransform());
        // Particles leave along the emitter's local Z axis; this quarter turn points that axis up
        // from the board.
        object.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        auto& particles = object.AddComponent<Platform::ParticleSystem>();
        // Without looping, and with play on awake, the system runs once per activation and needs
        // no explicit call to start it.
        particles.Main.Loop = false;
        particles.Main.PlayOnAwake = true;
        particles.Main.Duration = 0.6f;
        particles.Main.StartLifetime = 0.5f;
        particles.Main.StartSpeed = speed;
        particles.Main.StartSize = size;
        particles.Main.StartColor = color;
        // With a steady rate of zero, all particles come from the single burst at time 0. A spark
        // at speed 6 with a lifetime of 0.5 gets about 3 units away, a flash particle at speed 1
        // only about 0.5.
        particles.Emission.RateOverTime = 0.0f;
        particles.Emission.Bursts.push_back({0.0f, count});
        particles.Shape.Angle = 70.0f;
        auto material = Platform::Material::Create("Particles/Standard Unlit");
        material->SetColor("_Color", Platform::Color::White());
        object.AddComponent<Platform::ParticleSystemRenderer>().SetSharedMaterial(material);
    };
    burst("Flash", Platform::Color(1.0f, 0.85f, 0.4f, 1.0f), 1.0f, 1.6f, 6);
    burst("Sparks", Platform::Color(1.0f, 0.4f, 0.1f, 1.0f), 6.0f, 0.3f, 30);
    // Off from the start, so that it plays only where a rune goes off.
    effect.SetActive(false);
    // The controller sits on the parent, not on the effect, because the effect is inactive at rest
    // and a component on it would be asleep with it.
    parent.GetGameObject().AddComponent<Board::Runes::PlayBoardRunesController>().SetExplosive(effect);
}

Platform::Text& WorldNumberTemplate(Transform& parent) {
    auto& rect = Platform::RectTransform::Create("PowerDiffTemplate", parent);
    rect.SetSizeDelta({300.0f, 160.0f});
    // Converts canvas units to world units: the 300 by 160 rectangle becomes 3.0 by 1.6, and a
    // font size of 110 comes to about 1.1 units. The large font in a scaled-down canvas keeps the
    // digits sharp.
    rect.SetLocalScale(Vector3::One() * 0.01f);
    auto& canvas = rect.GetGameObject().AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::WorldSpace);
    auto& text = rect.GetGameObject().AddComponent<Platform::Text>();
    text.SetFontSize(110.0f);
    text.SetWrapText(false);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetOutlineWidth(0.2f);
    rect.GetGameObject().SetActive(false);
    return text;
}

// A board card is smaller on screen than in the hand: its name grows into the room the small print leaves,
// on a plate grown with it; on the far rows its power grows and its name waits for the card to come nearer.
Root::Helpers::CardDisplayer3D& ReadableOnTheBoard(Root::Helpers::CardDisplayer3D& card) {
    constexpr float NAME_Y = -112.0f;
    constexpr float NAME_SCALE = 3.0f;
    // The small print goes first, since the enlarged name and its plate take over the space it
    // occupied.
    Root::Helpers::CardTemplate3D::WithoutSmallPrint(card);
    if (Platform::Text* name = card.GetParts().Name.Get()) {
        // The size is given before scaling: 78 by 34 at scale 3 covers 234 by 102, which fits the
        // plate of 240 by 106 set below with a margin of 3 at the sides and 2 above and below.
        // Change the scale and the plate together, and keep both at the same height.
        name->RectRef().SetSizeDelta({78.0f, 34.0f});
        name->RectRef().SetAnchoredPosition({0.0f, NAME_Y});
        name->GetTransform().SetLocalScale(Vector3::One() * NAME_SCALE);
    }
    auto* plate = Platform::RectTransform::Of(card.GetTransform().Find("Body/Canvas/NamePlate"));
    if (plate) {
        plate->SetSizeDelta({240.0f, 106.0f});
        plate->SetAnchoredPosition({0.0f, NAME_Y});
    }
    Root::Helpers::CardTextsOnScreen::Parts texts;
    texts.Name = card.GetParts().Name;
    // A card without a plate is accepted: the resize above is skipped and the component receives
    // null here.
    texts.NamePlate = plate ? &plate->GetGameObject() : nullptr;
    texts.Power = card.GetParts().Power;
    texts.PowerBadge = card.GetTransform().Find("Body/Canvas/PowerBadge");
    texts.NameScale = NAME_SCALE;
    // The scale the template already has is taken as the base for the power text, so later growth
    // starts from the real size. Without a power text the default of the parts structure stays.
    if (const Platform::Text* power = texts.Power.Get()) texts.PowerScale = power->GetTransform().LocalScale().x;
    // The component is added to the template itself, so copies of the card carry it as well.
    card.GetGameObject().AddComponent<Root::Helpers::CardTextsOnScreen>().SetParts(std::move(texts));
    return card;
}

// One card slot of the fan: a collider on the hand's layer that carries the three pointer components, the
// duel card and the hack overlay over it. Left inactive: only its copies are shown.
Hand::View::PlayHandWidget& WorldHandTemplate(Transform& parent, Platform::Camera& camera, const PlayWorldSceneSettings& settings) {
    GameObject& object = GameObject::Create("HandCardTemplate", parent);
    const int handLayer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::HAND);
    if (handLayer >= 0) object.SetLayer(handLayer);
    auto& collider = object.AddComponent<Platform::BoxCollider>();
    collider.Size = settings.HandCardColliderSize;
    // The pointer components sit on the same object as the collider, because that is the object a
    // ray hit reports. The card and the overlay below it are only visuals.
    auto& clickable = object.AddComponent<::VMR::Core::UI::Clickable>();
    auto& draggable = object.AddComponent<::VMR::Core::UI::Draggable>();
    auto& hoverable = object.AddComponent<::VMR::Core::UI::Hoverable>();
    auto& card = Root::Helpers::CardTemplate3D::WithoutSmallPrint(
        Root::Helpers::CardTemplate3D::Build(object.GetTransform(), Root::Helpers::CardTemplate3D::Variant::Duel, &camera));
    // The builder returns the general card type, while the widget needs the duel one. Checking
    // here stops the build with a clear message instead of letting a null pointer travel into the
    // widget.
    auto* displayer = dynamic_cast<Root::Helpers::PlayCardDisplayer3D*>(&card);
    if (!displayer) throw std::runtime_error("the hand card template is not a duel card");
    // The card is switched on inside a holder that is switched off, so a copy shows its card as
    // soon as its root is activated.
    displayer->GetGameObject().SetActive(true);
    auto hackMaterial = Platform::Material::Create("Unlit/Transparent");
    hackMaterial->SetColor("_Color", Platform::Color(0.4f, 1.0f, 0.6f, 0.5f));
    hackMaterial->SetFloat(Hand::View::PlayHandWidget::TEXTURE_AMOUNT, 0.0f);
    auto& hack = WorldRenderer("Hack", object.GetTransform(),
                               Root::Helpers::CardTemplate3D::CardQuad(Root::Helpers::CardTemplate3D::WIDTH, Root::Helpers::CardTemplate3D::HEIGHT, 1),
                               {hackMaterial});
    // The hand hangs under the camera without any turn of its own, so negative Z is nearer to the
    // viewer. The overlay is thus drawn just in front of the card face.
    hack.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    hack.GetGameObject().SetActive(false);
    auto& widget = object.AddComponent<Hand::View::PlayHandWidget>();
    widget.SetParts(*displayer, &hack, clickable, draggable, hoverable);
    object.SetActive(false);
    return widget;
}

constexpr int WORLD_MULLIGAN_SORTING_ORDER = 2;
// Side of a blast box in canvas units. The row width, the spacing of the boxes and the offset of
// the level label are all derived from it, so the layout scales with this one value.
constexpr float WORLD_MULLIGAN_ICON = 96.0f;

// Builds one blast with its icon, level, lock and selection parts. Icon, lock and selection start
// inactive, and the widget receives pointers to them so that it can turn them on when it has
// something to show.
Common::UI::Gameplay::BlastWidget& WorldMulliganBlast(Transform& parent, Platform::Vector2 position) {
    using Elements = Scenes::Context::OverlayElements;
    auto& box = Elements::Box("Blast", parent, position, {WORLD_MULLIGAN_ICON, WORLD_MULLIGAN_ICON});
    auto& iconRect = Elements::Stretch("Icon", box);
    auto& icon = iconRect.GetGameObject().AddComponent<Platform::Image>();
    icon.SetRaycastTarget(false);
    iconRect.GetGameObject().SetActive(false);
    // An offset of half the icon size, -48, centres the label on the lower edge of the box.
    auto& level = Elements::Label("Level", box, {0.0f, -WORLD_MULLIGAN_ICON * 0.5f}, {WORLD_MULLIGAN_ICON, 32.0f}, 24.0f, Platform::Color::White());
    level.SetRaycastTarget(false);
    auto& lock = Elements::Box("Lock", box, {0.0f, 0.0f}, {32.0f, 32.0f});
    lock.GetGameObject().SetActive(false);
    auto& selected = Elements::Box("Selected", box, {0.0f, 0.0f}, {32.0f, 32.0f});
    selected.GetGameObject().SetActive(false);
    auto& widget = box.GetGameObject().AddComponent<Common::UI::Gameplay::BlastWidget>();
    widget.SetParts(&icon, &level, &lock, &selected, nullptr);
    // The blast stays active but has no visible size until something scales it up, which allows it
    // to pop in by animation.
    box.SetLocalScale(Vector3::Zero());
    return widget;
}

// The mulligan banner over the card selection: who plays first and the hint at the top, each player's
// blasts in a row on its side. Nothing of it takes the pointer.
Mulligan::PlayMulliganController& WorldMulliganBanner(Platform::SceneBuildContext& context) {
    using Elements = Scenes::Context::OverlayElements;
    auto& canvas = Elements::CanvasRoot(context, "MulliganCanvas", WORLD_MULLIGAN_SORTING_ORDER);
    Elements::ScaleWithScreen(canvas);
    auto& banner = Elements::Stretch("MulliganBanner", canvas);
    auto& group = banner.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The group is transparent as well as inactive, so activating the banner does not flash it at
    // full strength before a fade begins.
    group.SetAlpha(0.0f);
    auto& first = Elements::Label("FirstPlayer", banner, {0.0f, 440.0f}, {1100.0f, 70.0f}, 52.0f, Platform::Color::White());
    first.SetRaycastTarget(false);
    auto& hint = Elements::Label("Hint", banner, {0.0f, 375.0f}, {1100.0f, 50.0f}, 34.0f, Platform::Color(0.85f, 0.85f, 0.9f, 1.0f));
    hint.SetRaycastTarget(false);
    std::vector<Common::UI::Gameplay::BlastWidget*> players;
    std::vector<Common::UI::Gameplay::BlastWidget*> opponents;
    auto& playerRow = Elements::Box("PlayerBlasts", banner, {-720.0f, 400.0f}, {3.3f * WORLD_MULLIGAN_ICON, WORLD_MULLIGAN_ICON});
    auto& opponentRow = Elements::Box("OpponentBlasts", banner, {720.0f, 400.0f}, {3.3f * WORLD_MULLIGAN_ICON, WORLD_MULLIGAN_ICON});
    for (int i = 0; i < 3; ++i) {
        // Centres the three boxes on the row: the steps are 96 * 1.1 = 105.6, giving -105.6, 0 and
        // 105.6. The outer edges reach 153.6, just inside the row's half width of 158.4. Both
        // lists are filled from left to right.
        const float x = (static_cast<float>(i) - 1.0f) * WORLD_MULLIGAN_ICON * 1.1f;
        players.push_back(&WorldMulliganBlast(playerRow, {x, 0.0f}));
        opponents.push_back(&WorldMulliganBlast(opponentRow, {x, 0.0f}));
    }
    // The controller lives on the canvas, which stays active, and not on the banner, which is
    // switched off below. It can therefore run while the banner is hidden and turn it on.
    auto& controller = canvas.GetGameObject().AddComponent<Mulligan::PlayMulliganController>();
    controller.SetParts(group, players, opponents, first, hint);
    banner.GetGameObject().SetActive(false);
    return controller;
}

// Creates the whole scene from settings that are already loaded. Components are owned by their
// game objects, and the references kept in local variables serve to wire the controllers together.
// A template of the wrong type throws and ends the build.
void BuildWorld(Platform::SceneBuildContext& context, const PlayWorldSceneSettings& settings) {
    GameObject& root = context.CreateRoot(std::string(PlayWorldScene::NAME) + "Root");
    context.SetParentScene(std::string(PlayWorldScene::PARENT));
    Transform& world = root.GetTransform();
    Platform::RenderSettings::SetAmbientLight(settings.AmbientColor);
    // The duel's root is a main scene of its own: without an event system the pointer reaches no tile.
    if (!Platform::EventSystem::Current()) context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();

    // Camera rig: the anchor carries the shift and the tilt, the camera the altitude.
    GameObject& rig = GameObject::Create("CameraRig", world);
    rig.GetTransform().SetLocalPosition(settings.CameraRigPosition);
    // The player sits on the board's -Z side and looks toward the opponent's, +Z.
    rig.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    rig.GetTransform().SetLocalScale(Vector3::One() * settings.CameraRigScale);
    GameObject& anchor = GameObject::Create("Anchor", rig.GetTransform());
    GameObject& cameraObject = GameObject::Create("Camera", anchor.GetTransform());
    // The tag lets code that asks the engine for the main camera find this one.
    cameraObject.SetTag(Platform::Camera::MainCameraTag);
    // Looking down the rig, the top of the view toward its far end.
    cameraObject.GetTransform().SetLocalRotation(Platform::Quaternion::LookRotation(-Vector3::Up(), -Vector3::Forward()));
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.FieldOfView = settings.CameraFieldOfView;
    camera.NearClipPlane = 0.5f;
    camera.FarClipPlane = 200.0f;
    camera.ClearFlags = Platform::CameraClearFlags::SolidColor;
    camera.BackgroundColor = settings.BackgroundColor;
    // Pointer events reach 3D colliders only through a raycaster on the camera; tiles and hand
    // cards depend on it.
    cameraObject.AddComponent<Platform::PhysicsRaycaster>();
    auto& playCamera = rig.AddComponent<Helpers::PlayCamera>();
    playCamera.SetParts(camera, anchor.GetTransform());

    // Lights: the directional one and the ambient light every lit material; the field light is tinted
    // by the element field, the two point lights dim during a hack.
    GameObject& lightsObject = GameObject::Create("Lights", world);
    auto& directional = WorldLight("DirectionalLight", lightsObject.GetTransform(), Platform::LightType::Directional,
                                   settings.DirectionalLightColor, settings.DirectionalLightIntensity);
    directional.GetTransform().SetLocalEulerAngles(settings.DirectionalLightAngles);
    auto& field = WorldLight("FieldLight", lightsObject.GetTransform(), Platform::LightType::Point, Platform::Color::White(),
                             settings.FieldLightIntensity);
    field.Range = settings.FieldLightRange;
    field.GetTransform().SetLocalPosition(settings.FieldLightPosition);
    // The two point lights share colour, intensity and range and differ only in position.
    auto& point1 = WorldLight("PointLight1", lightsObject.GetTransform(), Platform::LightType::Point, settings.PointLightColor,
                              settings.PointLightIntensity);
    point1.Range = settings.PointLightRange;
    point1.GetTransform().SetLocalPosition(settings.PointLight1Position);
    auto& point2 = WorldLight("PointLight2", lightsObject.GetTransform(), Platform::LightType::Point, settings.PointLightColor,
                              settings.PointLightIntensity);
    point2.Range = settings.PointLightRange;
    point2.GetTransform().SetLocalPosition(settings.PointLight2Position);
    lightsObject.AddComponent<Helpers::PlayLightsController>().SetLights(&directional, field, &point1, &point2);

    // The table under the whole view (pointer rays always hit something) and the board's limit.
    GameObject& table = GameObject::Create("Table", world);
    WorldRenderer("TableMesh", table.GetTransform(), WorldFlatMesh("Table", 120.0f, 120.0f), {WorldLit(settings.TableColor)})
        .GetTransform()
        .SetLocalPosition({0.0f, -0.3f, 0.0f});
    // The collider is centred at -0.35 and 0.1 thick, so its top lies at -0.3, level with the
    // drawn table. It is 400 wide against the mesh's 120, so that rays passing the visible edge
    // still land on something.
    WorldCollider("TableCollider", table.GetTransform(), {0.0f, -0.35f, 0.0f}, {400.0f, 0.1f, 400.0f}, Core::Utils::Layers::DEFAULT);
    // The top of this box is at -0.12 + 0.025 = -0.095, just over the board's surface at -0.1 and
    // well above the table. A ray from the camera therefore meets the board limit before the table
    // collider.
    WorldCollider("BoardLimit", table.GetTransform(), {0.0f, -0.12f, 0.0f}, {settings.BoardSize.x, 0.05f, settings.BoardSize.y},
                  Core::Utils::Layers::BOARD_LIMIT);
    auto boardMaterial = WorldLit(settings.BoardStandaloneColor, "_BaseColor");
    auto mossMaterial = WorldLit(settings.MossColor, "_BaseColor");
    // The order of the materials matches the submeshes: wood for the middle, moss for the frame.
    auto& board = WorldRenderer("Board", world, WorldBoardMesh(settings.BoardSize.x, settings.BoardSize.y, 0.6f), {boardMaterial, mossMaterial});
    board.GetTransform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    board.GetGameObject().AddComponent<Helpers::PlayBaseMapColorSetter>().Set({Platform::Handle<Platform::Renderer>(&board)},
                                                                             settings.BoardStandaloneColor, settings.BoardMobileColor);
    // The moss shows only while the field is LIFE.
    mossMaterial->SetFloat(Board::Decor::PlayBoardDecorController::PROPERTY, 0.0f);
    // The transparent queue is drawn after the opaque objects, which lets the moss fade over what
    // is already there. The renderer holds the same material, so settings made after its creation
    // still take effect.
    mossMaterial->SetRenderQueue(Platform::Material::TransparentQueue);
    board.GetGameObject().AddComponent<Board::Decor::PlayBoardDecorController>().SetRenderer(board);
    WorldExplosiveRune(world);
    GameObject& decoration = GameObject::Create("Decoration", world);
    decoration.GetTransform().SetLocalPosition(settings.DecorationPosition);
    WorldRenderer("Crystal", decoration.GetTransform(), WorldFlatMesh("Crystal", 1.2f, 1.2f), {WorldLit(settings.TileControlledColor)})
        .GetTransform()
        .SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    // The rotator turns the parent, so the crystal keeps its own 45 degree turn, which makes the
    // square look like a diamond.
    decoration.AddComponent<Helpers::PlayRotator>(settings.RotatorAxes, settings.RotatorSpeed);

    // Capture marks: the layer bobs on the controller's own transform, so the marks lie under it.
    GameObject& marks = GameObject::Create("CapturesPreview", world);
    auto& preview = marks.AddComponent<Board::Captures::View::PlayBoardCapturesPreviewController>();
    // The height above the board is set on this container and not on the controller's object,
    // which leaves the controller's own transform free to move. The template is placed beside the
    // container, not in it.
    GameObject& marksContainer = GameObject::Create("Marks", marks.GetTransform());
    marksContainer.GetTransform().SetLocalPosition({0.0f, settings.MarksAltitude, 0.0f});
    preview.SetParts(marksContainer.GetTransform(), WorldMarkTemplate(marks.GetTransform()), settings.MarksBobbingAltitude,
                     settings.MarksBobbingEasing, settings.MarksBobbingDuration);

    // The 16 tiles, named by their cell.
    GameObject& slotsObject = GameObject::Create("Slots", world);
    GameObject& tiles = GameObject::Create("Tiles", slotsObject.GetTransform());
    GameObject& colliders = GameObject::Create("Colliders", slotsObject.GetTransform());
    // One mesh and one material serve all 16 tiles. To recolour a single tile, give its renderer
    // another material; changing the shared one recolours every tile that still uses it.
    auto tileMesh = WorldFlatMesh("Tile", 1.0f, 1.45f, 0.1f);
    auto tileMaterial = WorldLit(settings.TileColor);
    // Rows are the outer loop, so the child index under the tiles object is y * 4 + x: Slot_2_1,
    // for example, is child 6.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            auto& tile = WorldRenderer("Slot_" + std::to_string(x) + "_" + std::to_string(y), tiles.GetTransform(), tileMesh, {tileMaterial});
            tile.GetTransform().SetLocalPosition(settings.CellCentre(x, y));
            tile.GetTransform().SetLocalScale(Vector3::One() * settings.TileScale);
        }
    auto& slots = slotsObject.AddComponent<Board::Slots::View::PlayBoardSlotsController>();
    // The controller gets the material the tiles start with and a second one for controlled tiles,
    // so it can swap between the two. The collider parent is still empty at this point.
    slots.SetParts(&preview, tiles.GetTransform(), colliders.GetTransform(), tileMaterial, WorldLit(settings.TileControlledColor));

    // Board cards lie in their container's X-Y plane, their resting height along its negative Z.
    GameObject& cardsObject = GameObject::Create("BoardCards", world);
    const int cardsLayer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::BOARD_CARDS);
    if (cardsLayer >= 0) cardsObject.SetLayer(cardsLayer);
    GameObject& cardsContainer = GameObject::Create("Cards", cardsObject.GetTransform());
    // A quarter turn around X points local Z down and local Y toward +Z. A card at local z = -0.3
    // thus lies 0.3 above the container, with its top edge toward the opponent.
    cardsContainer.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& cardTemplate =
        ReadableOnTheBoard(Root::Helpers::CardTemplate3D::Build(cardsObject.GetTransform(), Root::Helpers::CardTemplate3D::Variant::Duel, &camera));
    // The same check as for the hand template: the controller needs the duel type, and a mismatch
    // should stop the build here.
    auto* duelTemplate = dynamic_cast<Root::Helpers::PlayCardDisplayer3D*>(&cardTemplate);
    if (!duelTemplate) throw std::runtime_error("the duel card template is not a duel card");
    GameObject& hackEffect = GameObject::Create("HackEffect", world);
    auto hackMaterial = Platform::Material::Create("Unlit/Transparent");
    hackMaterial->SetColor("_Color", Platform::Color(0.4f, 1.0f, 0.6f, 0.5f));
    hackMaterial->SetFloat(Board::Cards::View::PlayBoardCardsController::TEXTURE_AMOUNT, 0.0f);
    auto& hackCard = WorldRenderer("HackCard", hackEffect.GetTransform(), WorldFlatMesh("Hack", 2.6f, 3.6f), {hackMaterial});
    hackCard.GetTransform().SetLocalPosition({0.0f, 0.15f, 0.0f});
    hackEffect.SetActive(false);
    auto& cards = cardsObject.AddComponent<Board::Cards::View::PlayBoardCardsController>();
    cards.SetParts(*duelTemplate, cardsContainer.GetTransform(), hackCard);
    auto& splines = WorldSplines(world, settings);
    auto& flights = splines.GetGameObject().AddComponent<Board::Cards::View::PlayBoardSplineController>();
    flights.SetSpline(splines);

    // Power differences lie flat above the cards and rise toward the player.
    GameObject& numbers = GameObject::Create("PowerDiffs", world);
    GameObject& numbersContainer = GameObject::Create("Numbers", numbers.GetTransform());
    numbersContainer.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    // The same turn as for the board's cards, so the numbers lie flat and read upright from the
    // player's side.
    numbersContainer.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& powerDiff = numbers.AddComponent<Board::Attack::View::PlayBoardPowerDiffController>();
    powerDiff.SetParts(WorldNumberTemplate(numbers.GetTransform()), numbersContainer.GetTransform());

    // The hand rides with the camera, low in its view; its widgets fan out in the container, which shows
    // and hides. Cards picked up from it hang in the stash, lying flat like the board's cards.
    GameObject& handObject = GameObject::Create("Hand", cameraObject.GetTransform());
    handObject.GetTransform().SetLocalPosition(settings.HandPosition);
    handObject.GetTransform().SetLocalScale(Vector3::One() * settings.HandScale);
    GameObject& handContainer = GameObject::Create("Container", handObject.GetTransform());
    handContainer.GetTransform().SetLocalPosition({0.0f, -2.5f, 0.0f});
    // Zero scale hides the hand until it is scaled up. The template is a sibling of this
    // container, so its own scale is not affected.
    handContainer.GetTransform().SetLocalScale(Vector3::Zero());
    // The stash belongs to the world and not to the camera, so a card that has been picked up is
    // not dragged along when the camera moves.
    GameObject& handStash = GameObject::Create("HandStash", world);
    handStash.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& handTemplate = WorldHandTemplate(handObject.GetTransform(), camera, settings);
    auto& handBehaviour = handObject.AddComponent<Hand::View::PlayHandBehaviour>();
    auto& hand = handObject.AddComponent<Hand::View::PlayHandController>();
    hand.SetParts(handContainer.GetTransform(), handStash.GetTransform(), handTemplate, handBehaviour);

    // The card a full hand cannot take flies in front of the camera, inactive at rest.
    GameObject& overflowObject = GameObject::Create("Overflow", cameraObject.GetTransform());
    // Uses the hand's scale, so the card has the same size as one in the hand at equal distance
    // from the camera.
    overflowObject.GetTransform().SetLocalScale(Vector3::One() * settings.HandScale);
    auto& overflowCard =
        Root::Helpers::CardTemplate3D::WithoutSmallPrint(Root::Helpers::CardTemplate3D::Build(
            overflowObject.GetTransform(), Root::Helpers::CardTemplate3D::Variant::Duel, &camera));
    auto& overflow = overflowObject.AddComponent<Overflow::View::PlayOverflowController>();
    // These values are matched by position, so their order has to follow the fields of the
    // parameter structure.
    overflow.SetParts(overflowCard, {settings.OverflowDuration, settings.OverflowScale, settings.OverflowEasing, settings.OverflowStart,
                                     settings.OverflowEnd, settings.OverflowDissolveDelay, settings.OverflowDissolveDuration});

    GameObject& holder = GameObject::Create("TransferHolder", world);
    auto& transferHolder = holder.AddComponent<Transfer::PlayTransferHolder>();

    // The debugger exists only in the editor and outside the live environment. It is not part of
    // the views below, so the rest of the scene must not count on finding it.
    if (Platform::Application::IsEditor() && !Core::Utils::Env::EnvUtils::IsLive()) {
        GameObject& debug = GameObject::Create("Debugger", world);
        GameObject& pointer = GameObject::Create("Pointer", debug.GetTransform());
        debug.AddComponent<PlayWorldDebugger>().SetPointer(pointer.GetTransform());
    }

    const auto affinities = Affinities::PlayAffinitiesViews::Build(world);

    // The first six views are matched by position and the others are assigned by name. The views
    // refer to components owned by the scene's objects, so they are meant for use only while the
    // scene exists.
    PlayWorldInstaller::Views views{playCamera, slots, cards, flights, preview, transferHolder};
    views.AffinityCrystals = affinities.Crystals;
    views.AffinitySlots = affinities.Slots;
    views.AffinityToast = affinities.Toasts;
    views.PowerDiff = powerDiff;
    views.Hand = hand;
    // The banner creates its own canvas root through the context, so it is not a child of the
    // world root and does not move with it.
    views.Mulligan = WorldMulliganBanner(context);
    views.Overflow = overflow;
    auto installer = std::make_shared<PlayWorldInstaller>(views);
    // The lambda holds a shared pointer by value, which keeps the installer alive after this
    // function returns. The bindings are made when the callback is called with a container, not
    // here.
    context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void PlayWorldScene::Register(Platform::SceneManager& scenes) {
    // Makes repeated calls harmless: a second call returns before it touches the layers or the
    // scene list.
    if (scenes.IsRegistered(NAME)) return;
    // Layer names must be known before the builder runs, because the world looks its layers up by
    // name and leaves objects on their initial layer when a name is not found.
    Core::Utils::Layers::RegisterNames();
    // The callback runs when the scene is built, not at registration. A missing or invalid record
    // therefore shows up as an exception on building the scene, with the path in its message, and
    // the record is read again for each build.
    scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) {
        const std::string path = Platform::Application::ReadOnlyDataPath() + "/" + std::string(PlayWorldSceneSettings::FILE);
        const auto settings = PlayWorldSceneSettings::Load(path);
        // Thrown before the world builder is called, so a bad record leaves no half-built objects
        // behind.
        if (!settings) throw std::runtime_error("the view record \"" + path + "\" is missing or invalid");
        BuildWorld(context, *settings);
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
