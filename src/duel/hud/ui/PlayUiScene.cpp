/*
 * Registers the duel's HUD scene and, when that scene is built, creates its object tree in code.
 * The build callback makes the footer and header bands first, then the views over the middle, then
 * the pause overlay on a second canvas and the sword view. Each finished view is stored in a
 * PlayUiInstaller::Views, which finally moves into the installer handed to the scene context.
 * Creation order matters twice: later siblings cover earlier ones, and some builders need views
 * that were made before them.
 */
#include "duel/hud/ui/PlayUiScene.h"

#include <memory>
#include <string>

#include "duel/blasts/PlayBlastsHud.h"
#include "duel/blasts/bar/PlayBlastsController.h"
#include "duel/blasts/details/PlayBlastsDetailsController.h"
#include "duel/blasts/hint/PlayBlastHintController.h"
#include "duel/hud/ui/PlayUiBars.h"
#include "duel/hud/ui/PlayUiDebugger.h"
#include "duel/hud/ui/PlayUiInstaller.h"
#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "duel/hud/ui/PlayUiWidgets.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsController.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsViews.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/common/PlayScreenShapeFollower.h"
#include "duel/hud/ui/emotes/PlayEmotesViews.h"
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionController.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"
#include "duel/hud/ui/logs/PlayLogsViews.h"
#include "duel/hud/heptagram/PlayHeptagramViews.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/hud/ui/sword/PlaySwordTemplates.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "duel/hud/ui/pause/PlayPauseController.h"
#include "duel/hud/ui/runeshint/PlayRunesHintController.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnController.h"
#include "duel/hud/ui/toasts/PlayToastController.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/overlay/DeveloperLabelSpot.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "systems/device/PlatformSystem.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

