/*
 * Builds the lobby overlay in code and registers it with the scene manager. BuildLobby makes two
 * scaled canvases, one behind and one in front, and BuildViews fills them with panels, giving each
 * a controller component that receives its parts through SetParts. The panels made with
 * LobbyFadingGroup start inactive and transparent. The finished views and the timing record go
 * into an installer that runs when the scene's container is at hand. Sibling order matters
 * throughout, because later children are drawn over earlier ones.
 */
#include "matchmaking/lobby/LobbyScene.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "matchmaking/DeckSelectionScene.h"
#include "cards/DeckSelectionWidget.h"
#include "matchmaking/lobby/LobbyInstaller.h"
#include "matchmaking/lobby/preparation/view/LobbyBackgroundController.h"
#include "matchmaking/lobby/preparation/view/LobbyCodeController.h"
#include "matchmaking/lobby/preparation/view/LobbyMethodController.h"
#include "matchmaking/lobby/settings/view/LobbyCustomOptionsController.h"
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantController.h"
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantWidget.h"
#include "matchmaking/lobby/settings/view/LobbySpectatorWidget.h"
#include "matchmaking/lobby/settings/view/LobbySpectatorsController.h"
#include "matchmaking/lobby/settings/view/LobbyStateCodeWidget.h"
#include "matchmaking/lobby/settings/view/LobbyStateController.h"
#include "matchmaking/versus/VersusParameters.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/settings/SettingsElements.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/AnimatedCanvasGroup.h"
#include "ui/widgets/CustomDropdown.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Lobby {

using namespace Platform;
using E = Context::OverlayElements;
using SettingsElements = ::VMR::Core::Scenes::Transition::Settings::SettingsElements;

namespace {

// Positions and sizes below are in units of a 1920 by 1080 canvas, which both roots scale to the
// real screen.
constexpr Vector2 LOBBY_REFERENCE{1920, 1080};
constexpr Color LOBBY_UNDERLAY{0.05f, 0.06f, 0.12f, 0.92f};
constexpr Color LOBBY_BAND{0.18f, 0.12f, 0.36f, 1.0f};
constexpr Color LOBBY_PANEL{0.10f, 0.11f, 0.19f, 0.96f};
constexpr Color LOBBY_SHADE{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color LOBBY_KEY{0.28f, 0.30f, 0.46f, 1.0f};
constexpr Color LOBBY_GO{0.20f, 0.62f, 0.36f, 1.0f};
constexpr Color LOBBY_STOP{0.70f, 0.24f, 0.22f, 1.0f};
constexpr Color LOBBY_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color LOBBY_GOLD{1.0f, 0.82f, 0.30f, 1.0f};
constexpr Color LOBBY_COVER{0.35f, 0.36f, 0.50f, 1.0f};
constexpr float LOBBY_BAND_HEIGHT = 160;
// Leaves 13 units above and below the bar's 70-unit buttons.
constexpr float LOBBY_BAR_HEIGHT = 96;

// Reads the whole record file and falls back to a default record, with an error line, both when
// the file does not open and when Parse yields nothing.
Versus::VersusBackgroundParameters ReadLobbyTiming() {
    const auto path = std::filesystem::path(Application::ReadOnlyDataPath()) / std::string(LobbyScene::RECORD_FILE);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // Copying through rdbuf leaves the file stream's own state alone, so this still tests whether
    // the file opened; an empty file goes to Parse as empty text.
    auto record = file ? Versus::VersusBackgroundParameters::Parse(text.str(), path.string()) : std::nullopt;
    if (record) return *record;
    // Without its record the lobby hands over at once: the line says which file is missing.
    Utils::Logging::Log::Error("The lobby record " + path.string() + " could not be read; the lobby waits for nothing",
                               LobbyScene::NAME);
    return {};
}

// A hidden group that the views fade in.
Common::UI::AnimatedCanvasGroup& LobbyFadingGroup(RectTransform& rect) {
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    // Zero alpha alone would still let an active group catch taps, so interaction and raycasts are
    // switched off too.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    // The callers add their controller after this, so SetParts runs while the panel is still
    // inactive.
    rect.GetGameObject().SetActive(false);
    auto& animated = rect.GetGameObject().AddComponent<Common::UI::AnimatedCanvasGroup>();
    animated.SetGroup(&group);
    return animated;
}

// Paints the rect and returns the Image on it. The dereference relies on E::Paint leaving an Image
// on this same object. Taps are off by default, so a decorative picture does not block a button
// beneath it.
Image& LobbyPicture(RectTransform& rect, Color color, bool takesTaps = false) {
    E::Paint(rect, color);
    Image& image = *rect.GetGameObject().GetComponent<Image>();
    image.SetRaycastTarget(takesTaps);
    return image;
}

// The painted rect is the button's hit area, and the label is inset by 8 units at the sides and 4
// above and below: a 300 by 70 button gets a 284 by 62 label that lets taps through.
Button& LobbyButton(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    LobbyPicture(rect, color, true);
    Text& text = E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 28, LOBBY_INK);
    text.SetText(label);
    text.SetRaycastTarget(false);
    return rect.GetGameObject().AddComponent<Button>();
}

// A shade over the whole screen that closes its panel when tapped.
Button& LobbyShadeButton(RectTransform& panelRoot) {
    RectTransform& shade = E::Stretch("Background", panelRoot);
    LobbyPicture(shade, LOBBY_SHADE, true);
    return shade.GetGameObject().AddComponent<Button>();
}

Preparation::View::LobbyBackgroundController& BuildLobbyBackground(RectTransform& root) {
    RectTransform& underlay = E::Stretch("Underlay", root);
    Image& underlayImage = LobbyPicture(underlay, LOBBY_UNDERLAY);
    underlay.GetGameObject().SetActive(false);
    RectTransform& top = RectTransform::Create("Top", root);
    top.SetAnchors({0, 1}, {1, 1});
    // The pivot on the lower edge and the anchor on the screen's top put the band's 160 units just
    // above the visible area; the bottom band mirrors this below it.
    top.SetPivot({0.5f, 0});
    top.SetSizeDelta({0, LOBBY_BAND_HEIGHT});
    Image& topImage = LobbyPicture(top, LOBBY_BAND);
    top.GetGameObject().SetActive(false);
    RectTransform& bottom = RectTransform::Create("Bottom", root);
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 1});
    bottom.SetSizeDelta({0, LOBBY_BAND_HEIGHT});
    Image& bottomImage = LobbyPicture(bottom, LOBBY_BAND);
    bottom.GetGameObject().SetActive(false);
    auto& view = root.GetGameObject().AddComponent<Preparation::View::LobbyBackgroundController>();
    view.SetParts({&underlayImage, &topImage, &bottomImage});
    view.SetShortcutsEnabled(Application::IsEditor() && !Utils::Env::EnvUtils::IsLive());
    return view;
}

Preparation::View::LobbyMethodController& BuildLobbyMethod(RectTransform& root) {
    RectTransform& panel = E::Stretch("MethodPanel", root);
    auto& group = LobbyFadingGroup(panel);
    Services::Matchmaking::DeckSelectionWidget& deck = DeckSelection::DeckSelectionScene::BuildTile(panel);
    // Moves the tile left of the button column. The cast is unchecked and needs the tile's
    // transform to be a RectTransform.
    static_cast<RectTransform&>(deck.GetTransform()).SetAnchoredPosition({-360, 20});
    Text& title = E::Label("Title", panel, {280, 250}, {640, 70}, 44, LOBBY_GOLD);
    title.SetText("Custom duel");
    Button& versusAi = LobbyButton("VersusAiButton", panel, {280, 120}, {480, 100}, "Versus AI", LOBBY_KEY);
    Button& create = LobbyButton("CreateButton", panel, {280, -10}, {480, 100}, "Create a lobby", LOBBY_GO);
    Button& join = LobbyButton("JoinButton", panel, {280, -140}, {480, 100}, "Join a lobby", LOBBY_KEY);
    auto& view = panel.GetGameObject().AddComponent<Preparation::View::LobbyMethodController>();
    // Parts are matched by position, and the three buttons share one type, so swapping two would
    // still compile and wire them to the wrong actions.
    view.SetParts({&group, &deck, &versusAi, &create, &join});
    return view;
}

