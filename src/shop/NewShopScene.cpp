/*
 * Builds the shop scene in code, as trees of boxes, texts, pictures and buttons under one canvas.
 * Each larger builder creates its elements, records the ones its controller or widget drives in a
 * Parts struct, and hands that struct over through SetParts. Build runs these builders, gathers
 * the resulting controllers in NewShopInstaller::Views and gives them to the scene's installer.
 * Creation order matters: later siblings are drawn over earlier ones, so the popups follow the
 * scrolled body, and the body must come first because it yields the area in which the gift code
 * button stands.
 */
#include "shop/NewShopScene.h"

#include <memory>
#include <string>

#include "cards/DisplayCardsService.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/NewRewardWidget.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shop/NewShopInstaller.h"
#include "shop/popups/NewShopConvertPopupController.h"
#include "shop/popups/NewShopPityCardWidget.h"
#include "shop/popups/NewShopPityContainerWidget.h"
#include "shop/popups/NewShopPityRarityWidget.h"
#include "shop/popups/NewShopRedeemPopupController.h"
#include "shop/popups/NewShopSerieDetailsController.h"
#include "shop/popups/NewShopSerieInfoController.h"
#include "shop/purchase/NewShopBuyPopupController.h"
#include "shop/purchase/NewShopPendingPaymentPopupController.h"
#include "shop/sections/NewShopConvertAndClaimWidget.h"
#include "shop/sections/NewShopItemWidget.h"
#include "shop/sections/NewShopSectionHeaderWidget.h"
#include "shop/sections/NewShopSectionRowWidget.h"
#include "shop/sections/NewShopSectionsController.h"
#include "shop/showcase/NewShopBundleWidget.h"
#include "shop/showcase/NewShopShowcaseController.h"
#include "shop/vip/NewShopVipController.h"

namespace VMR::Core::Scenes::Main::NewShop {

namespace NewShopSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;
using Transition::NewReward::UI::NewRewardWidget;

constexpr Color BACKGROUND{0.07f, 0.08f, 0.12f, 1.0f};
constexpr Color PANEL{0.13f, 0.15f, 0.22f, 1.0f};
constexpr Color TILE{0.19f, 0.22f, 0.31f, 1.0f};
constexpr Color KEY{0.86f, 0.62f, 0.18f, 1.0f};
constexpr Color SOFT_KEY{0.26f, 0.30f, 0.42f, 1.0f};
// The one see-through colour of this set: at an alpha of 0.72, 28% of what lies beneath still
// shows, so a popup dims the shop and does not hide it.
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.72f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.70f, 0.74f, 0.82f, 1.0f};
constexpr Color DARK_INK{0.06f, 0.06f, 0.08f, 1.0f};
// Used in two places, the text about too little Rir in the buy popup and the promotion mark on an
// item tile, so a change here shows in both.
constexpr Color WARNING{0.753f, 0.137f, 0.502f, 1.0f};
constexpr Color GREY_LOOK{0.33f, 0.35f, 0.40f, 1.0f};

// The texts of this scene are all made here, with raycasts off. A label that took raycasts would
// catch the tap meant for the button under it.
Text& ShopCaption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetRaycastTarget(false);
    return text;
}

// The image painted on the key's own box is what receives the tap; the label above it lets taps
// through. Callers that change the wording later pass labelOut to get the Text back, as the buy
// buttons do, which start with an empty label.
Button& ShopKey(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color, Color ink,
                Text** labelOut = nullptr) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Text& text = ShopCaption("Label", rect, {0, 0}, size, 32, ink);
    text.SetText(label);
    if (labelOut) *labelOut = &text;
    return rect.GetGameObject().AddComponent<Button>();
}

// The size is an upper limit, since the sprite keeps its proportions: a square one in a 420 x 340
// box is drawn 340 x 340. Taps pass through to whatever lies behind.
Image& ShopPicture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A reward tile: the displayer's place, the amount under it and the tile's button.
NewRewardWidget& ShopRewardTile(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& tile = E::Box(std::move(name), parent, position, size);
    E::Paint(tile, TILE);
    NewRewardWidget::Parts parts;
    // The parts follow from the tile's size. At 140 x 160 the displayer is 120 x 100 and reaches
    // from -34 to 66, while the amount strip is centred at -80 + 22 = -58 and ends at -38. The gap
    // of 4 between them is the same for any height.
    parts.DisplayerContainer = &E::Box("DisplayerContainer", tile, {0, 16}, {size.x - 20, size.y - 60});
    RectTransform& amount = E::Box("AmountContainer", tile, {0, -size.y / 2 + 22}, {size.x - 10, 40});
    parts.AmountContainer = &amount;
    parts.Amount = ShopCaption("Amount", amount, {0, 0}, {size.x - 10, 40}, 26, INK);
    parts.Button = tile.GetGameObject().AddComponent<Button>();
    auto& widget = tile.GetGameObject().AddComponent<NewRewardWidget>();
    // The parts are moved into the widget, so each handle has to be set before this call. The
    // other builders follow the same order.
    widget.SetParts(std::move(parts));
    return widget;
}

