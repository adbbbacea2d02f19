/*
 * Builds the object tree of the details page in code and wires it to its controllers. Build reads
 * the editor's record first, then lets one builder after another add a part of the page: pager,
 * tabs with their three contents, big view. The builders return little; they leave handles in
 * shared Parts structures, which Build hands to the controllers at the end, and the controllers in
 * turn to the installer. Templates, inactive tabs and state panels are created hidden, and it is
 * up to the controllers to show them.
 */
#include "collection/pages/details/NewCollectionProductDetailsScene.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "assets/libraries/EditorAssets.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/RunesDisplayerUI.h"
#include "collection/pages/CardBadges.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsInstaller.h"
#include "collection/pages/details/ProductDetailsRules.h"
#include "collection/pages/details/ProductDetailsWidgets.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/Tooltip.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/json/Json.h"
#include "utils/RecordFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/swipe/SwipeController.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace ProductDetailsSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color GLOW{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color SHADE{0.02f, 0.03f, 0.05f, 0.94f};
// Zero alpha, for images that are there as touch areas over other content and must not be seen.
constexpr Color CLEAR{0, 0, 0, 0};
// The full card is laid out at this size and scaled into its panel.
constexpr Vector2 CARD{300.0f, 420.0f};
// Five panels of this width fill the pager exactly, 5 * 224 = 1120, which is PAGER.x; change one
// and the other has to follow.
constexpr float PANEL_WIDTH = 224.0f;
constexpr Vector2 PAGER{1120.0f, 640.0f};
constexpr float INFO_WIDTH = 600.0f;
// Small card views of the sliding panel's sections.
constexpr float SECTION_CARD_SCALE = 0.25f;
// Both the panel's resting place and the length of its slide are worked out from this height, so
// that the handle alone sticks out when the panel is down.
constexpr float HANDLE_HEIGHT = 48.0f;

// What the editor set on the page's views ("data/NewCollectionProductDetailsSceneNewDA.json").
struct SceneRecord {
    static constexpr const char* FILE = "NewCollectionProductDetailsSceneNewDA.json";
    // The values given here hold when the record can't be read. _margin and _maxHeight go to the
    // component that fits the card area above the sliding panel, the other two numbers to the tilt
    // of each pager card.
    float _margin = -640.0f;
    float _maxHeight = 640.0f;
    float maxRotationAngle = 30.0f;
    float smoothSpeed = 5.0f;
    // Maps a slot name used by the builders, such as "LoreIcon", to the asset reference that
    // SpriteOf resolves.
    std::map<std::string, std::string> Sprites;

    // The table is built on the first call and shared afterwards. Sprites is the one field marked
    // as required; the four numbers are not.
    static const Utils::Json::RecordTable<SceneRecord>& JsonTable() {
        static const Utils::Json::RecordTable<SceneRecord> table{Utils::Json::Rules::Media, {
            Utils::Json::Field<&SceneRecord::_margin>("_margin"),
            Utils::Json::Field<&SceneRecord::_maxHeight>("_maxHeight"),
            Utils::Json::Field<&SceneRecord::maxRotationAngle>("maxRotationAngle"),
            Utils::Json::Field<&SceneRecord::smoothSpeed>("smoothSpeed"),
            Utils::Json::Field<&SceneRecord::Sprites>("Sprites").Required(),
        }};
        return table;
    }
};

// Read again at each build of the scene; the builders below take it from here.
SceneRecord& Record() {
    // One record for the whole process, since the builders are free functions with no object to
    // keep it in. Until ReadRecord has run it holds the defaults and an empty sprite map.
    static SceneRecord record;
    return record;
}

// Replaces the whole record, so nothing from an earlier build of the scene remains. If the read
// gives no value, the default record takes its place: the page is still built, with the default
// numbers and without the sprites.
void ReadRecord() {
    Record() = Utils::RecordFile::Read<SceneRecord>((std::filesystem::path(Application::ReadOnlyDataPath()) / SceneRecord::FILE).string(),
                                                    "ProductDetailsScene")
                   .value_or(SceneRecord{});
}

