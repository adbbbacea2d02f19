#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "assets/libraries/SeasonExtrasLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/LockCardService.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/item/ItemDetailsManager.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftController.h"
#include "craft/CraftManager.h"
#include "craft/CraftNumberWidget.h"
#include "craft/CraftScene.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderCurrency.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "shell/navigation/NavigationService.h"
#include "shop/NewShopService.h"
#include "shop/purchase/TokenRateNetService.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintInfoModel.h"
#include "wallet/MintNetService.h"
#include "wallet/VmrTokenService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Reward = Collection::CraftReward;
namespace Item = Collection::Branches::ItemDetails;
using Core::Scenes::Main::Craft::CraftManager;
using Core::Scenes::Main::Craft::CraftScene;
using Core::Scenes::Main::Craft::Scene::CraftController;

// The reward screen's requests, as the awakening hands them over.
class RecordingCraftReward final : public Reward::CraftRewardService {
public:
    using Inject = Platform::Deps<>;
    // This overload leaves Bonus alone and does not run OnDisplay, so a test that opens a scene
    // from that hook depends on the flow using the overload with the bonus.
    void DisplayRewards(Reward::CraftRewardSource source, Cards cards, bool, Reward::CraftRewardBgBgType,
                        Rewards) override {
        Sources.push_back(source);
        Shown = std::move(cards);
    }
    void DisplayRewards(Reward::CraftRewardSource source, Cards cards, int bonus, bool, Reward::CraftRewardBgBgType,
                        Rewards) override {
        Sources.push_back(source);
        Shown = std::move(cards);
        Bonus = bonus;
        if (OnDisplay) OnDisplay();
    }
    void DisplayIntro() override { ++Intros; }
    // Without a hook this does nothing: the double itself neither opens nor removes the reward
    // scene.
    void Close() override {
        if (OnClose) OnClose();
    }
    // Nothing here fires the subject, so subscribers get no intro event; DisplayIntro is only
    // counted.
    Platform::Observable<Platform::Unit> IntroEvent() const override { return _intro.AsObservable(); }

    std::vector<Reward::CraftRewardSource> Sources;
    Cards Shown;
    int Bonus = 0;
    int Intros = 0;
    // Where a test shows and closes a stand-in screen as the real service does.
    std::function<void()> OnDisplay;
    std::function<void()> OnClose;

private:
    Platform::Subject<Platform::Unit> _intro;
};

// The page's mint popup needs a token account; none is asked for here.
class NoTokens final : public Core::Services::Blockchain::VmrTokenService {
public:
    using Inject = Platform::Deps<>;
    // The base class wants its dependencies as lazy handles. They point at an unused container,
    // which is enough as long as the overrides below touch none of them.
    NoTokens()
        : VmrTokenService(Platform::Lazy<Core::Services::User::UserService>(VMR::Tests::UnusedContainer()),
                          Platform::Lazy<Core::Services::Localization::LocalizationService>(VMR::Tests::UnusedContainer()),
                          Platform::Lazy<Core::Scenes::Context::Popup::PopupService>(VMR::Tests::UnusedContainer()),
                          Platform::Lazy<Core::Scenes::Transition::Loading::LoadingService>(VMR::Tests::UnusedContainer()),
                          Platform::Lazy<Core::Services::WebView::WebViewService>(VMR::Tests::UnusedContainer()),
                          Platform::Lazy<Core::Services::Solana::ChainConfig>(VMR::Tests::UnusedContainer()),
                          Platform::Lazy<Core::Systems::Network::NetworkConfig>(VMR::Tests::UnusedContainer())) {}
    void Initialize() override {}
    void Dispose() override {}
    // The property is never written, so readers find the default account pointer.
    Platform::ReadOnlyReactiveProperty<AccountPtr> VmrTokenAccountInfoRx() const override { return _account.AsReadOnly(); }
    // Refuses the delegation without asking anybody or waiting for anything.
    Platform::Task<bool> AskTokenDelegationAsync(Core::Services::Blockchain::TokenAmount, Platform::CancellationToken) override { co_return false; }

private:
    Platform::ReactiveProperty<AccountPtr> _account;
};

class NoShop final : public Core::Services::Shop::NewShopService {
public:
    using Inject = Platform::Deps<>;
    void OpenShop() override {}
};

