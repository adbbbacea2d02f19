/*
 * Builds the overlay's whole object tree in code and hands it to the dependency container.
 * Register gives the scene manager the Build function, which creates the canvas, a shade, three
 * views that start hidden and, last of all, one transparent button across the screen. The helpers
 * BuildRewardView, BuildExpView and BuildRankView create the objects and collect pointers to them
 * in a Parts struct, through which a controller component on the canvas root reaches its widgets.
 * The three controllers then go to the installer. Nothing here decides what is shown; only
 * starting states are set.
 */
#include "missions/rewards/NewRewardScene.h"

#include <memory>
#include <string>

#include "cards/rewards/NewRewardWidget.h"
#include "missions/rewards/ExpUIController.h"
#include "missions/rewards/NewRewardInstaller.h"
#include "missions/rewards/NewRewardUIController.h"
#include "missions/rewards/RankUIController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/widgets/CarouselDots.h"
#include "utils/GridLayoutWithIncompleteLineAutoCentering.h"

namespace VMR::Core::Scenes::Transition::NewReward {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// Everything lies in this central square: a landscape screen holds it whole by its height, a portrait
// phone by its width.
constexpr Vector2 REFERENCE_RESOLUTION{1080, 1080};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.92f};
constexpr Color PANEL{0.10f, 0.11f, 0.16f, 0.95f};
constexpr Color TILE{0.14f, 0.16f, 0.23f, 1.0f};
constexpr Color BADGE{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.75f, 0.75f, 0.80f, 1.0f};
constexpr Color GOLD{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color BAR_BACK{0.18f, 0.19f, 0.26f, 1.0f};
constexpr Color BAR_FILL{0.05f, 0.88f, 0.96f, 1.0f};
constexpr Color SHIELD{0.05f, 0.88f, 0.96f, 1.0f};
constexpr Color DOT_EMPTY{0.45f, 0.47f, 0.55f, 1.0f};
constexpr Color DOT_FILL{1.0f, 1.0f, 1.0f, 1.0f};

// Four cells and their gaps take 4 * 220 + 3 * 20 = 940 of the recap page's 1000 units, and two
// rows take 620 of its 800. A fifth column (1180) or a third row (940) would no longer fit.
constexpr Vector2 RECAP_CELL{220, 300};
constexpr Vector2 RECAP_SPACING{20, 20};

// Returns the label it was given, so a label can be created, set to wrap and have its address
// taken in one expression.
Text& Wrapped(Text& text) {
    text.SetWrapText(true);
    return text;
}

// A fixed text of the scene, shown in the current language.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Raycasts are off so that a picture never catches a tap meant for a button. The aspect is kept
// because sprites of other proportions may be put into the fixed box.
Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A reward tile: the displayer over the texts, the badge and the amount in the top corners. The page's own
// tile shows no title, since the page names the reward beneath it.
UI::NewRewardWidget& BuildTile(std::string name, Transform& parent, Vector2 position, Vector2 size, float displayerSize,
                               bool withTitle) {
    RectTransform& root = E::Box(std::move(name), parent, position, size);
    // The panel takes the taps of the tile's button (the overlay's own button lies above it here).
    root.GetGameObject().AddComponent<Image>().SetColor(TILE);
    // Child positions count from the tile's centre with y upwards, so half the size gives the
    // edges. The badge and the amount below both end 6 units from their corner: the badge's centre
    // is 26 in, and half its width is 20.
    const float top = size.y * 0.5f;
    const float side = size.x * 0.5f;
    UI::NewRewardWidget::Parts parts;
    // The displayer starts 10 units under the top edge. In the 340 x 400 page tile with a
    // displayer of 240, the centre is 200 - 10 - 120 = 70.
    parts.DisplayerContainer = &E::Box("DisplayerContainer", root, {0, top - 10 - displayerSize * 0.5f}, {displayerSize, displayerSize});
    RectTransform& badgeContainer = E::Box("BlockchainStateContainer", root, {-side + 26, top - 26}, {40, 40});
    parts.BlockchainStateContainer = &badgeContainer;
    parts.BlockchainState = &Picture("BlockchainState", badgeContainer, {0, 0}, {40, 40}, Color::White());
    RectTransform& amountContainer = E::Box("AmountContainer", root, {side - 38, top - 24}, {64, 36});
    E::Paint(amountContainer, BADGE);
    // Paint has to come first: the Image it puts on the object is fetched here and used without a
    // null test.
    amountContainer.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    parts.AmountContainer = &amountContainer;
    parts.Amount = &E::Label("Amount", amountContainer, {0, 0}, {64, 36}, 24, INK);
    // Texts begin 10 units below the displayer. A recap tile (300 high, displayer 180) gives 150 -
    // 20 - 180 = -50; its title then spans -52 to -106 and its description -108 to -146, just
    // above the bottom edge at -150. A larger displayer or font box needs a taller cell.
    const float textTop = top - 20 - displayerSize;
    if (withTitle) {
        // Two lines each: a long name wraps instead of running out of its tile.
        parts.Title = &Wrapped(E::Label("Title", root, {0, textTop - 29}, {size.x - 16, 54}, 22, INK));
        parts.Description = &Wrapped(E::Label("Description", root, {0, textTop - 77}, {size.x - 16, 38}, 16, SOFT));
    } else {
        // The description takes what is left down to 12 units above the bottom edge. For the page
        // tile textTop is -60, so the height is -60 + 200 - 12 = 128 and the text spans -60 to
        // -188.
        const float height = textTop + top - 12;
        parts.Description = &Wrapped(E::Label("Description", root, {0, textTop - height * 0.5f}, {size.x - 24, height}, 24, SOFT));
    }
    parts.Button = &root.GetGameObject().AddComponent<Button>();
    auto& tile = root.GetGameObject().AddComponent<UI::NewRewardWidget>();
    tile.SetParts(std::move(parts));
    return tile;
}

// Returns the parts instead of adding the controller, as the other two builders do, because the
// button they still lack is created only after all views.
UI::NewRewardUIController::Parts BuildRewardView(RectTransform& view) {
    UI::NewRewardUIController::Parts parts;
    parts.MainContainer = &view;

    RectTransform& solo = E::Box("SoloPage", view, {0, 40}, {1000, 800});
    parts.RewardMainContainer = &solo;
    parts.RewardWidget = &BuildTile("RewardTile", solo, {0, 180}, {340, 400}, 240, false);
    parts.RewardName = &Wrapped(E::Label("RewardName", solo, {0, -90}, {960, 120}, 48, INK));
    RectTransform& unlock = E::Box("UnlockConditionContainer", solo, {0, -250}, {960, 140});
    E::Paint(unlock, PANEL);
    unlock.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    parts.UnlockConditionContainer = &unlock;
    parts.UnlockCondition = &Wrapped(E::Label("UnlockCondition", unlock, {0, 0}, {920, 124}, 32, GOLD));

    RectTransform& recap = E::Box("RecapPage", view, {0, 40}, {1000, 800});
    parts.RecapMainContainer = &recap;
    RectTransform& tiles = E::Stretch("RecapRewardContainer", recap);
    auto& grid = tiles.GetGameObject().AddComponent<Utils::GridLayoutWithIncompleteLineAutoCentering>();
    grid.cellSize = RECAP_CELL;
    grid.spacing = RECAP_SPACING;
    parts.RecapRewardContainer = &tiles;
    // Outside the grid: the copies are made from it, the template itself is never laid out or shown.
    UI::NewRewardWidget& recapTemplate = BuildTile("RecapRewardTemplate", recap, {0, 0}, RECAP_CELL, 180, true);
    recapTemplate.GetGameObject().SetActive(false);
    parts.RecapRewardTemplate = &recapTemplate;
    // Both pages fill the same box, so only one may be active at a time; the solo page is the one
    // left on.
    recap.GetGameObject().SetActive(false);

    RectTransform& row = E::Box("Dots", view, {0, -440}, {700, 40});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(18);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    // With size control and expansion off, the dots keep their own sizes (26 for the focused one,
    // 18 for the others) and sit together in the middle instead of being stretched over the row.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    RectTransform& fill = Picture("FocusDot", row, {0, 0}, {26, 26}, DOT_FILL).RectRef();
    fill.GetGameObject().SetActive(false);
    // Unlike the focus dot, this one is a child of the view and not of the row, so it stays out of
    // the row's layout.
    RectTransform& empty = Picture("EmptyDot", view, {0, -440}, {18, 18}, DOT_EMPTY).RectRef();
    empty.GetGameObject().SetActive(false);
    auto& dots = row.GetGameObject().AddComponent<Common::UI::CarouselDots>();
    dots.SetParts(&row, &empty, &fill);
    parts.Dots = &dots;
    return parts;
}

// The controller goes on the root, not on the view: the view is switched off, and the root stays
// active.
UI::ExpUIController& BuildExpView(RectTransform& root, RectTransform& view) {
    UI::ExpUIController::Parts parts;
    parts.MainContainer = &view;
    parts.Avatar = &Picture("Avatar", view, {0, 170}, {240, 240}, Color::White());
    parts.Level = &E::Label("Level", view, {-430, -40}, {120, 80}, 56, INK);
    RectTransform& back = E::Box("ExpBarBackground", view, {60, -40}, {760, 44});
    E::Paint(back, BAR_BACK);
    back.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Image& bar = E::Stretch("ExpBar", back).GetGameObject().AddComponent<Image>();
    bar.SetColor(BAR_FILL);
    // As a filled image the bar keeps its full rectangle and shows only a share of it, from 0 to
    // 1, so progress is set through the fill amount and not the width.
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    bar.SetRaycastTarget(false);
    parts.ExpBar = &bar;
    parts.Exp = &E::Label("Exp", view, {0, -130}, {600, 70}, 44, INK);
    parts.LevelUp = &Authored(E::Label("LevelUp", view, {0, -230}, {800, 80}, 52, GOLD), "play/victory/level-up");
    parts.LevelUp->GetGameObject().SetActive(false);
    auto& ui = root.GetGameObject().AddComponent<UI::ExpUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

UI::RankUIController& BuildRankView(RectTransform& root, RectTransform& view) {
    UI::RankUIController::Parts parts;
    parts.MainContainer = &view;
    parts.RankUp = &Authored(E::Label("RankUp", view, {0, 345}, {800, 70}, 56, GOLD), "play/victory/rank-up");
    parts.RankUp->GetGameObject().SetActive(false);
    parts.RankIcon = &Picture("RankIcon", view, {0, 170}, {240, 240}, Color::White());
    // The rank-up clip plays over the tier's icon and goes at its end.
    RectTransform& video = E::Box("VideoRenderer", view, {0, 170}, {240, 240});
    // Created after the icon with the same box, since later siblings draw on top.
    RawImage& renderer = video.GetGameObject().AddComponent<RawImage>();
    renderer.SetRaycastTarget(false);
    video.GetGameObject().SetActive(false);
    parts.VideoRenderer = &renderer;
    parts.Points = &E::Label("Points", view, {0, -10}, {500, 90}, 72, INK);
    parts.PointsGained = &E::Label("PointsGained", view, {0, -95}, {400, 60}, 48, UI::RankUIController::GAIN_COLOR);
    // The tooltip is a child of the shield, so its offset counts from here: -175 - 130 = -305 in
    // the view, spanning -220 to -390, within the view's lower edge at -400. Moving the shield
    // moves both.
    Image& shield = Picture("ShieldIcon", view, {0, -175}, {64, 64}, SHIELD);
    parts.ShieldIcon = &shield;
    // Under the shield and shown with it: a tap anywhere moves on, so it cannot wait for a hover.
    parts.ShieldTooltip = &Wrapped(E::Label("ShieldTooltip", shield.RectRef(), {0, -130}, {960, 170}, 28, SOFT));
    shield.GetGameObject().SetActive(false);
    auto& ui = root.GetGameObject().AddComponent<UI::RankUIController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Creation order is drawing and tap order: the shade comes first, then the views, then the button.
void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "NewRewardCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root, REFERENCE_RESOLUTION);
    E::Paint(E::Stretch("Background", root), SHADE);

    RectTransform& rewardView = E::Box("RewardView", root, {0, 0}, REFERENCE_RESOLUTION);
    rewardView.GetGameObject().SetActive(false);
    RectTransform& expView = E::Box("ExpView", root, {0, 0}, {1000, 700});
    expView.GetGameObject().SetActive(false);
    RectTransform& rankView = E::Box("RankView", root, {0, 0}, {1000, 800});
    rankView.GetGameObject().SetActive(false);
    UI::NewRewardUIController::Parts parts = BuildRewardView(rewardView);
    UI::ExpUIController& uiExp = BuildExpView(root, expView);
    UI::RankUIController& uiRank = BuildRankView(root, rankView);

    // Over everything, so a tap anywhere on the overlay moves on, whichever view shows.
    RectTransform& next = E::Stretch("NextButton", root);
    // The button needs a graphic to be hit, and a fully transparent one takes taps without hiding
    // the views.
    next.GetGameObject().AddComponent<Image>().SetColor(Color::Clear());
    parts.Btn = &next.GetGameObject().AddComponent<Button>();
    // Added last, as its parts are complete only once Btn is set.
    auto& ui = root.GetGameObject().AddComponent<UI::NewRewardUIController>();
    ui.SetParts(std::move(parts));
    // The controllers exist only as components of this scene, so the installer receives them by
    // reference; NewRewardManager lists all three among its dependencies.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<Installer::NewRewardInstaller>(ui, uiExp, uiRank)));
}

}  // namespace

void NewRewardScene::Register(SceneManager& scenes) {
    // Repeated calls register the scene once. The test uses NAME and the registration PATH, whose
    // file name without its extension is the same text, as is NewRewardService::SCENE; a rename
    // has to change all three.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::NewReward
