#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/UserService.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/chests/OpeningResultBundle.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardsWorld.h"
#include "contracts/LogCapture.h"
#include "inventory/InventoryWorld.h"
#include "inventory/booster/BoosterAnimationManager.h"
#include "inventory/booster/BoosterAnimationScene.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationService.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "inventory/screen/BoostersManager.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/DashboardBundle.h"
#include "inventory/screen/InventoryService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/popup/logic/PopupRequest.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "shell/navigation/NavigationService.h"
#include "shell/session/UserModel.h"
#include "support/CanvasQuery.h"
#include "support/FrameFile.h"

namespace VMR::Tests::Inventory {
namespace ChestOpeningFlowTest {

using Core::Scenes::Main::Inventory::Logic::BoostersManager;
using Core::Scenes::Main::Inventory::Service::InventoryService;
namespace Asset = Core::Scenes::Transition::BoosterAnimation::Asset;

constexpr const char* STARTER = "2010100000001";       // 3 owned, beside other chests of its state
constexpr const char* SEASON_FOUR = "2010400000004";   // 2 owned, minted, alone in its state
constexpr const char* UNKNOWN = "2019999999999";       // missing from the catalogue
constexpr const char* SEASON_THREE = "2010300000003";  // 1 owned, beside the mint pass of its state
constexpr const char* LEGACY = "2010500000001";        // the legacy presale chest, not in the stand-in's list
// The one error code in these tests that makes the flow ask for the content again. Another code,
// such as OPENING_LOST, ends the opening at once with its own popup text.
constexpr const char* NOT_READY = "CARD_CHEST_CANNOT_FIND_CHESTS_WITH_INPUT";

// Keeps whether the loading overlay is asked for.
class RecordingLoading final : public Core::Scenes::Transition::Loading::LoadingService {
public:
    void Show(const std::optional<std::string>&) override {
        // The state and the count are updated before the hook runs, so a hook that reads them sees
        // this call included.
        Shown = true;
        ++Shows;
        // Calling an empty std::function throws, and the tests that need no hook leave it unset.
        if (OnShow) OnShow();
    }
    void Hide() override { Shown = false; }
    bool Shown = false;
    // Hide leaves this count alone, so a test can still tell after the flow that the overlay was
    // shown once, or not at all.
    int Shows = 0;
    // Runs inside Show, which lets a test sample other state at the very moment the overlay is
    // asked for rather than a frame later.
    std::function<void()> OnShow;
};

// Plays nothing; keeps the sound keys asked for.
class RecordingChestSounds final : public Core::Services::Audio::AudioService {
public:
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        Keys.push_back(key);
        // There is no playing sound to stop, so the caller gets a null handle and has to cope with
        // it.
        return nullptr;
    }
    std::vector<std::string> Keys;
};

// Display openings for the keys it is given; keeps each one played.
class RecordingOpenings final : public Core::Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService {
public:
    // With Keys empty, as it is by default, no chest type has a display opening; a test opts in by
    // listing the type.
    bool KeyExist(const std::string& key) const override { return std::find(Keys.begin(), Keys.end(), key) != Keys.end(); }
    Platform::Task<> PlayOpeningAnimation(std::string type, std::vector<std::shared_ptr<Core::Services::Cards::CardModel>> cards,
                                          int quantity, Platform::CancellationToken) override {
        // The record is one line of text, for example "season-three-chest x1 4 cards" for one
        // chest that gave four cards. It is written before the fault below, so a test can wait on
        // Played to know that the failing point was reached.
        Played.push_back(type + " x" + std::to_string(quantity) + " " + std::to_string(cards.size()) + " cards");
        // The co_return below makes this body a coroutine, so the exception is caught into the
        // task and surfaces where the flow awaits it, not as a plain throw from the call.
        if (Faults) throw std::runtime_error("the opening scene could not be built");
        co_return;
    }
    bool Faults = false;
    std::vector<std::string> Keys;
    std::vector<std::string> Played;
};

// Holds the world and its replaced services for one test. GoogleTest builds a new fixture object
// for each test, so recorded popups, times and keys start empty; a test that loops over cases has
// to clear them itself between passes.
class ChestOpeningFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(World.Open());
        World.Loot.Cards.SignIn("player-1");
        // No popup scene answers here: the handler marks the request as shown itself and keeps it
        // as "title | message", the form the tests compare with two localized texts joined by the
        // same separator.
        _popups = Popup.ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request& request) {
            request->IsShown = true;
            Popups.push_back(request->Title + " | " + request->Message);
        });
        // Keeps the polling short. A server that goes on answering "not ready" is asked four times
        // before the flow gives up, which is the count the content test expects.
        Manager().Limits().MaxTries = 4;
        auto& layout = Layout();
        // A first baseline for tests that never call Pick; Pick replaces it with the bars of the
        // shown chest.
        Header = layout.Header().Value();
        Footer = layout.Footer().Value();
    }
    void TearDown() override {
        // The handler captures this fixture, so it is detached before the world is unloaded; a
        // popup raised during the unload is then not recorded.
        _popups.Dispose();
        World.Unload();
    }

    BoostersManager& Manager() { return World.Resolve<BoostersManager>(); }
    Core::Services::Layout::LayoutService& Layout() { return World.App.Resolve<Core::Services::Layout::LayoutService>(); }
    std::string Text(const std::string& key) { return World.Loot.Cards.Localization.Get(key); }
    void Pick(const std::string& ian) {
        // Shows the chest by its IAN, then gives the screen a second of game time to settle before
        // the bars are read again. Call it while no opening runs: the bars are null during one,
        // and null would become the baseline that ExpectRestored accepts.
        World.Resolve<InventoryService>().ShowBooster(ian);
        Loop.StepSeconds(1.0);
        Header = Layout().Header().Value();
        Footer = Layout().Footer().Value();
    }
    size_t Sent(const std::string& operation) { return World.Loot.Cards.Standin.Api().Count(operation); }
    // Each content request's time on the game clock, answered from the scripted documents in turn.
    void ScriptContent(std::vector<std::string> documents) {
        // The documents are copied into the handler, so a caller may pass a temporary list. The
        // list must not be empty, since the index below is taken from its size.
        World.Loot.Cards.Standin.Api().Handle("CardChestContentFromOpening", [this, documents](const Standin::GraphQLRequest&) {
            // Recorded before the document is chosen, because the number of recorded times is also
            // the position in the script. A test that scripts a second run must clear ContentTimes
            // first, or the run starts in the middle of its list.
            ContentTimes.push_back(Platform::Time::TimeSinceStart());
            Standin::ServerReply reply;
            // The last document repeats once the script runs out. With two documents the first
            // request gets index 0 and the second index 1, and a fifth gets min(5, 2) - 1 = 1
            // again.
            reply.Body = documents[std::min(ContentTimes.size(), documents.size()) - 1];
            return reply;
        });
    }
    static std::string Errors(std::vector<std::string> codes) { return Standin::GraphQLEndpoint::ErrorsDocument(codes); }
    void TapOpen() { World.Tap("BoostersPanel/OpenButton"); }
    // Uses the same visibility query as the other checks: a panel whose canvas is switched off
    // does not count as shown.
    bool PanelTakesTaps() { return World.Shown("BoostersPanel"); }
    // The inventory as before the tap: bars back, no overlay, the panel's canvas on.
    void ExpectRestored() {
        EXPECT_FALSE(Loading.Shown);
        // Compares shared pointers, so the very same header object has to be back; a new one with
        // equal content would fail.
        EXPECT_EQ(Layout().Header().Value(), Header);
        EXPECT_EQ(Layout().Footer().Value(), Footer);
        EXPECT_FALSE(Manager().IsOpening());
    }

    // The order of these members matters. World is declared after the loop, the recorders, the
    // libraries and the reward services it is given, so it is destroyed before them and never
    // outlives an object its container refers to.
    Platform::TestLoop Loop;
    RecordingLoading Loading;
    Core::Scenes::Context::Popup::PopupService Popup;
    // Both animation libraries start empty, so a chest has no animation scene until a test loads
    // the shipped data into them.
    Asset::BoosterAnimationLibrary Boosters;
    Asset::ChestAnimationLibrary Chests;
    RecordingOpenings Openings;
    RecordingChestSounds Sounds;
    // The reward builder on the shipped libraries, this world's catalogue, texts and stand-in.
    void BuildRewards(InventoryWorld& world) {
        const std::string data = InventoryWorld::DATA;
        auto assets = Core::Services::Addressables::EditorAssets::Load(data);
        // Without the asset index nothing below is built: Rewards stays null, the card and reward
        // services stay unbound and the result scene is not registered. A test that needs the
        // result overlay then fails later, not here.
        if (!assets) return;
        RewardAssets = std::move(*assets);
        // A library that cannot be loaded is replaced by an empty one, so the world still opens
        // and the missing data shows up in the expectations of the tests.
        RewardLibrary = Core::Services::Cards::RewardDisplayersLibrary::Load(data + "/RewardDisplayersLibrary.json", RewardAssets)
                            .value_or(Core::Services::Cards::RewardDisplayersLibrary{});
        BlastIcons = RewardsWorld::Blasts::Load(data + "/PlayBlastsLibrary.json", RewardAssets).value_or(RewardsWorld::Blasts{});
        SkinParams = RewardsWorld::Skins::Load(data + "/PlaySkinsParameters.json", RewardAssets).value_or(RewardsWorld::Skins{});
        auto& cards = world.Loot.Cards;
        // A small container of its own that holds just the chest service; it is what the lazy
        // reference passed to the reward service resolves from.
        ChestHolder.Bind<Core::Scenes::Main::Loot::Service::ChestExtrasService>().FromInstance(*world.Loot.Chests);
        // Ack and Account are built before Rewards because its constructor call dereferences both.
        // As members declared ahead of it they are also destroyed after it.
        Ack = std::make_unique<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>(*world.Net);
        Account = std::make_unique<Core::Services::Addressables::AccountAssetsService>(cards.Extras->Addressables(), cards.Localization);
        Rewards = std::make_unique<Core::Services::Cards::RewardDisplayService>(
            RewardLibrary, cards.Catalogs, BlastIcons, *Account, cards.Extras->Addressables(), cards.Localization, *cards.Cards, Painter,
            cards.Extras->Icons, cards.Extras->Extras(), Platform::Lazy<Core::Scenes::Main::Loot::Service::ChestExtrasService>(ChestHolder),
            *Ack, SkinParams);
        world.App.Bind<Core::Services::Cards::RewardDisplayService>().FromInstance(*Rewards);
        world.App.Bind<Core::Services::Cards::NetCardService>().FromInstance(*cards.Cards);
        // The result overlay as an empty scene: the test reads its bundle and removes it as the player would.
        world.Scenes().Register("Scenes/OpeningResultScene.scene", [](Platform::SceneBuildContext&) {});
    }
    // Taken from the shell's container, not from World.App as the layout service is; the tests
    // read scene state and bundles through this one.
    Core::Services::Navigation::NavigationService& Nav() { return World.Loot.Cards.Extras->Shell.Container.Resolve<Core::Services::Navigation::NavigationService>(); }

    Core::Services::Addressables::EditorAssets RewardAssets;
    Core::Services::Cards::RewardDisplayersLibrary RewardLibrary;
    RewardsWorld::Blasts BlastIcons;
    RewardsWorld::Skins SkinParams;
    Platform::DiContainer ChestHolder;
    RecordingPainter Painter;
    std::unique_ptr<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService> Ack;
    std::unique_ptr<Core::Services::Addressables::AccountAssetsService> Account;
    std::unique_ptr<Core::Services::Cards::RewardDisplayService> Rewards;

    // The callback binds this fixture's own objects into the world, by capturing this.
    // BuildRewards comes first, so the reward services are in place before the flow's other
    // services are bound.
    InventoryWorld World{Loop, [this](InventoryWorld& world) {
                             BuildRewards(world);
                             world.App.Bind<Core::Services::User::UserService>().FromInstance(world.Loot.Cards.User);
                             world.App.Bind<Core::Scenes::Main::Loot::Service::ChestExtrasService>().FromInstance(*world.Loot.Chests);
                             world.App.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
                             world.App.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popup);
                             world.App.Bind<Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
                             world.App.Bind<Asset::ChestAnimationLibrary>().FromInstance(Chests);
                             world.App.Bind<Core::Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService>().FromInstance(Openings);
                             // The chest animation scene as the content serves it, for a type the chest library holds.
                             world.App.BindInterfacesAndSelfTo<Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationService>()
                                 .AsSingle();
                             world.App.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
                             // Registers the real animation scene, unlike the empty result scene,
                             // so the tests can look into its objects while it runs.
                             Core::Scenes::Transition::BoosterAnimation::Scene::BoosterAnimationScene::Register(world.Scenes());
                         }};
    std::vector<std::string> Popups;
    // Start times of the content requests in seconds of game time; the differences between
    // neighbours give the polling interval.
    std::vector<double> ContentTimes;
    std::shared_ptr<const Core::Services::Layout::LayoutHeaderModel> Header;
    std::shared_ptr<const Core::Services::Layout::LayoutFooterModel> Footer;