class NoPortal final : public Core::Services::WebView::WebViewService {
public:
    using Inject = Platform::Deps<>;
    void Open(const std::string&, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override {}
};

// The craft view of an owned copy's item page over the collection root, against the stand-in; the copy is one
// of the stand-in's owned cards under a uuid its craft fixtures may name.
class CraftManagerTest : public ::testing::Test {
protected:
    CraftManagerTest() {
        // Screen, input and pending events are static state shared by the tests of one process, so
        // leftovers of an earlier test are cleared before anything is built.
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        // Set before World.Start, so that data read from the start on already comes from the
        // source tree.
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        // The bindings are made before World.Start below, so the start already finds the doubles
        // in place of the real services.
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Cards::LockCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>().AsSingle();
        app.Bind<Core::Services::Addressables::SeasonExtrasService>().FromInstance(Seasons);
        app.Bind<Core::Scenes::Main::NewShop::Services::Network::TokenRateNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::VmrTokenService>().FromInstance(Tokens);
        app.Bind<Core::Services::Shop::NewShopService>().To<NoShop>();
        app.Bind<Core::Services::WebView::WebViewService>().To<NoPortal>();
        // One recorder stands under both types, so whichever of them the flow resolves, the same
        // lists are filled.
        app.Bind<Reward::CraftRewardService>().FromInstance(Rewards).AlsoAs<Core::Scenes::Main::Craft::ICraftRewardDisplay>();
        // ASSERT macros return from the function and cannot be used in a constructor. A failed
        // start is therefore only recorded here, and the test body still runs.
        EXPECT_TRUE(World.Start());
        // From here on scenes get their application services from World.App. The scene manager is
        // given a pointer, which the destructor replaces.
        Scenes().SetApplicationContainer(&app);
        // The reward screen is a bare stand-in: its own logic is not under test here.
        Scenes().Register("Scenes/Tests/" + std::string(C::NEW_COLLECTION_CRAFT_REWARD_SCENE) + ".scene",
                          [](Platform::SceneBuildContext& context) { context.CreateRoot("RewardRoot"); });
        Collection::NewCollectionRootScene::Register(Scenes());
        CraftScene::Register(Scenes());
    }
    ~CraftManagerTest() override {
        // The order matters: the application shuts down while it is still the scenes' container,
        // and only then is the shell's own container put back, so the manager keeps no pointer to
        // World.App.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    // Resolves from the collection root scene without a null check, so EnterCollection must have
    // succeeded before this or Items() is used.
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    // The scene that holds the craft view: the item page or the craft scene, by the name the last
    // open method stored. It is null while that scene is absent or still loading, which tests also
    // use to see that a page has gone.
    Platform::Scene* Host() {
        Platform::Scene* scene = Scenes().GetSceneByName(_host);
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    Collection::ItemDetailsService& Items() { return FromRoot<Collection::ItemDetailsService>(); }
    bool EnterCollection() {
        World.SignIn(8);
        auto& nav = World.Cards.Extras->Shell.Nav();
        auto push = nav.PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        // Work that follows the push gets a few frames to begin; asked at once, the navigation
        // could look idle too early.
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !nav.IsBusy(); }, 2000);
    }
    // A copy of one of the stand-in's owned cards under the given uuid and advancement.
    std::shared_ptr<Core::Services::Cards::CardModel> Copy(const std::string& uuid, int rank, DTO::TcgCommon::CardAdvancement advancement) {
        std::shared_ptr<Core::Services::Cards::CardModel> card;
        for (const auto& owned : World.Server().Owned().Cards()) {
            // Takes the first owned card whose catalogue id yields a model. If none does, the
            // result stays null and the open methods return false.
            if ((card = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        }
        if (!card) return card;
        // The fields below are changed on a clone, so the model that Create returned keeps its own
        // values.
        card = Core::Services::Cards::CardModelUtils::Clone(card);
        card->Uuid = uuid;
        // The merge test counts on this number: its retry must lead from 0057 to 0056.
        card->IAN = "S01T01005700A";
        card->Rank = rank;
        // Expected values build on 20: the gain of 9 for rank 4 gives the 29 checked after a
        // power-up, and an awakening's bonus is the new card's power less 20.
        card->CurrentPower = 20;
        // This flag, the advancement, the blockchain state and the rarity together make the copy
        // craftable. NonCraftableCards_LeaveTheModeAsItWas spoils them one at a time, and each
        // change alone is enough to refuse the card.
        card->IsCraftable = true;
        card->IsLocked = false;
        card->Advancement = advancement;
        card->BlockchainState = DTO::TcgCommon::BlockchainState::NOT_MINTABLE;
        card->Rarity = DTO::TcgCommon::CardRarity::RARE;
        return card;
    }
    // The item page opened on its craft tab, as the card stack opens it, once the status has come.
    bool OpenOnPage(const std::shared_ptr<Core::Services::Cards::CardModel>& card) {
        // Stores the card and turns a null one away in one step. The page gets this same object,
        // so tests see a change of rank or power by reading Card.
        if (!(Card = card)) return false;
        _host = std::string(C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
        // Taken before the page opens: a test may open a second page, and then the requests of the
        // first must not count as the new page's status.
        const size_t statuses = World.Count("CardGetCraftStatus");
        auto& nav = World.Cards.Extras->Shell.Nav();
        Items().Open(Card, true, false);
        if (!Loop.RunUntil([&] { return Host() != nullptr && !nav.IsBusy(); }, 2000)) return false;
        if (!Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") > statuses; }, 400)) return false;
        // The count can rise before the view has taken the answer in, so some frames follow before
        // the view is read.
        Loop.StepFrames(10);
        return true;
    }
    // A rank-2 standard copy (the stand-in's default status) on the item page's craft view, under the page's bars.
    bool OpenCraft(int rank = 2, const std::string& uuid = "craft-standard") {
        if (!EnterCollection()) return false;
        using Core::Services::Layout::LayoutHeaderModel;
        // This header has no currencies, so it cannot pass for the one HeaderRestored looks for.
        World.App.Resolve<Core::Services::Layout::LayoutService>().ShowHeader(
            std::make_shared<const LayoutHeaderModel>("Craft", LayoutHeaderModel::Currencies{}));
        // Forgets the sounds made on the way into the collection, so that Played speaks only of
        // the craft view's opening and what follows.
        Sounds.Played.clear();
        return OpenOnPage(Copy(uuid, rank, DTO::TcgCommon::CardAdvancement::STANDARD));
    }
    // An alternative copy on the craft view, the collection already entered.
    bool OpenCraftOnAlternative(const std::string& uuid) { return OpenOnPage(Copy(uuid, 5, DTO::TcgCommon::CardAdvancement::ALTERNATIVE)); }
    // The craft scene of its own, as its installer binds it, on the current item.
    bool OpenCraftScene() {
        if (!EnterCollection()) return false;
        Card = Copy("craft-standard", 2, DTO::TcgCommon::CardAdvancement::STANDARD);
        if (!Card) return false;
        // The copy becomes the current item before the scene loads, so the scene's logic has a
        // card to work on when it starts.
        Items().RefreshItem(Card);
        Sounds.Played.clear();
        _host = std::string(CraftScene::NAME);
        auto load = Scenes().LoadSceneAsync(CraftScene::NAME);
        if (!Loop.RunUntil([&] { return load.IsCompleted(); }, 200)) return false;
        // One request is enough here, since no item page was opened before that could have asked
        // for a status.
        if (!Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") >= 1; }, 400)) return false;
        Loop.StepFrames(10);
        return true;
    }
    // Like Manager below, this uses Host without a check, so it may only be called while the page
    // or the craft scene is loaded.
    CraftController& Controller() { return Host()->Container()->Resolve<CraftController>(); }
    CraftManager& Manager() { return Host()->Container()->Resolve<CraftManager>(); }
    // Taps the middle of the part, taken from two opposite corners: (100, 50) and (300, 90) give
    // (200, 70). The event system gets only a point, so the part has to be on screen there to be
    // hit.
    void Tap(const Platform::Component& part) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&part.GetTransform());
        // A failed ASSERT leaves only this method; the calling test goes on without the tap.
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(2);
    }
    // Takes the number as printed, 1 to 5, and finds its widget one place lower, so 3 is index 2.
    // Zero would wrap round to a huge index. The pause lets the view settle on the choice before
    // it is read.
    void ClickNumber(int rank) {
        Tap(*Controller().NumberWidgets()[static_cast<size_t>(rank - 1)]->GetParts().Button);
        Loop.StepSeconds(1.1);
    }
    // Searches everything recorded since Played was last cleared; it tells neither the order nor
    // how often a sound was asked for.
    bool Played(const std::string& sound) const { return std::find(Sounds.Played.begin(), Sounds.Played.end(), sound) != Sounds.Played.end(); }

    // Members are built in this order and destroyed in reverse. World takes Loop, and Seasons
    // takes SeasonLibrary, so those come first; Sounds, Tokens, Seasons and Rewards are bound as
    // instances and must outlive World. Moving World above them would break that.
    Platform::TestLoop Loop;
    VMR::Tests::Collection::RecordingSounds Sounds;
    NoTokens Tokens;
    Core::Services::Addressables::SeasonExtrasLibrary SeasonLibrary;
    Core::Services::Addressables::SeasonExtrasService Seasons{SeasonLibrary};
    RecordingCraftReward Rewards;
    VMR::Tests::Decks::DecksWorld World{Loop};
    std::shared_ptr<Core::Services::Cards::CardModel> Card;

private:
    std::string _host;
};

// An overlay goes and comes back at once, through the application's navigation, as a reload does.
Platform::Task<> ReloadAsync(Core::Services::Navigation::NavigationService& navigation, std::string scene) {
    // The add starts only once the removal is done, so the two never overlap. The name is a copy
    // owned by the coroutine, while navigation is a reference that must outlive the task.
    co_await navigation.RemoveTransitionSceneAsync(scene);
    co_await navigation.AddTransitionSceneAsync(scene);
}

// A craft status that offers an awakening. With the power-up, rank 3 is on offer too and the
// awakening is the alternate choice; without it the awakening is the view's only mode.
boost::json::value AwakeningStatus(bool withPowerUp) {
    // The awakening and the power-up share this price; 1500 is the text the awakening test expects
    // in the left currency.
    boost::json::object price{{"currency", "GOLD"}, {"currencyAmount", 1500}, {"stoneType", "ETERNAL"}, {"stoneAmount", 4},
                              {"hasEnoughCurrencies", true}};
    boost::json::object awakening{{"outcomeOdds", boost::json::array{}},
                                  {"powerUpByGrade", {{"C", 0}, {"B", 15}, {"A", 30}, {"S", 45}}},
                                  {"priceData", price},
                                  {"craftBlockedBySystem", false},
                                  {"canCraft", true}};
    // Stays a JSON null when no power-up is asked for, so the field is present in the answer
    // instead of missing.
    boost::json::value powerUp = nullptr;
    if (withPowerUp) {
        powerUp = boost::json::object{
            {"canCraft", true},
            {"currentRank", 2},
            {"availableRanksToTarget",
             boost::json::array{boost::json::object{{"rank", 3},
                                                    {"gain", {{"newRank", 3}, {"newNominalPower", 24}, {"newPenaltyPower", nullptr}}},
                                                    {"priceData", price}}}}};
    }
    return boost::json::object{
        {"cardGetCraftStatus", {{"powerUpData", powerUp}, {"awakeningData", awakening}, {"mergeData", nullptr}}}};
}

// Pass null for an awakening without a burn, and an empty rewardUuid for one without a reward to
// look up. The new card is named card-1 in each answer, which the expected events repeat.
boost::json::value AwakenAnswer(boost::json::value burn, const char* rewardUuid) {
    return boost::json::object{
        {"craftAwakenToAlt", {{"burnRequest", std::move(burn)}, {"newCardUuid", "card-1"}, {"rewardUuid", rewardUuid}}}};
}

TEST_F(CraftManagerTest, FacingStartValue_PlaysTheRankOneClickAndShowsThePowerUpMode) {
    ASSERT_TRUE(OpenCraft());
    // The copy is of rank 2, yet the sound is that of number 1: it comes from the value the wheel
    // faces at the start, not from a choice of rank.
    EXPECT_TRUE(Played("sfx-craft-power-up-click-1"));
    const auto& parts = Controller().GetParts();
    EXPECT_FALSE(parts.ValidationButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.PossibleOutcomesPanel->ActiveSelf());
}

TEST_F(CraftManagerTest, PowerGain_ShownOnlyAboveTheCardsRankWithItsPrice) {
    ASSERT_TRUE(OpenCraft());
    const auto& parts = Controller().GetParts();
    struct Case {
        int rank;
        std::string gain;
        bool button;
        std::string left, right;
        bool affordable;
    };
    // The ranks are clicked in turn on one view. Rank 1 comes last, after 5 has shown a gain, so
    // it also proves that the text and the button are taken away again.
    for (const Case& c : {Case{3, "+4", true, "300", "2", true}, Case{4, "+9", true, "800", "", true},
                          Case{5, "+15", true, "40", "6", false}, Case{1, "", false, "", "", true}}) {
        SCOPED_TRACE(c.rank);
        ClickNumber(c.rank);
        EXPECT_EQ(parts.PowerGainTxt->GetText(), c.gain);
        EXPECT_EQ(parts.ValidationButton->GetGameObject().ActiveSelf(), c.button);
        // Without the button there is no price to read, so the price fields of the rank 1 case go
        // unchecked.
        if (!c.button) continue;
        EXPECT_EQ(parts.LeftCurrencyTxt->GetText(), c.left);
        // An empty right price means that the second currency is hidden, not shown as an empty
        // text.
        EXPECT_EQ(parts.RightCurrencyTxt->GetGameObject().ActiveSelf(), !c.right.empty());
        if (!c.right.empty()) {
            EXPECT_EQ(parts.RightCurrencyTxt->GetText(), c.right);
        }
        // A price the player cannot pay keeps the button in view but not clickable, as for rank 5.
        EXPECT_EQ(parts.ValidationButton->Interactable(), c.affordable);
    }
}

TEST_F(CraftManagerTest, PowerUp_SoundRequestModelAnimationEventRefreshAndReloadInOrder) {
    ASSERT_TRUE(OpenCraft());
    ClickNumber(4);
    std::vector<std::string> order;
    auto& craft = World.App.Resolve<Core::Services::Craft::CraftService>();
    Platform::CompositeDisposable subs;
    subs.Add(craft.PowerUpCardEvent().Subscribe([&](const auto& card) {
        // Rank and power are written down at the moment of the event; the card is shared, so a
        // later look could not tell when it changed.
        order.push_back("event rank " + std::to_string(card->Rank) + " power " + std::to_string(card->CurrentPower));
    }));
    subs.Add(FromRoot<Collection::NewCollectionProductsService>().RefetchCardsEvent().Subscribe([&](const Platform::Unit&) {
        order.push_back("refresh");
    }));
    const size_t statuses = World.Count("CardGetCraftStatus");
    Sounds.Played.clear();
    Tap(*Controller().GetParts().ValidationButton);
    // A second click while the flow runs would pay twice.
    Tap(*Controller().GetParts().ValidationButton);
    // Checked before the loop runs on to the request: the sound belongs to the click and must not
    // wait for the server.
    EXPECT_TRUE(Played("sfx-craft-power-up-4"));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CraftPowerUp") >= 1; }, 200));
    const auto* request = World.Server().Api().Last("CraftPowerUp");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Variables.at("input").at("targetRank").as_int64(), 4);
    EXPECT_EQ(std::string(request->Variables.at("input").at("cardToUpUuid").as_string()), "craft-standard");
    // The model takes its new rank when the answer comes, well before the event: power 20 and a
    // gain of 9 make 29.
    ASSERT_TRUE(Loop.RunUntil([&] { return Card->Rank == 4; }, 200));
    EXPECT_EQ(Card->CurrentPower, 29);
    EXPECT_TRUE(order.empty()) << "the event waits for the animation";
    Loop.StepSeconds(3.5);
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(Loop.RunUntil([&] { return order.size() >= 2; }, 200));
    // Both subscribers write to one list, so this proves that the event comes before the
    // collection's refresh and that it already carries the new values.
    EXPECT_EQ(order, (std::vector<std::string>{"event rank 4 power 29", "refresh"}));
    // The page under the craft view shows the copy it holds, now of rank 4.
    EXPECT_EQ(Items().CurrentItemRx().Value(), Card);
    // The current item is still the same object, so a changed pointer cannot be what updates the
    // page; its rank text has to follow all the same.
    EXPECT_EQ(Host()->Container()->Resolve<Item::ItemDetailsUIController>().GetParts().Rank.Get()->GetText(), "4");
    EXPECT_TRUE(Played("sfx-craft-power-up-animation"));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") > statuses; }, 200));
    // Two taps, one request: the second tap was dropped while the first flow ran.
    EXPECT_EQ(World.Count("CraftPowerUp"), 1u);
    EXPECT_FALSE(Controller().SpinnerSceneObject()->ActiveSelf());
}

TEST_F(CraftManagerTest, PowerUpFailure_HidesTheSpinnerAndKeepsTheMode) {
    struct Case {
        const char* What;
        std::function<void(Standin::GraphQLEndpoint&)> Answer;
    };
    // A refusal can come as a list of errors or as a valid answer whose success is false. Both
    // must leave the card and the chosen rank as they were.
    const std::vector<Case> cases{
        {"errors", [](Standin::GraphQLEndpoint& api) { api.AnswerErrors("CraftPowerUp", {"CRAFT_NOT_ENOUGH_CURRENCIES"}); }},
        {"an answer of no success", [](Standin::GraphQLEndpoint& api) { api.Answer("CraftPowerUp", R"({"data":{"craftPowerUp":{"success":false}}})"); }},
    };
    ASSERT_TRUE(OpenCraft());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ClickNumber(3);
        c.Answer(World.Server().Api());
        int powered = 0;
        auto onPowerUp = World.App.Resolve<Core::Services::Craft::CraftService>().PowerUpCardEvent().Subscribe([&](const auto&) { ++powered; });
        // Counted anew for each case, because the requests of the case before are still in the
        // total.
        const size_t requests = World.Count("CraftPowerUp");
        Tap(*Controller().GetParts().ValidationButton);
        ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CraftPowerUp") > requests; }, 200));
        Loop.StepFrames(10);
        EXPECT_FALSE(Controller().SpinnerSceneObject()->ActiveSelf());
        EXPECT_TRUE(Controller().GetParts().ValidationButton->GetGameObject().ActiveSelf());
        EXPECT_EQ(Controller().GetParts().PowerGainTxt->GetText(), "+4");
        EXPECT_EQ(Card->Rank, 2);
        // A power-up is published only after its animation, so a wrong event would not show at
        // once; time has to pass before the zero means anything.
        Loop.StepSeconds(4.0);
        EXPECT_EQ(powered, 0) << "nothing is published as powered up";
        EXPECT_FALSE(Played("sfx-craft-power-up-animation"));
    }
}

TEST_F(CraftManagerTest, NonCraftableCards_LeaveTheModeAsItWas) {
    ASSERT_TRUE(OpenCraft());
    // Choosing 3 first gives the view a power-up mode that the cards below could disturb.
    ClickNumber(3);
    using DTO::TcgCommon::BlockchainState;
    using DTO::TcgCommon::CardAdvancement;
    using DTO::TcgCommon::CardRarity;
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*spoil)(Core::Services::Cards::CardModel&);
    };
    const std::vector<Case> cases{
        {"mintable", [](Core::Services::Cards::CardModel& c) { c.BlockchainState = BlockchainState::MINTABLE; }},
        {"exclusive", [](Core::Services::Cards::CardModel& c) { c.Rarity = CardRarity::EXCLUSIVE; }},
        {"combo", [](Core::Services::Cards::CardModel& c) { c.Advancement = CardAdvancement::COMBO; }},
        {"not craftable", [](Core::Services::Cards::CardModel& c) { c.IsCraftable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh clone of the craftable copy, so exactly one property is
        // spoilt at a time.
        auto spoilt = Core::Services::Cards::CardModelUtils::Clone(Card);
        c.spoil(*spoilt);
        EXPECT_FALSE(CraftManager::CanCraftCard(*spoilt));
        // The new name is the proof that the item reached the view. Without it, an unchanged mode
        // could also mean that the refresh never arrived.
        spoilt->Name = std::string("Spoilt ") + c.name;
        FromRoot<Collection::ItemDetailsService>().RefreshItem(spoilt);
        Loop.StepSeconds(0.5);
        // The card and its texts follow; the mode view does not.
        EXPECT_EQ(Controller().GetParts().CardTitleTxt->GetText(), *spoilt->Name);
        EXPECT_TRUE(Controller().GetParts().PowerUpNoticeButton->GetGameObject().ActiveSelf());
    }
}

TEST_F(CraftManagerTest, CraftSceneOfItsOwn_RunsTheSameLogicThroughItsInstaller) {
    ASSERT_TRUE(OpenCraftScene());
    // The choice starts at the card's own rank, before any number is clicked.
    EXPECT_EQ(Manager().CurrentSelectedRank(), 2);
    EXPECT_TRUE(Played("sfx-craft-power-up-click-1"));
    EXPECT_TRUE(Played("sfx-craft-ambient-loop")) << "its container is shown from the start";
    EXPECT_TRUE(Controller().GetParts().PowerUpNoticeButton->GetGameObject().ActiveSelf());
    // Exactly one request: starting the scene on an item that is already current must not ask
    // twice.
    EXPECT_EQ(World.Count("CardGetCraftStatus"), 1u);
}

TEST_F(CraftManagerTest, ClickBeforeTheNewStatusArrives_ChoosesFromThePreviousCardsStatus) {
    ASSERT_TRUE(OpenCraft());
    const auto& parts = Controller().GetParts();
    // The next copy's status (an awakening) is slow to come.
    World.Server().Api().DelayFrames("CardGetCraftStatus", 60);
    const size_t statuses = World.Count("CardGetCraftStatus");
    auto next = Copy("craft-alternative", 2, DTO::TcgCommon::CardAdvancement::STANDARD);
    Items().RefreshItem(next);
    Loop.StepFrames(2);
    // Index 2 is number 3. ClickNumber is avoided because its pause of 1.1 seconds could let the
    // delayed status arrive.
    Tap(*Controller().NumberWidgets()[2]->GetParts().Button);
    Loop.StepFrames(3);
    EXPECT_EQ(parts.PowerGainTxt->GetText(), "+4") << "the rank-2 power-up status still held";
    EXPECT_TRUE(parts.ValidationButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.PossibleOutcomesPanel->ActiveSelf());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") > statuses; }, 200));
    // The count can rise while the answer is still held back, so the panel needs a wait of its
    // own.
    ASSERT_TRUE(Loop.RunUntil([&] { return parts.PossibleOutcomesPanel->ActiveSelf(); }, 2000)) << "then the awakening the new status offers";
    EXPECT_EQ(parts.LeftCurrencyTxt->GetText(), "900");
}

TEST_F(CraftManagerTest, SelectedNumberDoesNothing_FiveWithTheAlternateChoiceOnTurnsItOff) {
    // This status offers both a power-up and an awakening; with only one of them there would be no
    // alternate choice to switch.
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(true));
    ASSERT_TRUE(OpenCraft());
    const auto& parts = Controller().GetParts();
    ClickNumber(3);
    EXPECT_EQ(Manager().CurrentSelectedRank(), 3);
    Tap(*parts.AltButton);
    Loop.StepSeconds(1.2);
    ASSERT_TRUE(Manager().AltModeSelected());
    EXPECT_TRUE(parts.PossibleOutcomesPanel->ActiveSelf());
    struct Case {
        int number;
        bool altAfter;
        int selectedAfter;
    };
    // 3 is the selected rank: no change, the alternate choice stays; 5 is taken even though the wheel faces it.
    for (const Case& c : {Case{3, true, 3}, Case{5, false, 5}}) {
        SCOPED_TRACE(c.number);
        ClickNumber(c.number);
        EXPECT_EQ(Manager().AltModeSelected(), c.altAfter);
        EXPECT_EQ(Manager().CurrentSelectedRank(), c.selectedAfter);
    }
    EXPECT_FALSE(parts.PossibleOutcomesPanel->ActiveSelf()) << "back to the power-up view";
    EXPECT_TRUE(parts.PowerUpNoticeButton->GetGameObject().ActiveSelf());
}

TEST_F(CraftManagerTest, PageLeftDuringThePowerUpsAnimation_TheNextPagePowersUpAgain) {
    ASSERT_TRUE(OpenCraft());
    ClickNumber(3);
    Tap(*Controller().GetParts().ValidationButton);
    // The new rank shows that the server has answered, so the page is closed after the payment but
    // before the flow has ended.
    ASSERT_TRUE(Loop.RunUntil([&] { return Card->Rank == 3; }, 200)) << "the animation runs";
    Items().Close();
    ASSERT_TRUE(Loop.RunUntil([&] { return Host() == nullptr; }, 600));
    // Time for the remains of the interrupted flow to run out before the next page opens.
    Loop.StepSeconds(5.0);
    // A fresh copy of rank 2 is needed because the first one now has rank 3; Card points to the
    // new one from here on.
    ASSERT_TRUE(OpenOnPage(Copy("craft-standard", 2, DTO::TcgCommon::CardAdvancement::STANDARD)));
    ClickNumber(3);
    Tap(*Controller().GetParts().ValidationButton);
    // The total includes the first page's request. A "busy" state left over from the interrupted
    // flow would swallow this click and the count would stay at 1.
    EXPECT_TRUE(Loop.RunUntil([&] { return World.Count("CraftPowerUp") == 2; }, 200));
}

TEST_F(CraftManagerTest, MintOfTheCurrentCopy_MakesItCraftableAndReloadsItsStatus) {
    ASSERT_TRUE(OpenCraft());
    // The copy is made uncraftable and sent to the view again, so that the mint has something to
    // change.
    Card->IsCraftable = false;
    Items().RefreshItem(Card);
    Loop.StepFrames(5);
    const size_t statuses = World.Count("CardGetCraftStatus");
    auto& mints = World.App.Resolve<Core::Services::Blockchain::MintCardService>();
    Platform::CancellationTokenSource life;
    // The mint gets a bare pointer and a token, so Card and life must both live until the task has
    // completed.
    auto mint = mints.MintCardAsync(Card.get(), "2026-12-28T12:00:00Z", life.Token());
    ASSERT_TRUE(Loop.RunUntil([&] { return mint.IsCompleted(); }, 4000, 0.25));
    ASSERT_TRUE(mint.Result());
    Loop.StepFrames(5);
    // Read back from the item service and not from Card, so the check holds for the item the page
    // shows even if the mint has put another object there.
    const auto current = Items().CurrentItemRx().Value();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->IsCraftable);
    EXPECT_GT(World.Count("CardGetCraftStatus"), statuses);
}

