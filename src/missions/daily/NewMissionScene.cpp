/*
 * Builds the daily missions scene in code and registers it under its path. Build creates the
 * canvas and lets its helpers add the group bar, the tile template and the reroll panel, while
 * handles to the elements gather in one Parts value. That value then moves into the view
 * controller, and the scene's installer receives a pointer to this controller. Order matters
 * twice: the parts must be complete before the move, and overlapping elements are created from
 * back to front.
 */
#include "missions/daily/NewMissionScene.h"

#include <memory>
#include <string>

#include "cards/rewards/NewRewardWidget.h"
#include "missions/daily/NewMissionInstaller.h"
#include "missions/daily/NewMissionUIController.h"
#include "missions/daily/NewMissionWidget.h"
#include "missions/daily/NewMissionWidgetBuilder.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Mission {

namespace NewMissionSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;

constexpr Color BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color PANEL{0.12f, 0.15f, 0.21f, 1.0f};
constexpr Color TRACK{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color COLLECT{0.09f, 0.62f, 0.38f, 1.0f};
// The one colour here that is not opaque: at 0.55 alpha the chest still shows through its mask.
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color SEPARATOR{0.05f, 0.07f, 0.10f, 1.0f};

// Text that takes no taps. Key lays a caption of its own full size over the button, and with
// raycasts left on, the text could catch the tap in place of the button's picture.
Text& Caption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetRaycastTarget(false);
    return text;
}

// An image without a sprite yet; the sprite is set later through the handle kept in Parts.
// Preserving the aspect keeps a sprite of another shape from being stretched to the box.
Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Paints a box, centres a label of the same size on it and makes the box a button. Unlike the
// panels, the painted image keeps its raycast setting, because the button needs a graphic that can
// be hit.
Button& Key(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Caption("Label", rect, {0, 0}, size, 30, INK).SetText(label);
    return rect.GetGameObject().AddComponent<Button>();
}

// Describes the tile from which the controller copies the missions. It is left active here;
// NewMissionUIController::Start switches it off and CreateMission switches each copy on.
UI::NewMissionWidget& BuildMissionTemplate(Transform& parent) {
    UI::NewMissionWidgetLayout layout;
    layout.Name = "MissionTemplate";
    layout.Card = {{0, 0}, {400, 440}};
    layout.Title = {{0, 180}, {370, 50}};
    layout.Description = {{0, 127}, {370, 50}};
    layout.Gauge = {{0, 48}, {340, 18}};
    layout.Completion = {{0, 80}, {340, 34}};
    layout.Rewards = {{0, -65}, {370, 170}};
    layout.Claim = {{0, -186}, {240, 56}};
    layout.Reroll = {{160, 190}, {56, 56}};
    layout.Ink = INK;
    layout.Soft = SOFT;
    layout.Track = TRACK;
    layout.ClaimColor = COLLECT;
    layout.ClaimedColor = PANEL;
    layout.RerollColor = KEY;
    layout.RewardTileColor = TRACK;
    return UI::BuildNewMissionWidget(parent, layout);
}

void BuildGroup(RectTransform& canvas, UI::NewMissionUIController::Parts& parts) {
    RectTransform& group = E::Box("Group", canvas, {0, 300}, {1700, 220});
    E::Paint(group, PANEL);
    // Paint has to come first: it puts the Image on the box, and the pointer found here is used
    // without a check. Turning raycasts off lets taps pass through the plain panel.
    group.GetComponent<Image>()->SetRaycastTarget(false);
    parts.TimeRemaining = &Caption("TimeRemaining", group, {-640, 75}, {380, 44}, 28, SOFT);
    RectTransform& track = E::Box("BarTrack", group, {-160, 0}, {1200, 40});
    E::Paint(track, TRACK);
    track.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& bar = E::Stretch("BarGroup", track);
    Image& barImage = bar.GetGameObject().AddComponent<Image>();
    barImage.SetRaycastTarget(false);
    // The bar's own material: its fill is a property of it.
    barImage.SetMaterial(Material::Create(std::string(NewMissionScene::BAR_SHADER)));
    parts.BarGroup = &barImage;
    // Stretched over the same track as the bar and created after it, so the marks lie on top of
    // the fill and a fraction of this container's width is the same fraction of the bar.
    RectTransform& separators = E::Stretch("Separators", track);
    parts.SeparatorContainer = &separators;
    RectTransform& separator = E::Box("SeparatorTemplate", separators, {0, 0}, {4, 40});
    E::Paint(separator, SEPARATOR);
    separator.GetComponent<Image>()->SetRaycastTarget(false);
    // Both anchors share one point at the left edge, halfway up, so the mark keeps its 4 x 40 size
    // and its offset of zero. CreateSeparators moves just the anchors' x: mark 3 of 10 gets x =
    // 0.3, which on the 1200 wide track is 360 from the left.
    separator.SetAnchorMin({0, 0.5f});
    separator.SetAnchorMax({0, 0.5f});
    parts.SeparatorTemplate = &separator;
    parts.ProgressGroup = &Caption("ProgressGroup", group, {-160, -50}, {300, 44}, 30, SOFT);
    RectTransform& chest = E::Box("ChestArea", group, {640, 10}, {200, 200});
    parts.Chest = &Picture("Chest", chest, {0, 0}, {160, 160});
    // Has the chest's box and later gets the chest's sprite too, so the shade covers the shape of
    // the chest and not a square. The lock and claimed marks are created after it and therefore
    // stay unshaded.
    Image& mask = Picture("ChestMask", chest, {0, 0}, {160, 160});
    mask.SetColor(SHADE);
    parts.ChestMask = &mask;
    parts.LockIcon = &Picture("Lock", chest, {0, 0}, {64, 64});
    parts.ClaimedIcon = &Picture("ClaimedIcon", chest, {0, 0}, {64, 64});
    parts.StateChestIcon = &Picture("StateChestIcon", chest, {-70, 80}, {36, 36});
    parts.StateChest = &Caption("StateChest", group, {640, -95}, {260, 30}, 20, SOFT);
    parts.CollectGroupButton = &Key("CollectButton", group, {400, -60}, {220, 56}, "Collect", COLLECT);
}

