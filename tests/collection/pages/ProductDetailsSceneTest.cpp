#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "platform/browser/SystemBrowser.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsManager.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "shell/injection/ApplicationShutdown.h"
#include "shop/NewShopService.h"
#include "support/FrameFile.h"
#include "ui/Clickable.h"
#include "ui/swipe/SwipeController.h"
#include "utils/URLUtils.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::Branches::ProductDetails::ProductDetailsController;
using Collection::Branches::ProductDetails::ProductNavUIController;

class DetailsShop final : public Core::Services::Shop::NewShopService {
public:
    using Inject = Platform::Deps<>;
    void OpenShop() override { ++Opened; }
    int Opened = 0;
};

// The links handed to the system browser.
class DetailsBrowser final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

class DetailsPortal final : public Core::Services::WebView::WebViewService {
public:
    using Inject = Platform::Deps<>;
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override { Opened.push_back(url); }
    std::vector<std::string> Opened;
};

// A design's page over the collection root, on designs made of the stand-in's owned cards.
class ProductDetailsSceneTest : public ::testing::Test {
protected:
    ProductDetailsSceneTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        Core::Utils::URLUtils::Load(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.Bind<Core::Services::Shop::NewShopService>().To<DetailsShop>();
        app.Bind<Core::Services::WebView::WebViewService>().To<DetailsPortal>();
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~ProductDetailsSceneTest() override {
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Collection::ProductDetailsService& Details() { return FromRoot<Collection::ProductDetailsService>(); }
    std::string Top() {
        const auto scenes = FromRoot<Collection::NewCollectionNavigationService>().MainScenes();
        return scenes.empty() ? std::string() : scenes.front();
    }
    ProductDetailsController* View() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<ProductDetailsController>() : nullptr;
    }
    ProductNavUIController& Tabs() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)->Container()->Resolve<ProductNavUIController>();
    }
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }

    // `count` designs of the stand-in's owned cards that the catalogue knows, in a plain set of 120.
    std::vector<std::string> Designs(int count) {
        std::vector<Collection::ProductCardModel> list;
        std::vector<std::string> ians;
        std::shared_ptr<Core::Services::Cards::CardModel> base;
        for (const auto& owned : World.Server().Owned().Cards())
            if ((base = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        EXPECT_NE(base, nullptr);
        if (!base) return ians;
        // Distinct designs of one catalogue card: the painter only records what it is asked for.
        for (int i = 0; i < count; ++i) {
            auto card = Core::Services::Cards::CardModelUtils::Clone(base);
            card->IAN = "S01T01" + std::to_string(1010 + i) + "00A";
            card->Name = "Design " + std::to_string(i);
            card->PhysicalId = 7;
            card->Count = 1;
            card->Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
            card->Skin = DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0;
            ians.push_back(*card->IAN);
            Collection::ProductCardModel product;
            product.CardModel = card;
            list.push_back(std::move(product));
        }
        auto set = std::make_shared<Collection::NewCollectionSetModel>();
        set->SetData = Core::Services::Cards::SetDataModel(1, 1, std::vector<int32_t>{11});
        set->CardsMaxCount = 120;
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentSet(set);
        FromRoot<Collection::NewCollectionProductsService>().SetProducts(
            std::make_shared<const std::vector<Collection::ProductCardModel>>(std::move(list)));
        return ians;
    }
    bool EnterCollection() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }
    // The page opened on a design and its pager shown.
    bool OpenOn(const std::string& ian, Collection::ItemNavTab tab = Collection::ItemNavTab::Overview) {
        Details().Open(ian, tab);
        if (!Loop.RunUntil([&] { return View() != nullptr && !Nav().IsBusy(); }, 2000)) return false;
        if (!Loop.RunUntil([&] { return Visible(View()->GetParts().SwiperRect); }, 400)) return false;
        // The pager takes its panels on its first frame shown.
        Loop.StepFrames(2);
        return true;
    }
    float AlphaOf(Core::Services::Cards::NewCardUIDisplayer* view) {
        return view && view->GetParts().CGroup.Get() ? view->GetParts().CGroup.Get()->Alpha() : -1.0f;
    }
    std::string CurrentIan() {
        const auto& current = Details().CurrentProductRx().Value();
        return current ? current->CardModel->IAN.value_or("?") : "none";
    }

    DetailsBrowser Browser;
    Platform::SystemBrowser::Override BrowserGuard{Browser};
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
    VMR::Tests::LogCapture Log;
};

