/*
 * Builds the settings widgets out of rects, images and texts, and wires each finished set into its
 * custom component through SetParts. Row fixes the placement that the captions, buttons, sliders,
 * toggles and dropdowns share, and PaintedImage gives a rect its colour and returns the image for
 * further setup. Child parts are made first and the custom component is added last, when there is
 * something to pass to it. The returned references point to components that live on the new game
 * objects.
 */
#include "overlays/settings/SettingsElements.h"

#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomDropdownEntry.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// The title starts at 24 and is 260 - 24 = 236 wide, so it ends at 260, where the scene builder
// places the first widget of a section.
constexpr float TITLE_WIDTH = 260.0f;
constexpr Color TRACK{0.06f, 0.07f, 0.1f, 1.0f};
constexpr Color LIST{0.08f, 0.09f, 0.14f, 1.0f};

// Relies on E::Paint leaving an Image on the rect's own object, since the result of the lookup is
// dereferenced at once.
Image& PaintedImage(RectTransform& rect, Color color) {
    E::Paint(rect, color);
    return *rect.GetGameObject().GetComponent<Image>();
}

}  // namespace

RectTransform& SettingsElements::Section(std::string name, Transform& parent, std::string title, float height) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    // The width stays 0 because the column's layout group controls the width of its children. The
    // height is not controlled there, so the value set here is the one that counts.
    rect.SetSizeDelta({0, height});
    PaintedImage(rect, PANEL).SetRaycastTarget(false);
    Text& caption = Caption("Title", rect, 24, TITLE_WIDTH - 24, std::move(title));
    caption.SetColor(ACCENT);
    return rect;
}

RectTransform& SettingsElements::Row(std::string name, Transform& parent, float x, Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    // Both anchors are the same point, so the size delta is the full size, and the pivot makes x
    // the left edge. A row at x 390 with width 360 covers 390 to 750.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, 0});
    return rect;
}