Content::Showcase::View::Widgets::NewShopBundleWidget& BuildBundleTemplate(RectTransform& container) {
    using Content::Showcase::View::Widgets::NewShopBundleWidget;
    RectTransform& bundle = E::Stretch("BundleTemplate", container);
    E::Paint(bundle, PANEL);
    // With the panel itself out of the raycast, taps inside a bundle are taken by the buy button
    // and the reward tiles alone.
    bundle.GetComponent<Image>()->SetRaycastTarget(false);
    NewShopBundleWidget::Parts parts;
    parts.Banner = ShopPicture("Banner", bundle, {-480, 0}, {420, 340});
    parts.TitleText = ShopCaption("Title", bundle, {220, 200}, {900, 64}, 46, INK);
    parts.SubtitleText = ShopCaption("Subtitle", bundle, {220, 140}, {900, 44}, 28, SOFT);
    RectTransform& rewards = E::Box("Rewards", bundle, {220, 20}, {900, 170});
    // Child control is off, so copies keep the template's 140 x 160. Five tiles with a plus
    // between neighbours need 5 x 140 + 4 x 24 + 8 x 12 = 892 of the 900 available; a sixth tile
    // would run over.
    auto& row = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(12);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.Container = rewards;
    parts.RewardTemplate = ShopRewardTile("RewardTemplate", rewards, {0, 0}, {140, 160});
    RectTransform& separator = E::Box("SeparatorTemplate", rewards, {0, 0}, {24, 120});
    ShopCaption("Plus", separator, {0, 0}, {24, 60}, 36, SOFT).SetText("+");
    parts.SeparatorTemplate = separator.GetGameObject();
    // Stands above the banner without covering it: the picture's box ends at 170 and this strip
    // begins at 220 - 24 = 196.
    RectTransform& date = E::Box("DateContainer", bundle, {-480, 220}, {420, 48});
    E::Paint(date, SHADE);
    date.GetComponent<Image>()->SetRaycastTarget(false);
    parts.DateContainer = date.GetGameObject();
    parts.TimeRemaining = ShopCaption("TimeRemaining", date, {0, 0}, {400, 48}, 28, INK);
    parts.BasePriceText = ShopCaption("BasePrice", bundle, {20, -150}, {220, 48}, 30, SOFT);
    // Receives the label that ShopKey creates inside the button, which is where the widget can
    // write the price.
    Text* price = nullptr;
    parts.BuyButton = ShopKey("BuyButton", bundle, {300, -150}, {320, 80}, "", KEY, DARK_INK, &price);
    parts.PriceText = price;
    // Has the same position and size as the buy button and is drawn over it, so the two work as
    // alternatives and should not be shown together.
    Text& purchased = ShopCaption("AlreadyPurchased", bundle, {300, -150}, {320, 80}, 30, SOFT);
    purchased.SetText("Already purchased");
    parts.AlreadyPurchaseText = purchased.GetGameObject();
    auto& widget = bundle.GetGameObject().AddComponent<NewShopBundleWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

Content::Showcase::View::NewShopShowcaseController& BuildShowcase(RectTransform& canvas) {
    using Content::Showcase::View::NewShopShowcaseController;
    RectTransform& root = E::Box("Showcase", canvas, {0, 60}, {1800, 560});
    NewShopShowcaseController::Parts parts;
    // The container reaches 750 to either side and the arrow keys begin at 830 - 45 = 785, which
    // leaves 35 between them. A wider container would slide under the arrows.
    RectTransform& container = E::Box("ShowcaseContainer", root, {0, 0}, {1500, 520});
    parts.Container = container;
    parts.Template = BuildBundleTemplate(container);
    parts.PreviousButton = ShopKey("PreviousButton", root, {-830, 0}, {90, 140}, "<", SOFT_KEY, INK);
    parts.NextButton = ShopKey("NextButton", root, {830, 0}, {90, 140}, ">", SOFT_KEY, INK);
    auto& ui = root.GetGameObject().AddComponent<NewShopShowcaseController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Under the carousel, clear of the footer: the two looks fill the block and the texts sit over them.
Content::Vip::View::NewShopVipController& BuildVip(RectTransform& canvas) {
    using Content::Vip::View::NewShopVipController;
    // The showcase ends at 60 - 280 = -220 and this block starts at -305 + 55 = -250, so 30 remain
    // between the two.
    RectTransform& root = E::Box("Vip", canvas, {-640, -305}, {480, 110});
    NewShopVipController::Parts parts;
    RectTransform& grey = E::Stretch("Grey", root);
    E::Paint(grey, GREY_LOOK);
    grey.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Grey = grey.GetGameObject();
    // Made after the grey look and filling the same area, so gold hides grey whenever both are
    // active. The texts and the portal key come later still and stay readable over either.
    RectTransform& gold = E::Stretch("Gold", root);
    E::Paint(gold, KEY);
    gold.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Gold = gold.GetGameObject();
    ShopCaption("Title", root, {-170, 0}, {100, 60}, 34, DARK_INK).SetText("VIP");
    parts.Level = ShopCaption("Level", root, {-20, 0}, {180, 60}, 30, DARK_INK);
    parts.PortalBtn = ShopKey("PortalButton", root, {160, 0}, {140, 80}, "Details", PANEL, INK);
    auto& ui = root.GetGameObject().AddComponent<NewShopVipController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// Kept clear of the layout's bars: the header's 120 at the top, the footer's 150 at the bottom.
constexpr Vector2 BODY_POSITION{0, 15};
// On a canvas 1080 high the header ends at 420 and the footer starts at -390. The space between is
// 810 high and its middle lies at (420 - 390) / 2 = 15, which gives the position above.
constexpr Vector2 BODY_SIZE{1920, 810};
// The showcase and the VIP block stand where they stand without the list: its top centred on the canvas.
constexpr float TOP_HEIGHT = 840;
constexpr float HEADER_HEIGHT = 110;
// The row's padding takes 10 at the top and 10 at the bottom, which leaves 340, the height the
// item tile's parts are laid out for. Change the two together.
constexpr float ROW_HEIGHT = 360;
// Leaves 10 above and below the 220-high halves of a convert and claim block.
constexpr float BLOCK_HEIGHT = 240;

// The list's layout group controls the height of its children, so the height passed to E::Box does
// not last there. The preferred height set here is the one the list uses, both for placing the
// element and for its own total length.
void ShopListHeight(RectTransform& rect, float height) {
    auto& element = rect.GetGameObject().AddComponent<LayoutElement>();
    element.SetPreferredHeight(height);
}

Content::Sections::View::Widgets::NewShopSectionHeaderWidget& BuildSectionHeader(RectTransform& list) {
    using Content::Sections::View::Widgets::NewShopSectionHeaderWidget;
    RectTransform& header = E::Box("HeaderTemplate", list, {0, 0}, {1920, HEADER_HEIGHT});
    ShopListHeight(header, HEADER_HEIGHT);
    NewShopSectionHeaderWidget::Parts parts;
    parts.HeaderIcon = ShopPicture("Icon", header, {-860, 0}, {80, 80});
    // Title and subtitle share a left edge at -460 - 350 = -810, 10 to the right of the icon. Left
    // alignment keeps a short title next to the icon; centred, it would drift towards the middle
    // of its 700-wide box.
    Text& title = ShopCaption("Title", header, {-460, 20}, {700, 56}, 42, INK);
    title.SetAlignment(TextAnchor::MiddleLeft);
    parts.HeaderTitle = title;
    Text& subtitle = ShopCaption("Subtitle", header, {-460, -28}, {700, 40}, 28, SOFT);
    subtitle.SetAlignment(TextAnchor::MiddleLeft);
    parts.HeaderSubtitle = subtitle;
    // Right-aligned to an edge at 560 + 210 = 770, so the text ends at the same place whatever its
    // length, 50 short of the info key.
    Text& time = ShopCaption("TimeRemaining", header, {560, 0}, {420, 48}, 30, KEY);
    time.SetAlignment(TextAnchor::MiddleRight);
    parts.TimeRemaining = time;
    parts.InfoButton = ShopKey("InfoButton", header, {860, 0}, {80, 80}, "i", SOFT_KEY, INK);
    auto& widget = header.GetGameObject().AddComponent<NewShopSectionHeaderWidget>();
    widget.SetParts(std::move(parts));
    // A header shows only as a copy.
    header.GetGameObject().SetActive(false);
    return widget;
}

// A tile fits a third of a row; every part stays within 540 x 340 of its centre, whatever its width.
Content::Sections::View::Widgets::NewShopItemWidget& BuildItemTile(RectTransform& row) {
    using Content::Sections::View::Widgets::NewShopItemWidget;
    RectTransform& tile = E::Box("ItemTemplate", row, {0, 0}, {560, 340});
    NewShopItemWidget::Parts parts;
    auto& element = tile.GetGameObject().AddComponent<LayoutElement>();
    // Tiles of equal weight share the row evenly. Of 1920, padding takes 120, so three tiles with
    // two gaps of 30 get (1800 - 60) / 3 = 580 each, and a tile on its own gets the full 1800.
    element.SetFlexibleWidth(1);
    parts.LayoutElement = element;
    // The first child of the tile, so it is drawn beneath the others. It also carries the main
    // button: the pictures, texts and tags above it let taps through, while the reward tiles and
    // the sold-out overlay catch their own.
    RectTransform& box = E::Stretch("BoxBackground", tile);
    E::Paint(box, PANEL);
    parts.BoxBackground = *box.GetComponent<Image>();
    parts.MainButton = box.GetGameObject().AddComponent<Button>();
    // The contents hang under this inner rect and not under the tile, so it can be inset or moved
    // without changing the painted box behind it.
    RectTransform& padding = E::Stretch("Padding", tile);
    parts.Padding = padding;
    RectTransform& artwork = E::Box("ArtworkMask", padding, {-180, 20}, {160, 200});
    parts.ArtworkMask = artwork.GetGameObject();
    // The tile never paints these two; they stay clear until the art has pictures of its own.
    parts.ArtworkImage = ShopPicture("Artwork", artwork, {0, 0}, {160, 200});
    // An image without a sprite is drawn as a plain block of its colour, so the alpha of 0 is what
    // keeps a white rectangle off the tile.
    parts.ArtworkImage.Get()->SetColor({1, 1, 1, 0});
    RectTransform& character = E::Box("CharacterMask", padding, {-180, 20}, {160, 200});
    parts.CharacterMask = character.GetGameObject();
    parts.CharacterImage = ShopPicture("Character", character, {0, 0}, {160, 200});
    parts.CharacterImage.Get()->SetColor({1, 1, 1, 0});
    parts.CharacterPadding = E::Box("CharacterPadding", padding, {-180, -90}, {160, 10}).GetGameObject();
    parts.TitleText = ShopCaption("Title", padding, {0, 130}, {420, 48}, 32, INK);
    RectTransform& rewards = E::Box("Rewards", padding, {0, 10}, {520, 170});
    // Copies keep their 130 x 160 size here too. Three rewards with pluses between them take 3 x
    // 130 + 2 x 24 + 4 x 10 = 478 of the 520; four would need 652.
    auto& line = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    line.SetSpacing(10);
    line.SetChildAlignment(TextAnchor::MiddleCenter);
    line.SetChildControlWidth(false);
    line.SetChildControlHeight(false);
    parts.Container = rewards;
    parts.RewardTemplate = ShopRewardTile("RewardTemplate", rewards, {0, 0}, {130, 160});
    RectTransform& separator = E::Box("SeparatorTemplate", rewards, {0, 0}, {24, 120});
    ShopCaption("Plus", separator, {0, 0}, {24, 60}, 36, SOFT).SetText("+");
    parts.SeparatorTemplate = separator.GetGameObject();
    RectTransform& price = E::Box("PriceTag", padding, {110, -125}, {280, 64});
    E::Paint(price, KEY);
    price.GetComponent<Image>()->SetRaycastTarget(false);
    parts.PriceText = ShopCaption("Price", price, {0, 0}, {270, 60}, 32, DARK_INK);
    parts.BasePriceText = ShopCaption("BasePrice", padding, {-170, -125}, {200, 48}, 28, SOFT);
    RectTransform& promotion = E::Box("PromotionIcon", padding, {-230, 130}, {60, 44});
    E::Paint(promotion, WARNING);
    promotion.GetComponent<Image>()->SetRaycastTarget(false);
    ShopCaption("Label", promotion, {0, 0}, {60, 44}, 24, INK).SetText("%");
    parts.PromotionIcon = promotion.GetGameObject();
    RectTransform& time = E::Box("TimeContainer", padding, {0, 84}, {300, 40});
    E::Paint(time, SHADE);
    time.GetComponent<Image>()->SetRaycastTarget(false);
    parts.TimeContainer = time.GetGameObject();
    parts.TimeText = ShopCaption("Time", time, {0, 0}, {290, 40}, 26, INK);
    // The strip reaches down to 84 - 20 = 64, into the reward row whose box ends at 95, so it
    // starts hidden and covers nothing until there is a time to show.
    time.GetGameObject().SetActive(false);
    // Shares its height with the prices: it spans -150 to 150, the price tag -30 to 250 and the
    // base price -270 to -70. Being made later, it covers parts of both while active. It has no
    // button of its own, so a tap on it goes to the main button.
    RectTransform& footer = E::Box("FooterButton", padding, {0, -125}, {300, 60});
    E::Paint(footer, SOFT_KEY);
    footer.GetComponent<Image>()->SetRaycastTarget(false);
    parts.FooterButton = footer.GetGameObject();
    // Over everything, and taking the taps: a sold-out item cannot be opened.
    RectTransform& claimed = E::Stretch("ClaimedContainer", tile);
    E::Paint(claimed, SHADE);
    parts.ClaimedContainer = claimed.GetGameObject();
    RectTransform& claimedFill = E::Stretch("ClaimedBackground", claimed);
    Image& claimedBox = claimedFill.GetGameObject().AddComponent<Image>();
    // The overlay around it already takes the taps, so this inner tint needs no raycast.
    claimedBox.SetRaycastTarget(false);
    claimedBox.SetColor({0.30f, 0.30f, 0.34f, 0.55f});
    parts.ClaimedBackground = claimedBox;
    ShopCaption("SoldOut", claimed, {0, 30}, {400, 60}, 40, INK).SetText("Sold out");
    parts.RefillTimeRemaining = ShopCaption("RefillTimeRemaining", claimed, {0, -40}, {500, 44}, 28, KEY);
    // Hidden from the start, since an active overlay would block the main button of an item that
    // is still on sale.
    claimed.GetGameObject().SetActive(false);
    // Over the sold-out overlay: a used-up cap is read in its own colour.
    RectTransform& cap = E::Box("CapContainer", tile, {220, 130}, {100, 44});
    // A child of the tile and not of Padding, which is what lets it be drawn after the overlay.
    // Its right edge is at 220 + 50 = 270, the limit of the 540 width the parts keep to.
    E::Paint(cap, SHADE);
    cap.GetComponent<Image>()->SetRaycastTarget(false);
    parts.CapContainer = cap.GetGameObject();
    parts.CapText = ShopCaption("Cap", cap, {0, 0}, {100, 44}, 28, INK);
    auto& widget = tile.GetGameObject().AddComponent<NewShopItemWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

Content::Sections::View::Widgets::NewShopSectionRowWidget& BuildSectionRow(RectTransform& list) {
    using Content::Sections::View::Widgets::NewShopSectionRowWidget;
    RectTransform& row = E::Box("RowTemplate", list, {0, 0}, {1920, ROW_HEIGHT});
    ShopListHeight(row, ROW_HEIGHT);
    NewShopSectionRowWidget::Parts parts;
    RectTransform& tiles = E::Stretch("Tiles", row);
    auto& line = tiles.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    line.SetPadding({60, 60, 10, 10});
    line.SetSpacing(30);
    // This row sizes its children, unlike the reward rows: the 560 x 340 given to the tile
    // template is only a starting size, and the row replaces it.
    line.SetChildControlWidth(true);
    line.SetChildControlHeight(true);
    line.SetChildForceExpandWidth(true);
    line.SetChildForceExpandHeight(true);
    parts.Container = tiles;
    parts.Template = BuildItemTile(tiles);
    auto& widget = row.GetGameObject().AddComponent<NewShopSectionRowWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// The conversion on the left half, the daily claim on the right; the footer buttons only show the words
// over their background buttons, which take the taps.
Content::Sections::View::Widgets::NewShopConvertAndClaimWidget& BuildConvertAndClaim(RectTransform& list, std::string name,
                                                                                     const std::string& claimWord) {
    using Content::Sections::View::Widgets::NewShopConvertAndClaimWidget;
    using Play::Branches::UI::Common::PlayBumper;
    RectTransform& block = E::Box(std::move(name), list, {0, 0}, {1920, BLOCK_HEIGHT});
    ShopListHeight(block, BLOCK_HEIGHT);
    NewShopConvertAndClaimWidget::Parts parts;
    // The halves span -900 to -30 and 30 to 900. That leaves 60 at the outer edges, in line with
    // the padding of the item rows, and 60 in the middle.
    RectTransform& convert = E::Box("Convert", block, {-465, 0}, {870, 220});
    E::Paint(convert, TILE);
    // The whole painted half is the tap target. The footer drawn over it has its raycast off, so a
    // tap on the word lands here as well.
    parts.ConvertBackgroundButton = convert.GetGameObject().AddComponent<Button>();
    parts.ConvertBumper = convert.GetGameObject().AddComponent<PlayBumper>();
    parts.Ratio = ShopCaption("Ratio", convert, {0, 40}, {800, 60}, 36, INK);
    RectTransform& convertFooter = E::Box("ConvertFooterButton", convert, {0, -55}, {320, 70});
    E::Paint(convertFooter, KEY);
    convertFooter.GetComponent<Image>()->SetRaycastTarget(false);
    convertFooter.GetGameObject().AddComponent<Button>();
    ShopCaption("Label", convertFooter, {0, 0}, {300, 60}, 30, DARK_INK).SetText("Convert");
    parts.ConvertFooterButton = convertFooter.GetGameObject();
    RectTransform& claim = E::Box("Claim", block, {465, 0}, {870, 220});
    E::Paint(claim, TILE);
    parts.ClaimBackgroundButton = claim.GetGameObject().AddComponent<Button>();
    parts.ClaimBumper = claim.GetGameObject().AddComponent<PlayBumper>();
    ShopCaption("Title", claim, {-150, 60}, {500, 50}, 30, SOFT).SetText(claimWord);
    parts.ClaimQuantity = ShopCaption("Quantity", claim, {-150, 0}, {500, 60}, 44, INK);
    RectTransform& claimFooter = E::Box("ClaimFooterButton", claim, {240, -55}, {300, 70});
    E::Paint(claimFooter, KEY);
    claimFooter.GetComponent<Image>()->SetRaycastTarget(false);
    ShopCaption("Label", claimFooter, {0, 0}, {280, 60}, 30, DARK_INK).SetText("Claim");
    parts.ClaimFooterButton = claimFooter.GetGameObject();
    // Covers the claim footer completely: the footer spans 90 to 390 and -90 to -20, this box 60
    // to 420 and -95 to 35. It takes no taps, so they still reach the background button of the
    // claim half while it is shown.
    RectTransform& claimed = E::Box("ClaimedContainer", claim, {240, -30}, {360, 130});
    E::Paint(claimed, SHADE);
    claimed.GetComponent<Image>()->SetRaycastTarget(false);
    ShopCaption("Claimed", claimed, {0, 30}, {340, 50}, 32, INK).SetText("Claimed");
    parts.TimeRemainingText = ShopCaption("TimeRemaining", claimed, {0, -25}, {340, 44}, 28, KEY);
    parts.ClaimedContainer = claimed.GetGameObject();
    auto& widget = block.GetGameObject().AddComponent<NewShopConvertAndClaimWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// The scrolled body: the showcase and the VIP block at its top, then the sections. It starts transparent
// and is raised once it stands where the shop was opened.
Content::Sections::View::NewShopSectionsController& BuildSections(RectTransform& canvas, NewShopInstaller::Views& views, RectTransform*& topOut) {
    using Content::Sections::View::NewShopSectionsController;
    RectTransform& body = E::Box("Body", canvas, BODY_POSITION, BODY_SIZE);
    // Draws nothing at an alpha of 0 but still receives raycasts, so a drag that starts in a gap
    // between elements can scroll the list. Without a graphic here such a drag would find no
    // target.
    body.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    // Cuts the list off at the body's edges; otherwise scrolled sections would be drawn outside
    // the band between the bars.
    body.GetGameObject().AddComponent<RectMask2D>();
    auto& group = body.GetGameObject().AddComponent<CanvasGroup>();
    // Alpha hides the body while its objects stay active, so the list can still be laid out and
    // scrolled into position before it is seen.
    group.SetAlpha(0);
    RectTransform& list = RectTransform::Create("List", body);
    // Anchored to the body's top edge, with its pivot at its own top, the list grows downwards as
    // sections are added and its beginning stays in place. A width delta of 0 means exactly the
    // body's width.
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({0, BODY_SIZE.y});
    auto& column = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 0, 40});
    column.SetSpacing(16);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    // Replaces the starting height with the sum of the visible children. The top, one header and
    // one row alone give 840 + 110 + 360, plus two gaps of 16 and 40 of padding, so 1382; in a
    // body of 810 that leaves 572 to scroll.
    list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = body.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&list);
    scroll.SetViewport(&body);
    scroll.SetHorizontal(false);
    // Clamped stops the list at its first and last position, with no pull beyond the ends.
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    // With the list at its start, this element's centre falls on the canvas centre: the body's top
    // is at 15 + 405 = 420, and half of 840 below that is 0. Positions inside it can therefore be
    // read as canvas positions until the list is scrolled.
    RectTransform& top = E::Box("Top", list, {0, 0}, {1920, TOP_HEIGHT});
    ShopListHeight(top, TOP_HEIGHT);
    // Showcase and VIP live inside the list, so they are stored in views from here; the sections
    // controller goes back as the return value for the caller to store.
    views.Showcase = BuildShowcase(top);
    views.Vip = BuildVip(top);
    topOut = &top;
    NewShopSectionsController::Parts parts;
    parts.Container = list;
    parts.CGroup = group;
    parts.HeaderTemplate = BuildSectionHeader(list);
    parts.RowTemplate = BuildSectionRow(list);
    // The two blocks are built alike and differ only in object name and claim caption, so a change
    // to BuildConvertAndClaim affects both.
    parts.Arks = BuildConvertAndClaim(list, "ArksBlock", "Daily Rir");
    parts.Stones = BuildConvertAndClaim(list, "StonesBlock", "Daily static stones");
    // A child of the canvas and not of the body: inside the body it would share the alpha of 0 and
    // be invisible just while it is needed.
    Text& spinner = ShopCaption("Spinner", canvas, BODY_POSITION, {600, 80}, 40, SOFT);
    spinner.SetText("Loading...");
    parts.Spinner = spinner.GetGameObject();
    auto& ui = body.GetGameObject().AddComponent<NewShopSectionsController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// The popup over everything; its opening button stands beside the VIP block, in the list's top.
Popups::Redeem::NewShopRedeemPopupController& BuildRedeemPopup(RectTransform& canvas, RectTransform& top) {
    using Popups::Redeem::NewShopRedeemPopupController;
    NewShopRedeemPopupController::Parts parts;
    // Being a child of top, this key scrolls away with the showcase. It spans -340 to -60, 60 to
    // the right of the VIP block. The panel's own key further down has the same object name under
    // another parent, so a search by name alone can find either.
    parts.OpenRedeemButton = ShopKey("RedeemButton", top, {-200, -305}, {280, 90}, "Gift code", SOFT_KEY, INK);
    RectTransform& root = E::Stretch("RedeemPopup", canvas);
    RectTransform& shade = E::Stretch("Background", root);
    E::Paint(shade, SHADE);
    // The shade fills the screen and takes the taps, so the shop behind can't be used while the
    // popup is open.
    parts.BackgroundButton = shade.GetGameObject().AddComponent<Button>();
    RectTransform& panel = E::Box("RedeemPanel", root, {0, 15}, {900, 420});
    // The panel's image stays a raycast target, so a tap between its controls ends here and does
    // not fall through to the background button.
    E::Paint(panel, PANEL);
    ShopCaption("Title", panel, {0, 150}, {700, 64}, 44, INK).SetText("Gift code");
    parts.QuitButton = ShopKey("CloseButton", panel, {400, 160}, {70, 70}, "X", SOFT_KEY, INK);
    RectTransform& field = E::Box("InputField", panel, {0, 20}, {700, 90});
    E::Paint(field, TILE);
    Text& typed = ShopCaption("Text", field, {0, 0}, {670, 80}, 36, INK);
    typed.SetAlignment(TextAnchor::MiddleLeft);
    // The same box and alignment as the typed text, so the hint starts exactly where the first
    // character will appear.
    Text& hint = ShopCaption("Placeholder", field, {0, 0}, {670, 80}, 36, SOFT);
    hint.SetAlignment(TextAnchor::MiddleLeft);
    hint.SetText("XXXX-XXXX");
    // Sits on the painted field, whose image takes the tap that starts the typing; the two texts
    // inside it let that tap through.
    auto& input = field.GetGameObject().AddComponent<InputField>();
    input.SetTextComponent(&typed);
    input.SetPlaceholder(&hint);
    input.SetLineType(InputField::LineType::SingleLine);
    parts.InputField = input;
    parts.RedeemButton = ShopKey("RedeemButton", panel, {0, -130}, {340, 90}, "Redeem", KEY, DARK_INK);
    auto& ui = root.GetGameObject().AddComponent<NewShopRedeemPopupController>();
    ui.SetParts(std::move(parts));
    // Switched off last, once the controller has its parts. The controller is on this same object,
    // so showing the popup means activating root.
    root.GetGameObject().SetActive(false);
    return ui;
}

// Between the bars, as the buy popup: the source on the left, the result on the right, the step keys
// under them.
Popups::Convert::NewShopConvertPopupController& BuildConvertPopup(RectTransform& canvas) {
    using Popups::Convert::NewShopConvertPopupController;
    RectTransform& root = E::Stretch("ConvertPopup", canvas);
    NewShopConvertPopupController::Parts parts;
    RectTransform& shade = E::Stretch("Background", root);
    E::Paint(shade, SHADE);
    parts.BackgroundButton = shade.GetGameObject().AddComponent<Button>();
    RectTransform& panel = E::Box("ConvertPanel", root, {0, 15}, {1100, 740});
    E::Paint(panel, PANEL);
    parts.MainIcon = ShopPicture("MainIcon", panel, {-440, 290}, {110, 110});
    parts.TitleText = ShopCaption("Title", panel, {0, 300}, {700, 64}, 44, INK);
    // The key ends at 535 and 355 while the panel reaches 550 and 370, which leaves a margin of 15
    // on both sides of the corner.
    parts.CancelButton = ShopKey("CloseButton", panel, {500, 320}, {70, 70}, "X", SOFT_KEY, INK);
    Text& description = ShopCaption("Description", panel, {0, 215}, {900, 60}, 28, SOFT);
    description.SetWrapText(true);
    parts.DescriptionText = description;
    parts.RatioText = ShopCaption("Ratio", panel, {0, 150}, {900, 56}, 34, INK);
    // Builds one side and writes its three handles through the reference parameters, straight into
    // parts. With x at -260 and 260 the boxes span -430 to -90 and 90 to 430, which leaves the
    // middle free for the 80-wide arrow.
    const auto side = [&](const char* name, float x, Platform::Handle<Image>& background, Platform::Handle<Image>& icon,
                          Platform::Handle<Text>& count) {
        RectTransform& box = E::Box(name, panel, {x, 10}, {340, 180});
        Image& fill = box.GetGameObject().AddComponent<Image>();
        fill.SetColor(TILE);
        fill.SetRaycastTarget(false);
        background = fill;
        icon = ShopPicture("Icon", box, {0, 30}, {90, 90});
        count = ShopCaption("Count", box, {0, -55}, {320, 56}, 38, INK);
    };
    side("Source", -260, parts.SourceBackground, parts.SourceIcon, parts.SourceCountText);
    ShopCaption("Arrow", panel, {0, 10}, {80, 60}, 40, SOFT).SetText(">");
    side("Result", 260, parts.ResultBackground, parts.ResultIcon, parts.ResultCountText);
    // The keys mirror each other around the quantity, at 220 and 380 to either side, so the number
    // stays in the middle of the popup.
    RectTransform& steps = E::Box("Steps", panel, {0, -160}, {900, 90});
    parts.QuantityMinButton = ShopKey("MinButton", steps, {-380, 0}, {120, 80}, "Min", SOFT_KEY, INK);
    parts.QuantityDecrementButton = ShopKey("MinusButton", steps, {-220, 0}, {100, 80}, "-", SOFT_KEY, INK);
    parts.QuantityText = ShopCaption("Quantity", steps, {0, 0}, {200, 70}, 44, INK);
    parts.QuantityIncrementButton = ShopKey("PlusButton", steps, {220, 0}, {100, 80}, "+", SOFT_KEY, INK);
    parts.QuantityMaxButton = ShopKey("MaxButton", steps, {380, 0}, {120, 80}, "Max", SOFT_KEY, INK);
    parts.ConfirmButton = ShopKey("ConfirmButton", panel, {0, -290}, {380, 96}, "Convert", KEY, DARK_INK);
    auto& ui = root.GetGameObject().AddComponent<NewShopConvertPopupController>();
    ui.SetParts(std::move(parts));
    root.GetGameObject().SetActive(false);
    return ui;
}

Popups::Buy::NewShopBuyPopupController& BuildBuyPopup(RectTransform& canvas) {
    using Popups::Buy::NewShopBuyPopupController;
    RectTransform& root = E::Stretch("BuyPopup", canvas);
    NewShopBuyPopupController::Parts parts;
    // The whole popup, shade included, is handed over as one object. Unlike the redeem and convert
    // popups it is not switched off in this builder, so hiding it is left to the code that holds
    // MainContainer.
    parts.MainContainer = root.GetGameObject();
    RectTransform& shade = E::Stretch("Background", root);
    E::Paint(shade, SHADE);
    parts.BgBtn = shade.GetGameObject().AddComponent<Button>();
    // Between the header's bottom (420) and the footer's top (-390), which stay drawn over the popup.
    RectTransform& panel = E::Box("BuyPanel", root, {0, 15}, {1240, 760});
    // At 760 high and centred on 15 the panel spans -365 to 395, 25 clear of the footer and the
    // header.
    E::Paint(panel, PANEL);
    parts.Title = ShopCaption("Title", panel, {0, 320}, {1000, 70}, 46, INK);
    parts.CancelBtn = ShopKey("CloseButton", panel, {570, 330}, {70, 70}, "X", SOFT_KEY, INK);
    RectTransform& thumbnail = E::Box("ThumbnailContainer", panel, {-320, 170}, {460, 240});
    parts.ThumbnailContainer = thumbnail.GetGameObject();
    parts.Thumbnail = ShopPicture("Thumbnail", thumbnail, {0, 0}, {460, 240});
    // The single reward and the bundle row below are centred on the same point, so they are
    // alternatives: showing both would draw the row over the tile.
    RectTransform& single = E::Box("RewardContainer", panel, {-320, -150}, {460, 300});
    parts.RewardContainer = single.GetGameObject();
    parts.RewardDisplayer = ShopRewardTile("RewardDisplayer", single, {0, 0}, {220, 280});
    RectTransform& bundle = E::Box("BundleRewardContainer", panel, {-320, -150}, {560, 300});
    auto& row = bundle.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Four tiles fit: 4 x 130 + 3 x 10 = 550 of 560. A fifth would reach past the box.
    row.SetSpacing(10);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.BundleRewardContainer = bundle;
    parts.BundleRewardTemplate = ShopRewardTile("BundleRewardTemplate", bundle, {0, 0}, {130, 170});
    Text& description = ShopCaption("Description", panel, {290, 210}, {580, 120}, 28, SOFT);
    description.SetWrapText(true);
    // The text starts at the top of its 120-high box and wraps downwards, so a short description
    // stays at the same height as a long one.
    description.SetAlignment(TextAnchor::UpperLeft);
    parts.Description = description;
    RectTransform& stock = E::Box("StockContainer", panel, {290, 110}, {580, 50});
    ShopCaption("Label", stock, {-160, 0}, {260, 50}, 28, SOFT).SetText("Stock");
    // The controller gets the container as well as the amount, so the line can be hidden together
    // with its fixed label. The promo and currency lines work the same way.
    parts.StockContainer = stock.GetGameObject();
    parts.StockAmount = ShopCaption("StockAmount", stock, {150, 0}, {260, 50}, 30, INK);
    RectTransform& promo = E::Box("PromoContainer", panel, {290, 50}, {580, 50});
    ShopCaption("Label", promo, {-160, 0}, {260, 50}, 28, SOFT).SetText("Before");
    parts.PromoContainer = promo.GetGameObject();
    parts.BasePriceText = ShopCaption("BasePrice", promo, {150, 0}, {260, 50}, 30, SOFT);
    RectTransform& currency = E::Box("CurrencyContainer", panel, {290, -30}, {580, 70});
    E::Paint(currency, TILE);
    currency.GetComponent<Image>()->SetRaycastTarget(false);
    parts.CurrencyContainer = currency.GetGameObject();
    parts.StartCurrencyIcon = ShopPicture("StartIcon", currency, {-250, 0}, {50, 50});
    parts.StartCurrencyAmount = ShopCaption("StartAmount", currency, {-130, 0}, {180, 60}, 34, INK);
    ShopCaption("Arrow", currency, {0, 0}, {60, 60}, 34, SOFT).SetText(">");
    parts.EndCurrencyIcon = ShopPicture("EndIcon", currency, {70, 0}, {50, 50});
    parts.EndCurrencyAmount = ShopCaption("EndAmount", currency, {190, 0}, {180, 60}, 34, INK);
    Text& warning = ShopCaption("WarningText", panel, {290, -110}, {580, 50}, 28, WARNING);
    // The wording is fixed here because the controller receives only the game object, which it can
    // show or hide as a whole.
    warning.SetText("Not enough Rir");
    parts.WarningText = warning.GetGameObject();
    RectTransform& options = E::Box("PayementOptionContainer", panel, {290, -180}, {580, 60});
    parts.PayementOptionContainer = options.GetGameObject();
    parts.CreditBtn = ShopKey("CreditButton", options, {-150, 0}, {260, 56}, "Credit", SOFT_KEY, INK);
    parts.TokenBtn = ShopKey("TokenButton", options, {150, 0}, {260, 56}, "Token", SOFT_KEY, INK);
    // A strip 6 high just under its key: the key ends at -28 and the strip starts at -31. Each
    // payment key has its own, so the chosen one can be marked by showing one strip and hiding the
    // other.
    RectTransform& creditFill = E::Box("CreditFill", options, {-150, -34}, {240, 6});
    E::Paint(creditFill, KEY);
    parts.CreditToggleFillContainer = creditFill.GetGameObject();
    RectTransform& tokenFill = E::Box("TokenFill", options, {150, -34}, {240, 6});
    E::Paint(tokenFill, KEY);
    parts.TokenFillContainer = tokenFill.GetGameObject();
    Text* buyText = nullptr;
    parts.BuyBtn = ShopKey("BuyButton", panel, {290, -300}, {380, 96}, "", KEY, DARK_INK, &buyText);
    parts.BuyText = buyText;
    auto& ui = root.GetGameObject().AddComponent<NewShopBuyPopupController>();
    ui.SetParts(std::move(parts));
    return ui;
}

Popups::Buy::NewShopPendingPaymentPopupController& BuildPendingPopup(RectTransform& canvas) {
    using Popups::Buy::NewShopPendingPaymentPopupController;
    RectTransform& root = E::Stretch("PendingPaymentPopup", canvas);
    // The shade is painted on the root itself, with raycasts on and no button. Taps beside the box
    // are swallowed, and the cancel key is the popup's only control.
    E::Paint(root, SHADE);
    RectTransform& box = E::Box("PendingPanel", root, {0, 0}, {760, 320});
    E::Paint(box, PANEL);
    ShopCaption("Message", box, {0, 60}, {700, 80}, 34, INK).SetText("Waiting for your payment...");
    NewShopPendingPaymentPopupController::Parts parts;
    // The root, not the inner box, is handed over as the panel, so hiding it removes the shade too
    // and frees the shop behind it.
    parts.Panel = root.GetGameObject();
    parts.Cancel = ShopKey("CancelButton", box, {0, -80}, {300, 80}, "Cancel", SOFT_KEY, INK);
    auto& ui = root.GetGameObject().AddComponent<NewShopPendingPaymentPopupController>();
    ui.SetParts(std::move(parts));
    return ui;
}

// One pity list: the five rarity counts on its left, the small cards in a grid on its right.
Popups::Serie::NewShopPityContainerWidget& BuildPityList(std::string name, RectTransform& panel, float y, const std::string& label) {
    using namespace Popups::Serie;
    RectTransform& root = E::Box(std::move(name), panel, {0, y}, {1240, 280});
    E::Paint(root, TILE);
    // Taps on the list pass to the popup's panel behind it, which stops them before they reach the
    // background button.
    root.GetComponent<Image>()->SetRaycastTarget(false);
    ShopCaption("Label", root, {-500, 110}, {220, 44}, 30, KEY).SetText(label);
    NewShopPityContainerWidget::Parts parts;
    // Ties each row's caption to the handle its widget goes into. The order here is the order from
    // top to bottom, and a crossed pair would show counts under the wrong rarity.
    const std::pair<const char*, Handle<NewShopPityRarityWidget>*> rarities[] = {
        {"Common", &parts.Common}, {"Uncommon", &parts.Uncommon}, {"Rare", &parts.Rare}, {"UltraRare", &parts.UltraRare}, {"Mythic", &parts.Mythic}};
    // The rows stand at 65, 21, -23, -67 and -111. The last one ends at -131, inside the list's
    // half height of 140; a sixth at -155 would fall outside.
    float rowY = 65;
    for (const auto& [rarity, slot] : rarities) {
        RectTransform& line = E::Box(rarity, root, {-500, rowY}, {220, 40});
        ShopCaption("Name", line, {-40, 0}, {140, 40}, 24, SOFT).SetText(rarity);
        // A fresh struct for each row, because SetParts takes it by move.
        NewShopPityRarityWidget::Parts count;
        count.Count = ShopCaption("Count", line, {80, 0}, {60, 40}, 26, INK);
        auto& widget = line.GetGameObject().AddComponent<NewShopPityRarityWidget>();
        widget.SetParts(std::move(count));
        *slot = widget;
        rowY -= 44;
    }
    RectTransform& cards = E::Box("Cards", root, {120, 0}, {960, 260});
    auto& grid = cards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // The cards stand in a single horizontal row that does not wrap. Seven take 7 x 120 + 6 x 8 =
    // 888 of the 960; an eighth would bring it to 1016.
    grid.SetSpacing(8);
    grid.SetChildAlignment(TextAnchor::MiddleLeft);
    grid.SetChildControlWidth(false);
    grid.SetChildControlHeight(false);
    parts.CardsContainer = cards;
    RectTransform& cardRoot = E::Box("CardTemplate", cards, {0, 0}, {120, 240});
    NewShopPityCardWidget::Parts card;
    Core::Services::Cards::CardViewSettings settings;
    // Has to be set before BuildNewCard, which receives these settings on the next line.
    settings.TransparentSprite = Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
    auto& displayer = Core::Services::Cards::CardViewTemplates::BuildNewCard("Card", cardRoot, settings);
    // A 300 by 420 card at 0.4 of its size, its count under it.
    displayer.GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    // Scaled to 168 high and raised by 20, the card spans -64 to 104. The count below it begins at
    // -90, so the two do not touch.
    displayer.GetTransform().SetLocalPosition({0, 20, 0});
    card.Card = displayer;
    card.CountText = ShopCaption("Count", cardRoot, {0, -105}, {120, 30}, 24, INK);
    auto& cardWidget = cardRoot.GetGameObject().AddComponent<NewShopPityCardWidget>();
    cardWidget.SetParts(std::move(card));
    parts.CardTemplate = cardWidget;
    auto& widget = root.GetGameObject().AddComponent<NewShopPityContainerWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

Popups::Serie::NewShopSerieDetailsController& BuildSerieDetails(RectTransform& canvas) {
    using Popups::Serie::NewShopSerieDetailsController;
    RectTransform& root = E::Stretch("SerieDetails", canvas);
    NewShopSerieDetailsController::Parts parts;
    RectTransform& shade = E::Stretch("Background", root);
    E::Paint(shade, SHADE);
    parts.BackgroundButton = shade.GetGameObject().AddComponent<Button>();
    RectTransform& panel = E::Box("SeriePanel", root, {0, 15}, {1300, 760});
    E::Paint(panel, PANEL);
    parts.BackButton = ShopKey("BackButton", panel, {590, 330}, {70, 70}, "X", SOFT_KEY, INK);
    parts.InfoButton = ShopKey("InfoButton", panel, {500, 330}, {70, 70}, "i", SOFT_KEY, INK);
    parts.RemainingText = ShopCaption("Remaining", panel, {-300, 330}, {600, 56}, 36, INK);
    // The two lists span 5 to 285 and -290 to -10, 15 apart. The keys above end at 295 and the
    // reset key below starts at -297, so a taller list would run into one of them.
    parts.Foil = BuildPityList("Foil", panel, 145, "Foil");
    parts.Normal = BuildPityList("Normal", panel, -150, "Normal");
    parts.RefillButton = ShopKey("RefillButton", panel, {0, -335}, {360, 76}, "Reset", KEY, DARK_INK);
    auto& ui = root.GetGameObject().AddComponent<NewShopSerieDetailsController>();
    ui.SetParts(std::move(parts));
    root.GetGameObject().SetActive(false);
    return ui;
}

Popups::Serie::NewShopSerieInfoController& BuildSerieInfos(RectTransform& canvas) {
    using Popups::Serie::NewShopSerieInfoController;
    RectTransform& root = E::Stretch("SerieInfos", canvas);
    NewShopSerieInfoController::Parts parts;
    RectTransform& shade = E::Stretch("Background", root);
    E::Paint(shade, SHADE);
    parts.BackgroundButton = shade.GetGameObject().AddComponent<Button>();
    RectTransform& panel = E::Box("InfoPanel", root, {0, 15}, {1100, 760});
    E::Paint(panel, PANEL);
    parts.BackButton = ShopKey("BackButton", panel, {490, 330}, {70, 70}, "X", SOFT_KEY, INK);
    RectTransform& texts = E::Box("Texts", panel, {0, -30}, {1000, 660});
    auto& column = texts.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(8);
    column.SetChildControlWidth(true);
    // Heights are not controlled, so copies keep 40 for a title and 110 for a paragraph. Four
    // pairs take 4 x 158 + 3 x 8 = 656 of the 660 available, and more text than that would leave
    // the box.
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    parts.Container = texts;
    Text& title = ShopCaption("TitleTemplate", texts, {0, 0}, {1000, 40}, 30, KEY);
    title.SetAlignment(TextAnchor::MiddleLeft);
    parts.TitleTemplate = title;
    Text& paragraph = ShopCaption("ParagraphTemplate", texts, {0, 0}, {1000, 110}, 24, INK);
    // In a box of fixed height, the upper alignment keeps the first line directly beneath its
    // title, however short the paragraph is.
    paragraph.SetAlignment(TextAnchor::UpperLeft);
    paragraph.SetWrapText(true);
    parts.ParagraphTemplate = paragraph;
    auto& ui = root.GetGameObject().AddComponent<NewShopSerieInfoController>();
    ui.SetParts(std::move(parts));
    root.GetGameObject().SetActive(false);
    return ui;
}

void Build(SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, "NewShopCanvas", Context::CanvasOrder::MAIN_SCENES);
    // The positions in the builders are fixed numbers for a 1920 x 1080 layout, so they depend on
    // the canvas being scaled to the screen.
    E::ScaleWithScreen(canvas);
    RectTransform& background = E::Stretch("Background", canvas);
    E::Paint(background, BACKGROUND);
    background.GetComponent<Image>()->SetRaycastTarget(false);
    NewShopInstaller::Views views;
    RectTransform* top = nullptr;
    // Sets top as well as the sections, showcase and VIP views. The next line dereferences top, so
    // this call can't be moved below it.
    views.Sections = BuildSections(canvas, views, top);
    views.RedeemPopup = BuildRedeemPopup(canvas, *top);
    // The order of the popups is their drawing order: the pending payment lies over the buy popup
    // and the serie infos over the serie details.
    views.ConvertPopup = BuildConvertPopup(canvas);
    views.BuyPopup = BuildBuyPopup(canvas);
    views.PendingPopup = BuildPendingPopup(canvas);
    views.SerieDetails = BuildSerieDetails(canvas);
    views.SerieInfos = BuildSerieInfos(canvas);
    // Main scenes bring their own: the scene before this one took its event system with it.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    // The views are moved into the installer, so each handle must be filled before this line, and
    // views must not be used after it.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewShopInstaller>(std::move(views))));
}

}  // namespace NewShopSceneLayout

// Calling this again does nothing once the scene is known. The check goes by NAME and the
// registration by PATH, so the two constants must stand for the same scene. Build is passed as a
// function, not called here.
void NewShopScene::Register(Platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), NewShopSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewShop
