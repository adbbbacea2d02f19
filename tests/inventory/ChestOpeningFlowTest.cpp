#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/UserService.h"
#include "inventory/InventoryWorld.h"
#include "inventory/loot/ChestExtrasService.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/screen/BoostersManager.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/InventoryService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/popup/logic/PopupRequest.h"
#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"

namespace VMR::Tests::Inventory {
namespace ChestOpeningFlowTest {

using Core::Scenes::Main::Inventory::Logic::BoostersManager;
using Core::Scenes::Main::Inventory::Service::InventoryService;
namespace Asset = Core::Scenes::Transition::BoosterAnimation::Asset;

constexpr const char* STARTER = "2010100000001";       // 3 owned, beside other chests of its state
constexpr const char* SEASON_FOUR = "2010400000004";   // 2 owned, minted, alone in its state
constexpr const char* UNKNOWN = "2019999999999";       // missing from the catalogue
constexpr const char* NOT_READY = "CARD_CHEST_CANNOT_FIND_CHESTS_WITH_INPUT";

// Keeps whether the loading overlay is asked for.
class RecordingLoading final : public Core::Scenes::Transition::Loading::LoadingService {
public:
    void Show(const std::optional<std::string>&) override {
        Shown = true;
        ++Shows;
    }
    void Hide() override { Shown = false; }
    bool Shown = false;
    int Shows = 0;
};

class ChestOpeningFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(World.Open());
        World.Loot.Cards.SignIn("player-1");
        _popups = Popup.ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request& request) {
            request->IsShown = true;
            Popups.push_back(request->Title + " | " + request->Message);
        });
        Manager().Limits().MaxTries = 4;
        auto& layout = Layout();
        Header = layout.Header().Value();
        Footer = layout.Footer().Value();
    }
    void TearDown() override { _popups.Dispose(); }

    BoostersManager& Manager() { return World.Resolve<BoostersManager>(); }
    Core::Services::Layout::LayoutService& Layout() { return World.App.Resolve<Core::Services::Layout::LayoutService>(); }
    std::string Text(const std::string& key) { return World.Loot.Cards.Localization.Get(key); }
    void Pick(const std::string& ian) {
        World.Resolve<InventoryService>().ShowBooster(ian);
        Loop.StepSeconds(1.0);
        Header = Layout().Header().Value();
        Footer = Layout().Footer().Value();
    }
    size_t Sent(const std::string& operation) { return World.Loot.Cards.Standin.Api().Count(operation); }
    // Each content request's time on the game clock, answered from the scripted documents in turn.
    void ScriptContent(std::vector<std::string> documents) {
        World.Loot.Cards.Standin.Api().Handle("CardChestContentFromOpening", [this, documents](const Standin::GraphQLRequest&) {
            ContentTimes.push_back(Platform::Time::TimeSinceStart());
            Standin::ServerReply reply;
            reply.Body = documents[std::min(ContentTimes.size(), documents.size()) - 1];
            return reply;
        });
    }
    static std::string Errors(std::vector<std::string> codes) { return Standin::GraphQLEndpoint::ErrorsDocument(codes); }
    void TapOpen() { World.Tap("BoostersPanel/OpenButton"); }
    // The inventory as before the tap: bars back, no overlay, the panel's canvas on.
    void ExpectRestored() {
        EXPECT_FALSE(Loading.Shown);
        EXPECT_EQ(Layout().Header().Value(), Header);
        EXPECT_EQ(Layout().Footer().Value(), Footer);
        EXPECT_FALSE(Manager().IsOpening());
    }

    Platform::TestLoop Loop;
    RecordingLoading Loading;
    Core::Scenes::Context::Popup::PopupService Popup;
    Asset::BoosterAnimationLibrary Boosters;
    Asset::ChestAnimationLibrary Chests;
    InventoryWorld World{Loop, [this](InventoryWorld& world) {
                             world.App.Bind<Core::Services::User::UserService>().FromInstance(world.Loot.Cards.User);
                             world.App.Bind<Core::Scenes::Main::Loot::Service::ChestExtrasService>().FromInstance(*world.Loot.Chests);
                             world.App.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
                             world.App.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popup);
                             world.App.Bind<Asset::BoosterAnimationLibrary>().FromInstance(Boosters);
                             world.App.Bind<Asset::ChestAnimationLibrary>().FromInstance(Chests);
                         }};
    std::vector<std::string> Popups;
    std::vector<double> ContentTimes;
    std::shared_ptr<const Core::Services::Layout::LayoutHeaderModel> Header;
    std::shared_ptr<const Core::Services::Layout::LayoutFooterModel> Footer;

private:
    Platform::Disposable _popups;
};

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
        EXPECT_EQ(Loading.Shows, 0);
        ExpectRestored();
        EXPECT_TRUE(World.Shown("BoostersPanel"));
    }
}

TEST_F(ChestOpeningFlowTest, MintedChestAsksFirstAndTheLastOfItsStateReturnsToTheList) {
    Pick(SEASON_FOUR);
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

    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", Errors({"OPENING_LOST"}));
    TapOpen();
    Loop.StepSeconds(0.5);
    World.Tap("BoostersPanel/MintedConfirm/Open");
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    ASSERT_EQ(Sent("CardChestBulkOpen"), 1u);
    const auto* open = World.Loot.Cards.Standin.Api().Last("CardChestBulkOpen");
    EXPECT_EQ(boost::json::serialize(open->Variables), R"({"input":{"amount":2,"minted":true,"name":"season-four-chest"}})");
    EXPECT_TRUE(World.Shown("InventoryList")) << "all chests of the only item in its state: back to the list first";
    EXPECT_FALSE(World.Shown("BoostersPanel"));
}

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
        const size_t refreshes = World.LootRequests().size();
        ScriptContent(c.documents);
        TapOpen();
        ASSERT_TRUE(Loop.RunUntil([&] { return Loading.Shown; }, 600));
        EXPECT_EQ(Layout().Header().Value(), nullptr);
        EXPECT_EQ(Layout().Footer().Value(), nullptr);
        ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 3000));
        ASSERT_EQ(ContentTimes.size(), c.requests);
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
    World.Loot.Cards.Standin.Api().DelayFrames("CardChestBulkOpen", 30);
    World.Loot.Cards.Standin.Api().Answer("CardChestContentFromOpening", Errors({"OPENING_LOST"}));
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

TEST_F(ChestOpeningFlowTest, ChestWithoutModelSendsNothing) {
    Pick(UNKNOWN);
    TapOpen();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Manager().IsOpening(); }, 600));
    EXPECT_EQ(Sent("CardChestBulkOpen"), 0u);
    ASSERT_EQ(Popups.size(), 1u);
    EXPECT_EQ(Popups[0], Text("common/error") + " | " + Text("error/unknown-error"));
    ExpectRestored();
}

}  // namespace ChestOpeningFlowTest
}  // namespace VMR::Tests::Inventory
