/*
 * Builds the whole end-of-duel screen in code, with generated pictures in place of artwork. Each
 * builder creates its widgets, collects pointers to them in a Parts struct and hands that to a
 * controller on the same branch of the tree. Build joins the branches under one root controller,
 * then gives it and the loaded tuning to an installer for the scene's container. Pieces that
 * appear later start inactive, transparent, unfilled or below the screen. Registration only stores
 * the builder, which runs once a scene context is supplied.
 */
#include "matchmaking/end/PlayEndScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "matchmaking/end/PlayEndAnnouncerController.h"
#include "matchmaking/end/PlayEndAvatarController.h"
#include "matchmaking/end/PlayEndAvatarWidget.h"
#include "matchmaking/end/PlayEndController.h"
#include "duel/client/DuelFacade.h"
#include "matchmaking/end/PlayEndDebugger.h"
#include "matchmaking/end/PlayEndDefeatController.h"
#include "matchmaking/end/PlayEndInstaller.h"
#include "matchmaking/end/PlayEndRecapController.h"
#include "matchmaking/end/PlayEndVictoryController.h"
#include "matchmaking/end/PlayEndViewParameters.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "ui/pointer/Flipbook.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// The canvas is scaled against this size, so the positions and sizes below are in its units; a
// 1920 by 1080 picture covers it fully.
constexpr Vector2 END_REFERENCE{1920, 1080};
constexpr Color END_INK{0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color END_SOFT{0.78f, 0.78f, 0.84f, 1.0f};
// Opaque: the banner and the avatar stay behind the recap.
constexpr Color END_PANEL{0.07f, 0.08f, 0.12f, 1.0f};
constexpr Color END_BAR{0.04f, 0.05f, 0.08f, 0.96f};
constexpr Color END_BUTTON{0.16f, 0.19f, 0.28f, 1.0f};
constexpr Color END_BAR_BACK{0.18f, 0.19f, 0.26f, 1.0f};
constexpr Color END_BAR_FILL{0.05f, 0.88f, 0.96f, 1.0f};
constexpr int END_FLIPBOOK_FRAMES = 6;

// A generated placeholder picture: a radial glow of one colour fading to its edge.
std::shared_ptr<Sprite> EndGlow(const std::string& name, Color color, int size = 64) {
    auto texture = Texture2D::Create(name, size, size);
    // Four bytes per pixel, red, green, blue and alpha, stored row after row.
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre and maps it to the range -1 to 1. With size 64, column 0
            // gives about -0.984 and column 63 about 0.984, so the glow is symmetrical.
            const float dx = (x + 0.5f) / size * 2 - 1;
            const float dy = (y + 0.5f) / size * 2 - 1;
            // Corner pixels lie further than 1 from the middle. Without the floor their fade would
            // be negative, and converting a negative float to a byte is undefined.
            const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
            // Only alpha fades; the colour itself is the same in each pixel. Channels must lie
            // between 0 and 1, and the conversion cuts the fraction: 0.5 becomes 127.
            p[0] = static_cast<uint8_t>(color.r * 255);
            p[1] = static_cast<uint8_t>(color.g * 255);
            p[2] = static_cast<uint8_t>(color.b * 255);
            p[3] = static_cast<uint8_t>(color.a * fade * 255);
        }
    }
    texture->SetPixels(std::move(pixels));
    return Sprite::Create(name, texture);
}

// A plain block of one colour.
std::shared_ptr<Sprite> EndBlock(const std::string& name, Color color) {
    auto texture = Texture2D::Create(name, 4, 4);
    std::vector<uint8_t> pixels;
    // Sixteen pixels fill the 4 by 4 texture, 64 bytes in all. So few are enough because a single
    // colour looks the same at any stretch.
    for (int i = 0; i < 16; ++i)
        for (float channel : {color.r, color.g, color.b, color.a}) pixels.push_back(static_cast<uint8_t>(channel * 255));
    texture->SetPixels(std::move(pixels));
    return Sprite::Create(name, texture);
}

// The sprite may be null for a picture that is filled later, such as the recap's avatar and rank
// icon.
Image& EndPicture(std::string name, Transform& parent, Vector2 position, Vector2 size, std::shared_ptr<Sprite> sprite) {
    Image& image = E::Box(std::move(name), parent, position, size).GetGameObject().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    // Decoration must not catch the pointer, or a picture lying over a button would take its
    // clicks.
    image.SetRaycastTarget(false);
    return image;
}