Preparation::View::LobbyCodeController& BuildLobbyCode(RectTransform& root) {
    RectTransform& panel = E::Stretch("CodePanel", root);
    auto& group = LobbyFadingGroup(panel);
    RectTransform& box = E::Box("Box", panel, {0, 20}, {760, 460});
    LobbyPicture(box, LOBBY_PANEL);
    E::Label("Title", box, {0, 160}, {700, 70}, 40, LOBBY_GOLD).SetText("Lobby code");
    RectTransform& fieldRect = E::Box("CodeField", box, {0, 40}, {480, 90});
    LobbyPicture(fieldRect, LOBBY_KEY, true);
    Text& text = E::Label("Text", fieldRect, {0, 0}, {440, 80}, 44, LOBBY_INK);
    Text& placeholder = E::Label("Placeholder", fieldRect, {0, 0}, {440, 80}, 36, {0.65f, 0.65f, 0.72f, 1.0f});
    placeholder.SetText("123-456");
    auto& field = fieldRect.GetGameObject().AddComponent<InputField>();
    // The input shows its content through these two labels, which share one place: the placeholder
    // stands in while the field is empty.
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetLineType(InputField::LineType::SingleLine);
    // Six digits and their separator.
    field.SetCharacterLimit(7);
    Button& join = LobbyButton("JoinButton", box, {-170, -120}, {300, 90}, "Join", LOBBY_GO);
    Button& spectate = LobbyButton("SpectateButton", box, {170, -120}, {300, 90}, "Spectate", LOBBY_KEY);
    auto& view = panel.GetGameObject().AddComponent<Preparation::View::LobbyCodeController>();
    view.SetParts({&group, &field, &join, &spectate});
    return view;
}

Settings::View::LobbyStateController& BuildLobbyBar(RectTransform& root) {
    RectTransform& bar = RectTransform::Create("StateBar", root);
    bar.SetAnchors({0, 1}, {1, 1});
    // Unlike the backdrop's top band, the pivot is on the upper edge, so the bar hangs down into
    // the screen by its 96 units.
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, LOBBY_BAR_HEIGHT});
    auto& group = LobbyFadingGroup(bar);
    LobbyPicture(bar, LOBBY_PANEL);

    RectTransform& code = E::Box("Code", bar, {-700, 0}, {320, 70});
    LobbyPicture(code, LOBBY_KEY, true);
    auto& codeButton = code.GetGameObject().AddComponent<Button>();
    Text& codeText = E::Label("CodeText", code, {-30, 0}, {240, 64}, 36, LOBBY_INK);
    codeText.SetRaycastTarget(false);
    // Made after the text and at the same place, so it is drawn over the code and covers it; it
    // takes no taps, which leaves the button beneath usable.
    RectTransform& hidder = E::Box("Hidder", code, {-30, 0}, {240, 56});
    Image& hidderImage = LobbyPicture(hidder, LOBBY_COVER);
    RectTransform& icon = E::Box("Icon", code, {125, 0}, {44, 44});
    Image& iconImage = LobbyPicture(icon, LOBBY_GOLD);
    // Left empty and hidden, as the scene has it: nothing drives it.
    RectTransform& tooltip = E::Box("Tooltip", code, {0, 0}, {320, 70});
    tooltip.GetGameObject().SetActive(false);
    auto& codeWidget = code.GetGameObject().AddComponent<Settings::View::LobbyStateCodeWidget>();
    codeWidget.SetParts({&codeText, &tooltip, &hidderImage, &iconImage, &codeButton, nullptr, nullptr});

    // Measured from the bar's centre, the code ends at -540, the role runs from -500 to -80, the
    // ready button from -20 to 260, options from 310 to 610 and spectators from 630 to 930, inside
    // the half width of 960.
    Text& role = E::Label("RoleText", bar, {-290, 0}, {420, 64}, 32, LOBBY_GOLD);
    Button& ready = LobbyButton("ReadyButton", bar, {120, 0}, {280, 70}, "Ready", LOBBY_GO);
    // Shares the place of the ready button and starts inactive, so just one of the two shows at
    // first.
    Button& cancelReady = LobbyButton("CancelReadyButton", bar, {120, 0}, {280, 70}, "Cancel ready", LOBBY_STOP);
    cancelReady.GetGameObject().SetActive(false);
    Button& settings = LobbyButton("SettingsButton", bar, {460, 0}, {300, 70}, "Options", LOBBY_KEY);
    Button& spectators = LobbyButton("SpectatorsButton", bar, {780, 0}, {300, 70}, "Spectators", LOBBY_KEY);
    auto& view = bar.GetGameObject().AddComponent<Settings::View::LobbyStateController>();
    view.SetParts({&group, &ready, &cancelReady, &settings, &spectators, &role, &codeWidget});
    return view;
}

// Makes one captioned dropdown; the name TurnTime gives TurnTimeRow and TurnTimeDropdown. The
// caption covers 20 to 400 and the dropdown 420 to 800 of the row's 820 units.
UI::CustomDropdown& LobbyOptionRow(RectTransform& list, const std::string& name, const std::string& caption, float y) {
    RectTransform& row = E::Box(name + "Row", list, {0, y}, {820, SettingsElements::ROW_HEIGHT});
    SettingsElements::Caption("Caption", row, 20, 380, caption);
    return SettingsElements::Dropdown(name + "Dropdown", row, 420, 380);
}

