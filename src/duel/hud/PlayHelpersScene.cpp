/*
 * Builds the helpers sub-scene from code: two marker templates for the slot selection, and a
 * screen overlay that shows a fan of cards to choose from. Register stores a builder with the
 * scene manager. When that builder runs, it creates the root, the markers, the canvas and the
 * overlay, then passes both controllers and the record to an installer that binds them. The
 * controllers find their objects through the handles assigned here, so an object moved or renamed
 * under its parent still works, while one left out of the parts does not. Templates start
 * inactive, because they exist to be cloned rather than seen.
 */
#include "duel/hud/PlayHelpersScene.h"

#include <memory>
#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/hud/PlayHelpersDebugger.h"
#include "duel/hud/PlayHelpersInstaller.h"
#include "duel/hud/PlayHelpersSceneRecord.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/Di.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

namespace {

// A flat square lying on the board (the XZ plane), a little smaller than a cell.
std::shared_ptr<Platform::Mesh> HelpersMarkerMesh() {
    auto mesh = Platform::Mesh::Create("SlotMarker");
    // Half of the side, so the square measures 0.9 by 0.9 around its own centre and the marker can
    // be placed by the cell's centre.
    constexpr float half = 0.45f;
    mesh->Vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    mesh->UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->Normals = {Platform::Vector3::Up(), Platform::Vector3::Up(), Platform::Vector3::Up(), Platform::Vector3::Up()};
    // Both triangles are wound so that the cross product of their edges points to +Y, like the
    // normals. For 0, 2, 1 the edges are (0.9, 0, 0.9) and (0.9, 0, 0), which give (0, 0.81, 0).
    // Swapping two indices would turn that face towards the underside of the board.
    mesh->Triangles = {0, 2, 1, 0, 3, 2};
    // The bounds are derived from the vertices, so this has to follow their assignment.
    mesh->RecalculateBounds();
    return mesh;
}

// Makes one inactive marker that the slot selection can clone. The mesh belongs to the caller and
// is shared by both templates, so a change to its vertices shows in the two of them.
Platform::MeshRenderer& HelpersMarkerTemplate(const std::string& name, Platform::Transform& parent,
                                              const std::shared_ptr<Platform::Mesh>& mesh) {
    Platform::GameObject& object = Platform::GameObject::Create(name, parent);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = mesh;
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterial(Platform::Material::Create("Duel/SlotSelector"));
    object.SetActive(false);
    return renderer;
}

using E = Context::OverlayElements;
using CardSelection::PlayCardSelectionController;
using CardSelection::PlayCardSelectionWidget;

// These four are fixed in code, while the colours of the outline, the selected overlay and the
// shade come from the record.
constexpr Platform::Color HELPERS_INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Platform::Color HELPERS_SOFT{0.75f, 0.78f, 0.85f, 1.0f};
constexpr Platform::Color HELPERS_KEY{0.16f, 0.45f, 0.78f, 1.0f};
constexpr Platform::Color HELPERS_BACK{0.12f, 0.10f, 0.20f, 1.0f};
// Above the board's and the HUD's canvases, below the overlay layer.
constexpr int CARD_SELECTION_SORTING_ORDER = 1;

// The raycast flag decides whether the picture catches the pointer. Decorations pass false so that
// they do not cover the card or button they lie on; the shade and the button faces pass true.
Platform::Image& HelpersPicture(Platform::RectTransform& rect, Platform::Color color, bool isRaycastTarget) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

// Puts the localisation component on the text's own object and returns the same text, so the call
// can wrap the expression that creates the label.
Platform::Text& HelpersAuthored(Platform::Text& text, std::string key) {
    auto& localizable = text.GetGameObject().AddComponent<Core::Services::Localization::Localizable>();
    localizable.SetAuthoredKey(std::move(key));
    localizable.SetTextElement(&text);
    return text;
}

constexpr float HELPERS_POWER_SIZE = 44.0f;

// One card of the fan: it stands on a zero-width strip spanning the fan's height, whose bottom is the
// point the fan turns about.
PlayCardSelectionWidget& HelpersCardTemplate(Platform::RectTransform& container, const PlayHelpersSceneRecord& record) {
    // VectorOf falls back to a default vector unless the list holds two numbers, so the record
    // should have gone through Load, which also refuses a size that is not positive.
    const Platform::Vector2 cardSize = PlayHelpersSceneRecord::VectorOf(record.CardSize);
    Platform::RectTransform& root = E::Stretch("CardTemplate", container);
    Platform::RectTransform& rotation = Platform::RectTransform::Create("RotationAnchor", root);
    rotation.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    // With the pivot at the bottom, turning this strip swings the card along an arc instead of
    // spinning it in place.
    rotation.SetPivot({0.5f, 0.0f});
    rotation.SetSizeDelta({0.0f, 0.0f});
    rotation.SetAnchoredPosition({0.0f, 0.0f});
    Platform::RectTransform& scale = Platform::RectTransform::Create("ScaleAnchor", rotation);
    scale.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    scale.SetPivot({0.5f, 0.5f});
    scale.SetSizeDelta(cardSize);
    // The pivot is the card's centre and the anchor is the top of the strip. Lowering it by half
    // the card's height lines up both top edges: a card 400 high is placed at -200.
    scale.SetAnchoredPosition({0.0f, -cardSize.y * 0.5f});

    // Created before the card, so it is drawn beneath it and only the rim shows. A width of 6 lets
    // it stick out by 6 on each side, which makes it 12 wider and 12 higher than the card.
    Platform::RectTransform& outline = E::Stretch("Outline", scale);
    outline.SetOffsetMin({-record.OutlineWidth, -record.OutlineWidth});
    outline.SetOffsetMax({record.OutlineWidth, record.OutlineWidth});
    Platform::Image& outlineImage = HelpersPicture(outline, PlayHelpersSceneRecord::ColorOf(record.PositiveSelectionColor), false);
    outline.GetGameObject().SetActive(false);

    Core::Services::Cards::CardViewSettings settings;
    settings.TransparentSprite = Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
    auto& card = Core::Services::Cards::CardViewTemplates::BuildNewCard("Card", scale, settings);
    auto& cardRect = static_cast<Platform::RectTransform&>(card.GetTransform());
    // The card fills the scale anchor, so it takes its size from the record and follows the anchor
    // when that is scaled.
    cardRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    cardRect.SetOffsetMin({0.0f, 0.0f});
    cardRect.SetOffsetMax({0.0f, 0.0f});
    // The power decides what a player keeps: it reads at a glance, larger than on a collection tile.
    if (Platform::Text* power = card.GetParts().Power.Get()) {
        power->SetFontSize(HELPERS_POWER_SIZE);
        power->RectRef().SetSizeDelta({96.0f, 60.0f});
    }
    auto& hover = card.GetGameObject().AddComponent<Core::UI::Hoverable>();
    auto& drag = card.GetGameObject().AddComponent<Core::UI::Draggable>();
    // Last child of the card: while it shows, the face under it does not.
    Platform::RectTransform& mask = E::Stretch("CardBackMask", card.GetTransform());
    // Neither the mask nor the art on it takes the pointer, so a covered card does not lose its
    // hover, click or drag to them.
    Platform::Image& maskImage = HelpersPicture(mask, HELPERS_BACK, false);
    Platform::RectTransform& back = E::Stretch("CardBackArt", mask);
    // An inset of 10 on each side leaves a border of the mask's dark colour around the art.
    back.SetOffsetMin({10.0f, 10.0f});
    back.SetOffsetMax({-10.0f, -10.0f});
    Platform::Image& backImage = HelpersPicture(back, Platform::Color::White(), false);
    mask.GetGameObject().SetActive(false);

    // Created after the card, so its tint lies over the face.
    Platform::RectTransform& overlay = E::Stretch("Overlay", scale);
    Platform::Image& overlayImage = HelpersPicture(overlay, PlayHelpersSceneRecord::ColorOf(record.SelectedOverlayColor), false);
    overlay.GetGameObject().SetActive(false);
    // Part of the selected look: it shows with the overlay.
    Platform::RectTransform& icon = E::Box("Icon", overlay, {cardSize.x * 0.5f - 36.0f, cardSize.y * 0.5f - 36.0f}, {64.0f, 64.0f});
    // White leaves the sprite's own colours unchanged; the sprite itself is chosen for each card
    // when the controller's Add calls SetIcon.
    Platform::Image& iconImage = HelpersPicture(icon, Platform::Color::White(), false);

    PlayCardSelectionWidget::Parts parts;
    parts.Card = card;
    parts.Overlay = overlayImage;
    parts.Outline = outlineImage;
    parts.Icon = iconImage;
    parts.CardBackMask = maskImage;
    parts.CardBackArt = backImage;
    parts.Hover = hover;
    parts.Click = card.Clickable();
    parts.Drag = drag;
    parts.RotationAnchor = rotation;
    parts.ScaleAnchor = scale;
    auto& widget = root.GetGameObject().AddComponent<PlayCardSelectionWidget>();
    widget.SetParts(std::move(parts));
    // The controller's Add clones this object and activates the copy once it has been set up.
    root.GetGameObject().SetActive(false);
    return widget;
}

}  // namespace

