/*
 * Builds the profile scene's whole object tree in code and hands its controllers to the installer.
 * Register stores Build with the scene manager; Build lays down the canvas and calls one builder
 * per area: header, cosmetics pages, duel history, set carousel and collection statistics. The
 * area builders create their objects, collect handles to them in a Parts struct and pass that to a
 * controller with SetParts. Build gathers the controllers in one Views struct, which the installer
 * receives last. Children created later lie over earlier siblings, so the order of the calls is
 * also the stacking order. Much is built inactive and waits for a controller to show it.
 */
#include "profile/NewProfileScene.h"

#include <memory>
#include <string>
#include <vector>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/NewProfileInstaller.h"
#include "profile/ui/CosmeticPoolContainer.h"
#include "profile/ui/EmoteSlotWidget.h"
#include "profile/ui/MatchHistoryUIController.h"
#include "profile/ui/MatchPoolContainer.h"
#include "profile/ui/MatchWidget.h"
#include "profile/ui/NewProfileCollectionStatsWidget.h"
#include "profile/ui/NewProfileCosmeticPopupUIController.h"
#include "profile/ui/NewProfileEditionUIController.h"
#include "profile/ui/NewProfileEmotePopupUIController.h"
#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"
#include "profile/ui/NewProfileSetSelectionUIController.h"
#include "profile/ui/NewProfileSetSelectionWidget.h"
#include "profile/ui/NewProfileSetStatsUIController.h"
#include "profile/ui/NewProfileUIController.h"
#include "profile/ui/ProfileCosmeticWidget.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/pointer/MultiToggleSwitch.h"
#include "ui/pooling/PoolScrollRect.h"
#include "ui/widgets/CarouselController.h"
#include "ui/widgets/LobbyDropdown.h"
#include "ui/widgets/OutsideClickDetectionWithEvent.h"
#include "ui/widgets/ToggleSwitch.h"
#include "ui/widgets/Tooltip.h"