void BuildReroll(RectTransform& canvas, UI::NewMissionUIController::Parts& parts) {
    RectTransform& panel = E::Box("RerollPanel", canvas, {0, -280}, {900, 200});
    E::Paint(panel, PANEL);
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    // Hidden and out of the way of taps until a reroll exists.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    // Alpha 0 hides a panel but does not stop it from catching taps. This one reaches from y =
    // -380 to -180 and the mission area from -335 to 115, so without this line the hidden panel
    // would cover the lower part of the tiles.
    group.SetBlocksRaycasts(false);
    parts.RerollGroup = &group;
    parts.RerollButton = &Key("RerollButton", panel, {-300, -40}, {200, 56}, "Reroll", KEY);
    parts.CancelRerollButton = &Key("CancelRerollButton", panel, {0, -40}, {200, 56}, "Cancel", PANEL);
    parts.ConfirmRerollButton = &Key("ConfirmRerollButton", panel, {300, -40}, {200, 56}, "Confirm", COLLECT);
    parts.ConfirmRerollText = &Caption("ConfirmRerollText", panel, {0, 50}, {860, 50}, 26, INK);
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "NewMissionCanvas", Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    RectTransform& background = E::Stretch("Background", canvas);
    E::Paint(background, BACKGROUND);
    background.GetComponent<Image>()->SetRaycastTarget(false);

    // Filled step by step by this function and its two helpers; the controller sees nothing of it
    // until SetParts.
    UI::NewMissionUIController::Parts parts;
    BuildGroup(canvas, parts);
    RectTransform& main = E::Box("MissionMain", canvas, {0, -110}, {1760, 450});
    parts.MissionMainContainer = &main;
    // Sits on the parent of the tile row, so a single alpha fades all tiles together when
    // SwitchState runs.
    auto& rewardArea = main.GetGameObject().AddComponent<CanvasGroup>();
    parts.RewardGroup = &rewardArea;
    RectTransform& missions = E::Stretch("MissionContainer", main);
    auto& row = missions.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // With child sizing off below, tiles keep the template's width of 400. Four of them and three
    // gaps of 32 take 1696 of the 1760 available; a fifth would need 2128.
    row.SetSpacing(32);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.MissionContainer = &missions;
    // The template lies outside the row, so it takes no place in it.
    parts.MissionTemplate = &BuildMissionTemplate(main);
    // A child of the canvas and not of the mission area, so the fade of RewardGroup does not reach
    // it. It has its own CanvasGroup for dimming.
    Button& claimAll = Key("ClaimAllButton", canvas, {0, -375}, {320, 64}, "Claim all", KEY);
    parts.ClaimAllButton = &claimAll;
    parts.ClaimAllGroup = &claimAll.GetGameObject().AddComponent<CanvasGroup>();
    BuildReroll(canvas, parts);

    auto& ui = canvas.GetGameObject().AddComponent<UI::NewMissionUIController>();
    // Must follow the last write to the parts, in BuildReroll. After the move the local value is
    // spent and should not be read again.
    ui.SetParts(std::move(parts));
    // Main scenes bring their own: the scene before this one took its event system with it.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewMissionInstaller>(&ui)));
}

}  // namespace NewMissionSceneLayout

// Repeated calls do nothing once the scene is known. The check asks by NAME while the registration
// passes PATH, whose file name is that same name, so the two constants have to change together.
void NewMissionScene::Register(Platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), NewMissionSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::Mission