// Siblings are drawn in the order they are created, so the shade must come first and the buttons
// after the cards; a shade added later would cover the rest and catch its clicks.
CardSelection::PlayCardSelectionController& PlayHelpersScene::BuildCardSelection(Platform::RectTransform& canvas,
                                                                                 const PlayHelpersSceneRecord& record) {
    Platform::RectTransform& overlay = E::Stretch("CardSelection", canvas);
    auto& group = overlay.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The shade takes the pointer, so that a card left under the overlay cannot be played meanwhile.
    HelpersPicture(E::Stretch("Shade", overlay), PlayHelpersSceneRecord::ColorOf(record.ShadeColor), true);

    Platform::Text& title = E::Label("Title", overlay, {0.0f, record.TitleY}, {1400.0f, 70.0f}, 44.0f, HELPERS_INK);
    // The title box is 70 high and ends 35 below TitleY. The line is 4 high and starts 44 below
    // it, which leaves a gap of 9.
    Platform::RectTransform& separator = E::Box("Separator", overlay, {0.0f, record.TitleY - 46.0f}, {600.0f, 4.0f});
    HelpersPicture(separator, HELPERS_SOFT, false);

    // The two texts share the box without overlapping: the title covers 10 to 50 and the value -52
    // to 8, inside a box that reaches from -55 to 55.
    Platform::RectTransform& timer = E::Box("Timer", overlay, {0.0f, record.TimerY}, {420.0f, 110.0f});
    Platform::Text& timerTitle = E::Label("TimerTitle", timer, {0.0f, 30.0f}, {420.0f, 40.0f}, 28.0f, HELPERS_SOFT);
    Platform::Text& timerValue = E::Label("TimerValue", timer, {0.0f, -22.0f}, {420.0f, 60.0f}, 52.0f, HELPERS_INK);

    Platform::RectTransform& container = Platform::RectTransform::Create("Cards", overlay);
    // The anchors are fractions of the overlay's height. On 1080 units, a bottom of -0.5 and a top
    // of 0.5 give a container 1080 high whose pivot lies 540 below the lower edge. RotateCards
    // turns the container about that pivot.
    container.SetAnchors({0.0f, record.FanBottom}, {1.0f, record.FanTop});
    container.SetPivot({0.5f, 0.0f});
    // Zero offsets are the rest position; SetShiftY later replaces the vertical ones.
    container.SetOffsetMin({0.0f, 0.0f});
    container.SetOffsetMax({0.0f, 0.0f});
    PlayCardSelectionWidget& widget = HelpersCardTemplate(container, record);

    Platform::RectTransform& validate = E::Box("ValidateButton", overlay, {0.0f, record.ValidateButtonY}, {320.0f, 90.0f});
    // The button needs a picture that takes the pointer, otherwise clicks would fall through to
    // the shade.
    HelpersPicture(validate, HELPERS_KEY, true);
    HelpersAuthored(E::Label("Label", validate, {0.0f, 0.0f}, {300.0f, 80.0f}, 34.0f, HELPERS_INK), "common/confirm");
    auto& validateButton = validate.GetGameObject().AddComponent<Platform::Button>();
    // Stays locked until RevealAsync has finished, so a choice cannot be confirmed before the
    // cards are turned.
    validateButton.SetInteractable(false);

    Platform::RectTransform& reveal =
        E::Box("RevealBoardButton", overlay, PlayHelpersSceneRecord::VectorOf(record.RevealBoardButtonPosition), {120.0f, 120.0f});
    HelpersPicture(reveal, HELPERS_KEY, true);
    HelpersPicture(E::Box("Icon", reveal, {0.0f, 0.0f}, {72.0f, 72.0f}), HELPERS_INK, false);
    auto& revealButton = reveal.GetGameObject().AddComponent<Core::UI::Clickable>();
    // Held as long as the player likes: a long press must still report its release.
    revealButton.DisableLongClick = true;
    reveal.GetGameObject().SetActive(false);

    PlayCardSelectionController::Parts parts;
    parts.Template = widget;
    parts.Container = container;
    parts.ValidateButton = validateButton;
    parts.RevealBoardButton = revealButton;
    parts.Group = group;
    parts.TitleText = title;
    parts.Separator = separator;
    parts.TimerContainer = timer;
    parts.TimerTitleText = timerTitle;
    parts.TimerValueText = timerValue;
    // The controller sits on the canvas rather than on the overlay, so it stays active while the
    // overlay is switched off below.
    auto& view = canvas.GetGameObject().AddComponent<PlayCardSelectionController>();
    view.SetParts(std::move(parts));
    // Only the colours and the drag factor are filled in here; the two icons are the business of
    // the installer's ApplyIcons.
    PlayCardSelectionController::Look look;
    look.PositiveSelectionColor = PlayHelpersSceneRecord::ColorOf(record.PositiveSelectionColor);
    look.NegativeSelectionColor = PlayHelpersSceneRecord::ColorOf(record.NegativeSelectionColor);
    look.DragFactor = record.DragFactor;
    view.SetLook(std::move(look));
    overlay.GetGameObject().SetActive(false);
    return view;
}

