#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/SeasonExtrasLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftController.h"
#include "craft/CraftNumberWidget.h"
#include "craft/CraftManager.h"
#include "craft/CraftScene.h"
#include "craft/CraftService.h"
#include "missions/inbox/AcknowledgeNetService.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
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
#include "shell/injection/ApplicationShutdown.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Reward = Collection::CraftReward;
using Core::Scenes::Main::Craft::CraftManager;
using Core::Scenes::Main::Craft::CraftScene;
using Core::Scenes::Main::Craft::Scene::CraftController;

// The reward screen's requests, as the awakening hands them over.
class RecordingCraftReward final : public Reward::CraftRewardService {
public:
    using Inject = Platform::Deps<>;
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
    }
    void DisplayIntro() override { ++Intros; }
    void Close() override {}
    Platform::Observable<Platform::Unit> IntroEvent() const override { return _intro.AsObservable(); }

    std::vector<Reward::CraftRewardSource> Sources;
    Cards Shown;
    int Bonus = 0;
    int Intros = 0;

private:
    Platform::Subject<Platform::Unit> _intro;
};

// The craft scene over the collection root, on a copy of one of the stand-in's owned cards.
class CraftManagerTest : public ::testing::Test {
protected:
    CraftManagerTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>().AsSingle();
        app.Bind<Core::Services::Addressables::SeasonExtrasService>().FromInstance(Seasons);
        app.Bind<Reward::CraftRewardService>().FromInstance(Rewards);
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
        CraftScene::Register(Scenes());
    }
    ~CraftManagerTest() override {
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    bool EnterCollection() {
        World.SignIn(8);
        auto& nav = World.Cards.Extras->Shell.Nav();
        auto push = nav.PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !nav.IsBusy(); }, 2000);
    }
    // A rank-2 standard copy of an owned card as the current item, then the craft scene on it.
    bool OpenCraft(int rank = 2) {
        if (!EnterCollection()) return false;
        for (const auto& owned : World.Server().Owned().Cards()) {
            if ((Card = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        }
        if (!Card) return false;
        Card->Uuid = "craft-standard";
        Card->IAN = "S01T01005700A";
        Card->Rank = rank;
        Card->CurrentPower = 20;
        Card->IsCraftable = true;
        Card->Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
        Card->BlockchainState = DTO::TcgCommon::BlockchainState::NOT_MINTABLE;
        Card->Rarity = DTO::TcgCommon::CardRarity::RARE;
        FromRoot<Collection::ItemDetailsService>().RefreshItem(Card);
        // The bars of the page the craft view sits on, which an awakening hides and gives back.
        using Core::Services::Layout::LayoutHeaderModel;
        World.App.Resolve<Core::Services::Layout::LayoutService>().ShowHeader(
            std::make_shared<const LayoutHeaderModel>("Craft", LayoutHeaderModel::Currencies{}));
        Sounds.Played.clear();
        auto load = Scenes().LoadSceneAsync(CraftScene::NAME);
        if (!Loop.RunUntil([&] { return load.IsCompleted(); }, 200)) return false;
        if (!Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") >= 1; }, 400)) return false;
        Loop.StepFrames(10);
        return true;
    }
    // An alternative copy as the current item, the collection already entered.
    bool OpenCraftOnAlternative() {
        for (const auto& owned : World.Server().Owned().Cards()) {
            if ((Card = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        }
        if (!Card) return false;
        Card->Uuid = "craft-alternative";
        Card->IAN = "S01T01005700A";
        Card->Rank = 5;
        Card->IsCraftable = true;
        Card->Advancement = DTO::TcgCommon::CardAdvancement::ALTERNATIVE;
        Card->BlockchainState = DTO::TcgCommon::BlockchainState::NOT_MINTABLE;
        FromRoot<Collection::ItemDetailsService>().RefreshItem(Card);
        auto load = Scenes().LoadSceneAsync(CraftScene::NAME);
        if (!Loop.RunUntil([&] { return load.IsCompleted(); }, 200)) return false;
        return Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") >= 1; }, 400);
    }
    CraftController& Controller() { return Scenes().GetSceneByName(CraftScene::NAME)->Container()->Resolve<CraftController>(); }
    void Tap(const Platform::Component& part) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&part.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(2);
    }
    void ClickNumber(int rank) {
        Tap(*Controller().NumberWidgets()[static_cast<size_t>(rank - 1)]->GetParts().Button);
        Loop.StepSeconds(1.1);
    }
    bool Played(const std::string& sound) const { return std::find(Sounds.Played.begin(), Sounds.Played.end(), sound) != Sounds.Played.end(); }

    Platform::TestLoop Loop;
    VMR::Tests::Collection::RecordingSounds Sounds;
    Core::Services::Addressables::SeasonExtrasLibrary SeasonLibrary;
    Core::Services::Addressables::SeasonExtrasService Seasons{SeasonLibrary};
    RecordingCraftReward Rewards;
    VMR::Tests::Decks::DecksWorld World{Loop};
    std::shared_ptr<Core::Services::Cards::CardModel> Card;
};

TEST_F(CraftManagerTest, FacingStartValue_PlaysTheRankOneClickAndShowsThePowerUpMode) {
    ASSERT_TRUE(OpenCraft());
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
    for (const Case& c : {Case{3, "+4", true, "300", "2", true}, Case{4, "+9", true, "800", "", true},
                          Case{5, "+15", true, "40", "6", false}, Case{1, "", false, "", "", true}}) {
        SCOPED_TRACE(c.rank);
        ClickNumber(c.rank);
        EXPECT_EQ(parts.PowerGainTxt->GetText(), c.gain);
        EXPECT_EQ(parts.ValidationButton->GetGameObject().ActiveSelf(), c.button);
        if (!c.button) continue;
        EXPECT_EQ(parts.LeftCurrencyTxt->GetText(), c.left);
        EXPECT_EQ(parts.RightCurrencyTxt->GetGameObject().ActiveSelf(), !c.right.empty());
        if (!c.right.empty()) {
            EXPECT_EQ(parts.RightCurrencyTxt->GetText(), c.right);
        }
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
    EXPECT_TRUE(Played("sfx-craft-power-up-4"));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CraftPowerUp") >= 1; }, 200));
    const auto* request = World.Server().Api().Last("CraftPowerUp");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Variables.at("input").at("targetRank").as_int64(), 4);
    EXPECT_EQ(std::string(request->Variables.at("input").at("cardToUpUuid").as_string()), "craft-standard");
    ASSERT_TRUE(Loop.RunUntil([&] { return Card->Rank == 4; }, 200));
    EXPECT_EQ(Card->CurrentPower, 29);
    EXPECT_TRUE(order.empty()) << "the event waits for the animation";
    Loop.StepSeconds(3.5);
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(Loop.RunUntil([&] { return order.size() >= 2; }, 200));
    EXPECT_EQ(order, (std::vector<std::string>{"event rank 4 power 29", "refresh"}));
    EXPECT_TRUE(Played("sfx-craft-power-up-animation"));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardGetCraftStatus") > statuses; }, 200));
    EXPECT_EQ(World.Count("CraftPowerUp"), 1u);
    EXPECT_FALSE(Controller().SpinnerSceneObject()->ActiveSelf());
}

TEST_F(CraftManagerTest, PowerUpFailure_HidesTheSpinnerAndKeepsTheMode) {
    ASSERT_TRUE(OpenCraft());
    ClickNumber(3);
    World.Server().Api().AnswerErrors("CraftPowerUp", {"CRAFT_NOT_ENOUGH_CURRENCIES"});
    Tap(*Controller().GetParts().ValidationButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CraftPowerUp") >= 1; }, 200));
    Loop.StepFrames(10);
    EXPECT_FALSE(Controller().SpinnerSceneObject()->ActiveSelf());
    EXPECT_TRUE(Controller().GetParts().ValidationButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Controller().GetParts().PowerGainTxt->GetText(), "+4");
    EXPECT_EQ(Card->Rank, 2);
}

TEST_F(CraftManagerTest, NonCraftableCards_LeaveTheModeAsItWas) {
    ASSERT_TRUE(OpenCraft());
    ClickNumber(3);
    using DTO::TcgCommon::BlockchainState;
    using DTO::TcgCommon::CardAdvancement;
    using DTO::TcgCommon::CardRarity;
    struct Case {
        const char* name;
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
        auto spoilt = Core::Services::Cards::CardModelUtils::Clone(Card);
        c.spoil(*spoilt);
        EXPECT_FALSE(CraftManager::CanCraftCard(*spoilt));
        spoilt->Name = std::string("Spoilt ") + c.name;
        FromRoot<Collection::ItemDetailsService>().RefreshItem(spoilt);
        Loop.StepSeconds(0.5);
        // The card and its texts follow; the mode view does not.
        EXPECT_EQ(Controller().GetParts().CardTitleTxt->GetText(), *spoilt->Name);
        EXPECT_TRUE(Controller().GetParts().PowerUpNoticeButton->GetGameObject().ActiveSelf());
    }
}

boost::json::value AwakeningStatus(bool withPowerUp) {
    boost::json::object price{{"currency", "GOLD"}, {"currencyAmount", 1500}, {"stoneType", "ETERNAL"}, {"stoneAmount", 4},
                              {"hasEnoughCurrencies", true}};
    boost::json::object awakening{{"outcomeOdds", boost::json::array{}},
                                  {"powerUpByGrade", {{"C", 0}, {"B", 15}, {"A", 30}, {"S", 45}}},
                                  {"priceData", price},
                                  {"craftBlockedBySystem", false},
                                  {"canCraft", true}};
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

boost::json::value AwakenAnswer(boost::json::value burn, const char* rewardUuid) {
    return boost::json::object{
        {"craftAwakenToAlt", {{"burnRequest", std::move(burn)}, {"newCardUuid", "card-1"}, {"rewardUuid", rewardUuid}}}};
}

class CraftAwakeningTest : public CraftManagerTest {
protected:
    void Watch() {
        auto& craft = World.App.Resolve<Core::Services::Craft::CraftService>();
        Subs.Add(craft.AwakeCardEvent().Subscribe([this](const Core::Services::Craft::AwakeCardInfo& info) {
            const auto& current = FromRoot<Collection::ItemDetailsService>().CurrentItemRx().Value();
            Events.push_back(info.destroyedCard->Uuid.value_or("?") + " -> " + info.createdCard->Uuid.value_or("?") +
                             ", showing " + (current ? current->Uuid.value_or("?") : "none"));
        }));
        Header = World.App.Resolve<Core::Services::Layout::LayoutService>().Header().Value();
    }
    bool HeaderRestored() { return World.App.Resolve<Core::Services::Layout::LayoutService>().Header().Value() == Header; }

    Platform::CompositeDisposable Subs;
    std::vector<std::string> Events;
    Core::Services::Layout::LayoutService::HeaderPtr Header;
};

TEST_F(CraftAwakeningTest, WithoutBurn_GoesStraightOnAndTheEventFollowsTheNewItem) {
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(false));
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
    EXPECT_EQ(Rewards.Bonus, Rewards.Shown.front()->CurrentPower - 20);
    EXPECT_EQ(Rewards.Intros, 1);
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
    EXPECT_EQ(World.Count("CraftPowerUp"), 0u);
    EXPECT_EQ(Rewards.Sources, std::vector<Reward::CraftRewardSource>{Reward::CraftRewardSource::PowerUpAndAwakening});
}

TEST_F(CraftAwakeningTest, BurnNeverSent_GivesUpAtTheLimitWithTheBarsBackAndNoEvent) {
    World.Server().Api().AnswerData("CardGetCraftStatus", AwakeningStatus(false));
    World.Server().Api().AnswerData("CraftAwakenToAlt", AwakenAnswer(boost::json::object{{"uuid", "burn-9"}, {"status", "PENDING"}}, ""));
    World.Server().Api().AnswerData("BlockchainBurnRequestFindOne",
                                    boost::json::object{{"blockchainBurnRequestFindOne", {{"uuid", "burn-9"}, {"status", "FAILED_TO_SEND"}}}});
    ASSERT_TRUE(OpenCraft(5));
    Card->BlockchainState = DTO::TcgCommon::BlockchainState::MINTED;
    Watch();
    Tap(*Controller().GetParts().ValidationButton);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("BlockchainBurnRequestFindOne") >= 2; }, 2000, 0.25));
    EXPECT_FALSE(HeaderRestored()) << "the bars are hidden while the chain is awaited";
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("BlockchainBurnRequestFindOne") >= 150; }, 4000, 0.25));
    Loop.StepSeconds(3, 0.25);
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 150u);
    EXPECT_TRUE(HeaderRestored());
    Loop.StepSeconds(10, 0.25);
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Rewards.Sources.empty());
    EXPECT_EQ(World.Count("CardFindByUuid"), 0u);
    EXPECT_FALSE(Controller().SpinnerSceneObject()->ActiveSelf());
}

