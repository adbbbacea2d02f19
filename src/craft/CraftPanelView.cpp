/*
 * Builds the whole craft panel in code: the card views, the animation layers over them, the rank
 * wheel, the price button, the combo cards and the notices. Colours and sprites come from a record
 * file, with built-in colours where it has none. Build creates the objects back to front, since
 * later siblings draw over earlier ones, gathers handles to them in the Parts of three
 * controllers, and adds those controllers to the root. The small behaviours at the top turn
 * material and animator state into visible alpha and movement. The root is returned inactive.
 */
#include "craft/CraftPanelView.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftDoorAnimator.h"
#include "craft/CraftNumberWidget.h"
#include "craft/PowerUpAnimationController.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/pointer/Draggable.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

namespace Json = Utils::Json;

constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.62f, 0.68f, 0.78f, 1.0f};
constexpr Color GAIN{0.45f, 0.95f, 0.45f, 1.0f};
constexpr Color PANEL{0.10f, 0.13f, 0.20f, 0.96f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color DISC{0.14f, 0.20f, 0.32f, 0.9f};
constexpr Color DOOR{0.30f, 0.24f, 0.16f, 1.0f};
// The card's size and centre. The second view, mask, doors, gauge, spinner and card texts are
// placed from these two values, so changing them moves the whole group together.
constexpr Vector2 CARD{300.0f, 420.0f};
constexpr Vector2 CARD_AT{-420.0f, 20.0f};
constexpr float WHEEL_X = 340.0f;
constexpr float WHEEL_Y = -40.0f;
// Distance from the wheel's centre to the middle of a number. The arrow above the wheel is placed
// from it as well.
constexpr float NUMBER_RADIUS = 190.0f;
constexpr float NUMBER_SIZE = 72.0f;
constexpr float TOP_ROW_Y = 380.0f;

// The optional settings of the panel. A default-made record has three empty maps, and the lookups
// then give their fallbacks.
struct PanelRecord {
    std::map<std::string, std::vector<float>> NumberTextColors;
    std::map<std::string, std::vector<float>> NumberBackgroundColors;
    std::map<std::string, std::string> Sprites;

    // The table is built on the first call and shared afterwards, which makes returning a
    // reference valid.
    static const Json::RecordTable<PanelRecord>& JsonTable() {
        static const Json::RecordTable<PanelRecord> table{
            Json::Rules::Media,
            {
                Json::Field<&PanelRecord::NumberTextColors>("NumberTextColors"),
                Json::Field<&PanelRecord::NumberBackgroundColors>("NumberBackgroundColors"),
                Json::Field<&PanelRecord::Sprites>("Sprites"),
            }};
        return table;
    }

    // A colour needs at least three components, otherwise the fallback is used. Three values such
    // as 0.2, 0.4, 0.6 give an alpha of 1; a fourth value replaces that alpha, and further ones
    // are ignored.
    Color ColorOf(const std::map<std::string, std::vector<float>>& colors, const std::string& name,
                  Color fallback) const {
        auto it = colors.find(name);
        if (it == colors.end() || it->second.size() < 3)
            return fallback;
        const auto& v = it->second;
        return Color{v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
    }
};

// Shows a shader layer as strong as its "_Power" (or "_Alpha"), since the stand-in's plain UI shader
// does not read the property itself.
class CraftShaderLayerView : public Behaviour {
public:
    // Names the material float to follow and the factor that turns it into alpha. Layer sets both
    // after adding the component.
    std::string Property = "_Power";
    float Scale = 0.5f;

protected:
    void LateUpdate() override {
        Image* image = GetGameObject().GetComponent<Image>();
        if (!image || !image->GetMaterial())
            return;
        Color color = image->GetColor();
        // A power of 0.8 with a scale of 0.35 gives an alpha of 0.28. Products outside 0 to 1 are
        // clamped, so an animation may drive the float higher without upsetting the image.
        const float alpha = std::min(1.0f, std::max(0.0f, image->GetMaterial()->GetFloat(Property) * Scale));
        // The exact comparison is enough, as the same float gives the same product; the image is
        // written just when the alpha differs.
        if (color.a == alpha)
            return;
        color.a = alpha;
        image->SetColor(color);
    }
};

// Slides the two doors from the animator's current state: shut while opening starts, apart once open.
class CraftDoorsView : public Behaviour {
public:
    Handle<RectTransform> Left, Right;
    float Travel = 180.0f;

protected:
    void LateUpdate() override {
        Animator* animator = GetGameObject().GetComponent<Animator>();
        if (!animator)
            return;
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        // Clamped, so a state that has run past its full length holds the doors at their end
        // position.
        const float t = std::min(1.0f, std::max(0.0f, state.NormalizedTime));
        float open = 0.0f;
        bool shown = true;
        // The state names have to match those in the door animator. At t = 0.25, Opening gives
        // 0.25 and Closing 0.75; in another state, or once Closing is complete, the doors are
        // hidden.
        if (state.IsName("Opening")) {
            open = t;
        } else if (state.IsName("Closing")) {
            open = 1.0f - t;
            shown = t < 1.0f;
        } else {
            shown = false;
        }
        // Walks over pointers to the two handles, so the address tells the left door from the
        // right one when the side is chosen below.
        for (auto* door : {&Left, &Right}) {
            RectTransform* rect = door->Get();
            if (!rect)
                continue;
            // Activation is touched just when it changes, not on each frame.
            if (rect->GetGameObject().ActiveSelf() != shown)
                rect->GetGameObject().SetActive(shown);
            const float side = door == &Left ? -1.0f : 1.0f;
            // With a card 300 wide, a shut door is centred 75 from the middle and a fully open one
            // at 75 + 180 = 255. Halfway, at open = 0.5, it stands at 165, with the sign giving
            // the side.
            rect->SetAnchoredPosition({side * (CARD.x / 4.0f + open * Travel), 0.0f});
        }
    }
    void RemapReferences(const ReferenceMap& map) override { map.RemapAll(Left, Right); }
};

Text& Label(const std::string& name, Transform& parent, Vector2 at, Vector2 size, float font, Color color) {
    return E::Label(name, parent, at, size, font, color);
}

// Attaches a localization key in place of fixed wording and returns the text, so the call can wrap
// Label and still be assigned to a part.
Text& Authored(Text& text, std::string key) {
    return Services::Localization::Localizable::Author(text, std::move(key));
}

// Not a ray cast target unless asked for, so decoration does not take the taps meant for a button
// or the wheel beneath it.
RectTransform& Painted(const std::string& name, Transform& parent, Vector2 at, Vector2 size, Color color,
                       bool raycast = false) {
    RectTransform& rect = E::Box(name, parent, at, size);
    E::Paint(rect, color);
    // Relies on Paint having put an Image on the box; the pointer is used without a check.
    rect.GetGameObject().GetComponent<Image>()->SetRaycastTarget(raycast);
    return rect;
}

// Asks for a ray cast target, because the button receives its taps through this image. The label
// is left to the caller.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 at, Vector2 size, Color color) {
    RectTransform& rect = Painted(name, parent, at, size, color, true);
    return rect.GetGameObject().AddComponent<Button>();
}

// Yields null when there are no assets or the record does not name the slot. The pointer starts
// out null, so it also stays null if Resolve does not fill it.
std::shared_ptr<Sprite> SpriteOf(const Services::Addressables::EditorAssets* assets,
                                 const PanelRecord& record, const std::string& slot) {
    if (!assets)
        return nullptr;
    auto it = record.Sprites.find(slot);
    if (it == record.Sprites.end())
        return nullptr;
    std::shared_ptr<Sprite> sprite;
    assets->Resolve(CraftPanelView::FILE, it->second, sprite);
    return sprite;
}

// The record's material for a layer, or a plain one holding the same named floats.
std::shared_ptr<Material> MaterialOf(const Services::Addressables::EditorAssets* assets,
                                     const std::string& name, const std::map<std::string, float>& defaults) {
    // A material found by name is used as it is; the default floats are not applied to it.
    if (assets) {
        if (auto found = assets->FindMaterial(name))
            return found;
    }
    // Made anew for each call, so on this path the layers that ask for the same name do not share
    // their floats. Setting the floats here gives the layer view a starting value to read.
    auto made = std::make_shared<Material>();
    made->SetShader("UI/Default");
    for (const auto& [property, value] : defaults) made->SetFloat(property, value);
    return made;
}

// Starts with alpha 0 whatever alpha the colour brings, so the layer stays unseen until its view
// reads a positive value from the material.
Image& Layer(const std::string& name, Transform& parent, Vector2 size, Color color,
             std::shared_ptr<Material> material, std::string property = "_Power", float scale = 0.35f) {
    RectTransform& rect = Painted(name, parent, {0, 0}, size, Color{color.r, color.g, color.b, 0.0f});
    Image& image = *rect.GetGameObject().GetComponent<Image>();
    image.SetMaterial(std::move(material));
    auto& view = rect.GetGameObject().AddComponent<CraftShaderLayerView>();
    view.Property = std::move(property);
    view.Scale = scale;
    return image;
}

CraftNumberWidget& NumberTemplate(Transform& disc, const PanelRecord& record) {
    // A zero-size root at the disc's centre serves as the pivot, so turning it swings the number
    // around the wheel. The offset below is about (164.5, 95), which is 190 away at 30 degrees; a
    // turn of 60 degrees brings it to 90, straight up.
    RectTransform& root = E::Box("NumberWidgetTemplate", disc, {0, 0}, {0, 0});
    // Drawn at +60 degrees, the number sits straight above the wheel's centre, under the arrow.
    RectTransform& number = Painted("Number", root, {NUMBER_RADIUS * 0.8660254f, NUMBER_RADIUS * 0.5f},
                                    {NUMBER_SIZE, NUMBER_SIZE}, Color{1, 1, 1, 0}, true);
    Button& button = number.GetGameObject().AddComponent<Button>();
    // Captures by reference, which is fine because it is called just within this function. The
    // slot name selects the record's colour and the fallback covers a missing one.
    auto background = [&](const char* name, const char* slot, Color fallback) -> Image& {
        // Raycast targets: a tap on the shown background reaches the button above it.
        RectTransform& rect = Painted(name, number, {0, 0}, {NUMBER_SIZE, NUMBER_SIZE},
                                      record.ColorOf(record.NumberBackgroundColors, slot, fallback), true);
        return *rect.GetGameObject().GetComponent<Image>();
    };
    Image& blue = background("BlueBackground", "Blue", {0.10f, 0.24f, 0.62f, 1});
    Image& clearBlue = background("ClearBlueBackground", "ClearBlue", {0.55f, 0.82f, 1, 1});
    Image& yellow = background("YellowBackground", "Yellow", {1, 0.82f, 0.22f, 1});
    // Created after the three backgrounds, so the digits draw over whichever is shown.
    Text& text = Label("NumberText", number, {0, 0}, {NUMBER_SIZE, NUMBER_SIZE}, 40, INK);
    auto& widget = root.GetGameObject().AddComponent<CraftNumberWidget>();
    CraftNumberWidget::Parts parts;
    parts.BlueBackgroundImg = &blue;
    parts.ClearBlueBackgroundImg = &clearBlue;
    parts.YellowBackgroundImg = &yellow;
    parts.BlueBgTextColor = record.ColorOf(record.NumberTextColors, "Blue", INK);
    parts.ClearBlueBgTextColor = record.ColorOf(record.NumberTextColors, "ClearBlue", INK);
    parts.YellowBgTextColor = record.ColorOf(record.NumberTextColors, "Yellow", INK);
    parts.NumberText = &text;
    parts.Button = &button;
    widget.SetParts(parts);
    // A template stays hidden; its clones have to be activated after copying.
    root.GetGameObject().SetActive(false);
    return widget;
}

// A notice: its "?" button on the panel and the popup its close button hides.
void Notice(const std::string& name, Transform& controls, Transform& popups, Vector2 at,
            const std::string& key, Handle<Button>& open, Handle<Button>& close, Handle<GameObject>& popup) {
    // The button goes under the controls and so fades with them, while the popup goes under a
    // separate parent and stays fully visible.
    Button& button = KeyButton(name + "Button", controls, at, {56, 56}, KEY);
    Label("Sign", button.GetTransform(), {0, 0}, {56, 56}, 32, INK).SetText("?");
    RectTransform& panel = Painted(name + "Popup", popups, {0, 0}, {820, 360}, PANEL, true);
    Text& body = Authored(Label("Text", panel, {0, 30}, {760, 240}, 28, INK), key);
    body.SetWrapText(true);
    Button& closeButton = KeyButton("CloseButton", panel, {0, -130}, {220, 64}, KEY);
    Authored(Label("Label", closeButton.GetTransform(), {0, 0}, {220, 64}, 26, INK),
             "collection/crafting/notice/close");
    // Hidden from the start. No click handler is added here; the handles below are written into
    // the caller's parts so that the controller can connect them.
    panel.GetGameObject().SetActive(false);
    open = &button;
    close = &closeButton;
    popup = &panel.GetGameObject();
}

}  // namespace

// The assets pointer may be null, which both lookup helpers allow. The references in the result
// point to objects in the tree under parent and are valid as long as that tree exists.
CraftPanelView::Built CraftPanelView::Build(Transform& parent,
                                            const Services::Cards::CardViewSettings& cardSettings,
                                            const Services::Addressables::EditorAssets* assets,
                                            const std::string& readOnlyFolder) {
    // If no record can be read, an empty one takes its place, and the panel is still built with
    // fallback colours and without the record's sprites.
    const PanelRecord record =
        Utils::RecordFile::Read<PanelRecord>(readOnlyFolder + "/" + std::string(FILE), LOG)
            .value_or(PanelRecord{});
    RectTransform& root = E::Stretch(std::string(ROOT), parent);
    // Inactive while it is built: its views wake when shown, with their parts set.
    root.GetGameObject().SetActive(false);
    RectTransform& canvasRect = E::Stretch("CraftCanvas", root);
    Canvas& canvas = canvasRect.GetGameObject().AddComponent<Canvas>();
    // A canvas of its own takes its own ray casts.
    canvasRect.GetGameObject().AddComponent<GraphicRaycaster>();
    // Filled step by step while the tree grows and handed over near the end, so a part must be
    // assigned before the SetParts call.
    CraftController::Parts parts;
    parts.CraftGlobalContainer = &root.GetGameObject();
    parts.Canvas = &canvas;

    // The card and its two views, cross-faded by the manager.
    RectTransform& cardGroup = E::Box("CardDisplayerGroup", canvasRect, CARD_AT, CARD);
    CanvasGroup& cardAlpha = cardGroup.GetGameObject().AddComponent<CanvasGroup>();
    auto& cardDisplayer =
        Services::Cards::CardViewTemplates::BuildNewCard("CardDisplayer", cardGroup, cardSettings);
    RectTransform& secondGroup = E::Box("SecondCardDisplayerGroup", canvasRect, CARD_AT, CARD);
    CanvasGroup& secondAlpha = secondGroup.GetGameObject().AddComponent<CanvasGroup>();
    // The second view lies exactly over the first and starts transparent. Transparency alone would
    // not stop it from catching taps, so its ray casts are turned off as well.
    secondAlpha.SetAlpha(0.0f);
    secondAlpha.SetBlocksRaycasts(false);
    auto& secondDisplayer =
        Services::Cards::CardViewTemplates::BuildNewCard("SecondDisplayer", secondGroup, cardSettings);
    parts.CardDisplayer = &cardDisplayer;
    parts.SecondDisplayer = &secondDisplayer;
    parts.CardDisplayerCanvasGroup = &cardAlpha;
    parts.SecondCardDisplayerCanvasGroup = &secondAlpha;

    // The animated graphics over the card, clipped to its frame.
    RectTransform& maskRect =
        Painted("AnimationMask", canvasRect, CARD_AT, {CARD.x + 60, CARD.y + 60}, Color{1, 1, 1, 1});
    Mask& mask = maskRect.GetGameObject().AddComponent<Mask>();
    // The white image gives the mask its shape; hiding the graphic keeps that white area from
    // covering the card.
    mask.SetShowMaskGraphic(false);
    // Starting values for the materials made in code. The border slide and radius start at 1,
    // while a power of 0 keeps the layers invisible.
    const std::map<std::string, float> layerFloats{
        {"_Power", 0}, {"_BorderSlide", 1}, {"_Speed", 0.5f}, {"_Speed_2", 0.5f}, {"_Radius", 1}};
    // The mask and its layers reach 30 beyond the card on each side, 360 by 480 in all.
    const Vector2 layerSize{CARD.x + 60, CARD.y + 60};
    // Bottom, middle, top and front are created in drawing order, so moving one of these
    // statements changes which layer covers which.
    Image& bottom = Layer("BottomLayer", maskRect, layerSize, {0.25f, 0.55f, 1.0f, 1},
                          MaterialOf(assets, "craft-layer", layerFloats));
    Image& middle = Layer("MiddleLayer", maskRect, layerSize, {0.45f, 0.35f, 1.0f, 1},
                          MaterialOf(assets, "craft-layer", layerFloats));
    Image& top = Layer("TopLayer", maskRect, layerSize, {0.95f, 0.80f, 0.30f, 1},
                       MaterialOf(assets, "craft-layer", layerFloats));
    Image& front = Layer("FrontLayer", maskRect, layerSize, {1, 1, 1, 1},
                         MaterialOf(assets, "craft-front-layer",
                                    {{"_Power", 0}, {"_Radius", 0}, {"_BorderSlide", 0}, {"_White", 0}}),
                         "_White", 1.0f);
    // A square as wide as the card, which follows _Alpha at full scale instead of the usual
    // _Power.
    Image& shockwave = Layer("Shockwave", maskRect, {CARD.x, CARD.x}, {0.8f, 1, 0.8f, 1},
                             MaterialOf(assets, "craft-shockwave", {{"_Alpha", 0}}), "_Alpha", 1.0f);
    // Added to the mask after the layers, so the doors cover them and are clipped to the same
    // frame.
    RectTransform& doorsRect = E::Box("Doors", maskRect, {0, 0}, layerSize);
    Animator& doors = doorsRect.GetGameObject().AddComponent<Animator>();
    // Sets up the animator and returns its open and close clips, which are needed again when the
    // two animation controllers get their parts.
    const CraftDoorAnimator::Clips clips = CraftDoorAnimator::Apply(doors, readOnlyFolder);
    auto& doorsView = doorsRect.GetGameObject().AddComponent<CraftDoorsView>();
    // A door is 150 + 30 = 180 wide. Centred at -75 and 75, the two overlap by 30 in the middle
    // and leave no gap when shut.
    doorsView.Left = &Painted("DoorLeft", doorsRect, {-CARD.x / 4, 0}, {CARD.x / 2 + 30, CARD.y + 60}, DOOR);
    doorsView.Right = &Painted("DoorRight", doorsRect, {CARD.x / 4, 0}, {CARD.x / 2 + 30, CARD.y + 60}, DOOR);
    // Hidden by hand, because the view that drives the doors does not run until the panel is
    // active.
    doorsView.Left->GetGameObject().SetActive(false);
    doorsView.Right->GetGameObject().SetActive(false);
    // The gauge stands 50 to the left of the card's edge, at x = -420 - 150 - 50 = -620.
    RectTransform& gauge =
        Painted("GoldFluidFrame", canvasRect, {CARD_AT.x - CARD.x / 2 - 50, CARD_AT.y}, {28, CARD.y}, PANEL);
    // Leaves a border of 2 around the fluid. In a material made here the power is 0.5 and the
    // scale 1, so the fluid shows at half alpha.
    Image& goldFluid = Layer("GoldFluid", gauge, {24, CARD.y - 4}, {1, 0.78f, 0.2f, 1},
                             MaterialOf(assets, "craft-gold-fluid", {{"_Power", 0.5f}}), "_Power", 1.0f);
    // The power texts hang on the canvas and not on the controls, so they stay visible while an
    // animation fades the controls.
    Text& powerText =
        Label("CardPowerText", canvasRect, {CARD_AT.x, CARD_AT.y - CARD.y / 2 - 40}, {160, 56}, 40, INK);
    Text& powerGainText = Label("CardPowerGainText", canvasRect,
                                {CARD_AT.x + 120, CARD_AT.y - CARD.y / 2 - 40}, {120, 56}, 30, GAIN);
    RectTransform& spinner = Painted("Spinner", canvasRect, CARD_AT, {80, 80}, KEY);
    spinner.GetGameObject().SetActive(false);
    parts.SpinnerSceneObject = &spinner.GetGameObject();

    parts.CardTitleTxt =
        &Label("CardTitle", canvasRect, {CARD_AT.x, CARD_AT.y + CARD.y / 2 + 70}, {520, 44}, 34, INK);
    parts.CardDescriptionTxt =
        &Label("CardDescription", canvasRect, {CARD_AT.x, CARD_AT.y + CARD.y / 2 + 32}, {520, 32}, 24, SOFT);
    parts.CardIdTxt =
        &Label("CardId", canvasRect, {CARD_AT.x, CARD_AT.y - CARD.y / 2 - 90}, {200, 30}, 22, SOFT);

    // The controls that fade out while an animation plays.
    RectTransform& controls = E::Stretch("Controls", canvasRect);
    // One group over all the controls lets an animation fade them through a single alpha; both
    // animation controllers receive it as their hideable element.
    CanvasGroup& controlsAlpha = controls.GetGameObject().AddComponent<CanvasGroup>();
    // The top row sits under the header (120 high, its lower edge at 420).
    parts.FactionIcon = Painted("FactionIcon", controls, {WHEEL_X - 300, TOP_ROW_Y}, {64, 64}, Color{1, 1, 1, 1})
                            .GetGameObject()
                            .GetComponent<Image>();
    parts.CurrenRankTxt = &Label("CurrentRank", controls, {WHEEL_X, TOP_ROW_Y}, {520, 50}, 34, INK);
    parts.PowerGainTxt = &Label("PowerGain", controls, {WHEEL_X, TOP_ROW_Y - 44}, {300, 40}, 30, GAIN);
    RectTransform& outcomes = E::Box("PossibleOutcomesPanel", controls, {WHEEL_X, TOP_ROW_Y - 88}, {520, 40});
    Authored(Label("Label", outcomes, {0, 0}, {520, 40}, 26, SOFT),
             "collection/crafting/awakening/possible-outcomes");
    // Parts that belong to one mode start hidden, here and further down; the controller gets their
    // handles to show them when the mode calls for it.
    outcomes.GetGameObject().SetActive(false);
    parts.PossibleOutcomesPanel = &outcomes.GetGameObject();

    // The wheel: a disc turned by drags, its five numbers and the ratchet arrow above it.
    RectTransform& mobile = E::Box("WheelMobilePart", controls, {WHEEL_X, WHEEL_Y}, {480, 480});
    RectTransform& disc = Painted("WheelDisc", mobile, {0, 0}, {440, 440}, DISC, true);
    auto& draggable = disc.GetGameObject().AddComponent<UI::Draggable>();
    draggable.SetTransmitClick(true);
    // A child of the disc, so the numbers placed in it turn along with the wheel.
    RectTransform& numbers = E::Box("NumberWidgets", disc, {0, 0}, {0, 0});
    // The template sits on the disc beside the container, so the container starts out empty and
    // holds just what is put there later.
    parts.NumberWidgetTemplate = &NumberTemplate(disc, record);
    parts.WheelTransform = &disc;
    parts.NumberWidgetsContainer = &numbers;
    parts.WheelDraggable = &draggable;
    // Attached to the part around the disc and not to the disc itself, so the arrow stays in place
    // while the wheel turns. Its height is 190 + 36 + 40 = 266, which is 40 above the upper edge
    // of the topmost number.
    RectTransform& arrowPivot = E::Box("ArrowPivot", mobile, {0, NUMBER_RADIUS + NUMBER_SIZE / 2 + 40}, {0, 0});
    Painted("Arrow", arrowPivot, {0, 0}, {26, 56}, Color{1, 0.82f, 0.22f, 1});
    parts.ArrowPivotTransform = &arrowPivot;
    parts.WheelMobilePart = &mobile.GetGameObject();
    // Lies where the wheel is but outside the wheel's own object, so it can be shown while the
    // wheel is switched off.
    RectTransform& altIndicator =
        Painted("WheelAltIndicator", controls, {WHEEL_X, WHEEL_Y}, {300, 300}, DISC);
    Authored(Label("Label", altIndicator, {0, 0}, {280, 120}, 30, INK),
             "collection/crafting/awakening/alt-target");
    altIndicator.GetGameObject().SetActive(false);
    parts.WheelAltIndicator = &altIndicator.GetGameObject();
    RectTransform& altPanel = E::Box("AltIndicationPanel", controls, {WHEEL_X, WHEEL_Y - 200}, {520, 40});
    Authored(Label("Label", altPanel, {0, 0}, {520, 40}, 24, SOFT),
             "collection/crafting/awakening/alt-indication");
    altPanel.GetGameObject().SetActive(false);
    parts.AltIndicationPanel = &altPanel.GetGameObject();
    parts.AltButton =
        &KeyButton("AltButton", controls, {WHEEL_X + 300, WHEEL_Y + 200}, {96, 96}, Color{1, 1, 1, 1});
    parts.CentralMessageTxt =
        &Authored(Label("CentralMessage", controls, {WHEEL_X, WHEEL_Y}, {400, 80}, 28, INK),
                  "collection/crafting/power-up/max-potential");
    parts.CentralMessageTxt->GetGameObject().SetActive(false);

    // The odds of the outcome on show.
    RectTransform& odds = E::Box("AwakeningOddContainer", controls, {WHEEL_X, -300}, {520, 64});
    parts.GradeCircleImg = Painted("GradeCircle", odds, {-220, 0}, {56, 56}, Color{1, 1, 1, 1})
                               .GetGameObject()
                               .GetComponent<Image>();
    parts.GradeStringTxt = &Label("GradeString", odds, {-220, 0}, {56, 56}, 30, INK);
    parts.AwakeningPowerGainTxt = &Label("AwakeningPowerGain", odds, {-60, 0}, {180, 56}, 30, GAIN);
    // Shares its place with the gain text above, so showing both at once would print one over the
    // other.
    parts.AwakeningPowerGainBaseTxt =
        &Authored(Label("AwakeningPowerGainBase", odds, {-60, 0}, {180, 56}, 24, SOFT),
                  "collection/crafting/awakening/no-bonus");
    parts.AwakeningOddPercentTxt = &Label("AwakeningOddPercent", odds, {150, 0}, {200, 56}, 30, INK);
    odds.GetGameObject().SetActive(false);
    parts.AwakeningOddContainer = &odds.GetGameObject();

    // The validation button with its price, the message when it cannot be paid, the retry.
    Button& validation =
        KeyButton("ValidationButton", controls, {WHEEL_X, -390}, {380, 84}, Color{1, 1, 1, 1});
    validation.GetGameObject().GetComponent<Image>()->SetColor(Color{1, 1, 1, 1});
    // The face is 4 smaller on each side, which leaves the button's white image visible as a
    // border. It is no ray cast target, so taps land on the button's own image.
    Painted("Face", validation.GetTransform(), {0, 0}, {372, 76}, KEY);
    parts.LeftCurrencyImg =
        Painted("LeftCurrencyIcon", validation.GetTransform(), {-140, 0}, {44, 44}, Color{1, 1, 1, 1})
            .GetGameObject()
            .GetComponent<Image>();
    parts.LeftCurrencyTxt = &Label("LeftCurrency", validation.GetTransform(), {-60, 0}, {110, 50}, 30, INK);
    parts.RightCurrencyImg =
        Painted("RightCurrencyIcon", validation.GetTransform(), {40, 0}, {44, 44}, Color{1, 1, 1, 1})
            .GetGameObject()
            .GetComponent<Image>();
    parts.RightCurrencyTxt = &Label("RightCurrency", validation.GetTransform(), {120, 0}, {110, 50}, 30, INK);
    validation.GetGameObject().SetActive(false);
    parts.ValidationButton = &validation;
    parts.NotEnoughCurrencyMessage =
        &Authored(Label("NotEnoughCurrency", controls, {WHEEL_X, -458}, {520, 36}, 24, {1, 0.45f, 0.4f, 1}),
                  "collection/crafting/not-enough-currency");
    parts.NotEnoughCurrencyMessage->GetGameObject().SetActive(false);
    Button& retry = KeyButton("RetryButton", controls, {WHEEL_X, -230}, {300, 70}, KEY);
    Authored(Label("Label", retry.GetTransform(), {0, 0}, {300, 70}, 26, INK),
             "collection/crafting/merge/retry");
    retry.GetGameObject().SetActive(false);
    parts.RetryBtn = &retry;

    // The combo cards an alternate-art card can be merged into.
    RectTransform& comboFrame = Painted("ComboCardContainer", controls, {WHEEL_X, 20}, {760, 300}, PANEL);
    comboFrame.GetGameObject().SetActive(false);
    parts.ComboCardContainer = &comboFrame.GetGameObject();
    parts.MessageTopTxt = &Authored(Label("MessageTop", controls, {WHEEL_X, 210}, {760, 40}, 26, INK),
                                    "collection/crafting/merge/combo-cards");
    parts.MessageTopTxt->GetGameObject().SetActive(false);
    RectTransform& comboRow = E::Box("ComboCardDisplayerContainer", controls, {WHEEL_X, 20}, {740, 280});
    auto& row = comboRow.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // The layout neither sizes nor stretches its children, so the cards keep their own size and
    // are just lined up around the centre, 16 apart.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& comboTemplate =
        Services::Cards::CardViewTemplates::BuildNewCard("ComboCardTemplate", comboRow, cardSettings);
    comboTemplate.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    // The template lives inside the row it is cloned into; staying inactive keeps it from being
    // shown there as a card.
    comboTemplate.GetGameObject().SetActive(false);
    comboRow.GetGameObject().SetActive(false);
    parts.ComboCardDisplayerTemplate = &comboTemplate;
    parts.ComboCardDisplayerContainer = &comboRow;

    // These sprites may be null when the assets or the slot are missing, so code that uses them
    // has to allow for that.
    parts.CurrencyVmrTokenSprite = SpriteOf(assets, record, "CurrencyVmrToken");
    parts.CurrencyFreeGemsSprite = SpriteOf(assets, record, "CurrencyFreeGems");
    parts.CurrencyGoldSprite = SpriteOf(assets, record, "CurrencyGold");
    parts.CurrencyStaticStoneSprite = SpriteOf(assets, record, "CurrencyStaticStone");
    parts.CurrencyEternalStoneSprite = SpriteOf(assets, record, "CurrencyEternalStone");
    parts.AltButtonDisabledSprite = SpriteOf(assets, record, "AltButtonDisabled");
    parts.AltButtonEnabledSprite = SpriteOf(assets, record, "AltButtonEnabled");

    // Created after the controls, so an open notice draws over them.
    RectTransform& popups = E::Stretch("Notices", canvasRect);
    Notice("PowerUpNotice", controls, popups, {WHEEL_X + 300, TOP_ROW_Y}, "collection/crafting/power-up/notice",
           parts.PowerUpNoticeButton, parts.PowerUpNoticeCloseButton, parts.PowerUpNoticeSceneObject);
    Notice("AwakeningNotice", controls, popups, {WHEEL_X + 300, TOP_ROW_Y}, "collection/crafting/awakening/notice",
           parts.AwakeningNoticeButton, parts.AwakeningNoticeCloseButton, parts.AwakeningNoticeSceneObject);
    // Both notice buttons sit at the same spot, so one has to be hidden; the power-up notice is
    // the one offered at first.
    parts.AwakeningNoticeButton->GetGameObject().SetActive(false);

    // The views, on one object beside the panel's root.
    auto& controller = root.GetGameObject().AddComponent<CraftController>();
    // The root is still inactive here, so the controller has its parts before it first wakes. The
    // two controllers added below rely on the same order.
    controller.SetParts(parts);
    auto& powerUp = root.GetGameObject().AddComponent<PowerUpAnimationController>();
    PowerUpAnimationController::Parts powerParts;
    powerParts.DoorAnimator = &doors;
    powerParts.DoorOpenAnimationClip = clips.Open;
    powerParts.DoorCloseAnimationClip = clips.Close;
    powerParts.BottomShaderRenderer = &bottom;
    powerParts.MiddleShaderRenderer = &middle;
    powerParts.TopShaderRenderer = &top;
    powerParts.ShockwaveRenderer = &shockwave;
    powerParts.Mask = &mask;
    powerParts.CardPowerText = &powerText;
    powerParts.CardPowerGainText = &powerGainText;
    powerParts.HideableElements = {&controlsAlpha};
    powerParts.CardDisplayerTransform = &cardGroup;
    // Looks through inactive children too, since an art image may be switched off at this point.
    // The match is by object name: if the card template names it differently, the list stays empty
    // without an error. Just the first card view is searched.
    for (Image* art : cardDisplayer.GetGameObject().GetComponentsInChildren<Image>(true)) {
        if (art->Name() == "ClassicArt")
            powerParts.ArtworkDisplayers.emplace_back(art);
    }
    powerParts.GoldFluidImage = &goldFluid;
    powerUp.SetParts(powerParts);
    auto& awakening = root.GetGameObject().AddComponent<AwakeningAnimationController>();
    AwakeningAnimationController::Parts awakeParts;
    // The doors, the three lower layers, the mask, the power texts and the controls' group are the
    // same objects the power-up controller received. The two animations must therefore not run at
    // the same time, or they would overwrite each other's values.
    awakeParts.DoorAnimator = &doors;
    awakeParts.DoorOpenAnimationClip = clips.Open;
    awakeParts.DoorCloseAnimationClip = clips.Close;
    awakeParts.BottomShaderRenderer = &bottom;
    awakeParts.MiddleShaderRenderer = &middle;
    awakeParts.TopShaderRenderer = &top;
    awakeParts.FrontShaderRenderer = &front;
    awakeParts.Mask = &mask;
    awakeParts.CardPowerText = &powerText;
    awakeParts.CardPowerGainText = &powerGainText;
    awakeParts.HideableElements = {&controlsAlpha};
    RectTransform& whiteBg = Painted("WhiteBackground", canvasRect, {0, 0}, {1920, 1080}, Color{1, 1, 1, 0});
    // Created last, so it would cover the whole panel; moving it to the front of the sibling order
    // puts it behind everything else. It starts fully transparent.
    whiteBg.SetAsFirstSibling();
    awakeParts.WhiteBg = whiteBg.GetGameObject().GetComponent<Image>();
    RectTransform& rewardBg =
        Painted("RewardBackground", canvasRect, {0, 0}, {1920, 1080}, Color{0.9f, 0.5f, 0.1f, 0.4f});
    // Moved after the white background, so it ends up behind that one: the drawing order is reward
    // background, white background, then the card and the controls.
    rewardBg.SetAsFirstSibling();
    rewardBg.GetGameObject().SetActive(false);
    awakeParts.RewardBg = &rewardBg.GetGameObject();
    awakening.SetParts(awakeParts);
    // The root is handed back still inactive; the panel appears and its views begin to run when it
    // is activated.
    return {root, controller, powerUp, awakening};
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
