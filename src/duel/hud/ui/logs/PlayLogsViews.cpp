/*
 * Builds the whole duel menu in code: a shaded panel with a scrolling history, a set of hidden
 * template rows, and the header and footer bars. The helpers make the pieces the rows share, and
 * Build assembles them from the outside in, filling two Parts structures as it goes. One goes to
 * the content controller on the panel, the other to the layout controller on the menu root. Both
 * controllers are returned to the caller in Built. Positions are offsets from the parent's middle,
 * so a change to one box can make it overlap its neighbours.
 */
#include "duel/hud/ui/logs/PlayLogsViews.h"

#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/hud/ui/logs/PlayLogsContentController.h"
#include "duel/hud/ui/logs/PlayLogsLayoutController.h"
#include "duel/hud/ui/logs/PlayLogsWidgets.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "ui/Clickable.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs {

namespace {

using E = Context::OverlayElements;
using namespace View::Widgets;
using Platform::Color;
using Platform::RectTransform;

constexpr Color LOG_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color LOG_PANEL{0.05f, 0.04f, 0.1f, 0.94f};
constexpr Color LOG_CELL{1.0f, 1.0f, 1.0f, 0.85f};
// Shrinks a 300 by 420 card to 90 by 126 for a history row.
constexpr float CARD_SCALE = 0.3f;

// Pictures ignore the pointer by default, so decoration cannot block scrolling or clicks; the few
// that must catch it switch raycasts back on after the call.
Platform::Image& LogPicture(RectTransform& rect, Color color = Color::White()) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Platform::Text& LogLabel(const char* name, RectTransform& parent, Platform::Vector2 position, Platform::Vector2 size, float fontSize) {
    Platform::Text& text = E::Label(name, parent, position, size, fontSize, LOG_INK);
    // Text lies over buttons and the scroll area, so it must let the pointer through as well.
    text.SetRaycastTarget(false);
    return text;
}

// One hidden template row: its background, and the row size the container's layout reads.
RectTransform& LogRow(const char* name, RectTransform& templates, Platform::Image*& background) {
    // The row size goes to both the box and the LayoutElement from the same constants; the two
    // must stay equal.
    RectTransform& row = E::Box(name, templates, {0.0f, 0.0f}, {PlayLogsViews::ENTRY_WIDTH, PlayLogsViews::ENTRY_HEIGHT});
    auto& element = row.GetGameObject().AddComponent<Platform::LayoutElement>();
    element.SetPreferredWidth(PlayLogsViews::ENTRY_WIDTH);
    element.SetPreferredHeight(PlayLogsViews::ENTRY_HEIGHT);
    // Made before the row's other children so that it lies behind them. The pointer goes back
    // through the reference parameter, as the widget that stores it does not exist yet.
    background = &LogPicture(E::Stretch("Background", row));
    return row;
}

Core::Services::Cards::NewCardUIDisplayer& LogCard(const char* name, RectTransform& row, float x) {
    // Static, so one default object serves all the cards and stays valid after this call returns.
    static const Core::Services::Cards::CardViewSettings LOG_CARD_SETTINGS{};
    // The box has the reduced size already, so just the card inside is scaled. Scaling the box too
    // would shrink the card twice, to 0.09.
    RectTransform& box = E::Box(name, row, {x, 0.0f}, {300.0f * CARD_SCALE, 420.0f * CARD_SCALE});
    // One group over the box turns off raycasts for the whole card, whatever BuildNewCard puts in
    // it.
    box.GetGameObject().AddComponent<Platform::CanvasGroup>().SetBlocksRaycasts(false);
    auto& card = Core::Services::Cards::CardViewTemplates::BuildNewCard("Card", box, LOG_CARD_SETTINGS);
    card.GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, 1.0f});
    return card;
}

PlayLogsGridWidget& LogGrid(RectTransform& row, float x) {
    constexpr float CELL = 26.0f;
    // Four cells at a pitch of 26 plus 6 make 110. Cells are 22 wide, so there are gaps of 4
    // between them and a rim of 5 around them.
    RectTransform& root = E::Box("Grid", row, {x, 0.0f}, {CELL * 4.0f + 6.0f, CELL * 4.0f + 6.0f});
    LogPicture(E::Stretch("Frame", root), {0.0f, 0.0f, 0.0f, 0.5f});
    auto& grid = root.GetGameObject().AddComponent<PlayLogsGridWidget>();
    // The top row first, as the entries index it.
    for (int row_ = 0; row_ < 4; ++row_)
        for (int column = 0; column < 4; ++column) {
            // Offsets are counted from the grid's middle, with y pointing up. Row 1, column 2
            // gives index 6 at (13, 13); row 0, column 0 gives index 0 at (-39, 39).
            RectTransform& cell = E::Box("Cell" + std::to_string(row_ * 4 + column), root,
                                         {(static_cast<float>(column) - 1.5f) * CELL, (1.5f - static_cast<float>(row_)) * CELL},
                                         {CELL - 4.0f, CELL - 4.0f});
            // Appended in loop order, so the position in Children equals row * 4 + column.
            // Swapping the loops would break that.
            grid.Children.emplace_back(&LogPicture(cell, LOG_CELL));
        }
    return grid;
}

// Builds a row that shows a change from a left value to a right one. W can be any component with
// Background, Title, ValuesBackground, Left and Right members; the caller adds whatever else its
// widget needs.
template <class W>
W& ValuesRow(const char* name, RectTransform& templates) {
    Platform::Image* background = nullptr;
    RectTransform& row = LogRow(name, templates, background);
    auto& widget = row.GetGameObject().AddComponent<W>();
    widget.Background = background;
    widget.Title = &LogLabel("Title", row, {-60.0f, 40.0f}, {560.0f, 50.0f}, 28.0f);
    RectTransform& values = E::Box("Values", row, {-60.0f, -25.0f}, {360.0f, 60.0f});
    widget.ValuesBackground = &LogPicture(values);
    widget.Left = &LogLabel("Left", values, {-100.0f, 0.0f}, {150.0f, 56.0f}, 30.0f);
    // The arrow never changes, so no pointer to it is kept.
    LogLabel("Arrow", values, {0.0f, 0.0f}, {40.0f, 56.0f}, 30.0f).SetText(">");
    widget.Right = &LogLabel("Right", values, {100.0f, 0.0f}, {150.0f, 56.0f}, 30.0f);
    // The row is switched off itself, besides lying under the inactive Templates box.
    row.GetGameObject().SetActive(false);
    return widget;
}

}  // namespace

PlayLogsViews::Built PlayLogsViews::Build(RectTransform& canvas) {
    Built built;
    // The menu root stays active and carries the layout controller; the panel below it is what
    // gets switched on and off.
    RectTransform& menu = E::Stretch("LogsMenu", canvas);
    RectTransform& panel = E::Stretch("Logs", menu);
    // Takes the pointer off the duel while the menu shows.
    LogPicture(E::Stretch("Shade", panel), {0.0f, 0.0f, 0.0f, 0.55f}).SetRaycastTarget(true);
    RectTransform& content = E::Box("Content", panel, {0.0f, 0.0f}, {920.0f, 700.0f});
    // Fades the history as one piece; it is fetched again below as ContentGroup.
    content.GetGameObject().AddComponent<Platform::CanvasGroup>();
    LogPicture(E::Stretch("Background", content), LOG_PANEL);

    // Smaller than the content by 20 each way, which leaves a border of 10 on all sides.
    RectTransform& viewport = E::Box("Viewport", content, {0.0f, 0.0f}, {900.0f, 680.0f});
    viewport.GetGameObject().AddComponent<Platform::RectMask2D>();
    // Almost invisible, yet needed as a raycast target: it lets a drag that starts between rows
    // still reach the scroll view.
    LogPicture(viewport, {0.0f, 0.0f, 0.0f, 0.01f}).SetRaycastTarget(true);
    auto& scroll = viewport.GetGameObject().AddComponent<Platform::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    RectTransform& container = RectTransform::Create("Container", viewport);
    // Stretched along the viewport's top edge with the pivot on top, so the list keeps its upper
    // end fixed and grows downwards.
    container.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    container.SetPivot({0.5f, 1.0f});
    // A width of 0 means the full viewport width, since the anchors are stretched. The height is
    // just a start value that the fitter replaces.
    container.SetSizeDelta({0.0f, 680.0f});
    auto& layout = container.GetGameObject().AddComponent<Platform::VerticalLayoutGroup>();
    layout.SetPadding({20, 20, 10, 10});
    layout.SetSpacing(10);
    // Control and expansion are off in both directions, so rows keep the size they were built with
    // and are merely stacked.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(Platform::TextAnchor::UpperCenter);
    auto& fitter = container.GetGameObject().AddComponent<Platform::ContentSizeFitter>();
    // The height follows the rows, which gives the scroll view its range as the history grows. The
    // width is left to the anchors.
    fitter.SetVerticalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&container);

    View::PlayLogsContentController::Parts parts;
    parts.Container = container;

    // The lobby's options stay the last row: entries go in before it.
    RectTransform& options = E::Box("CustomOptions", container, {0.0f, 0.0f}, {ENTRY_WIDTH, 260.0f});
    auto& optionsElement = options.GetGameObject().AddComponent<Platform::LayoutElement>();
    optionsElement.SetPreferredWidth(ENTRY_WIDTH);
    optionsElement.SetPreferredHeight(260.0f);
    LogPicture(E::Stretch("Background", options), {0.1f, 0.09f, 0.18f, 1.0f});
    auto& optionsWidget = options.GetGameObject().AddComponent<PlayLogsCustomOptionsWidget>();
    // The text is 40 narrower and 20 lower than its row, leaving margins of 20 at the sides and 10
    // above and below.
    Platform::Text& optionsText = LogLabel("Text", options, {0.0f, 0.0f}, {ENTRY_WIDTH - 40.0f, 240.0f}, 26.0f);
    optionsText.SetAlignment(Platform::TextAnchor::MiddleLeft);
    optionsWidget.Text = &optionsText;
    // Hidden from the start, so a duel without custom options shows no empty box.
    options.GetGameObject().SetActive(false);
    parts.CustomOptions = optionsWidget;

    RectTransform& templates = E::Box("Templates", panel, {0.0f, 0.0f}, {ENTRY_WIDTH, ENTRY_HEIGHT});
    // Keeps the templates out of sight even while the panel around them is shown.
    templates.GetGameObject().SetActive(false);

    {
        // Each row is built in its own block so that background, row and widget can be named again
        // in the next.
        Platform::Image* background = nullptr;
        RectTransform& row = LogRow("CardEntry", templates, background);
        auto& widget = row.GetGameObject().AddComponent<PlayLogsCardWidget>();
        widget.Background = background;
        widget.Card = LogCard("Card", row, -360.0f);
        // The title spans -270 to 230, between the card, which ends at -315, and the grid, which
        // starts at 295.
        widget.Title = &LogLabel("Title", row, {-20.0f, 0.0f}, {500.0f, 120.0f}, 28.0f);
        widget.Grid = LogGrid(row, 350.0f);
        row.GetGameObject().SetActive(false);
        parts.CardTemplate = widget;
    }
    {
        auto& widget = ValuesRow<PlayLogsCardPowerUpdateWidget>("CardPowerUpdateEntry", templates);
        // ValuesRow returns the widget and not its row, so the rect is fetched from the widget's
        // object to hang the card on it.
        widget.Card = LogCard("Card", *widget.GetGameObject().template GetComponent<RectTransform>(), -360.0f);
        parts.CardPowerUpdateTemplate = widget;
    }
    // Damage and playable power show two values and no card, so the shared row is complete as it
    // is.
    parts.DamageTemplate = ValuesRow<PlayLogsDamageWidget>("DamageEntry", templates);
    parts.PlayablePowerTemplate = ValuesRow<PlayLogsPlayablePowerWidget>("PlayablePowerEntry", templates);
    {
        Platform::Image* background = nullptr;
        RectTransform& row = LogRow("SwapTurnEntry", templates, background);
        auto& widget = row.GetGameObject().AddComponent<PlayLogsSwapTurnWidget>();
        widget.Background = background;
        // Centred and wide, as this row has no picture to leave room for.
        widget.Title = &LogLabel("Title", row, {0.0f, 0.0f}, {800.0f, 120.0f}, 34.0f);
        row.GetGameObject().SetActive(false);
        parts.SwapTurnTemplate = widget;
    }
    {
        Platform::Image* background = nullptr;
        RectTransform& row = LogRow("FieldEntry", templates, background);
        auto& widget = row.GetGameObject().AddComponent<PlayLogsFieldWidget>();
        widget.Background = background;
        widget.Icon = &LogPicture(E::Box("Icon", row, {-360.0f, 0.0f}, {90.0f, 90.0f}));
        widget.Title = &LogLabel("Title", row, {60.0f, 0.0f}, {680.0f, 120.0f}, 28.0f);
        row.GetGameObject().SetActive(false);
        parts.FieldTemplate = widget;
    }
    {
        Platform::Image* background = nullptr;
        RectTransform& row = LogRow("AffinityEntry", templates, background);
        auto& widget = row.GetGameObject().AddComponent<PlayLogsAffinityWidget>();
        widget.Background = background;
        // From left to right: a card at -405 to -315, the icon at -290 to -230, the second card at
        // -205 to -115, and the title from -90 on.
        widget.LeftCardView = LogCard("LeftCard", row, -360.0f);
        widget.Icon = &LogPicture(E::Box("Icon", row, {-260.0f, 0.0f}, {60.0f, 60.0f}));
        widget.RightCardView = LogCard("RightCard", row, -160.0f);
        widget.Title = &LogLabel("Title", row, {160.0f, 0.0f}, {500.0f, 120.0f}, 28.0f);
        row.GetGameObject().SetActive(false);
        parts.AffinityTemplate = widget;
    }
    {
        Platform::Image* background = nullptr;
        RectTransform& row = LogRow("AttackEntry", templates, background);
        auto& widget = row.GetGameObject().AddComponent<PlayLogsAttackWidget>();
        widget.Background = background;
        widget.Card = LogCard("Card", row, -360.0f);
        widget.Title = &LogLabel("Title", row, {-20.0f, 40.0f}, {500.0f, 50.0f}, 28.0f);
        // Spans -210 to -30, and the result box -10 to 290, so a gap of 20 separates them. Each
        // has a background of its own that the widget can colour separately.
        RectTransform& inegality = E::Box("InegalityBox", row, {-120.0f, -25.0f}, {180.0f, 56.0f});
        widget.InegalityBackground = &LogPicture(inegality);
        widget.Inegality = &LogLabel("Inegality", inegality, {0.0f, 0.0f}, {170.0f, 52.0f}, 30.0f);
        RectTransform& result = E::Box("ResultBox", row, {140.0f, -25.0f}, {300.0f, 56.0f});
        widget.ResultBackground = &LogPicture(result);
        widget.Result = &LogLabel("Result", result, {0.0f, 0.0f}, {290.0f, 52.0f}, 26.0f);
        row.GetGameObject().SetActive(false);
        parts.AttackTemplate = widget;
    }
    {
        Platform::Image* background = nullptr;
        RectTransform& row = LogRow("BlastEntry", templates, background);
        auto& widget = row.GetGameObject().AddComponent<PlayLogsBlastWidget>();
        widget.Background = background;
        RectTransform& blast = E::Box("Blast", row, {-360.0f, 0.0f}, {100.0f, 100.0f});
        auto& icon = LogPicture(E::Stretch("Icon", blast));
        Platform::Text& level = LogLabel("Level", blast, {30.0f, -35.0f}, {40.0f, 36.0f}, 24.0f);
        auto& blastWidget = blast.GetGameObject().AddComponent<Core::Scenes::Common::UI::Gameplay::BlastWidget>();
        // This row supplies an icon and a level; the three other parts are passed as null.
        blastWidget.SetParts(&icon, &level, nullptr, nullptr, nullptr);
        widget.Blast = blastWidget;
        widget.Title = &LogLabel("Title", row, {-20.0f, 0.0f}, {500.0f, 120.0f}, 28.0f);
        widget.Grid = LogGrid(row, 350.0f);
        row.GetGameObject().SetActive(false);
        parts.BlastTemplate = widget;
    }

    auto& controller = panel.GetGameObject().AddComponent<View::PlayLogsContentController>();
    // Handed over once all the templates are set. The structure is moved from, so nothing may read
    // parts after this.
    controller.SetParts(std::move(parts));
    built.Content = controller;

    View::PlayLogsLayoutController::Parts menuParts;
    menuParts.Container = panel;
    menuParts.ContentGroup = content.GetGameObject().GetComponent<Platform::CanvasGroup>();
    RectTransform& header = RectTransform::Create("Header", panel);
    // Tied to the top edge over its full width, which is what makes the vertical pivot slide the
    // bar in and out.
    header.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header.SetSizeDelta({0.0f, 150.0f});
    LogPicture(E::Stretch("Background", header), {0.08f, 0.07f, 0.16f, 1.0f});
    // Lies directly under the bar: 95 is half the bar's 150 plus half the shadow's 40.
    menuParts.HeaderShadow = &LogPicture(E::Box("Shadow", header, {0.0f, -95.0f}, {1920.0f, 40.0f}), {0.0f, 0.0f, 0.0f, 1.0f});
    RectTransform& close = E::Box("Quit", header, {840.0f, 0.0f}, {110.0f, 110.0f});
    // Raycasts go back on, as the Clickable on this box needs something for the pointer to hit.
    LogPicture(close, {0.3f, 0.28f, 0.42f, 1.0f}).SetRaycastTarget(true);
    LogLabel("Cross", close, {0.0f, 0.0f}, {100.0f, 100.0f}, 56.0f).SetText("X");
    menuParts.QuitClickable = close.GetGameObject().AddComponent<Core::UI::Clickable>();
    // The closed position, with the bar just above the screen; the layout controller sets the same
    // pivot y when it receives its parts.
    header.SetPivot({0.5f, 0.0f});
    menuParts.Header = header;
    RectTransform& footer = RectTransform::Create("Footer", panel);
    // The mirror image of the header: tied to the bottom edge, shadow above, and closed at pivot y
    // 1.
    footer.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    footer.SetSizeDelta({0.0f, 150.0f});
    LogPicture(E::Stretch("Background", footer), {0.08f, 0.07f, 0.16f, 1.0f});
    menuParts.FooterShadow = &LogPicture(E::Box("Shadow", footer, {0.0f, 95.0f}, {1920.0f, 40.0f}), {0.0f, 0.0f, 0.0f, 1.0f});
    // Makes the coloured, clickable box of a footer button. At x -300 and 300 with a width of 420,
    // the two leave 180 between them.
    const auto menuButton = [&](const char* name, float x, Color color) -> RectTransform& {
        RectTransform& box = E::Box(name, footer, {x, 0.0f}, {420.0f, 100.0f});
        LogPicture(box, color).SetRaycastTarget(true);
        return box;
    };
    RectTransform& settings = menuButton("Settings", -300.0f, {0.3f, 0.28f, 0.42f, 1.0f});
    LogLabel("Label", settings, {0.0f, 0.0f}, {400.0f, 90.0f}, 36.0f).SetText("SETTINGS");
    menuParts.SettingsButton = settings.GetGameObject().AddComponent<Platform::Button>();
    RectTransform& surrender = menuButton("Surrender", 300.0f, {0.62f, 0.16f, 0.18f, 1.0f});
    // Left without text, because the wording depends on the player's role and is set later through
    // SetSurrenderButtonText.
    menuParts.SurrenderButtonText = &LogLabel("Label", surrender, {0.0f, 0.0f}, {400.0f, 90.0f}, 36.0f);
    menuParts.SurrenderButton = surrender.GetGameObject().AddComponent<Platform::Button>();
    footer.SetPivot({0.5f, 1.0f});
    menuParts.Footer = footer;
    // Put on the root and not on the panel, so that switching the panel off does not also switch
    // off the component that has to reopen it.
    auto& layoutView = menu.GetGameObject().AddComponent<View::PlayLogsLayoutController>();
    // Closed until the header's log button opens it; the history fills meanwhile.
    layoutView.SetParts(std::move(menuParts));
    built.Layout = layoutView;
    return built;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs
