#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/shred/NewCollectionShredNetService.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionCardsSelectionModel.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "standin/GraphQLEndpoint.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Shred = Collection::Branches::Shred::Logic;
using DTO::TcgCommon::CardRarity;

// Needs no fixture, since the builder is static. In the table, -1 and an empty design stand for a
// field that is not given. A season or a set alone is dropped: season 3 with set -1 yields no
// combined value, season 3 with set 2 yields one.
TEST(ShredDuplicateInputTest, StaticOnly_KeepCountAlwaysSent_DesignAndSetOnlyWhenGiven) {
    struct Case {
        const char* name;
        int season, set;
        std::string ian;
        int keep;
        bool seasonAndSet;
    };
    const Case cases[] = {
        {"season without set", 3, -1, "", 0, false},
        {"set without season", -1, 2, "", 1, false},
        {"both", 3, 2, "", 2, true},
        {"a design", -1, -1, "1020110001001", 0, false},
    };
    for (const Case& c : cases) {
        Shred::ShredFilterModel model;
        model.Season = c.season;
        model.Set = c.set;
        model.IAN = c.ian;
        model.CopiesToKeep = c.keep;
        // Normal and foil get opposite values, so a builder that mixed up the two would fail in
        // every row.
        model.IncludeNormal = false;
        model.IncludeFoil = true;
        const auto input = Shred::NewCollectionShredNetService::DuplicateInput(model);
        EXPECT_TRUE(input.IncludeStatic) << c.name;
        EXPECT_FALSE(input.IncludeFlex) << c.name;
        EXPECT_FALSE(input.IncludeNonFoil) << c.name;
        EXPECT_TRUE(input.IncludeFoil) << c.name;
        // Zero has to travel as a value. The first and last rows keep 0 copies, and the optional
        // must then hold 0 rather than be empty.
        EXPECT_EQ(input.CopiesToKeep, std::optional<int32_t>(c.keep)) << c.name;
        EXPECT_EQ(input.SeasonAndSet.has_value(), c.seasonAndSet) << c.name;
        EXPECT_EQ(input.Ian.has_value(), !c.ian.empty()) << c.name;
        EXPECT_FALSE(input.Grades.has_value()) << c.name;
        // No rank is set on the model here, so the list holding rank 1 is what an untouched model
        // sends. Grades have no such default and stay absent.
        EXPECT_EQ(input.Ranks, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1})) << c.name;
    }
}