class CraftAwakeningTest : public CraftManagerTest {
protected:
    // Call it after the craft view is open and before the awakening begins: the handler looks up
    // the root scene, and events sent earlier are not replayed.
    void Watch() {
        auto& craft = World.App.Resolve<Core::Services::Craft::CraftService>();
        Subs.Add(craft.AwakeCardEvent().Subscribe([this](const Core::Services::Craft::AwakeCardInfo& info) {
            const auto& current = FromRoot<Collection::ItemDetailsService>().CurrentItemRx().Value();
            // The shown item is noted at the moment of the event, so "old -> new, showing new"
            // proves that the page changed over first. Both cards are dereferenced, which suits
            // only awakenings that carry both.
            Events.push_back(info.destroyedCard->Uuid.value_or("?") + " -> " + info.createdCard->Uuid.value_or("?") +
                             ", showing " + (current ? current->Uuid.value_or("?") : "none"));
        }));
    }
    // The bars on screen when the craft view's logic started, back: the page's header for an off-chain copy
    // (the collection's own item header came over it later) and the quit-only footer.
    bool HeaderRestored() {
        using enum Core::Services::Layout::LayoutHeaderCurrency;
        auto& layout = World.App.Resolve<Core::Services::Layout::LayoutService>();
        const auto header = layout.Header().Value();
        const auto footer = layout.Footer().Value();
        return header && header->VisibleCurrencies == Core::Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru} &&
               footer && footer->IsQuitOnly();
    }

    // A member, because the subscription has to live on after Watch returns.
    Platform::CompositeDisposable Subs;
    std::vector<std::string> Events;
};

TEST_F(CraftAwakeningTest, WithoutBurn_GoesStraightOnAndTheEventFollowsTheNewItem) {
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(false));
    // The answer names a pending burn on purpose, although the copy is not on the chain; the flow
    // has to go by the card's state.
    World.Server().Api().AnswerData("CraftAwakenToAlt", AwakenAnswer(boost::json::object{{"uuid", "burn-1"}, {"status", "PENDING"}}, ""));
    ASSERT_TRUE(OpenCraft(5));
    Watch();
    EXPECT_TRUE(Controller().GetParts().PossibleOutcomesPanel->ActiveSelf());
    EXPECT_EQ(Controller().GetParts().LeftCurrencyTxt->GetText(), "1500");
    Tap(*Controller().GetParts().ValidationButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Events.empty(); }, 2000));
    // A card that never was on the chain has no burn to wait for, whatever the answer holds.
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 0u);
    EXPECT_EQ(World.Count("RewardFindOne"), 0u) << "an empty reward uuid asks for nothing";
    EXPECT_EQ(Events, std::vector<std::string>{"craft-standard -> card-1, showing card-1"});
    ASSERT_EQ(Rewards.Sources, std::vector<Reward::CraftRewardSource>{Reward::CraftRewardSource::Awakening});
    ASSERT_EQ(Rewards.Shown.size(), 1u);
    // The bonus is the power gained over the old copy, which Copy sets to 20.
    EXPECT_EQ(Rewards.Bonus, Rewards.Shown.front()->CurrentPower - 20);
    EXPECT_EQ(Rewards.Intros, 1);
    EXPECT_TRUE(HeaderRestored());
    EXPECT_TRUE(Controller().GetParts().Canvas->GetGameObject().ActiveSelf());
}

// The reward screen goes and a fresh copy of it comes while it shows (a quick reload): the craft view goes
// on only once the player has closed the copy.
TEST_F(CraftAwakeningTest, RewardScreenReplacedByACopy_TheViewWaitsForTheCopysClose) {
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(false));
    World.Server().Api().AnswerData("CraftAwakenToAlt", AwakenAnswer(nullptr, ""));
    const std::string reward(C::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    // The hooks add and remove the registered reward scene, so the flow has a scene whose closing
    // it can wait for. They cannot await, hence Forget, and each holds its own copy of the name.
    Rewards.OnDisplay = [this, reward] { FromRoot<Collection::NewCollectionNavigationService>().AddAsync(reward).Forget(); };
    Rewards.OnClose = [this, reward] { FromRoot<Collection::NewCollectionNavigationService>().RemoveAsync(reward).Forget(); };
    ASSERT_TRUE(OpenCraft(5));
    Watch();
    Tap(*Controller().GetParts().ValidationButton);
    // The counted intro tells that the reward is on display; a reload before that would test
    // another moment.
    ASSERT_TRUE(Loop.RunUntil([&] { return Rewards.Intros == 1; }, 2000));
    ASSERT_NE(Scenes().GetSceneByName(reward), nullptr);
    auto reloaded = ReloadAsync(World.Cards.Extras->Shell.Nav(), reward);
    ASSERT_TRUE(Loop.RunUntil([&] { return reloaded.IsCompleted(); }, 200));
    reloaded.Result();
    // The reload removed a reward scene, but the player closed nothing. Three seconds give a view
    // that mistakes one for the other time to show itself.
    Loop.StepSeconds(3);
    EXPECT_TRUE(Events.empty()) << "the copy still shows the reward";
    EXPECT_FALSE(HeaderRestored());
    EXPECT_FALSE(Controller().GetParts().Canvas->GetGameObject().ActiveSelf());

    // Runs the hook that removes the scene by name, which now means the copy.
    Rewards.Close();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Events.empty(); }, 2000));
    EXPECT_EQ(Events, std::vector<std::string>{"craft-standard -> card-1, showing card-1"});
    EXPECT_TRUE(HeaderRestored());
    EXPECT_TRUE(Controller().GetParts().Canvas->GetGameObject().ActiveSelf());
}

TEST_F(CraftAwakeningTest, AlternateChoice_AwakensAsAPowerUpAndAwakening) {
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(true));
    World.Server().Api().AnswerData("CraftAwakenToAlt", AwakenAnswer(nullptr, ""));
    ASSERT_TRUE(OpenCraft(2));
    Watch();
    Tap(*Controller().GetParts().AltButton);
    Loop.StepSeconds(1.5);
    EXPECT_TRUE(Played("sfx-craft-power-up-alt"));
    Tap(*Controller().GetParts().ValidationButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Events.empty(); }, 2000));
    // Starting from rank 2, the single awakening request covers the power-up as well; a separate
    // one must not be sent. Only the reward's source tells the two kinds of awakening apart.
    EXPECT_EQ(World.Count("CraftPowerUp"), 0u);
    EXPECT_EQ(Rewards.Sources, std::vector<Reward::CraftRewardSource>{Reward::CraftRewardSource::PowerUpAndAwakening});
}

TEST_F(CraftAwakeningTest, BurnNeverSent_GivesUpAtTheLimitWithTheBarsBackAndNoEvent) {
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(false));
    World.Server().Api().AnswerData("CraftAwakenToAlt", AwakenAnswer(boost::json::object{{"uuid", "burn-9"}, {"status", "PENDING"}}, ""));
    World.Server().Api().AnswerData("BlockchainBurnRequestFindOne",
                                    boost::json::object{{"blockchainBurnRequestFindOne", {{"uuid", "burn-9"}, {"status", "FAILED_TO_SEND"}}}});
    ASSERT_TRUE(OpenCraft(5));
    // Changed after the view has opened, so the flow has to read the state when the button is
    // pressed. For a minted copy it waits for the burn.
    Card->BlockchainState = DTO::TcgCommon::BlockchainState::MINTED;
    Watch();
    Tap(*Controller().GetParts().ValidationButton);
    // A second read proves that a failed sending does not end the wait; the flow asks again until
    // its limit.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("BlockchainBurnRequestFindOne") >= 2; }, 2000, 0.25));
    EXPECT_FALSE(HeaderRestored()) << "the bars are hidden while the chain is awaited";
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("BlockchainBurnRequestFindOne") >= 150; }, 4000, 0.25));
    // The wait above ends at 150 or more. Running on and then finding exactly 150 shows that the
    // reads have stopped there.
    Loop.StepSeconds(3, 0.25);
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 150u);
    EXPECT_TRUE(HeaderRestored());
    // More time for an event or a reward that might still come late, after the flow has given up.
    Loop.StepSeconds(10, 0.25);
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Rewards.Sources.empty());
    // Without a completed burn the new card is not even looked up.
    EXPECT_EQ(World.Count("CardFindByUuid"), 0u);
    EXPECT_FALSE(Controller().SpinnerSceneObject()->ActiveSelf());
}

