/*
 * Builds the deck page's whole object tree in code and hands the finished views to the scene's
 * installer. Registration passes a build function to the scene manager; that function lays out the
 * main panel first, then the popups, the showcase picker, the element wheel, the settings, the
 * statistics, the blast panel and the card back panel on the same canvas. The panel builders
 * collect pointers to what they made in a parts struct and move it into a controller component, so
 * a part has to be set before that move. Creation order matters as well, because a later sibling
 * is drawn over an earlier one. The tuning is read once per build and shared by the settings and
 * the blast carousel.
 */
#include "collection/decks/NewCollectionDeckContentScene.h"

#include <memory>
#include <string>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardForSelectionUIDisplayer.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/CardBackWidget.h"
#include "collection/decks/CardForSelectionPoolEntry.h"
#include "collection/decks/DeckBlastLevelDetailsWidget.h"
#include "collection/decks/NewCollectionCardBackController.h"
#include "collection/decks/NewCollectionDeckCardSlotWidget.h"
#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentFavoriteCardPoolContainer.h"
#include "collection/decks/NewCollectionDeckContentInstaller.h"
#include "collection/decks/NewCollectionDeckContentParameters.h"
#include "collection/decks/NewCollectionDeckContentSettingsController.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckRuneDetails.h"
#include "collection/decks/NewCollectionDeckSAUIController.h"
#include "collection/decks/NewCollectionDeckStatisticsPanel.h"
#include "collection/decks/NewCollectionSAWidget.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/pooling/PoolScrollRect.h"
#include "ui/widgets/CarouselController.h"
#include "ui/widgets/ExtendedScrollRect.h"
#include "ui/widgets/OutsideClickDetectionWithEvent.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace DeckContentSceneLayout {

// One palette for the page. Most entries are opaque; the shade (0.85) and the lock cover (0.9) are
// slightly transparent, so what they lie over still shows faintly.
constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color SLOT{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color WARNING{0.93f, 0.45f, 0.18f, 1.0f};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color GAUGE{0.85f, 0.70f, 0.25f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color LOCKED{0.55f, 0.20f, 0.22f, 0.9f};
constexpr Color SELECTED{0.95f, 0.80f, 0.30f, 1.0f};
// Ten columns of three rows: thirty square slots left of the blast column.
constexpr int COLUMNS = 10;
// Ten squares and nine gaps make 10 * 104 + 9 * 10 = 1130 across, three rows make 3 * 104 + 2 * 10
// = 332 down. Changing the size or the gap moves these totals, and the blast column's left edge at
// 400 does not move with them.
constexpr float SQUARE = 104;
constexpr float GAP = 10;
// With the 1130 by 332 grid this centre covers x from -780 to 350 and y from -106 to 226. That
// stays inside the 1600 by 760 main panel, leaves 50 before the blast column and keeps clear of
// the name row above and the buttons below.
constexpr Vector2 GRID_CENTRE{-215, 60};
// The square card view is built at 160.
constexpr float SQUARE_SCALE = SQUARE / 160.0f;
// Side of a carousel item before scaling. At the default bigger scale of 1.3 it becomes 221, which
// still fits the carousel's 260 high viewport.
constexpr float BLAST_ITEM = 170;
// The showcased card's views are built at 300 by 420.
constexpr float SHOWCASE_SCALE = 0.45f;
// Gives the picker's preview a box of 360 by 504, against 135 by 189 for the same kind of card on
// the page.
constexpr float PREVIEW_SCALE = 1.2f;
// Size of one cell in the showcase picker. The card's selection bars and the width of the list are
// both derived from it.
constexpr Vector2 SELECTION_CELL{180, 240};
constexpr int SELECTION_COLUMNS = 5;

// Ties a text to a localization key and hands the text back, so it can wrap a label as it is
// created. The key is taken by value and moved on, so callers can pass a literal or a string they
// keep.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Takes a text out of pointer hits, so that a caption never covers the control it is drawn on. It
// returns the same text, which lets it sit inside Authored or in front of a SetText call.
Text& Still(Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

// Makes a button whose caption comes from a localization key. The label is 16 narrower and 8 lower
// than the button, so a 320 by 80 button gets a 304 by 72 label and the text keeps off the edges.
Button& KeyButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, std::string key) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    Authored(Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 28, INK)), std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// Same shape as KeyButton, but the sign is written as it stands and has no localization key. It
// suits symbols that read the same in every language; words belong in KeyButton.
Button& SignButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& sign) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 30, INK)).SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