// The shred services over the collection root, on the stand-in.
class ShredServicesTest : public ::testing::Test {
protected:
    // The order matters. Screen, input and event state is reached through static calls and is
    // reset first, so nothing is left over from an earlier test. Bindings go in before the world
    // starts, the scenes receive the container before the root scene is registered, and the user
    // is signed in before the push.
    ShredServicesTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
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
        // EXPECT is used because a fatal ASSERT returns from the function, which GoogleTest does
        // not allow in a constructor. A failed start is reported, but the lines below still run.
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        // The wait has two stages: first the push task completes, then navigation stops being
        // busy. The subscriptions below resolve services from the pushed scene, so they cannot be
        // made any earlier.
        EXPECT_TRUE(Loop.RunUntil([&] { return push.IsCompleted(); }, 200));
        Loop.StepFrames(6);
        EXPECT_TRUE(Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000));
        Subscriptions.Add(Service().OnShredSuccess().Subscribe([this](const Platform::Unit&) { ++Successes; }));
        Subscriptions.Add(Stack().FetchCardEvent().Subscribe([this](const Platform::Unit&) { ++StackFetches; }));
    }
    // The subscriptions go first, because their callbacks write to this fixture and their sources
    // belong to services that the shutdown ends. Afterwards the scenes get the shell's own
    // container back, so that they no longer refer to World.App.
    ~ShredServicesTest() override {
        Subscriptions.Dispose();
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // Resolves from the root scene's container and not from the application's. The scene must be
    // present, which the constructor brings about.
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Shred::NewCollectionShredService& Service() { return FromRoot<Shred::NewCollectionShredService>(); }
    Collection::NewCollectionCardStackService& Stack() { return FromRoot<Collection::NewCollectionCardStackService>(); }
    Standin::GraphQLEndpoint& Api() { return World.Server().Api(); }

    // Puts a pending burn beside the reward id in the answer to a shred. With it the service polls
    // the burn before it asks for the reward. This takes the content of the data field alone,
    // while Burn builds the whole document around it.
    void AnswerShredWithBurn() {
        Api().AnswerData("CardDisenchantCards",
                         boost::json::parse(R"({"cardDisenchantCards":{"rewardUuid":"reward-7","burnRequest":{"uuid":"burn-7","status":"PENDING"}}})"));
    }
    // Builds a burn answer with the same uuid as AnswerShredWithBurn, so that a poll finds the
    // burn which the shred announced.
    static std::string Burn(const char* status) {
        return std::string(R"({"data":{"blockchainBurnRequestFindOne":{"uuid":"burn-7","status":")") + status + R"("}}})";
    }
    // Fills the stack service directly, without opening its scene. The design id and the rarity of
    // the first card are what a shred from the stack takes over into its request. The list is
    // shared as const, so a change means setting a new list, not editing the old one.
    void StackOf(CardRarity rarity) {
        auto card = std::make_shared<Core::Services::Cards::CardModel>();
        card->Rarity = rarity;
        Stack().CurrentCardStackIan = "1020110002001";
        Stack().SetCards(std::make_shared<const Collection::NewCollectionCardStackService::Cards>(
            Collection::NewCollectionCardStackService::Cards{card}));
    }

    // Stands before World, which is built from it, and therefore outlives it.
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
    Platform::CompositeDisposable Subscriptions;
    // Goes up once for a shred that was carried out, even if no reward came back, and not at all
    // for a cancelled one or for an empty stack.
    int Successes = 0;
    int StackFetches = 0;
};

// Until the first reset there is no model, so the setters have nothing to change: the value stays
// null and nobody is notified. From then on a change publishes a new model and leaves the earlier
// one as it was.
TEST_F(ShredServicesTest, FilterChangesPublishCopies_NothingBeforeTheFirstReset_TheAdvancementListIsShared) {
    int notices = 0;
    Subscriptions.Add(Service().AllDuplicatesFilterModel().Subscribe([&](const Shred::ShredFilterModelPtr&) { ++notices; }));
    // Taken as the baseline right after subscribing, so the later counts hold whether or not a new
    // subscriber is handed the current value at once.
    const int atSubscription = notices;
    Service().SetRanks({2});
    Service().CopiesToKeepValueChanged(3);
    EXPECT_EQ(Service().AllDuplicatesFilterModel().Value(), nullptr);
    EXPECT_EQ(notices, atSubscription);

    Service().ResetDuplicatesFilters();
    const auto first = Service().AllDuplicatesFilterModel().Value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first->Ranks, std::vector<int>{1});
    EXPECT_EQ(*first->Rarities, (std::vector<CardRarity>{CardRarity::COMMON, CardRarity::UNCOMMON}));
    EXPECT_EQ(first->CopiesToKeep, 0);
    Service().SetRanks({2, 3});
    Service().CopiesToKeepValueChanged(1);
    const auto changed = Service().AllDuplicatesFilterModel().Value();
    EXPECT_NE(changed, first);
    EXPECT_EQ(*changed->Ranks, (std::vector<int>{2, 3}));
    EXPECT_EQ(changed->CopiesToKeep, 1);
    EXPECT_EQ(*first->Ranks, std::vector<int>{1}) << "the published model is a copy";
    // Standard goes on, combo goes on, standard goes off again, which leaves combo alone in the
    // list.
    Service().IncludeStandardStateChanged(true);
    Service().IncludeComboStateChanged(true);
    Service().IncludeStandardStateChanged(false);
    const auto last = Service().AllDuplicatesFilterModel().Value();
    EXPECT_EQ(*last->Advancements, std::vector<DTO::TcgCommon::CardAdvancement>{DTO::TcgCommon::CardAdvancement::COMBO});
    // The first model was published before any of these switches, yet its advancements equal those
    // of the last. Copies share that one list, while their ranks are separate.
    EXPECT_EQ(last->Advancements, first->Advancements);
    // The six notices are one for the reset, two for the ranks and the keep count, and three for
    // the advancement switches.
    EXPECT_EQ(notices, atSubscription + 6);
}

TEST_F(ShredServicesTest, ADuplicatesRequestSendsTheKeepCountAndNoSetWithoutBoth) {
    auto model = std::make_shared<Shred::ShredFilterModel>();
    model->Season = 3;
    model->CopiesToKeep = 0;
    auto preview = World.Run(Service().GetShredDuplicatesPreviewAsync(model, {}));
    ASSERT_TRUE(preview.IsSuccess());
    EXPECT_EQ(preview.Data()->CardsToDisenchant, 12);
    const auto sent = World.Sent("CardDisenchantCardsDuplicatePreview");
    EXPECT_EQ(sent.at("copiesToKeep").as_int64(), 0);
    // An optional field may be missing or be sent as null; both count as not given.
    EXPECT_FALSE(sent.contains("seasonAndSet") && !sent.at("seasonAndSet").is_null());
    EXPECT_FALSE(sent.contains("ian") && !sent.at("ian").is_null());
    EXPECT_TRUE(sent.at("includeStatic").as_bool());
    EXPECT_FALSE(sent.at("includeFlex").as_bool());

    // A duplicates shred refreshes and hands the granted rewards back.
    auto shred = World.Run(Service().ShredAllDuplicatesAsync(model, {}));
    ASSERT_TRUE(shred.has_value());
    EXPECT_EQ(shred->CardsDisenchanted, 12);
    // The preview before it published nothing, so the single success belongs to the shred.
    EXPECT_EQ(Successes, 1);
}

// With IsInCardStack set, the stack overrides the filter: season 2 and set 1 are both given, which
// would normally be sent, but the request carries the design and the rarity of the first card
// instead.
TEST_F(ShredServicesTest, FromTheCardStackTheRequestCarriesItsDesignAndFirstRarity_AnEmptyStackSendsNothing) {
    Service().IsInCardStack = true;
    StackOf(CardRarity::RARE);
    auto model = std::make_shared<Shred::ShredFilterModel>();
    model->Season = 2;
    model->Set = 1;
    World.Run(Service().GetShredDuplicatesPreviewAsync(model, {}));
    const auto sent = World.Sent("CardDisenchantCardsDuplicatePreview");
    EXPECT_EQ(sent.at("ian").as_string(), "1020110002001");
    ASSERT_EQ(sent.at("rarities").as_array().size(), 1u);
    EXPECT_EQ(sent.at("rarities").as_array()[0].as_string(), "RARE");
    EXPECT_FALSE(sent.contains("seasonAndSet") && !sent.at("seasonAndSet").is_null());

    // Without a first card there is no rarity to send. The service then answers by itself, with
    // zero cards for the preview and no value for the shred.
    Stack().SetCards(std::make_shared<const Collection::NewCollectionCardStackService::Cards>());
    // Counts run over the whole test and one preview has already gone out, so the check compares
    // with these values and not with zero.
    const size_t previews = World.Count("CardDisenchantCardsDuplicatePreview");
    const size_t shreds = World.Count("CardDisenchantCardsDuplicate");
    auto none = World.Run(Service().GetShredDuplicatesPreviewAsync(std::make_shared<Shred::ShredFilterModel>(), {}));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_EQ(none.Data()->CardsToDisenchant, 0);
    EXPECT_FALSE(World.Run(Service().ShredAllDuplicatesAsync(std::make_shared<Shred::ShredFilterModel>(), {})).has_value());
    EXPECT_EQ(World.Count("CardDisenchantCardsDuplicatePreview"), previews);
    EXPECT_EQ(World.Count("CardDisenchantCardsDuplicate"), shreds);
    EXPECT_EQ(Successes, 0);
}

// No burn is announced here, so the reward lookup follows the shred directly. The limit given to
// RunUntil turns a task that would hang into a failed assertion.
TEST_F(ShredServicesTest, WithoutABurnTheRewardsAreAskedAtOnce) {
    auto shred = Service().ShredSelectionAsync({"copy-1", "copy-2"}, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return shred.IsCompleted(); }, 600));
    ASSERT_TRUE(shred.Result().has_value());
    EXPECT_EQ(shred.Result()->size(), 2u);
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 0u);
    EXPECT_EQ(World.Count("RewardFindOne"), 1u);
    EXPECT_EQ(World.Sent("CardDisenchantCards").at("cardUuids").as_array().size(), 2u);
    EXPECT_EQ(Successes, 1);
}

