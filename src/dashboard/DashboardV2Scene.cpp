/*
 * Builds the whole dashboard screen in code and registers that builder with the scene manager.
 * Build makes the canvas, then calls one builder per region; these create the boxes, texts and
 * buttons and note them in a Parts struct, which is moved into the controller that drives them.
 * Larger popups get their shade at once and hand over a function that makes their panel later,
 * through DeferParts. Siblings draw in the order they are made, so the order of calls in Build
 * decides what covers what. The finished views go to the installer last, as plain pointers.
 */
#include "dashboard/DashboardV2Scene.h"

#include <memory>
#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/NewRewardWidget.h"
#include "dashboard/ArenaPanelBuilder.h"
#include "dashboard/ArenaUIController.h"
#include "dashboard/DashboardV2Installer.h"
#include "dashboard/DashboardV2UIController.h"
#include "dashboard/EventPatchNotesNewsController.h"
#include "dashboard/GamemodeWidget.h"
#include "dashboard/IncubatorUIController.h"
#include "dashboard/IncubatorWidget.h"
#include "dashboard/MenuBurgerUIController.h"
#include "dashboard/MissionEventPopupUIController.h"
#include "dashboard/PatchNotePanelBuilder.h"
#include "dashboard/PromoPopupUIController.h"
#include "dashboard/StepWidget.h"
#include "dashboard/WelcomePopupController.h"
#include "missions/daily/NewMissionWidget.h"
#include "missions/daily/NewMissionWidgetBuilder.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/layout/LayoutCurrencyLook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Swippable.h"

namespace VMR::Core::Scenes::Main::Dashboard {

namespace DashboardSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;

// Channels run from 0 to 1 and the fourth is opacity: SHADE at 0.85 still lets a little of the
// screen below show, while CLEAR draws nothing yet still gives a box an Image that the pointer can
// hit.
constexpr Color BACKGROUND{0.08f, 0.11f, 0.16f, 1.0f};
constexpr Color BAR{0.12f, 0.16f, 0.23f, 1.0f};
constexpr Color CARD{0.18f, 0.24f, 0.34f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color PLAY{0.93f, 0.62f, 0.16f, 1.0f};
constexpr Color DOT{0.92f, 0.22f, 0.22f, 1.0f};
constexpr Color BANNER{0.55f, 0.36f, 0.10f, 1.0f};
constexpr Color TRACK{0.06f, 0.08f, 0.12f, 1.0f};
constexpr Color XP{0.30f, 0.78f, 0.95f, 1.0f};
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color CLAIMED{0.09f, 0.62f, 0.38f, 0.85f};

// Raycasts are turned off so that a tap on the words reaches the button or drag area behind them.
// The text is returned by reference so that callers can go on to set its content, alignment or
// wrapping.
Text& Caption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetRaycastTarget(false);
    return text;
}

// The painted box is the tap area and the label is a child of the same size centred on it. The
// label is set as plain text and does not follow the language; LocalizedKey is the variant that
// takes a translation key.
Button& Key(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color, float fontSize = 30) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Caption("Label", rect, {0, 0}, size, fontSize, INK).SetText(label);
    return rect.GetGameObject().AddComponent<Button>();
}

// The dot starts hidden, and the controller gets its GameObject to switch it on. It ignores the
// pointer because it overlaps the corner of a button and would otherwise take taps meant for that
// button.
GameObject& Dot(Transform& parent, Vector2 position) {
    RectTransform& dot = E::Box("Notif", parent, position, {26, 26});
    E::Paint(dot, DOT);
    dot.GetComponent<Image>()->SetRaycastTarget(false);
    dot.GetGameObject().SetActive(false);
    return dot.GetGameObject();
}

// The whole block is a single button, so each image painted inside it gives up its raycasts; one
// that kept them would catch the pointer before the button's own image. Positions inside the block
// count from its centre, with y growing upwards.
void BuildPlayer(RectTransform& canvas, UI::DashboardV2UIController::Parts& parts) {
    Button& profile = Key("ProfileButton", canvas, {-700, 468}, {460, 112}, "", BAR);
    parts.ProfileButton = &profile;
    Transform& block = profile.GetTransform();
    RectTransform& avatarBox = E::Box("AvatarBox", block, {-170, 0}, {92, 92});
    E::Paint(avatarBox, TRACK);
    avatarBox.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& avatar = E::Stretch("Avatar", avatarBox);
    Image& avatarImage = avatar.GetGameObject().AddComponent<Image>();
    avatarImage.SetPreserveAspect(true);
    avatarImage.SetRaycastTarget(false);
    // No picture is set here, so the avatar's object stays inactive until there is one to show;
    // the box behind it remains visible as an empty frame.
    avatar.GetGameObject().SetActive(false);
    parts.Avatar = &avatarImage;
    Text& name = Caption("Username", block, {70, 20}, {300, 44}, 30, INK);
    name.SetAlignment(TextAnchor::MiddleLeft);
    parts.Username = &name;
    // The level box fills the gap between avatar and name: the avatar's box ends at x -170 + 46 =
    // -124, this one covers -120 to -80, and the name starts at 70 - 150 = -80. Widening one of
    // the three means moving the others.
    RectTransform& levelBox = E::Box("LevelBox", block, {-100, 0}, {40, 40});
    E::Paint(levelBox, KEY);
    levelBox.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Level = &Caption("Level", levelBox, {0, 0}, {40, 40}, 24, INK);
    RectTransform& track = E::Box("XpTrack", block, {70, -26}, {300, 16});
    E::Paint(track, TRACK);
    track.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& fill = E::Stretch("XpBar", track);
    Image& bar = fill.GetGameObject().AddComponent<Image>();
    bar.SetColor(XP);
    // The fill amount has an effect only with the Filled type. It runs from 0 to 1 along the
    // stretched width, so 0.5 covers 150 of the track's 300 units, growing from origin 0, the left
    // edge. It starts at 0 so that no progress shows before the player's data arrives.
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillOrigin(0);
    bar.SetFillAmount(0.0f);
    bar.SetRaycastTarget(false);
    parts.XpBar = &bar;
    // The achievements' dot sits on the player's block, which leads to the profile and its achievements.
    parts.SuccessNotif = &Dot(block, {218, 44});
    // The level tooltip is written on every user change and shown by the scene's hover only.
    RectTransform& tooltip = E::Box("LevelTooltip", canvas, {-700, 300}, {460, 180});
    // The tooltip hangs just below the player's block: its top edge is at 300 + 90 = 390 and the
    // block's bottom edge at 468 - 56 = 412, which leaves 22 units between them.
    E::Paint(tooltip, BAR);
    parts.TitleLevelTooltip = &Caption("Title", tooltip, {0, 60}, {430, 40}, 26, INK);
    Text& description = Caption("Description", tooltip, {0, -24}, {430, 120}, 20, SOFT);
    description.SetWrapText(true);
    parts.DescriptionLevelTooltip = &description;
    tooltip.GetGameObject().SetActive(false);
}