// Two outcomes of one owned card, X (grades C then B) and Y (grade A), as the server lists them.
boost::json::value OddsStatus(const boost::json::value& record) {
    auto x = record.as_object();
    x["uuid"] = "outcome-x";
    auto y = record.as_object();
    y["uuid"] = "outcome-y";
    boost::json::array outcomes{
        boost::json::object{{"card", x}, {"odd", 60}, {"gradeOdds", boost::json::array{{{"grade", "C"}, {"odd", 12.5}}, {{"grade", "B"}, {"odd", 47.5}}}}},
        boost::json::object{{"card", y}, {"odd", 40}, {"gradeOdds", boost::json::array{{{"grade", "A"}, {"odd", 40}}}}}};
    boost::json::object awakening{{"outcomeOdds", outcomes},
                                  {"powerUpByGrade", {{"C", 0}, {"B", 15}, {"A", 30}, {"S", 45}}},
                                  {"priceData", {{"currency", "GOLD"}, {"currencyAmount", 1500}, {"stoneType", "ETERNAL"}, {"stoneAmount", 4}, {"hasEnoughCurrencies", true}}},
                                  {"craftBlockedBySystem", false},
                                  {"canCraft", true}};
    return boost::json::object{{"cardGetCraftStatus", {{"powerUpData", nullptr}, {"awakeningData", awakening}, {"mergeData", nullptr}}}};
}

