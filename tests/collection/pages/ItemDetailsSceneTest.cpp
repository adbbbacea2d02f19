#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/LockCardService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/decks/DecksWorld.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/item/ConvertItemManager.h"
#include "collection/pages/item/ItemConvertPopupUIController.h"
#include "collection/pages/item/ItemDetailsManager.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftController.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutHeaderModel.h"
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
#include "platform/loop/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "shop/NewShopService.h"
#include "shop/purchase/TokenRateNetService.h"
#include "standin/GraphQLEndpoint.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"
#include "systems/device/PlatformSystem.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/URLUtils.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintConsts.h"
#include "wallet/MintNetService.h"
#include "wallet/VmrTokenService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Item = Collection::Branches::ItemDetails;
using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::CardRarity;
using Core::Services::Blockchain::TokenAccountInfo;
using Core::Services::Blockchain::TokenAmount;

// Opening the shop does nothing, so a callback that leads there leaves the page where it is. The
// empty Inject list tells the container that there is nothing to resolve for it.
class ItemShop final : public Core::Services::Shop::NewShopService {
public:
    using Inject = Platform::Deps<>;
    void OpenShop() override {}
};

// Records the address instead of opening a page. The separate parameters are dropped, so a test
// sees only what is in the address itself.
class ItemPortal final : public Core::Services::WebView::WebViewService {
public:
    using Inject = Platform::Deps<>;
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override { Opened.push_back(url); }
    std::vector<std::string> Opened;
};

// The token account as the test sets it, and a delegation that is always settled.
class ItemTokens final : public Core::Services::Blockchain::VmrTokenService {
public:
    using Inject = Platform::Deps<>;
    // The base class asks for seven lazily resolved services. All get the unused container, which
    // works as long as none of them is asked for; the overrides below use nothing but this class's
    // own two fields.
    ItemTokens()
        : VmrTokenService(Platform::Lazy<Core::Services::User::UserService>(Tests::UnusedContainer()),
                          Platform::Lazy<Core::Services::Localization::LocalizationService>(Tests::UnusedContainer()),
                          Platform::Lazy<Core::Scenes::Context::Popup::PopupService>(Tests::UnusedContainer()),
                          Platform::Lazy<Core::Scenes::Transition::Loading::LoadingService>(Tests::UnusedContainer()),
                          Platform::Lazy<Core::Services::WebView::WebViewService>(Tests::UnusedContainer()),
                          Platform::Lazy<Core::Services::Solana::ChainConfig>(Tests::UnusedContainer()),
                          Platform::Lazy<Core::Systems::Network::NetworkConfig>(Tests::UnusedContainer())) {}
    // Left empty, together with Dispose, so that the base class's versions do not run.
    void Initialize() override {}
    void Dispose() override {}
    Platform::ReadOnlyReactiveProperty<AccountPtr> VmrTokenAccountInfoRx() const override { return Account.AsReadOnly(); }
    Platform::Task<bool> AskTokenDelegationAsync(TokenAmount amount, Platform::CancellationToken) override {
        Asked.push_back(amount);
        co_return true;
    }
    Platform::ReactiveProperty<AccountPtr> Account;
    std::vector<TokenAmount> Asked;
};

// The card texts and those of the page and its popups, so that a missing lookup shows as a difference.
const std::string ITEM_TEXTS = VMR::Tests::CARD_TEXTS.substr(0, VMR::Tests::CARD_TEXTS.rfind('}')) + R"(,
    "cards-template/blockchain-state/non-mintable": "Non-mintable", "cards-template/blockchain-state/frozen": "Frozen",
    "cards-template/blockchain-state/physical": "Physical", "cards-template/blockchain-state/minted": "Minted",
    "common/time/day-short": "d", "common/time/hour-short": "h", "mint/new-rate": "New rate in {0}", "mint/mint": "Mint",
    "mint/redirection": "Mint it?", "mint/confirm/free-mint": "Use a free mint?", "mint/not-enough-currency-warning": "Not enough",
    "mint/too-many-attempt": "Too long", "common/warning": "Warning", "common/cancel": "Cancel", "common/continue": "Continue",
    "shop/go-to-shop": "To the shop", "common/redirection/portal": "To the portal", "collection/card-details/lock": "Lock",
    "collection/card-details/convert": "Mint", "collection/card-details/market": "Market", "collection/card-details/shred": "Shred",
    "collection/card-details/craft": "Craft"})";

