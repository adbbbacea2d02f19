/*
 * Builds the collection's filter scene in code: two canvases, a quick-filter bar, a full panel
 * with rows of toggles, a sort list and a name search. Build creates the objects, while Builder
 * counts the rows and fills each section's parts. The finished parts then move into the two
 * controllers on the main canvas, and the installer receives the views. Call order matters: a
 * section's panel row is made before its bar group, and both rows and groups line up in the order
 * they are made. Register hands Build to the scene manager without running it.
 */
#include "collection/shell/filters/NewCollectionFiltersScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "collection/shell/filters/NewCollectionFilterSections.h"
#include "collection/shell/filters/NewCollectionFilterUIController.h"
#include "collection/shell/filters/NewCollectionFiltersController.h"
#include "collection/shell/filters/NewCollectionFiltersInstaller.h"
#include "collection/shell/filters/NewCollectionNameFilter.h"
#include "collection/shell/filters/NewCollectionPresetDropdownFilter.h"
#include "collection/shell/filters/NewCollectionPresetViews.h"
#include "collection/shell/filters/NewCollectionSortUIController.h"
#include "collection/shell/filters/NewCollectionToggleExtras.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/widgets/MultiStatesButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "ui/Clickable.h"
#include "ui/widgets/NewCollectionFilterToggle.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using namespace Platform;
using E = Context::OverlayElements;
using Scene = NewCollectionFiltersScene;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardGrade;
using DTO::TcgCommon::CardRarity;
using DTO::TcgCommon::ECardRune;

namespace FiltersSceneLayout {

constexpr Color PANEL{0.09f, 0.11f, 0.16f, 1.0f};
constexpr Color BAR{0.09f, 0.11f, 0.16f, 0.92f};
constexpr Color ROW{0.14f, 0.17f, 0.24f, 1.0f};
constexpr Color TOGGLE{0.20f, 0.24f, 0.33f, 1.0f};
constexpr Color GLOW{0.26f, 0.52f, 0.70f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color FIELD{0.05f, 0.06f, 0.09f, 1.0f};
// Alpha is zero, so the popup's background starts invisible although its image exists.
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.62f, 0.66f, 0.74f, 1.0f};
// INK at a quarter of its opacity, for the sort arrow that does not match the current direction.
constexpr Color DIM_INK{0.95f, 0.95f, 0.95f, 0.25f};

// On the 1920 x 860 panel: the name search and the presets on the left, the sections in the middle, the
// sort list on the right.
constexpr float LEFT_X = -725.0f;
// Rows run from here to 580: 170 for the title, 10 of gap and 900 of toggles. The name box ends at
// -505 and the sort list starts at 590, so a wider row would overlap its neighbours.
constexpr float SECTIONS_LEFT = -500.0f;
constexpr float SECTION_TITLE_WIDTH = 170.0f;
constexpr float TOGGLES_WIDTH = 900.0f;
// Centre of the first row. The eleven rows made by Build end at 385 - 10 * 72 = -335; a twelfth
// would be centred at -407 and, at 64 high, pass the panel's lower edge at -430.
constexpr float SECTION_TOP = 385.0f;
constexpr float SECTION_STEP = 72.0f;
constexpr float TOGGLE_HEIGHT = 52.0f;
// Caps the spacing of short sections: up to six values fit at 150 in a width of 900, and longer
// lists get a smaller step.
constexpr float MAX_TOGGLE_STEP = 150.0f;
constexpr float SORT_X = 760.0f;
constexpr float SORT_ROW_HEIGHT = 64.0f;
constexpr float QUICK_SIZE = 60.0f;
// The bar's labels read at 12 px in the smallest window; the element names need the wider step.
constexpr float QUICK_TEXT = 20.0f;
constexpr float QUICK_ELEMENT_STEP = 90.0f;

template <class T>
struct Value {
    // Key identifies the value in the section's parts, Name goes into object names such as
    // ElementToggle_FIRE, and Label is the text shown.
    T Key;
    const char* Name;
    const char* Label;
};

// The order here is the order on screen. ELEMENT_COLORS is matched by index, so both lists have to
// change together.
const std::vector<Value<CardElement>> ELEMENTS = {{CardElement::LIFE, "LIFE", "Life"},    {CardElement::EARTH, "EARTH", "Earth"},
                                                  {CardElement::DARK, "DARK", "Dark"},    {CardElement::WATER, "WATER", "Water"},
                                                  {CardElement::FIRE, "FIRE", "Fire"},    {CardElement::LIGHT, "LIGHT", "Light"},
                                                  {CardElement::AIR, "AIR", "Air"}};
// The quick element toggles show the element's colour.
const Color ELEMENT_COLORS[] = {{0.36f, 0.70f, 0.32f, 1}, {0.62f, 0.45f, 0.25f, 1}, {0.45f, 0.28f, 0.58f, 1}, {0.25f, 0.50f, 0.85f, 1},
                                {0.88f, 0.33f, 0.20f, 1}, {0.78f, 0.66f, 0.22f, 1}, {0.33f, 0.60f, 0.68f, 1}};
const std::vector<Value<ECardRune>> RUNES = {{ECardRune::MAGE, "MAGE", "Mage"},
                                             {ECardRune::OVERPOWERING, "OVERPOWERING", "Overpower"},
                                             {ECardRune::FRIENDLY, "FRIENDLY", "Friendly"},
                                             {ECardRune::EXPLOSIVE, "EXPLOSIVE", "Explosive"},
                                             {ECardRune::LOOT, "LOOT", "Loot"}};
// FIELD must stay first, because Build takes RANGES.front() as the one power toggle in the bar.
// The labels are plain text; changing one does not change the range it names.
const std::vector<Value<RangeType>> RANGES = {{RangeType::FIELD, "FIELD", "Field"},
                                              {RangeType::SMALL, "SMALL", "450-520"},
                                              {RangeType::MEDIUM, "MEDIUM", "525-620"},
                                              {RangeType::HIGH, "HIGH", "625-1000"}};
// Nine values give a step of 900 / 9 = 100 and a label width of 88, hence the shortened words.
const std::vector<Value<CardRarity>> RARITIES = {
    {CardRarity::COMMON, "COMMON", "Common"},       {CardRarity::UNCOMMON, "UNCOMMON", "Uncom."}, {CardRarity::RARE, "RARE", "Rare"},
    {CardRarity::SPECIAL_RARE, "SPECIAL_RARE", "Sp. rare"}, {CardRarity::ULTRA_RARE, "ULTRA_RARE", "Ultra"},
    {CardRarity::MYTHIC, "MYTHIC", "Mythic"},       {CardRarity::EXCLUSIVE, "EXCLUSIVE", "Exclu."}, {CardRarity::UNIQUE, "UNIQUE", "Unique"},
    {CardRarity::DIVINE, "DIVINE", "Divine"}};
// The bar's grade icons are collected in this order, so SetShortcutGradeImages receives them as C,
// B, A, S.
const std::vector<Value<CardGrade>> GRADES = {{CardGrade::C, "C", "C"}, {CardGrade::B, "B", "B"}, {CardGrade::A, "A", "A"}, {CardGrade::S, "S", "S"}};
const std::vector<Value<CollectionType>> COLLECTIONS = {{CollectionType::SOLVANE, "SOLVANE", "Solvane"},
                                                        {CollectionType::KORVELL, "KORVELL", "Korvell"},
                                                        {CollectionType::GREY_SENTRY, "GREY_SENTRY", "Grey S."},
                                                        {CollectionType::VARROW, "VARROW", "Varrow"},
                                                        {CollectionType::IRON_DUSK, "IRON_DUSK", "Iron Dusk"}};
const std::vector<Value<PossessionType>> POSSESSIONS = {{PossessionType::OWNED, "OWNED", "Owned"}, {PossessionType::UNOWNED, "UNOWNED", "Not owned"}};
const std::vector<Value<CardAdvancement>> ADVANCEMENTS = {{CardAdvancement::STANDARD, "STANDARD", "Standard"},
                                                          {CardAdvancement::ALTERNATIVE, "ALTERNATIVE", "Alternative"},
                                                          {CardAdvancement::COMBO, "COMBO", "Combo"}};
// Build puts the first two entries in the bar by index, so reordering would change which natures
// appear there.
const std::vector<Value<NatureType>> NATURES = {{NatureType::NFT, "NFT", "NFT"}, {NatureType::STATIC, "STATIC", "Static"},
                                                {NatureType::FROZEN, "FROZEN", "Frozen"}, {NatureType::PHYSICAL, "PHYSICAL", "Physical"}};
const std::vector<Value<QualityType>> QUALITIES = {{QualityType::FOIL, "FOIL", "Foil"}, {QualityType::NORMAL, "NORMAL", "Normal"}};
const std::vector<Value<RankType>> RANKS = {{RankType::I, "I", "I"}, {RankType::II, "II", "II"}, {RankType::III, "III", "III"},
                                            {RankType::IV, "IV", "IV"}, {RankType::V, "V", "V"}};

const char* SortLabel(NewCollectionSortManager::SortType type) {
    using S = NewCollectionSortManager::SortType;
    // There is no default case, so a compiler that checks enum switches can point out a new sort
    // key without a label.
    switch (type) {
        case S::Animation: return "Animation";
        case S::Element: return "Element";
        case S::Grade: return "Grade";
        case S::Alphabetical: return "Name";
        case S::Id: return "Id";
        case S::Numbering: return "Number";
        case S::Power: return "Power";
        case S::Rarity: return "Rarity";
    }
    // Reached by a number that has no named key, which the cast in BuildSort could produce; its
    // row would then have an empty label.
    return "";
}

// E::Paint supplies the Image that later code fetches from the object. A painted rect can take
// taps until Quiet is called on it.
RectTransform& Painted(const std::string& name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, color);
    return rect;
}

