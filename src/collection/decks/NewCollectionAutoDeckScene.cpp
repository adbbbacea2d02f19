/*
 * Builds the deck wizard's whole object tree in code and registers that builder with the scene
 * manager. Build lays out the canvas, calls one helper per area, and each helper records pointers
 * to its objects in a shared Parts value. When that value is complete it moves into the
 * controller, and the controller, the blast panel and the wheel go to the installer as handles.
 * The step boxes lie on the same spot and start hidden, so whoever changes the step must show one
 * and hide the rest.
 */
#include "collection/decks/NewCollectionAutoDeckScene.h"

#include <memory>
#include <string>

#include "cards/DeckSelectionWidget.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/NewCollectionAutoDeckController.h"
#include "collection/decks/NewCollectionAutoDeckElementArt.h"
#include "collection/decks/NewCollectionAutoDeckElementStatWidget.h"
#include "collection/decks/NewCollectionAutoDeckElementWidget.h"
#include "collection/decks/NewCollectionAutoDeckInstaller.h"
#include "collection/decks/NewCollectionDeckContentParameters.h"
#include "collection/decks/NewCollectionDeckSAUIController.h"
#include "collection/decks/NewCollectionDeckStatisticsPanel.h"
#include "collection/shell/NewCollectionConsts.h"
#include "contracts/helpers/ColorUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "matchmaking/DeckSelectionScene.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;
using HeptagramView = Play::Branches::UI::Heptagram::View::PlayHeptagramController;
using HeptagramWidget = Play::Branches::UI::Heptagram::View::PlayHeptagramWidget;

namespace AutoDeckSceneLayout {

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color SLOT{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color SAVE{0.20f, 0.62f, 0.36f, 1.0f};
// The alpha of 0.85 lets the wizard show faintly through the shade behind the saved deck's panel.
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color DARK_INK{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color GLOW{0.98f, 0.85f, 0.35f, 0.9f};
// The steps' area, right of the deck tile.
constexpr Vector2 STEP_CENTRE{170, -20};
constexpr Vector2 STEP_SIZE{1080, 560};
constexpr Vector2 TILE_CENTRE{-590, -20};
constexpr float TILE_SCALE = 0.8f;
constexpr float TOP_ROW = 310;
constexpr float BOTTOM_ROW = -310;
constexpr float WHEEL_RADIUS = 160;
// The generated deck: ten columns of three rows of square cards, laid out at the square's size.
constexpr float SQUARE = 160;
constexpr int CARD_COLUMNS = 10;
constexpr float CARD_GAP = 16;
// A 160 square is shown at 160 * 0.55 = 88 units.
constexpr float CARD_SCALE = 0.55f;
// The blast panel is laid out for the whole screen and shown smaller inside the steps' area: as large as
// the area holds, so that its smallest labels still read at 12 px in the smallest window.
constexpr Vector2 BLAST_PANEL{1500, 780};
constexpr float BLAST_SCALE = 0.7f;

// Ties the text to a localization key, so the code carries the key and not the wording. It returns
// the same text, so calls can be nested.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Takes the text out of pointer hits, so that a label lying over a button or panel is not itself
// the target.
Text& Still(Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

// For boxes that are there to be seen: painted, but not hit by the pointer. It relies on Paint
// leaving an Image on the box, since the pointer is used without a check. Boxes that must take a
// press use Paint alone.
Image& Decorate(RectTransform& rect, Color color) {
    E::Paint(rect, color);
    auto* image = rect.GetComponent<Image>();
    image->SetRaycastTarget(false);
    return *image;
}

// The box keeps its pointer hits because it is painted and not decorated, while its label gives
// them up. The label is inset by 8 units at each side and 4 at top and bottom: a 180 by 64 key
// gets a 164 by 56 label.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key, Color color = KEY) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, color);
    Authored(Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 30, INK)), std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// Hidden from the start, so a step can be filled without being seen. Four boxes come from here,
// for the elements, the blasts, the name and the generated deck; the three blast steps share one.
GameObject& StepBox(const std::string& name, RectTransform& main) {
    RectTransform& box = E::Box(name, main, STEP_CENTRE, STEP_SIZE);
    box.GetGameObject().SetActive(false);
    return box.GetGameObject();
}

// The wheel: one button per element around its centre, each with a glow behind its icon.
HeptagramView& BuildWheel(RectTransform& parent, const NewCollectionAutoDeckElementArt::Table& art, NewCollectionAutoDeckController::Parts& parts) {
    // The wheel grows by up to 1.3 on wide screens: laid out small enough to stay clear of the shares.
    RectTransform& root = E::Box("Heptagram", parent, {-200, -10}, {460, 460});
    HeptagramView::Parts wheel;
    RectTransform& container = E::Box("Container", root, {0, 0}, {460, 460});
    wheel.Container = &container;
    RectTransform& border = E::Box("Border", container, {0, 0}, {440, 440});
    Decorate(border, SLOT);
    wheel.Border = &border;
    RectTransform& elements = E::Box("Elements", container, {0, 0}, {10, 10});
    wheel.Elements = &elements;
    // One element is built here and handed to the view as its template, not one per element.
    RectTransform& element = E::Box("ElementTemplate", elements, {0, 0}, {10, 10});
    // The slot sits 160 units off the centre of its parent, so turning the parent moves the slot
    // round a circle. Its outer edge is at 160 + 52 = 212, inside the border's 220.
    RectTransform& slot = E::Box("Slot", element, {WHEEL_RADIUS, 0}, {104, 104});
    // Painted, not decorated: the button added below needs a surface the pointer can hit.
    E::Paint(slot, {0.2f, 0.19f, 0.32f, 1.0f});
    HeptagramWidget::Parts widgetParts;
    widgetParts.Rect = &element;
    widgetParts.Button = &slot.GetGameObject().AddComponent<Button>();
    // Glow and icon hang under one holder, so a single change to it, such as a turn back upright,
    // reaches both.
    RectTransform& compensated = E::Box("Compensated", slot, {0, 0}, {104, 104});
    widgetParts.Compensated = &compensated;
    // Made before the icon, which places it earlier among the siblings and so behind the icon.
    RectTransform& glow = E::Box("Glow", compensated, {0, 0}, {100, 100});
    Decorate(glow, GLOW);
    RectTransform& icon = E::Box("Icon", compensated, {0, 0}, {76, 76});
    Image& iconImage = icon.GetGameObject().AddComponent<Image>();
    iconImage.SetRaycastTarget(false);
    iconImage.SetPreserveAspect(true);
    widgetParts.Element = &iconImage;
    auto& widget = element.GetGameObject().AddComponent<HeptagramWidget>();
    widget.SetParts(std::move(widgetParts));
    // A second component on the same object. It shares the wheel widget's icon image and also gets
    // the glow and the table of pictures.
    auto& button = element.GetGameObject().AddComponent<NewCollectionAutoDeckElementWidget>();
    button.SetParts({Handle<HeptagramWidget>(&widget), Handle<Image>(&iconImage), Handle<GameObject>(&glow.GetGameObject()), art});
    wheel.Template = &widget;
    auto& view = root.GetGameObject().AddComponent<HeptagramView>();
    // The parts are moved away here, so every field, the template included, must be set before
    // this call.
    view.SetParts(std::move(wheel));
    // The controller gets the same container as the wheel view, so both reach the same element
    // buttons.
    parts.ElementsButtonContainer = &elements;
    return view;
}

// One share per element in a column beside the wheel: the element's picture, its name and its share. The
// name sits on the panel, not on the picture, so it reads whether the picture is faded or not.
void BuildStats(RectTransform& parent, const NewCollectionAutoDeckElementArt::Table& art, NewCollectionAutoDeckController::Parts& parts) {
    const auto& order = Play::Utils::PlayElementsUtils::Elements();
    // Rows are 60 high and 70 apart: index 0 is at 220, index 1 at 150, index 6 at -200. Seven
    // rows fit, as the seventh ends at -230 and the area at -280; an eighth, centred at -270,
    // would stick out.
    for (size_t i = 0; i < order.size(); ++i) {
        const DTO::TcgCommon::CardElement element = order[i];
        const float y = 220.0f - 70.0f * static_cast<float>(i);
        const std::string name = Utils::StringUtils::SanitizeEnum(element, true);
        RectTransform& row = E::Box("ElementStat-" + name, parent, {380, y}, {320, 60});
        RectTransform& icon = E::Box("Image", row, {-130, 0}, {56, 56});
        Image& image = icon.GetGameObject().AddComponent<Image>();
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        // An element without a picture in the table keeps its row, with its name and share but no
        // sprite.
        if (const auto found = art.find(element); found != art.end()) image.SetSprite(found->second);
        Text& label = Still(E::Label("Element", row, {-20, 0}, {150, 56}, 26, INK));
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetText(name);
        Text& share = Still(E::Label("Share", row, {110, 0}, {100, 56}, 32, INK));
        auto& stat = row.GetGameObject().AddComponent<NewCollectionAutoDeckElementStatWidget>();
        stat.SetParts(element, {Handle<Image>(&image), Handle<Text>(&share)});
        // Added in the order of Elements(), so the list and the rows on screen run alike.
        parts.ElementStats.emplace_back(&stat);
    }
}

void BuildName(RectTransform& main, NewCollectionAutoDeckController::Parts& parts) {
    GameObject& box = StepBox("NameContainer", main);
    // The cast is unchecked; it holds because StepBox makes its object through E::Box, which
    // yields a RectTransform.
    auto& rect = static_cast<RectTransform&>(box.GetTransform());
    Authored(Still(E::Label("Title", rect, {0, 90}, {800, 60}, 36, INK)), "collection/auto-deck/name");
    RectTransform& field = E::Box("NameInput", rect, {0, 0}, {720, 80});
    // Painted so that the field itself can be hit by the pointer and take the focus.
    E::Paint(field, SLOT);
    auto& input = field.GetGameObject().AddComponent<InputField>();
    Text& text = E::Label("Text", field, {0, 0}, {690, 70}, 36, INK);
    // The name as typed, markup included.
    text.SetSupportRichText(false);
    input.SetTextComponent(&text);
    parts.NameContainer = &box;
    parts.NameInput = &input;
}

void BuildGenerated(RectTransform& main, NewCollectionAutoDeckController::Parts& parts) {
    GameObject& box = StepBox("GeneratedDeckContainer", main);
    auto& rect = static_cast<RectTransform&>(box.GetTransform());
    Authored(Still(E::Label("Title", rect, {0, 230}, {800, 60}, 36, INK)), "collection/auto-deck/generated");
    constexpr int rows = 3;
    // The size before scaling: 10 * 160 + 9 * 16 = 1744 wide and 3 * 160 + 2 * 16 = 512 high.
    const Vector2 laidOut{CARD_COLUMNS * SQUARE + (CARD_COLUMNS - 1) * CARD_GAP, rows * SQUARE + (rows - 1) * CARD_GAP};
    // The frame takes the scaled size plus 10 units on each side: 1744 * 0.55 + 20 = 979.2 by 512
    // * 0.55 + 20 = 301.6, which fits the 1080 wide area.
    RectTransform& frame = E::Box("Cards", rect, {0, -10}, {laidOut.x * CARD_SCALE + 20, laidOut.y * CARD_SCALE + 20});
    Decorate(frame, SLOT);
    RectTransform& cards = E::Box("CardContainer", frame, {0, 0}, laidOut);
    // The scale sits on the container, so the grid goes on working in full-size units and no card
    // has to be scaled by itself.
    cards.SetLocalScale({CARD_SCALE, CARD_SCALE, 1});
    auto& grid = cards.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({SQUARE, SQUARE});
    grid.SetSpacing({CARD_GAP, CARD_GAP});
    // The column count is fixed and the row count is not: the 11th card opens the second row, and
    // a 31st would open a fourth, below the frame.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(CARD_COLUMNS);
    // Outside the grid: the cards are its copies.
    auto& card = Services::Cards::CardViewTemplates::BuildSquare("CardTemplate", frame);
    parts.GeneratedDeckContainer = &box;
    parts.CardContainer = &cards;
    parts.CardTemplate = &card;
}

// Used for both the wizard's own tile and the one in the saved deck's panel, so the two look the
// same and start equally empty.
Services::Matchmaking::DeckSelectionWidget& Tile(Transform& parent, Vector2 position) {
    auto& tile = Transition::DeckSelection::DeckSelectionScene::BuildTile(parent);
    auto& rect = static_cast<RectTransform&>(tile.GetTransform());
    rect.SetAnchoredPosition(position);
    rect.SetLocalScale({TILE_SCALE, TILE_SCALE, 1});
    // Empty until a deck fills it: no box, no blast, no selection mark, no info panel.
    tile.SetBox(nullptr);
    tile.SetBlast(nullptr);
    tile.SetSelected(false);
    tile.ShowInfo(false);
    return tile;
}

void BuildSaved(RectTransform& canvas, NewCollectionAutoDeckController::Parts& parts) {
    RectTransform& shade = E::Stretch("SavedDeckContainer", canvas);
    // Painted, not decorated: the shade covers the canvas and takes the presses that would
    // otherwise reach the wizard beneath it. The panel on top lets its own through to the shade.
    E::Paint(shade, SHADE);
    RectTransform& panel = E::Box("Panel", shade, {0, 0}, {760, 620});
    Decorate(panel, PANEL);
    Authored(Still(E::Label("Title", panel, {0, 255}, {700, 60}, 38, INK)), "collection/auto-deck/saved");
    parts.SavedDeckWidget = &Tile(panel, {0, 10});
    parts.OpenSavedDeckButton = &KeyButton("OpenSavedDeckButton", panel, {0, -250}, {360, 76}, "collection/auto-deck/open", SAVE);
    shade.GetGameObject().SetActive(false);
    parts.SavedDeckContainer = &shade.GetGameObject();
}

void Build(SceneBuildContext& context) {
    // Names the collection root as the parent, since the wizard is shown over that scene.
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionAutoDeckScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    // Filled bit by bit by the code and helpers below. It holds pointers to objects that belong to
    // the scene, not to this function.
    NewCollectionAutoDeckController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = E::Box("MainContainer", canvas, {0, -35}, {1600, 720});
    Decorate(main, PANEL);
    parts.BackButton = &KeyButton("BackButton", main, {-690, TOP_ROW}, {180, 64}, "collection/auto-deck/back");
    parts.StepText = &Still(E::Label("StepText", main, {-400, TOP_ROW}, {360, 60}, 34, SOFT));
    Authored(Still(E::Label("Title", main, {170, TOP_ROW}, {700, 60}, 40, INK)), "collection/auto-deck/title");
    parts.NextButton = &KeyButton("NextButton", main, {650, BOTTOM_ROW}, {240, 70}, "collection/auto-deck/next");
    // Takes exactly the place of the next button, so the two must not be shown together; this one
    // starts hidden.
    parts.SaveDeckButton = &KeyButton("SaveDeckButton", main, {650, BOTTOM_ROW}, {240, 70}, "collection/auto-deck/save", SAVE);
    parts.SaveDeckButton->GetGameObject().SetActive(false);

    RectTransform& deck = E::Box("DeckContainer", main, TILE_CENTRE, {260, 360});
    parts.DeckWidget = &Tile(deck, {0, 0});
    // Hidden along with its empty tile until there is a deck to show.
    deck.GetGameObject().SetActive(false);
    parts.DeckContainer = &deck.GetGameObject();

    GameObject& elements = StepBox("ElementsContainer", main);
    auto& elementsRect = static_cast<RectTransform&>(elements.GetTransform());
    // Fetched once and passed to both helpers, so the wheel and the shares show the same pictures.
    const auto art = NewCollectionAutoDeckElementArt::All();
    auto& wheel = BuildWheel(elementsRect, art, parts);
    BuildStats(elementsRect, art, parts);
    // Shown once its contents are in place. It is the one step box visible at the start, which
    // matches the manager's initial step, Elements.
    elements.SetActive(true);
    parts.ElementsContainer = &elements;

    GameObject& blasts = StepBox("BlastContainer", main);
    auto& blastsRect = static_cast<RectTransform&>(blasts.GetTransform());
    // Raised over the steps' area: its shade stays clear of the next button.
    RectTransform& blastArea = E::Box("BlastArea", blastsRect, {0, 30}, BLAST_PANEL);
    blastArea.SetLocalScale({BLAST_SCALE, BLAST_SCALE, 1});
    const auto tuning = DeckContent::DeckContentSceneLayout::DeckContentTuning();
    auto& panel = DeckContent::DeckContentSceneLayout::BuildBlastPanel(blastArea, tuning);
    parts.BlastContainer = &blasts;

    BuildName(main, parts);
    BuildGenerated(main, parts);
    // Built on the canvas after the main panel, so it is the later sibling and covers the whole
    // wizard.
    BuildSaved(canvas, parts);

    auto& view = canvas.GetGameObject().AddComponent<NewCollectionAutoDeckController>();
    // Must follow all the helpers: the parts are moved into the controller, and nothing may be
    // read from them or added to them afterwards.
    view.SetParts(std::move(parts));
    NewCollectionAutoDeckInstaller::Views views{Handle<NewCollectionAutoDeckController>(&view), Handle<NewCollectionDeckSAUIController>(&panel),
                                                Handle<HeptagramView>(&wheel)};
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionAutoDeckInstaller>(std::move(views))));
}

}  // namespace AutoDeckSceneLayout

void NewCollectionAutoDeckScene::Register(SceneManager& scenes) {
    // A repeated call does nothing. The check uses the scene constant while the registration uses
    // PATH, so the two must go on meaning the same scene for the guard to work. Build is handed
    // over here as a function and not run.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_AUTO_DECK_SCENE)) scenes.Register(std::string(PATH), AutoDeckSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