Settings::View::LobbyCustomOptionsController& BuildLobbyOptions(RectTransform& root) {
    RectTransform& panel = E::Stretch("CustomOptionsPanel", root);
    auto& group = LobbyFadingGroup(panel);
    // Made before the box, so that it is drawn and hit behind it.
    Button& background = LobbyShadeButton(panel);
    RectTransform& box = E::Box("Box", panel, {0, 0}, {900, 680});
    // The box takes taps itself; otherwise a tap between its controls would fall through to the
    // shade and close the panel. The spectators' box does the same.
    LobbyPicture(box, LOBBY_PANEL, true);
    E::Label("Title", box, {0, 285}, {800, 70}, 40, LOBBY_GOLD).SetText("Custom options");
    // From the bottom up: a dropdown opens downwards over the rows below it, drawn above them by its own canvas.
    auto& maxPower = LobbyOptionRow(box, "MaxPlayablePower", "Maximum power", -195);
    auto& perRound = LobbyOptionRow(box, "PowerPerRound", "Power each turn", -120);
    auto& startPower = LobbyOptionRow(box, "StartPower", "Starting power", -45);
    auto& startHealth = LobbyOptionRow(box, "StartHealth", "Starting health", 30);
    auto& turnTime = LobbyOptionRow(box, "TurnTime", "Turn time", 105);
    auto& startingPlayer = LobbyOptionRow(box, "StartingPlayer", "Starting player", 180);
    Button& close = LobbyButton("CloseButton", box, {0, -285}, {260, 70}, "Close", LOBBY_KEY);
    auto& view = panel.GetGameObject().AddComponent<Settings::View::LobbyCustomOptionsController>();
    // The dropdowns are passed from the top row to the bottom one, the reverse of how they were
    // made; as the six share one type, the compiler cannot catch a wrong order.
    view.SetParts({&group, &close, &background, &startingPlayer, &turnTime, &startHealth, &startPower, &perRound, &maxPower});
    return view;
}

// Builds the template for spectator entries: a left-aligned name from -330 to 110 and a kick
// button in a frame from 165 to 335, within the row's 700 units.
Settings::View::LobbySpectatorWidget& BuildLobbySpectatorRow(Transform& parent) {
    RectTransform& row = E::Box("SpectatorTemplate", parent, {0, 0}, {700, 64});
    LobbyPicture(row, LOBBY_KEY);
    Text& name = E::Label("NameText", row, {-110, 0}, {440, 56}, 28, LOBBY_INK);
    name.SetAlignment(TextAnchor::MiddleLeft);
    RectTransform& frame = E::Box("KickFrame", row, {250, 0}, {170, 56});
    LobbyPicture(frame, LOBBY_PANEL);
    Button& kick = LobbyButton("KickButton", frame, {0, 0}, {160, 48}, "Kick", LOBBY_STOP);
    auto& widget = row.GetGameObject().AddComponent<Settings::View::LobbySpectatorWidget>();
    widget.SetParts({&name, &kick});
    // Only its copies show, also before the panel first wakes.
    row.GetGameObject().SetActive(false);
    return widget;
}

Settings::View::LobbySpectatorsController& BuildLobbySpectators(RectTransform& root) {
    RectTransform& panel = E::Stretch("SpectatorsPanel", root);
    auto& group = LobbyFadingGroup(panel);
    Button& background = LobbyShadeButton(panel);
    RectTransform& box = E::Box("Box", panel, {0, 0}, {780, 700});
    LobbyPicture(box, LOBBY_PANEL, true);
    Text& title = E::Label("TitleText", box, {0, 300}, {740, 70}, 36, LOBBY_GOLD);
    RectTransform& list = E::Box("Container", box, {0, -40}, {720, 560});
    // The position refers to the pivot, so the pivot moves to the top edge first. The list then
    // starts at 250, 15 units below the title, and its 560 units end at -310, inside the box's
    // lower edge at -350.
    list.SetPivot({0.5f, 1});
    list.SetAnchoredPosition({0, 250});
    auto& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    // The layout places children without resizing them: two visible 64-unit rows and the 80-unit
    // button row take 228 units with two gaps of 10.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    Settings::View::LobbySpectatorWidget& row = BuildLobbySpectatorRow(list);
    // The close button sits in the same list as the rows, so the layout shifts it as their number
    // changes.
    RectTransform& buttons = E::Box("ButtonRaw", list, {0, 0}, {700, 80});
    Button& close = LobbyButton("CloseButton", buttons, {0, 0}, {260, 70}, "Close", LOBBY_KEY);
    auto& view = panel.GetGameObject().AddComponent<Settings::View::LobbySpectatorsController>();
    view.SetParts({&group, &close, &background, &title, &buttons, &list, &row});
    return view;
}

