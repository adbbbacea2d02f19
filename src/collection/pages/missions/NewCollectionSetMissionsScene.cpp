/*
 * Registers a builder for the set missions scene, which makes the whole object tree in code when
 * it runs. Build creates the canvas and passes one Parts struct through BuildSet and BuildTrack,
 * which fill it with handles to the objects they create. The finished struct then goes to the
 * controller component, and the controller goes to the scene's installer. The step template is
 * made once here and wired with its own parts; the copies seen on the track come from the
 * controller's CreateWidget.
 */
#include "collection/pages/missions/NewCollectionSetMissionsScene.h"

#include <memory>
#include <string>

#include "cards/rewards/NewRewardWidget.h"
#include "collection/pages/missions/NewCollectionMissionInstaller.h"
#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"
#include "collection/pages/missions/NewCollectionMissionsUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace SetMissionsSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color BOX_FRAME{0.18f, 0.21f, 0.30f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color TRACK{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Color GLOW{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color CLAIMED{0.30f, 0.80f, 0.45f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
// Fully transparent, for an image that takes the pointer without being seen.
constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color BADGE{0.50f, 0.54f, 0.62f, 1.0f};
constexpr Vector2 STEP{1000, 120};
// How far a step's content sits off the track, one side or the other.
constexpr int STEP_OFFSET = 600;

Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

RectTransform& Painted(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, color);
    // The image fetched here is the one E::Paint puts on the box, so this line has to follow it;
    // the pointer is used untested. Turning the raycast off keeps decoration from catching clicks
    // meant for what lies beneath.
    rect.GetComponent<Image>()->SetRaycastTarget(false);
    return rect;
}

// The set missions' keys take a smaller label than the other pages'.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key, float fontSize = 26) {
    // The qualifier matters: without it the call would find this function first and recurse
    // without end.
    return PageElements::KeyButton(name, parent, position, size, std::move(key), fontSize);
}

// One counter row: what is counted (a sign), the count and its check mark.
void Counter(const std::string& name, RectTransform& flags, float y, const std::string& sign, Handle<Text>& count,
             Handle<RectTransform>& check) {
    // Measured from centres, a row spans x from -230 to 70, which leaves room for a 160 wide claim
    // button centred at 160, spanning 80 to 240.
    RectTransform& row = Painted(name, flags, {-80, y}, {300, 44}, FIELD);
    Still(E::Label("Sign", row, {-115, 0}, {50, 40}, 26, SOFT)).SetText(sign);
    // The count and check handles are references into the controller's parts, so assigning them
    // here is what connects the row to the view.
    count = &Still(E::Label("Count", row, {0, 0}, {150, 40}, 26, SOFT));
    check = &Mark("Check", row, {120, 0}, {26, 26}, CLAIMED);
}

Transition::NewReward::UI::NewRewardWidget& BuildRewardTile(Transform& parent) {
    RectTransform& root = E::Box("RewardDisplayer", parent, {0, 0}, {110, 110});
    root.GetGameObject().AddComponent<Image>().SetColor(TRACK);
    // The tile's background lets the pointer through to whatever is behind it.
    root.GetComponent<Image>()->SetRaycastTarget(false);
    Transition::NewReward::UI::NewRewardWidget::Parts parts;
    // The reward displayers are drawn at 160 points: scaled to the tile.
    RectTransform& displayer = E::Box("DisplayerContainer", root, {0, 0}, {160, 160});
    // 160 times 0.68 is 108.8, just inside the 110 tile.
    displayer.SetLocalScale({0.68f, 0.68f, 1.0f});
    parts.DisplayerContainer = &displayer;
    // Flush with the tile's lower right corner: the centre at 27, -41 plus half the size, 28 by
    // 14, reaches 55 and -55, which are the edges of a 110 tile.
    RectTransform& amount = E::Box("AmountContainer", root, {27, -41}, {56, 28});
    parts.AmountContainer = &amount;
    parts.Amount = &Still(E::Label("Amount", amount, {0, 0}, {56, 28}, 20, INK));
    parts.Button = &root.GetGameObject().AddComponent<Button>();
    auto& tile = root.GetGameObject().AddComponent<Transition::NewReward::UI::NewRewardWidget>();
    tile.SetParts(std::move(parts));
    return tile;
}

