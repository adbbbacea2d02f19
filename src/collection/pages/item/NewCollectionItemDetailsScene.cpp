/*
 * Builds the item page in code: a canvas, the card with its info panel, the craft view and two
 * popups. Each builder creates its objects under a given parent and stores handles in a Parts or
 * Views bundle; once filled, the bundles go to the controllers and to the installer. Creation
 * order is also drawing order among siblings, so later pieces cover earlier ones. Objects that
 * depend on the copy's state start inactive and wait for the controller to show them.
 */
#include "collection/pages/item/NewCollectionItemDetailsScene.h"

#include <memory>
#include <string>

#include "assets/libraries/EditorAssets.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/pages/CardBadges.h"
#include "collection/pages/item/ItemConvertPopupUIController.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/pages/item/NewCollectionItemDetailsInstaller.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftPanelView.h"
#include "craft/PowerUpAnimationController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace ItemDetailsSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color GLOW{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color CYAN{0.05f, 0.88f, 0.96f, 1.0f};
constexpr Color SHADE{0.02f, 0.03f, 0.05f, 0.88f};
// Lighter than SHADE, with an alpha of 0.72 against 0.88, so that the craft label under the lock
// panel can still be made out.
constexpr Color LOCKED{0.02f, 0.03f, 0.05f, 0.72f};
constexpr Color CLEAR{0, 0, 0, 0};
// The full card is laid out at this size and scaled into its panel.
constexpr Vector2 CARD{300.0f, 420.0f};
// Scaling the finished card keeps its inner layout untouched: 300 x 420 becomes 480 x 672 on the
// page.
constexpr float CARD_SCALE = 1.6f;
// The rows inside take this width less 60, which is 700, leaving 30 free on either side. Changing
// it moves whatever is derived from that width, but not the offsets written as plain numbers.
constexpr Vector2 INFO{760.0f, 820.0f};
constexpr Vector2 ICON{64.0f, 64.0f};

// Made on the first call and kept for the rest of the run, so the page's card and the craft panel
// refer to the same settings and the transparent sprite is created once.
const Services::Cards::CardViewSettings& CardSettings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Raycasts are off because these images are decoration: one lying over a button or switch would
// otherwise take its clicks.
Image& Icon(const std::string& name, Transform& parent, Vector2 position, Vector2 size = ICON) {
    RectTransform& rect = E::Box(name, parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

// Fills the top of the info panel: name, title, then one row with the badges, the rank and the
// card's number.
void BuildIdentity(RectTransform& info, ItemDetailsUIController::Parts& parts) {
    const float width = INFO.x - 60;
    parts.CardName = &Still(E::Label("CardName", info, {0, 350}, {width, 56}, 40, INK));
    parts.CardTitle = &Still(E::Label("CardTitle", info, {0, 298}, {width, 40}, 26, SOFT));
    RectTransform& row = E::Box("IconsRow", info, {0, 214}, {width, 90});
    parts.Badges = CardBadges::Build(row, -310, 100, 72, INK);
    // Four layers share this centre, and their order makes the ring: dark back, filled circle,
    // smaller dark face, number. With a circle of 72 and a face of 54, a band of (72 - 54) / 2 = 9
    // stays visible.
    Image& rankBack = Icon("RankBack", row, {90, 0}, {72, 72});
    rankBack.SetColor(FIELD);
    Image& rank = Icon("RankCircle", row, {90, 0}, {72, 72});
    rank.SetColor(GLOW);
    // SetRank drives this image through its fill amount, which has an effect only on the Filled
    // type.
    rank.SetType(Image::Type::Filled);
    parts.RankCircle = &rank;
    // The fill shows as a ring around the number, which stays on a dark face.
    Icon("RankFace", row, {90, 0}, {54, 54}).SetColor(FIELD);
    parts.Rank = &Still(E::Label("RankText", row, {90, 0}, {72, 40}, 26, INK));
    parts.CardNumero = &Still(E::Label("CardNumero", row, {250, 0}, {180, 40}, 28, GLOW));
}

// Lays out the chain row and, under it, the web3 block, which stays hidden until
// SetCardBlockchainState opens it.
void BuildChainState(RectTransform& info, ItemDetailsUIController::Parts& parts) {
    const float width = INFO.x - 60;
    RectTransform& row = Painted("BlockchainRow", info, {0, 100}, {width, 72}, FIELD);
    row.GetComponent<Image>()->SetRaycastTarget(false);
    // With a width of 700 the icon's centre lands at -350 + 44 = -306 and its right edge at -282.
    // The labels are 560 wide around 30, so they begin at -250 and clear it.
    parts.BlockchainIcon = &Icon("BlockchainIcon", row, {-width / 2 + 44, 0}, {48, 48});
    parts.BlockchainStateName = &Still(E::Label("BlockchainStateName", row, {30, 0}, {width - 140, 44}, 28, INK));
    // Same place and size as the state name above, so the two must not be active together. This
    // one starts hidden, and SetNumbering swaps them.
    parts.Numbering = &Still(E::Label("Numbering", row, {30, 0}, {width - 140, 44}, 28, CYAN));
    parts.Numbering.Get()->GetGameObject().SetActive(false);
    RectTransform& web3 = E::Box("Web3Container", info, {0, 14}, {width, 72});
    // This extra level is needed: SetWeb3NumberingVisible switches the direct parent of the
    // numbering text. Were the text placed straight in Web3Container, that call would fight with
    // SetCardBlockchainState over the same object.
    RectTransform& block = E::Box("Web3NumberingBlock", web3, {0, 0}, {width, 72});
    parts.NumberingChronoIcon = &Icon("NumberingChronoIcon", block, {-width / 2 + 44, 0}, {40, 40});
    parts.NumberingChronoIcon.Get()->GetGameObject().SetActive(false);
    Text& numbering = Still(E::Label("Web3Numbering", block, {30, 0}, {width - 140, 44}, 26, INK));
    parts.Web3Numbering = &numbering;
    web3.GetGameObject().SetActive(false);
    parts.Web3Container = &web3.GetGameObject();
}

// A padlock beside the lock switch, closed or with its shackle swung up. Its body is what the switch
// tints; the shackle keeps the dim ink of the side not chosen.
Image& Padlock(const std::string& name, Transform& parent, Vector2 position, bool open) {
    RectTransform& mark = E::Box(name, parent, position, {28, 34});
    Image& body = Icon("Body", mark, {0, -9}, {22, 16});
    // The bars are children of the body, so their positions count from its centre. The body is 16
    // high, which puts its top edge at 8.
    auto bar = [&body](const std::string& barName, Vector2 at, Vector2 size) { Icon(barName, body.GetTransform(), at, size).SetColor(SOFT); };
    if (open) {
        // The hinge still stands on the body, from 8 to 22, and the top bar lies on it from 22 to
        // 26. The catch hangs from that bar down to 17, leaving a gap of 9 above the body, which
        // reads as open.
        bar("Hinge", {-7, 15}, {4, 14});
        bar("Top", {0, 24}, {18, 4});
        bar("Catch", {7, 19.5f}, {4, 5});
    } else {
        // Both legs run from 8 to 18 and the top bar from 18 to 22, so the shackle meets the body
        // on both sides.
        bar("Hinge", {-7, 13}, {4, 10});
        bar("Catch", {7, 13}, {4, 10});
        bar("Top", {0, 20}, {18, 4});
    }
    return body;
}

// Places the lock switch, the convert, market and shred buttons, and the craft button with its
// lock panel.
void BuildActions(RectTransform& info, ItemDetailsUIController::Parts& parts) {
    RectTransform& lockRow = E::Box("LockRow", info, {-190, -100}, {320, 72});
    Authored(Still(E::Label("LockLabel", lockRow, {-70, 0}, {160, 44}, 26, INK)), "collection/card-details/lock");
    RectTransform& track = Painted("LockSwitch", lockRow, {80, 0}, {90, 40}, FIELD);
    auto& clickable = track.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
    RectTransform& knob = Painted("Knob", track, {16.5f, 0}, {39, 34}, GLOW);
    // Leaves the track, which carries the Clickable, as the target for clicks on the knob.
    knob.GetComponent<Image>()->SetRaycastTarget(false);
    knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
    Image& closed = Padlock("Locked", track, {-62, 0}, false);
    Image& open = Padlock("Free", track, {62, 0}, true);
    auto& toggle = track.GetGameObject().AddComponent<Common::ToggleSwitch>();
    // The switch lights its second icon and rests the knob right while on, and on is free: the open
    // padlock on the right is that second icon.
    toggle.SetParts(&clickable, &knob, &closed, &open);
    toggle.SetColors(INK, SOFT);
    // The page thus opens showing a free copy, the same state as SetCardLocked(false), until the
    // real one is set.
    toggle.SetStartValue(true);
    parts.LockSwitch = &toggle;

    RectTransform& convert = E::Box("ConvertContainer", info, {190, -100}, {320, 72});
    parts.ConvertButton = &KeyButton("ConvertButton", convert, {0, 0}, {300, 64}, "collection/card-details/convert");
    // EnableConvert shows this container. The button within is left active, so opening the
    // container is enough unless EnableConvertBtn has hidden the button.
    convert.GetGameObject().SetActive(false);
    parts.ConvertContainer = &convert.GetGameObject();
    // Two columns centred at -190 and 190 with buttons 300 wide span -340 to -40 and 40 to 340.
    // The craft button's width of 680 lines up with their outer edges.
    parts.MarketButton = &KeyButton("MarketButton", info, {-190, -200}, {300, 64}, "collection/card-details/market");
    parts.ShredButton = &KeyButton("ShredButton", info, {190, -200}, {300, 64}, "collection/card-details/shred");
    parts.CraftButton = &KeyButton("CraftButton", info, {0, -300}, {680, 72}, "collection/card-details/craft");
    // Over the craft button, taking its clicks while the copy cannot be crafted; the label shows through dimmed.
    RectTransform& lockPanel = Painted("CraftLockPanel", info, {0, -300}, {680, 72}, LOCKED);
    // Hidden at first; SetCraftLocked(true) brings it up. It must keep the craft button's position
    // and size and be created after it, or part of the button would stay open to clicks.
    lockPanel.GetGameObject().SetActive(false);
    parts.CraftLockPanel = &lockPanel.GetGameObject();
}

void BuildCardDetails(RectTransform& container, ItemDetailsUIController::Parts& parts) {
    RectTransform& root = E::Stretch("CardDetailsRoot", container);
    parts.RootSceneObject = &root.GetGameObject();
    // The area is the scaled card plus 40: 520 x 712. Centred at -430 it ends at -170, well left
    // of the info panel, which starts at 470 - 380 = 90.
    RectTransform& cardArea = E::Box("CardArea", root, {-430, -20}, {CARD.x * CARD_SCALE + 40, CARD.y * CARD_SCALE + 40});
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("CardDisplayer", cardArea, CardSettings());
    card.GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, 1.0f});
    parts.CardDisplayer = &card;
    RectTransform& info = Painted("InfoPanel", root, {470, -20}, INFO, PANEL);
    info.GetComponent<Image>()->SetRaycastTarget(false);
    BuildIdentity(info, parts);
    BuildChainState(info, parts);
    BuildActions(info, parts);
}