private:
    Platform::Disposable _popups;
};

// A refused bulk open must stop before anything on the screen changes: no content request, no
// loading overlay, bars untouched. Both cases run on the same panel, so the second also shows that
// a failed opening can be followed by a new one.
TEST_F(ChestOpeningFlowTest, RejectedOpeningShowsTheFirstErrorAndLeavesTheBars) {
    struct Case {
        const char* name;
        std::vector<std::string> errors;
        const char* key;
    };
    const Case cases[] = {
        {"two errors", {"SOME_CODE", "OTHER_CODE"}, "error/some-code"},
        {"no error entry", {}, "error/unknown-error"},
    };
    Pick(STARTER);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Popups.clear();
        World.Loot.Cards.Standin.Api().Answer("CardChestBulkOpen", c.errors.empty() ? R"({"data":{"cardChestBulkOpen":null}})" : Errors(c.errors));
        TapOpen();
        ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
        ASSERT_EQ(Popups.size(), 1u);
        EXPECT_EQ(Popups[0], Text("common/error") + " | " + Text(c.key));
        EXPECT_EQ(Sent("CardChestContentFromOpening"), 0u);
        // Shows is not cleared between the cases, so zero here covers every pass up to this point.
        EXPECT_EQ(Loading.Shows, 0);
        ExpectRestored();
        EXPECT_TRUE(World.Shown("BoostersPanel"));
    }
}

