/*
 * Builds the patch-note panel's object tree in code and hands its pieces to the components that
 * drive it. Build makes just a loading mark and the shade with its controller, and defers the rest
 * to BuildPanel, which the controller receives as a function pointer. BuildPanel then creates the
 * page, the close button, the scroll view with an inactive widget template, and last the dropdown
 * with its own inactive list template. The widget, list item and dropdown share one pattern:
 * create the children, collect pointers to them in a Parts struct, then pass it on with SetParts.
 */
#include "dashboard/PatchNotePanelBuilder.h"

#include <string>

#include "dashboard/EventPatchNotesNewsController.h"
#include "dashboard/PatchNoteCustomDropDown.h"
#include "dashboard/PatchNoteWidget.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;
using E = Context::OverlayElements;

namespace PatchNoteLayout {

constexpr Color NOTES_SHADE{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color NOTES_PANEL{0.10f, 0.13f, 0.20f, 1.0f};
constexpr Color NOTES_FIELD{0.16f, 0.21f, 0.31f, 1.0f};
constexpr Color NOTES_HIGHLIGHT{0.30f, 0.24f, 0.48f, 1.0f};
constexpr Color NOTES_KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color NOTES_INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color NOTES_SOFT{0.74f, 0.78f, 0.86f, 1.0f};
constexpr Color NOTES_GOLD{1.0f, 0.82f, 0.25f, 1.0f};
// This colour and the hotfix one are shared by the widget header, the dropdown caption and the
// list items, so a mark looks the same in all three.
constexpr Color NOTES_PATCH{0.64f, 0.39f, 0.94f, 1.0f};
constexpr Color NOTES_HOTFIX{0.95f, 0.45f, 0.20f, 1.0f};
constexpr Color NOTES_LINE{0.45f, 0.52f, 0.66f, 1.0f};
constexpr Color NOTES_CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float PANEL_WIDTH = 1500;
// With the centre at y 60 the panel reaches from -350 to 470.
constexpr float PANEL_HEIGHT = 820;
// Above the footer's strip, below the home screen's top bar.
constexpr Vector2 PANEL_CENTRE{0, 60};
constexpr float WIDGET_INDENT = 60;

// Labels take no pointer hits, so a click on the text reaches the button, item or dropdown face
// behind it.
Text& NoteText(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color, TextAnchor alignment) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetRaycastTarget(false);
    text.SetAlignment(alignment);
    return text;
}

RectTransform& Mark(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& mark = E::Box(std::move(name), parent, position, size);
    E::Paint(mark, color);
    mark.GetComponent<Image>()->SetRaycastTarget(false);
    return mark;
}

// Hangs from its parent's top edge, full width, with a fixed height.
RectTransform& TopRow(std::string name, Transform& parent, float height) {
    RectTransform& row = RectTransform::Create(std::move(name), parent);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, height});
    row.SetAnchoredPosition({0, 0});
    return row;
}

// A body block: one text filling the widget's width, as tall as its lines.
GameObject& Block(std::string name, Transform& widget, float fontSize, Color color) {
    // The starting height is one and a half times the font size, 48 for size 32, until the
    // widget's layout group takes over the height.
    RectTransform& rect = TopRow(std::move(name), widget, fontSize * 1.5f);
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetWrapText(true);
    text.SetRaycastTarget(false);
    text.SetAlignment(TextAnchor::UpperLeft);
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
}