namespace {

using E = Context::OverlayElements;
constexpr Platform::Color HUD_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Platform::Color HUD_BAND{0.06f, 0.05f, 0.12f, 0.78f};
// In canvas units. The width has no constant, because the bands stretch with the canvas.
constexpr float BAND_HEIGHT = 200.0f;

// Adds a plain coloured picture that lets the pointer through, so backgrounds made here don't take
// clicks meant for something beneath them.
Platform::Image& HudPicture(Platform::RectTransform& rect, Platform::Color color) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// A band across the screen's bottom (footer) or top (header), following the screen's shape.
Platform::RectTransform& HudBand(const char* name, Platform::RectTransform& canvas, bool atTop, Platform::Vector2 tall,
                                 Platform::Vector2 wide) {
    Platform::RectTransform& band = Platform::RectTransform::Create(name, canvas);
    // One value drives both anchors and pivot. With atTop true, y is 1: the anchors are {0, 1} and
    // {1, 1} and the pivot is {0.5, 1}, so the band hangs down from the top edge. With false, it
    // stands on the bottom edge.
    const float y = atTop ? 1.0f : 0.0f;
    band.SetAnchors({0.0f, y}, {1.0f, y});
    band.SetPivot({0.5f, y});
    // The anchors already span the parent's width, so 0 here means exactly that width; the height
    // is not stretched and is the full 200.
    band.SetSizeDelta({0.0f, BAND_HEIGHT});
    // The band starts at its tall-screen place; the positioner below holds both places.
    band.SetAnchoredPosition(tall);
    HudPicture(E::Stretch("Background", band), HUD_BAND);
    auto& positioner = band.GetGameObject().AddComponent<Common::PlayPositioner>();
    positioner.TallPosition = tall;
    positioner.WidePosition = wide;
    return band;
}

// Builds the turn banner: a full-screen root with a centred container for two strips, the title
// and, lower down, the turn. Colours, easings, duration and angle come from the record, while
// sizes and positions are fixed here.
SwapTurn::PlaySwapTurnController& HudBanner(Platform::RectTransform& canvas, const PlayUiSceneRecord& record) {
    Platform::RectTransform& root = E::Stretch("SwapTurn", canvas);
    SwapTurn::PlaySwapTurnController::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The root covers the whole canvas, so without this the banner could swallow clicks meant for
    // the views below it.
    parts.Group->SetBlocksRaycasts(false);
    Platform::RectTransform& container = E::Box("Container", root, {0.0f, 0.0f}, {1920.0f, 320.0f});
    parts.Container = container;
    Platform::RectTransform& titleBand = E::Box("TitleBand", container, {0.0f, 60.0f}, {1100.0f, 160.0f});
    parts.TitleBackground = HudPicture(titleBand, Platform::Color::White());
    Platform::Text& title = E::Label("Title", titleBand, {0.0f, 0.0f}, {1100.0f, 160.0f}, 72.0f, HUD_INK);
    // The label is made with a fixed box, then re-anchored to fill its strip. The offsets have to
    // follow the anchors, since they are measured from them; the lower one shifts the title's
    // bottom edge by PLAYER_TITLE_OFFSET.
    auto* titleRect = title.GetRectTransform();
    titleRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    titleRect->SetOffsetMin({0.0f, SwapTurn::PlaySwapTurnController::PLAYER_TITLE_OFFSET});
    titleRect->SetOffsetMax({0.0f, 0.0f});
    parts.TitleText = title;
    Platform::RectTransform& turnBand = E::Box("TurnBand", container, {0.0f, -80.0f}, {760.0f, 90.0f});
    parts.TurnBackground = HudPicture(turnBand, Platform::Color::White());
    parts.TurnText = E::Label("Turn", turnBand, {0.0f, 0.0f}, {760.0f, 90.0f}, 48.0f, HUD_INK);
    // The controller is added once its children exist, because SetParts hands them over in one go.
    auto& banner = root.GetGameObject().AddComponent<SwapTurn::PlaySwapTurnController>();
    banner.SetParts(std::move(parts));
    SwapTurn::PlaySwapTurnController::Look look;
    look.PlayerColor = record.BannerPlayerColor;
    look.OpponentColor = record.BannerOpponentColor;
    look.TitleEasing = record.BannerTitleEasing;
    look.TurnEasing = record.BannerTurnEasing;
    look.Duration = record.BannerDuration;
    look.Angle = record.BannerAngle;
    banner.SetLook(std::move(look));
    // Puts both strips at the start of their crossing. This comes after SetParts and SetLook, so
    // the controller already has its pictures and easings.
    banner.SetTitleProgress(0.0f);
    banner.SetTurnProgress(0.0f);
    return banner;
}

// Builds the toast in two levels: a fixed holder that carries the controller, and inside it the
// toast, which is hidden and shown.
Toasts::PlayToastController& HudToast(Platform::RectTransform& canvas, const PlayUiSceneRecord& record) {
    Platform::RectTransform& holder = E::Box("Toasts", canvas, {0.0f, 260.0f}, {960.0f, 96.0f});
    Platform::RectTransform& toast = E::Stretch("Toast", holder);
    Toasts::PlayToastController::Parts parts;
    parts.Group = toast.GetGameObject().AddComponent<Platform::CanvasGroup>();
    parts.Group->SetBlocksRaycasts(false);
    parts.Rect = toast;
    HudPicture(E::Stretch("Background", toast), {0.08f, 0.07f, 0.16f, 0.92f});
    parts.Text = E::Label("Text", toast, {0.0f, 0.0f}, {920.0f, 80.0f}, 36.0f, HUD_INK);
    // The toast starts hidden. Since the controller sits on the holder, switching off the toast
    // leaves the controller's own object active.
    toast.GetGameObject().SetActive(false);
    auto& view = holder.GetGameObject().AddComponent<Toasts::PlayToastController>();
    view.SetParts(std::move(parts));
    Toasts::PlayToastController::Look look;
    look.Duration = record.ToastDuration;
    // The toast's slide is described by two pivot values, a start and an end, each with its place
    // in the record.
    look.PivotStart = record.ToastPivotStart;
    look.PivotEnd = record.ToastPivotEnd;
    look.MoveEasing = record.ToastMoveEasing;
    look.AlphaEasing = record.ToastAlphaEasing;
    view.SetLook(std::move(look));
    return view;
}

// The runes hint's box above the player's bar; its text wraps inside it.
RunesHint::PlayRunesHintController& HudRunesHint(Platform::RectTransform& canvas) {
    // Unlike the toast, this box carries its controller itself and is left active by the build.
    Platform::RectTransform& box = E::Box("RunesHint", canvas, {0.0f, -230.0f}, {900.0f, 120.0f});
    RunesHint::PlayRunesHintController::Parts parts;
    parts.Group = box.GetGameObject().AddComponent<Platform::CanvasGroup>();
    parts.Group->SetBlocksRaycasts(false);
    parts.Rect = box;
    HudPicture(E::Stretch("Background", box), {0.08f, 0.07f, 0.16f, 0.88f});
    Platform::Text& text = E::Label("Text", box, {0.0f, 0.0f}, {860.0f, 110.0f}, 30.0f, HUD_INK);
    // The text area is 860 wide inside a box of 900, which leaves 20 units on either side for
    // wrapped lines.
    text.SetWrapText(true);
    text.SetRaycastTarget(false);
    parts.Text = text;
    auto& view = box.GetGameObject().AddComponent<RunesHint::PlayRunesHintController>();
    view.SetParts(std::move(parts));
    return view;
}

}  // namespace