// Covers the two ways out of the mint question. Cancel has to leave no request and no running flow
// behind; otherwise the second tap would be ignored or the later count of one bulk open would be
// wrong.
TEST_F(ChestOpeningFlowTest, MintedChestAsksFirstAndTheLastOfItsStateReturnsToTheList) {
    Pick(SEASON_FOUR);
    // Two chests are owned, so the maximum is 2. That amount has to survive the cancelled
    // question, since the request checked below carries it.
    Manager().OnMax();
    ASSERT_EQ(Manager().Amount(), 2);
    TapOpen();
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(World.Shown("BoostersPanel/MintedConfirm"));
    World.Tap("BoostersPanel/MintedConfirm/Cancel");
    Loop.StepSeconds(1.0);
    EXPECT_FALSE(World.Shown("BoostersPanel/MintedConfirm"));
    EXPECT_EQ(Sent("CardChestBulkOpen"), 0u);
    EXPECT_FALSE(Manager().IsOpening());

    // The content is made to fail on purpose: the flow then ends without the result overlay, and
    // the test can look at where the inventory went.
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", Errors({"OPENING_LOST"}));
    TapOpen();
    Loop.StepSeconds(0.5);
    World.Tap("BoostersPanel/MintedConfirm/Open");
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    ASSERT_EQ(Sent("CardChestBulkOpen"), 1u);
    const auto* open = World.Loot.Cards.Standin.Api().Last("CardChestBulkOpen");
    // A comparison of serialized text, so the order of the fields counts as well as their values.
    EXPECT_EQ(boost::json::serialize(open->Variables), R"({"input":{"amount":2,"minted":true,"name":"season-four-chest"}})");
    EXPECT_TRUE(World.Shown("InventoryList")) << "all chests of the only item in its state: back to the list first";
    EXPECT_FALSE(World.Shown("BoostersPanel"));
}

// Three ways to end without content: a real error after some retries, retries used up, and a
// success that carries nothing. The bars have to be gone during the wait and back after it.
TEST_F(ChestOpeningFlowTest, ContentAnswersThatNeverGiveDataEndWithThePopupAndTheInventoryBack) {
    struct Case {
        const char* name;
        std::vector<std::string> documents;
        size_t requests;
        const char* key;
    };
    const Case cases[] = {
        {"not ready twice, then another error", {Errors({NOT_READY}), Errors({NOT_READY}), Errors({"OPENING_LOST"})}, 3, "error/opening-lost"},
        {"not ready up to the limit", {Errors({NOT_READY})}, 4, "error/unknown-error"},
        {"a success without data", {R"({"data":{"cardChestContentFromOpening":null}})"}, 1, "error/unknown-error"},
    };
    Pick(STARTER);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Popups.clear();
        ContentTimes.clear();
        // Taken before the tap, so the comparison at the end of the pass counts only requests
        // caused by this opening.
        const size_t refreshes = World.LootRequests().size();
        ScriptContent(c.documents);
        TapOpen();
        ASSERT_TRUE(Loop.RunUntil([&] { return Loading.Shown; }, 600));
        EXPECT_EQ(Layout().Header().Value(), nullptr);
        EXPECT_EQ(Layout().Footer().Value(), nullptr);
        ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 3000));
        ASSERT_EQ(ContentTimes.size(), c.requests);
        // The retries are two seconds apart. A pass with three requests has two gaps to check, and
        // one with a single request skips the loop.
        for (size_t i = 1; i < ContentTimes.size(); ++i) EXPECT_NEAR(ContentTimes[i] - ContentTimes[i - 1], 2.0, 0.1) << "request " << i;
        ASSERT_EQ(Popups.size(), 1u);
        EXPECT_EQ(Popups[0], Text("common/error") + " | " + Text(c.key));
        ExpectRestored();
        World.Settle();
        EXPECT_GT(World.LootRequests().size(), refreshes) << "the inventory reloads";
    }
}

TEST_F(ChestOpeningFlowTest, OneRequestAtATime) {
    Pick(STARTER);
    // Keeps the bulk open unanswered long enough for the third tap to land while the request is
    // still out.
    World.Loot.Cards.Standin.Api().DelayFrames("CardChestBulkOpen", 30);
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", Errors({"OPENING_LOST"}));
    // Two taps with no frame between them, then one more in mid-request. The first must be enough
    // to block the others, so the flag cannot wait for the server's answer.
    TapOpen();
    TapOpen();
    Loop.StepSeconds(0.2);
    EXPECT_TRUE(Manager().IsOpening());
    TapOpen();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 3000));
    EXPECT_EQ(Sent("CardChestBulkOpen"), 1u);
    EXPECT_EQ(Popups.size(), 1u) << "the one flow's failure, never a cancelled bulk open";
    EXPECT_FALSE(Manager().IsOpening());
}

// A chest missing from the catalogue gives the request no name to send, so the flow has to end
// with the general error before it reaches the server.
TEST_F(ChestOpeningFlowTest, ChestWithoutModelSendsNothing) {
    Pick(UNKNOWN);
    TapOpen();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    EXPECT_EQ(Sent("CardChestBulkOpen"), 0u);
    ASSERT_EQ(Popups.size(), 1u);
    EXPECT_EQ(Popups[0], Text("common/error") + " | " + Text("error/unknown-error"));
    ExpectRestored();
}

