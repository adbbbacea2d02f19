/*
 * Builds the arena panel's object tree and hands its live pieces to the controller that drives it.
 * Build makes the root, the backdrop and the panel, then BuildRank and BuildDecks fill the two
 * blocks; each stores handles to what it creates in one shared Parts value, which moves into
 * ArenaUIController at the end. Siblings created later are drawn over earlier ones, so the order
 * of creation matters. The blocks, the deck list and the no-deck notice start inactive, and the
 * controller's Enable methods switch them on. Reward and deck tiles are built once as templates
 * that the controller copies.
 */
#include "dashboard/ArenaPanelBuilder.h"

#include <string>

#include "cards/DeckSelectionWidget.h"
#include "cards/rewards/NewRewardWidget.h"
#include "dashboard/ArenaManager.h"
#include "dashboard/ArenaRewardWidget.h"
#include "dashboard/ArenaUIController.h"
#include "matchmaking/DeckSelectionScene.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/widgets/ExtendedScrollRect.h"
#include "ui/widgets/LoadingSpinnerWidget.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;
using E = Context::OverlayElements;

namespace ArenaPanelLayout {

constexpr Color ARENA_PANEL{0.10f, 0.13f, 0.20f, 1.0f};
constexpr Color ARENA_BLOCK{0.15f, 0.19f, 0.28f, 1.0f};
constexpr Color ARENA_TILE{0.20f, 0.25f, 0.36f, 1.0f};
constexpr Color ARENA_KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color ARENA_FIGHT{0.93f, 0.62f, 0.16f, 1.0f};
constexpr Color ARENA_INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color ARENA_SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color ARENA_GOLD{1.0f, 0.82f, 0.25f, 1.0f};
// Alpha starts at zero because the controller's SlideTo raises and lowers only the backdrop's
// alpha, keeping this black.
constexpr Color ARENA_SHADE{0.0f, 0.0f, 0.0f, 0.0f};
// Also sets the height of the reward rows, so a taller tile makes its row taller too.
constexpr Vector2 REWARD_TILE{170, 250};
// Panel coordinates: the centre of the panel, which spans the screen's width and PANEL_HEIGHT. From the
// top: the title and description, the two blocks, then the buttons just above the footer's strip.
constexpr float BLOCK_Y = 75;
// With BLOCK_Y at 75 the blocks run from -200 to 350, and the description's box, centred at 372
// and 44 high, starts exactly at 350. A taller block would run under it.
constexpr float BLOCK_HEIGHT = 550;
// The buttons are 96 high, so they span -308 to -212. The panel's bottom is at -465 and the footer
// takes 150 of it, up to -315, which leaves 7 units below the buttons and 12 between them and the
// blocks.
constexpr float BUTTONS_Y = -260;

// Captions ignore raycasts so that a press on the text reaches the button or tile beneath it.
Text& ArenaCaption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetRaycastTarget(false);
    return text;
}

// For text that comes from a localization key. Captions filled at run time, such as the rank name,
// use ArenaCaption instead.
Text& ArenaAuthored(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color, std::string key) {
    Text& text = ArenaCaption(std::move(name), parent, position, size, fontSize, color);
    text.SetWrapText(true);
    return Services::Localization::Localizable::Author(text, std::move(key));
}

// The painted rectangle is what receives the press, since the label lets raycasts through. The
// label is as large as the button, so long translations wrap inside it.
Button& ArenaKey(std::string name, Transform& parent, Vector2 position, Vector2 size, std::string key, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    ArenaAuthored("Label", rect, {0, 0}, size, 34, ARENA_INK, std::move(key));
    return rect.GetGameObject().AddComponent<Button>();
}

// Both images ignore raycasts, so a spinner doesn't block input to what lies under it. The second
// image starts with zero alpha, and both are handed to the spinner widget along with the anchor.
RectTransform& ArenaSpinner(std::string name, Transform& parent, Vector2 position) {
    RectTransform& root = E::Box(std::move(name), parent, position, {120, 120});
    RectTransform& anchor = E::Box("Anchor", root, {0, 0}, {100, 100});
    Image& main = anchor.GetGameObject().AddComponent<Image>();
    main.SetColor(ARENA_KEY);
    main.SetRaycastTarget(false);
    RectTransform& subRect = E::Box("Sub", anchor, {0, 0}, {100, 100});
    Image& sub = subRect.GetGameObject().AddComponent<Image>();
    sub.SetColor(Color{1, 1, 1, 0});
    sub.SetRaycastTarget(false);
    root.GetGameObject().AddComponent<Common::UI::LoadingSpinnerWidget>().SetParts(&anchor, &main, &sub, {}, 1.0f);
    return root;
}

// A reward tile: the painted reward over its title, and its percentage at the foot.
ArenaRewardWidget& BuildRewardTile(Transform& parent) {
    // The tile is 250 high, so it reaches from -125 to 125 around its centre. The displayer takes
    // -40 to 120, the title -86 to -42 and the percentage -122 to -90, so these three don't
    // overlap.
    RectTransform& root = E::Box("RewardTemplate", parent, {0, 0}, REWARD_TILE);
    E::Paint(root, ARENA_TILE);
    Transition::NewReward::UI::NewRewardWidget::Parts reward;
    // As large as a reward displayer's copy, which keeps its own size.
    reward.DisplayerContainer = &E::Box("DisplayerContainer", root, {0, 40}, {160, 160});
    // Created after the displayer container, so the amount and the badge are drawn over the
    // reward's lower right and upper left corners.
    RectTransform& amount = E::Box("AmountContainer", root, {48, -20}, {60, 28});
    reward.AmountContainer = &amount;
    reward.Amount = &ArenaCaption("Amount", amount, {0, 0}, {60, 28}, 20, ARENA_INK);
    RectTransform& badge = E::Box("BlockchainStateContainer", root, {-62, 100}, {26, 26});
    reward.BlockchainStateContainer = &badge;
    Image& state = badge.GetGameObject().AddComponent<Image>();
    state.SetRaycastTarget(false);
    reward.BlockchainState = &state;
    Text& title = ArenaCaption("Title", root, {0, -64}, {164, 44}, 18, ARENA_INK);
    title.SetWrapText(true);
    // Hidden at first, so a copy shows no title until it is switched on.
    title.GetGameObject().SetActive(false);
    reward.Title = &title;
    reward.Button = &root.GetGameObject().AddComponent<Button>();
    // Both widgets sit on the tile's root object, so copying the tile copies the reward painter,
    // its button and the percentage together.
    auto& displayer = root.GetGameObject().AddComponent<Transition::NewReward::UI::NewRewardWidget>();
    displayer.SetParts(std::move(reward));
    ArenaRewardWidget::Parts parts;
    parts.RewardDisplayer = &displayer;
    parts.PercentageText = &ArenaCaption("Percentage", root, {0, -106}, {164, 32}, 24, ARENA_GOLD);
    auto& tile = root.GetGameObject().AddComponent<ArenaRewardWidget>();
    tile.SetParts(std::move(parts));
    return tile;
}

// The layout only places the tiles and never resizes them, so they keep REWARD_TILE's size. Three
// tiles need 3 * 170 + 2 * 12 = 534 of the 700 units; four need 716 and stick out 8 units on each
// side, still within the 720 wide block.
RectTransform& RewardRow(std::string name, Transform& parent) {
    RectTransform& row = E::Box(std::move(name), parent, {0, -135}, {700, REWARD_TILE.y});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(12);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

void BuildRank(RectTransform& panel, ArenaUIController::Parts& parts) {
    RectTransform& block = E::Box("RankContainer", panel, {-560, BLOCK_Y}, {720, BLOCK_HEIGHT});
    E::Paint(block, ARENA_BLOCK);
    // Relies on Paint having added the Image. With raycasts off, presses on the block fall through
    // to the panel behind it.
    block.GetComponent<Image>()->SetRaycastTarget(false);
    parts.RankContainer = &block;
    RectTransform& icon = E::Box("RankIcon", block, {0, 185}, {150, 150});
    Image& iconImage = icon.GetGameObject().AddComponent<Image>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    parts.RankIcon = &iconImage;
    parts.RankName = &ArenaCaption("RankName", block, {0, 80}, {660, 50}, 38, ARENA_INK);
    parts.RankPoints = &ArenaCaption("RankPoints", block, {0, 32}, {660, 40}, 30, ARENA_GOLD);
    RectTransform& rewards = RewardRow("RewardContainer", block);
    parts.RewardContainer = &rewards;
    // Both rows have the same place in the block, so only one may be active at a time. Listing
    // them in RankedObjects and EventObjects lets the controller's EnableEvent swap them.
    RectTransform& eventRewards = RewardRow("RewardEventContainer", block);
    parts.RewardEventContainer = &eventRewards;
    parts.RankedObjects.emplace_back(&rewards.GetGameObject());
    parts.EventObjects.emplace_back(&eventRewards.GetGameObject());
    block.GetGameObject().SetActive(false);
    // Outside the rows: only its copies are laid out.
    parts.RewardTemplate = &BuildRewardTile(panel);
    // A child of the panel, not of the block, so it can turn while the block is still inactive. It
    // shares the block's centre.
    parts.RewardSpinner = &ArenaSpinner("RewardSpinner", panel, {-560, BLOCK_Y});
}

void BuildDecks(RectTransform& panel, ArenaUIController::Parts& parts) {
    RectTransform& block = E::Box("DeckPanelContainer", panel, {360, BLOCK_Y}, {1100, BLOCK_HEIGHT});
    E::Paint(block, ARENA_BLOCK);
    block.GetComponent<Image>()->SetRaycastTarget(false);
    parts.DeckPanelContainer = &block;

    RectTransform& list = E::Stretch("DeckListContainer", block);
    parts.DeckListContainer = &list;
    // The viewport takes the drags between the tiles as well, and clips the tiles beyond the neighbours.
    RectTransform& viewport = E::Stretch("Viewport", list);
    E::Paint(viewport, Color::Clear());
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = viewport.GetGameObject().AddComponent<Common::UI::ExtendedScrollRect>();
    scroll.SetVertical(false);
    // Tiles are placed far outside the 300 wide content, so bounds taken from the content would
    // stop the later decks from being centred. Unrestricted movement leaves the position to the
    // code that moves the carousel.
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll.SetViewport(&viewport);
    // Tile i sits at i times the shift from the content's centre, so the content at -i times the shift
    // centres it.
    RectTransform& content = E::Box("DeckContainer", viewport, {0, 0}, {300, 420});
    scroll.SetContent(&content);
    parts.ScrollRect = &scroll;
    parts.DeckContainer = &content;
    // The controller spaces the tiles by this value, and it must equal the manager's shift for a
    // tile to land in the centre. With 438, deck 2 sits at 876 and is centred when the content is
    // at -876.
    parts.DeckSpacing = ArenaManager::SHIFT;
    list.GetGameObject().SetActive(false);

    // Covers the same area as the deck list. Both start inactive, and both also need their parent
    // block active to be seen.
    RectTransform& noDeck = E::Stretch("NoDeckContainer", block);
    ArenaAuthored("Text", noDeck, {0, 80}, {900, 120}, 36, ARENA_INK, "dashboard/arena/no-deck");
    parts.NewDeckBtn = &ArenaKey("NewDeckButton", noDeck, {0, -80}, {360, 96}, "dashboard/arena/new-deck", ARENA_KEY);
    parts.NoDeckContainer = &noDeck;
    noDeck.GetGameObject().SetActive(false);
    block.GetGameObject().SetActive(false);
    // Outside the carousel: only its copies are placed.
    parts.DeckTemplate = &Transition::DeckSelection::DeckSelectionScene::BuildTile(panel);
    parts.DeckSpinner = &ArenaSpinner("DeckSpinner", panel, {360, BLOCK_Y});
}

}  // namespace ArenaPanelLayout

