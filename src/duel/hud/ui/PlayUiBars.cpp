/*
 * Builds the object trees of the duel HUD's two bars, its vignette and its sword view, then hands
 * the resulting components to their controllers. The builders follow one pattern: create boxes,
 * collect component references in a Parts struct, add the controller and give it the parts. The
 * bars take widgets made beforehand through Shared, so those must exist before either bar is
 * built. The sword comes after the bars, because it reads the attack and avatar widgets back out
 * of their controllers. The discard vortex and the swords' container are separate scene roots,
 * outside the bars' rectangles.
 */
#include "duel/hud/ui/PlayUiBars.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/footer/advantages/PlayFooterAdvantagesWidget.h"
#include "duel/hud/ui/footer/discard/PlayFooterDiscardWidget.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Layers.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

namespace {

using E = Context::OverlayElements;
// Fixed tints for shapes whose colour does not come from the scene record. The panel's alpha of
// 0.92 lets a little of what lies behind it show through.
constexpr Platform::Color BARS_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Platform::Color BARS_PANEL{0.10f, 0.09f, 0.18f, 0.92f};
// White multiplies a picture by one, so an element sprite set later keeps its own colours.
constexpr Platform::Color BARS_ELEMENT{1.0f, 1.0f, 1.0f, 1.0f};

// Raycasts are off unless asked for, so decorative pictures do not take the pointer from the
// controls around them. The discard icon and the round buttons' panels pass true, since they have
// to be hit.
Platform::Image& BarsPicture(Platform::RectTransform& rect, Platform::Color color, bool isRaycastTarget = false) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

// A flat disc lying on the board, drawn from its centre outwards so the swirl can turn around it.
std::shared_ptr<Platform::Mesh> BarsVortexMesh() {
    // The mesh has 33 vertices: the centre at index 0 and the rim at 1 to 32. With a radius of 0.5
    // the disc is one unit across, so its horizontal scale equals its diameter in the parent's
    // units.
    auto mesh = Platform::Mesh::Create("DiscardVortex");
    constexpr int SEGMENTS = 32;
    mesh->Vertices.push_back({0.0f, 0.0f, 0.0f});
    mesh->UV.push_back({0.5f, 0.5f});
    mesh->Normals.push_back(Platform::Vector3::Up());
    for (int i = 0; i < SEGMENTS; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / SEGMENTS;
        const float x = 0.5f * std::cos(angle);
        const float z = 0.5f * std::sin(angle);
        mesh->Vertices.push_back({x, 0.0f, z});
        // Shifting by 0.5 inscribes the disc in the texture square: the rim point (0.5, 0) gets UV
        // (1, 0.5) and the centre keeps (0.5, 0.5), the point the swirl turns around.
        mesh->UV.push_back({0.5f + x, 0.5f + z});
        mesh->Normals.push_back(Platform::Vector3::Up());
    }
    for (int i = 0; i < SEGMENTS; ++i) {
        const int a = 1 + i;
        // The modulo closes the fan. For the last segment, i = 31, a is 32 and b is 1 + 32 % 32 =
        // 1, the first rim vertex; without it b would be 33, past the end of the vertices.
        const int b = 1 + (i + 1) % SEGMENTS;
        // Centre, next, current: in this order the cross product of the edges points to +Y, the
        // same way as the normals. Swapping a and b would turn the face downwards.
        mesh->Triangles.insert(mesh->Triangles.end(), {0, b, a});
    }
    // Has to follow the vertex loop, because the bounds are computed from the positions stored by
    // then.
    mesh->RecalculateBounds();
    return mesh;
}

// Makes the discard zone in two places: a box in the band with icon, value and pointer components,
// and a vortex mesh as a root object of the scene. The widget receives references to both, which
// is how a hover or click on the bar can drive an effect out on the board.
Footer::Discard::PlayFooterDiscardWidget& BarsDiscard(Platform::SceneBuildContext& context, Platform::RectTransform& band, float x,
                                                      const PlayUiSceneRecord& record) {
    Platform::RectTransform& root = E::Box("Discard", band, {x, 0.0f}, {200.0f, 150.0f});
    Footer::Discard::PlayFooterDiscardWidget::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    parts.Icon = BarsPicture(E::Stretch("Icon", root), BARS_PANEL, true);
    Platform::RectTransform& value = E::Box("Value", root, {0.0f, -40.0f}, {150.0f, 50.0f});
    parts.ValuePanel = BarsPicture(value, record.DiscardEnabledPanelColor);
    parts.ValueText = E::Label("Text", value, {-20.0f, 0.0f}, {100.0f, 44.0f}, 34.0f, record.DiscardEnabledTextColor);
    parts.ValueIcon = BarsPicture(E::Box("Unit", value, {50.0f, 0.0f}, {36.0f, 36.0f}), Platform::Color::White());
    // Hover and click sit on the root while the raycast target is the stretched icon below it, so
    // the whole 200 by 150 box reacts to the pointer.
    parts.Hover = root.GetGameObject().AddComponent<Core::UI::Hoverable>();
    parts.Click = root.GetGameObject().AddComponent<Core::UI::Clickable>();

    Platform::GameObject& vortex = context.CreateRoot("DiscardVortex");
    vortex.AddComponent<Platform::MeshFilter>().SharedMesh = BarsVortexMesh();
    // One material goes both to the renderer and to the widget's parts, so a power the widget
    // writes later shows on the mesh. Giving the widget a material of its own would leave the
    // swirl unchanged.
    auto material = Platform::Material::Create(PlayUiBars::VORTEX_SHADER);
    material->SetColor("_Color", record.VortexColor);
    material->SetFloat(Footer::Discard::PlayFooterDiscardWidget::VORTEX_POWER, record.VortexDefaultPower);
    vortex.AddComponent<Platform::MeshRenderer>().SetSharedMaterials({material});
    // The vortex starts switched off; the transform kept in the parts still reaches it while it is
    // inactive.
    vortex.SetActive(false);
    parts.Vortex = vortex.GetTransform();
    parts.VortexMaterial = material;

    // The parts go in first, so that the look, the visibility and the first value are applied to a
    // widget that already knows its pictures and texts.
    auto& widget = root.GetGameObject().AddComponent<Footer::Discard::PlayFooterDiscardWidget>();
    widget.SetParts(std::move(parts));
    Footer::Discard::PlayFooterDiscardWidget::Look look;
    look.EnabledTextColor = record.DiscardEnabledTextColor;
    look.EnabledPanelColor = record.DiscardEnabledPanelColor;
    look.DisabledTextColor = record.DiscardDisabledTextColor;
    look.DisabledPanelColor = record.DiscardDisabledPanelColor;
    look.VortexAltitude = record.VortexAltitude;
    look.VortexMaxScale = record.VortexMaxScale;
    look.VortexDefaultPower = record.VortexDefaultPower;
    look.VortexTriggerPower = record.VortexTriggerPower;
    widget.SetLook(std::move(look));
    // Hidden at first, because this spot belongs to the attack widget until a card is selected.
    widget.SetVisibility(0.0f);
    widget.Set(false, 0, DTO::TcgCommon::DuelDiscardRessource::PLAYABLE_POWER);
    return widget;
}

// Four 64-unit pictures in a two by two grid: columns 90 apart leave a gap of 26 and rows 80 apart
// a gap of 16. The group ignores raycasts, so the panel does not block the pointer over the avatar
// whose place it shares.
Footer::Advantages::PlayFooterAdvantagesWidget& BarsAdvantages(Platform::RectTransform& band, float x) {
    Platform::RectTransform& root = E::Box("Advantages", band, {x, 0.0f}, {200.0f, 170.0f});
    Footer::Advantages::PlayFooterAdvantagesWidget::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    parts.Group->SetBlocksRaycasts(false);
    BarsPicture(E::Stretch("Background", root), BARS_PANEL);
    parts.PositiveElement = BarsPicture(E::Box("Positive", root, {-45.0f, 40.0f}, {64.0f, 64.0f}), BARS_ELEMENT);
    parts.NegativeElement = BarsPicture(E::Box("Negative", root, {45.0f, 40.0f}, {64.0f, 64.0f}), BARS_ELEMENT);
    parts.AffinityFirst = BarsPicture(E::Box("AffinityFirst", root, {-45.0f, -40.0f}, {64.0f, 64.0f}), BARS_ELEMENT);
    parts.AffinitySecond = BarsPicture(E::Box("AffinitySecond", root, {45.0f, -40.0f}, {64.0f, 64.0f}), BARS_ELEMENT);
    auto& widget = root.GetGameObject().AddComponent<Footer::Advantages::PlayFooterAdvantagesWidget>();
    widget.SetParts(std::move(parts));
    widget.SetVisibility(0.0f);
    return widget;
}

// Plain pointers to components owned by the button's game object; they are valid as long as that
// object lives.
struct BarsButton {
    Platform::Button* Button = nullptr;
    Common::PlayBumper* Bumper = nullptr;
};

// The panel on the root takes the pointer across the full 80 by 80 square, while the smaller icon
// is no raycast target. The button and its bumper share that root object.
BarsButton BarsRoundButton(const char* name, Platform::RectTransform& band, float x, float y) {
    Platform::RectTransform& root = E::Box(name, band, {x, y}, {80.0f, 80.0f});
    BarsPicture(root, BARS_PANEL, true);
    BarsPicture(E::Box("Icon", root, {0.0f, 0.0f}, {48.0f, 48.0f}), BARS_INK);
    BarsButton made;
    made.Button = &root.GetGameObject().AddComponent<Platform::Button>();
    made.Bumper = &root.GetGameObject().AddComponent<Common::PlayBumper>();
    return made;
}

}  // namespace

// The context is needed for the discard vortex, which becomes a root of the scene. AvatarX and
// AttackX must be the positions of the shared widgets in this band, since the advantages and
// discard panels are laid exactly over them.
Footer::PlayFooterController& PlayUiBars::BuildFooter(Platform::SceneBuildContext& context, Platform::RectTransform& band,
                                                      const Shared& shared, const PlayUiSceneRecord& record) {
    Footer::PlayFooterController::Parts parts;
    // The group sits on the band itself, so its alpha reaches the shared widgets too, provided
    // they are children of the band.
    parts.Groups.emplace_back(band.GetGameObject().AddComponent<Platform::CanvasGroup>());
    parts.Avatar = shared.Avatar;
    parts.Attack = shared.Attack;
    parts.BlastBar = shared.BlastBar;
    parts.BlastButton = shared.BlastButton;
    parts.Chrono = shared.Chrono;
    parts.Shadow = shared.Shadow;
    // In the avatar's and the attack's places, which they take while a card is selected.
    parts.Advantages = BarsAdvantages(band, shared.AvatarX);
    parts.Discard = BarsDiscard(context, band, shared.AttackX, record);
    auto& footer = band.GetGameObject().AddComponent<Footer::PlayFooterController>();
    footer.SetParts(std::move(parts));
    return footer;
}

// Unlike the footer, the header takes no blast button and ignores AvatarX and AttackX, as nothing
// here swaps places with the avatar or the attack.
Header::PlayHeaderController& PlayUiBars::BuildHeader(Platform::RectTransform& band, const Shared& shared) {
    Header::PlayHeaderController::Parts parts;
    parts.Groups.emplace_back(band.GetGameObject().AddComponent<Platform::CanvasGroup>());
    parts.Avatar = shared.Avatar;
    parts.Attack = shared.Attack;
    parts.BlastBar = shared.BlastBar;
    parts.Chrono = shared.Chrono;
    parts.Shadow = shared.Shadow;
    parts.OpponentNameText = E::Label("OpponentName", band, {20.0f, 35.0f}, {400.0f, 50.0f}, 36.0f, BARS_INK);
    // An empty name and a hand of 0 stand in until the controller is given the opponent's values.
    parts.OpponentNameText->SetText("");
    Platform::RectTransform& hand = E::Box("HandSize", band, {20.0f, -35.0f}, {160.0f, 50.0f});
    BarsPicture(hand, BARS_PANEL);
    parts.OpponentHandSizeText = E::Label("Value", hand, {0.0f, 0.0f}, {150.0f, 44.0f}, 32.0f, BARS_INK);
    parts.OpponentHandSizeText->SetText("0");
    const BarsButton heptagram = BarsRoundButton("HeptagramButton", band, 300.0f, 0.0f);
    const BarsButton logs = BarsRoundButton("LogsButton", band, 400.0f, 0.0f);
    const BarsButton sort = BarsRoundButton("SortButton", band, 200.0f, -35.0f);
    parts.HeptagramButton = heptagram.Button;
    parts.HeptagramBumper = heptagram.Bumper;
    parts.LogsButton = logs.Button;
    parts.LogsBumper = logs.Bumper;
    parts.SortButton = sort.Button;
    parts.SortBumper = sort.Bumper;
    // Nothing handles it yet.
    sort.Button->GetGameObject().SetActive(false);
    auto& header = band.GetGameObject().AddComponent<Header::PlayHeaderController>();
    header.SetParts(std::move(parts));
    return header;
}

