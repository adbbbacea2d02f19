/*
 * Builds the preset dropdown and the popup that asks for a preset's name, entirely in code. Both
 * builders work the same way: the root is switched off, the child boxes are created and collected
 * in a Parts struct, the component is added and given its parts, and the root is switched on last.
 * Sizes derive mostly from the row width and height constants, so a change there moves the texts,
 * arrow and buttons along.
 */
#include "collection/shell/filters/NewCollectionPresetViews.h"

#include <string>

#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "collection/shell/filters/NewCollectionPresetDropdownFilter.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

constexpr Color PRESET_FIELD = Color::FromBytes(22, 34, 58);
constexpr Color PRESET_ROW = Color::FromBytes(32, 48, 78);
constexpr Color PRESET_INK = Color::FromBytes(236, 240, 248);
constexpr Color PRESET_SAVE = Color::FromBytes(46, 160, 92);
constexpr Color PRESET_DELETE = Color::FromBytes(196, 58, 58);
constexpr Color PRESET_ACCENT = Color::FromBytes(236, 178, 52);
constexpr Color PRESET_SHADE = Color(0.0f, 0.0f, 0.0f, 0.6f);
constexpr float PRESET_WIDTH = 440.0f;
constexpr float PRESET_ROW_HEIGHT = 60.0f;

// Paints the box before adding the button, which gives it the Image that BuildDropdown later
// fetches from the open button. An empty label creates no text child, as the open button brings
// its own text.
Button& PresetButton(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color, const std::string& label) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Button& button = rect.GetGameObject().AddComponent<Button>();
    if (!label.empty()) E::Label("Label", rect, {0, 0}, size, 26, PRESET_INK).SetText(label);
    return button;
}

// Anchored to the top of its parent, growing downwards.
void PresetHangFromTop(RectTransform& rect, float gap) {
    // Both anchors sit on the middle of the parent's lower edge and the pivot on the rect's own
    // upper edge. A gap of 4 therefore starts the list 4 units below the dropdown button, and
    // added height extends it downwards only.
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetAnchorMax({0.5f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0, -gap});
}

}  // namespace

// Construct follows the build, when the root is already switched on. The other overload leaves
// that call to its caller.
UI::DropdownPresetUIController& NewCollectionPresetViews::BuildDropdown(Transform& parent,
                                                                        Services::Instantiation::InstantiationService& instantiation) {
    UI::DropdownPresetUIController& dropdown = BuildDropdown(parent);
    dropdown.Construct(instantiation);
    return dropdown;
}

UI::DropdownPresetUIController& NewCollectionPresetViews::BuildDropdown(Transform& parent) {
    RectTransform& root = E::Box(std::string(DROPDOWN), parent, {0, 0}, {PRESET_WIDTH, PRESET_ROW_HEIGHT + 12});
    root.SetPivot({0.5f, 1.0f});
    GameObject& rootObject = root.GetGameObject();
    // The parts are wired before anything wakes.
    rootObject.SetActive(false);
    UI::DropdownPresetUIController::Parts parts;

    Button& open = PresetButton(std::string(DROPDOWN_BUTTON), root, {0, 0}, {PRESET_WIDTH, PRESET_ROW_HEIGHT + 12}, PRESET_FIELD, "");
    parts.DropdownButton = open;
    parts.Background = open.GetGameObject().GetComponent<Image>();
    parts.FocusSelectable = open.GetGameObject();
    // Centred at -20 and 340 wide, the text spans -190 to 150. The arrow, centred at 184, spans
    // 170 to 198, so a long name does not run under it.
    Text& selected = E::Label(std::string(SELECTED_TEXT), open.GetGameObject().GetTransform(), {-20, 0}, {PRESET_WIDTH - 100, 50}, 28, PRESET_INK);
    selected.SetAlignment(TextAnchor::MiddleLeft);
    parts.SelectedText = selected;
    RectTransform& arrow = E::Box(std::string(ARROW), open.GetGameObject().GetTransform(), {PRESET_WIDTH / 2 - 36, 0}, {28, 16});
    E::Paint(arrow, PRESET_ACCENT);
    // The arrow is decoration: it takes no raycasts, so a tap on it hits the open button's own
    // image.
    arrow.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    parts.Arrow = arrow.GetGameObject().GetComponent<Image>();

    // The height of 0 is only a start: the fitter below sets it from the rows.
    RectTransform& options = E::Box(std::string(OPTIONS), root, {0, 0}, {PRESET_WIDTH, 0});
    PresetHangFromTop(options, 4);
    E::Paint(options, PRESET_SHADE);
    auto& layout = options.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({6, 6, 6, 6});
    layout.SetSpacing(4);
    // Rows keep their own height of 60, while their width follows the panel. Two active rows make
    // a panel of 6 + 60 + 4 + 60 + 6 = 136.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(true);
    options.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    parts.OptionsPanel = options.GetGameObject();

    // The template lies inside the options panel, so it is under the same layout as the rows of
    // the list.
    RectTransform& row = E::Box(std::string(OPTION_TEMPLATE), options, {0, 0}, {PRESET_WIDTH - 12, PRESET_ROW_HEIGHT});
    E::Paint(row, PRESET_ROW);
    UI::DropdownPresetOption::Parts option;
    option.Button = row.GetGameObject().AddComponent<Button>();
    Text& title = E::Label(std::string(OPTION_TITLE), row, {-50, 0}, {PRESET_WIDTH - 140, 48}, 26, PRESET_INK);
    title.SetAlignment(TextAnchor::MiddleLeft);
    option.Title = title;
    // Save and delete share one spot at the right end of the row, so only one of them may be
    // active at a time. The title is moved left and narrowed to stay clear of it.
    Button& save = PresetButton(std::string(OPTION_SAVE), row, {PRESET_WIDTH / 2 - 44, 0}, {48, 44}, PRESET_SAVE, "\u2713");
    Button& remove = PresetButton(std::string(OPTION_DELETE), row, {PRESET_WIDTH / 2 - 44, 0}, {48, 44}, PRESET_DELETE, "\u2715");
    // Only the selected stored preset offers save: the dropdown shows it there.
    save.GetGameObject().SetActive(false);
    option.SaveButton = save;
    option.DeleteButton = remove;
    auto& widget = row.GetGameObject().AddComponent<UI::DropdownPresetOption>();
    widget.SetParts(std::move(option));
    parts.OptionTemplate = widget;

    Button& add = PresetButton(std::string(ADD_ROW), options, {0, 0}, {PRESET_WIDTH - 12, PRESET_ROW_HEIGHT}, PRESET_ROW, "+");
    parts.AddPresetRow = add.GetGameObject();
    parts.AddPresetButton = add;
    parts.GreyscaleMaterial = Material::Create("Greyscale");

    auto& dropdown = rootObject.AddComponent<UI::DropdownPresetUIController>();
    // The component was added to an inactive object, so it has not woken yet. The parts must be
    // set before the SetActive(true) below, which lets it wake with them in place.
    dropdown.SetParts(std::move(parts));
    rootObject.SetActive(true);
    return dropdown;
}