// Three server cards (one foil, one field) and a bonus of one specific card and a currency.
constexpr const char* OPENED = R"({"data":{"cardChestContentFromOpening":{
  "cards":[{"uuid":"o-1","catalogId":"1020110002001-0-SOLVANE-DARK-1-C","numbering":3},
           {"uuid":"o-2","catalogId":"1020110006001-1-SOLVANE-LIGHT-1-0","numbering":1},
           {"uuid":"o-3","catalogId":"1020210004001-0-KORVELL-FIRE-1-C","numbering":7}],
  "bonus":[{"type":"CURRENCIES","currencyPayload":{"type":"ARK","amount":50}},
           {"type":"SPECIFIC_CARDS","cardPayload":{"catalogId":"1020110001001-0-SOLVANE-AIR-1-C","uuids":["b-1"],"count":1}}],
  "stats":[{"season":1,"set":1,"countBefore":10,"foilBefore":2,"gradeSBefore":0,"countAfter":13,"foilAfter":3,"gradeSAfter":1,
            "total":120,"foilTotal":120,"gradeSTotal":120},
           {"season":2,"set":1,"countBefore":0,"foilBefore":0,"gradeSBefore":0,"countAfter":1,"foilAfter":0,"gradeSAfter":0,
            "total":40,"foilTotal":40,"gradeSTotal":40}]}}})";

// Follows a whole successful opening. The flow stays open for as long as the result overlay is on
// the screen, so the checks fall into two halves: hidden bars and a filled bundle before the
// removal, restored bars and reloads after it.
TEST_F(ChestOpeningFlowTest, OpenedChestReachesTheResultAndTheBarsComeBackAfterIt) {
    using Bundle = std::shared_ptr<Core::Scenes::Main::Loot::Models::OpeningResultBundle>;
    Pick(SEASON_THREE);
    const int userRefreshes = World.Loot.Cards.User.Refreshes;
    const size_t lootRequests = World.LootRequests().size();
    // The first request is refused as not ready and the second gets the content, so exactly two
    // content requests are expected.
    ScriptContent({Errors({NOT_READY}), OPENED});
    TapOpen();
    ASSERT_TRUE(Loop.RunUntil([&] { return Nav().IsTransitionSceneLoaded("OpeningResultScene"); }, 3000));
    EXPECT_EQ(ContentTimes.size(), 2u);
    EXPECT_FALSE(Loading.Shown);
    EXPECT_EQ(Layout().Header().Value(), nullptr) << "the overlay has the screen to itself";
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    EXPECT_TRUE(Popups.empty());
    Bundle bundle;
    ASSERT_TRUE(Nav().GetTransitionBundle("OpeningResultScene", bundle));
    ASSERT_TRUE(bundle && bundle->Chest && bundle->Chest->StashData);
    // This uuid does not occur in OPENED, so it cannot have been read from the content answer.
    EXPECT_EQ(bundle->Chest->StashData->OpeningResultUuid, "0b6e4c1a-7d2f-4e8b-9a31-5c8d2f7e1a90");
    ASSERT_TRUE(bundle->AllCardModels);
    std::vector<std::string> ians;
    for (const auto& card : *bundle->AllCardModels) ians.push_back(card ? card->IAN.value_or("") : "(none)");
    // An IAN is the part of the catalogue id before the first dash:
    // 1020110002001-0-SOLVANE-DARK-1-C gives 1020110002001. Three server cards and one bonus card
    // make four entries, and their order is part of the check.
    EXPECT_EQ(ians, (std::vector<std::string>{"1020110002001", "1020110006001", "1020210004001", "1020110001001"}))
        << "server cards in order, then the reward's card";
    ASSERT_TRUE(bundle->Rewards);
    EXPECT_EQ(bundle->Rewards->size(), 2u) << "the currency and the card bonus";
    ASSERT_TRUE(bundle->CollectionsStats);
    EXPECT_EQ(bundle->CollectionsStats->size(), 2u);
    EXPECT_TRUE(Manager().IsOpening()) << "the flow waits for the overlay";

    auto removal = Nav().RemoveTransitionSceneAsync("OpeningResultScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    ExpectRestored();
    // Both counts are lower bounds, so an additional refresh does not break the test while a
    // missing one does.
    EXPECT_GE(World.Loot.Cards.User.Refreshes - userRefreshes, 2) << "one awaited before the overlay, one started with it";
    World.Settle();
    EXPECT_GE(World.LootRequests().size() - lootRequests, 2u) << "a reload with the content, another after the overlay";
}

// The same chest is opened twice and only the list of known display openings changes. The
// animation libraries stay empty here, so no animation scene can stand in for the display opening.
TEST_F(ChestOpeningFlowTest, OnlyAChestWithAnOpeningPlaysOneBeforeTheResult) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"a type in neither library", {"starter-pack"}, {}},
        {"a display opening", {"season-three-chest"}, {"season-three-chest x1 4 cards"}},
    };
    Pick(SEASON_THREE);
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", OPENED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Openings.Keys = c.keys;
        Openings.Played.clear();
        TapOpen();
        ASSERT_TRUE(Loop.RunUntil([&] { return Nav().IsTransitionSceneLoaded("OpeningResultScene"); }, 3000));
        EXPECT_EQ(Openings.Played, c.played);
        auto removal = Nav().RemoveTransitionSceneAsync("OpeningResultScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
        // The reloads started by this pass have to finish and the screen has to settle before the
        // next tap, or the second case would start on a panel still changing.
        World.Settle();
        Loop.StepSeconds(1.0);
    }
}