// Builds one version's widget as an inactive template. The vertical group stacks the children in
// creation order: header, the three body templates, spacer, bottom row; the line alone stays out
// of that order. Parts collects pointers to these children, so they must exist before SetParts.
PatchNoteWidget& BuildWidgetTemplate(RectTransform& content) {
    RectTransform& root = TopRow("PatchNoteTemplate", content, 200);
    auto& layout = root.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding(RectOffset{static_cast<int>(WIDGET_INDENT), 20, 0, 10});
    layout.SetSpacing(6);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    PatchNoteWidget::Parts parts;
    parts.CanvasGroup = &root.GetGameObject().AddComponent<CanvasGroup>();

    // The header: version, type and date on one row, the marks beside the version.
    RectTransform& title = TopRow("TitleBlock", root, 70);
    // The group sets its children's heights and the header has no size of its own to report, so
    // the preferred 70 keeps the row from collapsing.
    title.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(70);
    parts.CategoryTitleTemplate = &title.GetGameObject();
    // 1500 - 60 - 60 - 20 = 1360, the header's width inside the scroll view and the paddings.
    // Measured from the row's centre, Version spans -680 to -460, the marks sit at -440 and -410,
    // Type spans -380 to 60 and Date 370 to 670.
    const float width = PANEL_WIDTH - 60 - WIDGET_INDENT - 20;
    parts.VersionText = &NoteText("Version", title, {-width / 2 + 110, 0}, {220, 60}, 40, NOTES_INK, TextAnchor::MiddleLeft);
    parts.PatchVisuals.emplace_back(&Mark("PatchMark", title, {-width / 2 + 240, 0}, {18, 18}, NOTES_PATCH));
    parts.HotfixVisuals.emplace_back(&Mark("HotfixMark", title, {-width / 2 + 270, 0}, {18, 18}, NOTES_HOTFIX));
    parts.TitleText = &NoteText("Type", title, {-width / 2 + 520, 0}, {440, 60}, 32, NOTES_SOFT, TextAnchor::MiddleLeft);
    parts.DateText = &NoteText("Date", title, {width / 2 - 160, 0}, {300, 60}, 26, NOTES_SOFT, TextAnchor::MiddleRight);

    GameObject& category = Block("CategoryTemplate", root, 32, NOTES_GOLD);
    auto& categoryWidget = category.AddComponent<PatchNoteCategoryWidget>();
    (void)categoryWidget;
    parts.CategoryCategoryTemplate = &category;
    parts.CategorySubtitleTemplate = &Block("SubtitleTemplate", root, 26, NOTES_INK);
    GameObject& detail = Block("ContentTemplate", root, 24, NOTES_SOFT);
    detail.GetComponent<Text>()->SetSupportRichText(true);
    parts.CategoryContentTemplate = &detail;

    RectTransform& spacer = TopRow("Spacer", root, 0);
    auto& spacement = spacer.GetGameObject().AddComponent<LayoutElement>();
    spacer.GetGameObject().SetActive(false);
    parts.Spacement = &spacement;

    // The line runs down the indent from the header to the version's bottom marker.
    RectTransform& line = RectTransform::Create("Line", root);
    line.SetAnchors({0, 1}, {0, 1});
    // With the pivot at the top, a changed height moves just the lower end; the 100 below is a
    // starting value.
    line.SetPivot({0.5f, 1});
    line.SetSizeDelta({4, 100});
    line.SetAnchoredPosition({WIDGET_INDENT / 2, 0});
    E::Paint(line, NOTES_LINE);
    line.GetComponent<Image>()->SetRaycastTarget(false);
    // Without this the group would treat the line as another row and stretch it across the widget.
    line.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    parts.LineRect = &line;
    RectTransform& limit = TopRow("Limit", root, 20);
    limit.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(20);
    RectTransform& dot = RectTransform::Create("Dot", limit);
    dot.SetAnchors({0, 0.5f}, {0, 0.5f});
    dot.SetSizeDelta({16, 16});
    // The bottom row starts after the left padding of 60, so -30 from its left edge is x 30 in the
    // widget, the same as the line's.
    dot.SetAnchoredPosition({-WIDGET_INDENT / 2, 0});
    E::Paint(dot, NOTES_LINE);
    dot.GetComponent<Image>()->SetRaycastTarget(false);
    parts.LimitePatchRect = &limit;

    auto& widget = root.GetGameObject().AddComponent<PatchNoteWidget>();
    widget.SetParts(std::move(parts));
    root.GetGameObject().SetActive(false);
    return widget;
}