// Builds the hidden statistics panel and its controller. The open button is made by the caller,
// because it sits in the page's header row and not in this panel. The controller goes on the
// canvas and not on the shade, so hiding the shade does not deactivate the object that carries it.
NewCollectionDeckContentStatisticsController& BuildStatistics(RectTransform& canvas, Button& open) {
    RectTransform& shade = E::Stretch("StatsContainer", canvas);
    E::Paint(shade, SHADE);
    RectTransform& panel = E::Box("StatsPanel", shade, {0, -10}, {1200, 700});
    E::Paint(panel, PANEL);
    NewCollectionDeckContentStatisticsController::Parts parts;
    parts.StatsContainer = &shade;
    parts.OpenStatsBtn = &open;
    parts.CloseStatsBtn = &SignButton("CloseStatsBtn", panel, {530, 300}, {100, 70}, "X");
    // Every number says what it counts.
    const std::pair<float, const char*> totals[] = {{-320.0f, "Total power"}, {0.0f, "Average power"}, {320.0f, "Field cards"}};
    // The caption serves as both the object's name and its text. Each caption stands at the same x
    // as its number, 44 above it (310 against 266).
    for (const auto& [x, caption] : totals) Still(E::Label(std::string(caption), panel, {x, 310}, {280, 36}, 24, SOFT)).SetText(caption);
    parts.StatsTotalPowerText = &Still(E::Label("StatsTotalPowerText", panel, {-320, 266}, {280, 52}, 34, INK));
    parts.StatsAveragePowerText = &Still(E::Label("StatsAveragePowerText", panel, {0, 266}, {280, 52}, 34, INK));
    parts.StatsFieldCardsCountText = &Still(E::Label("StatsFieldCardsCountText", panel, {320, 266}, {280, 52}, 34, INK));
    // One gauge per entry of the parts array. The index also picks the element from ELEMENTS, so
    // the two must keep the same order and ELEMENTS must not be the shorter one.
    for (size_t i = 0; i < parts.Elements.size(); ++i) {
        // Columns are 150 apart starting at -450: index 0 gives -450, index 3 gives 0 and index 6
        // gives 450, so a row of seven is centred on the panel.
        const float x = -450.0f + 150.0f * static_cast<float>(i);
        RectTransform& track = E::Box("GaugeTrack" + std::to_string(i), panel, {x, 40}, {50, 300});
        E::Paint(track, SLOT);
        track.GetComponent<Image>()->SetRaycastTarget(false);
        RectTransform& fill = E::Stretch("Gauge", track);
        E::Paint(fill, GAUGE);
        auto* gauge = fill.GetComponent<Image>();
        gauge->SetRaycastTarget(false);
        // The bar always has the full size of its track and shows a share of it through the fill
        // amount, which runs from 0 to 1. It starts empty, so no stale height shows before the
        // first numbers arrive.
        gauge->SetType(Image::Type::Filled);
        gauge->SetFillMethod(Image::FillMethod::Vertical);
        gauge->SetFillAmount(0);
        parts.Elements[i].Gauge = gauge;
        parts.Elements[i].Count = &Still(E::Label("Count", panel, {x, -136}, {130, 48}, 30, INK));
        // The name shown is the enum's name from the JSON table, not a localized text. Renaming an
        // entry of that table changes this label too.
        const std::string element(Utils::Json::EnumToName(NewCollectionDeckStatistics::ELEMENTS[i]));
        Still(E::Label("ElementName", panel, {x, -178}, {140, 32}, 22, SOFT)).SetText(element);
    }
    RectTransform& runes = E::Box("RuneInfosContainer", panel, {0, -272}, {1100, 140});
    // The layout only places the columns: with control and expansion off they keep their own 200
    // by 140. Five columns need 5 * 200 + 4 * 20 = 1080, which fits the 1100 wide row. Fewer
    // columns stay together in the middle.
    auto& runeRow = runes.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    runeRow.SetSpacing(20);
    runeRow.SetChildAlignment(TextAnchor::MiddleCenter);
    runeRow.SetChildControlWidth(false);
    runeRow.SetChildControlHeight(false);
    runeRow.SetChildForceExpandWidth(false);
    runeRow.SetChildForceExpandHeight(false);
    parts.RuneInfosContainer = &runes;
    // One rune column: its icon, its count per level and a tooltip above it.
    RectTransform& column = E::Box("RuneInfosTemplate", runes, {0, 0}, {200, 140});
    E::Paint(column, SLOT);
    NewCollectionDeckRuneDetails::Parts rune;
    RectTransform& icon = E::Box("RuneIcon", column, {-50, 0}, {80, 80});
    auto& iconImage = icon.GetGameObject().AddComponent<Image>();
    iconImage.SetRaycastTarget(false);
    iconImage.SetPreserveAspect(true);
    rune.RuneIcon = &iconImage;
    rune.Lvl1Count = &Still(E::Label("Lvl1Count", column, {50, 40}, {90, 36}, 24, INK));
    rune.Lvl2Count = &Still(E::Label("Lvl2Count", column, {50, 0}, {90, 36}, 24, INK));
    rune.Lvl3Count = &Still(E::Label("Lvl3Count", column, {50, -40}, {90, 36}, 24, INK));
    // The tooltip is 140 high and centred at 150, so it spans 80 to 220 while the column ends at
    // 70. The gap of 10 keeps it off the column, and it is no pointer target itself, so it cannot
    // take the hover away from the column.
    RectTransform& tooltip = E::Box("Tooltip", column, {0, 150}, {320, 140});
    E::Paint(tooltip, KEY);
    tooltip.GetComponent<Image>()->SetRaycastTarget(false);
    rune.TooltipContent = &tooltip;
    rune.TooltipName = &Still(E::Label("TooltipName", tooltip, {0, 40}, {300, 40}, 26, INK));
    Text& summary = Still(E::Label("TooltipDesc", tooltip, {0, -20}, {300, 80}, 20, INK));
    summary.SetWrapText(true);
    rune.TooltipDesc = &summary;
    tooltip.GetGameObject().SetActive(false);
    // The column takes the pointer only to show its tooltip while hovered.
    column.GetComponent<Image>()->SetRaycastTarget(true);
    rune.Hover = &column.GetGameObject().AddComponent<Core::UI::Hoverable>();
    auto& details = column.GetGameObject().AddComponent<NewCollectionDeckRuneDetails>();
    // The parts are moved away here, so every field of the rune column has to be set above this
    // line. The finished column then becomes the template handed to the statistics controller.
    details.SetParts(std::move(rune));
    parts.RuneInfosTemplate = &details;
    shade.GetGameObject().SetActive(false);
    auto& stats = canvas.GetGameObject().AddComponent<NewCollectionDeckContentStatisticsController>();
    stats.SetParts(std::move(parts));
    return stats;
}

// A shade over the page holding a centred panel with a message; hidden at start.
RectTransform& Popup(const std::string& name, RectTransform& canvas, Vector2 size, const std::string& messageKey) {
    // The shade has to be the parent and the panel its first child, because PanelOf finds the
    // panel by that position. Hiding the shade hides the panel and everything later put on it.
    RectTransform& shade = E::Stretch(name, canvas);
    E::Paint(shade, SHADE);
    RectTransform& panel = E::Box("Panel", shade, {0, 0}, size);
    E::Paint(panel, PANEL);
    // An empty key leaves the panel without a message, for a popup that supplies its own.
    // Otherwise the message's centre is 90 below the top edge: a panel 420 high gives y = 210 - 90
    // = 120, clear of the buttons near the bottom.
    if (!messageKey.empty()) {
        Text& message = Authored(Still(E::Label("Message", panel, {0, size.y * 0.5f - 90}, {size.x - 60, 110}, 32, INK)), messageKey);
        message.SetWrapText(true);
    }
    shade.GetGameObject().SetActive(false);
    return shade;
}

// Gives the panel inside a shade made by Popup, so that callers can add buttons to it. It takes
// child 0 without a check, so it must not be used on a shade that has no child or has something
// else put in front of the panel.
RectTransform& PanelOf(RectTransform& popup) { return static_cast<RectTransform&>(popup.GetTransform().GetChild(0)); }

// Adds the three blast slots to the parts the caller is still filling, from top to bottom, so
// index 0 is the top slot. It has to run before those parts are moved into the page's controller.
void BuildBlastSlots(RectTransform& main, NewCollectionDeckContentController::Parts& parts) {
    for (int i = 0; i < 3; ++i) {
        // The step of 190 leaves 20 between slots that are 170 high: the centres are 150, -40 and
        // -230. The lowest slot ends at -315, inside the main panel's -380.
        const float y = 150.0f - 190.0f * static_cast<float>(i);
        RectTransform& slot = E::Box("BlastSlot" + std::to_string(i), main, {580, y}, {360, 170});
        E::Paint(slot, SLOT);
        NewCollectionDeckContentController::BlastSlot blast;
        blast.Button = &slot.GetGameObject().AddComponent<Button>();
        // The empty and the filled look are two containers stretched over the same slot, so they
        // overlap if both are active. Neither is hidden here. The level, the warning and the edit
        // button hang on the slot itself and do not depend on which look is active.
        RectTransform& empty = E::Stretch("Empty", slot);
        Still(E::Label("Plus", empty, {-90, 10}, {120, 120}, 72, SOFT)).SetText("+");
        blast.EmptyContainer = &empty.GetGameObject();
        RectTransform& filled = E::Stretch("Filled", slot);
        RectTransform& icon = E::Box("Icon", filled, {-110, 10}, {120, 120});
        // Reuses an image the box already has and adds one only when there is none, so the icon
        // ends up with a single image.
        auto* image = icon.GetComponent<Image>() ? icon.GetComponent<Image>() : &icon.GetGameObject().AddComponent<Image>();
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        blast.Img = image;
        blast.Title = &Still(E::Label("Title", filled, {60, 30}, {200, 50}, 28, INK));
        blast.FilledContainer = &filled.GetGameObject();
        blast.Level = &Still(E::Label("Level", slot, {60, -45}, {200, 44}, 26, SOFT));
        RectTransform& warning = E::Box("Warning", slot, {155, 60}, {40, 40});
        E::Paint(warning, WARNING);
        warning.GetComponent<Image>()->SetRaycastTarget(false);
        Still(E::Label("Text", warning, {0, 0}, {36, 36}, 26, INK)).SetText("!");
        blast.Warning = &warning.GetGameObject();
        blast.EditBtn = &SignButton("EditBtn", slot, {155, -55}, {44, 44}, "~");
        parts.BlastSlots.push_back(std::move(blast));
    }
}