void PlayHelpersScene::Register(Platform::SceneManager& scenes, const PlayHelpersSceneRecord& record) {
    // A repeated call changes nothing: the scene keeps the record of the first registration.
    if (scenes.IsRegistered(NAME)) return;
    // The record is captured by value because the builder can run long after the caller's
    // reference has ended.
    scenes.Register(std::string(PATH), [record](Platform::SceneBuildContext& context) {
        Platform::GameObject& root = context.CreateRoot(std::string(NAME) + "Root");
        context.SetParentScene(std::string(PARENT));

        Platform::GameObject& slots = Platform::GameObject::Create("SlotSelection", root.GetTransform());
        auto& slotSelection = slots.AddComponent<SlotSelection::PlaySlotSelectionController>();
        const auto mesh = HelpersMarkerMesh();
        slotSelection.SelectorTemplate = HelpersMarkerTemplate("SelectorTemplate", slots.GetTransform(), mesh);
        // Copies get a parent of their own, apart from the templates.
        slotSelection.SelectorsContainer = Platform::GameObject::Create("Selectors", slots.GetTransform()).GetTransform();
        slotSelection.SelectedTemplate = HelpersMarkerTemplate("SelectedTemplate", slots.GetTransform(), mesh);
        slotSelection.SelectedsContainer = Platform::GameObject::Create("Selecteds", slots.GetTransform()).GetTransform();

        Platform::RectTransform& canvas = E::CanvasRoot(context, "CardSelectionCanvas", CARD_SELECTION_SORTING_ORDER);
        E::ScaleWithScreen(canvas);
        auto& cardSelection = BuildCardSelection(canvas, record);

        // The debugger exists only in the editor, and even there not against the live environment.
        if (Platform::Application::IsEditor() && !Core::Utils::Env::EnvUtils::IsLive())
            Platform::GameObject::Create("Debugger", root.GetTransform()).AddComponent<PlayHelpersDebugger>();

        // The callback shares ownership of the installer. A local object would be gone once the
        // builder returns, before the container asks for its bindings.
        auto installer = std::make_shared<PlayHelpersInstaller>(slotSelection, cardSelection, record);
        context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