// The craft panel, its root inactive: the page opens on the card's details.
Craft::Scene::CraftPanelView::Built BuildCraftView(RectTransform& container) {
    // Stays null when there is no current engine, no application container or no such binding; the
    // craft panel is built in each of those cases and is handed the null.
    const Services::Addressables::EditorAssets* assets = nullptr;
    if (Engine* engine = Engine::TryCurrent()) {
        if (DiContainer* app = engine->Scenes().ApplicationContainer())
            assets = app->TryResolve<Services::Addressables::EditorAssets>();
    }
    return Craft::Scene::CraftPanelView::Build(container, CardSettings(), assets, Application::ReadOnlyDataPath());
}

// A shade over the whole 1920 x 1080 layout with a message box inside. Box and button are children
// of the shade, so switching that one object shows or hides everything.
void BuildPendingMint(RectTransform& container, ItemDetailsUIController::Parts& parts) {
    RectTransform& popup = Painted("PendingMintPopup", container, {0, 0}, {1920, 1080}, SHADE);
    RectTransform& box = Painted("PendingMintBox", popup, {0, 0}, {760, 320}, PANEL);
    Text& message = Authored(Still(E::Label("PendingMintText", box, {0, 50}, {680, 150}, 28, INK)), "collection/card-details/pending-mint");
    // The message is localized and its length varies, so it may break into lines within the 680
    // wide label.
    message.SetWrapText(true);
    parts.PendingMintCancelButton = &KeyButton("PendingMintCancelButton", box, {0, -100}, {300, 64}, "common/cancel");
    popup.GetGameObject().SetActive(false);
    parts.PendingMintPopup = &popup.GetGameObject();
}

// Builds the mint confirmation and its controller. The refresh-time label and the popup itself
// start inactive, and the price label is left for the logic to fill.
ItemConvertPopupUIController& BuildMintPopup(RectTransform& container) {
    ItemConvertPopupUIController::Parts parts;
    RectTransform& popup = E::Stretch("ConvertPopup", container);
    // Created before the box so that it lies behind it: clicks beside the box reach this button,
    // which covers the full layout.
    Button& background = SignButton("BackgroundButton", popup, {0, 0}, {1920, 1080}, "");
    background.GetGameObject().GetComponent<Image>()->SetColor(SHADE);
    parts.BackgroundButton = &background;
    RectTransform& box = Painted("ConvertBox", popup, {0, 0}, {820, 440}, PANEL);
    Authored(Still(E::Label("ConvertTitle", box, {0, 170}, {760, 56}, 36, INK)), "mint/mint");
    Text& price = Still(E::Label("PriceText", box, {0, 70}, {760, 60}, 32, GLOW));
    parts.PriceText = &price;
    Text& refresh = Still(E::Label("RefreshTimeText", box, {0, 10}, {760, 40}, 22, SOFT));
    refresh.GetGameObject().SetActive(false);
    parts.RefreshTimeText = &refresh;
    parts.CancelButton = &KeyButton("CancelButton", box, {-190, -150}, {320, 64}, "common/cancel");
    parts.ConfirmButton = &KeyButton("ConfirmButton", box, {190, -150}, {320, 64}, "mint/mint");
    popup.GetGameObject().SetActive(false);
    // The controller sits on the very object it knows as its container, so hiding the popup also
    // deactivates the object holding the controller.
    parts.Container = &popup.GetGameObject();
    auto& controller = popup.GetGameObject().AddComponent<ItemConvertPopupUIController>();
    controller.SetParts(std::move(parts));
    return controller;
}

// Runs when the scene is built. The installer goes in last, because it needs every view handle,
// and Details exists only after all parts are collected.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionItemDetailsScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    RectTransform& container = E::Stretch("CanvasContainer", canvas);
    ItemDetailsUIController::Parts parts;
    BuildCardDetails(container, parts);
    NewCollectionItemDetailsInstaller::Views views;
    Craft::Scene::CraftPanelView::Built craft = BuildCraftView(container);
    views.Craft = &craft.Controller;
    views.PowerUp = &craft.PowerUp;
    views.Awakening = &craft.Awakening;
    // Both popups are created after the details and the craft view, so they draw above them; the
    // mint popup comes last and lies on top.
    BuildPendingMint(container, parts);
    views.Convert = &BuildMintPopup(container);
    // Put on the canvas and not on the details root, so ShowRoot(false) cannot deactivate the
    // object the controller itself sits on.
    auto& details = canvas.GetGameObject().AddComponent<ItemDetailsUIController>();
    details.SetParts(std::move(parts));
    views.Details = &details;
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionItemDetailsInstaller>(std::move(views))));
}

}  // namespace ItemDetailsSceneLayout

// Passes the build function on without calling it, so no objects are created at this point. The
// check beforehand lets a scene the manager already knows be left alone.
void NewCollectionItemDetailsScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_ITEM_DETAILS_SCENE)) scenes.Register(std::string(PATH), ItemDetailsSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