// Builds the hidden blast panel: a carousel of blasts on top, a detail card under it, then cancel
// and confirm. The item and the detail card are handed over as templates. The controller sits on
// the shade, so here hiding the panel also deactivates the object that carries its controller.
NewCollectionDeckSAUIController& BuildBlastPanel(RectTransform& canvas, const NewCollectionDeckContentParameters& tuning) {
    RectTransform& shade = E::Stretch("BlastPanel", canvas);
    E::Paint(shade, SHADE);
    RectTransform& panel = E::Box("Panel", shade, {0, -10}, {1500, 760});
    E::Paint(panel, PANEL);
    NewCollectionDeckSAUIController::Parts parts;
    parts.Container = &shade.GetGameObject();
    parts.BlastName = &Still(E::Label("BlastName", panel, {0, 330}, {900, 60}, 40, INK));
    parts.CloseButton = &SignButton("CloseButton", panel, {690, 330}, {80, 70}, "X");

    // The carousel: its viewport takes the drags, its row holds the items.
    RectTransform& viewport = E::Box("Viewport", panel, {0, 150}, {1000, 260});
    E::Paint(viewport, SLOT);
    // The arrows stand outside the viewport: it ends at 500 on either side and they begin at 580.
    // They are made first because the carousel's builder takes them as arguments.
    Button& previous = SignButton("PreviousButton", panel, {-620, 150}, {80, 100}, "<");
    Button& next = SignButton("NextButton", panel, {620, 150}, {80, 100}, ">");
    auto& carousel = Common::UI::CarouselController::Build(viewport, 40, previous, next);
    carousel.SetTuning({tuning.CarouselCenteringCurve, tuning.CarouselBiggerScale, tuning.CarouselSmallerScale});
    parts.Carousel = &carousel;

    // The item template, outside the row so that the carousel never counts it.
    RectTransform& item = E::Box("Item", panel, {0, 0}, {BLAST_ITEM, BLAST_ITEM});
    E::Paint(item, KEY);
    // The item itself takes the tap. What is laid over it (frames, icon, lock, selection bar) has
    // its images taken out of pointer hits, so a tap anywhere on the square belongs to the item.
    item.GetGameObject().AddComponent<Core::UI::Clickable>();
    NewCollectionSAWidget::Parts itemParts;
    const Color frames[3] = {{0.45f, 0.75f, 0.95f, 1}, {0.70f, 0.50f, 0.95f, 1}, {0.95f, 0.65f, 0.25f, 1}};
    for (int level = 0; level < 3; ++level) {
        // The three level bars share one place, 150 by 10 at y = -85 + 8 = -77. They are opaque,
        // so if several are active the last one made covers the others; the widget gets them in
        // level order, lowest first.
        RectTransform& frame = E::Box("LevelFrame" + std::to_string(level), item, {0, -BLAST_ITEM * 0.5f + 8}, {BLAST_ITEM - 20, 10});
        E::Paint(frame, frames[level]);
        frame.GetComponent<Image>()->SetRaycastTarget(false);
        itemParts.LevelFrames.emplace_back(&frame.GetGameObject());
    }
    RectTransform& icon = E::Box("Icon", item, {0, 6}, {130, 130});
    auto* iconImage = icon.GetComponent<Image>() ? icon.GetComponent<Image>() : &icon.GetGameObject().AddComponent<Image>();
    iconImage->SetRaycastTarget(false);
    iconImage->SetPreserveAspect(true);
    itemParts.Icon = iconImage;
    // Covers the whole item and is made after the icon and the level bars, so it dims both.
    RectTransform& lock = E::Box("Lock", item, {0, 0}, {BLAST_ITEM, BLAST_ITEM});
    E::Paint(lock, LOCKED);
    lock.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Text", lock, {0, 0}, {BLAST_ITEM - 10, 50}, 26, INK)).SetText("LOCKED");
    itemParts.LockContainer = &lock.GetGameObject();
    // Made after the lock, so the bar stays visible on a locked item as well. At y = 85 - 6 = 79
    // and 12 high it ends flush with the item's top edge.
    RectTransform& select = E::Box("Selected", item, {0, BLAST_ITEM * 0.5f - 6}, {BLAST_ITEM, 12});
    E::Paint(select, SELECTED);
    select.GetComponent<Image>()->SetRaycastTarget(false);
    itemParts.SelectContainer = &select.GetGameObject();
    auto& widget = item.GetGameObject().AddComponent<NewCollectionSAWidget>();
    widget.SetParts(std::move(itemParts));
    // The template is hidden once its widget has its parts. It remains a child of the panel, so it
    // would appear in the middle of it if left active.
    item.GetGameObject().SetActive(false);
    parts.Item = &widget;
    // This part receives the carousel's row, the object that holds the items, and not the viewport
    // around it.
    parts.ParentScrollRect = carousel.Row();

    // The detail cards of the levels, one shown at a time under the carousel.
    RectTransform& infos = E::Box("BlastInfos", panel, {0, -135}, {1100, 250});
    parts.BlastInfosRect = &infos;
    // The detail template fills the whole 1100 by 250 area, so cards made from it lie exactly on
    // top of each other instead of side by side.
    RectTransform& card = E::Stretch("BlastWidgetTemplate", infos);
    E::Paint(card, SLOT);
    card.GetComponent<Image>()->SetRaycastTarget(false);
    DeckBlastLevelDetailsWidget::Parts details;
    RectTransform& detailsIcon = E::Box("BlastIcon", card, {-450, 0}, {150, 150});
    auto* detailsImage = detailsIcon.GetComponent<Image>() ? detailsIcon.GetComponent<Image>() : &detailsIcon.GetGameObject().AddComponent<Image>();
    detailsImage->SetRaycastTarget(false);
    detailsImage->SetPreserveAspect(true);
    details.BlastIcon = detailsImage;
    details.BlastLevelText = &Still(E::Label("BlastLevelText", card, {-100, 90}, {500, 50}, 32, INK));
    details.CostText = &Still(E::Label("CostText", card, {230, 90}, {220, 50}, 28, SOFT));
    details.ChargeCountText = &Still(E::Label("ChargeCountText", card, {420, 90}, {200, 50}, 28, SOFT));
    Text& description = Still(E::Label("DescriptionText", card, {80, 0}, {880, 100}, 26, INK));
    description.SetWrapText(true);
    details.DescriptionText = &description;
    Text& unlock = Still(E::Label("UnlockConditionText", card, {80, -90}, {880, 50}, 26, WARNING));
    unlock.SetWrapText(true);
    details.UnlockConditionText = &unlock;
    RectTransform& detailsLock = E::Box("Lock", card, {-450, -90}, {150, 40});
    E::Paint(detailsLock, LOCKED);
    detailsLock.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Text", detailsLock, {0, 0}, {140, 36}, 28, INK)).SetText("LOCKED");
    details.LockContainer = &detailsLock.GetGameObject();
    auto& detailsWidget = card.GetGameObject().AddComponent<DeckBlastLevelDetailsWidget>();
    detailsWidget.SetParts(std::move(details));
    parts.BlastWidgetTemplate = &detailsWidget;

    parts.CancelButton = &KeyButton("CancelButton", panel, {-200, -320}, {320, 80}, "common/cancel");
    parts.ConfirmButton = &KeyButton("ConfirmButton", panel, {200, -320}, {320, 80}, "common/confirm");
    auto& view = shade.GetGameObject().AddComponent<NewCollectionDeckSAUIController>();
    view.SetParts(std::move(parts));
    shade.GetGameObject().SetActive(false);
    return view;
}