// Reads the whole file at once. A file that cannot be opened gives an empty text, which the JSON
// parser then rejects.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One owned copy's page over the collection root, against the stand-in.
class ItemDetailsSceneTest : public ::testing::Test {
protected:
    // Ends with the root scene registered but not yet pushed. Signing in and pushing are left to
    // EnterCollection, so that a test can first install a clock or open a display.
    ItemDetailsSceneTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        // The expected addresses are built from these links, so they are loaded before any test
        // compares against them.
        Core::Utils::URLUtils::Load(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Cards::LockCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.Bind<Core::Scenes::Main::NewShop::Services::Network::TokenRateNetService>().AsSingle();
        // Bound as an instance, like the portal below, so that the object a test sets or reads is
        // the one the page uses.
        app.Bind<Core::Services::Blockchain::VmrTokenService>().FromInstance(Tokens);
        app.Bind<Core::Services::Shop::NewShopService>().To<ItemShop>();
        app.Bind<Core::Services::WebView::WebViewService>().FromInstance(Portal);
        // Turned on before the start, since the expected shred buttons and the tap on one depend
        // on it.
        World.Cards.Extras->Info.Infos.ShredEnabled = true;
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    // The system clock is static and one test replaces it, so it is put back first; otherwise the
    // next test would run on a fixed time. The rest follows the construction in reverse, and the
    // scenes end up with the shell's container again.
    ~ItemDetailsSceneTest() override {
        Platform::SystemClock::Set(nullptr);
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
    // Gives null until the page's scene is loaded, which is what OpenOn waits on. View, Manager
    // and Popup dereference the result, so they may be called only while the page is open.
    template <class T>
    T* FromPage() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<T>() : nullptr;
    }
    Collection::ItemDetailsService& Items() { return FromRoot<Collection::ItemDetailsService>(); }
    Item::ItemDetailsUIController& View() { return *FromPage<Item::ItemDetailsUIController>(); }
    const Item::ItemDetailsUIController::Parts& Parts() { return View().GetParts(); }
    Item::ItemDetailsManager& Manager() { return *FromPage<Item::ItemDetailsManager>(); }
    Item::ItemConvertPopupUIController& Popup() { return *FromPage<Item::ItemConvertPopupUIController>(); }
    Core::Services::Layout::LayoutService& Layout() { return World.App.Resolve<Core::Services::Layout::LayoutService>(); }
    // The cast holds because the constructor bound this double to the popup interface.
    VMR::Tests::RecordingPopupService& Popups() {
        return static_cast<VMR::Tests::RecordingPopupService&>(World.App.Resolve<Core::Scenes::Context::Popup::PopupService>());
    }
    // An empty string stands for no scene at all, so comparing the result with a scene name needs
    // no extra check.
    std::string Top() {
        const auto scenes = FromRoot<Collection::NewCollectionNavigationService>().MainScenes();
        return scenes.empty() ? std::string() : scenes.front();
    }

    // Asks whether the object is active in its hierarchy, not whether it lies on the screen or is
    // covered by something else. A handle that points to nothing counts as not visible.
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            return found && found->ActiveInHierarchy();
        else
            return found && found->GetGameObject().ActiveInHierarchy();
    }
    // The question mark tells a missing text from an empty one. Several tests wait for the price
    // text to stop being empty, and a text that does not exist would otherwise look the same.
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    // Sends a tap through the input system at the middle of the rectangle, instead of calling a
    // handler, and steps one frame so that it is processed. The assertion returns from this helper
    // only, so the calling test goes on after a failure.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }
    template <class T>
    void Tap(const Platform::Handle<T>& part) {
        ASSERT_NE(part.Get(), nullptr);
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            Tap(*part.Get());
        else
            Tap(part.Get()->GetGameObject());
    }

    // Returns false instead of asserting, so the test can stop by itself through ASSERT_TRUE.
    // Navigation has to be idle before the page can be opened on top.
    bool EnterCollection() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }
    // An owned copy of a catalogue card the stand-in knows.
    std::shared_ptr<Core::Services::Cards::CardModel> Copy(BlockchainState state, int season = 4) {
        std::shared_ptr<Core::Services::Cards::CardModel> card;
        // Takes the first owned card whose catalogue id can be turned into a model and skips those
        // that cannot.
        for (const auto& owned : World.Server().Owned().Cards())
            if ((card = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        EXPECT_NE(card, nullptr);
        if (!card) return card;
        // Works on a clone, so the values written below do not reach the object that Create
        // returned.
        card = Core::Services::Cards::CardModelUtils::Clone(card);
        // A new uuid for each call, copy-1, copy-2 and so on, keeps several copies within one test
        // apart.
        card->Uuid = "copy-" + std::to_string(++_copies);
        card->OwnerUuid = "user-dev";
        card->Id = 7;
        card->Name = "Ember Fox";
        card->Title = "of the Ashes";
        card->BlockchainState = state;
        card->Season = season;
        // From here on the values describe an ordinary copy: rare, standard, craftable, unlocked,
        // of rank 1 and without a number. A test changes only what it is about, such as the rarity
        // or the numbering.
        card->Rarity = CardRarity::RARE;
        card->Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
        card->IsCraftable = true;
        card->IsLocked = false;
        card->Rank = 1;
        card->Numbering = 0;
        return card;
    }
    // Waits until the page's container can be resolved and navigation is idle, because the helpers
    // above need both. A test that asks for the craft tab gets the page with that view already
    // chosen.
    bool OpenOn(const std::shared_ptr<Core::Services::Cards::CardModel>& card, bool craftTab = false) {
        Items().Open(card, craftTab, false);
        if (!Loop.RunUntil([&] { return FromPage<Item::ItemDetailsManager>() != nullptr && !Nav().IsBusy(); }, 2000)) return false;
        Loop.StepFrames(2);
        return true;
    }
    // The stand-in's card read back after a mint, as this copy on the chain.
    void AnswerMintedCard(const std::string& uuid, const std::string& nftId, int numbering) {
        auto document = boost::json::parse(ReadFile(VMR::Tests::SourceDir() + "/standin/fixtures/api/graphql/CardFindByUuid.json"));
        auto& card = document.at("data").at("cardFindByUuid").as_object();
        card["uuid"] = uuid;
        card["nftId"] = nftId;
        card["numbering"] = numbering;
        card["blockchainState"] = "MINTED";
        World.Server().Api().AnswerOnce("CardFindByUuid", boost::json::serialize(document));
    }
    // The token price is given twice: the formatted text is what the popup shows, the deci9 string
    // is the amount compared with the balance. The server's own verdict on the currencies is true
    // in each preview, yet tests expect warnings, so the page has to judge by what the user holds.
    static std::string Preview(int freeMint, const char* tokenFormatted, const char* tokenDeci9, int stones, int gems) {
        boost::json::object preview{{"priceInVmrTokenFormated", tokenFormatted}, {"priceInVmrTokenDeci9", tokenDeci9},
                                    {"priceInFreeMint", freeMint},           {"priceInFreeGems", gems},
                                    {"priceInEternalStones", stones},        {"hasEnoughCurrencies", true},
                                    {"vmrValueTimestamp", "2026-12-28T12:00:00Z"}};
        return boost::json::serialize(boost::json::object{{"data", boost::json::object{{"cardMintPreview", preview}}}});
    }
    // Publishes a changed copy of the user rather than editing the current one, so subscribers get
    // a new value. There must be a current user already, which is why the tests call it after
    // EnterCollection.
    void SetHoldings(int freeMints, int stones) {
        auto user = std::make_shared<Core::Models::UserModel>(*World.Cards.User.CurrentUserRx().Value());
        user->FreeMintCount = freeMints;
        user->CraftingStonesEternal = stones;
        World.Cards.User.SetUser(user);
    }

    int _copies = 0;
    // The portal and the tokens are declared before World, whose container refers to them, so they
    // are destroyed after it.
    ItemPortal Portal;
    ItemTokens Tokens;
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop, "complete", ITEM_TEXTS};
    VMR::Tests::LogCapture Log;
};