// Builds a tappable tile with a fixed title; the name label gets no text here. The widget receives
// the background and both labels, besides the button.
Settings::View::LobbySpectatedParticipantWidget& BuildLobbySideTile(std::string name, Transform& parent, float x,
                                                                      const std::string& title) {
    RectTransform& tile = E::Box(std::move(name), parent, {x, 0}, {420, 120});
    Image& background = LobbyPicture(tile, LOBBY_KEY, true);
    auto& button = tile.GetGameObject().AddComponent<Button>();
    Text& titleText = E::Label("TitleTxt", tile, {0, 28}, {400, 44}, 26, LOBBY_INK);
    titleText.SetText(title);
    Text& nameText = E::Label("NameTxt", tile, {0, -24}, {400, 52}, 32, LOBBY_INK);
    auto& widget = tile.GetGameObject().AddComponent<Settings::View::LobbySpectatedParticipantWidget>();
    widget.SetParts({&background, &titleText, &nameText, &button});
    return widget;
}

Settings::View::LobbySpectatedParticipantController& BuildLobbySides(RectTransform& root) {
    // At the reference size the panel covers 295 to 425 above the centre, which clears the bar,
    // whose lower edge is at 444.
    RectTransform& panel = E::Box("SpectatedParticipantPanel", root, {0, 360}, {900, 130});
    auto& group = LobbyFadingGroup(panel);
    auto& host = BuildLobbySideTile("SpectateHost", panel, -220, "Watch the host");
    auto& joiner = BuildLobbySideTile("SpectateJoiner", panel, 220, "Watch the joiner");
    auto& view = panel.GetGameObject().AddComponent<Settings::View::LobbySpectatedParticipantController>();
    Settings::View::LobbySpectatedParticipantController::Parts parts;
    parts.Group = &group;
    parts.SpectateHost = &host;
    parts.SpectateJoiner = &joiner;
    parts.SelectedTextColor = {0.10f, 0.08f, 0.02f, 1.0f};
    parts.SelectedBackgroundColor = LOBBY_GOLD;
    parts.NotSelectedTextColor = LOBBY_INK;
    parts.NotSelectedBackgroundColor = LOBBY_KEY;
    view.SetParts(std::move(parts));
    return view;
}

void BuildLobby(SceneBuildContext& context) {
    // The versus overlay's order: loaded first, the backdrop and panels are drawn under it, and both stay under
    // the footer whose quit leaves the lobby.
    RectTransform& back = E::CanvasRoot(context, std::string(LobbyScene::BACK_CANVAS), Context::CanvasOrder::LAYOUT_BARS - 1);
    E::ScaleWithScreen(back, LOBBY_REFERENCE);
    RectTransform& room = E::CanvasRoot(context, std::string(LobbyScene::ROOM_CANVAS), Context::CanvasOrder::OVERLAY_SCENES + 1);
    E::ScaleWithScreen(room, LOBBY_REFERENCE);
    // The lambda shares ownership of the installer, which therefore stays alive when the scene
    // calls it after this function has returned.
    auto installer = std::make_shared<LobbyInstaller>(ReadLobbyTiming(), LobbyScene::BuildViews(back, room));
    context.SetInstaller([installer](DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

// Creation order sets the drawing order on each canvas: the backdrop comes before the panels on
// the back one, and the two panels with shades come last on the front one, so that they cover the
// bar and the side tiles.
LobbyInstaller::Views LobbyScene::BuildViews(RectTransform& back, RectTransform& room) {
    LobbyInstaller::Views views;
    views.Background = &BuildLobbyBackground(back);
    views.Method = &BuildLobbyMethod(back);
    views.Code = &BuildLobbyCode(back);
    views.State = &BuildLobbyBar(room);
    views.SpectatedParticipant = &BuildLobbySides(room);
    views.Settings = &BuildLobbyOptions(room);
    views.Spectators = &BuildLobbySpectators(room);
    return views;
}

// The first registration under this name stays; a later call does nothing.
void LobbyScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildLobby);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby
