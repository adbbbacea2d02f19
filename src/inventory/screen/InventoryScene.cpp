/*
 * Builds the inventory scene in code: a canvas with the item list, the details panel, the boosters
 * panel and the chest rate popup, then the event system and the installer. Each of the four panel
 * builders lays out its widgets, gathers handles to them in a Parts struct and moves that into the
 * controller it adds. The resulting controllers go to InventoryInstaller, which binds them for the
 * managers. Positions are offsets from the parent's centre, with y pointing up.
 */
#include "inventory/screen/InventoryScene.h"

#include <memory>
#include <string>

#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/ChestRatePopupUIController.h"
#include "inventory/screen/InventoryBoosterWidget.h"
#include "inventory/screen/InventoryDetailsUIController.h"
#include "inventory/screen/InventoryInstaller.h"
#include "inventory/screen/InventoryUIController.h"
#include "inventory/screen/ItemWidget.h"
#include "inventory/screen/RateWidget.h"
#include "inventory/screen/WheelSelectorWidget.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/pointer/Swippable.h"

namespace VMR::Core::Scenes::Main::Inventory {

namespace InventorySceneLayout {

using namespace Platform;
using E = Context::OverlayElements;

constexpr Color BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color PANEL{0.12f, 0.15f, 0.21f, 1.0f};
constexpr Color TILE{0.17f, 0.20f, 0.28f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color SHOP{0.75f, 0.45f, 0.15f, 1.0f};
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.7f};
// Invisible, yet still painted on the wheel's blocker and the drag area, since a surface needs a
// graphic to receive the pointer.
constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color MARKER{0.05f, 0.88f, 0.96f, 1.0f};
constexpr Color SHARD{0.36f, 0.62f, 0.92f, 1.0f};
constexpr Color SHARD_LIGHT{0.78f, 0.90f, 1.0f, 1.0f};
// Dark ink, readable on the white and the cyan of the filter buttons.
constexpr Color DARK_INK{0.05f, 0.07f, 0.10f, 1.0f};

// A labelled button painted in a colour.
Button& Key(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color, float fontSize = 30,
           Color ink = INK) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Text& text = E::Label("Label", rect, {0, 0}, size, fontSize, ink);
    text.SetText(label);
    // The text covers the whole button; as a raycast target it would take the pointer in place of
    // the painted box.
    text.SetRaycastTarget(false);
    return rect.GetGameObject().AddComponent<Button>();
}

Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    // Keeps a sprite's proportions inside the given box, so that a picture of another shape is not
    // stretched.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Text& Caption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    // Captions do not take the pointer, so clicks and drags pass to what lies under them.
    text.SetRaycastTarget(false);
    return text;
}

// One blockchain group: its banner over a grid of item tiles.
struct Group {
    // Both pointers are borrowed from scene objects and set by BuildGroup; BuildList dereferences
    // them unchecked.
    GameObject* Banner = nullptr;
    RectTransform* Container = nullptr;
};

// Banner and container share y and so stand on one line: the banner spans x from -920 to -660, the
// container from -620 to 880.
Group BuildGroup(const std::string& name, Transform& parent, float y, const std::string& label) {
    Group group;
    RectTransform& banner = E::Box(name + "Banner", parent, {-790, y}, {260, 60});
    E::Paint(banner, PANEL);
    banner.GetComponent<Image>()->SetRaycastTarget(false);
    Caption("Label", banner, {0, 0}, {250, 60}, 30, SOFT).SetText(label);
    group.Banner = &banner.GetGameObject();
    RectTransform& container = E::Box(name + "Container", parent, {130, y}, {1500, 180});
    auto& grid = container.GetGameObject().AddComponent<GridLayoutGroup>();
    // Nine tiles fit in a row: 9 * 140 + 8 * 18 = 1404 of 1500, while a tenth would need 1562.
    grid.SetCellSize({140, 180});
    grid.SetSpacing({18, 0});
    grid.SetChildAlignment(TextAnchor::MiddleLeft);
    group.Container = &container;
    return group;
}

// A chest the catalogue lacks shows this in its picture's place, hidden for every other.
Text& UnknownMark(Transform& parent, Vector2 position, Vector2 size, float fontSize) {
    Text& mark = Caption("UnknownMark", parent, position, size, fontSize, SOFT);
    mark.SetText("?");
    mark.GetGameObject().SetActive(false);
    return mark;
}