TEST_F(ProductDetailsSceneTest, TheSecondDesignShowsItsTexts_BothArrows_AndUnseenViewsPastTheStart) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_EQ(ians.size(), 5u);
    ASSERT_TRUE(OpenOn(ians[1]));
    auto& view = *View();
    const auto& parts = view.GetParts();
    EXPECT_EQ(CurrentIan(), ians[1]);
    EXPECT_EQ(Details().CurrentProductIndex(), 1) << Details().ProductCount();
    EXPECT_EQ(TextOf(parts.NumeroText), "007 / 120");
    EXPECT_EQ(TextOf(parts.CountText), "x1");
    const auto& name = Details().AllProducts()[1]->CardModel->Name.value_or("");
    ASSERT_FALSE(name.empty());
    std::string upper = name;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(TextOf(parts.NameText), upper);
    EXPECT_TRUE(Visible(parts.PreviousButton));
    EXPECT_TRUE(Visible(parts.NextButton));
    const auto views = view.CardDisplayer();
    ASSERT_EQ(views.size(), 7u);
    std::vector<float> alphas;
    for (auto* displayer : views) alphas.push_back(AlphaOf(displayer));
    EXPECT_EQ(alphas, (std::vector<float>{0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(World.Artworks.PaintedCards.size() >= 7, true);
    EXPECT_EQ(World.Artworks.PaintedCards[0], ians[1]) << "the middle card is painted first";
}

TEST_F(ProductDetailsSceneTest, TheFirstAndLastDesignsHideOneArrow_ASingleDesignBoth) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    ASSERT_TRUE(OpenOn(ians[0]));
    EXPECT_FALSE(Visible(View()->GetParts().PreviousButton));
    EXPECT_TRUE(Visible(View()->GetParts().NextButton));
    Details().RefreshItem(ians[2]);
    Loop.Step();
    EXPECT_TRUE(Visible(View()->GetParts().PreviousButton));
    EXPECT_FALSE(Visible(View()->GetParts().NextButton));
    Details().SetCurrentProductIAN(ians[0]);
    Designs(1);
    ASSERT_TRUE(Loop.RunUntil([&] { return Details().ProductCount() == 1; }, 100));
    Loop.StepFrames(3);
    EXPECT_FALSE(Visible(View()->GetParts().PreviousButton));
    EXPECT_FALSE(Visible(View()->GetParts().NextButton));
}

TEST_F(ProductDetailsSceneTest, AnUnknownDesignLogsAndLeavesThePagerHidden) {
    ASSERT_TRUE(EnterCollection());
    Designs(2);
    Details().Open("NOT-A-DESIGN0", Collection::ItemNavTab::Overview);
    ASSERT_TRUE(Loop.RunUntil([&] { return View() != nullptr && !Nav().IsBusy(); }, 2000));
    Loop.StepFrames(3);
    EXPECT_FALSE(Visible(View()->GetParts().SwiperRect));
    const auto errors = Log.LinesAt(Platform::LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("[ProductDetailsManager:FetchCardsAsync] Current product not found ! IAN : NOT-A-DESIGN0") != std::string::npos;
    }));
}

TEST_F(ProductDetailsSceneTest, AClickTwoPlacesRightMovesTwoDesigns_TheMiddleOneOpensTheBigViewWithoutBars) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_TRUE(OpenOn(ians[0]));
    auto& view = *View();
    World.Artworks.PaintedCards.clear();
    auto* fifth = view.CardDisplayer()[5];
    ASSERT_NE(fifth->Clickable(), nullptr);
    Tap(fifth->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return CurrentIan() == ians[2]; }, 400));
    Loop.StepFrames(3);
    // The two panels moved to the far end show the designs at +3 and +2.
    EXPECT_EQ(World.Artworks.PaintedCards, (std::vector<std::string>{ians[0], ians[4]}));
    Loop.StepFrames(40);

    Tap(view.MiddleDisplayer()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_TRUE(Visible(view.GetParts().BigViewPanel));
    EXPECT_EQ(World.App.Resolve<Core::Services::Layout::LayoutService>().Header().Value(), nullptr);
    Tap(view.GetParts().BigViewQuitButton.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(view.GetParts().BigViewPanel));
    EXPECT_NE(World.App.Resolve<Core::Services::Layout::LayoutService>().Header().Value(), nullptr);
}

TEST_F(ProductDetailsSceneTest, TheLoreTagOpensOnTheLore_TheMarketButtonOpensTheDesignsEncodedPage) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(2);
    ASSERT_TRUE(OpenOn(ians[1], Collection::ItemNavTab::Lore));
    EXPECT_TRUE(Visible(Tabs().GetParts().LoreContainer));
    EXPECT_FALSE(Visible(Tabs().GetParts().SharedContainer));
    Tap(Tabs().GetParts().OverviewButton.Get()->GetGameObject());
    Loop.Step();
    ASSERT_TRUE(Visible(View()->GetParts().MarketButton));
    Tap(View()->GetParts().MarketButton.Get()->GetGameObject());
    ASSERT_EQ(Browser.Opened.size(), 1u);
    EXPECT_EQ(Browser.Opened[0], Core::Utils::URLUtils::PORTAL() + "/market/items?nftType=TCG_CARD&orderBy=PRICE_DESC&ian=" + ians[1]);
}

TEST_F(ProductDetailsSceneTest, ThePagersThreeCentralCardsDrawInsideTheirArea) {
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_TRUE(OpenOn(ians[2]));
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    if (const char* path = std::getenv("VMR_DETAILS_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const auto& parts = View()->GetParts();
    const auto pager = parts.SwiperRect.Get()->GetWorldCorners();
    const auto info = dynamic_cast<const Platform::RectTransform&>(parts.CardTopInfos.Get()->GetTransform()).GetWorldCorners();
    EXPECT_GE(pager[0].x, 0);
    EXPECT_LT(pager[2].x, info[0].x) << "the pager ends left of the texts";
    EXPECT_LE(info[2].x, 1920);
    for (int k : {2, 3, 4}) {
        auto* card = View()->CardDisplayer()[static_cast<size_t>(k)];
        const auto corners = dynamic_cast<const Platform::RectTransform&>(card->GetTransform()).GetWorldCorners();
        EXPECT_GE(corners[0].x, pager[0].x - 1) << k;
        EXPECT_LE(corners[2].x, pager[2].x + 1) << k;
    }
}

TEST_F(ProductDetailsSceneTest, TheCraftOfAnAlternativeDesignOpensTheStackOfTheDesignBefore_AMalformedIanOpensNothing) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(2);
    auto& designs = Details();
    ASSERT_TRUE(OpenOn(ians[0]));
    auto& stack = FromRoot<Collection::NewCollectionCardStackService>();
    auto card = designs.CurrentProductRx().Value()->CardModel;
    card->Advancement = DTO::TcgCommon::CardAdvancement::ALTERNATIVE;
    card->IsCraftable = true;
    card->IAN = "S03T01001200A";
    designs.SetCurrentProductIAN("S03T01001200A");
    card->Count = 3;
    auto& manager = Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)->Container()->Resolve<Collection::Branches::ProductDetails::ProductDetailsManager>();
    manager.OnCraftButtonClick();
    EXPECT_EQ(stack.CurrentCardStackIan, "S03T01001100A");
    EXPECT_FALSE(stack.CurrentCardIsStandard);
    EXPECT_TRUE(stack.ForceCraftTabWhenItemDetails);
    EXPECT_TRUE(stack.CraftToAlt);
    EXPECT_TRUE(stack.CanShred);

    stack.CurrentCardStackIan.clear();
    card->IAN = "S03T01000000A";
    manager.OnCraftButtonClick();
    EXPECT_EQ(stack.CurrentCardStackIan, "");
}

}  // namespace