TEST_F(CraftAwakeningTest, OddsCycle_ShowsTheLastGradeOfTheLastOutcomeFirst_EachAtLeastTwoAndAHalfSeconds) {
    // The stand-in's two outcomes, X (grades C then B) and Y (grade A).
    ASSERT_TRUE(OpenCraft(5, "craft-alternative-odds"));
    const auto& parts = Controller().GetParts();
    std::vector<std::string> shown;
    std::vector<double> lasted;
    double elapsed = 0.0;
    // Two whole rounds of three entries.
    while (shown.size() < 7 && elapsed < 30.0) {
        const std::string entry = parts.GradeStringTxt->GetText() + " " + parts.AwakeningOddPercentTxt->GetText();
        // A new entry starts only when the odds are visible and their text differs from the last
        // one. Other frames, hidden ones included, add to the time of the entry before.
        if (parts.AwakeningOddContainer->ActiveSelf() && (shown.empty() || shown.back() != entry)) {
            shown.push_back(entry);
            lasted.push_back(0.0);
        } else if (!lasted.empty()) {
            lasted.back() += Platform::TestLoop::DefaultFrame;
        }
        Loop.Step();
        elapsed += Platform::TestLoop::DefaultFrame;
    }
    ASSERT_GE(shown.size(), 7u);
    // The cycle runs backwards through outcomes and grades: A of the last outcome, then B and C of
    // the first. The fourth entry shows it starting over.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"A 40.00%", "B 47.50%", "C 12.50%", "A 40.00%"}));
    // The first entry is left out because it may have been up before the watching began, and the
    // last because the loop ends as soon as it appears. The 0.05 allows for frame rounding, so
    // 2.45 seconds pass.
    for (size_t i = 1; i + 1 < lasted.size(); ++i) EXPECT_GE(lasted[i], 2.5 - 0.05) << shown[i];
    // The alternate-art button does nothing while the cycle shows.
    Sounds.Played.clear();
    Tap(*parts.AltButton);
    EXPECT_FALSE(Played("sfx-craft-power-up-alt"));
}

