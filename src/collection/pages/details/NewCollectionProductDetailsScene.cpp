#include "collection/pages/details/NewCollectionProductDetailsScene.h"

#include <memory>
#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsInstaller.h"
#include "collection/pages/details/ProductDetailsRules.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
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
constexpr Color CLEAR{0, 0, 0, 0};
// The full card is laid out at this size and scaled into its panel.
constexpr Vector2 CARD{300.0f, 420.0f};
constexpr float PANEL_WIDTH = 224.0f;
constexpr Vector2 PAGER{1120.0f, 640.0f};
constexpr float INFO_WIDTH = 600.0f;

const Services::Cards::CardViewSettings& CardSettings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

Services::Cards::NewCardUIDisplayer& ScaledCard(const std::string& name, Transform& parent, float scale) {
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard(name, parent, CardSettings());
    card.GetTransform().SetLocalScale({scale, scale, 1.0f});
    return card;
}

void BuildPager(RectTransform& canvas, ProductDetailsController::Parts& parts) {
    RectTransform& area = E::Box("SwiperContainer", canvas, {-330, -20}, PAGER);
    area.GetGameObject().AddComponent<RectMask2D>();
    parts.SwiperRect = &area;
    RectTransform& row = RectTransform::Create("CardSwiper", area);
    row.SetSizeDelta({PANEL_WIDTH, PAGER.y});
    RectTransform& touch = E::Box("SwipeTouch", area, {0, 0}, PAGER);
    touch.GetGameObject().AddComponent<Image>().SetColor(CLEAR);
    auto& swiper = touch.GetGameObject().AddComponent<Common::Swipe::SwipeController>();
    swiper.TouchHandle = touch.GetGameObject().GetComponent<Image>();
    swiper.TransmitClick = true;
    swiper.StartIndex = ProductDetailsRules::MIDDLE;
    for (int i = 0; i < ProductDetailsRules::DISPLAYER_COUNT; ++i) {
        RectTransform& panel = RectTransform::Create("Panel" + std::to_string(i), row);
        panel.SetSizeDelta({PANEL_WIDTH, PAGER.y});
        ScaledCard("CardDisplayer", panel, (PANEL_WIDTH - 20) / CARD.x);
        swiper.Panels.emplace_back(&panel);
    }
    parts.Swiper = &swiper;
    // Shown once its three central cards are painted.
    area.GetGameObject().SetActive(false);
    parts.PreviousButton = &SignButton("PreviousButton", canvas, {-925, -20}, {60, 96}, "<");
    parts.NextButton = &SignButton("NextButton", canvas, {265, -20}, {60, 96}, ">");
}

void BuildInfos(RectTransform& overview, ProductDetailsController::Parts& parts) {
    RectTransform& top = E::Box("CardTopInfos", overview, {0, 120}, {INFO_WIDTH - 40, 300});
    parts.CardTopInfos = &top;
    parts.NameText = &Still(E::Label("CardName", top, {0, 110}, {INFO_WIDTH - 60, 56}, 40, INK));
    parts.TitleText = &Still(E::Label("CardTitle", top, {0, 56}, {INFO_WIDTH - 60, 40}, 28, SOFT));
    parts.NumeroText = &Still(E::Label("CardNumero", top, {-180, 0}, {220, 40}, 28, GLOW));
    parts.CountText = &Still(E::Label("CardCount", top, {180, 0}, {160, 40}, 28, INK));
    Text& catchText = Still(E::Label("CatchText", top, {0, -80}, {INFO_WIDTH - 60, 100}, 24, SOFT));
    catchText.SetWrapText(true);
    parts.CatchText = &catchText;
    parts.StackButton = &KeyButton("StackButton", overview, {-150, -120}, {260, 64}, "collection/card-details/stack");
    parts.CraftButton = &KeyButton("CraftButton", overview, {150, -120}, {260, 64}, "collection/card-details/craft");
    parts.ShopButton = &KeyButton("ShopButton", overview, {-150, -200}, {260, 64}, "collection/card-details/shop");
    parts.MarketButton = &KeyButton("MarketButton", overview, {150, -200}, {260, 64}, "collection/card-details/market");
}

void BuildTabs(RectTransform& info, ProductNavUIController::Parts& tabs, ProductDetailsController::Parts& parts) {
    const float step = (INFO_WIDTH - 40) / 3;
    struct Tab {
        const char* name;
        const char* key;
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
    RectTransform& overview = E::Box("OverviewContainer", *tabs.SharedContainer.Get(), {0, 0}, {INFO_WIDTH, 600});
    tabs.OverviewContainer = &overview;
    BuildInfos(overview, parts);
    RectTransform& skins = Painted("SkinContainer", info, {0, -20}, {INFO_WIDTH - 40, 560}, FIELD);
    skins.GetComponent<Image>()->SetRaycastTarget(false);
    Authored(Still(E::Label("Title", skins, {0, 240}, {INFO_WIDTH - 80, 40}, 28, SOFT)), "collection/card-details/tab/skins");
    skins.GetGameObject().SetActive(false);
    tabs.SkinContainer = &skins;
    RectTransform& lore = Painted("LoreContainer", info, {0, -20}, {INFO_WIDTH - 40, 560}, FIELD);
    lore.GetComponent<Image>()->SetRaycastTarget(false);
    Authored(Still(E::Label("Title", lore, {0, 240}, {INFO_WIDTH - 80, 40}, 28, SOFT)), "collection/card-details/tab/lore");
    lore.GetGameObject().SetActive(false);
    tabs.LoreContainer = &lore;
}

void BuildBigView(RectTransform& canvas, ProductDetailsController::Parts& parts) {
    RectTransform& panel = Painted("BigViewPanel", canvas, {0, 0}, {1920, 1080}, SHADE);
    RectTransform& container = E::Box("OverviewContainer", panel, {0, 20}, {CARD.x * 2.2f, CARD.y * 2.2f});
    parts.OverviewDisplayer = &ScaledCard("OverviewDisplayer", container, 2.0f);
    parts.ArtistText = &Still(E::Label("ArtistText", panel, {0, -490}, {800, 40}, 26, SOFT));
    parts.BigViewQuitButton = &SignButton("BigViewQuitButton", panel, {860, 470}, {80, 80}, "X");
    panel.GetGameObject().SetActive(false);
    parts.BigViewPanel = &panel;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionProductDetailsScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    ProductDetailsController::Parts parts;
    ProductNavUIController::Parts tabs;
    RectTransform& container = E::Stretch("CanvasContainer", canvas);
    parts.CanvasContainer = &container;
    BuildPager(container, parts);
    RectTransform& info = Painted("InfoPanel", container, {630, -20}, {INFO_WIDTH, 760}, PANEL);
    info.GetComponent<Image>()->SetRaycastTarget(false);
    BuildTabs(info, tabs, parts);
    BuildBigView(container, parts);
    auto& controller = canvas.GetGameObject().AddComponent<ProductDetailsController>();
    controller.SetParts(std::move(parts));
    auto& nav = canvas.GetGameObject().AddComponent<ProductNavUIController>();
    nav.SetParts(std::move(tabs));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<ProductDetailsInstaller>(Handle<ProductDetailsController>(&controller), Handle<ProductNavUIController>(&nav))));
}

}  // namespace ProductDetailsSceneLayout

void NewCollectionProductDetailsScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)) scenes.Register(std::string(PATH), ProductDetailsSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