// Keeps a decorative image from catching taps meant for the control beneath it. A rect without an
// image is left alone.
void Quiet(RectTransform& rect) {
    if (auto* image = rect.GetGameObject().GetComponent<Image>()) image->SetRaycastTarget(false);
}

// The painted back gives the button an area to tap. The label is inset by 12 and 8, so a 160 x 60
// key has a 148 x 52 label.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& label) {
    RectTransform& rect = Painted(name, parent, position, size, KEY);
    E::Label("Label", rect, {0, 0}, {size.x - 12, size.y - 8}, 26, INK).SetText(label);
    return rect.GetGameObject().AddComponent<Button>();
}

// A filter toggle: its back, a glow over it while selected, and its label on top.
NewCollectionFilterToggle& FilterToggle(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& label,
                                        Color color = TOGGLE, float fontSize = 20) {
    RectTransform& rect = Painted(name, parent, position, size, color);
    auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
    // Starts off without notifying, in step with the hidden glow and the unselected label colour
    // below.
    toggle.SetIsOnWithoutNotify(false);
    RectTransform& glow = E::Stretch("Glow", rect);
    // A plain toggle gets the opaque glow; a coloured one gets white at 0.35, so its own colour
    // still shows through when selected.
    E::Paint(glow, color == TOGGLE ? GLOW : Color{1, 1, 1, 0.35f});
    Quiet(glow);
    glow.GetGameObject().SetActive(false);
    // Made after the glow because later children draw on top; otherwise the opaque glow would
    // cover the text.
    Text& text = E::Label("Label", rect, {0, 0}, {size.x - 4, size.y - 6}, fontSize, NewCollectionFilterToggle::UNSELECT_COLOR);
    text.SetText(label);
    auto& filter = rect.GetGameObject().AddComponent<NewCollectionFilterToggle>();
    filter.SetParts({Handle<Toggle>(&toggle), Handle<GameObject>(&glow.GetGameObject()), Handle<Text>(&text)});
    return filter;
}

// A group of the quick-filter bar, laid out by the bar from its width.
RectTransform& QuickGroup(const std::string& name, Transform& bar, float width) {
    // The size is set twice: the bar's layout leaves child sizes alone and goes by the rect's own,
    // while the LayoutElement states the same size for a layout that does control them.
    RectTransform& group = E::Box(name, bar, {0, 0}, {width, QUICK_SIZE + 8});
    auto& element = group.GetGameObject().AddComponent<LayoutElement>();
    element.SetPreferredWidth(width);
    element.SetPreferredHeight(QUICK_SIZE + 8);
    return group;
}

// Centres the toggles on the group: four at step 66 lie at -99, -33, 33 and 99. The casts come
// before the subtractions because size_t would wrap below zero.
float QuickX(size_t index, size_t count, float step) { return (static_cast<float>(index) - (static_cast<float>(count) - 1) * 0.5f) * step; }

// Panel and Bar are used unchecked, so both must be set before the first call. One Builder serves
// the whole panel, since a second would start again at row 0 and cover the first rows.
struct Builder {
    RectTransform* Panel = nullptr;
    RectTransform* Bar = nullptr;
    int Row = 0;

    // The row of the next section: its title and its toggle strip, the section's component on the row.
    struct SectionRow {
        // Plain pointers to scene objects, which the struct does not own.
        RectTransform* Root;
        RectTransform* Title;
        RectTransform* Strip;
    };
    SectionRow NextRow(const std::string& name, const std::string& title) {
        // Row 0 lies at 385 and row 1 at 313. The increment reserves the place, even for a row
        // without toggles such as Settings.
        const float y = SECTION_TOP - SECTION_STEP * static_cast<float>(Row++);
        const float width = SECTION_TITLE_WIDTH + TOGGLES_WIDTH + 10;
        // Positions are centres, so the 1080 wide root sits at -500 + 540 = 40 in order to begin
        // at SECTIONS_LEFT.
        RectTransform& root = E::Box(name, *Panel, {SECTIONS_LEFT + width * 0.5f, y}, {width, SECTION_STEP - 8});
        Text& label = E::Label(name + "Title", root, {-width * 0.5f + SECTION_TITLE_WIDTH * 0.5f, 0}, {SECTION_TITLE_WIDTH - 10, TOGGLE_HEIGHT}, 24, SOFT);
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetText(title);
        // Within the root the title spans -535 to -375 and the strip -360 to 540, ending exactly
        // at the root's right edge.
        RectTransform& strip = Painted(name + "Toggles", root, {SECTION_TITLE_WIDTH * 0.5f + 5, 0}, {TOGGLES_WIDTH, SECTION_STEP - 8}, ROW);
        Quiet(strip);
        // The cast relies on a label being a UI object, whose transform is a RectTransform.
        return {&root, &static_cast<RectTransform&>(label.GetGameObject().GetTransform()), &strip};
    }