// Each counter with its currency's icon and name, as the layout's header shows them.
RectTransform& CurrencyBox(std::string name, RectTransform& canvas, Vector2 position, Context::Layout::LayoutCurrencyLook::Currency currency,
                           Handle<Text>& count) {
    using Look = Context::Layout::LayoutCurrencyLook;
    // The 270 units are shared out tightly around the centre: the icon covers x -126 to -74, the
    // texts -70 to 70, and the button that the caller adds at x 100 covers 72 to 128, inside the
    // edge at 135.
    RectTransform& box = E::Box(std::move(name), canvas, position, {270, 72});
    E::Paint(box, BAR);
    box.GetComponent<Image>()->SetRaycastTarget(false);
    Look::BuildIcon(box, currency, {-100, 0}, 52);
    Text& label = Caption("Name", box, {0, 19}, {140, 28}, 20, SOFT);
    label.SetText(Look::Name(currency));
    // The count goes out through the reference parameter, so each caller names the field of Parts
    // that should receive it, while the return value stays free for the box itself.
    count = Caption("Count", box, {0, -11}, {140, 44}, 30, INK);
    return box;
}

// Each plus button is made a child of the box that CurrencyBox returns, so its position counts
// from that box and it moves along when the box is moved.
void BuildCurrencies(RectTransform& canvas, UI::DashboardV2UIController::Parts& parts) {
    using Currency = Context::Layout::LayoutCurrencyLook::Currency;
    // The fields called Ark take their icon and name from Currency::Rir; the link between the two
    // names is made here, by this argument.
    RectTransform& ark = CurrencyBox("ArkCurrency", canvas, {-200, 468}, Currency::Rir, parts.ArkCount);
    parts.MoreArkButton = &Key("MoreArkButton", ark, {100, 0}, {56, 56}, "+", KEY, 34);
    RectTransform& token = CurrencyBox("TokenCurrency", canvas, {110, 468}, Currency::VmrToken, parts.TokenCount);
    parts.TokenButton = &Key("TokenButton", token, {100, 0}, {56, 56}, "+", KEY, 34);
}

// The four buttons form one row with gaps of 10: 345 to 495, 505 to 675, 685 to 815 and 825 to
// 935. A change to one width shifts the gaps on both sides, so the neighbours have to be moved
// with it.
void BuildButtons(RectTransform& canvas, UI::DashboardV2UIController::Parts& parts) {
    Button& missions = Key("MissionButton", canvas, {420, 468}, {150, 90}, "Missions", KEY, 26);
    parts.MissionButton = &missions;
    // The dot's centre lies 9 units in from the button's top right corner (75 - 66 and 45 - 36).
    // With a half size of 13 it sticks out by 4, and the mail dot below follows the same sum.
    parts.MissionNotif = &Dot(missions.GetTransform(), {66, 36});
    parts.LeaderboardButton = &Key("LeaderboardButton", canvas, {590, 468}, {170, 90}, "Leaderboard", KEY, 24);
    Button& mail = Key("MailButton", canvas, {750, 468}, {130, 90}, "Mail", KEY, 26);
    parts.MailButton = &mail;
    parts.MailNotif = &Dot(mail.GetTransform(), {56, 36});
    parts.BurgerButton = &Key("BurgerButton", canvas, {880, 468}, {110, 90}, "Menu", BAR, 26);
}