// The root carries the pointer target, the connectors and the state icons on the track's centre
// line, while the Content row holds the threshold, the reward and its type to one side. The widget
// component comes last, once each handle in its parts is set.
NewCollectionMissionRewardWidget& BuildStep(Transform& parent) {
    RectTransform& root = E::Box("StepTemplate", parent, {0, 0}, STEP);
    // The invisible image covers the whole 1000 by 120 step, giving the Clickable a surface to be
    // hit on; the boxes made by Painted do not take raycasts.
    auto& hit = root.GetGameObject().AddComponent<Image>();
    hit.SetColor(CLEAR);
    NewCollectionMissionRewardWidget::Parts parts;
    parts.Clickable = &root.GetGameObject().AddComponent<Core::UI::Clickable>();

    RectTransform& connectors = E::Box("ConnectorContainer", root, {60, 0}, {80, 10});
    parts.ConnectorContainer = &connectors;
    // The three connectors share one place and nearly one look, so the colour and which of them is
    // active tell the step's state.
    parts.LockedConnector = &Painted("LockedConnector", connectors, {0, 0}, {80, 8}, TRACK);
    parts.ClaimableConnector = &Mark("ClaimableConnector", connectors, {0, 0}, {80, 8}, GLOW);
    parts.ClaimedConnector = &Mark("ClaimedConnector", connectors, {0, 0}, {80, 8}, CLAIMED);
    // The state icons are concentric: the 58 glow leaves a rim of 7 round the 44 icon, and the 24
    // claimed mark sits within that icon.
    parts.ClaimableContainer = &Mark("ClaimableContainer", root, {0, 0}, {58, 58}, GLOW);
    parts.NotCompletedIcon = &Painted("NotCompletedIcon", root, {0, 0}, {44, 44}, FIELD);
    parts.CompletedIcon = &Mark("CompletedIcon", root, {0, 0}, {44, 44}, INK);
    parts.ClaimedContainer = &Mark("ClaimedContainer", root, {0, 0}, {24, 24}, CLAIMED);

    RectTransform& content = E::Stretch("Content", root);
    auto& layout = content.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // The padding pushes the row off the track's centre line. The layout itself goes into the
    // parts, so the widget can still change it after the template is copied.
    layout.SetPadding({STEP_OFFSET, 0, 0, 0});
    layout.SetSpacing(16);
    // With size control and expansion off, the children keep the widths given below, 110, 120 and
    // 220, and the layout only places them; their zero positions are mere starting values.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    parts.Layout = &layout;
    // A mid-tone badge: the threshold reads black on a lit step and white on a locked one.
    RectTransform& badge = Painted("ThresholdBadge", content, {0, 0}, {110, 50}, BADGE);
    parts.ThresholdText = &Still(E::Label("ThresholdText", badge, {0, 0}, {110, 50}, 32, INK));
    RectTransform& reward = E::Box("RewardContainer", content, {0, 0}, {120, 116});
    parts.RewardContainer = &reward;
    parts.RewardDisplayer = &BuildRewardTile(reward);
    parts.TypeText = &Still(E::Label("TypeText", content, {0, 0}, {220, 50}, 26, SOFT));
    auto& step = root.GetGameObject().AddComponent<NewCollectionMissionRewardWidget>();
    // The parts are moved away here, so nothing may be added to them afterwards. Init is not
    // called on the template: CreateWidget calls it on each copy.
    step.SetParts(std::move(parts));
    return step;
}

void BuildSet(RectTransform& canvas, NewCollectionMissionsUIController::Parts& parts) {
    RectTransform& set = Painted("SetContainer", canvas, {-620, -10}, {520, 780}, PANEL);
    parts.SetContainer = &set;
    RectTransform& frame = Painted("BoxFrame", set, {0, 190}, {270, 350}, BOX_FRAME);
    // 254 by 334 inside 270 by 350 leaves a frame of 8 on each side.
    RectTransform& box = E::Box("BoxImage", frame, {0, 0}, {254, 334});
    auto& image = box.GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    parts.BoxImage = &image;

    RectTransform& flags = E::Box("FlagContainer", set, {0, -90}, {480, 160});
    parts.FlagContainer = &flags;
    // Rows 44 high at steps of 54 leave a gap of 10. The cards row has no button beside it: its
    // check is GeneralCheck and its claim is the general button further down.
    Counter("Foil", flags, 54, "\u2726", parts.FoilCountText, parts.FoilCheck);
    Counter("Cards", flags, 0, "\u25A3", parts.CardCountText, parts.GeneralCheck);
    Counter("Grade", flags, -54, "S", parts.MaxGradeCountText, parts.GradeCheck);
    parts.FoilClaimButton = &KeyButton("FoilClaimButton", flags, {160, 54}, {160, 44}, "collection/missions/foil", 20);
    parts.GradeClaimButton = &KeyButton("GradeClaimButton", flags, {160, -54}, {160, 44}, "collection/missions/grade", 20);

    // These two buttons are children of the set and not of the flags, so they stay when the
    // controller hides the flag container for a prestige set.
    parts.GeneralClaimButton = &KeyButton("GeneralClaimButton", set, {0, -230}, {320, 64}, "collection/missions/claim");
    parts.ProfileButton = &KeyButton("ProfileButton", set, {0, -320}, {320, 56}, "collection/missions/profile");
}

void BuildTrack(RectTransform& canvas, NewCollectionMissionsUIController::Parts& parts) {
    RectTransform& track = Painted("TrackContainer", canvas, {300, -10}, {1120, 780}, PANEL);
    // The gauge runs from the start marker's centre to the last step's.
    RectTransform& gauge = Painted("Gauge", track, {0, 0}, {24, 600}, FIELD);
    RectTransform& fill = RectTransform::Create("GaugeFill", gauge);
    // Stretched over the gauge with no size of its own, so the fill starts full and follows its
    // anchors exactly when SetGaugeFill lowers the top one.
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({0, 0});
    auto& fillImage = fill.GetGameObject().AddComponent<Image>();
    fillImage.SetColor(GLOW);
    fillImage.SetRaycastTarget(false);
    // The fill and its effect each get a material object of their own, which gives the
    // controller's FillOne something to write to without touching other images.
    fillImage.SetMaterial(std::make_shared<Material>("UI/Default"));
    parts.GaugeFill = &fillImage;
    // As a child of the fill, the effect grows and shrinks with it.
    RectTransform& effect = E::Stretch("GaugeFillEffect", fill);
    auto& effectImage = effect.GetGameObject().AddComponent<Image>();
    effectImage.SetColor({1, 1, 1, 0.15f});
    effectImage.SetRaycastTarget(false);
    effectImage.SetMaterial(std::make_shared<Material>("UI/Default"));
    parts.GaugeFillEffect = &effectImage;
    RectTransform& next = RectTransform::Create("NextRewardEffect", fill);
    // Anchored to the middle of the fill's top edge, so it rides on the current level without
    // being moved by code.
    next.SetAnchors({0.5f, 1}, {0.5f, 1});
    next.SetSizeDelta({40, 40});
    auto& nextImage = next.GetGameObject().AddComponent<Image>();
    nextImage.SetColor({1.0f, 0.92f, 0.55f, 0.8f});
    nextImage.SetRaycastTarget(false);
    parts.NextRewardEffect = &next;

    // The 750 of height is shared out equally among the steps. Five widgets get 150 each, which
    // puts the first and last centres 600 apart, the gauge's height; another number of widgets
    // gives another distance, such as 562.5 for four.
    RectTransform& steps = E::Box("StepContainer", track, {0, 0}, {STEP.x, 750});
    auto& layout = steps.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Width stays the step's own and height is set by the layout, so the template's 120 does not
    // limit the copies.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(true);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    parts.StepContainer = &steps;
    // Outside the track: only its copies are laid out.
    parts.StepTemplate = &BuildStep(track);
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionSetMissionsScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionMissionsUIController::Parts parts;
    BuildSet(canvas, parts);
    BuildTrack(canvas, parts);
    auto& controller = canvas.GetGameObject().AddComponent<NewCollectionMissionsUIController>();
    // Awake hides the template and sets the fill materials through these parts, so they have to be
    // in place before it runs.
    controller.SetParts(std::move(parts));
    // The installer gets a handle to the controller, not ownership; the canvas object keeps the
    // component.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<NewCollectionMissionInstaller>(Handle<NewCollectionMissionsUIController>(&controller))));
}

}  // namespace SetMissionsSceneLayout

void NewCollectionSetMissionsScene::Register(SceneManager& scenes) {
    // The guard lets Register be called repeatedly. It tests the scene's name while registration
    // takes its path, so the two constants have to stand for the same scene.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_MISSIONS_SCENE)) scenes.Register(std::string(PATH), SetMissionsSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