    // S must have a Parts type with TitlePanel, Panel and Main. The toggles are gathered first and
    // handed over in one SetParts, so the component gets a complete row.
    template <class S, class T>
    S& Section(const std::string& name, const std::string& title, const std::vector<Value<T>>& values) {
        SectionRow row = NextRow(name + "Filter", title);
        typename S::Parts parts;
        parts.TitlePanel = row.Title->GetGameObject();
        parts.Panel = row.Strip->GetGameObject();
        // Five runes would get 180 and are capped at 150, seven elements get about 128.6, and nine
        // rarities get 100.
        const float step = std::min(MAX_TOGGLE_STEP, TOGGLES_WIDTH / static_cast<float>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) {
            // Fills the strip from its left edge: nine toggles run from -400 to 400, while four at
            // step 150 stop at 75 and leave the right side free.
            const float x = -TOGGLES_WIDTH * 0.5f + step * (static_cast<float>(i) + 0.5f);
            // Nine toggles to a row leave room for a short word only, still 12 px high at 1280 x 720.
            parts.Main.emplace_back(values[i].Key, &FilterToggle(name + "Toggle_" + values[i].Name, *row.Strip, {x, 0},
                                                                 {step - 8, TOGGLE_HEIGHT}, values[i].Label, TOGGLE, step < 110 ? 18.5f : 20.0f));
        }
        auto& section = row.Root->GetGameObject().template AddComponent<S>();
        section.SetParts(std::move(parts));
        return section;
    }

    // The section's group in the bar, one square toggle per value.
    template <class S, class T>
    RectTransform& Quick(S& section, const std::string& name, const std::vector<Value<T>>& values, float step,
                         const std::vector<Color>& colors = {}) {
        // The group is as wide as its toggles together: seven elements at 90 make 630.
        RectTransform& group = QuickGroup(name + "Shortcuts", *Bar, step * static_cast<float>(values.size()));
        // Starts from the parts already set, so the panel toggles from Section survive the
        // SetParts below. For a section that has a panel row, Quick must therefore come after
        // Section.
        auto parts = section.GetParts();
        for (size_t i = 0; i < values.size(); ++i) {
            // Colours pair with values by index. Values past the end of the colour list get the
            // plain back, so an empty list is fine.
            const Color color = i < colors.size() ? colors[i] : TOGGLE;
            parts.Shortcuts.emplace_back(values[i].Key, &FilterToggle(name + "Quick_" + values[i].Name, group, {QuickX(i, values.size(), step), 0},
                                                                      {step - 6, QUICK_SIZE}, values[i].Label, color, QUICK_TEXT));
        }
        parts.ShortcutPanel = group.GetGameObject();
        section.SetParts(std::move(parts));
        return group;
    }
};

// One search in three places: the field on the panel, a toggle in the bar and the popup over the
// card list. A single component on the panel's body gets the handles of all three, so it can keep
// them in step.
NewCollectionNameFilter& BuildName(Builder& builder, RectTransform& quickArea) {
    NewCollectionNameFilter::Parts parts;
    RectTransform& body = Painted("NameFilter", *builder.Panel, {LEFT_X, 290}, {440, 72}, ROW);
    Quiet(body);
    parts.FilterPanel = body.GetGameObject();
    RectTransform& fieldRect = Painted("NameInput", body, {-36, 0}, {352, 56}, FIELD);
    auto& field = fieldRect.GetGameObject().AddComponent<InputField>();
    Text& typed = E::Label("Text", fieldRect, {0, 0}, {332, 50}, 26, INK);
    typed.SetAlignment(TextAnchor::MiddleLeft);
    // The field shows typed text through this label, so the label has to exist first. The
    // placeholder below is a second label on the same spot.
    field.SetTextComponent(&typed);
    Text& hint = E::Label("Placeholder", fieldRect, {0, 0}, {332, 50}, 26, SOFT);
    hint.SetAlignment(TextAnchor::MiddleLeft);
    hint.SetText("Card name");
    field.SetPlaceholder(&hint);
    field.SetLineType(InputField::LineType::SingleLine);
    // The popup's field has the same limit, so a name that fits one fits the other.
    field.SetCharacterLimit(40);
    parts.NameInput = field;
    parts.ClearButton = KeyButton("NameClearButton", body, {180, 0}, {56, 56}, "\u2715");
    // Takes the same spot and size as the clear button, so the two overlap while both are active.
    RectTransform& glass = E::Box("NameGlassIcon", body, {180, 0}, {56, 56});
    E::Label("Label", glass, {0, 0}, {56, 56}, 20, SOFT).SetText("Find");
    parts.GlassIcon = glass.GetGameObject();

    RectTransform& slot = QuickGroup("NameShortcut", *builder.Bar, 90);
    parts.NameShortcutPanel = slot.GetGameObject();
    parts.ShowShortcutToggle = FilterToggle("NameShortcutToggle", slot, {0, 0}, {84, QUICK_SIZE}, "Find", TOGGLE, 20);

    // Over the card list below the bar: the dimming background, then the popup, which lies one width to the
    // left while closed. The background takes taps only while it shows.
    RectTransform& background = E::Stretch("NameShortcutBackground", quickArea);
    E::Paint(background, SHADE);
    background.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    parts.ShortcutBackground = background.GetGameObject().GetComponent<Image>();
    parts.ShortcutBackgroundButton = background.GetGameObject().AddComponent<Button>();
    RectTransform& popup = E::Stretch("NameShortcutPopup", quickArea);
    // With the x anchors at -1 and 0, the popup covers -1920 to 0 of a 1920 wide area and lies out
    // of view.
    popup.SetAnchors({-1, 0}, {0, 1});
    parts.SlidingPopup = popup;
    RectTransform& box = Painted("SearchBox", popup, {0, 0}, {900, 190}, PANEL);
    // Hangs the box from the middle of the popup's top edge, 20 below it. The position is set
    // last, because it is measured from the new anchors and pivot.
    box.SetAnchors({0.5f, 1}, {0.5f, 1});
    box.SetPivot({0.5f, 1});
    box.SetAnchoredPosition({0, -20});
    // Children are placed from the box's centre: the field spans -390 to 310 and its clear button
    // 350 to 410.
    RectTransform& shortcutRect = Painted("ShortcutNameInput", box, {-40, 45}, {700, 60}, FIELD);
    auto& shortcutField = shortcutRect.GetGameObject().AddComponent<InputField>();
    Text& shortcutTyped = E::Label("Text", shortcutRect, {0, 0}, {680, 54}, 28, INK);
    shortcutTyped.SetAlignment(TextAnchor::MiddleLeft);
    shortcutField.SetTextComponent(&shortcutTyped);
    shortcutField.SetLineType(InputField::LineType::SingleLine);
    shortcutField.SetCharacterLimit(40);
    parts.ShortcutNameInput = shortcutField;
    parts.ClearShortcutButton = KeyButton("ShortcutClearButton", box, {380, 45}, {60, 60}, "\u2715");
    // Hidden at first, as the field starts empty and there is nothing to clear.
    parts.ClearShortcutButton->GetGameObject().SetActive(false);
    parts.ShortcutCancelButton = KeyButton("ShortcutCancelButton", box, {-150, -45}, {260, 64}, "Cancel");
    parts.ShortcutConfirmButton = KeyButton("ShortcutConfirmButton", box, {150, -45}, {260, 64}, "Search");
    auto& name = body.GetGameObject().AddComponent<NewCollectionNameFilter>();
    name.SetParts(std::move(parts));
    return name;
}

NewCollectionSortUIController& BuildSort(RectTransform& panel) {
    RectTransform& root = E::Box("SortSection", panel, {SORT_X, 0}, {340, 860});
    E::Label("SortTitle", root, {0, 385}, {320, 56}, 28, SOFT).SetText("Sort");
    // The viewport spans 345 to -355, between the title's lower edge at 357 and the reset key's
    // upper edge at -364.
    RectTransform& viewport = Painted("SortViewport", root, {0, -5}, {340, 700}, ROW);
    // Clips rows that scroll past the viewport. Quiet is not called on the painted back, so a drag
    // can also start between the rows.
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    RectTransform& content = RectTransform::Create(std::string(Scene::SORT_CONTENT), viewport);
    // Stretched across the viewport and hung from its top, so scrolling starts at the first row.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // Fixed at the viewport's height; the eight keys named in SortLabel need 8 * 64 + 7 * 8 + 2 *
    // 10 = 588 of the 700.
    content.SetSizeDelta({0, 700});
    auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({10, 10, 10, 10});
    layout.SetSpacing(8);
    // The layout just places the rows; with control and expansion off they keep their own 310 x
    // 64.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    scroll.SetContent(&content);
    // One row per key, ascending; the scene's record reorders them and sets their switches when the
    // scene installs, before anything wakes.
    for (int index = 0; index < NewCollectionSortManager::SORT_TYPE_COUNT; ++index) {
        // Assumes the sort keys are numbered from 0 without gaps, up to SORT_TYPE_COUNT.
        const auto type = static_cast<NewCollectionSortManager::SortType>(index);
        RectTransform& row = Painted(std::string("Sort_") + SortLabel(type), content, {0, 0}, {310, SORT_ROW_HEIGHT}, TOGGLE);
        row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(SORT_ROW_HEIGHT);
        // From left to right the row holds the label at -145 to 5, the arrows at 19 to 63 and the
        // switch at 63 to 153, inside a half-width of 155.
        Text& label = E::Label("Label", row, {-70, 0}, {150, 56}, 24, INK);
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetText(SortLabel(type));
        // The arrows light with the direction; the knob rests left for ascending, right for descending.
        Text& ascending = E::Label("Ascending", row, {30, 0}, {22, 40}, 20, INK);
        ascending.SetText("\u25B2");
        Text& descending = E::Label("Descending", row, {52, 0}, {22, 40}, 20, INK);
        descending.SetText("\u25BC");
        RectTransform& track = Painted("Switch", row, {108, 0}, {90, 40}, FIELD);
        auto& clickable = track.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
        // The knob's rest side comes from its pivot, set below, while its position stays at 16.5.
        RectTransform& knob = Painted("Knob", track, {16.5f, 0}, {39, 34}, GLOW);
        Quiet(knob);
        // Drawn ascending: the switch redraws only what its start value changes.
        knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
        // Has to agree with SetStartValue(false) below, which means ascending.
        descending.SetColor(DIM_INK);
        auto& toggle = track.GetGameObject().AddComponent<Common::ToggleSwitch>();
        toggle.SetParts(&clickable, &knob, &ascending, &descending);
        toggle.SetColors(INK, DIM_INK);
        toggle.SetStartValue(false);
        row.GetGameObject().AddComponent<SortWidget>().SetParts(type, &toggle);
    }
    // A child of the root and not of the viewport, so it stays in place while the list scrolls.
    Button& reset = KeyButton(std::string(Scene::SORT_RESET_BUTTON), root, {0, -392}, {300, 56}, "Reset sort");
    auto& sort = root.GetGameObject().AddComponent<NewCollectionSortUIController>();
    sort.SetParts({Handle<ScrollRect>(&scroll), Handle<GameObject>(&content.GetGameObject()), Handle<Button>(&reset)});
    return sort;
}

// The steps depend on each other: canvases, then bar and panel, then the sections, then the
// controllers that take the collected parts, and at last the installer, which needs references to
// the finished views.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE));

    // Both canvases lie over the branches and under the layout bars.
    RectTransform& quickCanvas = E::CanvasRoot(context, std::string(Scene::QUICK_ACCESS_CANVAS), Context::CanvasOrder::MAIN_SCENES + 1);
    E::ScaleWithScreen(quickCanvas);
    RectTransform& canvas = E::CanvasRoot(context, std::string(Scene::CANVAS), Context::CanvasOrder::MAIN_SCENES + 1);
    E::ScaleWithScreen(canvas);

    // Size and position are zero here because the anchors set next decide them: full width less 40
    // on each side, HEADER_SPACE below the top edge.
    RectTransform& bar = Painted(std::string(Scene::SHORTCUT_BAR), quickCanvas, {0, 0}, {0, 0}, BAR);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-80, Scene::BAR_HEIGHT});
    bar.SetAnchoredPosition({0, -Scene::HEADER_SPACE});
    // Places groups left to right in the order they are created, so moving a builder call below
    // moves its group in the bar. Inactive groups take no room.
    auto& barLayout = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    barLayout.SetPadding({16, 16, 6, 6});
    barLayout.SetSpacing(28);
    barLayout.SetChildAlignment(TextAnchor::MiddleLeft);
    barLayout.SetChildControlWidth(false);
    barLayout.SetChildControlHeight(false);
    barLayout.SetChildForceExpandWidth(false);
    barLayout.SetChildForceExpandHeight(false);
    RectTransform& quickArea = E::Stretch("NameQuickAccessArea", quickCanvas);
    // Lowers the area's top edge by PANEL_TOP, so the dimming and the popup inside it begin below
    // that line.
    quickArea.SetOffsetMax({0, -Scene::PANEL_TOP});

    // The panel's anchors are measured against this area, so anchors from 1 to 2 put it one full
    // width to the right, whatever the screen's width.
    RectTransform& area = E::Stretch("FiltersPanelArea", canvas);
    area.SetOffsetMax({0, -Scene::PANEL_TOP});
    RectTransform& panel = E::Stretch(std::string(Scene::PANEL), area);
    E::Paint(panel, PANEL);
    // Authored closed, so the slide the manager starts with moves nothing on screen.
    panel.SetAnchors({1, 0}, {2, 1});
    Builder builder{&panel, &bar};

    // Created before the other groups, which makes it the leftmost in the bar.
    RectTransform& expandHolder = QuickGroup("OpenFullFilterPanel", bar, 130);
    Button& expand = KeyButton("ExpandFullPanelButton", expandHolder, {0, 0}, {124, QUICK_SIZE}, "Filters");

    NewCollectionFiltersController::Parts view;
    view.Panel = panel;
    view.ShortcutPanel = bar.GetGameObject();
    view.BackButton = KeyButton(std::string(Scene::BACK_BUTTON), panel, {-860, 385}, {160, 60}, "Back");
    view.Canvas = canvas.GetGameObject();
    view.QuickAccessCanvas = quickCanvas.GetGameObject();
    Text& title = E::Label("FiltersTitle", panel, {-640, 385}, {260, 60}, 36, INK);
    auto& localizable = title.GetGameObject().AddComponent<Services::Localization::Localizable>();
    // The title gets its text from this key through Localizable, unlike the labels that call
    // SetText with fixed words.
    localizable.SetAuthoredKey("collection/filters");
    localizable.SetTextElement(&title);

    NewCollectionFilterUIController::Parts parts;
    // Called before the sections, so the search toggle comes right after the Filters key in the
    // bar.
    parts.Name = BuildName(builder, quickArea);
    auto& element = builder.Section<NewCollectionElementFilter>("Element", "Element", ELEMENTS);
    builder.Quick(element, "Element", ELEMENTS, QUICK_ELEMENT_STEP, {std::begin(ELEMENT_COLORS), std::end(ELEMENT_COLORS)});
    // The quick element toggles go grey while not selected.
    const auto greyScale = Material::Create("UI/Greyscale");
    // Reads the toggles back from the section, so it must follow Quick, which fills Shortcuts. The
    // toggles share one greyscale material.
    for (const auto& [value, toggle] : element.GetParts().Shortcuts) {
        auto& extra = toggle->GetGameObject().AddComponent<NewCollectionToggleGreyScaleExtra>();
        extra.SetParts(toggle.Get(), {Handle<Image>(toggle->GetGameObject().GetComponent<Image>())}, greyScale);
    }
    parts.Element = element;
    // There is no Quick call, so runes have a row on the full panel but no group in the bar.
    parts.Rune = builder.Section<NewCollectionRunesFilter>("Rune", "Rune", RUNES);
    auto& power = builder.Section<NewCollectionPowerRangeFilter>("PowerRange", "Power", RANGES);
    builder.Quick(power, "PowerRange", std::vector<Value<RangeType>>{RANGES.front()}, 130);
    parts.PowerRange = power;
    parts.Rarity = builder.Section<NewCollectionRarityFilter>("Rarity", "Rarity", RARITIES);
    auto& grade = builder.Section<NewCollectionGradeFilter>("Grade", "Grade", GRADES);
    // Step 66 less the gap of 6 gives square toggles of 60 x 60.
    builder.Quick(grade, "Grade", GRADES, QUICK_SIZE + 6);
    std::vector<Handle<Image>> gradeImages;
    for (const auto& [value, toggle] : grade.GetParts().Shortcuts) {
        // In the corner, clear of the grade's letter.
        RectTransform& icon = E::Box("GradeIcon", toggle->GetGameObject().GetTransform(), {17, 17}, {22, 22});
        // White leaves a sprite's own colours unchanged. The icon spans 6 to 28 from the centre of
        // a toggle that ends at 30.
        E::Paint(icon, {1, 1, 1, 1});
        Quiet(icon);
        gradeImages.emplace_back(icon.GetGameObject().GetComponent<Image>());
        // The handle is copied from the end of the list, so later growth of gradeImages does not
        // affect it.
        toggle->GetGameObject().AddComponent<NewCollectionSubFilterToggleExtra>().SetTargetGraphics({gradeImages.back()});
    }
    // Handed over once the loop is done, as the list is moved and must not be read afterwards.
    grade.SetShortcutGradeImages(std::move(gradeImages));
    parts.Grade = grade;
    parts.Collection = builder.Section<NewCollectionCollectionFilter>("Collection", "Collection", COLLECTIONS);
    parts.Possession = builder.Section<NewCollectionPossessionFilter>("Possession", "Owned", POSSESSIONS);
    auto& advancement = builder.Section<NewCollectionAdvancementFilter>("Advancement", "Version", ADVANCEMENTS);
    builder.Quick(advancement, "Advancement", ADVANCEMENTS, 130);
    parts.Advancement = advancement;
    auto& nature = builder.Section<NewCollectionNatureFilter>("Nature", "Nature", NATURES);
    builder.Quick(nature, "Nature", std::vector<Value<NatureType>>{NATURES[0], NATURES[1]}, 110);
    parts.Nature = nature;
    auto& quality = builder.Section<NewCollectionQualityFilter>("Quality", "Quality", QUALITIES);
    // Quality gets one button with three states in place of a toggle per value, so its group is
    // built by hand and not by Quick.
    RectTransform& qualityGroup = QuickGroup("QualityShortcuts", bar, 170);
    RectTransform& foil = Painted("FoilShortcut", qualityGroup, {0, 0}, {164, QUICK_SIZE}, TOGGLE);
    std::vector<GameObject*> states;
    for (const char* label : {"Any finish", "Foil", "Normal"}) {
        Text& text = E::Label(std::string("State") + std::to_string(states.size()), foil, {0, 0}, {156, QUICK_SIZE - 6}, 20, INK);
        text.SetText(label);
        // The first label alone starts visible. The test reads states before the push below, so
        // the order of these lines matters; the size also numbers the objects State0 to State2.
        text.GetGameObject().SetActive(states.empty());
        states.push_back(&text.GetGameObject());
    }
    auto& multi = foil.GetGameObject().AddComponent<Common::UI::MultiStatesButton>();
    multi.SetParts(&foil.GetGameObject().AddComponent<Button>(), states, {});
    quality.SetFoilShortcut(&multi);
    // The same read, change and write back as in Quick, so the panel toggles stay in the parts.
    auto qualityParts = quality.GetParts();
    qualityParts.ShortcutPanel = qualityGroup.GetGameObject();
    quality.SetParts(std::move(qualityParts));
    parts.Quality = quality;
    // The rank section lives in the bar only.
    auto& rank = bar.GetGameObject().AddComponent<NewCollectionRankFilter>();
    // No Section call came before, so ranks use up no row of the panel.
    builder.Quick(rank, "Rank", RANKS, QUICK_SIZE + 6);
    parts.Rank = rank;

    // Takes the eleventh row, at -335, without any toggles; the strip carries a note instead.
    Builder::SectionRow settingsRow = builder.NextRow("Settings", "Settings");
    E::Label("SettingsNote", *settingsRow.Strip, {0, 0}, {TOGGLES_WIDTH - 20, TOGGLE_HEIGHT}, 22, SOFT).SetText("Display settings");
    auto& settings = settingsRow.Root->GetGameObject().AddComponent<NewCollectionSettings>();
    settings.SetParts(&settingsRow.Title->GetGameObject(), &settingsRow.Strip->GetGameObject());
    parts.Settings = settings;

    // The same canvases and bar also went into view, so both controllers work on shared objects,
    // and a change made through one shows in the other.
    parts.Canvas = canvas.GetGameObject();
    parts.QuickAccessCanvas = quickCanvas.GetGameObject();
    parts.ShortcutPanel = bar.GetGameObject();
    parts.ExpandFullPanelFromShortcutButton = expand;
    parts.OpenFullFilterPanel = expandHolder.GetGameObject();
    // Clear of the bottom corner, where a developer build draws its frame counters.
    parts.ResetButton = KeyButton(std::string(Scene::RESET_BUTTON), panel, {LEFT_X, -290}, {300, 60}, "Reset");

    auto& dropdown = NewCollectionPresetViews::BuildDropdown(panel);
    // Placed after building, centred 60 below the name box in the same column.
    static_cast<RectTransform&>(dropdown.GetGameObject().GetTransform()).SetAnchoredPosition({LEFT_X, 230});
    auto& sort = BuildSort(panel);
    // Over the whole screen while it shows.
    auto& popup = NewCollectionPresetViews::BuildPopup(canvas);

    // Both controllers sit on the canvas and not on the panel or the bar, so deactivating either
    // of those leaves the controllers active.
    auto& ctrl = canvas.GetGameObject().AddComponent<NewCollectionFiltersController>();
    ctrl.SetParts(std::move(view));
    auto& ui = canvas.GetGameObject().AddComponent<NewCollectionFilterUIController>();
    ui.SetParts(std::move(parts));
    // Closed until a screen asks: the bar shows only for a shortcut preset.
    bar.GetGameObject().SetActive(false);

    // Reads the name filter from ui.Name(), because parts was moved from above and can no longer
    // be relied on to hold it.
    NewCollectionFiltersInstaller::Views views{ctrl, ui, sort, popup, dropdown, ui.Name()};
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionFiltersInstaller>(std::move(views))));
}

}  // namespace FiltersSceneLayout

void NewCollectionFiltersScene::Register(SceneManager& scenes) {
    // Skips a scene that is already known, so Register can be called more than once.
    if (!scenes.IsRegistered(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE)) scenes.Register(std::string(PATH), FiltersSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