// Follows the same order as the dropdown: the root stays off until SetParts has run. The shaded
// body is handed over as the container, separate from the root that carries the component.
NewCollectionFilterPresetPopup& NewCollectionPresetViews::BuildPopup(Transform& parent) {
    RectTransform& root = E::Stretch(std::string(POPUP), parent);
    GameObject& rootObject = root.GetGameObject();
    rootObject.SetActive(false);
    NewCollectionFilterPresetPopup::Parts parts;
    RectTransform& body = E::Stretch(std::string(POPUP_BODY), root);
    // The shade takes every tap around the box, so nothing under the popup reacts meanwhile.
    E::Paint(body, PRESET_SHADE);
    parts.Container = body.GetGameObject();
    RectTransform& box = E::Box("Box", body, {0, 0}, {620, 340});
    E::Paint(box, PRESET_FIELD);
    RectTransform& fieldRect = E::Box(std::string(POPUP_FIELD), box, {0, 40}, {520, 70});
    E::Paint(fieldRect, PRESET_ROW);
    auto& field = fieldRect.GetGameObject().AddComponent<InputField>();
    // The text is 500 wide in a field of 520, which leaves a margin of 10 on each side.
    field.SetTextComponent(&E::Label("Text", fieldRect, {0, 0}, {500, 60}, 28, PRESET_INK));
    field.SetLineType(InputField::LineType::SingleLine);
    // The limit acts while typing, so a longer name does not come from this field to CreatePreset,
    // which does not check the length itself.
    field.SetCharacterLimit(NAME_CHARACTER_LIMIT);
    parts.InputField = field;
    // At 130 either side of the centre and 220 wide, accept and cancel leave a gap of 40 between
    // them. Their upper edge at -65 stays below the field's lower edge at 5.
    parts.AcceptButton = PresetButton(std::string(POPUP_ACCEPT), box, {130, -100}, {220, 70}, PRESET_SAVE, "OK");
    parts.CancelButton = PresetButton(std::string(POPUP_CANCEL), box, {-130, -100}, {220, 70}, PRESET_ROW, "X");
    // Its outer corner lies at 305, 165, which is 5 units inside the box's corner at 310, 170.
    parts.QuitButton = PresetButton(std::string(POPUP_QUIT), box, {280, 140}, {50, 50}, PRESET_DELETE, "\u2715");
    auto& popup = rootObject.AddComponent<NewCollectionFilterPresetPopup>();
    popup.SetParts(std::move(parts));
    rootObject.SetActive(true);
    return popup;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