// Returns the controller, which lives on the new root object. The caller supplies only the canvas
// to build under.
ArenaUIController& ArenaPanelBuilder::Build(RectTransform& canvas) {
    namespace L = ArenaPanelLayout;
    RectTransform& root = E::Stretch("Arena", canvas);
    ArenaUIController::Parts parts;
    RectTransform& main = E::Stretch("MainContainer", root);
    parts.MainContainer = &main;
    // Created before the panel so that it lies behind it. Its image receives presses outside the
    // panel, which the controller reports as a cancel.
    RectTransform& backdrop = E::Stretch("Background", main);
    Image& shade = backdrop.GetGameObject().AddComponent<Image>();
    shade.SetColor(L::ARENA_SHADE);
    parts.Bg = &shade;
    parts.BgBtn = &backdrop.GetGameObject().AddComponent<Button>();

    // Anchored to the bottom edge: pivot 0 rests it on the edge, pivot 1 hides it below.
    RectTransform& panel = RectTransform::Create("PanelContainer", main);
    // The anchors stretch along the bottom edge, so a width delta of 0 means the full width of the
    // parent while the height stays at PANEL_HEIGHT. The anchored position remains 0 and only the
    // pivot moves: at pivot 0.5, half of the panel, 465 units, is above the edge.
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0.5f, 1.0f});
    panel.SetSizeDelta({0, PANEL_HEIGHT});
    panel.SetAnchoredPosition({0, 0});
    E::Paint(panel, L::ARENA_PANEL);
    parts.PanelContainer = &panel;
    // The key gives the ranked title as the starting text, and SetTitleEvent can replace it. The
    // description has no key and stays as created until SetDescription fills it.
    parts.TitleMode = &L::ArenaAuthored("TitleMode", panel, {0, 425}, {1400, 60}, 48, L::ARENA_INK, "game-mode-selection/ranked");
    parts.DescriptionMode = &L::ArenaCaption("DescriptionMode", panel, {0, 372}, {1400, 44}, 28, L::ARENA_SOFT);
    L::BuildRank(panel, parts);
    L::BuildDecks(panel, parts);
    parts.CancelBtn = &L::ArenaKey("CancelButton", panel, {-230, L::BUTTONS_Y}, {360, 96}, "common/cancel", L::ARENA_KEY);
    parts.FightBtn = &L::ArenaKey("FightButton", panel, {230, L::BUTTONS_Y}, {360, 96}, "dashboard/arena/fight", L::ARENA_FIGHT);
    // Fight stays disabled until SetFightInteractable turns it on.
    parts.FightBtn.Get()->SetInteractable(false);
    main.GetGameObject().SetActive(false);

    // The controller goes on the root, not on MainContainer, so switching the container off
    // doesn't deactivate the object that must switch it on again.
    auto& view = root.GetGameObject().AddComponent<ArenaUIController>();
    view.SetParts(std::move(parts));
    return view;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