Text& SettingsElements::Caption(std::string name, Transform& parent, float x, float width, std::string text) {
    RectTransform& rect = Row(std::move(name), parent, x, {width, ROW_HEIGHT});
    Text& label = rect.GetGameObject().AddComponent<Text>();
    label.SetFontSize(26);
    label.SetColor(INK);
    label.SetAlignment(TextAnchor::MiddleLeft);
    // Captions do not take pointer hits, so one lying over a button leaves the click to what is
    // beneath it.
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

Button& SettingsElements::TextButton(std::string name, Transform& parent, float x, float width, std::string label) {
    // 64 - 14 gives a height of 50, which leaves 7 free above and below in a section one row tall.
    RectTransform& rect = Row(std::move(name), parent, x, {width, ROW_HEIGHT - 14});
    PaintedImage(rect, KEY);
    // BuildAccount finds this text by the path "ProfileIdButton/Label", so the child's name must
    // not change on its own.
    E::Label("Label", rect, {0, 0}, {width - 10, ROW_HEIGHT - 14}, 24, INK).SetText(std::move(label));
    return rect.GetGameObject().AddComponent<Button>();
}

UI::CustomSlider& SettingsElements::Slider(std::string name, Transform& parent, float x, float width) {
    RectTransform& rect = Row(std::move(name), parent, x, {width, 36});
    PaintedImage(rect, TRACK);
    // The Platform prefix is needed because inside this class the plain name Slider means this
    // method.
    auto& slider = rect.GetGameObject().AddComponent<Platform::Slider>();
    // The fill and the handle each get a stretched parent of the track's size to be placed in.
    RectTransform& fillArea = E::Stretch("FillArea", rect);
    RectTransform& fill = E::Stretch("Fill", fillArea);
    PaintedImage(fill, ACCENT).SetRaycastTarget(false);
    slider.SetFillRect(&fill);
    RectTransform& handleArea = E::Stretch("HandleArea", rect);
    // At 48 the handle is 12 taller than the 36 high track.
    RectTransform& handle = E::Box("Handle", handleArea, {0, 0}, {20, 48});
    PaintedImage(handle, INK).SetRaycastTarget(false);
    slider.SetHandleRect(&handle);
    // This is a child of the track, so x counts from the track's left edge. For a width of 360 the
    // text runs from 376 to 466, and callers must leave that room before the next widget.
    Text& percentage = Caption("Percentage", rect, width + 16, 90, "");
    auto& custom = rect.GetGameObject().AddComponent<UI::CustomSlider>();
    custom.SetParts(&slider, &percentage);
    return custom;
}

UI::CustomToggle& SettingsElements::Toggle(std::string name, Transform& parent, float x) {
    RectTransform& track = Row(std::move(name), parent, x, {110, 48});
    auto& button = track.GetGameObject().AddComponent<Button>();
    // The track has no image of its own, so Off is the part left to take pointer hits for the
    // button on its parent.
    Image& off = PaintedImage(E::Stretch("Off", track), TRACK);
    // Alpha 0 makes this layer start invisible over Off; both images go to the CustomToggle.
    Image& on = PaintedImage(E::Stretch("On", track), {0.2f, 0.65f, 0.35f, 0.0f});
    on.SetRaycastTarget(false);
    RectTransform& knob = RectTransform::Create("Knob", track);
    // Anchored to the right half of the track. For 110 by 48 that is 55 wide, and the 4 unit inset
    // on each side leaves a knob of 47 by 40.
    knob.SetAnchors({0.5f, 0}, {1, 1});
    knob.SetOffsetMin({4, 4});
    knob.SetOffsetMax({-4, -4});
    PaintedImage(knob, INK).SetRaycastTarget(false);
    auto& toggle = track.GetGameObject().AddComponent<UI::CustomToggle>();
    toggle.SetParts(&on, &off, &knob, &button);
    return toggle;
}

UI::CustomCheckbox& SettingsElements::Checkbox(std::string name, Transform& parent, Vector2 position) {
    RectTransform& rect = E::Box(std::move(name), parent, position, {48, 48});
    PaintedImage(rect, KEY);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    RectTransform& checked = E::Box("Checked", rect, {0, 0}, {30, 30});
    PaintedImage(checked, ACCENT).SetRaycastTarget(false);
    // Has the same place and size as Checked. Both are active after building, and which one shows
    // is left to the CustomCheckbox.
    RectTransform& unchecked = E::Box("Unchecked", rect, {0, 0}, {30, 30});
    PaintedImage(unchecked, TRACK).SetRaycastTarget(false);
    auto& box = rect.GetGameObject().AddComponent<UI::CustomCheckbox>();
    box.SetParts(&checked.GetGameObject(), &unchecked.GetGameObject(), &button);
    return box;
}

UI::CustomDropdown& SettingsElements::Dropdown(std::string name, Transform& parent, float x, float width) {
    const float row = ROW_HEIGHT - 14;
    RectTransform& body = Row(std::move(name), parent, x, {width, row});
    auto& canvas = body.GetGameObject().AddComponent<Canvas>();
    // Its own sorting lets the open list draw over sections that come later in the column.
    canvas.SetOverrideSorting(true);
    // A nested canvas needs its own raycaster for its graphics to receive pointer events.
    body.GetGameObject().AddComponent<GraphicRaycaster>();
    PaintedImage(body, KEY);
    auto& click = body.GetGameObject().AddComponent<UI::Clickable>();

    RectTransform& icon = Row("LabelIcon", body, 10, {40, 30});
    Image& labelIcon = icon.GetGameObject().AddComponent<Image>();
    labelIcon.SetRaycastTarget(false);
    // Hidden from the start, so a dropdown without icons shows no blank image.
    icon.GetGameObject().SetActive(false);
    RectTransform& labelRect = E::Stretch("Label", body);
    labelRect.SetOffsetMin({20, 0});
    // The arrow is 30 wide and centred 25 from the right edge, so it covers 10 to 40 from that
    // edge. Ending the label at 50 keeps them apart.
    labelRect.SetOffsetMax({-50, 0});
    Text& label = labelRect.GetGameObject().AddComponent<Text>();
    label.SetFontSize(24);
    label.SetColor(INK);
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.SetRaycastTarget(false);
    RectTransform& arrow = E::Box("Arrow", body, {0, 0}, {30, 30});
    // Moving the anchors to the right edge changes what the position is measured from, so the
    // position is set after them.
    arrow.SetAnchors({1, 0.5f}, {1, 0.5f});
    arrow.SetAnchoredPosition({-25, 0});
    PaintedImage(arrow, ACCENT).SetRaycastTarget(false);

    RectTransform& list = RectTransform::Create("List", body);
    // Pinned to the body's top edge with a top pivot, so a greater height extends the list
    // downwards. At one row tall it just covers the body.
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({0, row});
    list.GetGameObject().AddComponent<RectMask2D>();
    auto& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    // One row of padding puts the first entry below the body. The entries thus start 50 down,
    // outside the mask while the list is 50 high.
    layout.SetPadding({0, 0, static_cast<int>(row), 0});

    // The one entry built here is the template handed to the dropdown, and it sits in the same
    // container as the list's entries.
    RectTransform& entryRect = E::Box("Entry", list, {0, 0}, {width, row});
    // The entry's own image only carries the faint hover tint; the row's colour lies on top of it.
    Image& background = PaintedImage(entryRect, {0, 0, 0, UI::CustomDropdownEntry::HOVER_ALPHA});
    PaintedImage(E::Stretch("Backdrop", entryRect), LIST).SetRaycastTarget(false);
    RectTransform& entryIcon = Row("Icon", entryRect, 10, {40, 30});
    Image& iconImage = entryIcon.GetGameObject().AddComponent<Image>();
    iconImage.SetRaycastTarget(false);
    RectTransform& entryTextRect = E::Stretch("Text", entryRect);
    entryTextRect.SetOffsetMin({20, 0});
    Text& entryText = entryTextRect.GetGameObject().AddComponent<Text>();
    entryText.SetFontSize(24);
    entryText.SetColor(INK);
    entryText.SetAlignment(TextAnchor::MiddleLeft);
    entryText.SetRaycastTarget(false);
    auto& entry = entryRect.GetGameObject().AddComponent<UI::CustomDropdownEntry>();
    entry.SetParts(&entryRect, &background, &entryText, &iconImage, &entryRect.GetGameObject().AddComponent<UI::Clickable>(),
                   &entryRect.GetGameObject().AddComponent<UI::Hoverable>());

    auto& dropdown = body.GetGameObject().AddComponent<UI::CustomDropdown>();
    UI::CustomDropdown::Parts parts;
    parts.Rect = &body;
    parts.VLayout = &layout;
    parts.Click = &click;
    parts.Label = &label;
    parts.LabelIcon = &labelIcon;
    parts.InteractionIcon = &arrow.GetGameObject();
    parts.Canvas = &canvas;
    parts.Template = &entry;
    parts.Container = &list;
    // Every part must be assigned before this call, which passes them on together.
    dropdown.SetParts(parts);
    return dropdown;
}

}  // namespace VMR::Core::Scenes::Transition::Settings