// Builds the settings menu and the popups it leads to. The button goes on the main panel, while
// the menu and the popups go on the canvas so that they draw over the page. Their order of
// creation is their order of drawing, so moving a block up or down changes what covers what.
NewCollectionDeckContentSettingsController& BuildSettings(RectTransform& canvas, RectTransform& main, const NewCollectionDeckContentParameters& tuning) {
    NewCollectionDeckContentSettingsController::Parts parts;
    parts.SettingsBtn = &SignButton("SettingsBtn", main, {725, 335}, {130, 64}, "...");
    // The catcher lies under the menu: a tap anywhere else closes it.
    RectTransform& outside = E::Stretch("SettingsOutsideClick", canvas);
    // The image is fully transparent but still a pointer target. Without a graphic there would be
    // nothing for the tap to hit.
    outside.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto& detector = outside.GetGameObject().AddComponent<Common::UI::OutsideClickDetectionWithEvent>();
    // Hidden together with the menu at start; a stretched catcher left active would lie over the
    // whole page and take its taps.
    outside.GetGameObject().SetActive(false);
    parts.OutsideClickDetector = &detector;
    RectTransform& menu = E::Box("SettingsContainer", canvas, {630, 160}, {320, 360});
    E::Paint(menu, PANEL);
    // The detector gets the menu's rectangle to tell inside from outside, and the canvas it is
    // measured on. The menu therefore has to exist before this call, although the catcher was
    // created earlier to lie beneath it.
    detector.SetParts(&menu, canvas.GetComponent<Canvas>());
    parts.SettingsContainer = &menu.GetGameObject();
    parts.ImportBtn = &KeyButton("ImportBtn", menu, {0, 128}, {280, 70}, "collection/deck/import");
    parts.ExportBtn = &KeyButton("ExportBtn", menu, {0, 43}, {280, 70}, "collection/deck/export");
    parts.DuplicateBtn = &KeyButton("DuplicateBtn", menu, {0, -43}, {280, 70}, "collection/deck/duplicate");
    parts.DeleteBtn = &KeyButton("DeleteBtn", menu, {0, -128}, {280, 70}, "collection/deck/delete");
    menu.GetGameObject().SetActive(false);

    RectTransform& import = Popup("ImportContainer", canvas, {1000, 500}, "");
    RectTransform& importPanel = PanelOf(import);
    parts.ImportContainer = &import.GetGameObject();
    Text& base = Authored(Still(E::Label("ImportBaseMessage", importPanel, {0, 170}, {900, 70}, 30, INK)), "collection/deck/import-message");
    base.SetWrapText(true);
    parts.ImportBaseMessage = &base.GetGameObject();
    // Has the same place and size as the base message, so the two must not be shown together. The
    // popup starts with the base message active and the error hidden.
    Text& error = Authored(Still(E::Label("ImportErrorMessage", importPanel, {0, 170}, {900, 70}, 30, WARNING)), "collection/deck/import-error");
    error.SetWrapText(true);
    error.GetGameObject().SetActive(false);
    parts.ImportErrorMessage = &error.GetGameObject();
    RectTransform& field = E::Box("ImportInputField", importPanel, {0, 30}, {900, 90});
    E::Paint(field, SLOT);
    auto& input = field.GetGameObject().AddComponent<InputField>();
    // A pasted string keeps the line break it was copied with; the return key still submits.
    input.SetLineType(InputField::LineType::MultiLineSubmit);
    Text& fieldText = E::Label("Text", field, {0, 0}, {880, 80}, 26, INK);
    fieldText.SetWrapText(true);
    // Rich text is off so that the pasted string is shown character by character, with nothing in
    // it taken for markup.
    fieldText.SetSupportRichText(false);
    input.SetTextComponent(&fieldText);
    parts.ImportInputField = &input;
    parts.CancelImportBtn = &KeyButton("CancelImportBtn", importPanel, {-200, -170}, {320, 80}, "common/cancel");
    parts.ConfirmImportBtn = &KeyButton("ConfirmImportBtn", importPanel, {200, -170}, {320, 80}, "common/confirm");

    // Over the import popup, which stays open behind it.
    RectTransform& replace = Popup("ChangesAreAlreadyMadePopup", canvas, {900, 420}, "collection/deck/replace");
    parts.ChangesAreAlreadyMadePopupContainer = &replace.GetGameObject();
    parts.ChangesAreAlreadyMadeCancelBtn = &KeyButton("CancelBtn", PanelOf(replace), {-200, -140}, {320, 80}, "common/cancel");
    parts.ChangesAreAlreadyMadeConfirmBtn = &KeyButton("ConfirmBtn", PanelOf(replace), {200, -140}, {320, 80}, "common/confirm");

    RectTransform& remove = Popup("DeleteContainer", canvas, {900, 420}, "collection/deck/delete-confirm");
    parts.DeleteContainer = &remove.GetGameObject();
    parts.CancelDeleteBtn = &KeyButton("CancelDeleteBtn", PanelOf(remove), {-200, -140}, {320, 80}, "common/cancel");
    parts.ConfirmDeleteBtn = &KeyButton("ConfirmDeleteBtn", PanelOf(remove), {200, -140}, {320, 80}, "common/delete");

    RectTransform& exportPopup = Popup("ExportContainer", canvas, {1000, 500}, "collection/deck/export-message");
    RectTransform& exportPanel = PanelOf(exportPopup);
    parts.ExportContainer = &exportPopup.GetGameObject();
    RectTransform& chain = E::Box("ExportChain", exportPanel, {0, 30}, {900, 110});
    E::Paint(chain, SLOT);
    chain.GetComponent<Image>()->SetRaycastTarget(false);
    Text& chainText = Still(E::Label("ExportChainText", chain, {0, 0}, {880, 100}, 22, INK));
    chainText.SetWrapText(true);
    // As in the import field, the deck string is shown literally. A part of it read as markup
    // would vanish from view and the text would no longer match the real string.
    chainText.SetSupportRichText(false);
    parts.ExportChainText = &chainText;
    parts.CopyExportChainBtn = &KeyButton("CopyExportChainBtn", exportPanel, {-200, -170}, {320, 80}, "collection/deck/copy");
    parts.CloseExportBtn = &KeyButton("CloseExportBtn", exportPanel, {200, -170}, {320, 80}, "common/close");
    RectTransform& copied = E::Box("CopiedGroup", exportPanel, {0, -85}, {400, 50});
    auto& group = copied.GetGameObject().AddComponent<CanvasGroup>();
    // The notice is hidden by its alpha and not by deactivating it, so that the fade can be driven
    // by alpha alone. Since it remains active it must not block pointer hits.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    Authored(Still(E::Label("Text", copied, {0, 0}, {400, 50}, 28, GAUGE)), "collection/deck/copied");
    parts.CopiedGroup = &group;

    // The controller goes on the canvas, because the menu and the popups it handles are hidden and
    // shown as separate objects. The duration and the curve are plain fields set after the parts.
    auto& settings = canvas.GetGameObject().AddComponent<NewCollectionDeckContentSettingsController>();
    settings.SetParts(std::move(parts));
    settings.CopiedAnimationDuration = tuning.CopiedAnimationDuration;
    settings.CopiedCurve = tuning.CopiedCurve;
    return settings;
}