// Fills the maintenance banner, the titles, the card strip and its controls into the shared Parts.
// The banner and the titles stand outside the viewport, so the mask there does not cut them.
void BuildCarousel(RectTransform& canvas, UI::DashboardV2UIController::Parts& parts) {
    RectTransform& banner = E::Box("Maintenance", canvas, {0, 372}, {1500, 60});
    E::Paint(banner, BANNER);
    banner.GetComponent<Image>()->SetRaycastTarget(false);
    Text& message = Caption("Text", banner, {0, 0}, {1460, 56}, 26, INK);
    // Rich text is off so that the message is printed as it was written: tags inside it appear as
    // characters and cannot change its size or colour.
    message.SetSupportRichText(false);
    parts.MaintenanceText = &message;
    parts.MaintenanceContainer = &banner.GetGameObject();
    banner.GetGameObject().SetActive(false);

    // Both titles have the same place, size and font size, so the controller can pass from one to
    // the other without a jump. Title2 is made first and therefore lies under Title.
    parts.Title2 = &Caption("Title2", canvas, {0, 286}, {1000, 84}, 56, INK);
    parts.Title = &Caption("Title", canvas, {0, 286}, {1000, 84}, 56, INK);

    // The viewport reads drags and swipes and clips the cards beyond the two neighbours.
    RectTransform& viewport = E::Box("GamemodeViewport", canvas, {0, 20}, {1600, 420});
    // The invisible paint matters: it gives the viewport an Image, and its raycasts stay on,
    // unlike those of the decorative boxes. Without it, drags that start between the cards would
    // have nothing to hit.
    E::Paint(viewport, CLEAR);
    // Clips children at x -800 and 800. With cards laid side by side at 560 units, a neighbour's
    // frame covers 300 to 820 and loses its last 20 units, while the card after it starts at 840
    // and is not seen.
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& draggable = viewport.GetGameObject().AddComponent<Core::UI::Draggable>();
    auto& swippable = viewport.GetGameObject().AddComponent<Core::UI::Swippable>();
    // The swipe reader works from the drag component on the same object, so that component has to
    // be added first and passed in here.
    swippable.SetDraggable(&draggable);
    parts.Swippable = swippable;
    RectTransform& container = E::Box("GamemodeContainer", viewport, {0, 0}, {560, 400});
    parts.GamemodeContainer = &container;
    // A card fills its slot; its frame leaves a gap to the next card.
    RectTransform& card = E::Box("GamemodeTemplate", container, {0, 0}, {560, 400});
    RectTransform& frame = E::Box("Frame", card, {0, 0}, {520, 380});
    E::Paint(frame, CARD);
    // Frame and icon let the pointer through, so a drag that begins on a card still reaches the
    // viewport beneath it.
    frame.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& icon = E::Box("Icon", frame, {0, 0}, {500, 360});
    Image& iconImage = icon.GetGameObject().AddComponent<Image>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    auto& widget = card.GetGameObject().AddComponent<UI::GamemodeWidget>();
    widget.SetIconImage(&iconImage);
    parts.GamemodeTemplate = &widget;

    // The arrows are children of the canvas because the viewport's mask would cut them away: the
    // left one covers x -915 to -825, wholly outside the viewport's edge at -800.
    parts.LeftButton = &Key("LeftButton", canvas, {-870, 20}, {90, 120}, "<", KEY, 48);
    parts.RightButton = &Key("RightButton", canvas, {870, 20}, {90, 120}, ">", KEY, 48);
    parts.PlayButton = &Key("PlayButton", canvas, {0, -292}, {380, 104}, "Play", PLAY, 44);
}

// The shade keeps its raycasts, so while the container is active it takes the taps meant for the
// screen below. The video surface has its own active state and starts hidden, which lets the
// container show without an empty picture.
void BuildChampion(RectTransform& canvas, UI::DashboardV2UIController::Parts& parts) {
    RectTransform& champion = E::Stretch("Champion", canvas);
    E::Paint(champion, SHADE);
    RectTransform& surface = E::Box("VideoRenderer", champion, {0, 0}, {720, 720});
    RawImage& video = surface.GetGameObject().AddComponent<RawImage>();
    video.SetRaycastTarget(false);
    surface.GetGameObject().SetActive(false);
    parts.VideoRenderer = &video;
    parts.ChampionContainer = &champion.GetGameObject();
    champion.GetGameObject().SetActive(false);
}

// Takes a translation key, not the text to show, and hands the label to Localizable. Wrapping is
// on because a translation may be longer than the wording the box was sized for.
Text& Localized(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color, std::string key) {
    Text& text = Caption(std::move(name), parent, position, size, fontSize, color);
    text.SetWrapText(true);
    return Services::Localization::Localizable::Author(text, std::move(key));
}