// Opens the page once and then swaps the copy row by row, so a block left over from the previous
// state would be noticed. Copies that are minted or about to be show two currencies in the header,
// all others four. A mintable copy carries the same state name as one that is not mintable, but
// its craft panel is locked.
TEST_F(ItemDetailsSceneTest, EachChainStateShowsItsBlocksButtonsAndHeader) {
    ASSERT_TRUE(EnterCollection());
    using enum Core::Services::Layout::LayoutHeaderCurrency;
    using Currencies = std::vector<Core::Services::Layout::LayoutHeaderCurrency>;
    struct Case {
        BlockchainState state;
        int season;
        CardRarity rarity;
        const char* stateName;
        bool convert, market, shred, web3, craftLocked;
        Currencies header;
    };
    const Case cases[] = {
        {BlockchainState::MINTABLE, 3, CardRarity::RARE, "NON-MINTABLE", false, true, true, false, true, {Rir, StaticStones, EternalStones, Vudoru}},
        {BlockchainState::MINTABLE, 4, CardRarity::RARE, "NON-MINTABLE", true, true, true, false, true, {Rir, StaticStones, EternalStones, Vudoru}},
        {BlockchainState::NOT_MINTABLE, 4, CardRarity::RARE, "NON-MINTABLE", true, true, true, false, false, {Rir, StaticStones, EternalStones, Vudoru}},
        {BlockchainState::FROZEN, 4, CardRarity::RARE, "FROZEN", false, false, false, true, true, {Rir, StaticStones, EternalStones, Vudoru}},
        {BlockchainState::PHYSICAL, 4, CardRarity::RARE, "PHYSICAL", false, true, false, true, true, {Rir, StaticStones, EternalStones, Vudoru}},
        {BlockchainState::MINTED, 4, CardRarity::EXCLUSIVE, "MINTED", false, true, true, true, true, {EternalStones, Vudoru}},
        {BlockchainState::PENDING_MINT, 4, CardRarity::RARE, "MINTED", false, true, true, false, false, {EternalStones, Vudoru}},
    };
    auto first = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(first));
    for (const auto& c : cases) {
        auto card = Copy(c.state, c.season);
        card->Rarity = c.rarity;
        card->Numbering = 12;
        Items().RefreshItem(card);
        Loop.Step();
        const std::string label = std::string(c.stateName) + " season " + std::to_string(c.season);
        EXPECT_EQ(Visible(Parts().ConvertContainer), c.convert) << label;
        // Off-chain states leave the market button as the previous copy left it.
        if (c.state != BlockchainState::MINTABLE && c.state != BlockchainState::NOT_MINTABLE) {
            EXPECT_EQ(Visible(Parts().MarketButton), c.market) << label;
        }
        EXPECT_EQ(Visible(Parts().ShredButton), c.shred) << label;
        EXPECT_EQ(Visible(Parts().Web3Container), c.web3) << label;
        EXPECT_EQ(Visible(Parts().CraftLockPanel), c.craftLocked) << label;
        EXPECT_EQ(TextOf(Parts().BlockchainStateName), c.stateName) << label;
        const auto header = Layout().Header().Value();
        ASSERT_NE(header, nullptr) << label;
        // A header without a list is compared as an empty one, which matches none of the rows and
        // therefore fails.
        EXPECT_EQ(header->VisibleCurrencies.value_or(Currencies{}), c.header) << label;
    }
    // The name is set in capitals on the page while the title keeps its own case.
    EXPECT_EQ(TextOf(Parts().CardName), "EMBER FOX");
    EXPECT_EQ(TextOf(Parts().CardTitle), "of the Ashes");
    EXPECT_EQ(TextOf(Parts().CardNumero), "7/") << "opened from the global list, without a set";
    EXPECT_EQ(TextOf(Parts().Web3Numbering), "Numbering: <color=#0DE1F4><b>#12</b></color>");
}