namespace VMR::Core::Scenes::Transition::Profile {

namespace NewProfileSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;

constexpr Color BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color PANEL{0.12f, 0.15f, 0.21f, 1.0f};
constexpr Color TRACK{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color GAUGE{0.05f, 0.88f, 0.96f, 1.0f};
constexpr Color MARK{0.98f, 0.76f, 0.18f, 1.0f};
// The one translucent colour of the palette: the art stays visible under a cell's lock, and the
// page stays visible under the shade of a video preview.
constexpr Color LOCK{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color DOT{0.91f, 0.22f, 0.22f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
// Both the grid layout's cell size and the base for the insets and the tooltip offset in
// CellTemplate, so a new size carries through to all of them.
constexpr Vector2 CELL{170, 170};
// Five cells of 170 with four gaps of 20 take 930, which fits the 950 wide grids of the pages; a
// sixth column would need 1120.
constexpr int COLUMNS = 5;

// A label never takes a tap, so it can lie over a button or a clickable without blocking it. An
// empty text is not set at all: such labels are the ones handed to a controller or widget to fill.
Text& Words(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color, const std::string& text = "") {
    Text& label = E::Label(std::move(name), parent, position, size, fontSize, color);
    label.SetRaycastTarget(false);
    if (!text.empty()) label.SetText(text);
    return label;
}

// A painted box that lets taps through. Callers that need it hit, such as the menu, the emote
// slots and the dropdown, turn the raycast target on again afterwards. Paint has to run first,
// since the Image is then looked up and used without a null check.
RectTransform& Plate(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    rect.GetComponent<Image>()->SetRaycastTarget(false);
    return rect;
}

// No sprite is set here; whoever receives the image supplies it. With the aspect preserved, art of
// another shape is fitted inside the box instead of stretched to it.
Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// The raycast target of the painted image is left alone here, unlike in Plate: the button needs a
// graphic that can be hit, because its label takes no taps.
Button& Press(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Words("Label", rect, {0, 0}, size, 26, INK, label);
    return rect.GetGameObject().AddComponent<Button>();
}

// The image is fully clear and exists only to be hit. Being clear, it lets the switch's handle
// show through from beneath the label.
Core::UI::Clickable& Choice(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    rect.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    Words("Label", rect, {0, 0}, size, 24, INK, label);
    return rect.GetGameObject().AddComponent<Core::UI::Clickable>();
}

// A grid cell: the item's art, its lock, its selection rim and the tooltip its hover shows.
Service::CosmeticPoolEntry& CellTemplate(Transform& content) {
    // The root carries the pool entry, the widget and the tooltip, while the visible cell is a
    // child of it. Only that child is given to SetContent, so the two must stay separate objects.
    RectTransform& root = E::Box("EntryTemplate", content, {0, 0}, CELL);
    root.SetAnchors({0, 1}, {0, 1});
    auto& entry = root.GetGameObject().AddComponent<Service::CosmeticPoolEntry>();
    RectTransform& body = E::Stretch("Cell", root);
    E::Paint(body, TRACK);
    UI::ProfileCosmeticWidget::Parts parts;
    // The rim is made by covering: this plate fills the 170 cell, and the Inner plate laid over it
    // is 12 smaller, which leaves 6 of the mark colour on each side. Inner must therefore be
    // created after it, and the art after both.
    RectTransform& selected = Plate("Selected", body, {0, 0}, {CELL.x, CELL.y}, MARK);
    parts.Selected = &selected.GetGameObject();
    Plate("Inner", body, {0, 0}, {CELL.x - 12, CELL.y - 12}, TRACK);
    parts.ArtImage = &Picture("Art", body, {0, 0}, {CELL.x - 30, CELL.y - 30});
    // Created after the art so that it darkens it; its size matches Inner, so the selection rim
    // stays uncovered even on a locked item.
    RectTransform& lock = Plate("Lock", body, {0, 0}, {CELL.x - 12, CELL.y - 12}, LOCK);
    Words("Label", lock, {0, 0}, {CELL.x - 12, 40}, 22, INK, "Locked");
    parts.Lock = &lock.GetGameObject();
    // The click and the hover both sit on the body, whose painted image is the hit surface. The
    // children built on it take no raycasts, so the whole cell answers as one target.
    parts.Clickable = &body.GetGameObject().AddComponent<Core::UI::Clickable>();
    auto& hover = body.GetGameObject().AddComponent<Core::UI::Hoverable>();

    // Hung on the root, not the body. Its centre is 85 + 60 = 145 above the cell's centre and it
    // is 110 high, so its lower edge is at 90, just 5 above the cell's top edge.
    RectTransform& tip = Plate("Tooltip", root, {0, CELL.y * 0.5f + 60}, {320, 110}, PANEL);
    auto& group = tip.GetGameObject().AddComponent<CanvasGroup>();
    // Hidden until the first hover: the tooltip itself only hides once it is set up.
    group.SetAlpha(0.0f);
    // The tooltip reaches up over the next row of cells, which begins 20 above this one. Without
    // this it would take the hovers and taps meant for them, even while invisible.
    group.SetBlocksRaycasts(false);
    RectTransform& howTo = E::Box("HowTo", tip, {0, 28}, {300, 40});
    Words("Label", howTo, {0, 0}, {300, 40}, 22, SOFT, "How to obtain");
    parts.TooltipHowTo = &howTo.GetGameObject();
    parts.TooltipObtentionTxt = &Words("Obtention", tip, {0, -20}, {300, 56}, 22, INK);
    auto& tooltip = tip.GetGameObject().AddComponent<Common::Tooltip>();
    Common::Tooltip::Parts tipParts;
    tipParts.TooltipGroup = &group;
    // The hover is watched on the cell, since the tooltip itself takes no pointer.
    tipParts.ExternalHoverable = &hover;
    tooltip.SetParts(tipParts);
    parts.Tooltip = &tooltip;

    auto& widget = root.GetGameObject().AddComponent<UI::ProfileCosmeticWidget>();
    widget.SetParts(std::move(parts));
    entry.Widget = &widget;
    entry.SetContent(&body.GetGameObject());
    return entry;
}

// One scrolling grid of cosmetic cells, shared by the profile, board and emotes pages. It makes
// its own cell template, so each grid's pool works from a template of its own.
UI::CosmeticPoolContainer& Grid(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& view = E::Box(std::move(name), parent, position, size);
    // Clear but hit, so a drag that starts in the gaps between cells still lands on the view.
    view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVertical(view, size);
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(CELL);
    grid.SetSpacing({20, 20});
    // The column count set next has an effect only under this constraint; the number of rows then
    // follows from the number of cells.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(COLUMNS);
    auto& entry = CellTemplate(content);
    auto& pool = view.GetGameObject().AddComponent<UI::CosmeticPoolContainer>();
    pool.SetTemplate(&entry);
    return pool;
}

// Returned active: the text shows from the moment its parent does, until the holder of the handle
// hides it. On the pages it is created after the grid at the same spot, so it lies over it.
GameObject& Loader(std::string name, Transform& parent, Vector2 position) {
    RectTransform& rect = E::Box(std::move(name), parent, position, {300, 60});
    Words("Label", rect, {0, 0}, {300, 60}, 28, SOFT, "Loading...");
    return rect.GetGameObject();
}

// The portrait: the avatar with its frame drawn over it.
void Portrait(Transform& parent, UI::NewProfileUIController::Parts& parts) {
    // The frame's box is 340 and the avatar's 280, both centred, so the frame's reaches 30 beyond
    // the avatar's on every side.
    RectTransform& block = E::Box("Portrait", parent, {-640, 170}, {340, 340});
    parts.AvatarImage = &Picture("Avatar", block, {0, 0}, {280, 280});
    parts.AvatarFrameImage = &Picture("AvatarFrame", block, {0, 0}, {340, 340});
}

// Returns the value text alone, left empty for the controller; the caption above it is fixed and
// nobody gets a handle to it.
Text& Stat(std::string name, Transform& parent, Vector2 position, const std::string& label) {
    RectTransform& box = Plate(std::move(name), parent, position, {260, 150}, TRACK);
    Words("Label", box, {0, 40}, {240, 40}, 22, SOFT, label);
    return Words("Value", box, {0, -20}, {240, 56}, 36, INK);
}

// Builds what both an own and another player's profile show, plus the blocks that start hidden:
// multiplier, private buttons and the multiplier's popup. Build later reads the container and the
// private buttons back through GetParts to attach more to them.
UI::NewProfileUIController& BuildHeader(RectTransform& canvas) {
    UI::NewProfileUIController::Parts parts;
    // A sibling of the container, not a child, so either can be shown while the other is hidden.
    RectTransform& loading = E::Box("Loading", canvas, {0, 0}, {400, 80});
    Words("Label", loading, {0, 0}, {400, 80}, 32, SOFT, "Loading...");
    parts.Loading = &loading.GetGameObject();

    // Clear of the footer by a margin: its lower edge ends 20 above the footer's top.
    RectTransform& container = Plate("Container", canvas, {0, -20}, {1760, 760}, PANEL);
    parts.Container = &container.GetGameObject();
    Portrait(container, parts);
    parts.PlayerNameText = &Words("PlayerName", container, {-100, 300}, {700, 60}, 40, INK);
    Words("LevelLabel", container, {-380, 230}, {140, 44}, 26, SOFT, "Level");
    parts.PlayerLevelText = &Words("PlayerLevel", container, {-280, 230}, {80, 44}, 30, INK);
    RectTransform& track = Plate("XPGauge", container, {-100, 170}, {700, 28}, TRACK);
    RectTransform& fill = E::Stretch("Fill", track);
    Image& gauge = fill.GetGameObject().AddComponent<Image>();
    gauge.SetColor(GAUGE);
    // The fill amount cuts the image only in the Filled type. The rect stays stretched over the
    // whole track and the amount alone moves the edge, from 0 at the start.
    gauge.SetType(Image::Type::Filled);
    gauge.SetFillMethod(Image::FillMethod::Horizontal);
    gauge.SetFillAmount(0.0f);
    gauge.SetRaycastTarget(false);
    parts.XPGaugeImage = &gauge;
    parts.UserCurrentXP = &Words("CurrentXP", container, {-150, 120}, {160, 40}, 26, INK);
    Words("XPSlash", container, {-60, 120}, {20, 40}, 26, SOFT, "/");
    parts.NextLevelXP = &Words("NextLevelXP", container, {30, 120}, {160, 40}, 26, SOFT);

    // Right of the insignia block, which sits under the portrait.
    parts.SuccessPointsText = &Stat("SuccessPoints", container, {-260, -100}, "Achievements");
    // The four boxes are 260 wide and 280 apart, which leaves 20 between them: centres at -260,
    // 20, 300 and 580. The row starts at x -390, clear of the insignia block that ends at -530.
    parts.AdventurePointsText = &Stat("AdventurePoints", container, {20, -100}, "Adventure");
    parts.CollectionPointsText = &Stat("CollectionPoints", container, {300, -100}, "Collection");
    parts.RankedRankText = &Stat("Ranked", container, {580, -100}, "Ranked");
    parts.RankImage = &Picture("RankIcon", container, {580, 30}, {90, 90});

    // Spans y -35 to -185, below the portrait, whose lower edge is at 0.
    RectTransform& insignia = E::Box("InsigniaBlock", container, {-640, -110}, {220, 150});
    parts.InsigniaImage = &Picture("InsigniaIcon", insignia, {0, 20}, {100, 100});
    parts.InsigniaLevelText = &Words("InsigniaLevel", insignia, {0, -55}, {200, 36}, 24, INK);
    // The block as a whole, so that icon and level can be hidden together.
    parts.InsigniaRt = &insignia.GetGameObject();

    RectTransform& em = Plate("EMContainer", container, {560, 300}, {420, 70}, TRACK);
    Words("Label", em, {-110, 0}, {180, 60}, 24, SOFT, "Multiplier");
    parts.EMText = &Words("EMText", em, {60, 0}, {140, 60}, 30, INK);
    parts.OpenEMBtn = &Press("OpenEMButton", em, {170, 0}, {56, 56}, "?", KEY);
    parts.EMContainer = &em.GetGameObject();
    // Starts hidden, as does the private block below: a profile without them needs no call to take
    // them away.
    em.GetGameObject().SetActive(false);

    // Build adds the Edit button to this same block, so it appears and disappears with the
    // achievements button. Achievements covers x -280 to 20 and Edit 30 to 290, inside the block's
    // 620.
    RectTransform& private_ = E::Box("PrivateButtons", container, {520, -300}, {620, 100});
    RectTransform& success = E::Box("AchievementsButton", private_, {-130, 0}, {300, 80});
    E::Paint(success, KEY);
    Words("Label", success, {0, 0}, {300, 80}, 26, INK, "Achievements");
    parts.OpenSuccessBtn = &success.GetGameObject().AddComponent<Button>();
    // Sits on the button's upper right corner and slightly past its edge. A plate takes no taps,
    // so one on the dot still reaches the button.
    RectTransform& notif = Plate("Notif", success, {140, 32}, {26, 26}, DOT);
    parts.SuccessNotif = &notif.GetGameObject();
    notif.GetGameObject().SetActive(false);
    parts.PrivateButtonsContainer = &private_.GetGameObject();
    private_.GetGameObject().SetActive(false);

    // Over everything of the block, so its close button takes the taps.
    RectTransform& popup = Plate("EMPopup", canvas, {0, 0}, {760, 320}, BACKGROUND);
    Words("Explanation", popup, {0, 80}, {700, 100}, 26, INK, "The multiplier raises what your duels earn.");
    Text& link = Words("PortalLink", popup, {0, -10}, {700, 50}, 26, GAUGE);
    parts.EMPortalRedirectionText = &link;
    parts.EMPortalRedirectionBtn = &link.GetGameObject().AddComponent<Button>();
    // Words switched this off, but here the text itself is the button's hit surface: without this
    // line the link could not be tapped.
    link.SetRaycastTarget(true);
    parts.CloseEMBtn = &Press("CloseEMButton", popup, {0, -110}, {220, 60}, "Close", KEY);
    parts.EMPopupContainer = &popup.GetGameObject();
    popup.GetGameObject().SetActive(false);

    // Placed on the canvas rather than on the container, so hiding the container does not
    // deactivate the controller that has to show it again.
    auto& ui = canvas.GetGameObject().AddComponent<UI::NewProfileUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Each of the three tabs has a preview, a grid and a loader, stacked with those of the other tabs
// in the same place. All are built active, so showing one set at a time is left to the controller
// that gets the handles.
UI::NewProfileCosmeticPopupUIController& BuildProfilePage(RectTransform& popup) {
    RectTransform& page = E::Box("ProfilePage", popup, {0, -40}, {1800, 900});
    UI::NewProfileCosmeticPopupUIController::Parts parts;
    parts.Container = &page.GetGameObject();
    parts.Title = &Words("Title", page, {0, 390}, {900, 60}, 36, INK);
    // Three tabs of 240 at steps of 260 take 760 of the 780 width.
    RectTransform& tabs = E::Box("Tabs", page, {200, 310}, {780, 80});
    parts.AvatarBtn = &Press("AvatarTab", tabs, {-260, 0}, {240, 70}, "Avatar", TRACK);
    parts.FrameBtn = &Press("FrameTab", tabs, {0, 0}, {240, 70}, "Frame", TRACK);
    parts.InsigniaBtn = &Press("InsigniaTab", tabs, {260, 0}, {240, 70}, "Insignia", TRACK);
    // Starts under the Avatar tab, whose x of -260 it shares. It covers the lowest 10 of the 70
    // high tabs and is created after them so that it shows on top.
    RectTransform& highlight = Plate("NavSelectionBg", tabs, {-260, -30}, {240, 10}, KEY);
    parts.NavSelectionBg = &highlight;

    RectTransform& preview = E::Box("Preview", page, {-640, 60}, {400, 400});
    RectTransform& avatar = E::Box("AvatarPreview", preview, {0, 0}, {400, 400});
    parts.Avatar = &Picture("Avatar", avatar, {0, 0}, {300, 300});
    parts.AvatarContainer = &avatar.GetGameObject();
    RectTransform& frame = E::Box("FramePreview", preview, {0, 0}, {400, 400});
    parts.Frame = &Picture("Frame", frame, {0, 0}, {360, 360});
    parts.FrameContainer = &frame.GetGameObject();
    RectTransform& insignia = E::Box("InsigniaPreview", preview, {0, 0}, {400, 400});
    parts.InsigniaIcon = &Picture("InsigniaIcon", insignia, {0, 0}, {200, 200});
    parts.InsigniaContainer = &insignia.GetGameObject();

    // One position and size for the three grids, so changing tab does not move the layout. The
    // grid spans y 220 to -340, between the tabs, which end at 270, and the close button, which
    // begins at -368.
    const Vector2 gridAt{200, -60};
    const Vector2 gridSize{950, 560};
    parts.AvatarPooler = &Grid("AvatarGrid", page, gridAt, gridSize);
    parts.FramePooler = &Grid("FrameGrid", page, gridAt, gridSize);
    parts.InsigniaPooler = &Grid("InsigniaGrid", page, gridAt, gridSize);
    parts.AvatarLoader = &Loader("AvatarLoader", page, gridAt);
    parts.FrameLoader = &Loader("FrameLoader", page, gridAt);
    parts.InsigniaLoader = &Loader("InsigniaLoader", page, gridAt);
    parts.CloseBtn = &Press("QuitButton", page, {0, -400}, {260, 64}, "Save and close", KEY);

    auto& ui = page.GetGameObject().AddComponent<UI::NewProfileCosmeticPopupUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// The same arrangement as the profile page with two tabs, plus a video popup for each of them. The
// popups are children of the page, so they vanish when the page does.
UI::NewProfileInGameCosmeticPopupUIController& BuildBoardPage(RectTransform& popup) {
    RectTransform& page = E::Box("BoardPage", popup, {0, -40}, {1800, 900});
    UI::NewProfileInGameCosmeticPopupUIController::Parts parts;
    parts.Container = &page.GetGameObject();
    parts.Title = &Words("Title", page, {0, 390}, {900, 60}, 36, INK);
    RectTransform& tabs = E::Box("Tabs", page, {200, 310}, {520, 80});
    parts.EndTurnAttackBtn = &Press("AttackTab", tabs, {-130, 0}, {240, 70}, "Attack", TRACK);
    parts.BlastGaugeBtn = &Press("GaugeTab", tabs, {130, 0}, {240, 70}, "Gauge", TRACK);
    parts.NavSelectionBg = &Plate("NavSelectionBg", tabs, {-130, -30}, {240, 10}, KEY);

    RectTransform& preview = E::Box("Preview", page, {-640, 60}, {400, 400});
    RectTransform& attack = E::Box("AttackPreview", preview, {0, 0}, {400, 400});
    parts.EndTurnAttack = &Picture("Attack", attack, {0, 0}, {300, 300});
    parts.EndTurnAttackContainer = &attack.GetGameObject();
    RectTransform& gauge = E::Box("GaugePreview", preview, {0, 0}, {400, 400});
    parts.BlastGauge = &Picture("Gauge", gauge, {0, 0}, {360, 120});
    parts.BlastGaugeContainer = &gauge.GetGameObject();

    const Vector2 gridAt{200, -60};
    const Vector2 gridSize{950, 560};
    parts.EndTurnAttackPooler = &Grid("AttackGrid", page, gridAt, gridSize);
    parts.BlastGaugePooler = &Grid("GaugeGrid", page, gridAt, gridSize);
    parts.EndTurnAttackLoader = &Loader("AttackLoader", page, gridAt);
    parts.BlastGaugeLoader = &Loader("GaugeLoader", page, gridAt);
    parts.QuitBtn = &Press("QuitButton", page, {0, -400}, {260, 64}, "Save and close", KEY);

    // A shade over the page that takes every tap, with the video and its close button; hidden until asked.
    const auto previewPopup = [&page](const std::string& name, Handle<GameObject>& popup, Handle<Button>& close, Handle<RawImage>& image) {
        RectTransform& shade = Plate(name, page, {0, 0}, {1800, 900}, LOCK);
        // Plate turned this off; the shade needs it on, or taps would fall through to the cells
        // and buttons of the page behind.
        shade.GetComponent<Image>()->SetRaycastTarget(true);
        RectTransform& panel = Plate("Panel", shade, {0, 0}, {1040, 700}, PANEL);
        RectTransform& video = E::Box("Video", panel, {0, 40}, {960, 540});
        RawImage& surface = video.GetGameObject().AddComponent<RawImage>();
        surface.SetRaycastTarget(false);
        // Inactive on its own account, not just through the shade: opening the popup does not yet
        // show the surface, which has no texture at this point.
        video.GetGameObject().SetActive(false);
        image = &surface;
        close = &Press("CloseButton", panel, {0, -290}, {220, 60}, "Close", KEY);
        // This is the handle passed in for filling, which hides the function's own parameter of
        // the same name.
        popup = &shade.GetGameObject();
        shade.GetGameObject().SetActive(false);
    };
    // The calls write straight into the fields of parts, so they must come before parts is moved
    // into the controller. Coming after the grids, loaders and close button also puts the shades
    // over all of them.
    previewPopup("AttackPreviewPopup", parts.EndTurnAttackPreviewPopup, parts.CloseEndTurnAttackPreview, parts.EndTurnAttackPreviewImage);
    previewPopup("GaugePreviewPopup", parts.BlastGaugePreviewPopup, parts.CloseBlastGaugePreview, parts.BlastGaugePreviewImage);

    auto& ui = page.GetGameObject().AddComponent<UI::NewProfileInGameCosmeticPopupUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Has no tabs or preview: a row of slots stands above a single grid, which is centred on the page
// for that reason.
UI::NewProfileEmotePopupUIController& BuildEmotesPage(RectTransform& popup) {
    RectTransform& page = E::Box("EmotesPage", popup, {0, -40}, {1800, 900});
    UI::NewProfileEmotePopupUIController::Parts parts;
    parts.Container = &page.GetGameObject();
    Words("Title", page, {0, 390}, {900, 60}, 36, INK, "Emotes");
    RectTransform& slots = E::Box("Slots", page, {0, 260}, {1500, 150});
    for (int i = 0; i < NewProfileScene::SLOT_COUNT; ++i) {
        // The first slot is at -665, which is three and a half steps of 190, so a row of eight is
        // centred and its last slot stands at 665. Another slot count needs another start, and
        // possibly a wider row than 1500.
        RectTransform& slot = Plate("Slot" + std::to_string(i), slots, {-665.0f + 190.0f * static_cast<float>(i), 0}, {150, 150}, TRACK);
        slot.GetComponent<Image>()->SetRaycastTarget(true);
        auto& button = slot.GetGameObject().AddComponent<Button>();
        Image& art = Picture("Art", slot, {0, 0}, {120, 120});
        // An empty slot shows just its plate; the widget holds the art and can switch it on.
        art.GetGameObject().SetActive(false);
        auto& widget = slot.GetGameObject().AddComponent<UI::EmoteSlotWidget>();
        widget.SetParts(&button, &art);
        // Added from left to right, so a widget's index is its place in the row. That order
        // matters because the selection is sent to the server as an ordered list of ids.
        parts.Slots.emplace_back(&widget);
    }
    const Vector2 gridAt{0, -110};
    parts.EmotePooler = &Grid("EmoteGrid", page, gridAt, {950, 520});
    parts.EmoteLoader = &Loader("EmoteLoader", page, gridAt);
    parts.QuitBtn = &Press("QuitButton", page, {0, -400}, {260, 64}, "Save and close", KEY);
    auto& ui = page.GetGameObject().AddComponent<UI::NewProfileEmotePopupUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Shared by the row template, its two sides and the list's width, so the three stay in step.
constexpr float MATCH_ROW_HEIGHT = 170.0f;
constexpr float MATCH_ROW_WIDTH = 1600.0f;

// A gauge of a history row: a slider from 0 to 1 whose fill is cut at its value.
Slider& RowGauge(std::string name, Transform& parent, Vector2 position) {
    // Track, area and fill are nested because the slider sizes the fill within its parent, here
    // the area that covers the track.
    RectTransform& track = Plate(std::move(name), parent, position, {200, 18}, TRACK);
    RectTransform& area = E::Stretch("FillArea", track);
    RectTransform& fill = E::Stretch("Fill", area);
    fill.GetGameObject().AddComponent<Image>().SetColor(GAUGE);
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    auto& slider = track.GetGameObject().AddComponent<Slider>();
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    slider.SetFillRect(&fill);
    // Display only: without this a drag on the row could change the shown value.
    slider.SetInteractable(false);
    // Sets the starting value without raising a change event while the row is still being built.
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

// One side of a history row, the player's on the left; the opponent's mirrors it. Outward from the middle:
// the portrait, then the name, tier, gauge and blasts, then the points.
UI::MatchWidget::Side RowSide(Transform& row, const std::string& name, float sign) {
    UI::MatchWidget::Side side;
    // With the centre at 560 and a width of 460, a side covers 330 to 790 from the middle. That
    // clears the 300 wide texts in the centre and stays inside the row's half width of 800.
    RectTransform& root = E::Box(name, row, {sign * 560, 0}, {460, MATCH_ROW_HEIGHT - 10});
    // Turns a distance towards the middle of the row into a local x. For the portrait's 160, the
    // player (sign -1) gets x 160 and the opponent (sign 1) gets -160; the points' -190 lands on
    // the outer edge of both.
    const auto at = [sign](float inward, float y) { return Vector2{-sign * inward, y}; };
    side.Avatar = &Picture("Avatar", root, at(160, 10), {100, 100});
    side.Frame = &Picture("Frame", root, at(160, 10), {116, 116});
    side.StartedFirst = &Plate("StartedFirst", root, at(218, 60), {16, 16}, MARK).GetGameObject();
    side.Level = &Words("Level", root, at(160, -62), {100, 30}, 20, SOFT);
    side.Username = &Words("Username", root, at(-40, 52), {200, 36}, 24, INK);
    // The container's place is mirrored but its contents are not: they use plain offsets, so icon,
    // name and points read from left to right on both sides.
    RectTransform& rank = E::Box("RankContainer", root, at(-40, 14), {200, 36});
    side.RankIcon = &Picture("RankIcon", rank, {-80, 0}, {32, 32});
    side.RankName = &Words("RankName", rank, {-5, 0}, {110, 34}, 20, SOFT);
    side.RankPoints = &Words("RankPoints", rank, {70, 0}, {60, 34}, 20, INK);
    side.RankContainer = &rank.GetGameObject();
    side.Fill = &RowGauge("Gauge", root, at(-40, -22));
    side.Points = &Words("Points", root, at(-190, -22), {60, 36}, 24, INK);
    RectTransform& blasts = E::Box("Blasts", root, at(-40, -58), {200, 40});
    // Not mirrored either: index 0 is the leftmost picture for both players, at -60, followed by 0
    // and 60.
    for (int i = 0; i < 3; ++i)
        side.Blasts.emplace_back(&Picture("Blast" + std::to_string(i), blasts, {-60.0f + 60.0f * static_cast<float>(i), 0}, {34, 34}));
    return side;
}

// Built like the grid cell: the pool entry on the root and the visible row in a child given to
// SetContent. Unlike the cell, the widget here sits on that child.
UI::MatchPoolEntry& MatchRowTemplate(Transform& content) {
    RectTransform& root = E::Box("EntryTemplate", content, {0, 0}, {MATCH_ROW_WIDTH, MATCH_ROW_HEIGHT});
    root.SetAnchors({0, 1}, {0, 1});
    auto& entry = root.GetGameObject().AddComponent<UI::MatchPoolEntry>();
    RectTransform& body = E::Stretch("Row", root);
    E::Paint(body, TRACK);
    // The row is painted for its colour alone. Its parts take no raycasts either, so a drag over
    // it lands on the list's clear image behind.
    body.GetComponent<Image>()->SetRaycastTarget(false);
    UI::MatchWidget::Parts parts;
    parts.Container = &body.GetGameObject();
    parts.Background = body.GetComponent<Image>();
    parts.Player = RowSide(body, "Player", -1.0f);
    parts.Opponent = RowSide(body, "Opponent", 1.0f);
    // The three titles share one spot and none is hidden here, so the widget has to switch off
    // those that do not fit the outcome.
    parts.VictoryTitle = &Words("VictoryTitle", body, {0, 50}, {300, 40}, 30, GAUGE, "Victory").GetGameObject();
    parts.DefeatTitle = &Words("DefeatTitle", body, {0, 50}, {300, 40}, 30, DOT, "Defeat").GetGameObject();
    parts.DrawTitle = &Words("DrawTitle", body, {0, 50}, {300, 40}, 30, SOFT, "Draw").GetGameObject();
    parts.DuelType = &Words("DuelType", body, {0, 10}, {300, 32}, 22, SOFT);
    // A container around the single text, so the whole line can be dropped for a duel that has
    // nothing to show there.
    RectTransform& win = E::Box("WinTypeContainer", body, {0, -28}, {300, 32});
    parts.WinType = &Words("WinType", win, {0, 0}, {300, 32}, 20, INK);
    parts.WinTypeContainer = &win.GetGameObject();
    parts.Date = &Words("Date", body, {0, -62}, {300, 30}, 20, SOFT);
    auto& widget = body.GetGameObject().AddComponent<UI::MatchWidget>();
    widget.SetParts(std::move(parts));
    entry.Widget = &widget;
    entry.SetContent(&body.GetGameObject());
    return entry;
}

Common::UI::LobbyDropdown& TypeDropdown(Transform& parent, Canvas* canvas) {
    RectTransform& body = Plate("TypeDropdown", parent, {560, 400}, {360, 64}, TRACK);
    body.GetComponent<Image>()->SetRaycastTarget(true);
    auto& button = body.GetGameObject().AddComponent<Button>();
    Text& caption = Words("Caption", body, {0, 0}, {340, 60}, 24, INK);
    // The open list hangs from the button: its top edge is at -190 + 160 = -30, next to the
    // button's lower edge at -32.
    RectTransform& content = Plate("Content", body, {0, -190}, {360, 320}, BACKGROUND);
    auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Items keep their own height of 60 instead of being stretched to fill the content; five of
    // them take 300 of its 320.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    RectTransform& item = Plate("Item", content, {0, 0}, {360, 60}, TRACK);
    item.GetComponent<Image>()->SetRaycastTarget(true);
    item.GetGameObject().AddComponent<Button>();
    Words("Label", item, {0, 0}, {340, 56}, 22, INK);
    auto& dropdown = body.GetGameObject().AddComponent<Common::UI::LobbyDropdown>();
    Common::UI::LobbyDropdown::Parts parts;
    parts.DropdownButton = &button;
    parts.CaptionText = &caption;
    parts.Content = &content.GetGameObject();
    parts.TemplateContainer = &content;
    // Just the item's game object is handed over, so the dropdown must find the button and the
    // label starting from it. Both have to stay on the template.
    parts.ItemTemplate = &item.GetGameObject();
    parts.RootCanvas = canvas;
    dropdown.SetParts(parts);
    return dropdown;
}

// The history panel over the page; its open button sits on the page.
constexpr Vector2 STAT_ROW{116.0f, 58.0f};

// One count row of the collection statistics: its name, owned over total and a gauge.
UI::NewProfileCollectionStatsWidget& StatRow(std::string name, Transform& parent, Vector2 position, const std::string& label) {
    // Sized to read at 1280x720 (the canvas is scaled from 1920x1080): no text under 19.
    RectTransform& row = E::Box(std::move(name), parent, position, {STAT_ROW.x, STAT_ROW.y});
    Text& title = Words("Name", row, {0, 16}, {STAT_ROW.x, 26}, 19, SOFT, label);
    UI::NewProfileCollectionStatsWidget::Parts parts;
    // Count, dash and maximum fill the row's width of 116 exactly: -58 to -6, -6 to 6 and 6 to 58.
    // Widening one of them makes it overlap its neighbour.
    parts.CurrentCountText = &Words("Current", row, {-32, -9}, {52, 26}, 20, INK);
    RectTransform& dash = E::Box("Dash", row, {0, -9}, {12, 26});
    Words("Label", dash, {0, 0}, {12, 26}, 20, SOFT, "/");
    parts.CountDash = &dash.GetGameObject();
    parts.MaxCountText = &Words("Max", row, {32, -9}, {52, 26}, 20, SOFT);
    RectTransform& track = Plate("Gauge", row, {0, -26}, {104, 5}, TRACK);
    RectTransform& fill = E::Stretch("Fill", track);
    Image& gauge = fill.GetGameObject().AddComponent<Image>();
    gauge.SetColor(GAUGE);
    gauge.SetType(Image::Type::Filled);
    gauge.SetFillMethod(Image::FillMethod::Horizontal);
    gauge.SetFillAmount(0.0f);
    gauge.SetRaycastTarget(false);
    // The container is the track with the fill inside it, so hiding it removes the whole gauge,
    // while GaugeFill is the image whose amount is set.
    parts.GaugeContainer = &track.GetGameObject();
    parts.GaugeFill = &gauge;
    // Flush with the right edge on the title's line: its centre is at 58 - 4 = 54 and it is 8
    // wide.
    RectTransform& done = Plate("Completed", row, {STAT_ROW.x / 2 - 4, 16}, {8, 8}, DOT);
    parts.CompletedContainer = &done.GetGameObject();
    parts.ColorOnCompleted = Color::FromBytes(24, 240, 147);
    // Reads the count text back from parts, so it must stay after the line that sets it. The title
    // is in both lists, the count in this one alone.
    parts.GreyedGraphics = {Platform::Handle<Graphic>(&title), Platform::Handle<Graphic>(parts.CurrentCountText.Get())};
    parts.GraphicToGreyedOnCompleted = {Platform::Handle<Graphic>(&title)};
    auto& widget = row.GetGameObject().AddComponent<UI::NewProfileCollectionStatsWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// The carousel of the sets' boxes, right of the player's name: the focused box is the set the statistics
// show. Narrower than its three boxes, so the row wraps and the focused box sits in the middle.
UI::NewProfileSetSelectionUIController& BuildSetSelection(Transform& container) {
    RectTransform& area = E::Box("SetSelection", container, {570, 170}, {600, 180});
    // Three boxes of 120 with 40 between them take 440, against 400 here. The arrows stand
    // outside, from 220 to 280 on each side, so the row never runs under them.
    RectTransform& viewport = E::Box("Viewport", area, {0, 0}, {400, 180});
    // Clear but hit: the drags land on the viewport between the boxes too.
    viewport.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    Button& previous = Press("PreviousButton", area, {-250, 0}, {60, 90}, "<", TRACK);
    Button& next = Press("NextButton", area, {250, 0}, {60, 90}, ">", TRACK);
    // Room for the focused box, which grows by a third.
    auto& carousel = Common::UI::CarouselController::Build(viewport, 40, previous, next);

    // The box template, outside the row so that the carousel never counts it.
    RectTransform& box = E::Box("SetBoxTemplate", area, {0, 0}, {120, 120});
    // The picture takes no raycasts, so this clear image is what the box's clickable is hit
    // through.
    box.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    box.GetGameObject().AddComponent<Core::UI::Clickable>();
    Image& picture = Picture("Box", box, {0, 0}, {120, 120});
    auto& widget = box.GetGameObject().AddComponent<UI::NewProfileSetSelectionWidget>();
    widget.SetBox(&picture);
    // The template itself is never shown; a box made from it has to be activated.
    box.GetGameObject().SetActive(false);

    // The controller is put on this same inactive object, so something else has to activate it.
    // BuildSetStats receives the object as its CarouselContainer for that purpose.
    area.GetGameObject().SetActive(false);
    auto& ui = area.GetGameObject().AddComponent<UI::NewProfileSetSelectionUIController>();
    // Filled by position: the box template, the row that holds the boxes, then the carousel. A
    // change in the order of the Parts fields has to be followed here.
    ui.SetParts({&widget, carousel.Row(), &carousel});
    return ui;
}

// The collection statistics of the own profile, under the statistics row: the focused set's name,
// completion and counts beside one row per rarity and per advancement.
UI::NewProfileSetStatsUIController& BuildSetStats(Transform& container, GameObject& carouselContainer) {
    using DTO::TcgCommon::CardAdvancement;
    using DTO::TcgCommon::CardRarity;
    UI::NewProfileSetStatsUIController::Parts parts;
    parts.CarouselContainer = &carouselContainer;
    // Between the statistics row and the block's lower edge, with a margin to each.
    RectTransform& area = E::Box("CollectionStats", container, {-95, -276}, {640, 184});
    // The area spans x -415 to 225 and y -184 to -368. That is 9 below the statistics boxes and 15
    // clear of both the match history button on its left and the achievements button on its right.
    RectTransform& panel = Plate("Container", area, {0, 0}, {640, 184}, TRACK);
    parts.Container = &panel.GetGameObject();
    // The set's art under everything, dimmed so the counts stay readable.
    Image& art = Picture("Background", panel, {0, 0}, {640, 184});
    // Undoes what Picture set: a backdrop should fill the panel's full 640 by 184, even if the art
    // is stretched for it.
    art.SetPreserveAspect(false);
    art.SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    parts.BackgroundArtwork = &art;
    parts.BlastIcon = &Picture("BlastIcon", panel, {-295, 68}, {36, 36});
    parts.SetTitleText = &Words("SetTitle", panel, {-220, 68}, {110, 40}, 20, INK);
    parts.SetCompletionText = &Words("Completion", panel, {-240, 28}, {150, 40}, 20, INK);
    // Uses the darker panel colour for its track, because the panel around it is already painted
    // in the track colour.
    RectTransform& track = Plate("CompletionGauge", panel, {-240, 0}, {140, 8}, PANEL);
    RectTransform& fill = E::Stretch("Fill", track);
    Image& gauge = fill.GetGameObject().AddComponent<Image>();
    gauge.SetColor(GAUGE);
    gauge.SetType(Image::Type::Filled);
    gauge.SetFillMethod(Image::FillMethod::Horizontal);
    gauge.SetFillAmount(0.0f);
    gauge.SetRaycastTarget(false);
    parts.SetCompletionGaugeFill = &gauge;
    parts.CurrentCardCountText = &Words("CurrentCount", panel, {-278, -36}, {62, 30}, 20, INK);
    Words("CountDash", panel, {-240, -36}, {14, 30}, 20, SOFT, "/");
    parts.MaxCardCountText = &Words("MaxCount", panel, {-202, -36}, {62, 30}, 20, SOFT);
    // Four columns of three rows: the rarities, common first, then the advancements.
    const std::pair<CardRarity, const char*> rarities[] = {
        {CardRarity::COMMON, "Common"},         {CardRarity::UNCOMMON, "Uncommon"},   {CardRarity::RARE, "Rare"},
        {CardRarity::SPECIAL_RARE, "Sp. rare"}, {CardRarity::ULTRA_RARE, "Ult. rare"}, {CardRarity::MYTHIC, "Mythic"},
        {CardRarity::EXCLUSIVE, "Exclusive"},   {CardRarity::DIVINE, "Divine"},        {CardRarity::UNIQUE, "Unique"}};
    // Fills downwards, then to the right, by whole division and remainder. Index 4 gives column 1
    // and row 1, so x = -92 + 118 = 26 and y = 0. Index 9 gives column 3 and x 262, whose row ends
    // at 320, exactly the panel's right edge.
    auto at = [](int index) {
        return Vector2{-92.0f + (STAT_ROW.x + 2.0f) * static_cast<float>(index / 3), 62.0f - 62.0f * static_cast<float>(index % 3)};
    };
    // Runs on through both loops: the nine rarities take 0 to 8 and the three advancements 9 to
    // 11, the last column. A tenth rarity would push the final advancement to index 12, in a fifth
    // column outside the panel.
    int index = 0;
    for (const auto& [rarity, label] : rarities) {
        auto& widget = StatRow(std::string("Rarity") + label, panel, at(index++), label);
        // The widget is stored with its rarity, so it can be matched by value and the order on
        // screen can change freely.
        parts.RarityWidgets.push_back({&widget, rarity});
    }
    const std::pair<CardAdvancement, const char*> advancements[] = {
        {CardAdvancement::STANDARD, "Standard"}, {CardAdvancement::ALTERNATIVE, "Alternative"}, {CardAdvancement::COMBO, "Combo"}};
    for (const auto& [advancement, label] : advancements) {
        auto& widget = StatRow(std::string("Advancement") + label, panel, at(index++), label);
        parts.AdvancementWidgets.push_back({&widget, advancement});
    }
    // The panel, the loading text and the private notice are siblings in one place and all start
    // hidden, so the area is blank until its controller picks one.
    panel.GetGameObject().SetActive(false);
    RectTransform& loading = E::Box("Loading", area, {0, 0}, {300, 50});
    Words("Label", loading, {0, 0}, {300, 50}, 22, SOFT, "Loading...");
    parts.Loading = &loading.GetGameObject();
    loading.GetGameObject().SetActive(false);
    RectTransform& hidden = E::Box("PrivateProfile", area, {0, 0}, {600, 60});
    Words("Label", hidden, {0, 0}, {600, 60}, 22, SOFT, "This player's collection is private");
    parts.PrivateProfileContainer = &hidden.GetGameObject();
    hidden.GetGameObject().SetActive(false);
    // Sits on the area, which stays active while its three children are hidden, so the controller
    // can run before anything is shown.
    auto& ui = area.GetGameObject().AddComponent<UI::NewProfileSetStatsUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// The open button goes on the page and hides with it, while the panel is stretched over the canvas
// and covers the page when open.
UI::MatchHistoryUIController& BuildMatchHistory(RectTransform& canvas, Transform& page) {
    UI::MatchHistoryUIController::Parts parts;
    // Clear of the collection statistics between it and the achievements.
    parts.OpenBtn = &Press("MatchHistoryButton", page, {-580, -300}, {300, 80}, "Match history", TRACK);
    RectTransform& panel = E::Stretch("MatchHistory", canvas);
    E::Paint(panel, BACKGROUND);
    parts.Container = &panel.GetGameObject();
    Words("Title", panel, {0, 400}, {800, 60}, 36, INK, "Match history");
    // The 40 beyond the row's width is room for the list's side paddings of 20 each, so a 1600
    // wide row fits exactly.
    RectTransform& view = E::Box("List", panel, {0, -40}, {MATCH_ROW_WIDTH + 40, 760});
    view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVerticalFullWidth(view, 760);
    auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(12);
    list.SetPadding({20, 20, 10, 10});
    // With child control and expansion off, each row keeps the size its template was given instead
    // of being resized by the layout.
    list.SetChildControlHeight(false);
    list.SetChildControlWidth(false);
    list.SetChildForceExpandHeight(false);
    auto& entry = MatchRowTemplate(content);
    auto& pool = view.GetGameObject().AddComponent<UI::MatchPoolContainer>();
    pool.SetTemplate(&entry);
    parts.Pooler = &pool;
    parts.Loader = &Loader("Loader", panel, {0, 0});
    RectTransform& empty = E::Box("NoGame", panel, {0, 0}, {800, 60});
    Words("Label", empty, {0, 0}, {800, 60}, 30, SOFT, "No duel played yet");
    parts.NoGame = &empty.GetGameObject();
    // Hidden at first, while the loader at the same spot is not: an empty history can be told only
    // after an answer has come.
    empty.GetGameObject().SetActive(false);
    // Created after the list because its open content, from y 370 down to 50, overlaps the list's
    // top at 340 and has to lie over it.
    parts.Dropdown = &TypeDropdown(panel, canvas.GetComponent<Canvas>());
    parts.CloseBtn = &Press("CloseButton", panel, {0, -480}, {260, 64}, "Close", KEY);
    panel.GetGameObject().SetActive(false);
    // The panel starts inactive, so its controller lives on the canvas, where it can run and
    // answer the open button.
    auto& ui = canvas.GetGameObject().AddComponent<UI::MatchHistoryUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Stacks the canvas from back to front: background, header, tap catcher, options menu, cosmetics
// popup, then the history panel. Moving a block here changes what covers what and what receives
// the taps.
void Build(SceneBuildContext& context) {
    // Below the bars: the header's quit and the footer stay above it and usable.
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewProfileScene::CANVAS), Context::CanvasOrder::SETTINGS);
    E::ScaleWithScreen(canvas);
    // Opaque to taps: the main scene below takes none while the profile is open.
    E::Paint(E::Stretch("Background", canvas), BACKGROUND);

    // Collects the controllers as they are built and is moved into the installer at the end, so
    // nothing may read it after that.
    NewProfileInstaller::Views views;
    auto& header = BuildHeader(canvas);
    views.Header = &header;

    UI::NewProfileEditionUIController::Parts parts;
    // Relies on BuildHeader having set this container: the handle and the rect are both used
    // without a null check.
    RectTransform* privateButtons = RectTransform::Of(&header.GetParts().PrivateButtonsContainer.Get()->GetTransform());
    parts.OpenOptionsBtn = &Press("OptionsButton", *privateButtons, {160, 0}, {260, 80}, "Edit", TRACK);

    // The catcher lies under the menu: a tap anywhere else closes it.
    RectTransform& outside = E::Stretch("OutsideClick", canvas);
    outside.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto& detection = outside.GetGameObject().AddComponent<Common::UI::OutsideClickDetectionWithEvent>();
    parts.OutsideClickDetection = &detection;
    // Must start inactive: it is stretched over the canvas and would otherwise take the taps meant
    // for the header.
    outside.GetGameObject().SetActive(false);

    RectTransform& menu = Plate("OptionsMenu", canvas, {680, -100}, {420, 340}, BACKGROUND);
    // Taps on the menu between its buttons must stop here; otherwise they would reach the catcher
    // beneath, which watches for taps outside the menu.
    menu.GetComponent<Image>()->SetRaycastTarget(true);
    // The catcher needs the menu's rect to tell inside from outside, so it is wired only now,
    // though it had to be created first to lie beneath the menu.
    detection.SetParts(&menu, canvas.GetComponent<Canvas>());
    parts.OptionsContainer = &menu.GetGameObject();
    parts.EditProfileBtn = &Press("EditProfileButton", menu, {0, 120}, {380, 64}, "Edit profile", TRACK);
    parts.EditBoardBtn = &Press("EditBoardButton", menu, {0, 45}, {380, 64}, "Edit board", TRACK);
    parts.EditEmotesBtn = &Press("EditEmotesButton", menu, {0, -30}, {380, 64}, "Edit emotes", TRACK);
    RectTransform& privacy = E::Box("PrivateProfile", menu, {0, -115}, {380, 70});
    Words("Label", privacy, {-70, 0}, {230, 60}, 24, INK, "Private profile");
    RectTransform& switchRect = Plate("PrivateSwitch", privacy, {120, 0}, {110, 50}, TRACK);
    switchRect.GetComponent<Image>()->SetRaycastTarget(true);
    auto& switchClick = switchRect.GetGameObject().AddComponent<Core::UI::Clickable>();
    RectTransform& knob = Plate("Knob", switchRect, {0, 0}, {44, 44}, INK);
    // The knob is shifted by its pivot while its position stays 0. On the centred track, a pivot x
    // of 0 would put the 44 wide knob right of the middle and 1 would put it left.
    knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
    Image& onIcon = Picture("OnIcon", switchRect, {-30, 0}, {30, 30});
    Image& offIcon = Picture("OffIcon", switchRect, {30, 0}, {30, 30});
    auto& toggle = switchRect.GetGameObject().AddComponent<Common::ToggleSwitch>();
    toggle.SetParts(&switchClick, &knob, &onIcon, &offIcon);
    toggle.SetColors(GAUGE, SOFT);
    parts.PrivateProfileSwitch = &toggle;
    menu.GetGameObject().SetActive(false);

    RectTransform& popup = E::Stretch("CosmeticsPopup", canvas);
    E::Paint(popup, BACKGROUND);
    parts.CosmeticsPopup = &popup.GetGameObject();
    // Just below the header, which the popup keeps over it.
    RectTransform& nav = Plate("NavSwitch", popup, {0, 382}, {780, 64}, TRACK);
    auto& navSwitch = nav.GetGameObject().AddComponent<Core::UI::MultiToggleSwitch>();
    // Starts at 260, behind the Profile choice, to agree with the start value below. It is created
    // before the choices so that their labels stay readable over it.
    RectTransform& navHandle = Plate("Handle", nav, {260, 0}, {250, 56}, KEY);
    navSwitch.HandleRect = &navHandle;
    // Added in the order they stand on screen, so a choice's index is its place from the left.
    navSwitch.Clickables.emplace_back(&Choice("Emotes", nav, {-260, 0}, {250, 56}, "Emotes"));
    navSwitch.Clickables.emplace_back(&Choice("Board", nav, {0, 0}, {250, 56}, "Board"));
    navSwitch.Clickables.emplace_back(&Choice("Profile", nav, {260, 0}, {250, 56}, "Profile"));
    navSwitch.StartValue = UI::NewProfileEditionUIController::PROFILE_PAGE;
    navSwitch.SelectedColor = INK;
    navSwitch.BaseColor = SOFT;
    parts.CosmeticsNavSwitch = &navSwitch;
    auto& profilePage = BuildProfilePage(popup);
    auto& boardPage = BuildBoardPage(popup);
    auto& emotesPage = BuildEmotesPage(popup);
    // Each page is handed on twice: its object goes to the edition controller to be shown or
    // hidden, and its own controller goes to the installer through views.
    parts.ProfileCosmeticsContainer = &profilePage.GetGameObject();
    parts.BoardCosmeticsContainer = &boardPage.GetGameObject();
    parts.EmotesCosmeticsContainer = &emotesPage.GetGameObject();
    // The pages, their close buttons at the foot included, fit between the switch and the quit footer.
    for (GameObject* page : {&profilePage.GetGameObject(), &boardPage.GetGameObject(), &emotesPage.GetGameObject()}) {
        // The cast holds because the page objects were all made as boxes, whose transform is a
        // RectTransform.
        auto& rect = static_cast<RectTransform&>(page->GetTransform());
        // At 0.9 and y -30 the title's top comes to 420 * 0.9 - 30 = 348, under the switch's lower
        // edge at 350. The close button's lower edge comes to about -419, above the footer's top
        // at -420. Scale and offset must change together.
        rect.SetLocalScale({0.9f, 0.9f, 1.0f});
        rect.SetAnchoredPosition({0, -30});
    }
    // The pages' views sit on the pages: each starts (and selects its first tab) when first shown.
    boardPage.GetGameObject().SetActive(false);
    emotesPage.GetGameObject().SetActive(false);
    // The profile page alone stays active inside the hidden popup, so opening it shows the page
    // the switch starts on.
    popup.GetGameObject().SetActive(false);
    views.ProfilePopup = &profilePage;
    views.BoardPopup = &boardPage;
    views.EmotePopup = &emotesPage;

    // Over the editor: the two never show together, and the history's rows take their taps.
    views.MatchHistory = &BuildMatchHistory(canvas, header.GetParts().Container.Get()->GetTransform());
    views.Sets = &BuildSetSelection(header.GetParts().Container.Get()->GetTransform());
    // Must follow the carousel, whose object it takes from views; the handle is used without a
    // null check.
    views.StatsUI = &BuildSetStats(header.GetParts().Container.Get()->GetTransform(), views.Sets.Get()->GetGameObject());
    // On the canvas like the header's and the history's controllers, because the menu and the
    // popup it opens both start inactive.
    auto& edition = canvas.GetGameObject().AddComponent<UI::NewProfileEditionUIController>();
    edition.SetParts(std::move(parts));
    views.OptionsUI = &edition;
    // Last on purpose: the installer takes over views, so every handle in it has to be set by now.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewProfileInstaller>(std::move(views))));
}

}  // namespace NewProfileSceneLayout

// Stores Build as the scene's builder without running it. The check makes repeated calls register
// it once; it looks up NAME while the scene is registered under PATH, so the two constants must
// keep naming the same scene.
void NewProfileScene::Register(Platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), NewProfileSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Transition::Profile