// The deck's card back below the card grid, and the panel of every offered card back with its preview.
NewCollectionCardBackController& BuildCardBack(RectTransform& canvas, RectTransform& main) {
    NewCollectionCardBackController::Parts parts;
    RectTransform& area = E::Box("CardBackArea", main, {-640, -245}, {240, 220});
    E::Paint(area, SLOT);
    // The whole area is a button, with the small edit button on top of it in the lower right
    // corner. The card back is shifted 30 to the left to leave room for that corner.
    parts.CardBackBtn = &area.GetGameObject().AddComponent<Button>();
    RectTransform& filled = E::Stretch("Filled", area);
    RectTransform& back = E::Box("DeckCardBackImg", filled, {-30, 0}, {140, 196});
    auto& backImage = back.GetGameObject().AddComponent<Image>();
    backImage.SetRaycastTarget(false);
    backImage.SetPreserveAspect(true);
    parts.DeckCardBackImg = &backImage;
    parts.DeckCardBackFilledContainer = &filled.GetGameObject();
    // Hidden until there is a card back to show, since the image has no sprite yet and would be
    // drawn as a blank box.
    filled.GetGameObject().SetActive(false);
    parts.CardBackEditBtn = &SignButton("CardBackEditBtn", area, {85, -75}, {50, 50}, "~");

    RectTransform& shade = E::Stretch("CardBackPanel", canvas);
    E::Paint(shade, SHADE);
    parts.Container = &shade.GetGameObject();
    RectTransform& panel = E::Box("Panel", shade, {0, -10}, {1400, 740});
    E::Paint(panel, PANEL);
    RectTransform& list = E::Box("CardBackList", panel, {-300, 60}, {720, 520});
    // Tiles run from the upper left, 20 apart, and keep their own 160 by 224 because the layout
    // neither sizes nor stretches them. Four tiles take 4 * 160 + 3 * 20 = 700 of the 720 width.
    auto& row = list.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetChildAlignment(TextAnchor::UpperLeft);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    parts.ContentParent = &list;
    // The tile template waits outside the row so that it never takes a place in it.
    RectTransform& tile = E::Box("CardBackTemplate", panel, {-300, -280}, {160, 224});
    CardBackWidget::Parts tileParts;
    // Lies behind the art as the tile's first child. The art is 148 by 212 in a tile of 160 by
    // 224, so a rim of 6 shows all round when this is active; made later, it would cover the
    // picture.
    RectTransform& selected = E::Stretch("Selected", tile);
    E::Paint(selected, SELECTED);
    selected.GetComponent<Image>()->SetRaycastTarget(false);
    tileParts.Selected = &selected.GetGameObject();
    RectTransform& art = E::Box("CardBackImage", tile, {0, 0}, {148, 212});
    E::Paint(art, SLOT);
    auto* artImage = art.GetComponent<Image>();
    artImage->SetPreserveAspect(true);
    tileParts.CardBackImage = artImage;
    // The art takes the tap, so unlike its neighbours its image stays a pointer target. The lock
    // and the tooltip over it are taken out of pointer hits so that they do not block it.
    tileParts.Clickable = &art.GetGameObject().AddComponent<Core::UI::Clickable>();
    RectTransform& lock = E::Box("Lock", tile, {0, 30}, {64, 64});
    E::Paint(lock, LOCKED);
    lock.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Text", lock, {0, 0}, {60, 60}, 36, INK)).SetText("X");
    tileParts.Lock = &lock.GetGameObject();
    RectTransform& tooltip = E::Box("Tooltip", tile, {0, -66}, {148, 80});
    E::Paint(tooltip, SHADE);
    tooltip.GetComponent<Image>()->SetRaycastTarget(false);
    Text& unlock = Still(E::Label("UnlockCondition", tooltip, {0, 0}, {140, 74}, 19, INK));
    unlock.SetWrapText(true);
    tileParts.UnlockCondition = &unlock;
    tileParts.Tooltip = &tooltip.GetGameObject();
    auto& widget = tile.GetGameObject().AddComponent<CardBackWidget>();
    widget.SetParts(std::move(tileParts));
    parts.CardBackPrefab = &widget;

    RectTransform& preview = E::Box("CardBackPreviewImg", panel, {400, 110}, {240, 336});
    auto& previewImage = preview.GetGameObject().AddComponent<Image>();
    previewImage.SetRaycastTarget(false);
    previewImage.SetPreserveAspect(true);
    parts.CardBackPreviewImg = &previewImage;
    parts.CardBackName = &Still(E::Label("CardBackName", panel, {400, -95}, {520, 50}, 32, INK));
    Text& desc = Still(E::Label("CardBackDesc", panel, {400, -185}, {520, 110}, 24, SOFT));
    desc.SetWrapText(true);
    parts.CardBackDesc = &desc;
    parts.ConfirmButton = &KeyButton("ConfirmButton", panel, {400, -310}, {320, 80}, "common/confirm");
    shade.GetGameObject().SetActive(false);
    auto& view = shade.GetGameObject().AddComponent<NewCollectionCardBackController>();
    view.SetParts(std::move(parts));
    return view;
}

// Builds a display-only card inside a box of the scaled size. The card keeps its built size of 300
// by 420 and is shrunk or enlarged by its local scale, so at 0.45 it covers 135 by 189, exactly
// the box.
Services::Cards::NewCardUIDisplayer& ShowcaseCard(const std::string& name, Transform& parent, Vector2 position, float scale) {
    // Static storage keeps this one settings object alive until the program ends, so it outlives
    // the cards built with it.
    static const Services::Cards::CardViewSettings SHOWCASE_SETTINGS{};
    RectTransform& box = E::Box(name, parent, position, {300 * scale, 420 * scale});
    // Only shown: a tap goes to the edit button under it.
    box.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("Card", box, SHOWCASE_SETTINGS);
    card.GetTransform().SetLocalScale({scale, scale, 1});
    // The showcase paints the card's artwork alone: the face's other parts would stay blank white boxes.
    const auto& parts = card.GetParts();
    // Without a data container or an artwork the face is left as it was built. Otherwise the
    // container's direct children are compared with the artwork by identity, so the artwork has to
    // sit directly under the container: nested deeper, the branch holding it would be hidden too.
    if (auto* data = parts.DataContainer.Get(); data && parts.Art.Get()) {
        const GameObject& art = parts.Art.Get()->GetGameObject();
        for (int i = 0; i < data->GetTransform().ChildCount(); ++i) {
            GameObject& child = data->GetTransform().GetChild(i).GetGameObject();
            if (&child != &art) child.SetActive(false);
        }
    }
    return card;
}

// The showcased card beside the card back, and the list of the deck's cards it is picked from.
void BuildShowcase(RectTransform& canvas, RectTransform& main, NewCollectionDeckContentController::Parts& parts) {
    RectTransform& area = E::Box("FavoriteCardArea", main, {220, -245}, {240, 220});
    E::Paint(area, SLOT);
    parts.FavoriteCardMainEditBtn = &area.GetGameObject().AddComponent<Button>();
    RectTransform& empty = E::Stretch("Empty", area);
    Still(E::Label("Plus", empty, {-20, 0}, {120, 120}, 72, SOFT)).SetText("+");
    parts.FavoriteCardEmptyStateContainer = &empty.GetGameObject();
    RectTransform& filled = E::Stretch("Filled", area);
    parts.FavoriteCardDisplayer = &ShowcaseCard("FavoriteCardDisplayer", filled, {-30, 0}, SHOWCASE_SCALE);
    parts.FavoriteCardFilledStateContainer = &filled.GetGameObject();
    // The area starts in its empty state with the plus sign showing; the filled side waits until a
    // card is set.
    filled.GetGameObject().SetActive(false);
    parts.FavoriteCardEditBtn = &SignButton("FavoriteCardEditBtn", area, {85, -75}, {50, 50}, "~");

    RectTransform& shade = E::Stretch("FavoriteCardSelection", canvas);
    E::Paint(shade, SHADE);
    parts.FavoriteCardSelectionContainer = &shade.GetGameObject();
    RectTransform& panel = E::Box("Panel", shade, {0, -10}, {1500, 760});
    E::Paint(panel, PANEL);
    Authored(Still(E::Label("Title", panel, {-200, 335}, {1000, 60}, 36, INK)), "collection/deck/showcase");
    parts.CloseFavoriteCardSelectionBtn = &SignButton("CloseFavoriteCardSelectionBtn", panel, {690, 330}, {80, 70}, "X");

    // Five cells a row; the list scrolls when the deck has more than two rows.
    const Vector2 listSize{SELECTION_COLUMNS * SELECTION_CELL.x + (SELECTION_COLUMNS - 1) * 20.0f + 20, 640};
    RectTransform& view = E::Box("FavoriteCardList", panel, {-230, -30}, listSize);
    // A transparent image gives the list something to hit, so that a drag can also begin in a gap
    // between cards.
    view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVertical(view, listSize);
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(SELECTION_CELL);
    grid.SetSpacing({20, 20});
    grid.SetPadding({10, 10, 10, 10});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(SELECTION_COLUMNS);
    RectTransform& cell = E::Box("EntryTemplate", content, {0, 0}, SELECTION_CELL);
    // Anchored to the content's top left corner, so a cell keeps its distance from the top when
    // the content grows for more rows.
    cell.SetAnchors({0, 1}, {0, 1});
    auto& entry = cell.GetGameObject().AddComponent<CardForSelectionPoolEntry>();
    auto& card = Services::Cards::CardViewTemplates::BuildForSelection("Card", cell);
    // The selection view marks its card with an empty container: a bar above and below the card show it.
    if (auto* selected = card.GetParts().SelectedContainer.Get())
        for (const float y : {SELECTION_CELL.y * 0.5f - 6, -SELECTION_CELL.y * 0.5f + 6}) {
            RectTransform& bar = E::Box("Bar", selected->GetTransform(), {0, y}, {SELECTION_CELL.x, 12});
            E::Paint(bar, SELECTED);
            bar.GetComponent<Image>()->SetRaycastTarget(false);
        }
    entry.Displayer = &card;
    // The entry gets the card's own object as its content, separate from the cell that the grid
    // places.
    entry.SetContent(&card.GetGameObject());
    auto& pool = view.GetGameObject().AddComponent<NewCollectionDeckContentFavoriteCardPoolContainer>();
    pool.SetTemplate(&entry);
    parts.FavoriteCardPooler = &pool;
    parts.FavoriteCardPreviewDisplayer = &ShowcaseCard("FavoriteCardPreviewDisplayer", panel, {500, -30}, PREVIEW_SCALE);
    shade.GetGameObject().SetActive(false);

    // Made after the picker, so it draws over it.
    RectTransform& none = Popup("NoCardsForShowcasedSelectionPopup", canvas, {900, 380}, "collection/deck/showcase-no-cards");
    parts.NoCardsForShowcasedSelectionPopupContainer = &none.GetGameObject();
    parts.CloseNoCardsForShowcasedSelectionPopupBtn = &KeyButton("CloseNoCardsBtn", PanelOf(none), {0, -120}, {320, 80}, "common/close");
}

// Reads the tuning from the read-only data folder. If loading gives nothing, the struct's built-in
// defaults are used as a whole, so the page is still built; values from a rejected file are never
// mixed in.
NewCollectionDeckContentParameters DeckContentTuning() {
    const std::string path = Application::ReadOnlyDataPath() + "/" + std::string(NewCollectionDeckContentParameters::FILE);
    return NewCollectionDeckContentParameters::Load(path).value_or(NewCollectionDeckContentParameters{});
}

// The scene's build function. The page's controller gets its parts in one move, so whatever fills
// them (the slots, the popups, the showcase, the wheel) comes first. The panels with controllers
// of their own follow, and the installer comes last because it needs all the views.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionDeckContentScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    const NewCollectionDeckContentParameters tuning = DeckContentTuning();
    NewCollectionDeckContentController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = E::Box("MainContainer", canvas, {0, -10}, {1600, 760});
    E::Paint(main, PANEL);
    // The panel is only a background, so its bare areas do not take the pointer.
    main.GetComponent<Image>()->SetRaycastTarget(false);

    RectTransform& name = E::Box("DeckNameInput", main, {-450, 335}, {620, 64});
    E::Paint(name, SLOT);
    auto& input = name.GetGameObject().AddComponent<InputField>();
    Text& nameText = E::Label("Text", name, {0, 0}, {600, 56}, 34, INK);
    // The field shows the stored name as it is, markup included.
    nameText.SetSupportRichText(false);
    input.SetTextComponent(&nameText);
    parts.DeckNameInput = &input;
    parts.DeckPowerText = &Still(E::Label("DeckPowerText", main, {20, 335}, {260, 56}, 34, INK));
    parts.CardCountText = &Still(E::Label("CardCountText", main, {300, 335}, {200, 56}, 34, INK));
    RectTransform& warning = E::Box("CardCountWarning", main, {430, 335}, {44, 44});
    E::Paint(warning, WARNING);
    warning.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Text", warning, {0, 0}, {40, 40}, 30, INK)).SetText("!");
    // Hidden at start, so the page does not warn before a card count is known.
    warning.GetGameObject().SetActive(false);
    parts.CardCountWarning = &warning;
    Button& openStats = SignButton("OpenStatsBtn", main, {565, 335}, {170, 64}, "i");

    const Vector2 gridSize{COLUMNS * SQUARE + (COLUMNS - 1) * GAP, 3 * SQUARE + 2 * GAP};
    RectTransform& cardsView = E::Box("CardsScroll", main, GRID_CENTRE, gridSize);
    cardsView.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    // Clips the slots to the view, so that anything scrolled or laid out beyond the three rows is
    // not drawn over the controls around it.
    cardsView.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& grid = E::Stretch("CardSlots", cardsView);
    auto& cardsScroll = cardsView.GetGameObject().AddComponent<Core::Scenes::Common::UI::ExtendedScrollRect>();
    cardsScroll.SetViewport(&cardsView);
    cardsScroll.SetContent(&grid);
    cardsScroll.SetHorizontal(false);
    parts.CardsScroll = &cardsScroll;
    // Slots are filled row by row from the top left, and a slot's place in the list is its index.
    // Index 13 gives column 3, row 1, so x = -1.5 * 114 = -171 and y = 0. The 4.5 and the 1.0
    // centre ten columns and three rows; a different column count needs a different offset.
    for (int i = 0; i < NewCollectionDeckContentController::SLOT_COUNT; ++i) {
        const int column = i % COLUMNS;
        const int row = i / COLUMNS;
        const Vector2 position{(static_cast<float>(column) - 4.5f) * (SQUARE + GAP), (1.0f - static_cast<float>(row)) * (SQUARE + GAP)};
        RectTransform& slot = E::Box("CardSlot" + std::to_string(i), grid, position, {SQUARE, SQUARE});
        E::Paint(slot, SLOT);
        slot.GetComponent<Image>()->SetRaycastTarget(false);
        auto& square = Services::Cards::CardViewTemplates::BuildSquare("Card", slot);
        // The view keeps its built size of 160 and is scaled by 104 / 160 = 0.65 to fill the slot
        // exactly.
        square.GetTransform().SetLocalScale({SQUARE_SCALE, SQUARE_SCALE, 1});
        auto& widget = slot.GetGameObject().AddComponent<NewCollectionDeckCardSlotWidget>();
        widget.SetCardDisplayer(&square);
        parts.CardSlots.emplace_back(&widget);
    }
    parts.OpenCardsEditionBtn = &KeyButton("OpenCardsEditionBtn", main, {-215, -195}, {420, 70}, "collection/deck/edit-cards");
    parts.HeptagramBtn = &KeyButton("HeptagramBtn", main, {-215, -290}, {420, 70}, "collection/deck/elements");
    BuildBlastSlots(main, parts);

    RectTransform& full = Popup("DeckListFullPopup", canvas, {900, 380}, "collection/deck-list/full");
    parts.DeckListFullPopupContainer = &full.GetGameObject();
    parts.CloseDeckListFullBtn = &KeyButton("CloseDeckListFullBtn", PanelOf(full), {0, -120}, {320, 80}, "common/close");
    RectTransform& locked = Popup("DeckLockedPopup", canvas, {900, 380}, "collection/deck/locked");
    parts.DeckLockedPopupContainer = &locked.GetGameObject();
    parts.CloseDeckLockedPopupBtn = &KeyButton("CloseDeckLockedPopupBtn", PanelOf(locked), {0, -120}, {320, 80}, "common/close");

    BuildShowcase(canvas, main, parts);
    // The wheel comes from the shared page builder, which also returns its shade and the click on
    // that shade. Those two go to the page's controller, while the wheel's own view is passed to
    // the installer.
    const auto wheel = PageElements::BuildElementWheel(canvas);
    parts.HeptagramContainer = &wheel.Shade;
    parts.HeptagramBackgroundBtn = &wheel.ShadeClick;
    auto& heptagram = wheel.View;
    auto& view = canvas.GetGameObject().AddComponent<NewCollectionDeckContentController>();
    // After this move the local parts are spent: a field set further down would never reach the
    // controller.
    view.SetParts(std::move(parts));
    auto& settings = BuildSettings(canvas, main, tuning);
    auto& stats = BuildStatistics(canvas, openStats);
    auto& blasts = BuildBlastPanel(canvas, tuning);
    auto& cardBacks = BuildCardBack(canvas, main);
    // A refusal can come while a panel is open (a blast save): the page's own popups draw over the panels.
    full.GetTransform().SetAsLastSibling();
    locked.GetTransform().SetAsLastSibling();
    // The handles point at components that already exist, so this has to stay after the last
    // builder. The installer then owns the set of views through the shared pointer given to the
    // scene.
    NewCollectionDeckContentInstaller::Views views{Handle<NewCollectionDeckContentController>(&view), Handle<NewCollectionDeckSAUIController>(&blasts),
                                                   Handle<NewCollectionDeckContentStatisticsController>(&stats),
                                                   Handle<NewCollectionDeckContentSettingsController>(&settings),
                                                   Handle<NewCollectionCardBackController>(&cardBacks),
                                                   Handle<Play::Branches::UI::Heptagram::View::PlayHeptagramController>(&heptagram)};
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionDeckContentInstaller>(std::move(views))));
}

}  // namespace DeckContentSceneLayout

void NewCollectionDeckContentScene::Register(SceneManager& scenes) {
    // The check by scene name makes repeated calls harmless: a second call finds the scene and
    // does nothing. The build function is only passed along here, not run.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_DECK_CONTENT_SCENE)) scenes.Register(std::string(PATH), DeckContentSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