// The open list's template: drawn above the blocker, a scroll view whose content holds one item.
RectTransform& BuildListTemplate(RectTransform& parent, Vector2 position) {
    RectTransform& list = RectTransform::Create("Template", parent);
    list.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot at the top centre makes position the middle of the list's upper edge, so the list
    // hangs down 300 from there.
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({500, 300});
    list.SetAnchoredPosition(position);
    GameObject& object = list.GetGameObject();
    Canvas& canvas = object.AddComponent<Canvas>();
    // The sorting order counts only with the override on; one above the blocker keeps the list
    // clickable while the blocker covers the screen.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(PatchNoteCustomDropDown::BLOCKER_SORTING_ORDER + 1);
    // A nested canvas needs its own raycaster, or its items would get no pointer events.
    object.AddComponent<GraphicRaycaster>();
    E::Paint(list, NOTES_FIELD);
    auto& scroll = object.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform& viewport = E::Stretch("Viewport", list);
    viewport.GetGameObject().AddComponent<RectMask2D>();
    scroll.SetViewport(&viewport);
    RectTransform& content = TopRow("Content", viewport, PatchNotePanelBuilder::ITEM_HEIGHT);
    auto& rows = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    rows.SetChildControlWidth(true);
    // Items keep their own ITEM_HEIGHT. This content has no size fitter, so it stays one item tall
    // until its height is set elsewhere.
    rows.SetChildControlHeight(false);
    rows.SetChildForceExpandWidth(true);
    rows.SetChildForceExpandHeight(false);
    scroll.SetContent(&content);

    RectTransform& item = TopRow("Item", content, PatchNotePanelBuilder::ITEM_HEIGHT);
    E::Paint(item, NOTES_FIELD);
    PatchNoteCustomDropDownItem::Parts parts;
    // Created before the texts so that it draws behind them; it starts inactive, so a fresh item
    // looks unselected.
    RectTransform& highlight = E::Stretch("Highlight", item);
    E::Paint(highlight, NOTES_HIGHLIGHT);
    highlight.GetComponent<Image>()->SetRaycastTarget(false);
    highlight.GetGameObject().SetActive(false);
    parts.BackgroundSelected = &highlight;
    parts.Text = &NoteText("Text", item, {-110, 0}, {220, 70}, 30, NOTES_INK, TextAnchor::MiddleLeft);
    parts.TypeText = &NoteText("TypeText", item, {110, 0}, {200, 70}, 24, NOTES_SOFT, TextAnchor::MiddleLeft);
    parts.PatchContainer = &Mark("PatchMark", item, {205, 12}, {16, 16}, NOTES_PATCH);
    parts.HotfixContainer = &Mark("HotfixMark", item, {205, -12}, {16, 16}, NOTES_HOTFIX);
    parts.Toggle = &item.GetGameObject().AddComponent<Toggle>();
    item.GetGameObject().AddComponent<PatchNoteCustomDropDownItem>().SetParts(std::move(parts));
    object.SetActive(false);
    return list;
}

PatchNoteCustomDropDown& BuildDropDown(RectTransform& panel, RectTransform& root, Vector2 position) {
    RectTransform& box = E::Box("DropDown", panel, position, {500, 80});
    PatchNoteCustomDropDown::Parts parts;
    // Behind the caption, growing with the open list.
    RectTransform& background = RectTransform::Create("Background", box);
    // Anchored to the top edge with a top pivot, so a larger height extends it downwards from the
    // caption.
    background.SetAnchors({0, 1}, {1, 1});
    background.SetPivot({0.5f, 1});
    background.SetSizeDelta({0, 80});
    background.SetAnchoredPosition({0, 0});
    E::Paint(background, NOTES_FIELD);
    background.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Background = &background;
    RectTransform& face = E::Stretch("Face", box);
    E::Paint(face, NOTES_KEY);
    parts.CaptionText = &NoteText("Caption", box, {-120, 0}, {220, 70}, 34, NOTES_INK, TextAnchor::MiddleLeft);
    parts.CaptionTypeText = &NoteText("CaptionType", box, {90, 0}, {200, 70}, 26, NOTES_INK, TextAnchor::MiddleLeft);
    parts.PatchNoteRect = &Mark("PatchMark", box, {-20, 14}, {16, 16}, NOTES_PATCH);
    parts.HotfixRect = &Mark("HotfixMark", box, {-20, -14}, {16, 16}, NOTES_HOTFIX);
    RectTransform& arrow = E::Box("Arrow", box, {215, 0}, {40, 40});
    NoteText("Glyph", arrow, {0, 0}, {40, 40}, 30, NOTES_INK, TextAnchor::MiddleCenter).SetText(">");
    // Turns the > glyph a quarter clockwise, so it points down.
    arrow.SetLocalEulerAngles({0, 0, -90});
    parts.Arrow = &arrow;
    // Beside the panel, in the shade's space: the blocker it makes covers the whole screen.
    const Vector2 under{position.x + PANEL_CENTRE.x, position.y + PANEL_CENTRE.y - 40};
    // The list is a child of root, not of the panel, so the panel's centre is added to convert the
    // position. For the dropdown at (-460, 340) that gives y 340 + 60 - 40 = 360, the lower edge
    // of the 80 high box, where the list begins.
    parts.Template = &BuildListTemplate(root, under);
    auto& dropdown = box.GetGameObject().AddComponent<PatchNoteCustomDropDown>();
    dropdown.SetTargetGraphic(face.GetComponent<Image>());
    dropdown.SetParts(std::move(parts));
    return dropdown;
}