// The fault comes late, when the content has arrived and the bars are already hidden, so the
// cleanup has to undo more than in the case of a refused request. The player sees the general
// error; the exception's own text goes to the log, once.
TEST_F(ChestOpeningFlowTest, AFaultAfterTheBarsAreHiddenEndsWithThePopupAndTheInventoryBack) {
    Pick(SEASON_THREE);
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", OPENED);
    Openings.Keys = {"season-three-chest"};
    Openings.Faults = true;
    // Created before the tap so that the error line of this opening falls within the capture.
    const VMR::Tests::LogCapture logs;
    TapOpen();
    // Waiting for the recorded opening first proves that the flow got as far as the throw and did
    // not end for an earlier reason.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Openings.Played.empty(); }, 3000));
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    ASSERT_EQ(Popups.size(), 1u);
    EXPECT_EQ(Popups[0], Text("common/error") + " | " + Text("error/unknown-error"));
    ExpectRestored();
    EXPECT_TRUE(PanelTakesTaps()) << "the panel takes taps again";
    EXPECT_FALSE(Nav().IsTransitionSceneLoaded("OpeningResultScene"));
    const auto errors = logs.LinesAt(Platform::LogLevel::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("The chest opening failed: the opening scene could not be built") != std::string::npos; }),
              1);
    Openings.Faults = false;
    World.Settle();
}

// Checks the order around the animation scene: loaded and played with the panel switched off, then
// unloaded, and only then the loading overlay. The facts are gathered while the loop runs, since
// none of them can be seen any more once the result overlay is up.
TEST_F(ChestOpeningFlowTest, AChestOfTheChestLibraryPlaysItsAnimationSceneAndUnloadsItBeforeTheLoadingOverlay) {
    using AnimationManager = Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationManager;
    auto chests = Asset::ChestAnimationLibrary::Load(InventoryWorld::DATA + "/ChestAnimationLibrary.json", RewardAssets);
    auto boosters = Asset::BoosterAnimationLibrary::Load(InventoryWorld::DATA + "/BoosterAnimationLibrary.json");
    ASSERT_TRUE(chests && boosters);
    // The loaded data is moved into the library members already bound in the world, which avoids a
    // second binding.
    Chests = std::move(*chests);
    Boosters = std::move(*boosters);
    // The type of the picked chest has to be in the library; without it the flow would skip the
    // scene and the later failures would be hard to read.
    ASSERT_NE(Chests.GetChestAnimationByKey("starter-pack"), nullptr);
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", OPENED);
    Pick(STARTER);
    constexpr const char* SCENE = "BoosterAnimationScene";
    auto sceneLoaded = [&] {
        auto* scene = World.Scenes().GetSceneByName(SCENE);
        return scene && scene->IsLoaded();
    };
    // Starts at the failing value, so the check below also fails if the loading overlay is never
    // asked for.
    bool loadedAtShow = true;
    size_t soundsAtShow = 0;
    Loading.OnShow = [&] {
        loadedAtShow = sceneLoaded();
        soundsAtShow = Sounds.Keys.size();
    };
    bool seenLoaded = false;
    size_t flownCards = 0;
    bool canvasOffDuringRun = false;
    TapOpen();
    ASSERT_TRUE(Loop.RunUntil(
        [&] {
            if (sceneLoaded()) {
                seenLoaded = true;
                auto* scene = World.Scenes().GetSceneByName(SCENE);
                if (auto* manager = scene->Container() ? scene->Container()->TryResolve<AnimationManager>() : nullptr)
                    flownCards = std::max(flownCards, manager->CurrentCardInstances().size());
                // Sampled only while the scene is loaded and latched once true, so a single frame
                // with the panel off is enough.
                canvasOffDuringRun = canvasOffDuringRun || !PanelTakesTaps();
            }
            return Nav().IsTransitionSceneLoaded("OpeningResultScene");
        },
        6000));
    EXPECT_TRUE(seenLoaded);
    EXPECT_EQ(Loading.Shows, 1);
    EXPECT_FALSE(loadedAtShow) << "the scene is unloaded before the loading overlay";
    EXPECT_FALSE(sceneLoaded());
    // An assertion rather than an expectation: reading the front of an empty list on the next line
    // would be undefined.
    ASSERT_GE(soundsAtShow, 1u);
    EXPECT_EQ(Sounds.Keys.front(), "sfx-chest-start-animation") << "the chest part ran";
    EXPECT_EQ(flownCards, 5u) << "one pack of five cards";
    EXPECT_TRUE(canvasOffDuringRun) << "the panel's canvas is off while the animation plays";
    EXPECT_TRUE(PanelTakesTaps()) << "and back after it";
    auto removal = Nav().RemoveTransitionSceneAsync("OpeningResultScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    ExpectRestored();
}

// This chest has no content to ask for. The flow refreshes the user until a tier appears on it,
// then goes to the dashboard with the perks open.
TEST_F(ChestOpeningFlowTest, LegacyChestRefreshesTheUserUntilItsTierThenOpensThePerks) {
    auto user = std::make_shared<Core::Models::UserModel>();
    user->Uuid = "player-1";
    World.Loot.Cards.User.SetUser(user);
    Core::Scenes::Main::Inventory::Logic::ItemModel legacy;
    legacy.Count = 1;
    legacy.CardChest.emplace();
    legacy.CardChest->Ian = LEGACY;
    const int before = World.Loot.Cards.User.Refreshes;
    auto flow = Manager().Open(legacy, 1, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return Loading.Shown; }, 600));
    const double start = Platform::Time::TimeSinceStart();
    // The server writes the tier between the second and third refreshes.
    ASSERT_TRUE(Loop.RunUntil(
        [&] {
            // After the second refresh the user gets a tier, which the third one finds. The test
            // for a missing tier makes this happen once, although the predicate runs again on
            // later frames.
            if (World.Loot.Cards.User.Refreshes - before == 2 && !World.Loot.Cards.User.CurrentUserRx().Value()->LegacyPackTier) {
                // A changed copy is published instead of editing the shared user, so the update
                // arrives as a new value.
                auto tiered = std::make_shared<Core::Models::UserModel>(*user);
                tiered->LegacyPackTier = 2;
                World.Loot.Cards.User.SetUser(tiered);
            }
            return flow.IsCompleted();
        },
        1000));
    EXPECT_TRUE(flow.IsSucceeded());
    EXPECT_EQ(World.Loot.Cards.Standin.Api().Last("CardChestBulkOpen")->Variables.at("input").at("name"), "PRESALE_S1_LEGACY");
    EXPECT_EQ(World.Loot.Cards.User.Refreshes - before, 3);
    // Refreshes at about 0, 1 and 2 seconds: three of them, two intervals, hence 2.0 seconds from
    // the moment the overlay appeared.
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - start, 2.0, 0.2) << "a refresh each second after the first";
    EXPECT_EQ(Sent("CardChestContentFromOpening"), 0u);
    EXPECT_FALSE(Loading.Shown);
    EXPECT_EQ(Layout().Header().Value(), nullptr) << "the dashboard sets its own bars";
    ASSERT_TRUE(Loop.RunUntil([&] { return Nav().CurrentSceneName() == "DashboardV2Scene"; }, 600));
    Core::Scenes::Main::Dashboard::DashboardBundle dashboard;
    ASSERT_TRUE(Nav().GetMainBundle(dashboard));
    EXPECT_TRUE(dashboard.OpenPerks);
}