Timers::PlayVignetteController& PlayUiBars::BuildVignette(Platform::RectTransform& canvas, const PlayUiSceneRecord& record) {
    Platform::RectTransform& root = E::Stretch("Vignette", canvas);
    // Under everything else of the HUD; its group holds the strongest the pulse gets.
    root.SetAsFirstSibling();
    auto& group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The visible strength is the group's alpha times the picture's. With a record alpha of 0.4, a
    // picture alpha of 0.5 shows as 0.2 and a full 1 as 0.4, so a pulse can run from 0 to 1
    // without knowing the limit.
    group.SetAlpha(record.VignetteColor.a);
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    Platform::RectTransform& picture = E::Stretch("Picture", root);
    auto& image = BarsPicture(picture, {record.VignetteColor.r, record.VignetteColor.g, record.VignetteColor.b, 0.0f});
    // The picture's object is switched off, not the root: the controller lives on the root and
    // must stay active to bring the picture back.
    picture.GetGameObject().SetActive(false);
    auto& vignette = root.GetGameObject().AddComponent<Timers::PlayVignetteController>();
    vignette.SetImage(image);
    vignette.SetSpeed(record.VignetteSpeed);
    return vignette;
}

// Either bar may be null; its canvases then stay unset. Call it once for a given pair of bars,
// since each call adds a Canvas and a raycaster to their attack and avatar widgets.
Sword::PlaySwordController& PlayUiBars::BuildSword(Platform::SceneBuildContext& context, Header::PlayHeaderController* header,
                                                   Footer::PlayFooterController* footer, int sortingOrder) {
    Core::Utils::Layers::RegisterNames();
    Platform::GameObject& root = context.CreateRoot("PlaySword");
    Platform::GameObject& container = Platform::GameObject::Create("SwordsContainer", root.GetTransform());
    Sword::PlaySwordController::Parts parts;
    parts.Header = header;
    parts.Footer = footer;
    parts.SwordsContainer = container.GetTransform();
    // The widgets the sword starts from and strikes get canvases of their own, which it puts on its
    // camera's plane; each keeps its clicks through its own raycaster.
    const auto widgetCanvas = [](Platform::Component* widget) {
        Platform::Handle<Platform::Canvas> canvas;
        // A bar without this widget gives an empty handle, and no canvas is added.
        if (!widget) return canvas;
        canvas = widget->GetGameObject().AddComponent<Platform::Canvas>();
        widget->GetGameObject().AddComponent<Platform::GraphicRaycaster>();
        return canvas;
    };
    if (footer) {
        // The footer is the player's side and the header the opponent's; swapping them would send
        // the sword the wrong way.
        parts.PlayerAttackCanvas = widgetCanvas(footer->GetParts().Attack.Get());
        parts.PlayerAvatarCanvas = widgetCanvas(footer->GetParts().Avatar.Get());
    }
    if (header) {
        parts.OpponentAttackCanvas = widgetCanvas(header->GetParts().Attack.Get());
        parts.OpponentAvatarCanvas = widgetCanvas(header->GetParts().Avatar.Get());
    }
    // Switched on only while an attack runs.
    Platform::GameObject& eye = Platform::GameObject::Create("SwordCamera", root.GetTransform());
    auto& camera = eye.AddComponent<Platform::Camera>();
    camera.SetEnabled(false);
    parts.SwordCamera = camera;
    Platform::RectTransform& canvas = E::CanvasRoot(context, "PlaySwordCanvas", sortingOrder);
    Platform::RectTransform& picture = E::Stretch("SwordView", canvas);
    auto& view = picture.GetGameObject().AddComponent<Platform::RawImage>();
    // The view stretches over its canvas, so as a raycast target it would take the clicks meant
    // for the HUD below.
    view.SetRaycastTarget(false);
    picture.GetGameObject().SetActive(false);
    parts.SwordView = view;
    // The controller sits on the world root, which stays active while the camera and the view are
    // off, so it can switch them on for an attack.
    auto& sword = root.AddComponent<Sword::PlaySwordController>();
    sword.SetParts(std::move(parts));
    return sword;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