// A set is opened first because the total beside the number comes from it: card 7 in a set of 120
// reads 7/120. Without an open set nothing follows the slash.
TEST_F(ItemDetailsSceneTest, RankFillsItsCircle_TheNumberCountsTheOpenSet) {
    ASSERT_TRUE(EnterCollection());
    auto set = std::make_shared<Collection::NewCollectionSetModel>();
    set->CardsMaxCount = 120;
    FromRoot<Collection::NewCollectionProductsService>().OpenSerie(set);
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() == C::NEW_COLLECTION_PRODUCTS_SCENE && !Nav().IsBusy(); }, 2000));
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    EXPECT_FLOAT_EQ(Parts().RankCircle.Get()->FillAmount(), 0.0f);
    EXPECT_EQ(TextOf(Parts().Rank), "1");
    card->Rank = 5;
    // The pointer is the same as before and only the rank inside has changed, so the refresh must
    // reach the view even for an equal pointer. Rank 5 fills the circle completely.
    Items().RefreshItem(card);
    Loop.Step();
    EXPECT_FLOAT_EQ(Parts().RankCircle.Get()->FillAmount(), 1.0f);
    EXPECT_EQ(TextOf(Parts().Rank), "5");
    EXPECT_EQ(TextOf(Parts().CardNumero), "7/120");
}

// At 22:00 UTC the two offsets fall on different local days: 14:00 on the 29th with -8 hours,
// 07:00 on the 30th with +9. The text must not change between them, as the span is taken in UTC.
TEST_F(ItemDetailsSceneTest, TheNumberingCountdownIsTheSameInEveryTimeZone) {
    using namespace std::chrono;
    const sys_time<seconds> now = sys_days{year{2026} / 12 / 29} + hours{22};
    auto clock = std::make_shared<Platform::ManualSystemClock>(now, hours{-8});
    // Installed before the page opens, because the text is already worked out at the opening.
    Platform::SystemClock::Set(clock);
    ASSERT_TRUE(EnterCollection());
    auto card = Copy(BlockchainState::MINTED);
    card->NftID = "nft-1";
    // The copy has no number yet, so the page shows the time left instead. The ten minutes are cut
    // off, which leaves one day and three hours.
    card->NumberingDate = time_point_cast<Core::Utils::Ticks>(now + days{1} + hours{3} + minutes{10});
    ASSERT_TRUE(OpenOn(card));
    const std::string pacific = TextOf(Parts().Web3Numbering);
    EXPECT_NE(pacific.find("<b>1"), std::string::npos) << pacific;
    EXPECT_NE(pacific.find(" 3"), std::string::npos) << pacific;
    clock->SetOffset(hours{9});
    Items().RefreshItem(card);
    Loop.Step();
    EXPECT_EQ(TextOf(Parts().Web3Numbering), pacific);
    // Past its date the span shows negative, as computed.
    clock->SetUtc(now + days{3});
    // The clock is now three days past the start, so the span is 1d 3h 10m less 3d, or -1d 20h
    // 50m. Cut toward zero, the days read -1.
    Items().RefreshItem(card);
    Loop.Step();
    EXPECT_NE(TextOf(Parts().Web3Numbering).find("<b>-1"), std::string::npos) << TextOf(Parts().Web3Numbering);
    EXPECT_FALSE(Visible(Parts().NumberingChronoIcon));
}

// The same click does two things, depending on the view. In the craft view it leads back to the
// details without navigating; in the details it closes the page, and the service lets go of the
// copy.
TEST_F(ItemDetailsSceneTest, QuitFromCraftReturnsToTheDetails_ThenQuitClosesThePage) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenOn(Copy(BlockchainState::NOT_MINTABLE)));
    auto& craft = *FromPage<Core::Scenes::Main::Craft::Scene::CraftController>();
    Tap(Parts().CraftButton);
    EXPECT_EQ(Manager().CurrentView(), Item::ItemDetailsView::Craft);
    EXPECT_TRUE(Visible(Platform::Handle<Platform::GameObject>(craft.CraftGlobalContainer())));
    EXPECT_FALSE(Visible(Parts().RootSceneObject));
    EXPECT_FALSE(Visible(Parts().PendingMintPopup));
    Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    Loop.Step();
    EXPECT_EQ(Manager().CurrentView(), Item::ItemDetailsView::CardDetails);
    EXPECT_TRUE(Visible(Parts().RootSceneObject));
    EXPECT_FALSE(Visible(Platform::Handle<Platform::GameObject>(craft.CraftGlobalContainer())));
    // The page is still on top, so the first quit changed the view and did not navigate.
    EXPECT_EQ(Top(), std::string(C::NEW_COLLECTION_ITEM_DETAILS_SCENE));
    Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() != C::NEW_COLLECTION_ITEM_DETAILS_SCENE && !Nav().IsBusy(); }, 2000));
    EXPECT_EQ(Items().CurrentItemRx().Value(), nullptr);
}

