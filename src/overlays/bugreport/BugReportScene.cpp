/*
 * Builds the bug-report form as a tree of UI objects and wires it to its controller. Register
 * hands Build to the scene manager, and Build creates the canvas, an invisible group, the shade,
 * the panel and its widgets from top to bottom. The small helpers each make one kind of widget and
 * return a reference, whose address is collected in BugReportController::Parts. The parts go to
 * the controller only once they are complete, and the installer built around that controller is
 * then given to the context.
 */
#include "overlays/bugreport/BugReportScene.h"

#include <memory>
#include <string>

#include "overlays/bugreport/BugReportController.h"
#include "overlays/bugreport/BugReportInstaller.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomDropdownEntry.h"

namespace VMR::Core::Scenes::Transition::BugReport {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color PANEL{0.12f, 0.13f, 0.19f, 1.0f};
constexpr Color FIELD{0.22f, 0.24f, 0.32f, 1.0f};
constexpr Color ACCENT{0.90f, 0.55f, 0.15f, 1.0f};
constexpr Color KEY{0.30f, 0.33f, 0.42f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr float PANEL_WIDTH = 900.0f;
constexpr float PANEL_HEIGHT = 700.0f;
constexpr float FIELD_WIDTH = 780.0f;
constexpr float DROPDOWN_WIDTH = 560.0f;
// Shared by captions, closed dropdowns and list entries. The rows on the panel are 80 apart (220,
// 140, 60), which leaves a gap of 16; a value above 80 would make them overlap.
constexpr float ROW = 64.0f;

// Centred at x -300 and 200 wide, a caption ends at -200. The dropdown beside it, centred at 110
// and 560 wide, runs from -170 to 390, level with the right edge of the 780-wide fields.
Text& Caption(const std::string& name, RectTransform& parent, float y, const std::string& text) {
    Text& label = E::Label(name, parent, {-300, y}, {200, ROW}, 26, INK);
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.SetText(text);
    return label;
}

// Makes the closed box, a list hanging from it and a single entry that serves as the template,
// then passes them all to CustomDropdown. A higher order draws in front.
UI::CustomDropdown& Dropdown(const std::string& name, RectTransform& parent, float y, int order) {
    const float width = DROPDOWN_WIDTH;
    RectTransform& body = E::Box(name, parent, {110, y}, {width, ROW});
    E::Paint(body, FIELD);
    Canvas& canvas = body.GetGameObject().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(Context::CanvasOrder::OVERLAY_SCENES + order);
    // The nested canvas gets a raycaster of its own, so that pointer hits on the dropdown and its
    // list are found there.
    body.GetGameObject().AddComponent<GraphicRaycaster>();
    auto& click = body.GetGameObject().AddComponent<UI::Clickable>();
    Text& label = E::Label("Label", body, {0, 0}, {width - 40, ROW}, 26, INK);
    label.SetAlignment(TextAnchor::MiddleLeft);
    RectTransform& arrow = E::Box("Arrow", body, {width / 2 - 28, 0}, {24, 24});
    E::Paint(arrow, ACCENT);
    // The arrow lets the pointer through, so a click on it reaches the Clickable on the body.
    // Paint has to come first, since it supplies the Image fetched here.
    arrow.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);

    RectTransform& list = RectTransform::Create("List", body);
    // Anchored to the body's top edge and pivoted at its own top, the list is as wide as the body
    // and grows downwards. Its starting height of 64 is used up by the top padding of 64 set
    // below, so the mask hides the entries. Showing three entries takes 64 + 3 * 64 = 256.
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({0, ROW});
    list.GetGameObject().AddComponent<RectMask2D>();
    auto& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Entries keep their own height of ROW instead of being stretched to fill the list.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetPadding({0, 0, static_cast<int>(ROW), 0});

    RectTransform& row = E::Box("Entry", list, {0, 0}, {width, ROW});
    E::Paint(row, KEY);
    Text& rowText = E::Label("Text", row, {0, 0}, {width - 40, ROW}, 26, INK);
    rowText.SetAlignment(TextAnchor::MiddleLeft);
    RectTransform& rowIcon = E::Box("Icon", row, {-width / 2 + 24, 0}, {32, 32});
    Image& icon = rowIcon.GetGameObject().AddComponent<Image>();
    icon.SetRaycastTarget(false);
    auto& entry = row.GetGameObject().AddComponent<UI::CustomDropdownEntry>();
    entry.SetParts(&row, row.GetGameObject().GetComponent<Image>(), &rowText, &icon,
                   &row.GetGameObject().AddComponent<UI::Clickable>(), &row.GetGameObject().AddComponent<UI::Hoverable>());

    auto& dropdown = body.GetGameObject().AddComponent<UI::CustomDropdown>();
    UI::CustomDropdown::Parts parts;
    parts.Rect = &body;
    parts.VLayout = &layout;
    parts.Click = &click;
    parts.Label = &label;
    parts.InteractionIcon = &arrow.GetGameObject();
    parts.Canvas = &canvas;
    parts.Template = &entry;
    parts.Container = &list;
    dropdown.SetParts(parts);
    return dropdown;
}

// Typed text and hint get the same rectangle and alignment, so the hint stands exactly where the
// text will appear. A multi-line field starts at the top left and accepts line breaks; a
// single-line one is centred vertically.
InputField& Field(const std::string& name, RectTransform& parent, float y, float height, const std::string& hint,
                  bool multiLine) {
    RectTransform& rect = E::Box(name, parent, {0, y}, {FIELD_WIDTH, height});
    E::Paint(rect, FIELD);
    const TextAnchor anchor = multiLine ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
    Text& text = E::Label("Text", rect, {0, 0}, {FIELD_WIDTH - 30, height - 16}, 24, INK);
    text.SetAlignment(anchor);
    Text& placeholder = E::Label("Placeholder", rect, {0, 0}, {FIELD_WIDTH - 30, height - 16}, 24, {0.6f, 0.6f, 0.65f, 1.0f});
    placeholder.SetAlignment(anchor);
    placeholder.SetText(hint);
    auto& field = rect.GetGameObject().AddComponent<InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetLineType(multiLine ? InputField::LineType::MultiLineNewline : InputField::LineType::SingleLine);
    return field;
}

Button& ActionButton(const std::string& name, RectTransform& parent, Vector2 position, const std::string& label,
                     Color color) {
    RectTransform& rect = E::Box(name, parent, position, {320, 70});
    E::Paint(rect, color);
    E::Label("Label", rect, {0, 0}, {320, 70}, 28, INK).SetText(label);
    return rect.GetGameObject().AddComponent<Button>();
}

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "BugReportCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    // Everything the player sees sits under one group that starts invisible: the screenshot is taken first.
    RectTransform& form = E::Stretch("Form", root);
    auto& group = form.GetGameObject().AddComponent<CanvasGroup>();
    // All three settings are needed: alpha alone would leave an unseen form that still takes
    // clicks.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);