// Stores a build callback under the scene's path; no object is created until that callback runs.
void PlayUiScene::Register(Platform::SceneManager& scenes, const PlayUiSceneRecord& record) {
    // A repeated call changes nothing: the first registration and its record stay in force. The
    // test uses NAME, while the registration below uses PATH, whose file stem is that same name.
    if (scenes.IsRegistered(NAME)) return;
    Sword::PlaySwordTemplates::Register();
    // The record is captured by copy, because the callback can run after the caller's reference
    // has gone.
    scenes.Register(std::string(PATH), [record](Platform::SceneBuildContext& context) {
        context.SetParentScene(std::string(PARENT));
        Platform::RectTransform& canvas = E::CanvasRoot(context, std::string(CANVAS), SORTING_ORDER);
        E::ScaleWithScreen(canvas);
        // The player's bar fills the lower-left corner; the floor left of the board holds nothing.
        canvas.GetGameObject().AddComponent<Context::Overlay::DeveloperLabelSpot>().SetAnchor({0.0f, 0.5f});
        // Filled step by step below and moved away at the end, so reads of it have to come before
        // the installer is made.
        PlayUiInstaller::Views views;

        Platform::RectTransform& footer = HudBand("Footer", canvas, false, record.FooterTallPosition, record.FooterWidePosition);
        // Built before the widgets, so the shadow lies under them. The true puts its bright edge
        // at the top of the footer, the side facing the board.
        auto& footerShadow = PlayUiWidgets::BuildTurnShadow(footer, true);
        views.FooterAvatar = PlayUiWidgets::BuildAvatar(footer, -780.0f, 0.0f);
        // The true places the power difference and the dots above the gauge, towards the board;
        // the header passes false and gets them below.
        views.FooterBlastBar = PlayUiWidgets::BuildBlastBar(footer, -410.0f, -10.0f, true);
        views.BlastButton = PlayUiWidgets::BuildBlastButton(footer, -120.0f, -10.0f, record);
        views.FooterChrono = PlayUiWidgets::BuildChrono(footer, 560.0f, 0.0f, record);
        views.FooterAttack = PlayUiWidgets::BuildAttack(footer, 790.0f, 0.0f);
        // The last two values repeat the x positions given to BuildAvatar and BuildAttack above.
        // If a widget moves, its number here has to move with it.
        PlayUiBars::Shared footerShared{views.FooterAvatar.Get(), views.FooterAttack.Get(), views.FooterBlastBar.Get(),
                                        views.BlastButton.Get(), views.FooterChrono.Get(), &footerShadow, -780.0f, 790.0f};
        views.Footer = PlayUiBars::BuildFooter(context, footer, footerShared, record);

        // The header mirrors the footer: same x positions, the blast bar's y turned from -10 to
        // 10, and the shadow's edge at the bottom.
        Platform::RectTransform& header = HudBand("Header", canvas, true, record.HeaderTallPosition, record.HeaderWidePosition);
        auto& headerShadow = PlayUiWidgets::BuildTurnShadow(header, false);
        views.HeaderAvatar = PlayUiWidgets::BuildAvatar(header, -780.0f, 0.0f);
        views.HeaderBlastBar = PlayUiWidgets::BuildBlastBar(header, -410.0f, 10.0f, false);
        views.HeaderChrono = PlayUiWidgets::BuildChrono(header, 560.0f, 0.0f, record);
        views.HeaderAttack = PlayUiWidgets::BuildAttack(header, 790.0f, 0.0f);
        // The fields are filled by position, so the header's lack of a blast button needs an
        // explicit nullptr to keep the chrono and shadow in their slots.
        PlayUiBars::Shared headerShared{views.HeaderAvatar.Get(), views.HeaderAttack.Get(), views.HeaderBlastBar.Get(),
                                        nullptr, views.HeaderChrono.Get(), &headerShadow, -780.0f, 790.0f};
        views.Header = PlayUiBars::BuildHeader(header, headerShared);

        // From here on the views are laid over both bands, and each later one covers those before
        // it where they overlap. Moving a line changes what is on top.
        views.Vignette = PlayUiBars::BuildVignette(canvas, record);
        // The braces fill the settings by position, so the order panel colour, line colour, card
        // scale, rune entries has to be kept.
        views.CardDetails = CardDetails::PlayCardDetailsViews::Build(
            canvas, {record.CardDetailsPanelColor, record.CardDetailsLineColor, record.CardDetailsCardScale, record.CardDetailsRuneEntries});
        views.SwapTurn = HudBanner(canvas, record);
        views.BlastHint = Blasts::PlayBlastsHud::BuildHint(canvas);
        views.Blasts = Blasts::PlayBlastsHud::BuildBar(canvas);
        views.DeckSize = HudToast(canvas, record);
        views.BlastsDetails = Blasts::PlayBlastsHud::BuildDetails(canvas);
        views.RunesHint = HudRunesHint(canvas);
        // Under the wheel and the menu, which cover the screen.
        const auto emotes = Emotes::PlayEmotesViews::Build(canvas, -780.0f,
                                                           {record.EmotePanelColor, record.EmoteSlotColor, record.EmoteRowSize,
                                                            record.EmoteSlotSize, record.EmoteBubbleSize, record.EmoteBubbleOffset});
        // One Build call returns both emote views. The -780 passed to it is the x at which both
        // avatars stand.
        views.EmoteSending = emotes.Sending;
        views.EmoteReception = emotes.Reception;
        views.Heptagram = Heptagram::PlayHeptagramViews::Build(canvas);
        const auto logs = Logs::PlayLogsViews::Build(canvas);
        views.LogsLayout = logs.Layout;
        views.LogsContent = logs.Content;

        // A canvas of its own, with sorting order 2, puts the pause above the HUD at 0 and the
        // sword at 1, whatever the creation order.
        Platform::RectTransform& pauseCanvas = E::CanvasRoot(context, std::string(PAUSE_CANVAS), PAUSE_SORTING_ORDER);
        E::ScaleWithScreen(pauseCanvas);
        Platform::RectTransform& pause = E::Stretch("Pause", pauseCanvas);
        // The controller goes on the outer rect and the overlay is its child, so hiding the
        // overlay doesn't deactivate the controller's object.
        auto& pauseView = pause.GetGameObject().AddComponent<Pause::PlayPauseController>();
        Platform::RectTransform& overlay = E::Stretch("Overlay", pause);
        // Takes the pointer: nothing under it is played while the duel waits.
        auto& overlayImage = overlay.GetGameObject().AddComponent<Platform::Image>();
        overlayImage.SetColor(record.PauseColor);
        overlayImage.SetRaycastTarget(true);
        pauseView.Overlay = overlayImage;
        // The scene starts unpaused; while inactive, the overlay doesn't block the pointer.
        overlay.GetGameObject().SetActive(false);
        views.Pause = pauseView;

        // Needs the finished header and footer, so it can't move above the two bars.
        views.Sword = PlayUiBars::BuildSword(context, views.Header.Get(), views.Footer.Get(), SWORD_SORTING_ORDER);

        // The debugger exists just in the editor and outside the live environment. Its handles are
        // copied here, before views is moved from below.
        if (Platform::Application::IsEditor() && !Core::Utils::Env::EnvUtils::IsLive()) {
            auto& debugger = Platform::GameObject::Create("Debugger", canvas).AddComponent<PlayUiDebugger>();
            debugger.SwordView = views.Sword;
            debugger.Vignette = views.Vignette;
            debugger.Header = views.Header;
            debugger.Footer = views.Footer;
        }

        // The shared pointer is captured by the callback, so the installer outlives this build and
        // lasts as long as the callback does. The move leaves views unusable afterwards; the
        // record is copied, because the capture is const.
        auto installer = std::make_shared<PlayUiInstaller>(std::move(views), record);
        context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