TEST_F(CraftAwakeningTest, OddsCycle_ShowsTheLastGradeOfTheLastOutcomeFirst_EachAtLeastTwoAndAHalfSeconds) {
    std::ifstream file(VMR::Standin::FixturesDir() / "api" / "graphql" / "CardFindByUuid.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const boost::json::value record = boost::json::parse(text).at("data").at("cardFindByUuid");
    World.Server().Api().AnswerData("CardGetCraftStatus", OddsStatus(record));
    ASSERT_TRUE(OpenCraft(5));
    const auto& parts = Controller().GetParts();
    std::vector<std::string> shown;
    std::vector<double> lasted;
    double elapsed = 0.0;
    // Two whole rounds of three entries.
    while (shown.size() < 7 && elapsed < 30.0) {
        const std::string entry = parts.GradeStringTxt->GetText() + " " + parts.AwakeningOddPercentTxt->GetText();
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
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"A 40.00%", "B 47.50%", "C 12.50%", "A 40.00%"}));
    for (size_t i = 1; i + 1 < lasted.size(); ++i) EXPECT_GE(lasted[i], 2.5 - 0.05) << shown[i];
    // The alternate-art button does nothing while the cycle shows.
    Sounds.Played.clear();
    Tap(*parts.AltButton);
    EXPECT_FALSE(Played("sfx-craft-power-up-alt"));
}