    RectTransform& shade = E::Stretch("Background", form);
    E::Paint(shade, SHADE);
    // The full-screen shade is itself a button. It is created before the panel, so the panel lies
    // in front of it and the shade gets the clicks beside the panel.
    Button& background = shade.GetGameObject().AddComponent<Button>();

    // Sized for the smallest landscape screen the client runs on (720 high).
    RectTransform& panel = E::Box("Panel", form, {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    E::Paint(panel, PANEL);
    E::Label("Heading", panel, {0, 300}, {FIELD_WIDTH, 60}, 34, INK).SetText("Bug report");

    BugReportController::Parts parts;
    // Dropdowns higher on the panel draw above the ones below, so an opened list covers what follows.
    Caption("MainCaption", panel, 220, "Category");
    parts.MainDropdown = &Dropdown("MainDropdown", panel, 220, 3);
    Caption("SecondaryCaption", panel, 140, "Sub-category");
    parts.SecondaryDropdown = &Dropdown("SecondaryDropdown", panel, 140, 2);
    Caption("ReproductionCaption", panel, 60, "How often");
    parts.ReproductionDropdown = &Dropdown("ReproductionDropdown", panel, 60, 1);

    // The second step.
    RectTransform& details = E::Box("Details", panel, {0, -120}, {FIELD_WIDTH, 250});
    parts.TitleField = &Field("TitleField", details, 90, 60, "Title", false);
    parts.DescriptionField = &Field("DescriptionField", details, -10, 110, "Description", true);
    RectTransform& toggle = E::Box("ScreenshotToggle", details, {-FIELD_WIDTH / 2 + 22, -100}, {44, 44});
    E::Paint(toggle, FIELD);
    Button& toggleButton = toggle.GetGameObject().AddComponent<Button>();
    RectTransform& on = E::Box("On", toggle, {0, 0}, {28, 28});
    E::Paint(on, ACCENT);
    on.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    // Has no size, so an unchecked box shows just the toggle's own background.
    RectTransform& off = E::Box("Off", toggle, {0, 0}, {0, 0});
    auto& checkbox = toggle.GetGameObject().AddComponent<UI::CustomCheckbox>();
    checkbox.SetParts(&on.GetGameObject(), &off.GetGameObject(), &toggleButton);
    // Comes after SetParts, as the checkbox needs its on and off objects first. A screenshot is
    // included unless the player opts out.
    checkbox.SetChecked(true);
    Text& toggleLabel = E::Label("ScreenshotLabel", details, {40, -100}, {FIELD_WIDTH - 80, 44}, 24, INK);
    toggleLabel.SetAlignment(TextAnchor::MiddleLeft);
    toggleLabel.SetText("Include a screenshot");
    parts.ScreenshotToggle = &checkbox;
    parts.ContinueTargets.push_back(&details.GetGameObject());

    parts.CancelButton = &ActionButton("CancelButton", panel, {-200, -300}, "Cancel", KEY);
    parts.ContinueButton = &ActionButton("ContinueButton", panel, {200, -300}, "Continue", ACCENT);
    // Has the same place and size as ContinueButton, so only one of the two may be active at a
    // time.
    parts.SendButton = &ActionButton("SendButton", panel, {200, -300}, "Send", ACCENT);
    parts.BackgroundButton = &background;
    parts.Group = &group;

    auto& view = root.GetGameObject().AddComponent<BugReportController>();
    view.SetParts(std::move(parts));
    // The lambda holds a share of the installer, which keeps it alive after Build returns and
    // until the context drops the callback.
    auto installer = std::make_shared<BugReportInstaller>(view);
    context.SetInstaller([installer](DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void BugReportScene::Register(SceneManager& scenes) {
    // Makes repeated calls harmless. The check goes by NAME and the registration by PATH, so both
    // constants must keep naming the same scene.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