// The inventory drawn off-screen with a chest run over it; frames are drawn only when read.
class ChestRunPictureTest : public ChestOpeningFlowTest {
protected:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;
    // The chest's doors, lit by nothing.
    static constexpr Platform::Color DOOR{0.42f, 0.34f, 0.28f, 1.0f};
    static constexpr Platform::Color INVENTORY_BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};

    void SetUp() override {
        // Set before the base fixture opens the world, so the scenes are built for this screen
        // size and not resized afterwards.
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        // A fatal assertion leaves only the function it stands in. The wrapper stops this SetUp
        // too, before the display is opened on a world that failed to open.
        ASSERT_NO_FATAL_FAILURE(ChestOpeningFlowTest::SetUp());
        _display = Platform::Display::Open(World.Loot.Cards.Extras->Shell.World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        _display->SetDrawing(false);
        auto chests = Asset::ChestAnimationLibrary::Load(InventoryWorld::DATA + "/ChestAnimationLibrary.json", RewardAssets);
        auto boosters = Asset::BoosterAnimationLibrary::Load(InventoryWorld::DATA + "/BoosterAnimationLibrary.json");
        ASSERT_TRUE(chests && boosters);
        Chests = std::move(*chests);
        Boosters = std::move(*boosters);
    }
    void TearDown() override {
        // The reverse of SetUp: the world goes first, then the display that draws it, then the
        // screen size, so that later tests do not inherit 960 by 540.
        ChestOpeningFlowTest::TearDown();
        _display.reset();
        Platform::Screen::Reset();
    }

    CanvasQuery Animation() {
        // The scene is looked up by name through the callback and not held as a pointer, because
        // it is loaded and unloaded within a test.
        return CanvasQuery([this] { return World.Scenes().GetSceneByName("BoosterAnimationScene"); }, "BoosterAnimation");
    }
    // Until the chest has nearly come to rest in front of the camera, its doors still shut.
    bool ChestArrives(int frames) {
        return Loop.RunUntil(
            [&] {
                auto* chest = Animation().Find("Chest/ChestAndBase");
                auto* end = Animation().Find("Chest/ChestEnd");
                // Find may give null while the scene is still loading, so both objects are checked
                // before their distance is measured. Reaching the frame limit makes the method
                // return false instead of hanging.
                return chest && end && (chest->GetTransform().Position() - end->GetTransform().Position()).Magnitude() < 3.0f;
            },
            frames);
    }
    Platform::RgbaImage Picture(const std::string& name) {
        _display->Draw();
        Platform::RgbaImage frame = _display->ReadFrame();
        // A folder named by the environment keeps the pictures for a person to look at.
        if (const char* folder = std::getenv("VMR_INVENTORY_PICTURES")) Tests::WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, int x, int y) {
        // Screen points count y from the bottom, image rows from the top. In a frame 540 high, y =
        // 530 reads row 540 - 1 - 530 = 9, near the top edge. Points outside the frame are clamped
        // to the nearest edge pixel.
        return frame.GetPixel(std::clamp(x, 0, frame.Width() - 1), std::clamp(frame.Height() - 1 - y, 0, frame.Height() - 1));
    }
    // The screen pixel under a point of the chest, as the run's camera sees it.
    Platform::RgbaImage::Pixel Under(const Platform::RgbaImage& frame, const std::string& path) {
        auto* camera = Animation().Get("BoosterCamera").GetComponent<Platform::Camera>();
        const Platform::Vector3 point = camera->WorldToScreenPoint(Animation().Get(path).GetTransform().Position());
        return At(frame, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static bool Near(Platform::RgbaImage::Pixel pixel, Platform::Color color, int tolerance = 12) {
        // Turns 0..1 into 0..255 with rounding: the door's red 0.42 becomes 107, so with the
        // default tolerance of 12 a red from 95 to 119 passes. All three channels must fit; alpha
        // is not compared.
        auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
        return std::abs(pixel.R - channel(color.r)) <= tolerance && std::abs(pixel.G - channel(color.g)) <= tolerance &&
               std::abs(pixel.B - channel(color.b)) <= tolerance;
    }
    static std::string Rgb(Platform::RgbaImage::Pixel pixel) {
        return std::to_string(pixel.R) + "," + std::to_string(pixel.G) + "," + std::to_string(pixel.B);
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

// Takes a picture in the middle of a real opening and checks two points: one on the chest's door,
// which must have the door's colour, and one near a corner, which must not show the inventory's
// background.
TEST_F(ChestRunPictureTest, TheOpenedChestIsSeenOverTheInventoryMidRun) {
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", OPENED);
    Pick(STARTER);
    TapOpen();
    ASSERT_TRUE(ChestArrives(3000));
    const auto frame = Picture("chest-run-over-inventory");
    EXPECT_FALSE(World.Shown("BoostersPanel")) << "the panel draws nothing under the run";
    const auto door = Under(frame, "Chest/ChestAndBase/RightDoorPivot/RightDoor");
    EXPECT_TRUE(Near(door, DOOR)) << "the chest's door, not the inventory: " << Rgb(door);
    // The point lies 10 pixels from the left and, because y counts from the bottom, about 10 from
    // the top, away from the chest. The tolerance of 4 is narrow, so a backdrop only slightly
    // different from the inventory still counts as different.
    const auto corner = At(frame, 10, HEIGHT - 10);
    EXPECT_FALSE(Near(corner, INVENTORY_BACKGROUND, 4)) << Rgb(corner);
    ASSERT_TRUE(Loop.RunUntil([&] { return Nav().IsTransitionSceneLoaded("OpeningResultScene"); }, 6000));
    auto removal = Nav().RemoveTransitionSceneAsync("OpeningResultScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    EXPECT_TRUE(World.Shown("BoostersPanel")) << "the panel is back after the run";
}

// Runs the animation service directly, without the opening flow, so nothing switches the panel off
// and the chest has to be drawn over it. Each chest type gets a fresh scene: load, run, picture,
// skip, unload.
TEST_F(ChestRunPictureTest, EveryChestOfTheLibraryIsSeenOverTheShownPanel) {
    using Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationService;
    auto& service = World.App.Resolve<BoosterAnimationService>();
    Pick(STARTER);
    ASSERT_TRUE(World.Shown("BoostersPanel"));
    const auto keys = Chests.ChestAnimationKeys();
    ASSERT_GE(keys.size(), 5u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto* parameters = Chests.GetChestAnimationByKey(key);
        ASSERT_NE(parameters, nullptr);
        auto load = service.LoadSceneAsync();
        // A completed load is not enough; the service must also report itself ready before the run
        // is started.
        ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted() && service.IsReady(); }, 600));
        service.RunBoosterAnimation(*parameters, 5);
        ASSERT_TRUE(ChestArrives(600));
        const auto frame = Picture("chest-run-" + key);
        const auto door = Under(frame, "Chest/ChestAndBase/RightDoorPivot/RightDoor");
        EXPECT_TRUE(Near(door, DOOR)) << Rgb(door);
        // The chest's extension part may be visible just for the types whose parameters ask for
        // it, so this checks both its presence and its absence.
        EXPECT_EQ(Animation().Shown("Chest/ChestAndBase/Extension"), parameters->Extended);
        // Skipping saves playing the rest of the animation for each type. The run still has to be
        // seen to end before the scene is unloaded, and the unload has to finish before the next
        // type loads the same scene.
        service.OnSkipButtonClick();
        ASSERT_TRUE(Loop.RunUntil([&] { return !service.IsAnimationRunning(); }, 600));
        auto unload = service.UnloadSceneAsync();
        ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 600));
    }
}

}  // namespace ChestOpeningFlowTest
}  // namespace VMR::Tests::Inventory