// A copy whose mint is pending does not get the ordinary craft view but a popup over it, and
// cancelling that leads back to the details.
TEST_F(ItemDetailsSceneTest, APendingMintCopyOpenedOnTheCraftTabShowsItsPopup_CancelReturnsToTheDetails) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenOn(Copy(BlockchainState::PENDING_MINT), true));
    EXPECT_EQ(Manager().CurrentView(), Item::ItemDetailsView::Craft);
    EXPECT_TRUE(Visible(Parts().PendingMintPopup));
    // The page has already read the flag while opening, so asking once more gives false, and a
    // later opening is not sent to the craft tab by it.
    EXPECT_FALSE(Items().ConsumeForceOpenOnCraftTab()) << "the flag is read once";
    Tap(Parts().PendingMintCancelButton);
    EXPECT_EQ(Manager().CurrentView(), Item::ItemDetailsView::CardDetails);
    EXPECT_FALSE(Visible(Parts().PendingMintPopup));
    EXPECT_TRUE(Visible(Parts().RootSceneObject));
}

// The page shows the lock before the server has answered. A second tap in that time must not send
// an unlock, since it would cross the request still under way.
TEST_F(ItemDetailsSceneTest, ALockIsSentOnce_ASecondTapWhileItRunsIsIgnored) {
    ASSERT_TRUE(EnterCollection());
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    auto* lock = Parts().LockSwitch.Get();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->GetIsOn()) << "on while free";
    // Holds the answer back for 20 frames. Each tap steps a single frame, so the second one falls
    // well inside that time.
    World.Server().Api().DelayFrames("CardLockCards", 20);
    Tap(lock->GetGameObject());
    // Checked one frame after the tap, with the answer still outstanding: the copy, the switch and
    // the craft panel have changed together.
    EXPECT_TRUE(card->IsLocked);
    EXPECT_FALSE(lock->GetIsOn());
    EXPECT_TRUE(Visible(Parts().CraftLockPanel));
    Tap(lock->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsLockRunning(); }, 400));
    Loop.Step();
    EXPECT_EQ(World.Count("CardLockCards"), 1u);
    // If the second tap had been accepted, it would have appeared here as an unlock, because the
    // copy was already shown as locked.
    EXPECT_EQ(World.Count("CardUnlockCards"), 0u);
    EXPECT_TRUE(card->IsLocked);
    EXPECT_FALSE(lock->GetIsOn());
}

// As the change is shown ahead of the answer, a failure has to take it back in the copy, the
// switch and the craft panel. Two kinds of failure are covered: a GraphQL error for the lock, and
// a regular answer with success false for the unlock.
TEST_F(ItemDetailsSceneTest, AFailedLockOrUnlockIsUndone) {
    ASSERT_TRUE(EnterCollection());
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    auto* lock = Parts().LockSwitch.Get();
    World.Server().Api().AnswerOnce("CardLockCards", Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL"}));
    Tap(lock->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsLockRunning(); }, 400));
    Loop.Step();
    EXPECT_FALSE(card->IsLocked);
    EXPECT_TRUE(lock->GetIsOn());
    EXPECT_FALSE(Visible(Parts().CraftLockPanel));

    // Set directly on the copy, so that the second half starts from a locked state without another
    // request.
    card->IsLocked = true;
    Items().RefreshItem(card);
    Loop.Step();
    World.Server().Api().AnswerOnce("CardUnlockCards", R"({"data":{"cardUnlockCards":{"success":false}}})");
    Tap(lock->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsLockRunning(); }, 400));
    Loop.Step();
    EXPECT_TRUE(card->IsLocked);
    EXPECT_FALSE(lock->GetIsOn());
    EXPECT_TRUE(Visible(Parts().CraftLockPanel));
}

// The knob rests beside the padlock that is lit, as the page opens and after the copy's lock changes.
TEST_F(ItemDetailsSceneTest, TheLockSwitchsKnobRestsBesideTheLitPadlock) {
    ASSERT_TRUE(EnterCollection());
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    // Corners 0 and 2 lie opposite each other, so the mean of their x values is the centre
    // wherever the pivot is.
    const auto centreX = [](const Platform::GameObject& object) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        return (corners[0].x + corners[2].x) * 0.5f;
    };
    // Adds up the three colour channels and leaves out the alpha, so a padlock that was merely
    // more opaque would not count as lit.
    const auto brightness = [](const Platform::GameObject& object) {
        const Platform::Color color = object.GetComponent<Platform::Image>()->GetColor();
        return color.r + color.g + color.b;
    };
    struct Case {
        bool Locked;
        const char* Lit;
        const char* Dim;
    };
    // The third case repeats the first, so that the way back from locked to free is covered as
    // well as the way there.
    for (const Case c : {Case{false, "Free", "Locked"}, Case{true, "Locked", "Free"}, Case{false, "Free", "Locked"}}) {
        card->IsLocked = c.Locked;
        Items().RefreshItem(card);
        // The position is read only after 0.6 seconds, by which time the knob must have come to
        // rest.
        Loop.StepSeconds(0.6);
        auto* lock = Parts().LockSwitch.Get();
        ASSERT_NE(lock, nullptr);
        auto* knob = Platform::UiTreeQuery::FindByPath(lock->GetGameObject(), "Knob");
        auto* lit = Platform::UiTreeQuery::FindByPath(lock->GetGameObject(), std::string(c.Lit) + "/Body");
        auto* dim = Platform::UiTreeQuery::FindByPath(lock->GetGameObject(), std::string(c.Dim) + "/Body");
        ASSERT_TRUE(knob && lit && dim) << c.Lit;
        EXPECT_GT(brightness(*lit), brightness(*dim)) << c.Lit << " is the lit padlock";
        const float track = centreX(lock->GetGameObject());
        // Multiplies the two distances from the middle of the switch. The product is positive only
        // if the knob and the lit padlock are on the same side; a knob left in the middle gives 0
        // and fails.
        EXPECT_GT((centreX(*knob) - track) * (centreX(*lit) - track), 0.0f) << "the knob rests on the side of " << c.Lit;
    }
}