TEST_F(CraftAwakeningTest, MergeMode_ShowsCombosOfOneIdOnceAndOffersTheRetry) {
    // The stand-in's two combo cards, of one design.
    ASSERT_TRUE(EnterCollection());
    // The collection is entered separately above because this method, unlike OpenCraft, does not
    // do it.
    ASSERT_TRUE(OpenCraftOnAlternative("craft-merge"));
    const auto& parts = Controller().GetParts();
    // The template is itself a child of the container, so more than one child means that the first
    // combo card has arrived.
    ASSERT_TRUE(Loop.RunUntil([&] { return parts.ComboCardDisplayerContainer->ChildCount() > 1; }, 200));
    // A second card of the same design would need a moment to appear; these frames give it the
    // chance before the exact count.
    Loop.StepFrames(5);
    EXPECT_EQ(parts.ComboCardDisplayerContainer->ChildCount(), 2) << "the template and one combo card";
    EXPECT_TRUE(parts.RetryBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.WheelAltIndicator->ActiveSelf());
    // The retry opens the copies of the design this one is awakened from: number 0057 comes from 0056.
    Tap(*parts.RetryBtn);
    const auto& stack = FromRoot<Collection::NewCollectionCardStackService>();
    EXPECT_EQ(stack.CurrentCardStackIan, "S01T01005600A");
    EXPECT_TRUE(stack.CraftToAlt);
    EXPECT_TRUE(stack.ForceCraftTabWhenItemDetails);
    EXPECT_TRUE(Played("sfx-ui-click-select-option"));
    // The stack takes the item page's place on the branch stack.
    auto& branches = FromRoot<Collection::NewCollectionNavigationService>();
    std::vector<std::string> scenes;
    // The list is refreshed inside the condition, so the check after the wait reads the same state
    // that ended it. Asking for exactly one also refuses a stack that was pushed twice.
    ASSERT_TRUE(Loop.RunUntil([&] {
        scenes = branches.MainScenes();
        return std::count(scenes.begin(), scenes.end(), std::string(C::NEW_COLLECTION_CARD_STACK_SCENE)) == 1;
    }, 2000));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), std::string(C::NEW_COLLECTION_ITEM_DETAILS_SCENE)), 0);
}

TEST_F(CraftAwakeningTest, MintedCopy_PollsItsBurnUntilCompletedThenShowsTheNewCard) {
    // The stand-in's awakening of this copy answers a pending burn, which its next read reports completed.
    ASSERT_TRUE(OpenCraft(5, "craft-minted"));
    Card->BlockchainState = DTO::TcgCommon::BlockchainState::MINTED;
    Watch();
    Tap(*Controller().GetParts().ValidationButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CraftAwakenToAlt") >= 1; }, 200));
    Loop.StepSeconds(1.5);
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 0u) << "the first read waits two seconds";
    ASSERT_TRUE(Loop.RunUntil([&] { return !Events.empty(); }, 2000));
    // One read is enough, as it already reports the burn completed; a higher count would mean that
    // polling went on after the end.
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 1u);
    EXPECT_EQ(Events, std::vector<std::string>{"craft-minted -> awakened-2, showing awakened-2"});
    EXPECT_TRUE(HeaderRestored());
}

}  // namespace
