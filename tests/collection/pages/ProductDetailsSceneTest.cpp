/*
 * Drives the product details page through a running application: a fixture binds recording
 * doubles, enters the collection root scene, publishes a made-up product list and opens the page
 * on one design. Tests then act by taps, pointer drags or direct manager calls, step the loop, and
 * read widgets, recorded paints, sent requests and opened links. The order is fixed:
 * EnterCollection first, because the list goes into services of the root scene's container, then
 * Designs, then OpenOn, which needs a design from that list. A derived fixture does the same on
 * the shipped catalogue.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/RunesDisplayerUI.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsManager.h"
#include "collection/pages/details/ProductDetailsWidgets.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "contracts/helpers/StringUtils.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "shell/session/UserModel.h"
#include "shop/NewShopService.h"
#include "support/FrameFile.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "ui/Clickable.h"
#include "ui/swipe/SwipeController.h"
#include "ui/widgets/ToggleSwitch.h"
#include "ui/widgets/Tooltip.h"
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
using Collection::Branches::ProductDetails::ProductDetailsManager;
using DTO::TcgCommon::ECardSkin;

// Counts the openings in place of showing a shop. The empty dependency list declares that nothing
// has to be injected to build it.
class DetailsShop final : public Core::Services::Shop::NewShopService {
public:
    using Inject = Platform::Deps<>;
    void OpenShop() override { ++Opened; }
    int Opened = 0;
};

// The links handed to the system browser.
class DetailsBrowser final : public Platform::IUrlOpener {
public:
    // Reports success without leaving the process, so the caller carries on as if the link had
    // opened. The links are kept in the order they arrive.
    bool OpenUrl(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

// Keeps the addresses handed to the web view and drops their parameters. It is separate from the
// browser double, so a test can tell which of the two ways a link took.
class DetailsPortal final : public Core::Services::WebView::WebViewService {
public:
    using Inject = Platform::Deps<>;
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override { Opened.push_back(url); }
    std::vector<std::string> Opened;
};

// A design's page over the collection root, on designs made of the stand-in's owned cards.
// The server's videos as the test sets them: none unless `Remote`, each ready once listed.
class PreviewVideos final : public VMR::Tests::RecordingVideosSystem {
public:
    using RecordingVideosSystem::RecordingVideosSystem;
    // The key is ignored: one switch answers for every video. Readiness goes by key instead, so a
    // test can hold a video that exists on the server but is not yet ready, which is the state a
    // loading spinner waits in.
    bool IsExistingRemotely(std::string_view) const override { return Remote; }
    bool IsReady(std::string_view key) const override { return Ready.contains(std::string(key)); }
    bool Remote = false;
    std::set<std::string> Ready;
};

// Owns the application, its doubles and the loop for one test. Screen, input, event system and
// application path are static and outlive the fixture, so the constructor sets what it relies on
// and the destructor clears the input it may have left behind.
class ProductDetailsSceneTest : public ::testing::Test {
protected:
    // The test catalogue unless a test needs another one (a folder holding "catalogs/").
    explicit ProductDetailsSceneTest(const std::string& catalogue = "complete") : World{Loop, catalogue} {
        // Layout and tap positions depend on the screen size, and a tap left pending by an earlier
        // test would be delivered to this page. Both are settled before any scene is built.
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        // The market test builds its expected link from the portal address loaded here, so the
        // page and the test read the same configuration.
        Core::Utils::URLUtils::Load(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        // All the bindings down to Start are made first, so that the services are in place when
        // the application starts.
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
        // Bound as the fixture's own object, so a test can change Remote and Ready while the page
        // is running and the page sees it on its next question.
        app.Bind<Core::Systems::Video::VideosSystem>().FromInstance(Videos);
        app.Bind<Core::Services::Video::VideoAssetsService>().AsSingle();
        // If the assets or the library cannot be loaded, SeasonLibrary keeps its
        // default-constructed value and the start-up goes on; tests that need no season sprite can
        // still run.
        if (auto assets = Core::Services::Addressables::EditorAssets::Load(VMR::Tests::Decks::DecksWorld::DATA))
            SeasonLibrary = Core::Services::Addressables::SeasonExtrasLibrary::Load(VMR::Tests::Decks::DecksWorld::DATA + "/SeasonExtrasLibrary.json", *assets)
                                .value_or(SeasonLibrary);
        // Created here rather than in the member list because the library must be filled first. It
        // is bound as an instance so that the badge test can ask the same service for the sprite
        // it expects.
        Seasons = std::make_unique<Core::Services::Addressables::SeasonExtrasService>(SeasonLibrary);
        Seasons->Initialize();
        app.Bind<Core::Services::Addressables::SeasonExtrasService>().FromInstance(*Seasons);
        // A fatal assertion cannot be used in a constructor, so a failed start is recorded and the
        // body runs on.
        EXPECT_TRUE(World.Start());
        // Scenes take the services bound above from this container, so it is set before the root
        // scene is registered and long before one is loaded.
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~ProductDetailsSceneTest() override {
        // The body of a destructor runs before the members go, so the application shuts down while
        // the loop, the videos and the season service still exist.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        // World.App is about to be destroyed with the fixture. The scene manager gets the shell's
        // container back so that it does not keep a pointer to a dead one.
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    template <class T>
    T& FromRoot() {
        // Needs the root scene to be loaded, so call it only after EnterCollection has returned
        // true.
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Collection::ProductDetailsService& Details() { return FromRoot<Collection::ProductDetailsService>(); }
    std::string Top() {
        const auto scenes = FromRoot<Collection::NewCollectionNavigationService>().MainScenes();
        return scenes.empty() ? std::string() : scenes.front();
    }
    ProductDetailsController* View() {
        // Gives null until the scene is there and loaded, and again once the page is closed. That
        // lets the waits below poll it, and the last test use it to see that a page is gone.
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<ProductDetailsController>() : nullptr;
    }
    ProductNavUIController& Tabs() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)->Container()->Resolve<ProductNavUIController>();
    }
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        // Asks about the whole chain of parents: a part that is switched on under a hidden panel
        // does not count as visible. An empty handle counts as not visible too.
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    // An unset handle reads as a question mark, so the comparison fails with a readable message
    // instead of crashing the run.
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    // Goes through pointer input at the object's centre instead of calling a handler, then steps
    // one frame to have it delivered. Corners 0 and 2 are opposite, so their mean is the centre.
    // The fatal assertion leaves only this helper; the calling test goes on.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }

    // `count` designs of the stand-in's owned cards that the catalogue knows, in a plain set of 120.
    // `shape` gives design i its own kind.
    std::vector<std::string> Designs(int count, std::vector<DTO::TcgCommon::CardObtention> ways = {},
                                     const std::function<void(Core::Services::Cards::CardModel&, int)>& shape = {}) {
        std::vector<Collection::ProductCardModel> list;
        std::vector<std::string> ians;
        std::shared_ptr<Core::Services::Cards::CardModel> base;
        // Tries the owned cards in turn until the catalogue can create one. The assignment inside
        // the condition leaves base null when none fits, which is reported just below and gives an
        // empty list.
        for (const auto& owned : World.Server().Owned().Cards())
            if ((base = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        EXPECT_NE(base, nullptr);
        if (!base) return ians;
        // Distinct designs of one catalogue card: the painter only records what it is asked for.
        for (int i = 0; i < count; ++i) {
            // Each design needs its own model: with a shared one, the fields set below would
            // overwrite those of the designs before it.
            auto card = Core::Services::Cards::CardModelUtils::Clone(base);
            // Design 0 becomes S01T01101000A and design 4 S01T01101400A. The names depend on the
            // position alone, so a later call with a smaller count yields the same first designs.
            card->IAN = "S01T01" + std::to_string(1010 + i) + "00A";
            card->Name = "Design " + std::to_string(i);
            // Together with the set size of 120 this gives the numbering "007 / 120" that the page
            // test expects.
            card->PhysicalId = 7;
            card->Count = 1;
            card->Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
            card->Skin = DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0;
            // Runs after the defaults, so it can override each of them, and before the IAN is
            // collected, so a changed one is what the caller gets back.
            if (shape) shape(*card, i);
            ians.push_back(*card->IAN);
            Collection::ProductCardModel product;
            product.CardModel = card;
            product.WhereToObtain = ways;
            list.push_back(std::move(product));
        }
        ShowInFirstSet(std::move(list));
        return ians;
    }
    // The designs as the products list of the first set of 120 cards.
    void ShowInFirstSet(std::vector<Collection::ProductCardModel> list) {
        auto set = std::make_shared<Collection::NewCollectionSetModel>();
        set->SetData = Core::Services::Cards::SetDataModel(1, 1, std::vector<int32_t>{11});
        // This is the number after the slash in the card numbering.
        set->CardsMaxCount = 120;
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentSet(set);
        FromRoot<Collection::NewCollectionProductsService>().SetProducts(
            std::make_shared<const std::vector<Collection::ProductCardModel>>(std::move(list)));
    }
    bool EnterCollection() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        // The push finishing is not enough: navigation may still be busy after it, so a second
        // wait follows. Each wait is bounded and gives false on running out, which lets the
        // caller's ASSERT_TRUE stop the test.
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }
    // The page opened on a design and its pager shown.
    bool OpenOn(const std::string& ian, Collection::ItemNavTab tab = Collection::ItemNavTab::Overview) {
        // Opens in stages: the scene loaded and navigation idle, then the pager visible, then two
        // more frames. View() is asked afresh in each condition because it is null at first. An
        // IAN outside the list leaves the pager hidden, so this returns false for it.
        Details().Open(ian, tab);
        if (!Loop.RunUntil([&] { return View() != nullptr && !Nav().IsBusy(); }, 2000)) return false;
        if (!Loop.RunUntil([&] { return Visible(View()->GetParts().SwiperRect); }, 400)) return false;
        // The pager takes its panels on its first frame shown.
        Loop.StepFrames(2);
        return true;
    }
    ProductDetailsManager& Manager() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)->Container()->Resolve<ProductDetailsManager>();
    }
    template <class T>
    T& FromPage() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)->Container()->Resolve<T>();
    }
    // Unlike Visible, this reads the part's own switch and ignores its parents. Use it for parts
    // that sit in a tab or panel which is not open at the moment.
    template <class T>
    static bool Shown(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveSelf();
    }
    // The player holds this much Rir.
    void GiveRir(int rir) {
        // Works on a copy, so the other fields survive and the change reaches listeners as a new
        // published user instead of a silent edit of the current one. A user must be signed in.
        auto user = std::make_shared<Core::Models::UserModel>(*World.Cards.User.CurrentUserRx().Value());
        user->Rir = rir;
        World.Cards.User.SetUser(user);
    }
    // Gives the live model of the current design, not a copy: writing to it, as one test does with
    // Count, changes what the page reads next. There must be a current product.
    Core::Services::Cards::CardModel& Shown() { return *Details().CurrentProductRx().Value()->CardModel; }
    bool SkinsShown() {
        return Loop.RunUntil([&] { return Manager().SkinTask().IsCompleted(); }, 400);
    }
    // Minus one lies outside the range of an alpha, so an absent view cannot pass for a hidden
    // one.
    float AlphaOf(Core::Services::Cards::NewCardUIDisplayer* view) {
        return view && view->GetParts().CGroup.Get() ? view->GetParts().CGroup.Get()->Alpha() : -1.0f;
    }
    std::string CurrentIan() {
        // Tells two gaps apart: "none" when there is no current product, "?" when the product has
        // no IAN.
        const auto& current = Details().CurrentProductRx().Value();
        return current ? current->CardModel->IAN.value_or("?") : "none";
    }

    // The order of these members matters. They are destroyed from the bottom up, so what World is
    // bound to, the season service and the videos, stands above it and outlives it. For the same
    // reason VideoMaterials precedes Videos, and Loop precedes World, which takes it in its
    // constructor.
    Core::Services::Addressables::SeasonExtrasLibrary SeasonLibrary;
    std::unique_ptr<Core::Services::Addressables::SeasonExtrasService> Seasons;
    Core::Systems::Video::Files::VideoMaterialsLibrary VideoMaterials;
    PreviewVideos Videos{VideoMaterials};
    DetailsBrowser Browser;
    // Routes links to Browser for as long as the fixture lives, so no test opens a real browser
    // window. It must follow Browser, which it refers to.
    Platform::SystemBrowser::Override BrowserGuard{Browser};
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
    // Comes last, so it captures from the point where World has been built and covers the rest of
    // the set-up and the test itself.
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
    // The page shows names in capitals. The cast keeps bytes above 127 from reaching toupper as
    // negative values, which it does not accept.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(TextOf(parts.NameText), upper);
    EXPECT_TRUE(Visible(parts.PreviousButton));
    EXPECT_TRUE(Visible(parts.NextButton));
    const auto views = view.CardDisplayer();
    ASSERT_EQ(views.size(), 7u);
    std::vector<float> alphas;
    for (auto* displayer : views) alphas.push_back(AlphaOf(displayer));
    // The seven views stand for offsets -3 to 3 around the current design. At index 1 the first
    // two would be -2 and -1, outside the list, hence alpha 0; the other five show designs 0 to 4.
    EXPECT_EQ(alphas, (std::vector<float>{0, 0, 1, 1, 1, 1, 1}));
    // A lower bound rather than an exact count, because the sections below the pager paint cards
    // into the same record.
    EXPECT_EQ(World.Artworks.PaintedCards.size() >= 7, true);
    EXPECT_EQ(World.Artworks.PaintedCards[0], ians[1]) << "the middle card is painted first";
}

TEST_F(ProductDetailsSceneTest, TheFirstAndLastDesignsHideOneArrow_ASingleDesignBoth) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    ASSERT_TRUE(OpenOn(ians[0]));
    EXPECT_FALSE(Visible(View()->GetParts().PreviousButton));
    EXPECT_TRUE(Visible(View()->GetParts().NextButton));
    // Moves the open page to another design without closing and opening it, so the arrows have to
    // be updated in place.
    Details().RefreshItem(ians[2]);
    Loop.Step();
    EXPECT_TRUE(Visible(View()->GetParts().PreviousButton));
    EXPECT_FALSE(Visible(View()->GetParts().NextButton));
    // The list is about to shrink to one design. Going back to the first one beforehand keeps the
    // current design in the new list, because Designs(1) makes the same first IAN again.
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
    // Opened by hand because OpenOn waits for the pager, which has to stay hidden here.
    Details().Open("NOT-A-DESIGN0", Collection::ItemNavTab::Overview);
    ASSERT_TRUE(Loop.RunUntil([&] { return View() != nullptr && !Nav().IsBusy(); }, 2000));
    Loop.StepFrames(3);
    EXPECT_FALSE(Visible(View()->GetParts().SwiperRect));
    const auto errors = Log.LinesAt(Platform::LogLevel::Error);
    // Searches inside each line, so whatever the log puts before or after the message does not
    // matter.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("[ProductDetailsManager:FetchCardsAsync] Current product not found ! IAN : NOT-A-DESIGN0") != std::string::npos;
    }));
}

TEST_F(ProductDetailsSceneTest, AClickTwoPlacesRightMovesTwoDesigns_TheMiddleOneOpensTheBigViewWithoutBars) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_TRUE(OpenOn(ians[0]));
    auto& view = *View();
    // Drops what opening the page has painted. PaintedCards and PaintedViews run in parallel,
    // entry i of one belonging to entry i of the other, so they are cleared together.
    World.Artworks.PaintedCards.clear();
    World.Artworks.PaintedViews.clear();
    // The middle view is number 3, so number 5 lies two places to its right and shows ians[2] when
    // the page is on ians[0].
    auto* fifth = view.CardDisplayer()[5];
    ASSERT_NE(fifth->Clickable(), nullptr);
    Tap(fifth->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return CurrentIan() == ians[2]; }, 400));
    Loop.StepFrames(3);
    // The two panels moved to the far end show the designs at +3 and +2; the sections paint elsewhere.
    std::vector<std::string> pager;
    const auto views = view.CardDisplayer();
    for (size_t i = 0; i < World.Artworks.PaintedViews.size(); ++i)
        if (std::find(views.begin(), views.end(), World.Artworks.PaintedViews[i]) != views.end()) pager.push_back(World.Artworks.PaintedCards[i]);
    // From index 2, offset 3 gives 5, which wraps to design 0, and offset 2 gives design 4. The
    // order matches the repaint rule, which lists the far end first. A full repaint would leave
    // seven entries here.
    EXPECT_EQ(pager, (std::vector<std::string>{ians[0], ians[4]}));
    Loop.StepFrames(40);

    // The middle displayer is asked for again, since the page turn has changed which view is in
    // the middle.
    Tap(view.MiddleDisplayer()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_TRUE(Visible(view.GetParts().BigViewPanel));
    // The big view takes the layout's header away, and closing it must bring one back, which the
    // last line of this test checks.
    EXPECT_EQ(World.App.Resolve<Core::Services::Layout::LayoutService>().Header().Value(), nullptr);
    // The pager's cards are too small for their small print; the big card grown from one reads it.
    const auto smallPrint = [](const Core::Services::Cards::NewCardUIDisplayer& card) {
        const Platform::Text* artist = card.GetParts().ArtistName.Get();
        return artist && artist->GetGameObject().ActiveSelf();
    };
    EXPECT_FALSE(smallPrint(*view.MiddleDisplayer()));
    ASSERT_NE(view.OverviewDisplayer(), nullptr);
    EXPECT_TRUE(smallPrint(*view.OverviewDisplayer()));
    Tap(view.GetParts().BigViewQuitButton.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(view.GetParts().BigViewPanel));
    EXPECT_NE(World.App.Resolve<Core::Services::Layout::LayoutService>().Header().Value(), nullptr);
}

TEST_F(ProductDetailsSceneTest, TheLoreTagOpensOnTheLore_TheWaysMarketButtonOpensTheDesignsEncodedPage) {
    ASSERT_TRUE(EnterCollection());
    // Without this way to obtain the card, its market button would not be shown and there would be
    // nothing to tap.
    const auto ians = Designs(2, {DTO::TcgCommon::CardObtention::MARKETPLACE});
    ASSERT_TRUE(OpenOn(ians[1], Collection::ItemNavTab::Lore));
    EXPECT_TRUE(Visible(Tabs().GetParts().LoreContainer));
    EXPECT_FALSE(Visible(Tabs().GetParts().SharedContainer));
    Tap(Tabs().GetParts().OverviewButton.Get()->GetGameObject());
    Loop.Step();
    // The first tab carries no market button; it lives in the sliding panel below, with the card's whereabouts.
    EXPECT_EQ(Platform::UiTreeQuery::FindByName(View()->GetGameObject(), "MarketButton"), nullptr);
    // Progress 0 is the panel's top position, which brings the sections into view, so the tap
    // below can reach the button.
    View()->SlidingPanel()->SetProgress(0);
    Loop.StepFrames(2);
    const auto& market = FromPage<Collection::Branches::ProductDetails::ProductDetailsWhereToObtainController>().GetParts().MarketplaceButton;
    ASSERT_TRUE(Visible(market));
    Tap(market.Get()->GetGameObject());
    // Fatal, since the next line reads the first entry. It also shows that one tap opens one link,
    // and that it goes to the system browser.
    ASSERT_EQ(Browser.Opened.size(), 1u);
    EXPECT_EQ(Browser.Opened[0], Core::Utils::URLUtils::PORTAL() + "/market/items?nftType=TCG_CARD&orderBy=PRICE_DESC&ian=" + ians[1]);
}

TEST_F(ProductDetailsSceneTest, TheOverviewShowsEachDesignsBadges_TheBigViewItsArtistOnlyWhenItHasOne) {
    using DTO::TcgCommon::CardAdvancement;
    using DTO::TcgCommon::CardFaction;
    using DTO::TcgCommon::CardRarity;
    struct Look {
        CardRarity rarity;
        CardAdvancement advancement;
        CardFaction faction;
        int season;
        const char* artist;
    };
    // The two rows differ in every field, so a badge left over from the first design would be
    // caught on the second. The empty artist covers the hidden artist panel.
    const Look looks[] = {
        {CardRarity::MYTHIC, CardAdvancement::COMBO, CardFaction::KORVELL, 1, "A. Painter"},
        {CardRarity::UNCOMMON, CardAdvancement::STANDARD, CardFaction::VARROW, 2, ""},
    };
    ASSERT_TRUE(EnterCollection());
    // The lambda indexes looks by the design's number, so the count asked for must not exceed the
    // number of rows.
    const auto ians = Designs(2, {}, [&](Core::Services::Cards::CardModel& card, int i) {
        card.Rarity = looks[i].rarity;
        card.Advancement = looks[i].advancement;
        card.Faction = looks[i].faction;
        card.Season = looks[i].season;
        card.Set = 1;
        card.Artist = looks[i].artist;
    });
    ASSERT_TRUE(OpenOn(ians[0]));
    const auto& extras = World.Cards.Extras->Extras();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Look& look = looks[i];
        ASSERT_EQ(CurrentIan(), ians[static_cast<size_t>(i)]);
        const auto& badges = View()->GetParts().Badges;
        auto sprite = [](const Platform::Handle<Platform::Image>& image) { return image.Get() ? image.Get()->GetSprite() : nullptr; };
        EXPECT_EQ(TextOf(badges.RarityText), Core::Utils::StringUtils::GetRarityShortened(look.rarity));
        // The expected sprites are looked up in the same services, by the design's values. The
        // comparison is between pointers, so it asks for the very same sprite object.
        const std::pair<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>> expected[] = {
            {sprite(badges.RarityCircle), extras.GetRoundRaritySprite(look.rarity)},
            {sprite(badges.AdvancementCircle), extras.GetRoundAdvancementSprite(look.advancement)},
            {sprite(badges.AdvancementIcon), extras.GetAdvancementSprite(look.advancement)},
            {sprite(badges.FactionIcon), extras.GetFactionIconSprite(look.faction)},
            {sprite(badges.SeasonIcon), Seasons->GetSeasonSprite(look.season, 1)},
        };
        for (size_t k = 0; k < std::size(expected); ++k) {
            // Without this check two null sprites would compare equal, and a badge whose artwork
            // was not found would pass.
            EXPECT_NE(expected[k].second, nullptr) << k;
            EXPECT_EQ(expected[k].first, expected[k].second) << k;
        }
        Manager().SetOverviewActive(true);
        Loop.StepFrames(2);
        EXPECT_EQ(Visible(View()->GetParts().ArtistPanel), *look.artist != 0);
        if (*look.artist) {
            EXPECT_EQ(TextOf(View()->GetParts().ArtistText), look.artist);
        }
        // The big view is closed again before the next design comes, so each pass starts from the
        // pager.
        Manager().SetOverviewActive(false);
        Loop.StepFrames(2);
        // Reports a finished swipe of one place, as the pager would, so the next pass finds the
        // following design current.
        Manager().OnCardEndSwap(1);
        Loop.StepFrames(3);
    }
}

TEST_F(ProductDetailsSceneTest, ThePagersThreeCentralCardsDrawInsideTheirArea) {
    // Opened before the page so that the frames are drawn into memory. The check on the mode
    // guards against a run that would need a real window.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_TRUE(OpenOn(ians[2]));
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Writes the picture only when the environment variable names a path; an ordinary run leaves
    // no file behind.
    if (const char* path = std::getenv("VMR_DETAILS_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const auto& parts = View()->GetParts();
    const auto pager = parts.SwiperRect.Get()->GetWorldCorners();
    const auto info = dynamic_cast<const Platform::RectTransform&>(parts.CardTopInfos.Get()->GetTransform()).GetWorldCorners();
    // Corner 0 holds the smallest x and y and corner 2 the largest, so the pager starts on the
    // screen, ends before the texts, and the texts end within the width of 1920 set in the
    // fixture.
    EXPECT_GE(pager[0].x, 0);
    EXPECT_LT(pager[2].x, info[0].x) << "the pager ends left of the texts";
    EXPECT_LE(info[2].x, 1920);
    // Views 2, 3 and 4 are the middle one and its direct neighbours. One unit of tolerance absorbs
    // rounding in the layout.
    for (int k : {2, 3, 4}) {
        auto* card = View()->CardDisplayer()[static_cast<size_t>(k)];
        const auto corners = dynamic_cast<const Platform::RectTransform&>(card->GetTransform()).GetWorldCorners();
        EXPECT_GE(corners[0].x, pager[0].x - 1) << k;
        EXPECT_LE(corners[2].x, pager[2].x + 1) << k;
    }
    // The other looks of the page, for the eye: the sections slid up, the skins, the big card.
    if (const char* path = std::getenv("VMR_DETAILS_SCREENSHOT")) {
        // Nothing is asserted from here on; these steps only bring the page into each look before
        // its picture is written.
        View()->SlidingPanel()->SetProgress(0);
        Loop.StepFrames(2);
        VMR::Tests::WritePng(display->ReadFrame(), std::string(path) + "-sections.png");
        Tap(Tabs().GetParts().SkinButton.Get()->GetGameObject());
        Loop.RunUntil([&] { return Manager().SkinTask().IsCompleted(); }, 400);
        Loop.StepFrames(2);
        VMR::Tests::WritePng(display->ReadFrame(), std::string(path) + "-skins.png");
        Manager().OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_3, DTO::TcgCommon::ECardSkinStatus::LOCKED, 400});
        Loop.StepFrames(30);
        VMR::Tests::WritePng(display->ReadFrame(), std::string(path) + "-bigview.png");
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
    // The model is renamed first and the service is pointed at the new IAN afterwards, so that the
    // current design can be found under it.
    card->IAN = "S03T01001200A";
    designs.SetCurrentProductIAN("S03T01001200A");
    card->Count = 3;
    auto& manager = Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)->Container()->Resolve<Collection::Branches::ProductDetails::ProductDetailsManager>();
    manager.OnCraftButtonClick();
    // The four digits after the second group are the card's number: 0012 steps back to 0011, and
    // the rest of the IAN is kept. The alternative design is crafted from the standard one before
    // it, hence the flags that follow.
    EXPECT_EQ(stack.CurrentCardStackIan, "S03T01001100A");
    EXPECT_FALSE(stack.CurrentCardIsStandard);
    EXPECT_TRUE(stack.ForceCraftTabWhenItemDetails);
    EXPECT_TRUE(stack.CraftToAlt);
    EXPECT_TRUE(stack.CanShred);

    // Cleared so that the stack opened by the first click cannot be mistaken for one opened by the
    // second.
    stack.CurrentCardStackIan.clear();
    // Card number 0000 has no number before it, so no stack IAN can be derived and the click must
    // leave the field untouched.
    card->IAN = "S03T01000000A";
    manager.OnCraftButtonClick();
    EXPECT_EQ(stack.CurrentCardStackIan, "");
}


TEST_F(ProductDetailsSceneTest, TheViewsMiddleIsHalfTheCount_TheLoreStatesShowTheirPanels_WaysShowOnlyTheirButtons) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    ASSERT_TRUE(OpenOn(ians[0]));
    auto& view = *View();
    auto* swiper = view.Swiper();
    // A copy of the panel list, put back after the loop, because the rest of the test still uses
    // the page with its full pager.
    const auto panels = swiper->Panels;
    // Half of 5 and half of 4 are both 2 in whole numbers, so view 2 is the middle in both cases;
    // with an even count it is the right one of the central pair.
    for (size_t count : {5u, 4u}) {
        swiper->Panels.resize(count);
        ASSERT_EQ(view.CardDisplayer().size(), count);
        EXPECT_EQ(view.MiddleDisplayer(), view.CardDisplayer()[2]) << count;
    }
    swiper->Panels = panels;

    const auto& parts = view.GetParts();
    struct Case {
        bool locked, claimed;
        bool lockPanel, claimPanel, loreText;
        float iconRed;
    };
    // Being locked wins over being claimed: the first row is both and shows only the lock panel,
    // with the icon dimmed to half. Unlocked, the claimed flag chooses between the text and the
    // claim panel, so one of the three parts is shown in each row.
    for (const Case& c : {Case{true, true, true, false, false, 0.5f}, Case{false, true, false, false, true, 1.0f},
                          Case{false, false, false, true, false, 1.0f}}) {
        view.SetLoreSectionState(c.locked, c.claimed);
        // Reads the part's own switch, since the page was opened on the overview tab and the lore
        // parts need not be visible on screen.
        EXPECT_EQ(Shown(parts.LoreLockPanel), c.lockPanel) << c.locked << c.claimed;
        EXPECT_EQ(Shown(parts.ClaimLorePanel), c.claimPanel) << c.locked << c.claimed;
        EXPECT_EQ(Shown(parts.ClaimLoreText), c.loreText) << c.locked << c.claimed;
        EXPECT_FLOAT_EQ(parts.LoreIcon.Get()->GetColor().r, c.iconRed);
    }

    // The two arguments work separately: the button can be pressed although the text about too
    // little currency is shown.
    view.EnableSkinBuyButton(true, false);
    EXPECT_TRUE(parts.SkinBuyButton.Get()->Interactable());
    EXPECT_TRUE(Shown(parts.NotEnoughCurrencyText));

    using DTO::TcgCommon::CardObtention;
    auto& ways = FromPage<Collection::Branches::ProductDetails::ProductDetailsWhereToObtainController>();
    const auto& way = ways.GetParts();
    // The order of this list is the order of the expected flags below: the store is second and the
    // event eighth.
    const std::vector<const Platform::Handle<Platform::Button>*> all{&way.CraftButton,   &way.StoreButton,  &way.MarketplaceButton,
                                                                      &way.LeaderboardButton, &way.StakingButton, &way.AirdropButton,
                                                                      &way.PromoButton,   &way.EventButton,  &way.RewardButton};
    ways.UpdateWhereToObtainButtons({CardObtention::STORE, CardObtention::EVENT});
    std::vector<bool> shown;
    for (const auto* button : all) shown.push_back(Shown(*button));
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, false, false, false, true, false}));
    // An empty list must also hide the two buttons that the call before has switched on.
    ways.UpdateWhereToObtainButtons({});
    for (const auto* button : all) EXPECT_FALSE(Shown(*button));
}

TEST_F(ProductDetailsSceneTest, TheBigViewOpenedTwiceHoldsOneCard_ClosingWithoutOneOnlyHidesThePanel) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    ASSERT_TRUE(OpenOn(ians[1]));
    auto& view = *View();
    auto* container = view.GetParts().OverviewContainer.Get();
    // Counts active children only, so a card that stays in the container switched off does not
    // count as held.
    const auto cards = [&] {
        int count = 0;
        for (int i = 0; i < container->ChildCount(); ++i)
            if (container->GetChild(i).GetGameObject().ActiveSelf()) ++count;
        return count;
    };
    view.ShowBigViewPanel(true);
    // The second call arrives while the panel is already open; it must not add another card on top
    // of the first.
    view.ShowBigViewPanel(true);
    Loop.StepFrames(2);
    EXPECT_EQ(cards(), 1);
    ASSERT_NE(view.OverviewDisplayer(), nullptr);
    EXPECT_FALSE(Visible(view.GetParts().SwiperRect)) << "the pager hides behind the big card";
    view.ShowBigViewPanel(false);
    // The card does not have to be gone at once after closing, so the test waits for it before
    // counting.
    ASSERT_TRUE(Loop.RunUntil([&] { return view.OverviewDisplayer() == nullptr; }, 200));
    EXPECT_EQ(cards(), 0);
    EXPECT_TRUE(Visible(view.GetParts().SwiperRect));
    // Closes once more with no card left. This must neither fail nor hide the pager that has just
    // come back.
    view.ShowBigViewPanel(false);
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(view.GetParts().BigViewPanel));
    EXPECT_TRUE(Visible(view.GetParts().SwiperRect));
}

TEST_F(ProductDetailsSceneTest, TheBigCardFollowsTheGyroscopeWithinItsMaximum) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(2);
    ASSERT_TRUE(OpenOn(ians[0]));
    // Presents the run as a phone, so that the big card takes its tilt from the gyroscope.
    Platform::Application::SetPlatform(Platform::PlatformKind::Phone);
    // Platform and attitude are static. A local object puts them back even when a fatal assertion
    // leaves the test early, so later tests start on the desktop with a level device.
    struct Reset {
        ~Reset() {
            Platform::Application::SetPlatform(Platform::PlatformKind::Desktop);
            Platform::Input::Gyro().attitude = Platform::Quaternion::Identity();
        }
    } reset;
    Platform::Input::Gyro().attitude = Platform::Quaternion::Identity();
    Manager().SetOverviewActive(true);
    Loop.StepFrames(2);
    auto* card = View()->OverviewDisplayer();
    ASSERT_NE(card, nullptr);
    // A tilt of 45 exceeds the maximum and is held at 30. A tilt of 350 is 10 degrees the other
    // way and stays within it.
    for (const auto& [tilt, expected] : {std::pair{45.0f, 30.0f}, std::pair{350.0f, -10.0f}}) {
        // The attitude the component reads as this tilt about x: its reading swaps the sign of z and w.
        const auto read = Platform::Quaternion::Euler(tilt, 0, 0);
        // The same swap of signs applied beforehand cancels the one made on reading, so the
        // component ends up with exactly the tilt meant here.
        Platform::Input::Gyro().attitude = {read.x, read.y, -read.z, -read.w};
        // The card moves towards its angle over time, so it gets many frames to arrive, and the
        // comparison allows half a degree.
        Loop.StepFrames(240);
        float angle = card->GetTransform().LocalRotation().EulerAngles().x;
        // Euler angles come back from 0 to 360, so a card at -10 reads as 350 and has to be folded
        // before comparing.
        if (angle > 180) angle -= 360;
        EXPECT_NEAR(angle, expected, 0.5f) << tilt;
    }
}

TEST_F(ProductDetailsSceneTest, ASwipeOfNothingChangesNothing_TheFoilLookComesBackAtTheNextSwipe_TheCatchLineNeedsMoreThan096) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(4);
    ASSERT_TRUE(OpenOn(ians[1]));
    auto& manager = Manager();
    World.Artworks.PaintedCards.clear();
    World.Artworks.Painted.clear();
    // A drag that ends on the same page also reports its end, with a distance of zero. It must
    // neither change the design nor repaint a card.
    manager.OnCardEndSwap(0);
    Loop.StepFrames(2);
    EXPECT_EQ(CurrentIan(), ians[1]);
    EXPECT_TRUE(World.Artworks.PaintedCards.empty());

    ASSERT_NE(View()->FoilToggle(), nullptr);
    const bool before = View()->FoilToggle()->GetIsOn();
    manager.OnFoilToggleClick();
    EXPECT_NE(View()->FoilToggle()->GetIsOn(), before);
    // The toggle repaints the middle card alone, which leaves one entry; the entry after it then
    // belongs to the swipe.
    EXPECT_EQ(World.Artworks.Painted, (std::vector<std::string>{ians[1]}));
    manager.OnCardEndSwap(1);
    Loop.StepFrames(2);
    ASSERT_GE(World.Artworks.Painted.size(), 2u);
    EXPECT_EQ(World.Artworks.Painted[1], ians[1]) << "the toggled card is painted back with its own look";
    EXPECT_EQ(CurrentIan(), ians[2]);
    // The toggle does not carry over to the next design: it takes the state of the card that has
    // become current.
    EXPECT_EQ(View()->FoilToggle()->GetIsOn(), Shown().IsFoil);

    // The last pair comes after the line has been shown, so it checks that a falling progress
    // hides it again.
    for (const auto& [progress, shown] : {std::pair{0.96f, false}, std::pair{0.961f, true}, std::pair{0.2f, false}}) {
        manager.OnSlidingPanelProgress(progress);
        EXPECT_EQ(Shown(View()->GetParts().CatchText), shown) << progress;
    }
}

TEST_F(ProductDetailsSceneTest, AStandardDesignListsItsPowersBy15_TheSlidingPanelReportsItsProgress) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(2);
    auto products = FromRoot<Collection::NewCollectionProductsService>().ProductsRx().Value();
    // The product list is constant but its models are shared, so the powers can be set in place.
    // This happens before the page opens, because the power list is built from them.
    for (const auto& design : *products) design.CardModel->BasePower = 100;
    ASSERT_TRUE(OpenOn(ians[0]));
    std::vector<int> powers;
    auto& section = FromPage<Collection::Branches::ProductDetails::ProductDetailsPowerListSectionController>();
    Loop.StepFrames(2);
    EXPECT_EQ(section.Displayers().size(), 4u);
    // The record also holds cards painted by the pager, so only models of this design whose base
    // and current power agree are taken.
    for (const auto& model : World.Artworks.PaintedModels)
        if (model && model->IAN == ians[0] && model->BasePower >= 100 && model->BasePower == model->CurrentPower) powers.push_back(model->BasePower);
    std::sort(powers.begin(), powers.end());
    // The pager's own card can bring the base power in a second time. Removing duplicates works on
    // neighbours only, which is why the list is sorted first.
    powers.erase(std::unique(powers.begin(), powers.end()), powers.end());
    EXPECT_EQ(powers, (std::vector<int>{100, 115, 130, 145}));

    auto* panel = View()->SlidingPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetProgress(0);
    EXPECT_FLOAT_EQ(panel->SlideProgress().Value(), 0);
    EXPECT_FALSE(Shown(View()->GetParts().CatchText));
    // A progress beyond 1 is held at 1, which is above 0.96, so the catch line shows.
    panel->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(panel->SlideProgress().Value(), 1);
    EXPECT_TRUE(Shown(View()->GetParts().CatchText));
}

TEST_F(ProductDetailsSceneTest, ThePricesAboveTheRirAreRed_PreviewingOneDisablesTheBuy_TheWornSkinIgnoresClicks) {
    ASSERT_TRUE(EnterCollection());
    // 75 lies between the prices: it covers the level 2 skin but not the 400 of level 3, so both
    // colours appear.
    GiveRir(75);
    const auto ians = Designs(2);
    ASSERT_TRUE(OpenOn(ians[0]));
    ASSERT_TRUE(SkinsShown());
    auto& manager = Manager();
    const auto& widgets = manager.SkinWidgets();
    ASSERT_EQ(widgets.size(), 5u);
    // Looks the widget up with at(), so a skin without a widget fails the test instead of adding
    // an empty entry.
    const auto costColor = [&](ECardSkin skin) { return widgets.at(skin)->GetParts().SkinCostText.Get()->GetColor(); };
    EXPECT_EQ(costColor(ECardSkin::ANIMATION_LEVEL_3), (Platform::Color{1, 0, 0, 1})) << "400 Rir against 75";
    EXPECT_EQ(costColor(ECardSkin::ANIMATION_LEVEL_2), (Platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Shown(widgets.at(ECardSkin::ANIMATION_LEVEL_0)->GetParts().ActivePanel));
    EXPECT_FALSE(Shown(widgets.at(ECardSkin::ANIMATION_LEVEL_0)->GetParts().SkinCostPanel));
    EXPECT_TRUE(Shown(widgets.at(ECardSkin::PARALLAX)->GetParts().SkinCostPanel));
    EXPECT_FALSE(Shown(widgets.at(ECardSkin::ANIMATION_LEVEL_0)->GetParts().SkinTypePanel)) << "the static look has no type icon";

    // Clicking the skin the card already wears must do nothing: no preview opens and no selection
    // is sent to the server.
    manager.OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_0, DTO::TcgCommon::ECardSkinStatus::ENABLED, 0});
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(View()->GetParts().BigViewPanel));
    EXPECT_EQ(World.Count("CardSelectSkin"), 0u);

    manager.OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_3, DTO::TcgCommon::ECardSkinStatus::LOCKED, 400});
    // The buy button appears only when the preview has finished loading, so the test waits for it
    // before reading the panel.
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible(View()->GetParts().SkinBuyButton); }, 200));
    const auto& parts = View()->GetParts();
    EXPECT_TRUE(Visible(parts.BigViewPanel));
    EXPECT_FALSE(parts.SkinBuyButton.Get()->Interactable());
    EXPECT_TRUE(Visible(parts.NotEnoughCurrencyText));
    EXPECT_EQ(TextOf(parts.BuySkinCostText), "400");
    manager.OnSkinPreviewQuit();
    // Quitting ends the preview's task some frames later. Waiting for it keeps the check from
    // reading a half-closed panel.
    ASSERT_TRUE(Loop.RunUntil([&] { return manager.PreviewTask().IsCompleted(); }, 200));
    EXPECT_FALSE(Visible(parts.BigViewPanel));
}

TEST_F(ProductDetailsSceneTest, ALockedStaticSkinShowsItsBuyAtOnce_WithoutACopyTheBuyStaysDisabled) {
    ASSERT_TRUE(EnterCollection());
    GiveRir(75);
    // Prepared before the page opens, because the page asks for the skins then. The answer makes
    // the static look locked at 10 and the level 1 skin the worn one, the reverse of the usual
    // case.
    World.Server().Api().AnswerData("CardGetSkinStatus",
                                    boost::json::parse(R"({"cardGetSkinStatus":{"skins":[{"skin":"ANIMATION_LEVEL_0","status":"LOCKED","cost":10},)"
                                                       R"({"skin":"ANIMATION_LEVEL_1","status":"ENABLED","cost":0}]}})"));
    const auto ians = Designs(2);
    ASSERT_TRUE(OpenOn(ians[0]));
    ASSERT_TRUE(SkinsShown());
    EXPECT_EQ(Shown().Skin, ECardSkin::ANIMATION_LEVEL_1) << "the worn skin is the card's";
    // Cleared so that the check below sees only what the preview itself paints.
    World.Artworks.Painted.clear();
    Manager().OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_0, DTO::TcgCommon::ECardSkinStatus::LOCKED, 10});
    Loop.StepFrames(3);
    const auto& parts = View()->GetParts();
    EXPECT_TRUE(Visible(parts.SkinBuyButton));
    EXPECT_TRUE(parts.SkinBuyButton.Get()->Interactable());
    EXPECT_TRUE(World.Artworks.Painted.empty()) << "no video for the static look";
    Manager().OnSkinPreviewQuit();
    Loop.StepFrames(3);

    // Changes the live model, so the same click now meets a card without copies. The 75 Rir still
    // cover the price of 10, which is why the button is disabled but the currency text stays
    // hidden.
    Shown().Count = 0;
    Manager().OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_0, DTO::TcgCommon::ECardSkinStatus::LOCKED, 10});
    Loop.StepFrames(3);
    EXPECT_FALSE(parts.SkinBuyButton.Get()->Interactable()) << "no copy owned";
    EXPECT_FALSE(Visible(parts.NotEnoughCurrencyText));
}

// An animated skin's preview spins until its video is ready, though its artwork display goes on; a skin
// without a video on the server ends its spinner with the display.
TEST_F(ProductDetailsSceneTest, AnAnimatedSkinsPreviewSpinsUntilItsVideoIsReady_WithoutAVideoUntilTheDisplayEnds) {
    ASSERT_TRUE(EnterCollection());
    GiveRir(500);
    const auto ians = Designs(2);
    ASSERT_TRUE(OpenOn(ians[0]));
    ASSERT_TRUE(SkinsShown());
    auto& manager = Manager();
    const auto& parts = View()->GetParts();
    // Must be the very key the page waits for; with another one, inserting it into Ready below
    // would not end the spinner.
    const std::string key = World.Resolve<Core::Services::Video::VideosLibrary>().GetCardVideoKey(ians[0], 1, true);
    Videos.Remote = true;
    // Keeps the artwork display running, so that the end of the spinner can be put down to the
    // video alone.
    World.Artworks.Hold = true;
    manager.OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_1, DTO::TcgCommon::ECardSkinStatus::LOCKED, 100});
    Loop.StepFrames(5);
    EXPECT_TRUE(Visible(parts.SkinPreviewLoadingSpinner));
    EXPECT_FALSE(Visible(parts.SkinBuyButton));
    manager.OnVideoLazyDownloadProgress(0.125f);
    EXPECT_EQ(TextOf(parts.ProgressText), "12%");
    // The only thing that changes before the wait. The button appearing now proves that the
    // preview follows the video and not the display.
    Videos.Ready.insert(key);
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible(parts.SkinBuyButton); }, 20));
    EXPECT_FALSE(Visible(parts.SkinPreviewLoadingSpinner));
    EXPECT_EQ(TextOf(parts.ProgressText), "");
    EXPECT_TRUE(World.Artworks.Hold) << "the artwork display was still running";
    manager.OnSkinPreviewQuit();
    // Released before the wait, so that the held display cannot keep the preview's task from
    // ending.
    World.Artworks.Hold = false;
    ASSERT_TRUE(Loop.RunUntil([&] { return manager.PreviewTask().IsCompleted(); }, 200));

    // With no video on the server there is nothing to wait for but the display, so releasing Hold
    // is what ends the spinner this time.
    Videos.Remote = false;
    World.Artworks.Hold = true;
    manager.OnSkinStatusClick({ECardSkin::ANIMATION_LEVEL_2, DTO::TcgCommon::ECardSkinStatus::LOCKED, 100});
    Loop.StepFrames(5);
    EXPECT_TRUE(Visible(parts.SkinPreviewLoadingSpinner));
    World.Artworks.Hold = false;
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible(parts.SkinBuyButton); }, 20));
    EXPECT_FALSE(Visible(parts.SkinPreviewLoadingSpinner));
    manager.OnSkinPreviewQuit();
    ASSERT_TRUE(Loop.RunUntil([&] { return manager.PreviewTask().IsCompleted(); }, 200));
}

TEST_F(ProductDetailsSceneTest, APurchaseEndsSelectedPaintedAndRefetched_AFailedOneLeavesTheBigViewOpen) {
    ASSERT_TRUE(EnterCollection());
    GiveRir(75);
    const auto ians = Designs(2);
    ASSERT_TRUE(OpenOn(ians[0]));
    ASSERT_TRUE(SkinsShown());
    auto& manager = Manager();
    // The page has already asked for the skins once or more while opening, so the later count is
    // compared with this one.
    const auto fetches = World.Count("CardGetSkinStatus");

    // The failure comes first. Nothing may be selected, and the big view stays open so the player
    // can try again or quit.
    World.Server().Api().AnswerErrors("CardBuySkin", {"CARD_SKIN_CANNOT_BUY"});
    manager.OnSkinStatusClick({ECardSkin::PARALLAX, DTO::TcgCommon::ECardSkinStatus::LOCKED, 60});
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible(View()->GetParts().SkinBuyButton); }, 200));
    manager.OnSkinBuyClick();
    // The purchase runs in the skin task, so its end marks the end of the whole chain of requests,
    // whether it succeeds or fails.
    ASSERT_TRUE(Loop.RunUntil([&] { return manager.SkinTask().IsCompleted(); }, 400));
    EXPECT_TRUE(Visible(View()->GetParts().BigViewPanel));
    EXPECT_EQ(World.Count("CardSelectSkin"), 0u);
    EXPECT_EQ(Shown().Skin, ECardSkin::ANIMATION_LEVEL_0);
    manager.OnSkinPreviewQuit();
    Loop.StepFrames(3);

    World.Server().Api().AnswerData("CardBuySkin", boost::json::parse(R"({"cardBuySkin":{"success":true}})"));
    manager.OnSkinStatusClick({ECardSkin::PARALLAX, DTO::TcgCommon::ECardSkinStatus::LOCKED, 60});
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible(View()->GetParts().SkinBuyButton); }, 200));
    // Leaves only the paints caused by the purchase in the record.
    World.Artworks.PaintedCards.clear();
    manager.OnSkinBuyClick();
    ASSERT_TRUE(Loop.RunUntil([&] { return manager.SkinTask().IsCompleted(); }, 400));
    EXPECT_EQ(World.Sent("CardBuySkin").at("skin").as_string(), "PARALLAX");
    EXPECT_EQ(World.Sent("CardSelectSkin").at("skin").as_string(), "PARALLAX");
    // Exactly one more request: the purchase reads the skins again once, which is what moves the
    // active mark to the bought skin below.
    EXPECT_EQ(World.Count("CardGetSkinStatus"), fetches + 1);
    EXPECT_EQ(Shown().Skin, ECardSkin::PARALLAX);
    EXPECT_FALSE(Visible(View()->GetParts().BigViewPanel));
    EXPECT_TRUE(Shown(manager.SkinWidgets().at(ECardSkin::PARALLAX)->GetParts().ActivePanel));
    EXPECT_FALSE(Shown(manager.SkinWidgets().at(ECardSkin::ANIMATION_LEVEL_0)->GetParts().ActivePanel));
    EXPECT_EQ(World.Artworks.PaintedCards, (std::vector<std::string>{ians[0]})) << "the middle card is painted with the bought skin";
}

TEST_F(ProductDetailsSceneTest, ClaimingTheLoreGoldShowsTheText_AFailedClaimKeepsThePanel) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(2);
    for (const auto& design : *FromRoot<Collection::NewCollectionProductsService>().ProductsRx().Value()) {
        design.CardModel->Description = "Once upon a time";
        design.CardModel->ClaimableGoldFromLore = 40;
        // Built from the IAN, so the claim event and the request can be traced to the design they
        // were made for.
        design.CardModel->Uuid = "uuid-" + design.CardModel->IAN.value_or("");
    }
    ASSERT_TRUE(OpenOn(ians[0], Collection::ItemNavTab::Lore));
    const auto& parts = View()->GetParts();
    EXPECT_TRUE(Visible(parts.ClaimLorePanel));
    EXPECT_EQ(TextOf(parts.ClaimLoreCountText), "40");
    std::vector<std::string> claimed;
    // The handler writes to a local vector by reference, so the subscription is disposed of before
    // the test ends.
    auto subscription = Details().OnLoreClaimedEvent().Subscribe([&](const std::string& uuid) { claimed.push_back(uuid); });

    World.Server().Api().AnswerErrors("CardClaimGoldFromLore", {"CARD_LORE_ALREADY_CLAIMED"});
    Manager().OnClaimLore();
    // A failed claim raises no event that could be waited for, so the test gives it a fixed number
    // of frames.
    Loop.StepFrames(30);
    EXPECT_TRUE(Visible(parts.ClaimLorePanel));
    EXPECT_TRUE(claimed.empty());

    World.Server().Api().AnswerData("CardClaimGoldFromLore", boost::json::parse(R"({"cardClaimGoldFromLore":{"goldCount":40}})"));
    Manager().OnClaimLore();
    ASSERT_TRUE(Loop.RunUntil([&] { return !claimed.empty(); }, 400));
    EXPECT_EQ(claimed, (std::vector<std::string>{"uuid-" + ians[0]}));
    EXPECT_EQ(World.Sent("CardClaimGoldFromLore").at("cardUuid").as_string(), "uuid-" + ians[0]);
    EXPECT_FALSE(Visible(parts.ClaimLorePanel));
    EXPECT_TRUE(Visible(parts.ClaimLoreText));
    EXPECT_EQ(TextOf(parts.ClaimLoreText), "Once upon a time");
    // With its gold gone the design counts as claimed, so the text stays when the lore is worked
    // out again.
    EXPECT_FALSE(Shown().ClaimableGoldFromLore.has_value());
    subscription.Dispose();
}

TEST_F(ProductDetailsSceneTest, AnAwakeningReloadsTheDesignsFromTheServerOnTheCreatedOne) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    ASSERT_TRUE(OpenOn(ians[0]));
    // Opening the page may have fetched the stacks already; the count here separates those
    // requests from the one the awakening causes.
    const auto fetches = World.Count("CardBattleStackFindMany");
    const auto destroyed = Details().AllProducts()[0]->CardModel;
    const auto created = Details().AllProducts()[1]->CardModel;
    World.Resolve<Core::Services::Craft::CraftService>().NotifyCardAwakening(destroyed, created);
    // Checked before the loop is stepped, so the change cannot come from a server answer.
    EXPECT_EQ(CurrentIan(), ians[1]) << "the created design is current before any answer";
    // The finished task alone proves nothing, since the one from opening the page may still be
    // there and complete. The higher request count shows that a new fetch has been made.
    ASSERT_TRUE(Loop.RunUntil([&] { return Manager().FetchTask().IsCompleted() && World.Count("CardBattleStackFindMany") > fetches; }, 600));
    EXPECT_FALSE(Details().ShouldRefreshCurrentProduct);
    EXPECT_EQ(World.Count("CardBattleStackFindMany"), fetches + 1);
}

// A release during a drag locks the pager; only the newest release's wait ends the lock, on the middle panel.
TEST_F(ProductDetailsSceneTest, AReleaseDuringADragLocksThePagerUntilTheNewestWaitEnds) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_TRUE(OpenOn(ians[2]));
    auto& swiper = *View()->Swiper();
    const auto* touch = dynamic_cast<const Platform::RectTransform*>(&swiper.GetGameObject().GetTransform());
    ASSERT_NE(touch, nullptr);
    const auto corners = touch->GetWorldCorners();
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    // A slow, short drag: released without turning a page.
    Platform::TestInput::PointerDown(0, centre);
    Loop.Step();
    // Four moves of 8 pixels make 32 in all, spread over 80 frames, so the release has neither the
    // distance nor the speed to turn the page.
    for (int i = 1; i <= 4; ++i) {
        Platform::TestInput::PointerMove(0, {centre.x + 8.0f * static_cast<float>(i), centre.y});
        Loop.StepFrames(20);
    }
    Platform::TestInput::PointerUp(0, {centre.x + 32.0f, centre.y});
    Loop.Step();
    EXPECT_TRUE(swiper.SwipeLocked) << "the release during the drag locks the pager";
    Loop.StepSeconds(0.3);
    // A second release 0.3 seconds after the first starts a wait of its own and cancels the one
    // still running.
    Manager().OnUpDuringSwipeEvent();
    Loop.StepSeconds(0.3);
    // By now 0.6 seconds have passed since the first release but only 0.3 since the second, so the
    // lock must still hold.
    EXPECT_TRUE(swiper.SwipeLocked) << "the older wait, cancelled, does not end the newer lock";
    ASSERT_TRUE(Loop.RunUntil([&] { return Manager().SwapLockTask().IsCompleted(); }, 60));
    EXPECT_FALSE(swiper.SwipeLocked);
    // Page 3 is the middle one of the seven panels, so the pager has come to rest where it started
    // and the design is unchanged.
    EXPECT_EQ(swiper.CurrentPage(), 3);
    EXPECT_EQ(CurrentIan(), ians[2]);
}

// The pager's cards carry their design's first rune in the runes' help box; a card without runes leaves it.
TEST_F(ProductDetailsSceneTest, APagerCardsRuneTooltipNamesTheFirstRuneAndItsLevel) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    auto& products = *FromRoot<Collection::NewCollectionProductsService>().ProductsRx().Value();
    // Two runes are given so that the check can tell the first from the second: the box must name
    // the mage rune at level 2 and leave the other out.
    products[1].CardModel->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(std::vector<Core::Services::Cards::RuneModel>{
        {DTO::TcgCommon::ECardRune::MAGE, 2}, {DTO::TcgCommon::ECardRune::LOOT, 1}});
    products[0].CardModel->Runes = nullptr;
    ASSERT_TRUE(OpenOn(ians[1]));
    // Walks from the card to its runes, their tooltip and its text, inactive objects included. The
    // fallback text tells a card without a tooltip from one whose tooltip is empty.
    const auto tooltipText = [](Core::Services::Cards::NewCardUIDisplayer* view) -> std::string {
        auto* runes = view ? view->GetGameObject().GetComponentInChildren<Core::Services::Cards::RunesDisplayerUI>(true) : nullptr;
        auto* tooltip = runes ? runes->GetGameObject().GetComponentInChildren<Core::Scenes::Common::Tooltip>(true) : nullptr;
        auto* text = tooltip ? tooltip->GetGameObject().GetComponentInChildren<Platform::Text>(true) : nullptr;
        return text ? text->GetText() : "no tooltip";
    };
    const auto& texts = World.Cards.Localization;
    // The expected text is put together from the same localisation entries, so a change of wording
    // in the catalogue does not break the test, while the order and the markup are still checked.
    EXPECT_EQ(tooltipText(View()->MiddleDisplayer()), "<color=#0DDDF0><b>" + texts.Get("card-details/blast", {"Mage", "2"}) + "</b></color>\n" +
                                                          texts.Get("entity/rune/mage/description/level-2"));
    // View 2 lies one place left of the middle and shows design 0, whose runes were set to null.
    EXPECT_EQ(tooltipText(View()->CardDisplayer()[2]), "") << "the design before has no runes";
}

// The sliding panel sits beside the pager here: rising or falling, it leaves the pager's cards whole inside their area.
TEST_F(ProductDetailsSceneTest, TheSlidingPanelBesideThePagerLeavesItsCardsInsideTheirArea) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(5);
    ASSERT_TRUE(OpenOn(ians[2]));
    const auto& parts = View()->GetParts();
    auto& area = *parts.SwiperRect.Get();
    // The height with the panel at rest. Both ends of the slide must leave it unchanged, as the
    // pager would otherwise shrink its cards or cut them off.
    const float before = area.GetRect().height;
    View()->SlidingPanel()->SetProgress(0);
    Loop.StepFrames(2);
    EXPECT_FLOAT_EQ(area.GetRect().height, before);
    const auto pager = area.GetWorldCorners();
    // Compares heights this time: the middle card and its two neighbours must stay between the
    // lower and upper edge of the pager, give or take one unit.
    for (int k : {2, 3, 4}) {
        auto* card = View()->CardDisplayer()[static_cast<size_t>(k)];
        const auto corners = dynamic_cast<const Platform::RectTransform&>(card->GetTransform()).GetWorldCorners();
        EXPECT_GE(corners[0].y, pager[0].y - 1) << k;
        EXPECT_LE(corners[2].y, pager[2].y + 1) << k;
    }
    View()->SlidingPanel()->SetProgress(1);
    Loop.StepFrames(2);
    EXPECT_FLOAT_EQ(area.GetRect().height, before);
}

// A sprite request for a design whose sprites another request is loading waits for that load: it takes
// its entry, or loads once itself when the other load was cancelled and left none.
TEST_F(ProductDetailsSceneTest, ASecondSpriteRequestWaitsForTheFirst_TakingItsEntryOrLoadingOnceItselfAfterACancel) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = Designs(3);
    ASSERT_TRUE(OpenOn(ians[1]));
    auto& manager = Manager();
    auto& artworks = World.Artworks;
    // Copies the product and its model before renaming it, so the page's own design keeps its IAN.
    // The IANs used here are not in the page's list, so the loads counted for them come from this
    // test alone.
    auto design = [&](const std::string& ian) {
        auto product = std::make_shared<Collection::ProductCardModel>(*Details().AllProducts()[0]);
        product->CardModel = Core::Services::Cards::CardModelUtils::Clone(product->CardModel);
        product->CardModel->IAN = ian;
        return product;
    };
    auto loadsOf = [&](const std::string& ian) { return std::count(artworks.SpriteLoads.begin(), artworks.SpriteLoads.end(), ian); };

    // Keeps each sprite load pending, which makes the two requests overlap for certain.
    artworks.HoldSprites = true;
    const auto shared = design("S01T01199000A");
    auto first = manager.GetCardSprites(shared, {});
    auto second = manager.GetCardSprites(shared, {});
    Loop.StepFrames(3);
    EXPECT_TRUE(first.IsPending() && second.IsPending());
    // Both requests are pending but one load was started, which shows that the second waits
    // instead of loading again.
    EXPECT_EQ(loadsOf("S01T01199000A"), 1);
    artworks.HoldSprites = false;
    ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 20));
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_EQ(loadsOf("S01T01199000A"), 1) << "the waiting request took the first one's entry";
    EXPECT_TRUE(manager.HasSprites("S01T01199000A"));

    artworks.HoldSprites = true;
    const auto dropped = design("S01T01199100A");
    Platform::CancellationTokenSource cancelled;
    // Only the first request gets the token, so cancelling it must not reach the one that waits
    // behind it.
    auto abandoned = manager.GetCardSprites(dropped, cancelled.Token());
    auto waiting = manager.GetCardSprites(dropped, {});
    Loop.StepFrames(3);
    cancelled.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return abandoned.IsCompleted(); }, 20));
    // A cancelled load leaves no entry, so the waiting request finds nothing to take and has to
    // load for itself.
    EXPECT_FALSE(manager.HasSprites("S01T01199100A"));
    // One load from the abandoned request and one from the waiting one. Sprites are still held, so
    // the second load has started but cannot have finished.
    ASSERT_TRUE(Loop.RunUntil([&] { return loadsOf("S01T01199100A") == 2; }, 20)) << "the waiting request loads once itself";
    EXPECT_TRUE(waiting.IsPending());
    artworks.HoldSprites = false;
    ASSERT_TRUE(Loop.RunUntil([&] { return waiting.IsCompleted(); }, 20));
    EXPECT_TRUE(waiting.IsSucceeded());
    // The count stays at 2 after the release: the waiting request does not load a further time
    // once its own load is done.
    EXPECT_EQ(loadsOf("S01T01199100A"), 2);
    EXPECT_TRUE(manager.HasSprites("S01T01199100A"));
}

// The shipped catalogue's first set, the designs the stand-in's player owns: six standard, two alternative
// and a combo, one of the alternative ones without a grade-A variant.
class ShippedSetDetailsTest : public ProductDetailsSceneTest {
protected:
    // Hands the base fixture the shipped data folder instead of the small test catalogue; the rest
    // of the set-up is the same.
    ShippedSetDetailsTest() : ProductDetailsSceneTest(VMR::Tests::SourceDir() + "/data") {}

    std::vector<std::string> FirstSet() {
        std::vector<Collection::ProductCardModel> list;
        std::vector<std::string> ians;
        const auto& catalogue = World.Cards.Catalogs;
        for (const auto& ian : catalogue.GetCardsFromSeason(1)) {
            const auto* card = catalogue.GetCard(ian);
            // Gives null for a card of another set and for one that the catalogue does not know.
            // Both are skipped, so the list holds cards of season 1, set 1 only.
            auto model = card && card->Set == 1 ? World.Cards.Cards->Create(ian) : nullptr;
            if (!model) continue;
            model->Count = 1;
            model->IsFoil = false;
            // The shipped variants are of rank 1.
            model->Rank = 1;
            // Collected in step with the products, so entry i of the result names product i.
            ians.push_back(ian);
            Collection::ProductCardModel product;
            product.CardModel = model;
            list.push_back(std::move(product));
        }
        ShowInFirstSet(std::move(list));
        return ians;
    }
    // The grade and power of each card painted into the power list.
    std::vector<std::pair<DTO::TcgCommon::CardGrade, int>> PowerList() {
        // Keeps the paints whose view belongs to the power list, which leaves out those of the
        // pager. Views and models are matched by position, so a caller must clear both records
        // together. The result follows the order of painting.
        const auto views = FromPage<Collection::Branches::ProductDetails::ProductDetailsPowerListSectionController>().Displayers();
        std::vector<std::pair<DTO::TcgCommon::CardGrade, int>> shown;
        const auto& artworks = World.Artworks;
        for (size_t i = 0; i < artworks.PaintedModels.size(); ++i)
            if (artworks.PaintedModels[i] && std::find(views.begin(), views.end(), artworks.PaintedViews[i]) != views.end())
                shown.emplace_back(artworks.PaintedModels[i]->Grade.value_or(DTO::TcgCommon::CardGrade{}), artworks.PaintedModels[i]->BasePower);
        return shown;
    }
};

TEST_F(ShippedSetDetailsTest, AnAwakenedDesignListsItsGradesByVariant_SkippingTheGradeItsCatalogueLacks) {
    ASSERT_TRUE(EnterCollection());
    const auto ians = FirstSet();
    // Guards the premise of the cases below: the set must hold its nine designs, or the IANs
    // looked up next may not be there.
    ASSERT_EQ(ians.size(), 9u);
    using enum DTO::TcgCommon::CardGrade;
    struct Case {
        const char* ian;
        std::vector<std::pair<DTO::TcgCommon::CardGrade, int>> grades;
    };
    // In both rows B lies 10 above C and S 40 above it. The second design has no A variant, so the
    // list goes from 100 straight to 130 and leaves no gap or empty card.
    for (const Case& c : {Case{"1020110001003", {{C, 51}, {B, 61}, {A, 76}, {S, 91}}}, Case{"1020110005002", {{C, 90}, {B, 100}, {S, 130}}}}) {
        SCOPED_TRACE(c.ian);
        // Both records are cleared before the page opens, so the power list of the previous design
        // does not count for this one.
        World.Artworks.PaintedModels.clear();
        World.Artworks.PaintedViews.clear();
        ASSERT_TRUE(OpenOn(c.ian));
        EXPECT_EQ(PowerList(), c.grades);
        Details().Close();
        // Waits until the page is really gone. Otherwise the next OpenOn could find the old page
        // still loaded and take it for the new one.
        ASSERT_TRUE(Loop.RunUntil([&] { return View() == nullptr && !Nav().IsBusy(); }, 2000));
    }
}

}  // namespace