TEST_F(ItemDetailsSceneTest, TheMarketOpensTheCopysInventoryPage_AShredHidesTheFooter) {
    ASSERT_TRUE(EnterCollection());
    auto card = Copy(BlockchainState::MINTED);
    // The hash inside the id would cut the fragment in two if it were copied as it is, so the
    // address is expected to hold 77%23x.
    card->NftID = "77#x";
    card->Numbering = 3;
    ASSERT_TRUE(OpenOn(card));
    Tap(Parts().MarketButton);
    ASSERT_EQ(Portal.Opened.size(), 1u);
    EXPECT_EQ(Portal.Opened[0], Core::Utils::URLUtils::PORTAL() +
                                    "/inventory/assets?stacksMode=false&nftType=TCG_CARD&orderBy=NAME_ASC&search=" +
                                    Core::Utils::URLUtils::Links().InventorySearchTerm + "#asset/77%23x/overview");
    std::vector<std::string> shredded;
    // The callback refers to the local vector, so the subscription is disposed at the end of the
    // test and not left to the fixture.
    auto sub = Items().ShredCardEvent().Subscribe([&](const Collection::ItemDetailsService::CardPtr& c) { shredded.push_back(*c->Uuid); });
    Tap(Parts().ShredButton);
    EXPECT_EQ(shredded, std::vector<std::string>{*card->Uuid});
    // The footer is gone while the shred is open and returns when it is cancelled. The page itself
    // stays open throughout.
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    Items().OnCancelShredCard();
    EXPECT_NE(Layout().Footer().Value(), nullptr);
    sub.Dispose();
}

// The price is one free mint and the user holds none, so confirming leads to a warning and no mint
// is started. The second button of that warning is named after the shop on a desktop and after the
// portal on a phone.
TEST_F(ItemDetailsSceneTest, AFreeMintOnlyPriceWithoutFreeMintsWarns_APhoneOffersThePortal) {
    ASSERT_TRUE(EnterCollection());
    SetHoldings(0, 0);
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    World.Server().Api().Answer("CardMintPreview", Preview(1, "0", "0", 0, 0));
    Tap(Parts().ConvertButton);
    ASSERT_TRUE(Visible(Popup().GetParts().Container));
    ASSERT_TRUE(Loop.RunUntil([&] { return TextOf(Popup().GetParts().PriceText) != ""; }, 200));
    EXPECT_EQ(TextOf(Popup().GetParts().PriceText), "<sprite name=free-mint>1");
    // Without a token part there is no rate that could run out, so no countdown is shown.
    EXPECT_FALSE(Visible(Popup().GetParts().RefreshTimeText));
    Tap(Popup().GetParts().ConfirmButton);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    const auto& L = World.Cards.Localization;
    EXPECT_EQ(Popups().Requests[0]->Title, L.Get("common/warning"));
    EXPECT_EQ(Popups().Requests[0]->Message, L.Get("mint/not-enough-currency-warning"));
    EXPECT_EQ(Popups().Requests[0]->Buttons->at(1).Name, L.Get("shop/go-to-shop"));
    // The double only records the request and offers no button to tap, so the callback is called
    // directly.
    Popups().Requests[0]->Buttons->at(1).ClickCallback();
    ASSERT_EQ(Portal.Opened.size(), 1u);
    EXPECT_EQ(Portal.Opened[0], Core::Utils::URLUtils::TOKEN());

    Platform::Application::SetPlatform(Platform::PlatformKind::Phone);
    // The platform system has to read the platform again after the change, here and when it is set
    // back.
    World.Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
    // Emptied so that entry 0 is the warning raised on the phone and not the earlier one.
    Popups().Requests.clear();
    Tap(Popup().GetParts().ConfirmButton);
    // The platform is static state and would carry over to later tests. It is put back before the
    // assertions, so that a failing one cannot skip this step.
    Platform::Application::SetPlatform(Platform::PlatformKind::Desktop);
    World.Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
    ASSERT_EQ(Popups().Requests.size(), 1u);
    EXPECT_EQ(Popups().Requests[0]->Buttons->at(1).Name, L.Get("common/redirection/portal"));
}

// Covers one opening of the popup from the first price to the close, and then a second one. Both
// parts of the price are held in exactly the amount asked, which must be enough.
TEST_F(ItemDetailsSceneTest, TokenAndStonesJoin_TheCountdownRuns_ClosingStopsTheFetches) {
    ASSERT_TRUE(EnterCollection());
    SetHoldings(0, 40);
    auto account = std::make_shared<TokenAccountInfo>();
    account->BalanceRaw = 25'500'000'000ULL;
    account->Decimals = 9;
    Tokens.Account.SetValue(account);
    ASSERT_TRUE(OpenOn(Copy(BlockchainState::NOT_MINTABLE)));
    World.Server().Api().Answer("CardMintPreview", Preview(0, "25.5", "25500000000", 40, 0));
    Tap(Parts().ConvertButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return TextOf(Popup().GetParts().PriceText) != ""; }, 200));
    EXPECT_EQ(TextOf(Popup().GetParts().PriceText), "<sprite name=token>25.5 + <sprite name=eternal-stone>40");
    EXPECT_TRUE(Visible(Popup().GetParts().RefreshTimeText));
    EXPECT_TRUE(FromPage<Item::ConvertItemManager>()->HasEnoughCurrency()) << "a balance of exactly the price, in the mint's 9 decimals";
    Loop.StepFrames(3);
    // A few frames after the price has arrived, the countdown has just dropped below its starting
    // value.
    EXPECT_NE(TextOf(Popup().GetParts().RefreshTimeText).find("00:29"), std::string::npos) << TextOf(Popup().GetParts().RefreshTimeText);
    const size_t fetched = World.Count("CardMintPreview");
    Tap(Popup().GetParts().CancelButton);
    EXPECT_FALSE(Visible(Popup().GetParts().Container));
    // These are 2400 frames, or 40 seconds at 60 frames a second, longer than the countdown seen
    // above. A popup that went on renewing its price after closing would have sent another request
    // by now.
    Loop.StepFrames(40 * 60);
    EXPECT_EQ(World.Count("CardMintPreview"), fetched);
    // A new opening starts from nothing until its own first price arrives.
    World.Server().Api().DelayFrames("CardMintPreview", 30);
    // The answer is held back for 30 frames, which leaves time to see that neither the old price
    // nor the old verdict has survived the close.
    Tap(Parts().ConvertButton);
    EXPECT_EQ(TextOf(Popup().GetParts().PriceText), "");
    EXPECT_FALSE(Visible(Popup().GetParts().RefreshTimeText));
    EXPECT_FALSE(FromPage<Item::ConvertItemManager>()->HasEnoughCurrency());
    ASSERT_TRUE(Loop.RunUntil([&] { return TextOf(Popup().GetParts().PriceText) != ""; }, 200));
    EXPECT_EQ(World.Count("CardMintPreview"), fetched + 1);
}

// As long as no price is known, the popup must not take that for a price of nothing, so confirming
// warns. Once the answer of all zeros is in, the same button asks for the redirection instead.
TEST_F(ItemDetailsSceneTest, AClickBeforeTheFirstPriceWarns_AnAllZeroPriceAsksForTheRedirection) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenOn(Copy(BlockchainState::NOT_MINTABLE)));
    World.Server().Api().DelayFrames("CardMintPreview", 30);
    World.Server().Api().Answer("CardMintPreview", Preview(0, "0", "0", 0, 0));
    Tap(Parts().ConvertButton);
    Tap(Popup().GetParts().ConfirmButton);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    const auto& L = World.Cards.Localization;
    EXPECT_EQ(Popups().Requests[0]->Message, L.Get("mint/not-enough-currency-warning"));
    // Waits for the verdict and not for the text, because an all-zero price leaves the text as
    // empty as it was before the answer.
    ASSERT_TRUE(Loop.RunUntil([&] { return FromPage<Item::ConvertItemManager>()->HasEnoughCurrency(); }, 200));
    EXPECT_EQ(TextOf(Popup().GetParts().PriceText), "");
    Popups().Requests.clear();
    // The first popup is hidden and a frame is stepped before the button is tapped again, so that
    // the second tap finds the page without a popup open.
    Popups().Hide();
    Loop.Step();
    Tap(Popup().GetParts().ConfirmButton);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    EXPECT_EQ(Popups().Requests[0]->Title, L.Get("mint/mint"));
    EXPECT_EQ(Popups().Requests[0]->Message, L.Get("mint/redirection"));
}

// Follows a mint from the price to the finished copy. The price is one free mint and one is held,
// so the popup asks for consent to use it; after that the service sends the mint and reads the
// card back.
TEST_F(ItemDetailsSceneTest, AConfirmedMintTurnsTheCopyMinted_ThePopupCloses) {
    ASSERT_TRUE(EnterCollection());
    SetHoldings(1, 0);
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    World.Server().Api().Answer("CardMintPreview", Preview(1, "0", "0", 0, 0));
    // Has to be in place before the mint begins, and it carries the open copy's own uuid, as the
    // answer must belong to the copy on the page.
    AnswerMintedCard(*card->Uuid, "nft-9", 42);
    Tap(Parts().ConvertButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return FromPage<Item::ConvertItemManager>()->HasEnoughCurrency(); }, 200));
    Tap(Popup().GetParts().ConfirmButton);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    EXPECT_EQ(Popups().Requests[0]->Message, World.Cards.Localization.Get("mint/confirm/free-mint"));
    // Entry 1 is the second button, here the one that goes on with the mint.
    Popups().Requests[0]->Buttons->at(1).ClickCallback();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(Popup().GetParts().Container); }, 600));
    EXPECT_EQ(World.Count("CardMint"), 1u);
    // Read from the service and not from the local pointer, since the page may hold a new model
    // after the mint. The nftId of the answer turns up as its TokenId.
    const auto shown = Items().CurrentItemRx().Value();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->BlockchainState, BlockchainState::MINTED);
    EXPECT_EQ(shown->Numbering, 42);
    EXPECT_EQ(shown->TokenId.value_or(""), "nft-9");
    EXPECT_TRUE(Visible(Parts().MarketButton));
    EXPECT_FALSE(Visible(Parts().ConvertContainer));
    EXPECT_EQ(TextOf(Parts().Web3Numbering), "Numbering: <color=#0DE1F4><b>#42</b></color>");
    // The loading screen that blocks input must be gone when the mint has ended; the same holds
    // after a mint that fails.
    EXPECT_FALSE(World.Loading.Blocking);
}

TEST_F(ItemDetailsSceneTest, AnOwnedCopyMintsOnTheStandinsOwnAnswers) {
    ASSERT_TRUE(EnterCollection());
    SetHoldings(1, 0);
    // An owned copy off the chain whose price is a free mint alone (the first of the stand-in's shapes).
    const auto& owned = World.Server().Owned().Cards();
    std::string uuid;
    // The shape of a price goes with the place in the list, so steps of five, 0, 5, 10 and so on,
    // stay with the first shape. Among those it takes the first copy that is still off the chain.
    for (size_t place = 0; place < owned.size() && uuid.empty(); place += 5)
        if (owned[place].Card.at("blockchainState") == "NOT_MINTABLE") uuid = std::string(owned[place].Card.at("uuid").as_string());
    ASSERT_FALSE(uuid.empty());
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    card->Uuid = uuid;
    ASSERT_TRUE(OpenOn(card));
    Tap(Parts().ConvertButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return FromPage<Item::ConvertItemManager>()->HasEnoughCurrency(); }, 200));
    EXPECT_EQ(TextOf(Popup().GetParts().PriceText), "<sprite name=free-mint>1");
    Tap(Popup().GetParts().ConfirmButton);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    Popups().Requests[0]->Buttons->at(1).ClickCallback();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(Popup().GetParts().Container); }, 600));
    const auto shown = Items().CurrentItemRx().Value();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Uuid.value_or(""), uuid);
    EXPECT_EQ(shown->BlockchainState, BlockchainState::MINTED);
    EXPECT_EQ(shown->TokenId.value_or(""), "nft-" + uuid);
    EXPECT_EQ(TextOf(Parts().Web3Numbering), "Numbering: <color=#0DE1F4><b>#1001</b></color>");
}

// The status reads COMPLETED from the first poll on. The service does not take that for a finished
// mint here: it asks until the attempts are used up, tells the user so, closes the popup and
// leaves the copy unminted.
TEST_F(ItemDetailsSceneTest, AMintAlreadyPastPendingEndsInTheTooManyAttemptsPopup_TheMintPopupClosed) {
    ASSERT_TRUE(EnterCollection());
    SetHoldings(1, 0);
    auto card = Copy(BlockchainState::NOT_MINTABLE);
    ASSERT_TRUE(OpenOn(card));
    World.Server().Api().Answer("CardMintPreview", Preview(1, "0", "0", 0, 0));
    World.Server().Api().Answer("BlockchainMintRequestFindOne", R"({"data":{"blockchainMintRequestFindOne":{"uuid":"mint-request-1","status":"COMPLETED"}}})");
    Tap(Parts().ConvertButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return FromPage<Item::ConvertItemManager>()->HasEnoughCurrency(); }, 200));
    Tap(Popup().GetParts().ConfirmButton);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    Popups().Requests[0]->Buttons->at(1).ClickCallback();
    // Clears the confirmation, so that the one request counted at the end is the message about the
    // attempts.
    Popups().Requests.clear();
    Popups().Hide();
    // The wide limit of 3600 leaves room for all the attempts with the waits between them.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(Popup().GetParts().Container); }, 60 * 60));
    EXPECT_EQ(World.Count("BlockchainMintRequestFindOne"), static_cast<size_t>(Core::Services::Blockchain::MintConsts::MAX_MINT_ATTEMPT));
    ASSERT_EQ(Popups().Requests.size(), 1u);
    EXPECT_EQ(Popups().Requests[0]->Message, World.Cards.Localization.Get("mint/too-many-attempt"));
    EXPECT_EQ(Items().CurrentItemRx().Value()->BlockchainState, BlockchainState::NOT_MINTABLE);
    EXPECT_FALSE(World.Loading.Blocking);
}

TEST_F(ItemDetailsSceneTest, AMintedCopysPageDrawsInsideTheScreen) {
    // Opened before the scenes are pushed. The offscreen mode lets the test draw and read a frame
    // without a window.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(EnterCollection());
    auto card = Copy(BlockchainState::MINTED);
    card->NftID = "nft-5";
    card->Numbering = 57;
    card->Rank = 3;
    ASSERT_TRUE(OpenOn(card));
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Saves the frame for a look if the variable holds a path and writes nothing otherwise. The
    // checks below go by positions and do not compare the picture.
    if (const char* path = std::getenv("VMR_ITEM_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // Corner 0 has the smallest x and y and corner 2 the largest, so these two are enough to
    // compare against the screen of 1920 by 1080.
    const auto cardCorners = dynamic_cast<const Platform::RectTransform&>(Parts().CardDisplayer.Get()->GetTransform()).GetWorldCorners();
    // The craft button's parent stands for the block of details, which has to begin to the right
    // of the card.
    const auto info = dynamic_cast<const Platform::RectTransform&>(*Parts().CraftButton.Get()->GetTransform().Parent()).GetWorldCorners();
    EXPECT_GE(cardCorners[0].x, 0);
    EXPECT_GE(cardCorners[0].y, 0);
    EXPECT_LE(cardCorners[2].y, 1080);
    EXPECT_LT(cardCorners[2].x, info[0].x) << "the card ends left of the details";
    EXPECT_LE(info[2].x, 1920);
}

}  // namespace