TEST_F(ShredServicesTest, TheFirstBurnPollComesTwoSecondsAfterTheShred_FailedAndPendingAnswersArePolledAgain) {
    AnswerShredWithBurn();
    Api().AnswerOnce("BlockchainBurnRequestFindOne", Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL_SERVER_ERROR"}));
    Api().AnswerOnce("BlockchainBurnRequestFindOne", Burn("PENDING"));
    Api().AnswerOnce("BlockchainBurnRequestFindOne", Burn("PROCESSING"));
    auto shred = Service().ShredSelectionAsync({"copy-1"}, {});
    // The delay is measured from the moment the shred request is out, so the test waits for that
    // before it starts counting time.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardDisenchantCards") == 1; }, 600));
    // Just short of the two seconds, so a poll sent by now would be too early.
    Loop.StepSeconds(1.8);
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 0u);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("BlockchainBurnRequestFindOne") == 1; }, 200));
    EXPECT_EQ(World.Sent("BlockchainBurnRequestFindOne").at("burnRequestUuid").as_string(), "burn-7");
    ASSERT_TRUE(Loop.RunUntil([&] { return shred.IsCompleted(); }, 2000));
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 4u);
    EXPECT_EQ(World.Sent("RewardFindOne").at("rewardUuid").as_string(), "reward-7");
    ASSERT_TRUE(shred.Result().has_value());
    EXPECT_EQ(Successes, 1);
}

// This status does not end the polling early. The service asks until MaxPolls is reached, lowered
// to 4 here to keep the run short, and then gives up without looking for a reward. The success
// notice still goes out, because the copies were sent for shredding.
TEST_F(ShredServicesTest, ABurnNeverSentEndsAtTheLimitWithOneLine_TheListsAreStillRefreshed) {
    AnswerShredWithBurn();
    // A standing answer, unlike AnswerOnce, so all four polls see the same status.
    Api().Answer("BlockchainBurnRequestFindOne", Burn("FAILED_TO_SEND"));
    Service().BurnLimits.MaxPolls = 4;
    std::vector<std::string> lines;
    // Keeps only lines that name this burn, so other log output does not disturb the count. The
    // view is copied into a string, as the text behind it need not outlive the call.
    Platform::PlatformLog::SetSink([&](Platform::LogLevel, std::string_view line) {
        if (line.find("burn-7") != std::string_view::npos) lines.emplace_back(line);
    });
    auto shred = Service().ShredSelectionAsync({"copy-1"}, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return shred.IsCompleted(); }, 3000));
    // The sink writes into a local vector, so it is taken out as soon as the run is over.
    Platform::PlatformLog::SetSink(nullptr);
    EXPECT_FALSE(shred.Result().has_value()) << "no reward overlay";
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 4u);
    EXPECT_EQ(World.Count("RewardFindOne"), 0u);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(Successes, 1);
}

TEST_F(ShredServicesTest, AFailedRewardLookupStillRefreshes_ACancelledShredDoesNot) {
    Api().AnswerErrors("RewardFindOne", {"INTERNAL_SERVER_ERROR"});
    auto failed = Service().ShredSelectionAsync({"copy-1"}, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return failed.IsCompleted(); }, 600));
    EXPECT_FALSE(failed.Result().has_value());
    EXPECT_EQ(Successes, 1);

    AnswerShredWithBurn();
    Platform::CancellationTokenSource source;
    auto cancelled = Service().ShredSelectionAsync({"copy-1"}, source.Token());
    // The count is 2 because the first half of the test has already sent a shred.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardDisenchantCards") == 2; }, 600));
    // Half a second lies inside the two-second wait before the first poll, so the cancellation
    // meets the wait itself and no poll is sent.
    Loop.StepSeconds(0.5);
    source.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return cancelled.IsCompleted(); }, 60)) << "the wait ends at once";
    EXPECT_FALSE(cancelled.Result().has_value());
    EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne"), 0u);
    // Still the one success of the first shred.
    EXPECT_EQ(Successes, 1);
}

// A plain selection fetches the stack zero times, one from the stack once, and one from the stack
// and the item page twice. The last row cancels a shred begun on the item page; the selection
// after it must behave like the first row.
TEST_F(ShredServicesTest, WhereTheShredWasOpenedDecidesWhatASuccessRefreshes) {
    auto& items = FromRoot<Collection::ItemDetailsService>();
    struct Case {
        const char* name;
        bool inStack, unitFromItemPage, cancelUnit;
        int fetches;
        bool itemFlagAfter;
    };
    const Case cases[] = {
        {"selection", false, false, false, 0, false},
        {"from the stack", true, false, false, 1, false},
        {"stack then item page", true, true, false, 2, false},
        {"item page cancelled, then a selection", false, true, true, 0, false},
    };
    for (const Case& c : cases) {
        Service().IsInCardStack = c.inStack;
        // Cleared by hand so that a row does not depend on what the one before it left.
        Service().IsInItemDetails = false;
        if (c.unitFromItemPage) items.OnShredCard(std::make_shared<Core::Services::Cards::CardModel>());
        if (c.cancelUnit) Service().OnCancelUnitShred();
        Loop.StepFrames(3);
        // Reset after a few frames, so that fetches caused by opening or cancelling are not
        // counted with those of the shred.
        StackFetches = 0;
        auto shred = Service().ShredSelectionAsync({"copy-1"}, {});
        ASSERT_TRUE(Loop.RunUntil([&] { return shred.IsCompleted(); }, 600)) << c.name;
        EXPECT_EQ(StackFetches, c.fetches) << c.name;
        EXPECT_EQ(Service().IsInItemDetails, c.itemFlagAfter) << c.name;
    }
}

// Follows the whole path: stack, shred scene, choice, selection, choice again and back to the
// stack. The flag and the return scene are set at once, while the choice waits for the scene.
// Closing uses the return scene and then empties it.
TEST_F(ShredServicesTest, TheStacksShredOpensTheSceneThenTheChoice_ItsSelectionListsTheDesignOnly_TheCloseGoesBack) {
    int choices = 0;
    Subscriptions.Add(Service().OnOpenShredModeChoiceEvent().Subscribe([&](const Platform::Unit&) { ++choices; }));
    auto& branches = FromRoot<Collection::NewCollectionNavigationService>();
    StackOf(CardRarity::COMMON);
    Stack().OpenCardStackShred();
    EXPECT_TRUE(Service().IsInCardStack);
    EXPECT_EQ(Service().ReturnScene(), std::optional<std::string>(std::string(C::NEW_COLLECTION_CARD_STACK_SCENE)));
    EXPECT_EQ(choices, 0) << "published once the scene is in";
    ASSERT_TRUE(Loop.RunUntil([&] { return choices == 1; }, 400));
    EXPECT_EQ(branches.MainScenes().front(), C::NEW_COLLECTION_SHRED_SCENE);

    Service().EnableShredSelection();
    const auto selection = FromRoot<Collection::NewCollectionCardsSelectionService>().CurrentSelectionInfoRx().Value();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->SelectionType, Collection::NewCollectionSelectionType::Shred);
    EXPECT_EQ(selection->CardIAN, std::optional<std::string>("1020110002001"));
    EXPECT_FALSE(selection->SetData.has_value());
    // The selection's back returns to the choice.
    FromRoot<Collection::NewCollectionCardsSelectionService>().BackSelection();
    // One choice from the opening and one from going back.
    EXPECT_EQ(choices, 2);

    Service().CloseShredScene();
    // Tests for an empty list first, since front() on an empty container is undefined.
    ASSERT_TRUE(Loop.RunUntil([&] { return !branches.MainScenes().empty() && branches.MainScenes().front() == C::NEW_COLLECTION_CARD_STACK_SCENE; }, 400));
    EXPECT_EQ(Service().ReturnScene(), std::nullopt);
}

// No shred takes place here: closing the stack is enough to publish each refresh once. The flag on
// the design page is still set after the event has gone out.
TEST_F(ShredServicesTest, ClosingTheCardStackRefreshesTheDesignsAndTheDesignPage) {
    auto& products = FromRoot<Collection::NewCollectionProductsService>();
    auto& details = FromRoot<Collection::ProductDetailsService>();
    int refetches = 0;
    int reloads = 0;
    Subscriptions.Add(products.RefetchCardsEvent().Subscribe([&](const Platform::Unit&) { ++refetches; }));
    Subscriptions.Add(details.OnRefreshCurrentProductEvent().Subscribe([&](const Platform::Unit&) { ++reloads; }));
    Service().IsInCardStack = true;
    Stack().CloseCardStack();
    EXPECT_FALSE(Service().IsInCardStack);
    EXPECT_EQ(refetches, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(details.ShouldRefreshCurrentProduct);
}

}  // namespace