TEST_F(CraftAwakeningTest, MergeMode_ShowsCombosOfOneIdOnceAndOffersTheRetry) {
    std::ifstream file(VMR::Standin::FixturesDir() / "api" / "graphql" / "CardFindByUuid.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto first = boost::json::parse(text).at("data").at("cardFindByUuid").as_object();
    auto second = first;
    first["uuid"] = "combo-1";
    second["uuid"] = "combo-2";
    World.Server().Api().AnswerData(
        "CardGetCraftStatus",
        boost::json::object{{"cardGetCraftStatus",
                             {{"powerUpData", nullptr}, {"awakeningData", nullptr}, {"mergeData", {{"cardsComboAvailable", boost::json::array{first, second}}}}}}});
    Card = nullptr;
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenCraftOnAlternative());
    const auto& parts = Controller().GetParts();
    ASSERT_TRUE(Loop.RunUntil([&] { return parts.ComboCardDisplayerContainer->ChildCount() > 1; }, 200));
    Loop.StepFrames(5);
    EXPECT_EQ(parts.ComboCardDisplayerContainer->ChildCount(), 2) << "the template and one combo card";
    EXPECT_TRUE(parts.RetryBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.WheelAltIndicator->ActiveSelf());
    // The retry opens the copies of the design this one is awakened from: number 0057 comes from 0056.
    Tap(*parts.RetryBtn);
    EXPECT_EQ(FromRoot<Collection::NewCollectionCardStackService>().CurrentCardStackIan, "S01T01005600A");
    EXPECT_TRUE(Played("sfx-ui-click-select-option"));
}

}  // namespace