// Gives the sprite the editor set for a slot, or null when the record has no such slot, no engine
// is running, or the application container has no EditorAssets. Callers have to accept null: the
// page then goes without that picture.
std::shared_ptr<Sprite> SpriteOf(const std::string& slot) {
    const auto& sprites = Record().Sprites;
    const auto it = sprites.find(slot);
    if (it == sprites.end()) return nullptr;
    Engine* engine = Engine::TryCurrent();
    DiContainer* app = engine ? engine->Scenes().ApplicationContainer() : nullptr;
    const auto* assets = app ? app->TryResolve<Services::Addressables::EditorAssets>() : nullptr;
    std::shared_ptr<Sprite> sprite;
    if (assets) assets->Resolve(SceneRecord::FILE, it->second, sprite);
    return sprite;
}

// Made once and handed out by reference, so all the card views of this page share the same
// settings and the same transparent sprite.
const Services::Cards::CardViewSettings& CardSettings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

// Ties the text to a localization key instead of fixed words, and returns the text so that calls
// can be nested.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// The card keeps its full layout and is shrunk by its transform alone: at 0.25 a card of 300 by
// 420 covers 75 by 105. Depth stays at 1.
Services::Cards::NewCardUIDisplayer& ScaledCard(const std::string& name, Transform& parent, float scale) {
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard(name, parent, CardSettings());
    card.GetTransform().SetLocalScale({scale, scale, 1.0f});
    return card;
}

// A pager card: the big view copies it, with its tilt.
Services::Cards::NewCardUIDisplayer& PagerCard(const std::string& name, Transform& parent, float scale) {
    auto& card = ScaledCard(name, parent, scale);
    // Five cards side by side are too small for their small print: the big view shows it again.
    Services::Cards::CardViewTemplates::ShowAsThumbnail(card, scale, true);
    // The tilt sits on the card's own object because the controller looks for it there on the big
    // view's copy, to switch it on or off and to reset it.
    auto& gyro = card.GetGameObject().AddComponent<GyroRotationComponent>();
    gyro.maxRotationAngle = Record().maxRotationAngle;
    gyro.smoothSpeed = Record().smoothSpeed;
    // The runes' help box, shown while the runes are hovered; the page writes the first rune into it.
    auto* runes = card.GetParts().Runes.Get();
    // A card view without runes is complete at this point. It gets no tooltip, and writing rune
    // text to it later does nothing.
    auto* runesRect = runes ? RectTransform::Of(&runes->GetTransform()) : nullptr;
    if (!runesRect) return card;
    // The box is a child of the runes, 70 above their centre. SetRuneTooltipContent depends on
    // this nesting: it searches for the tooltip below the runes, and for the text below the
    // tooltip.
    RectTransform& box = Painted("RuneTooltip", *runesRect, {0, 70}, {280, 90}, SHADE);
    // The box must not catch the pointer itself, since the hover that shows it is measured on the
    // runes.
    box.GetComponent<Image>()->SetRaycastTarget(false);
    Text& text = Still(E::Label("Text", box, {0, 0}, {268, 82}, 18, INK));
    text.SetWrapText(true);
    Common::Tooltip::Parts tooltipParts;
    tooltipParts.MainParent = runesRect;
    tooltipParts.Container = &box;
    // Hovering is watched on the runes' own object, not on the box, which is invisible at first
    // and couldn't be pointed at.
    tooltipParts.ExternalHoverable = &runesRect->GetGameObject().AddComponent<VMR::Core::UI::Hoverable>();
    // The box starts hidden through its group's alpha and not by being inactive, so its object
    // stays active, and it lets the pointer through meanwhile.
    auto& group = box.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    tooltipParts.TooltipGroup = &group;
    auto& tooltip = box.GetGameObject().AddComponent<Common::Tooltip>();
    tooltip.InitAtStart = true;
    tooltip.SetParts(tooltipParts);
    return card;
}

// Builds the swiped row of cards and the two arrows beside it. The order in which panels are added
// matters: a panel's place in swiper.Panels is the index the controller reports for a click and
// uses to find the middle card.
void BuildPager(RectTransform& canvas, ProductDetailsController::Parts& parts) {
    RectTransform& area = E::Box("SwiperContainer", canvas, {-330, -20}, PAGER);
    // Clips whatever part of the row is outside the 1120 by 640 area while the panels move.
    area.GetGameObject().AddComponent<RectMask2D>();
    parts.SwiperRect = &area;
    RectTransform& row = RectTransform::Create("CardSwiper", area);
    row.SetSizeDelta({PANEL_WIDTH, PAGER.y});
    // A transparent surface as large as the whole area, so a swipe can also begin in the gaps
    // between cards or above and below them.
    RectTransform& touch = E::Box("SwipeTouch", area, {0, 0}, PAGER);
    touch.GetGameObject().AddComponent<Image>().SetColor(CLEAR);
    auto& swiper = touch.GetGameObject().AddComponent<Common::Swipe::SwipeController>();
    swiper.TouchHandle = touch.GetGameObject().GetComponent<Image>();
    // The cards lie under the swipe surface but have click events of their own, which the
    // controller listens to, so clicks have to get through to them.
    swiper.TransmitClick = true;
    // The controller takes the view at half the panel count as the middle one, index 2 of five, so
    // MIDDLE has to agree with DISPLAYER_COUNT.
    swiper.StartIndex = ProductDetailsRules::MIDDLE;
    for (int i = 0; i < ProductDetailsRules::DISPLAYER_COUNT; ++i) {
        RectTransform& panel = RectTransform::Create("Panel" + std::to_string(i), row);
        panel.SetSizeDelta({PANEL_WIDTH, PAGER.y});
        // The scale is (224 - 20) / 300 = 0.68, which leaves 10 free on each side of a card in its
        // panel and makes it about 286 high.
        PagerCard("CardDisplayer", panel, (PANEL_WIDTH - 20) / CARD.x);
        swiper.Panels.emplace_back(&panel);
    }
    parts.Swiper = &swiper;
    // Shown once its three central cards are painted.
    area.GetGameObject().SetActive(false);
    // The arrows belong to the canvas container and not to the pager's area, so hiding the pager
    // leaves them as they are and its mask doesn't clip them. The area reaches from -890 to 230;
    // each arrow, 60 wide, stands 5 outside its edge.
    parts.PreviousButton = &SignButton("PreviousButton", canvas, {-925, -20}, {60, 96}, "<");
    parts.NextButton = &SignButton("NextButton", canvas, {265, -20}, {60, 96}, ">");
}

// Texts, badges and the foil switch go under CardTopInfos and are hidden with it, while the three
// action buttons hang on the overview itself and are shown or hidden one by one.
void BuildInfos(RectTransform& overview, ProductDetailsController::Parts& parts) {
    RectTransform& top = E::Box("CardTopInfos", overview, {0, 120}, {INFO_WIDTH - 40, 300});
    parts.CardTopInfos = &top;
    parts.NameText = &Still(E::Label("CardName", top, {0, 110}, {INFO_WIDTH - 60, 56}, 40, INK));
    parts.TitleText = &Still(E::Label("CardTitle", top, {0, 56}, {INFO_WIDTH - 60, 40}, 28, SOFT));
    // Faction, season, advancement and rarity on the left, the number and the copies on the right.
    RectTransform& badges = E::Box("BadgesRow", top, {0, 0}, {INFO_WIDTH - 60, 52});
    parts.Badges = CardBadges::Build(badges, -245, 64, 52, INK);
    parts.NumeroText = &Still(E::Label("CardNumero", top, {95, 0}, {170, 40}, 26, GLOW));
    parts.CountText = &Still(E::Label("CardCount", top, {230, 0}, {90, 40}, 26, INK));
    Text& catchText = Still(E::Label("CatchText", top, {0, -80}, {INFO_WIDTH - 60, 100}, 24, SOFT));
    catchText.SetWrapText(true);
    parts.CatchText = &catchText;
    // Two buttons of 260 centred at -150 and 150 leave a gap of 40 between them; the shop button
    // takes the row below, 80 further down.
    parts.StackButton = &KeyButton("StackButton", overview, {-150, -120}, {260, 64}, "collection/card-details/stack");
    parts.CraftButton = &KeyButton("CraftButton", overview, {150, -120}, {260, 64}, "collection/card-details/craft");
    parts.ShopButton = &KeyButton("ShopButton", overview, {-150, -200}, {260, 64}, "collection/card-details/shop");

    RectTransform& foilRow = E::Box("FoilRow", top, {180, -40}, {160, 40});
    Authored(Still(E::Label("FoilLabel", foilRow, {-40, 0}, {80, 34}, 22, SOFT)), "collection/card-details/foil");
    RectTransform& track = Painted("FoilToggle", foilRow, {40, 0}, {72, 32}, FIELD);
    auto& clickable = track.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
    RectTransform& knob = Painted("Knob", track, {13, 0}, {30, 26}, GLOW);
    // The knob lies on the track, and the track holds the Clickable, so the knob lets the pointer
    // through; otherwise a click on it could miss the switch.
    knob.GetComponent<Image>()->SetRaycastTarget(false);
    // The knob starts at the pivot the switch uses for its off state, so the picture agrees with
    // an unset toggle from the start.
    knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
    auto& toggle = track.GetGameObject().AddComponent<Common::ToggleSwitch>();
    toggle.SetParts(&clickable, &knob, nullptr, nullptr);
    toggle.SetColors(INK, SOFT);
    parts.FoilToggle = &toggle;
}

// Buttons for the ways to obtain a card start hidden, so that a way which doesn't apply to the
// design needs no action.
Button& WayButton(const std::string& name, Transform& parent, float x, const std::string& sign) {
    Button& button = SignButton(name, parent, {x, 0}, {56, 40}, sign);
    button.GetGameObject().SetActive(false);
    return button;
}

// Held to the panel's top edge: the panel's height follows the screen's bottom.
RectTransform& FromTop(RectTransform& part, float belowTop) {
    // With anchor and pivot both at the top centre, belowTop is the distance between the panel's
    // top edge and the part's own top edge, whatever the height of either. A part with 120 starts
    // 120 below the edge.
    part.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    part.SetPivot({0.5f, 1.0f});
    part.SetAnchoredPosition({0, -belowTop});
    return part;
}

// Builds one titled row of small cards. Section can be any component whose SetParts takes the
// root, the row, the template card, the x of the first card and the step between cards, in that
// order.
template <class Section>
Section& BuildSection(const std::string& name, RectTransform& panel, float belowTop, const std::string& key) {
    RectTransform& root = FromTop(E::Box(name, panel, {0, 0}, {INFO_WIDTH - 60, 150}), belowTop);
    Authored(Still(E::Label("Title", root, {0, 60}, {INFO_WIDTH - 80, 30}, 22, SOFT)), key);
    RectTransform& row = E::Box("DisplayerContainer", root, {0, -15}, {INFO_WIDTH - 60, 110});
    auto& template_ = ScaledCard("DisplayerTemplate", row, SECTION_CARD_SCALE);
    // The template is only a source for copies and stays hidden, so a copy has to be activated
    // before it can be seen.
    template_.GetGameObject().SetActive(false);
    auto& section = root.GetGameObject().AddComponent<Section>();
    // A small card is 300 * 0.25 = 75 wide and 12 is the gap, so the step is 87. The first centre
    // is then -270 + 43.5 = -226.5, which puts the card's left edge 6 inside the row; six cards
    // fit in the 540.
    constexpr float STEP = CARD.x * SECTION_CARD_SCALE + 12;
    section.SetParts({&root, &row, &template_, -(INFO_WIDTH - 60) / 2 + STEP / 2, STEP});
    root.GetGameObject().SetActive(false);
    return section;
}

// The sections slide up over the design's texts from a handle left at the bottom of the area.
void BuildSlidingPanel(RectTransform& overview, Canvas* canvas, ProductDetailsController::Parts& parts, ProductDetailsInstaller::Views& views) {
    RectTransform& area = E::Box("SlidingContainer", overview, {0, 0}, {INFO_WIDTH, 600});
    // Cuts off the part of the panel that hangs below the area, which is nearly all of it while
    // the panel is down.
    area.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& panel = Painted("SlidingPanel", area, {0, 0}, {INFO_WIDTH - 20, 600}, PANEL);
    // The panel hangs from the area's top edge by its own top edge. Its offset of 600 - 48 = 552
    // leaves just the top 48 visible, which is where the handle sits.
    panel.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    panel.SetPivot({0.5f, 1.0f});
    panel.SetAnchoredPosition({0, -(600 - HANDLE_HEIGHT)});
    // The panel slides by the area less its handle, which so stays in reach at the bottom.
    RectTransform& range = E::Box("SlideRange", area, {0, 0}, {INFO_WIDTH, 600 - HANDLE_HEIGHT});
    RectTransform& handle = Painted("SlideHandle", panel, {0, 0}, {INFO_WIDTH - 20, HANDLE_HEIGHT}, FIELD);
    FromTop(handle, 0);
    Authored(Still(E::Label("Label", handle, {0, 0}, {INFO_WIDTH - 60, 40}, 22, SOFT)), "collection/card-details/more");
    // Dragging is taken on the handle alone, so the buttons and cards further down the panel keep
    // their own clicks.
    auto& draggable = handle.GetGameObject().AddComponent<VMR::Core::UI::Draggable>();
    RectTransform& ways = FromTop(E::Box("WhereToObtain", panel, {0, 0}, {INFO_WIDTH - 60, 48}), HANDLE_HEIGHT + 12);
    ProductDetailsWhereToObtainController::Parts way;
    // Nine buttons in steps of 60 have their centres from -240 to 240. Each is 56 wide, so the row
    // takes 536 of the 540 available; a tenth would not fit.
    const float step = 60.0f, left = -4 * step;
    way.CraftButton = &WayButton("CraftButton", ways, left, "Cr");
    way.StoreButton = &WayButton("StoreButton", ways, left + step, "St");
    way.MarketplaceButton = &WayButton("MarketplaceButton", ways, left + 2 * step, "Mk");
    way.LeaderboardButton = &WayButton("LeaderboardButton", ways, left + 3 * step, "Lb");
    way.StakingButton = &WayButton("StakingButton", ways, left + 4 * step, "Sk");
    way.AirdropButton = &WayButton("AirdropButton", ways, left + 5 * step, "Ad");
    way.PromoButton = &WayButton("PromoButton", ways, left + 6 * step, "Pr");
    way.EventButton = &WayButton("EventButton", ways, left + 7 * step, "Ev");
    way.RewardButton = &WayButton("RewardButton", ways, left + 8 * step, "Rw");
    auto& whereToObtain = ways.GetGameObject().AddComponent<ProductDetailsWhereToObtainController>();
    whereToObtain.SetParts(way);
    views.WhereToObtain = &whereToObtain;
    // The tops at 120, 280 and 440 leave 10 between sections of 150. The last one ends at 590,
    // just inside the panel's 600, so a fourth section needs a taller panel.
    views.PowerList = &BuildSection<ProductDetailsPowerListSectionController>("PowerListSection", panel, 120, "collection/card-details/power-list");
    views.Crafting = &BuildSection<ProductDetailsCraftingSectionController>("CraftingSection", panel, 280, "collection/card-details/crafting");
    views.Versions = &BuildSection<ProductDetailsCardVersionSectionController>("CardVersionSection", panel, 440, "collection/card-details/versions");
    auto& sliding = panel.GetGameObject().AddComponent<ClampedSlidingPanelController>();
    sliding.SetParts({&draggable, &panel, &range, canvas});
    // Build takes the panel from here afterwards to tie the height of the card area to it.
    parts.SlidingPanel = &sliding;
}

// Builds the skins tab around a single hidden cell. The controller copies that cell for each skin
// it adds and spares it when it clears the row.
void BuildSkins(RectTransform& skins, ProductDetailsController::Parts& parts) {
    parts.SkinContainer = &skins;
    RectTransform& row = E::Box("SkinStatusContainer", skins, {0, 120}, {INFO_WIDTH - 60, 160});
    parts.SkinStatusContainer = &row;
    RectTransform& cell = E::Box("SkinStatusWidget", row, {0, 0}, {100, 150});
    SkinStatusWidget::Parts widget;
    // The highlight fills the whole cell and the artwork on it is smaller, so the highlight shows
    // as a frame: 5 at the sides and the top, 15 at the bottom.
    widget.ActivePanel = &Mark("ActivePanel", cell, {0, 0}, {100, 150}, GLOW);
    widget.ArtworkDisplayer = &Services::Cards::CardViewTemplates::BuildArtworkDisplayerUI("Artwork", cell, {0, 5}, {90, 130}, {110, 150}, CardSettings());
    RectTransform& cost = Painted("SkinCostPanel", cell, {0, -60}, {90, 28}, SHADE);
    cost.GetComponent<Image>()->SetRaycastTarget(false);
    widget.SkinCostPanel = &cost;
    widget.SkinCostText = &Still(E::Label("SkinCostText", cost, {0, 0}, {86, 26}, 20, INK));
    RectTransform& type = E::Box("SkinType", cell, {34, 58}, {28, 28});
    widget.SkinTypePanel = &type;
    Image& icon = type.GetGameObject().AddComponent<Image>();
    icon.SetRaycastTarget(false);
    widget.SkinTypeIcon = &icon;
    // Created last and as large as the cell, so a press anywhere on the skin, its cost or its type
    // icon counts as a press on this button.
    RectTransform& touch = E::Box("Button", cell, {0, 0}, {100, 150});
    touch.GetGameObject().AddComponent<Image>().SetColor(CLEAR);
    widget.Button = &touch.GetGameObject().AddComponent<Button>();
    auto& skinWidget = cell.GetGameObject().AddComponent<SkinStatusWidget>();
    skinWidget.SetParts(widget);
    cell.GetGameObject().SetActive(false);
    parts.SkinStatusWidgetTemplate = &skinWidget;
    // The spinner is a child of the tab and not of the row, so it can still be seen while the row
    // of skins is hidden.
    parts.SkinLoadingSpinner = &Mark("SkinLoadingSpinner", skins, {0, 120}, {48, 48}, GLOW);
    // Any of these sprites may be null. For the two buy button pictures the controller then keeps
    // the picture the button already has.
    parts.EnoughCurrencyButtonSprite = SpriteOf("EnoughCurrencyButton");
    parts.NotEnoughCurrencyButtonSprite = SpriteOf("NotEnoughCurrencyButton");
    parts.ParallaxIcon = SpriteOf("ParallaxIcon");
    parts.AnimLevel1Icon = SpriteOf("AnimLevel1Icon");
    parts.AnimLevel2Icon = SpriteOf("AnimLevel2Icon");
    parts.AnimLevel3Icon = SpriteOf("AnimLevel3Icon");
    parts.AnimLevel4Icon = SpriteOf("AnimLevel4Icon");
    parts.AnimLevel5Icon = SpriteOf("AnimLevel5Icon");
}

// The lock panel, the claim panel and the lore text share the same space and all start hidden.
// SetLoreSectionState shows the one that matches the design's state.
void BuildLore(RectTransform& lore, ProductDetailsController::Parts& parts) {
    parts.LoreContainer = &lore;
    RectTransform& iconBox = E::Box("LoreIcon", lore, {0, 180}, {64, 64});
    Image& icon = iconBox.GetGameObject().AddComponent<Image>();
    icon.SetSprite(SpriteOf("LoreIcon"));
    icon.SetRaycastTarget(false);
    parts.LoreIcon = &icon;
    RectTransform& lockPanel = E::Box("LoreLockPanel", lore, {0, 0}, {INFO_WIDTH - 80, 200});
    Text& unlock = Still(E::Label("UnlockLoreText", lockPanel, {0, 0}, {INFO_WIDTH - 100, 180}, 24, SOFT));
    unlock.SetWrapText(true);
    parts.UnlockLoreText = &unlock;
    lockPanel.GetGameObject().SetActive(false);
    parts.LoreLockPanel = &lockPanel;
    RectTransform& claimPanel = E::Box("ClaimLorePanel", lore, {0, 0}, {INFO_WIDTH - 80, 200});
    parts.ClaimLoreCountText = &Still(E::Label("ClaimLoreCountText", claimPanel, {0, 50}, {300, 50}, 36, GLOW));
    parts.LoreClaimButton = &KeyButton("LoreClaimButton", claimPanel, {0, -40}, {300, 64}, "collection/card-details/claim-lore");
    claimPanel.GetGameObject().SetActive(false);
    parts.ClaimLorePanel = &claimPanel;
    Text& text = Still(E::Label("ClaimLoreText", lore, {0, -40}, {INFO_WIDTH - 100, 380}, 22, INK));
    text.SetWrapText(true);
    text.GetGameObject().SetActive(false);
    parts.ClaimLoreText = &text;
}

// Builds the three tab buttons with their highlights, then the content of each tab. Skins and lore
// go into both Parts structures, since the navigation switches them as tabs and the details
// controller can also show or hide them.
void BuildTabs(RectTransform& info, Canvas* canvas, ProductNavUIController::Parts& tabs, ProductDetailsController::Parts& parts,
               ProductDetailsInstaller::Views& views) {
    // A third of 560 is about 186.7, so the buttons stand at about -186.7, 0 and 186.7 and, being
    // 12 narrower than the step, leave a gap of 12.
    const float step = (INFO_WIDTH - 40) / 3;
    struct Tab {
        const char* name;
        const char* key;
        // Points at the field of tabs to fill, so that the loop below can store each new button
        // and highlight where the navigation expects it.
        Handle<Button>* button;
        Handle<RectTransform>* highlight;
    };
    const Tab all[] = {{"Overview", "collection/card-details/tab/overview", &tabs.OverviewButton, &tabs.OverviewHighlight},
                       {"Skin", "collection/card-details/tab/skins", &tabs.SkinButton, &tabs.SkinHighlight},
                       {"Lore", "collection/card-details/tab/lore", &tabs.LoreButton, &tabs.LoreHighlight}};
    for (int i = 0; i < 3; ++i) {
        const float x = -step + step * static_cast<float>(i);
        *all[i].button = &KeyButton(std::string(all[i].name) + "TabButton", info, {x, 330}, {step - 12, 56}, all[i].key, 24);
        *all[i].highlight = &Mark(std::string(all[i].name) + "TabHighlight", info, {x, 296}, {step - 12, 6}, GLOW);
    }
    tabs.SharedContainer = &E::Box("SharedContainer", info, {0, -20}, {INFO_WIDTH, 600});
    // The overview is nested in the shared container, so it is visible only while both are active.
    // It is not hidden here, unlike the other two tabs, and so is the content the page starts
    // with.
    RectTransform& overview = E::Box("OverviewContainer", *tabs.SharedContainer.Get(), {0, 0}, {INFO_WIDTH, 600});
    tabs.OverviewContainer = &overview;
    BuildInfos(overview, parts);
    BuildSlidingPanel(overview, canvas, parts, views);
    RectTransform& skins = Painted("SkinContainer", info, {0, -20}, {INFO_WIDTH - 40, 560}, FIELD);
    skins.GetComponent<Image>()->SetRaycastTarget(false);
    Authored(Still(E::Label("Title", skins, {0, 240}, {INFO_WIDTH - 80, 40}, 28, SOFT)), "collection/card-details/tab/skins");
    BuildSkins(skins, parts);
    skins.GetGameObject().SetActive(false);
    tabs.SkinContainer = &skins;
    RectTransform& lore = Painted("LoreContainer", info, {0, -20}, {INFO_WIDTH - 40, 560}, FIELD);
    lore.GetComponent<Image>()->SetRaycastTarget(false);
    Authored(Still(E::Label("Title", lore, {0, 240}, {INFO_WIDTH - 80, 40}, 28, SOFT)), "collection/card-details/tab/lore");
    BuildLore(lore, parts);
    lore.GetGameObject().SetActive(false);
    tabs.LoreContainer = &lore;
}

// Builds the full-screen panel that shows one card large, with the controls for skin previews. The
// card itself is not made here: the controller puts a copy of the middle pager card into the
// container each time the view opens.
void BuildBigView(RectTransform& canvas, ProductDetailsController::Parts& parts) {
    RectTransform& panel = Painted("BigViewPanel", canvas, {0, 0}, {1920, 1080}, SHADE);
    // Scaled, so the middle card's copy grows to twice its size at its own scale.
    RectTransform& container = E::Box("OverviewContainer", panel, {0, -180}, {CARD.x, CARD.y});
    container.SetLocalScale({2.0f, 2.0f, 1.0f});
    container.GetGameObject().SetActive(false);
    parts.OverviewContainer = &container;
    // Covers the big card's final size, 600 by 840, but isn't scaled itself, so its size is
    // written out doubled.
    RectTransform& touch = E::Box("OverviewTouch", panel, {0, 20}, {CARD.x * 2.0f, CARD.y * 2.0f});
    touch.GetGameObject().AddComponent<Image>().SetColor(CLEAR);
    auto& drag = touch.GetGameObject().AddComponent<VMR::Core::UI::Draggable>();
    // Both handles name the same component: there is a single drag surface for the card, and
    // hiding it through one handle hides it for the other.
    parts.DisplayerDraggable = &drag;
    parts.OverviewDraggable = &drag;
    RectTransform& artist = Painted("ArtistPanel", panel, {0, -490}, {820, 52}, FIELD);
    artist.GetComponent<Image>()->SetRaycastTarget(false);
    artist.GetGameObject().SetActive(false);
    parts.ArtistPanel = &artist;
    parts.ArtistText = &Still(E::Label("ArtistText", artist, {0, 0}, {800, 40}, 26, SOFT));
    parts.BigViewQuitButton = &SignButton("BigViewQuitButton", panel, {860, 470}, {80, 80}, "X");
    parts.SkinPreviewQuitButton = &SignButton("SkinPreviewQuitButton", panel, {-860, 470}, {80, 80}, "<");
    parts.ProgressText = &Still(E::Label("ProgressText", panel, {0, 460}, {300, 40}, 26, INK));
    parts.SkinPreviewLoadingSpinner = &Mark("SkinPreviewLoadingSpinner", panel, {0, 20}, {64, 64}, GLOW);
    Button& buy = KeyButton("SkinBuyButton", panel, {600, -420}, {320, 72}, "collection/card-details/buy-skin");
    // The cost is a child of the buy button and appears and goes with it. The message about
    // missing currency below belongs to the panel instead, so it needs its own call to be hidden.
    parts.BuySkinCostText = &Still(E::Label("BuySkinCostText", buy.GetTransform(), {110, 0}, {90, 40}, 26, GLOW));
    buy.GetGameObject().SetActive(false);
    parts.SkinBuyButton = &buy;
    Text& missing = Authored(Still(E::Label("NotEnoughCurrencyText", panel, {600, -360}, {420, 40}, 22, GLOW)), "collection/card-details/not-enough-rir");
    missing.GetGameObject().SetActive(false);
    parts.NotEnoughCurrencyText = &missing;
    panel.GetGameObject().SetActive(false);
    parts.BigViewPanel = &panel;
}

void Build(SceneBuildContext& context) {
    // Has to come first: the pager cards take their tilt from the record, and the skins and lore
    // tabs their sprites.
    ReadRecord();
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionProductDetailsScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    ProductDetailsController::Parts parts;
    ProductNavUIController::Parts tabs;
    // All visible content goes under this container. The controllers sit on the canvas above it,
    // so EnableCanvas can hide the page without making their object inactive.
    RectTransform& container = E::Stretch("CanvasContainer", canvas);
    parts.CanvasContainer = &container;
    BuildPager(container, parts);
    RectTransform& info = Painted("InfoPanel", container, {630, -20}, {INFO_WIDTH, 760}, PANEL);
    info.GetComponent<Image>()->SetRaycastTarget(false);
    ProductDetailsInstaller::Views views;
    BuildTabs(info, canvas.GetGameObject().GetComponent<Canvas>(), tabs, parts, views);
    BuildBigView(container, parts);
    // The card area ends above the sliding panel when that one comes close.
    if (auto* sliding = parts.SlidingPanel.Get()) {
        auto& fit = parts.SwiperRect.Get()->GetGameObject().AddComponent<StrechRectTransformController>();
        // Reads SwiperRect and Swiper from parts, so this must be done before parts is moved into
        // the controller below.
        fit.SetParts({parts.SwiperRect, sliding->GetParts().RectTransform, canvas.GetGameObject().GetComponent<Canvas>(), parts.Swiper});
        fit._margin = Record()._margin;
        fit._maxHeight = Record()._maxHeight;
    }
    auto& controller = canvas.GetGameObject().AddComponent<ProductDetailsController>();
    // From here on parts is moved from and must not be read again; the same goes for tabs after
    // the navigation has taken it.
    controller.SetParts(std::move(parts));
    auto& nav = canvas.GetGameObject().AddComponent<ProductNavUIController>();
    nav.SetParts(std::move(tabs));
    // The views for the sections were filled in by BuildSlidingPanel; with these two the set is
    // complete and can go to the installer.
    views.View = &controller;
    views.Tabs = &nav;
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<ProductDetailsInstaller>(std::move(views))));
}

}  // namespace ProductDetailsSceneLayout

void NewCollectionProductDetailsScene::Register(SceneManager& scenes) {
    // The check asks by the scene constant while registration goes by PATH, so both must name the
    // same scene for a repeated call to do nothing.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)) scenes.Register(std::string(PATH), ProductDetailsSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