// Wrapping is off, so a long text runs past its box on one line instead of breaking; a label that
// needs several lines turns it on again.
Text& EndLabel(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetWrapText(false);
    return text;
}

// Hands back the text it was given a key for, so that callers can create, key and store a label in
// one expression.
Text& EndAuthored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

Button& EndButton(std::string name, Transform& parent, Vector2 position, std::string key) {
    RectTransform& rect = E::Box(std::move(name), parent, position, {320, 90});
    // Raycasts are not switched off here as they are in EndPicture: this image is the surface the
    // button is pressed on.
    rect.GetGameObject().AddComponent<Image>().SetColor(END_BUTTON);
    EndAuthored(EndLabel("Label", rect, {0, 0}, {300, 80}, 36, END_INK), std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// Frames are drawn in one fixed 900 by 900 rect, so their growing texture size changes the detail
// of the glow and not its extent on screen.
UI::Flipbook& EndFlipbook(Transform& parent, const std::string& name, Color color) {
    Image& image = EndPicture(name, parent, {0, 0}, {900, 900}, nullptr);
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < END_FLIPBOOK_FRAMES; ++i) {
        Color frame = color;
        // Replaces the colour's own alpha: frame 0 is opaque and frame 5 has 1 - 5/6, about 0.17.
        // The cast matters, since whole-number division would give 0 for each frame and nothing
        // would fade.
        frame.a = 1.0f - static_cast<float>(i) / END_FLIPBOOK_FRAMES;
        // Texture sizes run from 32 for the first frame to 72 for the last. The index in the name
        // keeps the frames' names apart.
        frames.push_back(EndGlow(name + "-" + std::to_string(i), frame, 32 + 8 * i));
    }
    auto& flipbook = image.GetGameObject().AddComponent<UI::Flipbook>();
    flipbook.SetImage(&image);
    flipbook.SetFrames(std::move(frames));
    // Hidden until it is wanted; otherwise the empty picture, which has no sprite yet, would be
    // part of the layer from the start.
    image.GetGameObject().SetActive(false);
    return flipbook;
}

// The moving pictures sit under the Shake rect, so shifting that one rect moves them together. The
// returned reference stays valid after the local Parts is gone, because the component belongs to
// the layer's object.
PlayEndVictoryController& BuildVictory(RectTransform& root) {
    RectTransform& layer = E::Stretch("Victory", root);
    const Color gold{1.0f, 0.80f, 0.28f, 1.0f};
    PlayEndVictoryController::Parts parts;
    RectTransform& shake = E::Stretch("Shake", layer);
    parts.ShakeTarget = &shake;
    parts.Background = &EndPicture("Background", shake, {0, 0}, {1920, 1080}, EndBlock("victory-background", {0.10f, 0.16f, 0.30f, 0.85f}));
    parts.Breach = &EndPicture("Breach", shake, {0, 140}, {1920, 260}, EndGlow("victory-breach", gold));
    // The rect of the Breach picture itself, not a separate object, so this has to follow the line
    // that creates the picture.
    parts.BreachScale = &parts.Breach->RectRef();
    parts.Halo = &EndPicture("Halo", shake, {0, 140}, {900, 900}, EndGlow("victory-halo", {1.0f, 0.95f, 0.7f, 0.8f}));
    parts.Bubble = &EndPicture("Bubble", shake, {0, 140}, {600, 600}, EndGlow("victory-bubble", {0.5f, 0.85f, 1.0f, 0.7f}));
    parts.Smoke = &EndPicture("Smoke", shake, {0, -120}, {1600, 500}, EndGlow("victory-smoke", {0.9f, 0.9f, 1.0f, 0.5f}));
    // A sibling of Shake, not a child, so it stays still while the pictures move.
    RectTransform& hidder = E::Stretch("ShakeHidder", layer);
    hidder.GetGameObject().AddComponent<Image>().SetColor({0.05f, 0.06f, 0.1f, 0.3f});
    hidder.GetGameObject().SetActive(false);
    parts.ShakeHidder = &hidder;
    parts.Flipbook = &EndFlipbook(shake, "ImpactFrames", gold);
    auto& controller = layer.GetGameObject().AddComponent<PlayEndVictoryController>();
    controller.SetParts(std::move(parts));
    return controller;
}

// Laid out like the victory layer, with the shaken pictures under one rect and the cover beside
// it. The two bubbles mirror each other at 380 units left and right of the middle.
PlayEndDefeatController& BuildDefeat(RectTransform& root) {
    RectTransform& layer = E::Stretch("Defeat", root);
    const Color ember{0.95f, 0.32f, 0.18f, 1.0f};
    PlayEndDefeatController::Parts parts;
    RectTransform& shake = E::Stretch("Shake", layer);
    parts.ShakeTarget = &shake;
    parts.Background = &EndPicture("Background", shake, {0, 0}, {1920, 1080}, EndBlock("defeat-background", {0.22f, 0.06f, 0.08f, 0.88f}));
    parts.Explosion = &EndPicture("Explosion", shake, {0, 140}, {1000, 1000}, EndGlow("defeat-explosion", ember));
    parts.Smoke = &EndPicture("Smoke", shake, {0, -120}, {1600, 500}, EndGlow("defeat-smoke", {0.4f, 0.35f, 0.35f, 0.6f}));
    parts.Bubble1 = &EndPicture("Bubble1", shake, {-380, 220}, {300, 300}, EndGlow("defeat-bubble-1", {1.0f, 0.5f, 0.3f, 0.7f}));
    parts.Bubble2 = &EndPicture("Bubble2", shake, {380, 220}, {300, 300}, EndGlow("defeat-bubble-2", {1.0f, 0.5f, 0.3f, 0.7f}));
    parts.BigRocks = &EndPicture("BigRocks", shake, {0, -260}, {1400, 300}, EndGlow("defeat-big-rocks", {0.35f, 0.28f, 0.25f, 0.9f}));
    parts.SmallRocks = &EndPicture("SmallRocks", shake, {0, -200}, {1000, 200}, EndGlow("defeat-small-rocks", {0.45f, 0.35f, 0.3f, 0.9f}));
    parts.Sparks = &EndPicture("Sparks", shake, {0, 160}, {800, 800}, EndGlow("defeat-sparks", {1.0f, 0.8f, 0.3f, 0.8f}));
    RectTransform& hidder = E::Stretch("ShakeHidder", layer);
    hidder.GetGameObject().AddComponent<Image>().SetColor({0.08f, 0.02f, 0.02f, 0.3f});
    // Starts off, as on the victory layer; the controller gets the rect through Parts and can
    // switch it on.
    hidder.GetGameObject().SetActive(false);
    parts.ShakeHidder = &hidder;
    parts.Flipbook = &EndFlipbook(shake, "ImpactFrames", ember);
    auto& controller = layer.GetGameObject().AddComponent<PlayEndDefeatController>();
    controller.SetParts(std::move(parts));
    return controller;
}

// Builds one side of the avatar. Both sides are full-size boxes that nearly coincide, and the
// horizontal fill decides how much of each is drawn.
PlayEndAvatarWidget::Half BuildHalf(RectTransform& widget, bool isRight) {
    const float side = isRight ? 1.0f : -1.0f;
    PlayEndAvatarWidget::Half half;
    half.IsRight = isRight;
    // The sides are set 2 units off the middle: the left box spans -122 to 118 and the right one
    // -118 to 122.
    RectTransform& rect = E::Box(isRight ? "Right" : "Left", widget, {side * 2, 0}, {240, 240});
    half.Rect = &rect;
    Image& mask = rect.GetGameObject().AddComponent<Image>();
    mask.SetSprite(EndBlock("avatar-mask", {0.12f, 0.13f, 0.2f, 1.0f}));
    mask.SetType(Image::Type::Filled);
    mask.SetFillMethod(Image::FillMethod::Horizontal);
    // Opposite origins make the two sides fill from opposite edges: the left one from its left
    // edge, the right one from its right.
    mask.SetFillOrigin(isRight ? 1 : 0);
    mask.SetRaycastTarget(false);
    half.Mask = &mask;
    half.Artwork = &EndPicture("Artwork", rect, {0, 0}, {200, 200}, EndGlow("avatar-placeholder", {0.6f, 0.7f, 0.9f, 1.0f}));
    Image& frame = EndPicture("Frame", rect, {0, 0}, {240, 240}, EndBlock("avatar-frame", {0.85f, 0.75f, 0.45f, 0.35f}));
    // Same fill type, method and origin as the mask, so that one fill amount cuts both at the same
    // place.
    frame.SetType(Image::Type::Filled);
    frame.SetFillMethod(Image::FillMethod::Horizontal);
    frame.SetFillOrigin(isRight ? 1 : 0);
    half.Frame = &frame;
    // A strip 18 units wide and as tall as the box. It starts in the middle and is not a filled
    // image, so it has to be moved rather than cut.
    Image& burn = EndPicture("Burn", rect, {0, 0}, {18, 240}, EndBlock("avatar-burn", {1.0f, 0.45f, 0.15f, 1.0f}));
    half.Burn = &burn;
    return half;
}

PlayEndAvatarController& BuildAvatar(RectTransform& root, const PlayEndViewParameters& tuning) {
    RectTransform& holder = E::Box("Avatar", root, {0, 150}, {260, 260});
    RectTransform& widgetRect = E::Stretch("Widget", holder);
    auto& widget = widgetRect.GetGameObject().AddComponent<PlayEndAvatarWidget>();
    widget.SetHalves(BuildHalf(widgetRect, false), BuildHalf(widgetRect, true));
    // Puts the widget in a known starting state once both halves are in place.
    widget.SetVarrow(0);
    auto& controller = holder.GetGameObject().AddComponent<PlayEndAvatarController>();
    PlayEndAvatarController::Parts parts;
    parts.Widget = &widget;
    // Curve and duration are copied from the tuning here, so a later change to the record does not
    // reach this controller.
    parts.Curve = tuning.AvatarCurve;
    parts.Duration = tuning.AvatarDuration;
    controller.SetParts(std::move(parts));
    return controller;
}

PlayEndAnnouncerController& BuildAnnouncer(RectTransform& root, const PlayEndViewParameters& tuning) {
    RectTransform& banner = E::Box("Announcer", root, {0, -120}, {1200, 200});
    Image& background = banner.GetGameObject().AddComponent<Image>();
    background.SetType(Image::Type::Filled);
    background.SetFillMethod(Image::FillMethod::Horizontal);
    // An empty fill keeps the banner's background out of sight until the amount is raised.
    background.SetFillAmount(0);
    background.SetRaycastTarget(false);
    PlayEndAnnouncerController::Parts parts;
    parts.ResultBackground = &background;
    // Both sprites are made in advance; the background itself has none yet, so one must be chosen
    // before the banner can look like either outcome.
    parts.VictorySprite = EndBlock("banner-victory", {0.10f, 0.55f, 0.85f, 0.92f});
    parts.DefeatSprite = EndBlock("banner-defeat", {0.62f, 0.10f, 0.12f, 0.92f});
    parts.ResultTxt = &EndLabel("Result", banner, {0, 30}, {1160, 100}, 80, END_INK);
    parts.ReasonTxt = &EndLabel("Reason", banner, {0, -60}, {1160, 60}, 34, END_SOFT);
    parts.Duration = tuning.AnnouncerDuration;
    parts.Easing = tuning.AnnouncerEasing;
    auto& controller = banner.GetGameObject().AddComponent<PlayEndAnnouncerController>();
    controller.SetParts(std::move(parts));
    return controller;
}

// The quit button is handed back through the reference because it belongs to the screen's
// controller, while the recap's Parts has no place for it.
PlayEndRecapController& BuildRecap(RectTransform& root, Button*& quit) {
    RectTransform& main = E::Box("Recap", root, {0, 40}, {1300, 760});
    E::Paint(main, END_PANEL);
    PlayEndRecapController::Parts parts;
    parts.MainContainer = &main;
    // The three titles share one position and are all active at this point, so SetTitle must be
    // called before the panel is shown, or they overlap.
    parts.Victory = &EndAuthored(EndLabel("VictoryTitle", main, {0, 320}, {1000, 90}, 72, PlayEndRecapController::GAIN_COLOR), "play/victory/victory");
    parts.Defeat = &EndAuthored(EndLabel("DefeatTitle", main, {0, 320}, {1000, 90}, 72, PlayEndRecapController::LOSS_COLOR), "play/victory/defeat");
    parts.Draw = &EndAuthored(EndLabel("DrawTitle", main, {0, 320}, {1000, 90}, 72, END_INK), "play/victory/draw");
    RectTransform& exp = E::Box("Experience", main, {0, 150}, {1000, 200});
    parts.Avatar = &EndPicture("Avatar", exp, {-400, 0}, {180, 180}, nullptr);
    parts.CurrentLv = &EndLabel("CurrentLv", exp, {-220, 30}, {120, 80}, 60, END_INK);
    RectTransform& barBack = E::Box("ExpBarBack", exp, {150, 30}, {560, 36});
    barBack.GetGameObject().AddComponent<Image>().SetColor(END_BAR_BACK);
    // Stretched over its background, so the fill fraction reads directly as progress: 0.5 covers
    // 280 of the 560 units.
    Image& bar = E::Stretch("ExpBar", barBack).GetGameObject().AddComponent<Image>();
    bar.SetColor(END_BAR_FILL);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    parts.ExpBar = &bar;
    parts.ExpGained = &EndLabel("ExpGained", exp, {150, -40}, {560, 60}, 40, END_SOFT);
    parts.LevelUp = &EndAuthored(EndLabel("LevelUp", exp, {150, 90}, {560, 50}, 36, END_INK), "play/victory/level-up");
    // Off by default; SetExpInfo switches it according to its level-up flag.
    parts.LevelUp->GetGameObject().SetActive(false);
    RectTransform& separator = E::Box("Separator", main, {0, 30}, {960, 4});
    separator.GetGameObject().AddComponent<Image>().SetColor(END_SOFT);
    // A child of the panel and not of the rank row, which is why EnableRankContainer has to switch
    // both.
    parts.Separator = &separator;
    RectTransform& rank = E::Box("Rank", main, {0, -110}, {1000, 230});
    parts.RankContainer = &rank;
    parts.RankIcon = &EndPicture("RankIcon", rank, {-400, 0}, {170, 170}, nullptr);
    parts.CurrentPoints = &EndLabel("CurrentPoints", rank, {-120, 20}, {300, 90}, 64, END_INK);
    parts.RankGained = &EndLabel("RankGained", rank, {160, 20}, {240, 80}, 56, PlayEndRecapController::GAIN_COLOR);
    // Plain ink: the label tells a change of tier, which may be a fall.
    parts.RankUp = &EndLabel("RankUp", rank, {0, -80}, {900, 56}, 38, END_INK);
    parts.RankUp->GetGameObject().SetActive(false);
    Image& shield = EndPicture("Shield", rank, {400, 20}, {80, 80}, EndGlow("rank-shield", END_BAR_FILL));
    parts.Shield = &shield;
    // A child of the shield, so it appears and disappears with it. The offset brings it back
    // inside the row: the shield is at 400, the text is centred at 100 and spans -250 to 450.
    Text& tooltip = EndLabel("ShieldTooltip", shield.RectRef(), {-300, -90}, {700, 100}, 24, END_SOFT);
    // EndLabel turned wrapping off; this text is meant for a box of several lines.
    tooltip.SetWrapText(true);
    parts.ShieldTooltip = &tooltip;
    shield.GetGameObject().SetActive(false);
    quit = &EndButton("QuitFromRecap", main, {0, -320}, "play/victory/quit");
    auto& recap = main.GetGameObject().AddComponent<PlayEndRecapController>();
    recap.SetParts(std::move(parts));
    // Comes last, once the parts are set. The controller sits on this same object, so Show is what
    // makes both active again.
    main.GetGameObject().SetActive(false);
    return recap;
}

// Returned as a shared pointer because the tuning is needed beyond the build: the installer keeps
// the same record that the controllers were set up from.
std::shared_ptr<PlayEndViewParameters> EndTuning() {
    const std::string path = Application::ReadOnlyDataPath() + "/" + std::string(PlayEndViewParameters::FILE);
    // Without the record the screen keeps its defaults: the file's error line says why.
    return std::make_shared<PlayEndViewParameters>(PlayEndViewParameters::Load(path).value_or(PlayEndViewParameters{}));
}

void Build(SceneBuildContext& context) {
    const auto tuning = EndTuning();
    RectTransform& root = E::CanvasRoot(context, std::string(PlayEndScene::CANVAS), Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root, END_REFERENCE);
    RectTransform& view = E::Stretch("View", root);
    auto& group = view.GetGameObject().AddComponent<CanvasGroup>();
    // Makes everything under View invisible at first, without deactivating the objects.
    group.SetAlpha(0);

    PlayEndController::Parts parts;
    parts.Group = &group;
    parts.Victory = &BuildVictory(view);
    parts.Defeat = &BuildDefeat(view);
    // Hidden only after their builders have set the parts. Neither outcome is known yet, so both
    // layers wait.
    parts.Victory->Hide();
    parts.Defeat->Hide();
    parts.Avatar = &BuildAvatar(view, *tuning);
    parts.Announcer = &BuildAnnouncer(view, *tuning);
    // The bar starts below the screen; its pivot brings it up.
    RectTransform& footer = E::Box("Footer", view, {0, -540}, {1920, 140});
    footer.SetAnchorMin({0.5f, 0.0f});
    footer.SetAnchorMax({0.5f, 0.0f});
    // Clears the offset of -540, which was measured from the middle of the screen. With the
    // anchors on the bottom edge, zero puts the pivot exactly on that edge.
    footer.SetAnchoredPosition({0, 0});
    // With the pivot at the top, the 140 high bar spans -140 to 0, just out of view. Moving the
    // pivot's y to 0 makes it span 0 to 140.
    footer.SetPivot({0.5f, 1.0f});
    footer.GetGameObject().AddComponent<Image>().SetColor(END_BAR);
    parts.FooterRect = &footer;
    // The quit button comes later: the row centres Play again alone and spaces the two evenly.
    auto& row = footer.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // With both buttons shown the row takes 320 + 80 + 320 = 720 units, centred in the bar.
    row.SetSpacing(80);
    // The row only places its children; with size control and expansion off, the buttons keep
    // their own 320 by 90.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // Created before Play again, so it stands to its left once active. The positions passed to
    // both are overridden by the row.
    parts.QuitButton = &EndButton("Quit", footer, {0, 0}, "play/victory/quit");
    parts.QuitButton->GetGameObject().SetActive(false);
    parts.PlayAgainButton = &EndButton("PlayAgain", footer, {0, 0}, "play/victory/play-again");
    // Filled in by BuildRecap, so it can be copied into the parts only after that call.
    Button* recapQuit = nullptr;
    // Parented to the root and not to View, so the group's alpha does not affect the recap: it can
    // stay visible while the rest is faded out.
    parts.Recap = &BuildRecap(root, recapQuit);
    parts.QuitFromRecapButton = recapQuit;
    // Added after all the branches exist, since its parts point into each of them.
    auto& controller = root.GetGameObject().AddComponent<PlayEndController>();
    controller.SetParts(std::move(parts));
    // The debugger gets a root object of its own, outside the canvas, and exists only where it is
    // allowed.
    if (PlayEndDebugger::IsAllowed()) context.CreateRoot("PlayEndDebugger").AddComponent<PlayEndDebugger>().SetView(&controller);
    auto installer = std::make_shared<PlayEndInstaller>(controller, tuning);
    // The lambda holds a shared pointer to the installer, which keeps it alive after Build returns
    // and until the container is set up.
    context.SetInstaller([installer](DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void PlayEndScene::Register(SceneManager& scenes) {
    // Makes repeated calls harmless: the first registration stays in place.
    if (scenes.IsRegistered(NAME)) return;
    // The scene manager is captured by reference, so the builder must not outlive it. The check
    // for the duel root runs at each build and not at registration, so one registration serves
    // both ways of opening the scene.
    scenes.Register(std::string(PATH), [&scenes](SceneBuildContext& context) {
        // In a duel the sequences' records and the duel state are the duel root's; opened on its own
        // (a developer preview) the scene resolves through the application.
        if (scenes.GetSceneByName(ROOT_SCENE)) context.SetParentScene(std::string(ROOT_SCENE));
        Build(context);
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::End