// The label must remain the first child of the button: BuildWelcomeContent fetches it with
// GetChild(0) to reach its Localizable. A box added before it would break that lookup.
Button& LocalizedKey(std::string name, Transform& parent, Vector2 position, Vector2 size, std::string key, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Localized("Label", rect, {0, 0}, size, 30, INK, std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// The welcome's three pages, a banner sweeping over them, and the paging buttons below, made under its
// shade when the welcome is first asked for.
void BuildWelcomeContent(RectTransform& root, UI::WelcomePopupController::Parts& parts) {
    // A page's box grows open, then what it says fades in: the box is the page's, the fade its content's.
    RectTransform& panel = E::Box("Panel", root, {0, 30}, {1100, 600});
    // Pages count from 1 in names and keys but from 0 in the lists. The first pass reads
    // "dashboard/welcome/page-1/title" and stores its fade group and its box at index 0. Both
    // lists grow once per pass, so the same index means the same page in each.
    for (int page = 1; page <= 3; ++page) {
        const std::string key = "dashboard/welcome/page-" + std::to_string(page);
        RectTransform& rect = E::Box("Page" + std::to_string(page), panel, {0, 0}, {1100, 600});
        E::Paint(rect, BAR);
        RectTransform& content = E::Box("Content", rect, {0, 0}, {1100, 600});
        parts.FadeInCanvasGroups.emplace_back(content.GetGameObject().AddComponent<CanvasGroup>());
        Localized("Title", content, {0, 250}, {1000, 70}, 44, INK, key + "/title");
        Localized("Description", content, {-240, -20}, {560, 380}, 28, SOFT, key + "/description");
        // Only pages 1 and 2 carry a video, since Parts has two fields for them. The surface
        // starts inactive, so the page shows no blank picture before a clip is set on it.
        if (page < 3) {
            RectTransform& surface = E::Box("Video", content, {300, -20}, {420, 380});
            RawImage& video = surface.GetGameObject().AddComponent<RawImage>();
            video.SetRaycastTarget(false);
            surface.GetGameObject().SetActive(false);
            (page == 1 ? parts.Video1 : parts.Video2) = &video;
        }
        // All pages start hidden, the first one included, so it is up to the controller to open
        // one.
        rect.GetGameObject().SetActive(false);
        parts.Pages.emplace_back(rect);
    }
    // The buttons hang from the root and not from the panel, so they do not belong to one page.
    // Their top edge at -285 lies 15 units below the panel's bottom edge at 30 - 300 = -270.
    RectTransform& buttons = E::Box("BottomButtons", root, {0, -330}, {1100, 90});
    parts.BottomButtons = &buttons.GetGameObject();
    parts.BackButton = &LocalizedKey("BackButton", buttons, {-200, 0}, {300, 84}, "common/back", KEY);
    Button& next = LocalizedKey("NextButton", buttons, {200, 0}, {300, 84}, "common/continue", PLAY);
    parts.NextButton = &next;
    // The controller receives the label's Localizable and not its Text, so it can give the button
    // another key and have the wording follow the language. This relies on Author having put that
    // component on the label's own object.
    parts.NextButtonText = next.GetTransform().GetChild(0).GetGameObject().GetComponent<Services::Localization::Localizable>();
    // The banner sweeps across the whole screen: its anchors run from far left to far right of it.
    RectTransform& banner = E::Box("Banner", root, {0, 390}, {2200, 120});
    // The banner is the last child of the root, so it passes over the pages and the buttons. With
    // its raycasts off it does not block them on the way.
    E::Paint(banner, BANNER);
    banner.GetComponent<Image>()->SetRaycastTarget(false);
    parts.BannerText = &Localized("Text", banner, {0, 0}, {1400, 110}, 55, INK, "dashboard/welcome/banner");
    parts.Banner = &banner;
}

// Only the container is known at this point; BuildWelcomeContent later fills the remaining fields
// of the same Parts. The function passed to DeferParts must therefore keep the signature of root
// and Parts.
UI::WelcomePopupController& BuildWelcome(RectTransform& canvas) {
    RectTransform& root = E::Stretch("WelcomePopup", canvas);
    E::Paint(root, SHADE);
    UI::WelcomePopupController::Parts parts;
    parts.Container = &root.GetGameObject();
    auto& welcome = root.GetGameObject().AddComponent<UI::WelcomePopupController>();
    welcome.DeferParts(std::move(parts), &BuildWelcomeContent);
    root.GetGameObject().SetActive(false);
    return welcome;
}

// The event popup's panel, made under its shade when the popup first opens.
void BuildEventPanel(RectTransform& root, UI::EventPopupController::Parts& parts) {
    // The panel reaches from -280 to 280 in height and is filled from the top down: artwork 10 to
    // 250, description -155 to -5, close button -262 to -178. The boxes do not overlap, so a
    // longer text has to fit by wrapping inside its own.
    RectTransform& panel = E::Box("Panel", root, {0, 30}, {1000, 560});
    E::Paint(panel, BAR);
    RectTransform& art = E::Box("Artwork", panel, {0, 130}, {940, 240});
    E::Paint(art, BANNER);
    art.GetComponent<Image>()->SetRaycastTarget(false);
    Localized("Title", art, {0, 0}, {900, 90}, 52, INK, "dashboard/event-popup/title");
    Localized("Description", panel, {0, -80}, {900, 150}, 28, SOFT, "dashboard/event-popup/description");
    // The close button is the one field the panel adds to Parts; the texts look after themselves
    // through their keys.
    parts.CloseButton = &LocalizedKey("CloseButton", panel, {0, -220}, {300, 84}, "common/close", PLAY);
}

// The shade keeps its raycasts and stretches over the canvas, so while the popup is open the
// buttons of the home screen cannot be tapped through it.
UI::EventPopupController& BuildEventPopup(RectTransform& canvas) {
    RectTransform& root = E::Stretch("EventPopup", canvas);
    E::Paint(root, SHADE);
    UI::EventPopupController::Parts parts;
    parts.Container = &root.GetGameObject();
    auto& popup = root.GetGameObject().AddComponent<UI::EventPopupController>();
    popup.DeferParts(std::move(parts), &BuildEventPanel);
    root.GetGameObject().SetActive(false);
    return popup;
}

// A reward tile: the displayer over its amount and title; the template lies outside the row.
Transition::NewReward::UI::NewRewardWidget& BuildPromoReward(Transform& parent) {
    // The painted root keeps its raycasts because it is also the tile's button, added further
    // down. The texts and the state badge let the pointer pass, so a tap on them counts as a tap
    // on the tile.
    RectTransform& root = E::Box("RewardTemplate", parent, {0, 0}, {180, 230});
    E::Paint(root, CARD);
    Transition::NewReward::UI::NewRewardWidget::Parts parts;
    parts.DisplayerContainer = &E::Box("DisplayerContainer", root, {0, 20}, {160, 160});
    // Made after the displayer's box, so the amount draws over it. It covers x 20 to 80 and y -55
    // to -25, which is just inside the lower right corner of that box; the badge below takes the
    // upper left one in the same way.
    RectTransform& amount = E::Box("AmountContainer", root, {50, -40}, {60, 30});
    parts.AmountContainer = &amount;
    parts.Amount = &Caption("Amount", amount, {0, 0}, {60, 30}, 20, INK);
    RectTransform& badge = E::Box("BlockchainStateContainer", root, {-66, 90}, {28, 28});
    parts.BlockchainStateContainer = &badge;
    Image& state = badge.GetGameObject().AddComponent<Image>();
    state.SetRaycastTarget(false);
    parts.BlockchainState = &state;
    Text& title = Caption("Title", root, {0, -88}, {170, 44}, 20, INK);
    title.SetWrapText(true);
    // The title is hidden by default and left for the widget to show, so a tile without one does
    // not carry an empty line.
    title.GetGameObject().SetActive(false);
    parts.Title = &title;
    parts.Button = &root.GetGameObject().AddComponent<Button>();
    auto& tile = root.GetGameObject().AddComponent<Transition::NewReward::UI::NewRewardWidget>();
    tile.SetParts(std::move(parts));
    return tile;
}

// The promotion's panel, made under its shade when the popup is first filled.
void BuildPromoPanel(RectTransform& root, UI::PromoPopupUIController::Parts& parts) {
    // Static, so the settings are built once, on the first call, and live until the program ends.
    // A reference to them that outlasts this function therefore stays valid.
    static const Services::Cards::CardViewSettings CARD_SETTINGS{};
    RectTransform& panel = E::Box("Panel", root, {0, 30}, {1500, 640});
    E::Paint(panel, BAR);
    Text& title = Caption("Title", panel, {220, 260}, {960, 70}, 44, INK);
    parts.Title = &title;
    Text& description = Caption("Description", panel, {220, 170}, {960, 100}, 26, SOFT);
    description.SetWrapText(true);
    parts.Description = &description;
    RectTransform& rewards = E::Box("RewardContainer", panel, {220, -20}, {960, 240});
    auto& row = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(12);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // With both controls off the row places its children but leaves their sizes alone: tiles stay
    // 180 wide and separators 4. Four tiles with separators between them need 720 + 12 + 6 * 12 =
    // 804 of the 960 units, while five would need 1012.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.RewardContainer = &rewards;
    // The separator's template hangs from the panel for the same reason as the tile's: as a child
    // of the row it would be given a place among the real rewards.
    RectTransform& separator = E::Box("SeparatorTemplate", panel, {0, 0}, {4, 180});
    E::Paint(separator, SOFT);
    separator.GetComponent<Image>()->SetRaycastTarget(false);
    parts.SeparatorTemplate = &separator;
    parts.RewardTemplate = &BuildPromoReward(panel);
    // The card takes the left column, x -700 to -300, and the texts, rewards and shop button are
    // centred on x 220, where the widest boxes cover -260 to 700. That leaves 40 units between the
    // two columns.
    RectTransform& cardBox = E::Box("Card", panel, {-500, 0}, {400, 560});
    parts.CardDisplayer = &Services::Cards::CardViewTemplates::BuildNewCard("CardDisplayer", cardBox, CARD_SETTINGS);
    parts.ShopButton = &LocalizedKey("ShopButton", panel, {220, -240}, {320, 84}, "dashboard/promo/shop", PLAY);
    parts.CloseButton = &Key("CloseButton", panel, {700, 270}, {70, 70}, "X", KEY, 34);
}

UI::PromoPopupUIController& BuildPromo(RectTransform& canvas) {
    RectTransform& root = E::Stretch("PromoPopup", canvas);
    E::Paint(root, SHADE);
    UI::PromoPopupUIController::Parts parts;
    // The button sits on the shade itself and exists before the panel does. Fields that belong to
    // the root have to be set before DeferParts, because Parts is moved away there.
    parts.BgButton = &root.GetGameObject().AddComponent<Button>();
    parts.MainContainer = &root.GetGameObject();
    auto& popup = root.GetGameObject().AddComponent<UI::PromoPopupUIController>();
    popup.DeferParts(std::move(parts), &BuildPromoPanel);
    root.GetGameObject().SetActive(false);
    return popup;
}

// The mission in focus: texts, gauge and progress on top, its reward tiles and the claim below.
Mission::UI::NewMissionWidget& BuildEventMission(Transform& parent) {
    // Only describes the widget; BuildNewMissionWidget makes it from these values. Each pair gives
    // a position and then a size.
    Mission::UI::NewMissionWidgetLayout layout;
    layout.Name = "MissionWidget";
    layout.Card = {{0, 100}, {740, 340}};
    layout.Title = {{0, 130}, {700, 50}};
    layout.Description = {{0, 86}, {700, 40}};
    layout.Gauge = {{-70, 40}, {520, 18}};
    layout.Completion = {{270, 40}, {140, 36}};
    layout.CompletionFontSize = 26;
    // The rewards end at x -140 + 210 = 70 and the claim button starts at 230 - 110 = 120. Left
    // alignment keeps a short row away from the button, and the gap of 50 keeps a full one clear
    // of it.
    layout.Rewards = {{-140, -70}, {420, 170}};
    layout.RewardsAlignment = TextAnchor::MiddleLeft;
    layout.Claim = {{230, -70}, {220, 64}};
    layout.ClaimFontSize = 28;
    layout.Reroll = {{330, 130}, {50, 50}};
    layout.Ink = INK;
    layout.Soft = SOFT;
    layout.Track = TRACK;
    layout.ClaimColor = PLAY;
    layout.ClaimedColor = BAR;
    layout.RerollColor = KEY;
    layout.RewardTileColor = CARD;
    return Mission::UI::BuildNewMissionWidget(parent, layout);
}

// One step of the chain: its goal, a mark above it for the mission in detail, and a claimed cover.
UI::StepWidget& BuildEventStep(Transform& parent) {
    // The root is taller than the disc to make room for the mark: the disc covers y -48 to 28, the
    // mark 31 to 45, and the root ends at 48. The row therefore keeps space for the mark even
    // while it is hidden.
    RectTransform& root = E::Box("StepTemplate", parent, {0, 0}, {76, 96});
    RectTransform& disc = E::Box("Disc", root, {0, -10}, {76, 76});
    E::Paint(disc, CARD);
    disc.GetComponent<Image>()->SetRaycastTarget(false);
    UI::StepWidget::Parts parts;
    // Made before the goal's text so that the number is drawn on top of the cover and can still be
    // read on a claimed step.
    RectTransform& claimed = E::Box("ClaimedIcon", disc, {0, 0}, {76, 76});
    E::Paint(claimed, CLAIMED);
    claimed.GetGameObject().SetActive(false);
    parts.ClaimedIcon = claimed.GetComponent<Image>();
    parts.GoalText = &Caption("GoalText", disc, {0, 0}, {76, 76}, 30, INK);
    RectTransform& see = E::Box("SeeIcon", root, {0, 38}, {40, 14});
    E::Paint(see, PLAY);
    see.GetGameObject().SetActive(false);
    parts.SeeIcon = see.GetComponent<Image>();
    // Reads the two handles just filled, so it has to come after both assignments. GetComponent
    // finds the images although their objects are already inactive.
    for (const Handle<Image>* icon : {&parts.ClaimedIcon, &parts.SeeIcon}) icon->Get()->SetRaycastTarget(false);
    auto& step = root.GetGameObject().AddComponent<UI::StepWidget>();
    step.SetParts(std::move(parts));
    return step;
}

// The dashboard's event button, with its mark for a mission waiting to be claimed.
Button& BuildEventButton(RectTransform& canvas, UI::MissionEventPopupUIController::Parts& parts) {
    // Stands in the same row as the play button, with the same y and height. It belongs to the
    // home screen and not to the popup, yet its handles go into the popup's Parts, since that
    // controller opens itself from it.
    RectTransform& rect = E::Box("EventButton", canvas, {660, -292}, {360, 104});
    E::Paint(rect, BANNER);
    Localized("Label", rect, {0, 0}, {340, 96}, 34, INK, "dashboard/event/open");
    Button& button = rect.GetGameObject().AddComponent<Button>();
    parts.OpenBtn = &button;
    // Built by hand instead of with Dot, because this field holds the RectTransform and Dot
    // returns the GameObject. The look and the hidden start are the same.
    parts.EventNotif = &E::Box("Notif", rect, {166, 40}, {26, 26});
    E::Paint(*parts.EventNotif.Get(), DOT);
    parts.EventNotif.Get()->GetComponent<Image>()->SetRaycastTarget(false);
    parts.EventNotif.Get()->GetGameObject().SetActive(false);
    return button;
}

// The live event's panel: the event's name on top, its texts, countdown, the player's rank and the
// exclusive reward on the left, the mission in focus over the chain of steps on the right, and the shop
// and leaderboard below. Made under the shade when the popup first opens.
void BuildMissionEventPanel(RectTransform& root, UI::MissionEventPopupUIController::Parts& parts) {
    // Clear of the footer below the home screen.
    RectTransform& panel = E::Box("Panel", root, {0, 50}, {1560, 780});
    E::Paint(panel, BAR);
    // Taps on the panel stay in the popup.
    panel.GetGameObject().AddComponent<Button>();
    parts.TitlePopupText = &Caption("TitlePopup", panel, {0, 340}, {1200, 70}, 48, INK);
    parts.CloseBtn = &Key("CloseButton", panel, {725, 340}, {70, 70}, "X", KEY, 34);

    // The left column covers x -740 to -60 and the missions' box to its right -30 to 750, both
    // inside the panel's half width of 780. Changing one width eats into the gap of 30 between
    // them.
    RectTransform& info = E::Box("Information", panel, {-400, 20}, {680, 600});
    Text& title = Caption("Title", info, {0, 250}, {660, 70}, 32, INK);
    title.SetWrapText(true);
    parts.TitleText = &title;
    Text& description = Caption("Description", info, {0, 165}, {660, 90}, 22, SOFT);
    description.SetWrapText(true);
    parts.DescriptionText = &description;
    parts.TimeRemainingText = &Caption("TimeRemaining", info, {0, 90}, {660, 44}, 30, PLAY);
    RectTransform& rank = E::Box("Rank", info, {0, -25}, {660, 110});
    E::Paint(rank, CARD);
    rank.GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform& rankIcon = E::Box("RankIcon", rank, {-270, 0}, {96, 96});
    Image& icon = rankIcon.GetGameObject().AddComponent<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // Shown with the first rank.
    rankIcon.GetGameObject().SetActive(false);
    parts.RankIcon = &icon;
    Text& tier = Caption("RankText", rank, {50, 22}, {500, 44}, 30, INK);
    tier.SetAlignment(TextAnchor::MiddleLeft);
    parts.RankText = &tier;
    Text& points = Caption("PointsText", rank, {50, -26}, {500, 40}, 26, SOFT);
    points.SetAlignment(TextAnchor::MiddleLeft);
    parts.PointsText = &points;
    parts.RewardWidget = &Mission::UI::BuildMissionRewardTile("RewardWidget", info, {0, -190}, CARD, INK);

    RectTransform& missions = E::Box("Missions", panel, {360, 20}, {780, 600});
    // One CanvasGroup over the whole right side lets the controller fade or block the mission and
    // its steps together, without touching each image.
    parts.CGroup = &missions.GetGameObject().AddComponent<CanvasGroup>();
    parts.MissionWidget = &BuildEventMission(missions);
    RectTransform& steps = E::Box("StepContainer", missions, {0, -190}, {740, 110});
    auto& row = steps.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(8);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    // Without forced expansion the steps stay together in the middle instead of spreading over the
    // full width. Six steps of 76 with five separators of 36 and ten gaps of 8 take 716 of the 740
    // units; a seventh would bring that to 844.
    row.SetChildForceExpandWidth(false);
    parts.StepContainer = &steps;
    // Both templates lie outside the row.
    parts.StepTemplate = &BuildEventStep(missions);
    RectTransform& separator = E::Box("SeparatorTemplate", missions, {0, 0}, {36, 6});
    E::Paint(separator, SOFT);
    separator.GetComponent<Image>()->SetRaycastTarget(false);
    parts.SeparatorTemplate = &separator;
    // The spinner shares the centre of the missions' box but is a child of the panel, so it stays
    // visible when the CanvasGroup over the missions is faded out. Made later, it also draws on
    // top of them.
    RectTransform& spinner = E::Box("Spinner", panel, {360, 20}, {120, 120});
    E::Paint(spinner, KEY);
    spinner.GetComponent<Image>()->SetRaycastTarget(false);
    Caption("Label", spinner, {0, 0}, {120, 120}, 40, INK).SetText("...");
    parts.Spinner = &spinner;

    parts.ShopBtn = &LocalizedKey("ShopButton", panel, {-200, -325}, {340, 80}, "dashboard/event/shop", PLAY);
    parts.LeaderboardBtn = &LocalizedKey("LeaderboardButton", panel, {200, -325}, {340, 80}, "common/redirection/leaderboard", KEY);
    // Hidden at once: a panel made after the popup's start is not hidden by it.
    separator.GetGameObject().SetActive(false);
    parts.StepTemplate.Get()->GetGameObject().SetActive(false);
}

// The event popup's shade, which closes it; its panel is made at the first opening.
UI::MissionEventPopupUIController& BuildMissionEventPopup(RectTransform& canvas, UI::MissionEventPopupUIController::Parts& parts) {
    RectTransform& root = E::Stretch("MissionEventPopup", canvas);
    E::Paint(root, SHADE);
    parts.MainContainer = &root;
    parts.BgBtn = &root.GetGameObject().AddComponent<Button>();
    auto& popup = root.GetGameObject().AddComponent<UI::MissionEventPopupUIController>();
    // The Parts moved here already hold the open button and its mark from BuildEventButton, which
    // has to run first. Afterwards the caller's struct is spent and must not be read again.
    popup.DeferParts(std::move(parts), &BuildMissionEventPanel);
    root.GetGameObject().SetActive(false);
    return popup;
}

// The burger menu's panel on the right, under the menu button, made when the menu is first opened; its
// reset entry is hidden unless an editor run shows it.
void BuildMenuPanel(RectTransform& root, UI::MenuBurgerUIController::Parts& parts) {
    RectTransform& panel = E::Stretch("MenuPanel", root);
    E::Paint(panel, SHADE);
    // The shade is itself the close button, so a tap beside the list shuts the menu.
    parts.CloseBtn = &panel.GetGameObject().AddComponent<Button>();
    RectTransform& list = E::Box("Entries", panel, {720, -10}, {440, 900});
    E::Paint(list, BAR);
    // Taps between the entries stay in the menu.
    list.GetGameObject().AddComponent<Button>();
    // The pointer to member tells the loop which field of Parts receives the button. A new entry
    // thus needs a row in the table and a field of its own, and no further code.
    struct Entry {
        const char* name;
        const char* key;
        Handle<Button> UI::MenuBurgerUIController::Parts::*member;
    };
    const Entry entries[] = {
        {"ProfileButton", "dashboard/menu/profile", &UI::MenuBurgerUIController::Parts::ProfileButton},
        {"PerksButton", "dashboard/menu/perks", &UI::MenuBurgerUIController::Parts::PerksButton},
        {"LeaderboardButton", "dashboard/menu/leaderboard", &UI::MenuBurgerUIController::Parts::LeaderboardButton},
        {"MessagesButton", "dashboard/menu/messages", &UI::MenuBurgerUIController::Parts::MessagesButton},
        {"PortalButton", "dashboard/menu/portal", &UI::MenuBurgerUIController::Parts::PortalButton},
        {"NewsButton", "dashboard/menu/news", &UI::MenuBurgerUIController::Parts::NewsButton},
        {"SettingsButton", "dashboard/menu/settings", &UI::MenuBurgerUIController::Parts::SettingsButton},
        {"ResetButton", "dashboard/menu/reset", &UI::MenuBurgerUIController::Parts::ResetButton},
        {"FeedbackButton", "dashboard/feedback", &UI::MenuBurgerUIController::Parts::FeedbackButton},
        {"LogOutButton", "dashboard/menu/log-out", &UI::MenuBurgerUIController::Parts::LogOutBtn},
        {"QuitButton", "dashboard/quit", &UI::MenuBurgerUIController::Parts::QuitBtn},
    };
    // Entries run down the list in table order, 76 apart for a height of 66, which leaves gaps of
    // 10. The eleventh is centred at 390 - 10 * 76 = -370 and ends at -403, inside the list's edge
    // at -450; a twelfth would end at -479, so adding one means resizing the list.
    float y = 390;
    for (const Entry& entry : entries) {
        Button& button = LocalizedKey(entry.name, list, {0, y}, {400, 66}, entry.key, KEY);
        parts.*entry.member = &button;
        y -= 76;
    }
    // Must follow the loop, which fills this handle. Positions are fixed and no layout group
    // closes the gap, so the eighth place, at y -142, stays empty while the entry is hidden.
    parts.ResetButton.Get()->GetGameObject().SetActive(false);
    parts.MenuPanel = &panel.GetGameObject();
    panel.GetGameObject().SetActive(false);
}

// Unlike the popups, the root stays active and is not painted: it only carries the controller and
// has no Image to catch taps. What opens and closes is the panel inside it, which BuildMenuPanel
// leaves inactive.
UI::MenuBurgerUIController& BuildMenuBurger(RectTransform& canvas, Button* menuButton) {
    RectTransform& root = E::Stretch("MenuBurger", canvas);
    UI::MenuBurgerUIController::Parts parts;
    parts.MenuBtn = menuButton;
    auto& view = root.GetGameObject().AddComponent<UI::MenuBurgerUIController>();
    view.DeferParts(std::move(parts), &BuildMenuPanel);
    return view;
}

// The free-reward slots in a row at the bottom left; a tile shows its empty, filling or ready look.
UI::IncubatorUIController& BuildIncubator(RectTransform& canvas) {
    // Four tiles of 130 with three gaps of 10 take 550 of the row's 560 units. The children keep
    // their own size, so a wider tile also needs a wider row.
    RectTransform& row = E::Box("Incubator", canvas, {-640, -292}, {560, 120});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    RectTransform& tile = E::Box("IncubatorTemplate", row, {0, 0}, {130, 116});
    E::Paint(tile, CARD);
    UI::IncubatorWidget::Parts parts;
    // The whole tile is a button in addition to the collect key further down, so both handles have
    // to be served by the widget.
    parts.CollectBgBtn = &tile.GetGameObject().AddComponent<Button>();
    RectTransform& empty = E::Box("Empty", tile, {0, 0}, {110, 96});
    E::Paint(empty, TRACK);
    empty.GetComponent<Image>()->SetRaycastTarget(false);
    empty.GetGameObject().SetActive(false);
    parts.EmptyContainer = &empty;
    RectTransform& holder = E::Box("Booster", tile, {0, 8}, {80, 80});
    RectTransform& chest = E::Box("Chest", holder, {0, 0}, {80, 80});
    Image& chestImage = chest.GetGameObject().AddComponent<Image>();
    chestImage.SetPreserveAspect(true);
    chestImage.SetRaycastTarget(false);
    parts.BoosterContainer = &holder;
    parts.Chest = &chestImage;
    // The fill and collect boxes share one place and size at the foot of the tile, and both start
    // hidden. Each has its own CanvasGroup, so one can fade out while the other fades in.
    RectTransform& fill = E::Box("Fill", tile, {0, -40}, {124, 32});
    E::Paint(fill, TRACK);
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    parts.CGroupFill = &fill.GetGameObject().AddComponent<CanvasGroup>();
    parts.TimeRemaining = &Caption("Time", fill, {0, 0}, {124, 32}, 20, INK);
    fill.GetGameObject().SetActive(false);
    parts.FillContainer = &fill;
    RectTransform& collect = E::Box("Collect", tile, {0, -40}, {124, 32});
    parts.CGroupCollect = &collect.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& collectKey = E::Box("CollectButton", collect, {0, 0}, {124, 32});
    E::Paint(collectKey, PLAY);
    Localized("Label", collectKey, {0, 0}, {124, 32}, 20, INK, "dashboard/incubator/collect");
    parts.CollectBtn = &collectKey.GetGameObject().AddComponent<Button>();
    collect.GetGameObject().SetActive(false);
    parts.CollectContainer = &collect;
    auto& widget = tile.GetGameObject().AddComponent<UI::IncubatorWidget>();
    // The claim pose of this tile's size: the chest lifted and tilted, still inside its tile.
    widget._claimPos = {0, 12};
    // At this scale the chest's 80 units grow to 92, which is still less than the tile's 130 by
    // 116.
    widget._claimScale = 1.15f;
    widget.SetParts(std::move(parts));
    // This template is a child of the row itself, so it has to be inactive: a layout group passes
    // over inactive children, whereas an active template would take the first place in the row.
    tile.GetGameObject().SetActive(false);
    auto& view = row.GetGameObject().AddComponent<UI::IncubatorUIController>();
    view.SetParts({&widget, &row});
    return view;
}

// The objects belong to the scene's tree, so the references and pointers kept here own nothing.
// Moving a call in this function changes what lies on top, even where the code would run just as
// well.
void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, std::string(DashboardV2Scene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    // All positions in the builders are canvas units, not pixels; scaling the canvas is what lets
    // the same numbers serve different screen sizes.
    E::ScaleWithScreen(canvas);
    RectTransform& background = E::Stretch("Background", canvas);
    E::Paint(background, BACKGROUND);
    background.GetComponent<Image>()->SetRaycastTarget(false);

    UI::DashboardV2UIController::Parts parts;
    BuildPlayer(canvas, parts);
    BuildCurrencies(canvas, parts);
    BuildButtons(canvas, parts);
    BuildCarousel(canvas, parts);
    UI::IncubatorUIController& incubator = BuildIncubator(canvas);
    // Declared here because two builders share it: the event button fills its part now, and the
    // popup, made further down so that it lies higher, completes and takes it.
    UI::MissionEventPopupUIController::Parts eventParts;
    BuildEventButton(canvas, eventParts);
    // Over the home screen, under the rank-up and the popups.
    UI::ArenaUIController& arena = UI::ArenaPanelBuilder::Build(canvas);
    // The menu's controller needs the burger button that BuildButtons stored, so the pointer is
    // read out while parts is still whole.
    Button* menuButton = parts.BurgerButton.Get();
    UI::MenuBurgerUIController& menu = BuildMenuBurger(canvas, menuButton);
    // Opened by the player over the home screen, under the sequence's popups.
    UI::MissionEventPopupUIController& missionEvent = BuildMissionEventPopup(canvas, eventParts);
    // Last: the rank-up covers the whole screen while it plays.
    BuildChampion(canvas, parts);
    // Under the sequence's other popups: a replay's welcome shows over notes left open.
    UI::EventPatchNotesNewsController& patchNotes = UI::PatchNotePanelBuilder::Build(canvas);
    UI::EventPopupController& event = BuildEventPopup(canvas);
    UI::WelcomePopupController& welcome = BuildWelcome(canvas);
    // Over the sequence's popups: the promotion opens on its own, while one of them may be up.
    UI::PromoPopupUIController& promo = BuildPromo(canvas);

    auto& ui = canvas.GetGameObject().AddComponent<UI::DashboardV2UIController>();
    // This must stay after the last builder that writes to parts, which is BuildChampion; fields
    // set after the move would not reach the controller.
    ui.SetParts(std::move(parts));
    // Main scenes bring their own: the scene before this one took its event system with it.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    // The views are matched to the fields of Views by position, so this list has to keep the order
    // of that struct. The installer holds bare pointers to components that live on the scene's
    // objects.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<DashboardV2Installer>(
        DashboardV2Installer::Views{&ui, &arena, &menu, &incubator, &patchNotes, &event, &welcome, &promo, &missionEvent})));
}

}  // namespace DashboardSceneLayout

// Nothing is built here: the scene manager receives the Build function to run for the scene. The
// guard makes repeated calls harmless, but it looks up NAME while registration takes PATH, so the
// two constants must go on meaning the same scene.
void DashboardV2Scene::Register(Platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), DashboardSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