// A shard has no picture: a crystal drawn from two turned squares, its name under it; hidden for the rest.
GameObject& ShardMark(Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& mark = E::Box("ShardMark", parent, position, size);
    const auto facet = [&mark](const std::string& name, Vector2 at, Vector2 facetSize, Color color) {
        Image& image = Picture(name, mark, at, facetSize);
        // A facet has no sprite whose proportions could be kept; it is a plain coloured square.
        image.SetPreserveAspect(false);
        image.SetColor(color);
        image.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
    };
    // Turned by 45 degrees, the square of 44 is about 62 high and reaches from -15 to 47, just
    // clear of the name, whose top is at -19.
    facet("Crystal", {0, 16}, {44, 44}, SHARD);
    facet("Facet", {-6, 22}, {16, 16}, SHARD_LIGHT);
    Caption("Name", mark, {0, -32}, {130, 26}, 20, INK).SetText("Card shard");
    mark.GetGameObject().SetActive(false);
    return mark.GetGameObject();
}

UI::ItemWidget& BuildItemTemplate(Transform& parent) {
    RectTransform& tile = E::Box("ItemTemplate", parent, {0, 0}, {140, 180});
    E::Paint(tile, TILE);
    UI::ItemWidget::Parts parts;
    // State badge above the icon and count below it, each in a band of its own.
    parts.State = Picture("State", tile, {0, 72}, {30, 30});
    // Seen from the top, the state spans 57 to 87, the icon -44 to 52 and the count -86 to -50,
    // inside a tile from -90 to 90.
    parts.Icon = Picture("Icon", tile, {0, 4}, {96, 96});
    parts.Count = Caption("Count", tile, {0, -68}, {130, 36}, 28, INK);
    // This mark and the shard mark take the icon's exact place, as they stand in for a missing
    // picture.
    parts.UnknownMark = UnknownMark(tile, {0, 4}, {96, 96}, 64);
    parts.ShardMark = ShardMark(tile, {0, 4}, {96, 96});
    // The button goes on the tile itself, whose painted area takes the click, since the pictures
    // and captions on it let the pointer through.
    parts.Button = tile.GetGameObject().AddComponent<Button>();
    auto& widget = tile.GetGameObject().AddComponent<UI::ItemWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

UI::WheelSelectorWidget& BuildWheel(RectTransform& list) {
    // The blocker lies over the list and under the wheel, so a tap anywhere else closes the wheel.
    RectTransform& blocker = E::Stretch("WheelBlocker", list);
    E::Paint(blocker, CLEAR);
    Button& blockerButton = blocker.GetGameObject().AddComponent<Button>();
    // Added after the blocker and so on top of it, which keeps the options clickable while the
    // blocker is active.
    RectTransform& wheel = E::Box("Wheel", list, {830, 350}, {100, 100});
    UI::WheelSelectorWidget::Parts parts;
    parts.Blocker = blockerButton;
    RectTransform& main = E::Box("MainOption", wheel, {0, 0}, {100, 100});
    E::Paint(main, KEY);
    parts.MainButton = main.GetGameObject().AddComponent<Button>();
    parts.MainIcon = Picture("Icon", main, {0, 0}, {70, 70});
    // The column spans -350 to -50 below the wheel's centre, so it starts right at the lower edge
    // of the main button, which is 100 high.
    RectTransform& container = E::Box("Options", wheel, {0, -200}, {100, 300});
    parts.Container = container.GetGameObject();
    for (int i = 0; i < 3; ++i) {
        // The options sit at y 100, 0 and -100; at 90 high they leave gaps of 10.
        RectTransform& option = E::Box("Option" + std::to_string(i + 1), container, {0, 100.0f - 100.0f * static_cast<float>(i)}, {90, 90});
        E::Paint(option, PANEL);
        RectTransform& hover = E::Stretch("Hover", option);
        E::Paint(hover, KEY);
        // The highlight covers its whole option, so it must not take the pointer from it once
        // shown.
        hover.GetComponent<Image>()->SetRaycastTarget(false);
        hover.GetGameObject().SetActive(false);
        UI::WheelSelectorWidget::Option entry;
        entry.Button = option.GetGameObject().AddComponent<Button>();
        entry.Hover = hover.GetGameObject();
        entry.Icon = Picture("Icon", option, {0, 0}, {64, 64});
        entry.Hoverable = option.GetGameObject().AddComponent<Core::UI::Hoverable>();
        parts.Options.push_back(std::move(entry));
    }
    auto& widget = wheel.GetGameObject().AddComponent<UI::WheelSelectorWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

UI::InventoryUIController& BuildList(RectTransform& canvas) {
    RectTransform& list = E::Stretch("InventoryList", canvas);
    UI::InventoryUIController::Parts parts;
    parts.Main = list.GetGameObject();
    Button& all = Key("AllFilter", list, {-640, 350}, {210, 64}, "All", KEY, 30, DARK_INK);
    Button& chest = Key("ChestFilter", list, {-410, 350}, {210, 64}, "Chests", KEY, 30, DARK_INK);
    Button& pass = Key("PassFilter", list, {-180, 350}, {210, 64}, "Passes", KEY, 30, DARK_INK);
    // The marker starts under the All button, which matches the type filter's start value of none.
    // It spans y from -44 to -36, 4 below the button's edge at -32.
    RectTransform& marker = E::Box("Marker", all.GetGameObject().GetTransform(), {0, -40}, {180, 8});
    E::Paint(marker, MARKER);
    marker.GetComponent<Image>()->SetRaycastTarget(false);
    parts.AllButton = all;
    parts.ChestButton = chest;
    parts.PassButton = pass;
    parts.Marker = marker;
    parts.ShopButton = Key("ShopButton", list, {560, 350}, {220, 64}, "Shop", SHOP);
    // The groups are 200 apart and 180 high, which leaves 20 between them.
    const Group flex = BuildGroup("Flex", list, 205, "Flex");
    const Group statics = BuildGroup("Static", list, 5, "Static");
    const Group eternal = BuildGroup("Eternal", list, -195, "Eternal");
    parts.FlexBanner = *flex.Banner;
    parts.StaticBanner = *statics.Banner;
    parts.EternalBanner = *eternal.Banner;
    parts.FlexContainer = *flex.Container;
    parts.StaticContainer = *statics.Container;
    parts.EternalContainer = *eternal.Container;
    // Lies over the middle of the groups and stays hidden until the manager meets a list without
    // entries.
    RectTransform& empty = E::Box("EmptyPanel", list, {0, 0}, {900, 160});
    E::Paint(empty, PANEL);
    empty.GetComponent<Image>()->SetRaycastTarget(false);
    Caption("Label", empty, {0, 0}, {860, 140}, 36, SOFT).SetText("Nothing here yet");
    empty.GetGameObject().SetActive(false);
    parts.EmptyContainer = empty.GetGameObject();
    parts.ItemTemplate = BuildItemTemplate(list);
    // Built after the other widgets of the list, so that the blocker covers the filters, the
    // groups and the shop button.
    parts.Wheel = BuildWheel(list);
    auto& ui = list.GetGameObject().AddComponent<UI::InventoryUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

UI::InventoryDetailsUIController& BuildDetails(RectTransform& canvas) {
    RectTransform& panel = E::Stretch("DetailsPanel", canvas);
    E::Paint(panel, BACKGROUND);
    UI::InventoryDetailsUIController::Parts parts;
    parts.Main = panel.GetGameObject();
    parts.Icon = Picture("Icon", panel, {-420, 30}, {380, 380});
    Text& name = Caption("Name", panel, {260, 220}, {760, 70}, 48, INK);
    Text& description = Caption("Description", panel, {260, 120}, {760, 110}, 30, SOFT);
    description.SetWrapText(true);
    parts.Name = name;
    parts.Description = description;
    // Label and value are children of the row, so one switch hides both. In the row of 760 the
    // label spans -370 to -30 and the value 10 to 350.
    RectTransform& countRow = E::Box("CountRow", panel, {260, 20}, {760, 56});
    Caption("Label", countRow, {-200, 0}, {340, 56}, 30, SOFT).SetText("Owned");
    parts.Count = Caption("Value", countRow, {180, 0}, {340, 56}, 34, INK);
    parts.CountRow = countRow.GetGameObject();
    RectTransform& numberingRow = E::Box("NumberingRow", panel, {260, -50}, {760, 56});
    Caption("Label", numberingRow, {-200, 0}, {340, 56}, 30, SOFT).SetText("Number");
    parts.Numbering = Caption("Value", numberingRow, {180, 0}, {340, 56}, 34, INK);
    parts.NumberingRow = numberingRow.GetGameObject();
    // Both buttons share one place. DisplayItem enables the first for a free mint and the second
    // for a mint pass, so it leaves at most one of them on.
    parts.CollectionButton = Key("CollectionButton", panel, {260, -170}, {320, 74}, "Collection", KEY);
    parts.MarketplaceButton = Key("MarketplaceButton", panel, {260, -170}, {320, 74}, "Marketplace", KEY);
    auto& ui = panel.GetGameObject().AddComponent<UI::InventoryDetailsUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

UI::InventoryBoosterWidget& BuildPanelTemplate(Transform& container) {
    // Panels sit 0.7 of their width (364) apart: the drawn parts stay within that share, so neighbours
    // never meet, and two neighbours on each side fit the viewport.
    RectTransform& panel = E::Box("PanelTemplate", container, {0, 0}, {520, 500});
    UI::InventoryBoosterWidget::Parts parts;
    parts.Icon = Picture("Icon", panel, {0, 60}, {330, 330});
    // At 350 wide the texts stay within the 364 between neighbouring panels.
    parts.Name = Caption("Name", panel, {0, -150}, {350, 50}, 30, INK);
    parts.Count = Caption("Count", panel, {0, -200}, {350, 44}, 30, SOFT);
    parts.UnknownMark = UnknownMark(panel, {0, 60}, {330, 330}, 160);
    auto& widget = panel.GetGameObject().AddComponent<UI::InventoryBoosterWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

UI::BoostersUIController& BuildBoosters(RectTransform& canvas) {
    RectTransform& main = E::Stretch("BoostersPanel", canvas);
    E::Paint(main, BACKGROUND);
    UI::BoostersUIController::Parts parts;
    parts.Main = main.GetGameObject();
    // The drag area under the carousel reads drags and swipes.
    RectTransform& dragArea = E::Box("DragArea", main, {0, 130}, {1800, 500});
    // Pictures and captions on the panels are no raycast targets, so a drag that starts on a panel
    // still reaches this area.
    E::Paint(dragArea, CLEAR);
    auto& draggable = dragArea.GetGameObject().AddComponent<Core::UI::Draggable>();
    auto& swippable = dragArea.GetGameObject().AddComponent<Core::UI::Swippable>();
    // Both components sit on the same object; Swippable is given only a pointer to the other.
    swippable.SetDraggable(&draggable);
    parts.Swippable = swippable;
    // Panels further out than the second neighbour are clipped whole by the viewport's edge.
    RectTransform& viewport = E::Box("BoostersViewport", main, {0, 130}, {1820, 500});
    // The edge lies at 910. The second neighbour's texts end at 2 * 364 + 175 = 903 and show in
    // full; the third's begin at 3 * 364 - 175 = 917 and are cut.
    viewport.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& container = E::Box("BoostersContainer", viewport, {0, 0}, {520, 500});
    parts.BoostersContainer = container;
    parts.PanelTemplate = BuildPanelTemplate(container);
    RectTransform& amount = E::Box("AmountContainer", main, {0, -170}, {700, 64});
    parts.MinButton = Key("Min", amount, {-300, 0}, {90, 64}, "Min", PANEL, 26);
    parts.LessButton = Key("Less", amount, {-190, 0}, {90, 64}, "-", PANEL);
    Text& count = Caption("Count", amount, {0, 0}, {160, 64}, 36, INK);
    count.SetText("1");
    parts.AmountCount = count;
    parts.MoreButton = Key("More", amount, {190, 0}, {90, 64}, "+", PANEL);
    parts.MaxButton = Key("Max", amount, {300, 0}, {90, 64}, "Max", PANEL, 26);
    parts.AmountContainer = amount.GetGameObject();
    // Open and Shop take the same place, so only one of them should be active at a time. The info
    // button begins at x 190, which is 30 past their edge at 160.
    parts.OpenButton = Key("OpenButton", main, {0, -280}, {320, 80}, "Open", KEY, 36);
    parts.ShopButton = Key("ShopButton", main, {0, -280}, {320, 80}, "Shop", SHOP, 36);
    parts.InfoButton = Key("InfoButton", main, {230, -280}, {80, 80}, "i", PANEL, 40);
    // Centred on the carousel and added after it, so it draws over the middle panel.
    RectTransform& spinner = E::Box("LoadingSpinner", main, {0, 130}, {120, 120});
    E::Paint(spinner, KEY);
    parts.LoadingSpinner = spinner.GetGameObject();
    // Comes last on the panel, so it lies over the carousel and the buttons.
    RectTransform& confirm = E::Box("MintedConfirm", main, {0, 0}, {760, 320});
    E::Paint(confirm, PANEL);
    Caption("Label", confirm, {0, 70}, {700, 100}, 32, INK).SetText("This chest is minted. Open it?");
    parts.MintedCancelButton = Key("Cancel", confirm, {-170, -80}, {260, 74}, "Cancel", TILE);
    parts.MintedOpenButton = Key("Open", confirm, {170, -80}, {260, 74}, "Open", KEY);
    parts.MintedConfirm = confirm.GetGameObject();
    auto& ui = main.GetGameObject().AddComponent<UI::BoostersUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

UI::RateWidget& BuildRateTemplate(Transform& container) {
    RectTransform& rate = E::Box("RateTemplate", container, {0, 0}, {140, 170});
    UI::RateWidget::Parts parts;
    parts.Icon = Picture("Icon", rate, {0, 25}, {100, 100});
    parts.Percentage = Caption("Percentage", rate, {0, -60}, {140, 44}, 30, INK);
    auto& widget = rate.GetGameObject().AddComponent<UI::RateWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

UI::ChestRatePopupUIController& BuildRates(RectTransform& canvas) {
    RectTransform& root = E::Stretch("ChestRatePopup", canvas);
    UI::ChestRatePopupUIController::Parts parts;
    parts.Main = root.GetGameObject();
    RectTransform& background = E::Stretch("Background", root);
    E::Paint(background, SHADE);
    // The whole shade is a button, so a tap beside the box can be told from one on it: the painted
    // box added next takes the taps within its own area.
    parts.BackgroundButton = background.GetGameObject().AddComponent<Button>();
    RectTransform& box = E::Box("Container", root, {0, 20}, {960, 680});
    E::Paint(box, PANEL);
    parts.Title = Caption("Title", box, {0, 280}, {800, 64}, 44, INK);
    Text& description = Caption("Description", box, {0, 200}, {860, 80}, 28, SOFT);
    description.SetWrapText(true);
    parts.Description = description;
    const char* labels[] = {"Foil", "Standard", "Alternative"};
    // Runs in step with labels: both arrays must keep the same order, because the loop below fills
    // each handle through its pointer and captions it by the same index.
    Handle<Text>* values[] = {&parts.FoilRate, &parts.StandardRate, &parts.AltRate};
    for (int i = 0; i < 3; ++i) {
        // Gives x of -280, 0 and 280; at 260 wide the columns leave 20 between them.
        const float x = -280.0f + 280.0f * static_cast<float>(i);
        Caption(std::string(labels[i]) + "Label", box, {x, 110}, {260, 44}, 28, SOFT).SetText(labels[i]);
        *values[i] = Caption(std::string(labels[i]) + "Rate", box, {x, 64}, {260, 48}, 34, INK);
    }
    RectTransform& rates = E::Box("RateContainer", box, {0, -130}, {880, 180});
    // Five rates fit side by side: 5 * 140 + 4 * 16 = 764 of 880, while a sixth would need 920.
    auto& row = rates.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // With width and height control off, the row only places its children, which keep the
    // template's size of 140 by 170.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.RateContainer = rates;
    parts.RateTemplate = BuildRateTemplate(rates);
    // Sits 15 in from the box's right and top edges: 430 + 35 = 465 of 480 and 290 + 35 = 325 of
    // 340.
    parts.CloseButton = Key("CloseButton", box, {430, 290}, {70, 70}, "X", TILE);
    auto& ui = root.GetGameObject().AddComponent<UI::ChestRatePopupUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "InventoryCanvas", Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    RectTransform& background = E::Stretch("Background", canvas);
    E::Paint(background, BACKGROUND);
    background.GetComponent<Image>()->SetRaycastTarget(false);
    InventoryInstaller::Views views;
    // The order of these four calls is the stacking order: the rate popup comes last and so opens
    // over the boosters panel.
    views.List = BuildList(canvas);
    views.Details = BuildDetails(canvas);
    views.Boosters = BuildBoosters(canvas);
    views.Rates = BuildRates(canvas);
    // Main scenes bring their own: the scene before this one took its event system with it.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    // Has to follow the building of all four views, because the installer dereferences their
    // handles. The struct is moved away here and must not be read afterwards.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<InventoryInstaller>(std::move(views))));
}

}  // namespace InventorySceneLayout

// Hands over Build as a callback and builds nothing itself. Once a scene is registered under NAME,
// further calls do nothing.
void InventoryScene::Register(Platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), InventorySceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::Inventory