// Declared early because Build takes its address above the definition.
void BuildPanel(RectTransform& root, EventPatchNotesNewsController::Parts& parts);

}  // namespace PatchNoteLayout

EventPatchNotesNewsController& PatchNotePanelBuilder::Build(RectTransform& canvas) {
    using namespace PatchNoteLayout;
    // A sibling of the root, not a child, so it can be visible while the root is still inactive
    // during the download.
    RectTransform& loading = E::Box("PatchNotesLoading", canvas, {0, 0}, {140, 140});
    E::Paint(loading, NOTES_KEY);
    loading.GetComponent<Image>()->SetRaycastTarget(false);
    loading.GetGameObject().SetActive(false);

    RectTransform& root = E::Stretch("PatchNotes", canvas);
    E::Paint(root, NOTES_SHADE);
    EventPatchNotesNewsController::Parts parts;
    parts.Loading = &loading;
    auto& controller = root.GetGameObject().AddComponent<EventPatchNotesNewsController>();
    // Loading has to be in parts before the move; BuildPanel adds the remaining pieces to the
    // Parts it is given.
    controller.DeferParts(std::move(parts), &BuildPanel);
    root.GetGameObject().SetActive(false);
    return controller;
}

// The panel under the notes' shade, made when the notes are first filled or shown.
void PatchNoteLayout::BuildPanel(RectTransform& root, EventPatchNotesNewsController::Parts& parts) {
    RectTransform& panel = E::Box("Panel", root, PANEL_CENTRE, {PANEL_WIDTH, PANEL_HEIGHT});
    E::Paint(panel, NOTES_PANEL);
    parts.PatchNotesPage = &panel.GetGameObject();
    const Vector2 dropdownAt{-PANEL_WIDTH / 2 + 290, PANEL_HEIGHT / 2 - 70};
    RectTransform& closeBox = E::Box("CloseButton", panel, {PANEL_WIDTH / 2 - 60, PANEL_HEIGHT / 2 - 60}, {70, 70});
    E::Paint(closeBox, NOTES_KEY);
    NoteText("Label", closeBox, {0, 0}, {70, 70}, 34, NOTES_INK, TextAnchor::MiddleCenter).SetText("X");
    parts.CloseButton = &closeBox.GetGameObject().AddComponent<Button>();

    // The view is 1440 by 650 and spans y -385 to 265 in the panel, so its top lies 35 below the
    // dropdown's lower edge at 300.
    RectTransform& view = E::Box("ScrollView", panel, {0, -60}, {PANEL_WIDTH - 60, PANEL_HEIGHT - 170});
    // Invisible, but unlike the marks it keeps its raycast target, so a drag can also start
    // between the widgets.
    E::Paint(view, NOTES_CLEAR);
    view.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetViewport(&view);
    RectTransform& content = TopRow("Content", view, 0);
    auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    // The content starts at height 0 and follows the preferred height of its rows, which is what
    // gives the ScrollRect its range.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    parts.ScrollRect = &scroll;
    parts.ContentContainer = &content;
    parts.PatchNoteTemplate = &BuildWidgetTemplate(content).GetGameObject();
    // Last in the panel: the open list and its blocker draw over the widgets.
    parts.DropDown = &BuildDropDown(panel, root, dropdownAt);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
